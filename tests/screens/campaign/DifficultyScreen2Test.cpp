/*
 * Plays through the level lists and the difficulty screen behind them, for encounter and challenge
 * levels, by touching pictures as a player does. Player data is prepared before the game boots, a
 * list is opened from the title, and an entry on it opens the difficulty screen. The tests then
 * read the shown pictures, the screen's own fields and, after a fight button, the battle record in
 * the run state. Taps that open or close a screen wait for its slide before the next tap.
 */
#include <gtest/gtest.h>

#include "basedata/BaseDataMap.h"
#include "data/BigInt.h"
#include "data/DataManager.h"
#include "screens/campaign/CampaignFixture.h"
#include "tables/RunStateLayout.h"

namespace game::test {
namespace {

using core::Value;

class DifficultyScreen2Test : public CampaignFixture {
protected:
    DifficultyScreen2& screen() { return campaign().difficultyScreen2; }
    FloorScreen2& list() { return campaign().floorScreen2; }
    // Reads the run state anew at each call, so call it after the fight button has been tapped.
    Value battleRecord() { return sysinfo().runState.get(RunStateLayout::record); }
    // From the title to the difficulty screen of entry `entry` of the first page.
    void openLevel(const char* listButton, int entry) {
        tapAndSettle(listButton);
        tapAndSettle("floor2bg" + std::to_string(entry));
    }
};

// Needs no booted game, because the choice is a static function of the tile's value. In a text the
// first marker decides: "wx" follows w and gives image237, while "xy" follows x and gives
// image234.
TEST(MiniMapPicture, TheFirstMarkerLetterOrTheGroundChoosesTheTilesPicture) {
    const std::pair<Value, const char*> cases[] = {
        {Value("a"), "image236"}, {Value("b"), "image236"},  {Value("c"), "image236"}, {Value("d"), "image234"},
        {Value("f"), "image234"}, {Value("w"), "image237"},  {Value("x"), "image234"}, {Value("y"), "image237"},
        {Value("z"), "image234"}, {Value("dw"), "image234"}, {Value("wx"), "image237"}, {Value("xy"), "image234"},
        {Value("yz3"), "image237"}, {Value(200), "image237"}, {Value(300), "image233"}, {Value(400), "image234"},
        {Value(500), "image235"},
    };
    for (const auto& [value, picture] : cases) {
        const char* chosen = DifficultyScreen2::miniMapPicture(value);
        ASSERT_NE(chosen, nullptr) << value.toText();
        EXPECT_STREQ(chosen, picture) << value.toText();
    }
    // Null means that no picture is chosen. Capitals, unknown letters, empty values and numbers
    // off the listed grounds, such as 201, all end here.
    for (const Value& keeps : {Value("A"), Value("q"), Value(""), Value(201), Value(), Value(true)}) {
        EXPECT_EQ(DifficultyScreen2::miniMapPicture(keeps), nullptr) << keeps.toText();
    }
}

TEST_F(DifficultyScreen2Test, AnEncounterLevelShowsItsPictureItsMapAndItsTiersAndFightsWithItsCode) {
    Value playdata = newGame();
    // Level 1 has been won, which opens its second tier. The third stays closed.
    playdata[L::encounterStars].set(1, 2);
    boot(playdata);
    openLevel("encounterstart", 1);
    ASSERT_TRUE(screen().isOpen());
    EXPECT_FALSE(screen().challengeMode);
    EXPECT_TRUE(shows("difficulty2stageinfo", "map801"));
    EXPECT_TRUE(visible("difficulty2stagebg9"));
    EXPECT_FALSE(visible("difficulty2stageotherinfo"));
    EXPECT_TRUE(shows("difficulty2stagebg6", "info200"));
    EXPECT_TRUE(shows("difficulty2stagebg8", "info201"));
    EXPECT_TRUE(visible("difficulty2stagefight"));
    EXPECT_FALSE(visible("difficulty2stagefight2"));

    const Value layout = sysinfo().data->basedatamap->encounterMaps.get(1);
    int drawn = 0;
    for (int tile = 0; tile < 357; ++tile) {
        const std::string key = "diffland" + std::to_string(tile);
        ASSERT_TRUE(visible(key));
        // Tiles for which no picture is chosen are checked for visibility alone.
        if (const char* expected = DifficultyScreen2::miniMapPicture(layout.get(tile))) {
            EXPECT_TRUE(shows(key, expected)) << "tile " << tile;
            ++drawn;
        }
    }
    // Guards the loop above: with an empty layout no tile would be compared and the loop would
    // pass without proving anything.
    EXPECT_GT(drawn, 300) << "the level's layout is drawn, not some other";

    EXPECT_TRUE(shows("difficulty2name1", "image021")) << "won once";
    EXPECT_TRUE(shows("difficulty2name2", "image027")) << "never above tier 0";
    // The third tier is closed, so the tap must leave the choice at 0. The next tap, on the open
    // second tier, does change it.
    tap("difficulty2button2");
    EXPECT_EQ(screen().difficulty, 0);
    tap("difficulty2button1");
    EXPECT_TRUE(shows("difficulty2button1", "button103"));
    tap("difficulty2stagefight");
    // An encounter's code is 1000 plus its level number, so level 1 gives 1001.
    EXPECT_EQ(battleRecord().get(BattleRecord::levelCode), Value(1001));
    EXPECT_EQ(battleRecord().get(BattleRecord::tier), Value(1));
    EXPECT_EQ(battleRecord().get(BattleRecord::boss), Value(0));
}

TEST_F(DifficultyScreen2Test, TheTierLabelsFollowTheLevelsWins) {
    struct Case {
        int stars, tier;
        const char *second, *third;
    };
    // The second label follows the stars and the third follows the tier. Three stars on tier 0
    // still leave the third at image027, while one star with tier 2 turns it to image024.
    const Case cases[] = {{0, 0, "image026", "image027"}, {3, 0, "image021", "image027"}, {1, 2, "image021", "image024"}};
    Value playdata = newGame();
    for (int level = 0; level < 3; ++level) {
        playdata[L::encounterStars].set(level, cases[level].stars);
        playdata[L::encounterTiers].set(level, cases[level].tier);
    }
    boot(playdata);
    tapAndSettle("encounterstart");
    for (int level = 0; level < 3; ++level) {
        tapAndSettle("floor2bg" + std::to_string(level));
        EXPECT_TRUE(shows("difficulty2name1", cases[level].second)) << level;
        EXPECT_TRUE(shows("difficulty2name2", cases[level].third)) << level;
        // The list must be back in place before the next entry can be tapped.
        tapAndSettle("difficulty2stageclose");
    }
}

TEST_F(DifficultyScreen2Test, AChallengeLevelHasOnlyItsPictureAndTheSecondButtonPairAndFightsOnTierZero) {
    boot(Value(newGame()));
    openLevel("otherstart", 0);
    ASSERT_TRUE(screen().challengeMode);
    EXPECT_TRUE(shows("difficulty2stagebg6", "info389"));
    EXPECT_TRUE(shows("difficulty2stagebg8", "info387"));
    EXPECT_TRUE(shows("difficulty2stageotherinfo", "map700n"));
    // The first and last map tiles stand for the whole mini-map, and one button and one name for
    // the tier row.
    for (const char* hidden : {"difficulty2stageinfo", "difficulty2stagebg9", "difficulty2stagefight",
                               "difficulty2stageclose", "diffland0", "diffland356", "difficulty2button0",
                               "difficulty2name1"}) {
        EXPECT_FALSE(visible(hidden)) << hidden;
    }
    EXPECT_TRUE(visible("difficulty2stagefight2"));
    EXPECT_TRUE(visible("difficulty2stageclose2"));
    tap("difficulty2stagefight2");
    // Challenge codes start at 2000, so level 0 gives 2000. With no tier buttons on show, the
    // fight uses tier 0.
    EXPECT_EQ(battleRecord().get(BattleRecord::levelCode), Value(2000));
    EXPECT_EQ(battleRecord().get(BattleRecord::tier), Value(0));
}

TEST_F(DifficultyScreen2Test, OwnedBossesFillTheRowAndAReopeningChoosesSlotZeroAgain) {
    Value playdata = newGame();
    const Value levels = playdata.get(L::bosses).get(0);
    // Copies boss 0's entry to make bosses 2 and 5 owned. Each gets its own deep copy, so no two
    // bosses share one value.
    for (int boss : {2, 5}) playdata[L::bosses].set(boss, levels.deepCopy());
    boot(playdata);
    openLevel("encounterstart", 0);
    // Maps a slot in the row to a boss number, without gaps for bosses not owned: slot 2 holds
    // boss 5.
    EXPECT_EQ(screen().values, (std::vector<int>{0, 2, 5}));
    EXPECT_FALSE(visible("floor2hero3"));
    tap("floor2hero2");
    EXPECT_TRUE(shows("diffinfo2stagetype", "mob026"));
    tapAndSettle("difficulty2stageclose");
    tapAndSettle("floor2bg0");
    // The choice of slot 2 is dropped on reopening, and the row, its background and the card must
    // agree on slot 0 again.
    EXPECT_EQ(screen().bossSlot, 0);
    EXPECT_TRUE(shows("floor2herobg2", "button104"));
    EXPECT_TRUE(shows("diffinfo2stagetype", "mob001"));
}

TEST_F(DifficultyScreen2Test, TheEncounterListPagesByItsLimitAndShowsEachLevelsBadges) {
    Value playdata = newGame();
    // A page holds six entries, so position 13 lies on page 2, which covers levels 12 to 17.
    playdata[L::scalars].set(L::encounterPosition, 13);
    // The limit is stored in encoded form. It names the last page that may be opened, counted from
    // 0, so page 2 is allowed and the right arrow is off there.
    playdata[L::scalars].set(L::encounterPageLimit, BigInt().TakeButton(2));
    const std::pair<int, int> badges[] = {{0, -1}, {1, 0}, {2, 1}, {3, 2}};
    boot(playdata);
    // A saved -1 is mended on loading; the badge for it still stands for a working value.
    for (int i = 0; i < 4; ++i) {
        // Written before the list opens, so that opening it draws these values.
        playerData()[L::encounterStars].set(12 + i, badges[i].first);
        playerData()[L::encounterTiers].set(12 + i, badges[i].second);
    }
    tapAndSettle("encounterstart");
    EXPECT_EQ(list().page, 2);
    EXPECT_TRUE(shows("floor2dian2", "image018"));
    EXPECT_TRUE(enabled("floor2left"));
    EXPECT_FALSE(enabled("floor2right"));
    for (int entry = 0; entry < 6; ++entry) {
        // The picture number is 800 plus the level: entry 0 on page 2 is level 12, so map812.
        EXPECT_TRUE(shows("floor2info" + std::to_string(entry), "map" + std::to_string(812 + entry)));
    }
    const char* stars[] = {"image218", "image010", "image011", "image000"};
    // Starts at tier -1, so the picture for a tier stands one place further on than its number.
    const char* tiers[] = {"image229", "image230", "image231", "image228"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(shows("floor2a" + std::to_string(i), stars[i])) << i;
        EXPECT_TRUE(shows("floor2b" + std::to_string(i), tiers[i])) << i;
        EXPECT_FALSE(visible("floor2othera" + std::to_string(i)));
    }
    tap("floor2left");
    EXPECT_EQ(list().page, 1);
    EXPECT_TRUE(shows("floor2info0", "map806"));
    tapAndSettle("floor2bg3");
    // Page 1 * 6 + entry 3 = 9.
    EXPECT_EQ(screen().floor(), 9) << "page 1, entry 3";
}

// A saved position on a page the player has not bought opens the last page bought,
// whose levels are the only ones a tap can fight.
TEST_F(DifficultyScreen2Test, TheEncounterListOpensOnNoPageBeyondThoseBought) {
    Value playdata = newGame();
    playdata[L::scalars].set(L::encounterPosition, 13);  // page 2
    // With pages 0 and 1 bought, the saved page 2 is cut back to 1.
    playdata[L::scalars].set(L::encounterPageLimit, BigInt().TakeButton(1));
    boot(playdata);
    tapAndSettle("encounterstart");
    EXPECT_EQ(list().page, 1);
    EXPECT_FALSE(enabled("floor2right"));
    EXPECT_TRUE(shows("floor2info0", "map806"));
    tapAndSettle("floor2bg0");
    // The level comes from the page shown, 1 * 6 + 0, and not from the saved position 13.
    EXPECT_EQ(screen().floor(), 6);
}

TEST_F(DifficultyScreen2Test, TheChallengeListHasOnePageOfTwoLevelsWithTheirBestScores) {
    Value playdata = newGame();
    playdata[L::challengeBest].set(1, 345);
    // At six entries a page, position 7 would be page 1, which this list does not have.
    playdata[L::scalars].set(L::challengePosition, 7);  // past the one page: the list still shows it
    boot(playdata);
    tapAndSettle("otherstart");
    EXPECT_EQ(list().page, 0);
    EXPECT_TRUE(shows("floor2stagebg3", "info386"));
    EXPECT_FALSE(enabled("floor2left"));
    EXPECT_FALSE(enabled("floor2right"));
    EXPECT_TRUE(shows("floor2info0", "map700"));
    EXPECT_TRUE(shows("floor2info1", "map701"));
    // Level 0 has no best score, which shows as dashes rather than as a zero.
    EXPECT_EQ(number("floor2otherc0"), "--");
    EXPECT_EQ(number("floor2otherc1"), "345");
    for (int entry = 2; entry < 6; ++entry) {
        const std::string n = std::to_string(entry);
        EXPECT_TRUE(visible("floor2bg" + n)) << "the frame stays";
        EXPECT_FALSE(visible("floor2info" + n));
        EXPECT_FALSE(spArr().at("floor2otherc" + n).isShowing());
    }
    EXPECT_FALSE(visible("floor2a0"));
    // Waits out the slide time although nothing should open. A screen opened by mistake would be
    // showing by then.
    tapAndSettle("floor2bg3");
    EXPECT_FALSE(layerShows("difficulty2stage")) << "an empty entry stands for no level";
    tapAndSettle("floor2bg1");
    // 2000 plus level 1, reached after the tap on the empty entry had no effect.
    EXPECT_EQ(screen().levelCode(), 2001);
}

}  // namespace
}  // namespace game::test
