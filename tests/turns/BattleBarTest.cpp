/*
 * Presses the bottom bar's buttons in a running battle and checks what each press brings about: a
 * screen on display, a battle begun anew or a saved board. Frames are run after a press that opens
 * or restarts something, before the result is looked at.
 */
#include "turns/BattleBar.h"

#include <gtest/gtest.h>

#include "tables/ErrorReporter.h"
#include "services/SettingsScreen.h"
#include "support/ReadText.h"
#include "turns/BattleTouchFixture.h"

namespace game::test {
namespace {

// The battle's bottom bar on floor 1 of the built game.
class BattleBarTest : public BattleTouchFixture {};

TEST_F(BattleBarTest, TheShopOpensOverTheBattle) {
    tap("uishop");
    frames(40);
    EXPECT_TRUE(sparr().at("shopstage").isShowing());
}

TEST_F(BattleBarTest, SettingsOpenAndTheirRestartBeginsTheFloorAgain) {
    tap("uisetting");
    frames(40);
    EXPECT_TRUE(sysinfo().settings->isOpen());
    sysinfo().settings->restartBattle();  // what its restart does once the player says yes
    frames(40);
    EXPECT_TRUE(sparr().at("totgamestage").isShowing()) << "the same floor begun again";
    EXPECT_EQ(BoardState::record(sysinfo()).get(BattleRecord::levelCode).toNumber(), 0);
}

TEST_F(BattleBarTest, EndOfTurnOnlyOnThePlayersOwnTurn) {
    // Only this flag differs between the two presses, so it alone decides whether the board is
    // saved.
    flow().enemyTurn = true;
    tap("uiend");
    frames(5);
    EXPECT_TRUE(key("gamedata").isUndefined()) << "nothing saved while the heroes play";
    flow().enemyTurn = false;
    tap("uiend");
    EXPECT_TRUE(key("gamedata").isArray()) << "the press saves the board";
}

}  // namespace
}  // namespace game::test
