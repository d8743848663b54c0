/*
 * Plays the floor list through taps on a booted game: paging, the look of locked, open, starred
 * and cleared tiles, the one-time hints, and the screens its buttons and tiles open. Floors are
 * indexed from 0, fifteen to a page, but shown counted from 1, so index 20 is tile 5 of page 1 and
 * reads 21. The list slides in for kSlideFrames and its buttons answer only afterwards, so tests
 * normally open it with tapAndSettle and use a plain tap where the slide itself is under test.
 */
#include <gtest/gtest.h>

#include "data/BigInt.h"
#include "screens/campaign/CampaignFixture.h"

namespace game::test {
namespace {

using core::Value;

class FloorScreenTest : public CampaignFixture {};

TEST_F(FloorScreenTest, ANewGameOpensOnTheFirstPageWithOnlyTheFirstFloorOpen) {
    boot();
    tapAndSettle("start");
    ASSERT_TRUE(campaign().floorScreen.isOpen());
    EXPECT_EQ(campaign().floorScreen.page, 0);
    // image008 is the background of an open floor, image007 that of a locked one.
    EXPECT_TRUE(shows("floorbg0", "image008"));
    EXPECT_EQ(number("floornum0"), "1");
    EXPECT_FALSE(visible("floora0"));
    EXPECT_FALSE(visible("floorb0"));
    for (int tile = 1; tile < 15; ++tile) {
        const std::string n = std::to_string(tile);
        EXPECT_TRUE(shows("floorbg" + n, "image007")) << n;
        EXPECT_FALSE(spArr().at("floornum" + n).isShowing()) << n;
        EXPECT_FALSE(visible("floora" + n)) << n;
    }
    EXPECT_FALSE(enabled("floorleft"));
    EXPECT_TRUE(enabled("floorright"));
    EXPECT_FALSE(enabled("up")) << "the third floor is still locked";
    EXPECT_FALSE(enabled("bag")) << "no relic has a level";
    // The floordian marks follow the page: image018 for the page in view, image019 for another.
    EXPECT_TRUE(shows("floordian0", "image018"));
    EXPECT_TRUE(shows("floordian1", "image019"));
    EXPECT_EQ(picturesOn("floorstage", "info248"), 0);
    // True means the hint is still to come; showing it turns the flag to false.
    EXPECT_EQ(key("firstup"), Value(true)) << "the hint waits until the button is enabled";
}

TEST_F(FloorScreenTest, TheListOpensOnThePageOfTheStoryPositionAndTheArrowsStopAtItsEnds) {
    // Pairs of story position and expected page, taken on both sides of the page edge: 14 / 15
    // gives page 0, 15 / 15 gives page 1.
    const std::pair<int, int> pages[] = {{0, 0}, {14, 0}, {15, 1}, {29, 1}};
    for (const auto& [position, page] : pages) {
        Value playdata = newGame();
        playdata[L::scalars].set(L::storyPosition, position);
        // Opens floor index 20, so that page 1 has an open tile to look at.
        playdata[L::storyStates].set(20, 1);
        boot(playdata);
        tapAndSettle("start");
        EXPECT_EQ(campaign().floorScreen.page, page) << position;
        EXPECT_EQ(enabled("floorleft"), page > 0) << position;
        EXPECT_EQ(enabled("floorright"), page < 1) << position << ": the last page is 1";
        if (page == 1) {
            EXPECT_TRUE(shows("floorbg5", "image008")) << "floor 21 stands on tile 5 of page 1";
            EXPECT_EQ(number("floornum5"), "21");
        }
        // Ends this run of the game, since the next round boots with another save.
        stop();
    }
}

TEST_F(FloorScreenTest, TheArrowsTurnThePagesWithASound) {
    boot();
    tapAndSettle("start");
    // Opening the list has already played this sound, so only the increase is checked.
    const int before = sounds("res/sound/open.mp3");
    tap("floorright");
    EXPECT_EQ(campaign().floorScreen.page, 1);
    EXPECT_EQ(sounds("res/sound/open.mp3"), before + 1);
    EXPECT_TRUE(shows("floordian1", "image018"));
    EXPECT_TRUE(shows("floordian0", "image019"));
    EXPECT_TRUE(shows("floorbg0", "image007")) << "floor 16 is locked";
    EXPECT_FALSE(enabled("floorright"));
    tap("floorright");
    EXPECT_EQ(campaign().floorScreen.page, 1) << "a disabled arrow turns nothing";
    tap("floorleft");
    EXPECT_EQ(campaign().floorScreen.page, 0);
    EXPECT_TRUE(shows("floorbg0", "image008"));
}

TEST_F(FloorScreenTest, ATileShowsItsStarsAndTheHighestTierClearedOnlyWhenTheFloorIsOpen) {
    // One floor's saved stars and tier with the pictures its tile must show. Stars of -1 mean
    // locked, and 0 means open without a star.
    struct Case {
        int stars, tier;
        const char* background;
        const char* starsPicture;  // null: hidden
        const char* mark;          // null: hidden
    };
    // The locked case carries tier 2 on purpose: its mark must stay hidden all the same. The case
    // with two stars and tier 0 shows that stars alone bring no mark.
    const Case cases[] = {
        {-1, 2, "image007", nullptr, nullptr}, {0, 0, "image008", nullptr, nullptr},
        {1, 1, "image008", "image010", "image009"}, {2, 0, "image008", "image011", nullptr},
        {3, 2, "image008", "image000", "image017"},
    };
    Value playdata = newGame();
    for (int i = 0; i < 5; ++i) {
        // Cases go to floors 1 to 5, which leaves floor 0 as a new game has it.
        playdata[L::storyStates].set(i + 1, cases[i].stars);
        playdata[L::storyTiers].set(i + 1, cases[i].tier);
    }
    boot(playdata);
    tapAndSettle("start");
    for (int i = 0; i < 5; ++i) {
        const Case& c = cases[i];
        const std::string n = std::to_string(i + 1);
        SCOPED_TRACE("stars " + std::to_string(c.stars) + ", tier " + std::to_string(c.tier));
        EXPECT_TRUE(shows("floorbg" + n, c.background));
        EXPECT_EQ(spArr().at("floornum" + n).isShowing(), c.stars != -1);
        EXPECT_EQ(visible("floora" + n), c.starsPicture != nullptr);
        if (c.starsPicture) {
            EXPECT_TRUE(shows("floora" + n, c.starsPicture));
        }
        EXPECT_EQ(visible("floorb" + n), c.mark != nullptr);
        if (c.mark) {
            EXPECT_TRUE(shows("floorb" + n, c.mark));
        }
    }
}

TEST_F(FloorScreenTest, EachButtonsHintShowsOnceWhenTheButtonFirstWorksAndIsSavedAtOnce) {
    Value playdata = newGame();
    // Zero stars is enough to open the third floor, index 2, and that is what enables the up
    // button.
    playdata[L::storyStates].set(2, 0);
    playdata[L::relicLevels].set(14, BigInt().TakeButton(1));
    boot(playdata);
    tap("start");
    // Stops 4 frames before the slide ends; the next 4 complete it, and the hints must appear just
    // then.
    frames(kSlideFrames - 4);
    EXPECT_EQ(picturesOn("floorstage", "info248"), 0) << "no hint while the screen slides in";
    frames(4);
    EXPECT_TRUE(enabled("up"));
    EXPECT_TRUE(enabled("bag")) << "the last relic alone enables it";
    EXPECT_EQ(picturesOn("floorstage", "info248"), 1);
    EXPECT_EQ(picturesOn("floorstage", "info249"), 1);
    EXPECT_EQ(picturesOn("floorstage", "image074"), 2);
    // Read from disk and not from memory, so the flags must have been written while the hints were
    // showing.
    EXPECT_EQ(onDisk(kMain, "firstup"), Value(false));
    EXPECT_EQ(onDisk(kMain, "firstshengwu"), Value(false));

    tapAndSettle("floorstageclose");
    frames(200);
    tapAndSettle("start");
    EXPECT_EQ(picturesOn("floorstage", "info248"), 0) << "the next opening shows no hint";
}

TEST_F(FloorScreenTest, TheListsButtonsOpenTheUnitListTheRelicsAndTheShop) {
    Value playdata = newGame();
    // Both conditions are needed here: the open third floor enables the unit list button, and the
    // relic with a level enables the bag.
    playdata[L::storyStates].set(2, 0);
    playdata[L::relicLevels].set(14, BigInt().TakeButton(1));
    boot(playdata);
    struct Case {
        const char* list;
        const char* button;
        const char* screen;
        const char* close;
    };
    // The story list and the encounter list have buttons of their own, the latter's ending in 2,
    // but these lead to the same two screens.
    for (const Case c : {Case{"start", "up", "upgradestage", "upgradestageclose"},
                         Case{"start", "bag", "shengwustage", "shengwustageclose"},
                         Case{"encounterstart", "up2", "upgradestage", "upgradestageclose"},
                         Case{"encounterstart", "bag2", "shengwustage", "shengwustageclose"}}) {
        SCOPED_TRACE(std::string(c.list) + " " + c.button);
        tapAndSettle(c.list);
        tapAndSettle(c.button);
        EXPECT_TRUE(spArr().at(c.screen).isShowing());
        tapAndSettle(c.close);
        EXPECT_FALSE(spArr().at(c.screen).isShowing());
        // Closes the list itself, so that the next round can tap its opener on the start screen
        // again.
        backKey();
        frames(kSlideFrames);
    }
}

TEST_F(FloorScreenTest, NothingAnswersDuringTheSlideAndASecondOpeningDoesNothing) {
    boot();
    tap("start");
    // Five frames in, the list is still sliding, so the direct call below meets a screen that is
    // neither closed nor ready.
    frames(5);
    campaign().floorScreen.openFloorList(spArr(), sysinfo(), img());
    EXPECT_EQ(sounds("res/sound/open.mp3"), 1) << "the screen was opening";
    tap("floorright");
    // Letting the slide finish shows that the early tap was dropped and not kept for later.
    frames(kSlideFrames);
    EXPECT_EQ(campaign().floorScreen.page, 0) << "the arrow had no handler yet";
    campaign().floorScreen.openFloorList(spArr(), sysinfo(), img());
    EXPECT_EQ(sounds("res/sound/open.mp3"), 1) << "the screen was open";
    tap("floorright");
    EXPECT_EQ(campaign().floorScreen.page, 1) << "one set of handlers: one page a tap";
}

TEST_F(FloorScreenTest, ARequestToCloseStopsTheScreenWhereItStands) {
    boot();
    tapAndSettle("start");
    campaign().floorScreen.closeRequested = true;
    // The request is a flag that is acted on in the next frame, so one frame must pass before the
    // taps.
    frames(1);
    tap("floorright");
    tap("floorstageclose");
    frames(kSlideFrames);
    EXPECT_EQ(campaign().floorScreen.page, 0);
    EXPECT_TRUE(layerShows("floorstage")) << "a released screen stays on the screen";
    // Opening again clears closeRequested; left set, it would release the new screen as well.
    campaign().floorScreen.openFloorList(spArr(), sysinfo(), img());
    frames(kSlideFrames);
    EXPECT_TRUE(campaign().floorScreen.isOpen()) << "a released screen opens again";
    EXPECT_FALSE(campaign().floorScreen.closeRequested);
}

TEST_F(FloorScreenTest, ATapOnALockedFloorDoesNothingAndOnAnOpenOneOpensItsDifficulty) {
    Value playdata = newGame();
    // Opens floor 1 only, so tile 2 is still locked and tile 1 can be entered.
    playdata[L::storyStates].set(1, 2);
    boot(playdata);
    tapAndSettle("start");
    tapAndSettle("floorbg2");
    EXPECT_FALSE(layerShows("difficultystage"));
    tapAndSettle("floorbg1");
    ASSERT_TRUE(campaign().difficultyScreen.isOpen());
    EXPECT_EQ(campaign().difficultyScreen.floor(), 1);
    // The description picture follows the floor index: floor 1 gives info901.
    EXPECT_TRUE(shows("difficultystageinfo", "info901"));
}

TEST_F(FloorScreenTest, APageLimitPastTheThirtyFloorsShowsTheFloorsBeyondAsLockedTiles) {
    boot();
    // Past what a save may hold, as a shop good or a later table could set it.
    playerData()[L::scalars].set(L::storyPageLimit, BigInt().TakeButton(2));
    // Changed in the live data after boot, so loading has no say in the values. Position 30 lies
    // on page 30 / 15 = 2, the first page past the last floor, index 29.
    playerData()[L::scalars].set(L::storyPosition, 30);
    tapAndSettle("start");
    ASSERT_EQ(campaign().floorScreen.page, 2);
    EXPECT_TRUE(shows("floordian2", "image018"));
    for (int tile = 0; tile < 15; ++tile) {
        EXPECT_TRUE(shows("floorbg" + std::to_string(tile), "image007")) << "floor " << 31 + tile << " does not exist";
    }
    // Tile 0 here stands for floor index 30, which has no data, so the tap must end like one on a
    // locked floor.
    tapAndSettle("floorbg0");
    EXPECT_FALSE(layerShows("difficultystage"));
}

TEST_F(FloorScreenTest, TheBackKeyClosesTheScreenOnTopOnly) {
    boot();
    openStoryFloor(0);
    // Two campaign screens are open now. Each press may close just the upper one, and each is
    // followed by a full slide so that the screen beneath can answer again.
    backKey();
    frames(kSlideFrames);
    EXPECT_FALSE(layerShows("difficultystage"));
    EXPECT_TRUE(campaign().floorScreen.isOpen()) << "the list beneath works again";
    backKey();
    frames(kSlideFrames);
    EXPECT_FALSE(layerShows("floorstage"));
    EXPECT_TRUE(sysinfo().system->screens().isOnTop(spArr(), "startstage"));
}

}  // namespace
}  // namespace game::test
