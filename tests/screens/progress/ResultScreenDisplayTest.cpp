/*
 * Plays battles to their end through the ProgressGame harness and checks both what the player sees
 * on the result screen and what reached the disk. A test starts a battle, ends it won or lost,
 * lets the slide settle, taps the box if there is one and leaves. The payment is made inside end,
 * so gem balances can be compared before the box is tapped.
 */
#include "screens/progress/ResultScreen.h"

#include <gtest/gtest.h>

#include <string>

#include "basedata/RuleConstants.h"
#include "board/BoardUnits.h"
#include "screens/progress/BattleSettlement.h"
#include "screens/progress/ProgressGame.h"

namespace game::test {
namespace {

using S = BattleSettlement;

class ResultScreenDisplayTest : public ProgressGame {
protected:
    void SetUp() override {
        ProgressGame::SetUp();
        // A start total of 10 rather than 0 shows that kills are added: 3 kills must give 13, not
        // 3.
        store().data().set("addnum", 10);
        sysinfo().battleFlow->prizeBasis = 8;
    }
    double addnum() { return onDisk(kMain, "addnum").toNumber(); }
    bool savedBattleOnDisk() { return onDisk(kMain, "gamedata").isDefined(); }
    bool layerShows(const char* layer) { return sparr().at(layer).isShowing(); }
    // Closes the screen as a person would and sees the menu back.
    void leave() {
        tap("winfailstageclose");
        EXPECT_FALSE(layerShows(ResultScreen::kLayer));
        EXPECT_FALSE(layerShows("totgamestage"));
        EXPECT_TRUE(layerShows("menustage"));
    }
};

TEST_F(ResultScreenDisplayTest, ALostFloorCountsTheKillsDropsTheBattleAndPaysNothing) {
    give(L::storyStates, 4, 0);
    // Taken after give and before battle, so the later equality covers the whole of the battle and
    // its end.
    const double before = gems();
    battle(4, 0, 10, 10, 3);
    end(false);
    EXPECT_EQ(addnum(), 13);
    EXPECT_FALSE(savedBattleOnDisk());
    EXPECT_TRUE(sysinfo().battleFlow->battleOver);
    EXPECT_TRUE(shows("winfailstagebg3", "info220"));
    EXPECT_TRUE(shows("winboxtip", "info221"));
    EXPECT_TRUE(visible("failtip"));
    for (const char* hidden : {"winbox", "winboxname", "winstart"}) EXPECT_FALSE(visible(hidden)) << hidden;
    EXPECT_TRUE(enabled("winfailstageclose"));
    EXPECT_EQ(gems(), before);
    EXPECT_EQ(copies(L::storyStates, 4).disk, 0) << "no stars";

    tap("winfailstageclose");  // during the slide nothing is hooked
    EXPECT_TRUE(layerShows(ResultScreen::kLayer));
    settle();
    leave();
}

TEST_F(ResultScreenDisplayTest, ABattleWithoutKillsLeavesTheKillTotal) {
    battle(1002, 0, 10, 10, 0);
    end(false);
    EXPECT_EQ(addnum(), 10);
}

TEST_F(ResultScreenDisplayTest, TheWinCannotBeLeftBeforeTheBoxIsOpenedAndTheGemsAreRevealed) {
    give(L::storyStates, 6, 1);
    const double before = gems();
    battle(6);
    end();
    EXPECT_TRUE(shows("winfailstagebg3", "info219"));
    EXPECT_TRUE(shows("winboxtip", "info223"));
    EXPECT_TRUE(shows("winboxname", "info224"));
    EXPECT_FALSE(visible("failtip"));
    EXPECT_FALSE(sparr().at("wingetzuan").visible()) << "the amount waits for the box";
    EXPECT_EQ(gems(), before + 4) << "paid before the player sees anything";
    // The close button stays disabled even after the slide has finished; the tap on the box below
    // is what enables it.
    settle();
    EXPECT_FALSE(enabled("winfailstageclose"));

    tap(S::kBox);
    EXPECT_TRUE(shows(S::kBoxFace, S::kOpenedBox));
    EXPECT_TRUE(shows("winboxname", "info228"));
    EXPECT_TRUE(sparr().at("wingetzuan").visible());
    EXPECT_EQ(number("wingetzuan"), "4");
    EXPECT_EQ(number("uizuannum"), std::to_string(static_cast<int>(gems())));
    EXPECT_TRUE(visible(S::kBox)) << "the opened box stays for gems";
    EXPECT_TRUE(enabled("winfailstageclose"));
    tap(S::kBox);
    EXPECT_EQ(gems(), before + 4) << "a second tap pays nothing";
    leave();
}

TEST_F(ResultScreenDisplayTest, AnItemBoxAndAUnitAreRevealedWithTheirPictures) {
    give(L::storyStates, 9, 1);
    // A scripted draw fixes the outcome of the item box, so the picture names below can be exact.
    random.draws = {0.99};
    battle(9, 1);
    end();
    settle();
    tap(S::kBox);
    EXPECT_TRUE(visible("winshengwu"));
    EXPECT_TRUE(shows("winshengwu", "image154"));
    EXPECT_TRUE(shows("winboxname", "image154n"));
    EXPECT_TRUE(shows("winboxtip", "image154b"));
    EXPECT_FALSE(visible(S::kBox));
    EXPECT_FALSE(visible("winstart"));
    leave();

    // The second battle runs in the same game after leave, so the screen must also replace the
    // item's pictures with those of a unit.
    give(L::storyStates, 0, 0);
    battle(0);
    end();
    settle();
    tap(S::kBox);
    EXPECT_TRUE(shows("wingettype", "mob002"));
    EXPECT_TRUE(shows("winget", "mob002n"));
    EXPECT_TRUE(visible("wingettype"));
    EXPECT_FALSE(visible(S::kBox));
    EXPECT_FALSE(visible("winboxname"));
    leave();
}

// The board opens the screen at the end of its removal delay; a second fall within
// that delay (a kill of the core after the last hero building) opens it again.
TEST_F(ResultScreenDisplayTest, ASecondEndOfTheSameBattleSettlesNothing) {
    give(L::storyStates, 6, 1);
    const double before = gems();
    // This win earns the fixed prize on top of the box's 4 gems, unlike the earlier one on floor
    // 6, so a repeated settlement of either part would show in the balance.
    battle(6, 0, 0, 0, 4);
    end(true);
    const double afterWin = gems();
    EXPECT_EQ(afterWin, before + rule::fixedGemPrize + 4);
    // A loss and a further win follow without a new battle; neither may change the gems, the kill
    // total of 10 + 4 = 14 or the win display.
    end(false);
    end(true);
    EXPECT_EQ(gems(), afterWin);
    EXPECT_EQ(copies(L::scalars, L::firstCurrency).disk, afterWin);
    EXPECT_EQ(addnum(), 14) << "the kills count once";
    EXPECT_TRUE(shows("winfailstagebg3", "info219")) << "the win display stays";
    settle();
    tap(S::kBox);
    leave();
}

// The same through the board of a battle the game started: the last hero building and
// then the core fall within one removal delay.
TEST_F(ResultScreenDisplayTest, TheBoardOfAStartedBattleEndsItOnceWithTheWin) {
    sysinfo().images->startBattle(sparr(), img(), sysinfo(), 0, 0, 0);
    settle();
    const double before = gems();
    const core::Value heroBuildings = sysinfo().runState.get(UnitKind::heroBuilding);
    for (std::size_t i = 0; i < heroBuildings.length(); ++i) {
        // Entries that are not arrays are skipped, and the index itself is what removeUnit is
        // given.
        if (heroBuildings.get(i).isArray()) {
            sysinfo().board->removeUnit(sparr(), sysinfo(), img(), static_cast<int>(i), 0.2, 4);
        }
    }
    const int core = static_cast<int>(
        sysinfo().runState.get(RunStateLayout::record).get(BattleRecord::core).get(1).toInteger());
    // No frames are run between the last building's removal and this one, so both ends are pending
    // together; settling in between would test two separate ends.
    sysinfo().board->removeUnit(sparr(), sysinfo(), img(), core, 0.3, 3);
    settle();
    EXPECT_TRUE(shows("winfailstagebg3", "info219"));
    EXPECT_EQ(copies(L::storyStates, 1).disk, 0) << "the second floor is open";
    EXPECT_EQ(copies(L::storyStates, 0).disk, 3) << "nothing of the player's was lost";
    EXPECT_EQ(gems(), before + rule::fixedGemPrize) << "the three-star bonus once; the box holds a monster";
    EXPECT_FALSE(savedBattleOnDisk());
    tap(S::kBox);
    leave();
}

TEST_F(ResultScreenDisplayTest, ASettlementThatFailsStillDropsTheBattleAndLetsThePlayerLeave) {
    battle(45);  // no story floor has this code
    end();
    // The floor cannot be settled, yet the save must go and the close button must be enabled
    // before settle; otherwise the player would be stuck on this screen.
    EXPECT_FALSE(savedBattleOnDisk());
    EXPECT_NE(errorLog().find("result screen"), std::string::npos);
    EXPECT_TRUE(layerShows(ResultScreen::kLayer));
    EXPECT_TRUE(enabled("winfailstageclose"));
    settle();
    leave();
}

}  // namespace
}  // namespace game::test
