#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <cmath>
#include <string>
#include <vector>

#include "basedata/UnitSlot.h"
#include "board/BoardUnits.h"
#include "data/BigInt.h"
#include "data/DataManager.h"
#include "heroes/HeroAI.h"
#include "heroes/HeroMover.h"
#include "screens/progress/ResultScreen.h"
#include "support/RunningGame.h"
#include "turns/BattleFlow.h"
#include "turns/PlayerOrders.h"
#include "turns/RunStateLayout.h"
#include "turns/TurnCycle.h"
#include "ui/ImageFactory.h"

namespace game::test {
namespace {

using core::Value;
using S = UnitSlot;
using RS = RunStateLayout;
using BR = BattleRecord;

// Floor 1 played to its end in the booted game, through the orders and the end of
// turn that the board's touches call, against the heroes' real phase.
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
    static int distance(int a, int b) { return std::abs(a % 17 - b % 17) + std::abs(a / 17 - b / 17); }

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
    int nearest(int from, const std::vector<int>& tiles) {
        int best = -1;
        for (int t : tiles) {
            if (best < 0 || distance(from, t) < distance(from, best)) best = t;
        }
        return best;
    }

    // A summon beside the core when the gold pays for the core's first monster.
    void summon() {
        const int core = static_cast<int>(battleRecord().get(BR::core).get(1).toInteger());
        const Value building = run().get(RS::buildings).get(core);
        if (!building.isArray() || points(building) <= 0) return;
        const int type = static_cast<int>(building.get(S::buildMenu).get(0).toInteger());
        if (decode(battleRecord().get(BR::gold)) < decode(sysinfo().data->mobs.get(type).get(S::price))) return;
        for (int t : sysinfo().data->tilesInRange(sysinfo(), site(building), 2)) {
            const int ground = static_cast<int>(run().get(RS::tiles).get(t).toInteger());
            if (!board().unitOn(t) && ground >= 200 && ground < 300) {
                orders.summonMob(img(), sysinfo(), sparr(), t, type, core);
                return;
            }
        }
    }

    // Every monster strikes the nearest enemy in range, else walks towards the nearest
    // hero building, while it has points.
    void advance() {
        const Value monsters = run().get(RS::monsters);
        for (std::size_t i = 0; i < monsters.length(); ++i) {
            for (int tries = 0; tries < 8 && !over(); ++tries) {
                const Value monster = monsters.get(i);
                if (!monster.isArray() || points(monster) <= 0) break;
                if (!strike(static_cast<int>(i), monster) && !walk(static_cast<int>(i), monster)) break;
                frames(1);
            }
        }
    }
    bool strike(int index, const Value& monster) {
        std::vector<int> inReach;
        for (int t : sysinfo().data->tilesInRange(sysinfo(), site(monster), monster.get(S::range))) {
            if (board().heroSites.contains(t) || board().heroBuildingSites.contains(t)) inReach.push_back(t);
        }
        if (inReach.empty() || decode(monster.get(S::attack)) <= 0) return false;
        const double before = points(monster);
        orders.attack(img(), sysinfo(), sparr(), index, nearest(site(monster), inReach), "mob");
        return points(monster) < before;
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
    Value monsters(int index) { return run().get(RS::monsters).get(index); }

    PlayerOrders orders;
};

TEST_F(HeroScenarioTest, APlainStrategyWinsFloorOne) {
    ASSERT_TRUE(run().isArray());
    ASSERT_FALSE(enemyTiles().empty());
    int turns = 0;
    while (!over() && turns < kMostTurns) {
        summon();
        advance();
        frames(30);  // the last blow's fall
        if (over()) break;
        endTurn();
        ++turns;
    }
    frames(60);
    ASSERT_TRUE(over()) << "no end after " << turns << " turns";
    EXPECT_TRUE(sysinfo().battleFlow->resultScreen->lastWon);
    EXPECT_TRUE(board().heroBuildingSites.empty());
    EXPECT_EQ(errorLog().find("error"), std::string::npos) << errorLog();
    std::cout << "floor 1 won on turn " << turn() << " after " << turns << " ends of turn\n";
}

TEST_F(HeroScenarioTest, EndingTurnAfterWakingTheHeroesLosesFloorOne) {
    // The boss walks up until the heroes wake, then the player only ends the turn.
    const int boss = board().mobSites.begin()->second;
    for (int turnsWalked = 0; turnsWalked < 6; ++turnsWalked) {
        const Value hero = run().get(RS::heroes).get(0);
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
