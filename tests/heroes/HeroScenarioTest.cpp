#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "basedata/UnitSlot.h"
#include "board/BoardUnits.h"
#include "data/BigInt.h"
#include "data/DataManager.h"
#include "heroes/HeroAI.h"
#include "heroes/HeroMover.h"
#include "screens/progress/ResultScreen.h"
#include "balance/GreedyPlayer.h"
#include "support/RunningGame.h"
#include "tables/BattleFlow.h"
#include "turns/PlayerOrders.h"
#include "tables/RunStateLayout.h"
#include "turns/TurnCycle.h"
#include "ui/ImageFactory.h"

namespace game::test {
namespace {

using core::Value;
using S = UnitSlot;
using RS = RunStateLayout;
using BR = BattleRecord;

// Floor 1 played to its end in the booted game, through the orders and the end of
// turn that the board's touches call, against the heroes' real phase: by the plain
// player of the campaign run, and by a player who wakes the heroes and then only ends
// the turn.
class HeroScenarioTest : public RunningGame {
protected:
    static constexpr int kMostTurns = 40;

    void SetUp() override {
        RunningGame::SetUp();
        boot();
        sysinfo().images->startBattle(sparr(), img(), sysinfo(), 0, 0, 0);
        frames(30);
    }
    Value run() { return sysinfo().runState; }
    Value battleRecord() { return run().get(RS::record); }
    double decode(const Value& v) { return sysinfo().codec->ButtontoUse(v); }
    BoardUnits& board() { return *sysinfo().board; }
    bool over() { return sysinfo().battleFlow->battleOver; }
    int turn() { return static_cast<int>(battleRecord().get(BR::turn).toInteger()); }
    int site(const Value& unit) { return static_cast<int>(unit.get(UnitKey::site).toInteger()); }
    double points(const Value& unit) { return decode(unit.get(S::actionPoints)); }

    // Ends the turn as the button does and waits until the player has the board back
    // (or the battle is over): the heroes' phase and its pictures included.
    void endTurn() {
        TurnCycle().runTurn(sparr(), sysinfo(), img());
        const double phase = std::max(1.0, sysinfo().battleFlow->heroAI->phaseLength);
        frames(static_cast<int>((0.6 + phase + 3) * 60));
        for (int extra = 0; extra < 600 && !over() && sysinfo().battleFlow->enemyTurn; ++extra) frames(1);
        ASSERT_FALSE(!over() && sysinfo().battleFlow->enemyTurn) << "the player never got the board back";
    }

    // The tiles of the heroes' buildings and heroes that stand.
    std::vector<int> enemyTiles() {
        std::vector<int> tiles;
        for (const auto& [tile, index] : board().heroBuildingSites) tiles.push_back(tile);
        for (const auto& [tile, index] : board().heroSites) tiles.push_back(tile);
        return tiles;
    }
    bool walk(int index, const Value& monster) {
        std::vector<int> goals;
        for (const auto& [tile, i] : board().heroBuildingSites) goals.push_back(tile);
        const std::vector<int> far = HeroMover::distances(sysinfo(), monster, goals);
        int best = -1;
        for (int t : sysinfo().data->neighbours4(sysinfo(), site(monster))) {
            if (board().unitOn(t) || far[t] == HeroMover::kUnreachable || far[t] >= far[site(monster)]) continue;
            if (best < 0 || far[t] < far[best]) best = t;
        }
        if (best < 0) return false;
        orders.moveMob(img(), sysinfo(), sparr(), index, best);
        return site(monsters(index)) == best;
    }
    Value monsters(int index) { return run().get(UnitKind::mob).get(index); }
    // The game's clock run for that long, a frame at a time.
    void waitSeconds(double seconds) { frames(static_cast<int>(seconds * 60)); }

    PlayerOrders orders;
};

TEST_F(HeroScenarioTest, APlainStrategyWinsFloorOne) {
    ASSERT_TRUE(run().isArray());
    ASSERT_FALSE(enemyTiles().empty());
    GreedyPlayer player(img(), sysinfo(), sparr(), [this](double seconds) { waitSeconds(seconds); });
    const int turns = player.play(kMostTurns).turns;
    frames(60);
    ASSERT_TRUE(over()) << "no end after " << turns << " turns";
    EXPECT_TRUE(sysinfo().battleFlow->resultScreen->lastWon);
    EXPECT_TRUE(board().heroBuildingSites.empty());
    EXPECT_EQ(errorLog().find("error"), std::string::npos) << errorLog();
    std::cout << "floor 1 won on turn " << turn() << "\n";
}

TEST_F(HeroScenarioTest, EndingTurnAfterWakingTheHeroesLosesFloorOne) {
    // The boss walks up until the heroes wake, then the player only ends the turn.
    const int boss = board().mobSites.begin()->second;
    for (int turnsWalked = 0; turnsWalked < 6; ++turnsWalked) {
        const Value hero = run().get(UnitKind::hero).get(0);
        if (hero.isArray() && !hero.get(S::dormant).isDefined()) break;
        for (int step = 0; step < 4 && monsters(boss).isArray() && points(monsters(boss)) > 0; ++step) {
            if (!walk(boss, monsters(boss))) break;
        }
        endTurn();
    }
    int turns = 0;
    while (!over() && turns < kMostTurns) {
        endTurn();
        ++turns;
    }
    frames(60);
    ASSERT_TRUE(over()) << "the core still stands after " << turns << " turns";
    EXPECT_FALSE(sysinfo().battleFlow->resultScreen->lastWon);
    EXPECT_EQ(errorLog().find("error"), std::string::npos) << errorLog();
    std::cout << "floor 1 lost on turn " << turn() << "\n";
}

}  // namespace
}  // namespace game::test
