/*
 * Plays the story difficulty screen through taps on a booted game: which bosses and tiers it
 * offers, which are lit, what the fight writes into the battle record and when it refuses. A test
 * shapes a save from newGame(), boots with it, opens a floor and reads the sprites and the
 * screen's own fields. Save values are set before boot, while the tier hint's flag kunnan is set
 * in the store after boot and before the floor opens. Floors, bosses and tiers count from zero.
 */
#include <gtest/gtest.h>

#include "screens/campaign/CampaignFixture.h"
#include "tables/RunStateLayout.h"

namespace game::test {
namespace {

using core::Value;

class DifficultyScreenTest : public CampaignFixture {
protected:
    // Makes a new game's save that owns the given bosses besides boss 0, by giving each the levels
    // boss 0 has. Each gets a deep copy, because with a shared value a change to one boss's levels
    // would reach the others.
    Value owning(std::initializer_list<int> bosses) {
        Value playdata = newGame();
        const Value levels = playdata.get(L::bosses).get(0);
        for (int boss : bosses) playdata[L::bosses].set(boss, levels.deepCopy());
        return playdata;
    }
    DifficultyScreen& screen() { return campaign().difficultyScreen; }
    Value battleRecord() { return sysinfo().runState.get(RunStateLayout::record); }
};

TEST_F(DifficultyScreenTest, ANewGamesFirstFloorOffersBossZeroOnTierZero) {
    boot();
    openStoryFloor(0);
    ASSERT_TRUE(screen().isOpen());
    EXPECT_EQ(screen().values, std::vector<int>{0});
    EXPECT_EQ(screen().bossSlot, 0);
    // Slots and tiers share one sign of choice: button103 is the frame of the chosen one,
    // button104 that of the others.
    EXPECT_TRUE(shows("floorherobg0", "button103"));
    EXPECT_TRUE(shows("floorhero0", "mob001"));
    for (int slot = 1; slot < 6; ++slot) {
        EXPECT_FALSE(visible("floorhero" + std::to_string(slot)));
        EXPECT_FALSE(visible("floorherobg" + std::to_string(slot)));
    }
    EXPECT_TRUE(shows("difficultybutton0", "button103"));
    EXPECT_TRUE(shows("difficultybutton1", "button104"));
    // The names of tiers 1 and 2 change with the floor's progress: image026 and image027 here,
    // image021 and image024 once the floor has three stars and tier 2.
    EXPECT_TRUE(shows("difficultyname1", "image026"));
    EXPECT_TRUE(shows("difficultyname2", "image027"));
    EXPECT_TRUE(shows("diffbg", "image008"));
    EXPECT_EQ(number("dnum"), "1");
    EXPECT_FALSE(visible("diffa"));
    EXPECT_FALSE(visible("diffb"));
    EXPECT_TRUE(shows("diffinfostagetype", "mob001"));
    EXPECT_TRUE(layerShows("diffinfostage"));
    EXPECT_EQ(picturesOn("difficultystage", "info286"), 0) << "a floor without stars gives no hint";
    EXPECT_TRUE(enabled("fight"));
}

TEST_F(DifficultyScreenTest, AFloorWithAllItsPrizesShowsThemOnTileAndLabels) {
    Value playdata = newGame();
    // storyStates holds the floor's stars and storyTiers its highest cleared tier; together they
    // decide both the badge and the tier names.
    playdata[L::storyStates].set(0, 3);
    playdata[L::storyTiers].set(0, 2);
    boot(playdata);
    store().data().set("kunnan", false);  // the tier hint was seen long ago
    openStoryFloor(0);
    EXPECT_TRUE(shows("diffa", "image000"));
    EXPECT_TRUE(shows("diffb", "image017"));
    EXPECT_TRUE(shows("difficultyname1", "image021"));
    EXPECT_TRUE(shows("difficultyname2", "image024"));
}

TEST_F(DifficultyScreenTest, OwnedBossesFillTheSlotsInOrderAndTheChosenOneGoesToTheFight) {
    boot(owning({2, 5}));
    openStoryFloor(0);
    // values maps a slot to a boss number without gaps: slot 0 is boss 0, slot 1 boss 2, slot 2
    // boss 5. The record written by the fight must hold the boss, not the slot.
    EXPECT_EQ(screen().values, (std::vector<int>{0, 2, 5}));
    EXPECT_TRUE(shows("floorhero1", "mob023"));
    EXPECT_TRUE(shows("floorhero2", "mob026"));
    EXPECT_FALSE(visible("floorhero3"));

    // Counted before the tap, so clicks made while opening the floor don't matter.
    const int clicks = sounds("res/sound/click.mp3");
    tap("floorhero1");
    EXPECT_EQ(sounds("res/sound/click.mp3"), clicks + 1);
    EXPECT_EQ(screen().bossSlot, 1);
    EXPECT_TRUE(shows("floorherobg1", "button103"));
    EXPECT_TRUE(shows("floorherobg0", "button104"));
    EXPECT_TRUE(shows("diffinfostagetype", "mob023"));
    EXPECT_TRUE(shows("diffinfostagename", "mob023n"));

    tap("fight");
    EXPECT_EQ(battleRecord().get(BattleRecord::levelCode), Value(0)) << "the level code of a story floor is its index";
    EXPECT_EQ(battleRecord().get(BattleRecord::tier), Value(0));
    EXPECT_EQ(battleRecord().get(BattleRecord::boss), Value(2)) << "slot 1 holds boss 2";
}

TEST_F(DifficultyScreenTest, ATierIsChosenOnlyOnceItIsOpenAndTheFightTakesIt) {
    Value playdata = newGame();
    playdata[L::storyStates].set(0, 1);
    boot(playdata);
    // This floor has a star, so the hint would otherwise appear and keep fight disabled when it is
    // tapped below.
    store().data().set("kunnan", false);  // the tier hint was seen long ago
    openStoryFloor(0);
    // One star opens tier 1, but storyTiers is left as in a new game, so tier 2 stays shut. The
    // refused tap must leave both the choice and the lit frame alone.
    tap("difficultybutton2");
    EXPECT_EQ(screen().difficulty, 0) << "tier 2 waits for tier 1 to be cleared";
    EXPECT_EQ(sounds("res/sound/error.mp3"), 1);
    EXPECT_TRUE(shows("difficultybutton0", "button103"));
    tap("difficultybutton1");
    EXPECT_EQ(screen().difficulty, 1);
    EXPECT_TRUE(shows("difficultybutton1", "button103"));
    EXPECT_TRUE(shows("difficultybutton0", "button104"));
    tap("fight");
    EXPECT_EQ(battleRecord().get(BattleRecord::tier), Value(1));
}

TEST_F(DifficultyScreenTest, TheFightRefusesATierOrFloorThatIsNotOpen) {
    boot();
    openStoryFloor(0);
    // Writing the field goes round the check in the tier button, so the refusal below has to come
    // from the fight itself.
    screen().difficulty = 1;  // as no tap could choose it
    tap("fight");
    EXPECT_FALSE(sysinfo().runState.isDefined());
    EXPECT_TRUE(layerShows("difficultystage"));
    EXPECT_EQ(sounds("res/sound/error.mp3"), 1);

    tapAndSettle("difficultystageclose");
    // The reopening sets the tier back to 0, so this second refusal is about the floor alone. The
    // slide must run out before the tap, or a screen still moving in could explain it.
    screen().openDifficulty(spArr(), sysinfo(), img(), 5);  // a locked floor, which no tile tap opens
    frames(kSlideFrames);
    tap("fight");
    EXPECT_FALSE(sysinfo().runState.isDefined());
}

TEST_F(DifficultyScreenTest, TheFightDropsTheSavedBattleStartsTheBattleAndLeavesTheMenuAtItsTitle) {
    // Seeded before boot, so the game starts with a saved battle for the fight to drop.
    seedJson(kMain, "gamedata", "[[], [], [1000, 2]]");
    boot();
    openStoryFloor(0);
    tap("fight");
    EXPECT_FALSE(key("gamedata").isDefined());
    EXPECT_FALSE(onDisk(kMain, "gamedata").isDefined()) << "dropped and flushed before the battle starts";
    EXPECT_TRUE(layerShows("totgamestage"));
    EXPECT_FALSE(layerShows("menustage"));
    // The two campaign screens are hidden and released by the next frame, not within the tap.
    frames(1);
    EXPECT_FALSE(spArr().at("floorstage").visible());
    EXPECT_FALSE(spArr().at("difficultystage").visible());
    EXPECT_TRUE(campaign().floorScreen.closeRequested);
    EXPECT_FALSE(screen().isOpen()) << "released";
    EXPECT_FALSE(campaign().floorScreen.isOpen()) << "released";
}

TEST_F(DifficultyScreenTest, TheTierHintShowsOnceAndLocksFightAndCloseForItsFrames) {
    Value playdata = newGame();
    playdata[L::storyStates].set(0, 1);
    boot(playdata);
    openStoryFloor(0);
    // The flag is on disk while the hint is still showing, so quitting in the middle would not
    // bring it back.
    EXPECT_EQ(onDisk(kMain, "kunnan"), Value(false));
    EXPECT_EQ(picturesOn("difficultystage", "image074"), 3);
    for (const char* text : {"info286", "info287", "info288"}) EXPECT_EQ(picturesOn("difficultystage", text), 1);
    EXPECT_FALSE(enabled("fight"));
    EXPECT_FALSE(enabled("difficultystageclose"));
    backKey();
    frames(kSlideFrames);
    EXPECT_TRUE(screen().isOpen()) << "the back key waits for the hint too";

    // The kSlideFrames spent after the back key count towards the hint, so this stops 4 frames
    // short of kHintFrames. The six frames below end 2 past it, and the buttons must unlock in
    // between.
    frames(DifficultyScreen::kHintFrames - kSlideFrames - 4);
    EXPECT_FALSE(enabled("fight"));
    frames(6);
    EXPECT_TRUE(enabled("fight"));
    EXPECT_TRUE(enabled("difficultystageclose"));

    tapAndSettle("difficultystageclose");
    tapAndSettle("floorbg0");
    EXPECT_TRUE(enabled("fight")) << "the hint came once";
    EXPECT_EQ(picturesOn("difficultystage", "info286"), 0);
}

TEST_F(DifficultyScreenTest, AReopeningStartsAgainFromSlotZeroAndTierZero) {
    Value playdata = owning({1, 2, 3});
    // One star opens tier 1 and a cleared tier 1 opens tier 2, so the tap on difficultybutton2 is
    // accepted.
    playdata[L::storyStates].set(0, 1);
    playdata[L::storyTiers].set(0, 1);
    boot(playdata);
    store().data().set("kunnan", false);  // the tier hint was seen long ago
    openStoryFloor(0);
    tap("floorhero3");
    tap("difficultybutton2");
    // Makes sure the choice really moved; otherwise the reset checked below would prove nothing.
    ASSERT_EQ(screen().difficulty, 2);
    tapAndSettle("difficultystageclose");
    tapAndSettle("floorbg0");
    EXPECT_EQ(screen().bossSlot, 0);
    EXPECT_EQ(screen().difficulty, 0);
    EXPECT_TRUE(shows("floorherobg3", "button104"));
    EXPECT_TRUE(shows("floorherobg0", "button103"));
    EXPECT_TRUE(shows("difficultybutton0", "button103"));
}

}  // namespace
}  // namespace game::test
