#include <gtest/gtest.h>

#include <string>

#include "basedata/UnitSlot.h"
#include "board/BoardUnits.h"
#include "core/ValueJson.h"
#include "data/BigInt.h"
#include "data/DataManager.h"
#include "platform/display/Button.h"
#include "support/RunningGame.h"
#include "tables/BattleFlow.h"
#include "turns/PlayerOrders.h"
#include "tables/RunStateLayout.h"
#include "turns/SavedBattle.h"
#include "turns/TurnCycle.h"
#include "ui/ImageFactory.h"

namespace game::test {
namespace {

using S = UnitSlot;
using RS = RunStateLayout;
using BR = BattleRecord;

// Floor 1 played for three turns in the booted game, through the orders and the end of
// turn the board's touches call: the core at tile 246 with the boss above it at 229 and
// a ruin above the boss at 212.
class TurnScenarioTest : public RunningGame {
protected:
    static constexpr int kCoreTile = 246, kBossTile = 229, kRuinTile = 212, kBesideCore = 245;
    static constexpr int kPlayersTurnFrames = 100;  // a little over 1.53 s

    void SetUp() override {
        RunningGame::SetUp();
        boot();
        sysinfo().images->startBattle(sparr(), img(), sysinfo(), 0, 0, 0);
        frames(30);  // past the drop-ins
    }
    core::Value run() { return sysinfo().runState; }
    core::Value battleRecord() { return run().get(RS::record); }
    double decode(const core::Value& v) { return sysinfo().codec->ButtontoUse(v); }
    double gold() { return decode(battleRecord().get(BR::gold)); }
    int turn() { return static_cast<int>(battleRecord().get(BR::turn).toInteger()); }
    int coreIndex() { return static_cast<int>(battleRecord().get(BR::core).get(1).toInteger()); }
    int bossIndex() { return sysinfo().board->mobSites.at(kBossTile); }
    double actions(int kind, int index) { return decode(run().get(kind).get(index).get(S::actionPoints)); }
    double income(int kind, int index) { return decode(run().get(kind).get(index).get(S::income)); }
    bool endEnabled() { return img().as<platform::Button>("uiend").enabled(); }

    // Ends the turn as the button does; the store then holds the board of the press,
    // and the player has the board back a phase later.
    void endTurn() {
        const std::string pressed = core::ValueJson::write(run()).text;
        TurnCycle().runTurn(sparr(), sysinfo(), img());
        EXPECT_EQ(core::ValueJson::write(key(SavedBattle::kKey)).text, pressed);
        frames(kPlayersTurnFrames);
        EXPECT_TRUE(endEnabled());
        EXPECT_FALSE(sysinfo().battleFlow->enemyTurn);
        EXPECT_EQ(core::ValueJson::write(key(SavedBattle::kKey)).text, pressed)
            << "the heroes' turn saves nothing of its own";
    }
    PlayerOrders orders;
};

TEST_F(TurnScenarioTest, ThreeTurnsBringIncomeActionsAndACapturedBuilding) {
    ASSERT_TRUE(run().isArray()) << errorLog();
    ASSERT_EQ(sysinfo().board->buildingSites.at(kCoreTile), coreIndex());
    const int core = coreIndex();
    const int boss = bossIndex();
    const int ruin = sysinfo().board->neutralSites.at(kRuinTile);
    const int summoned = sysinfo().board->firstFreeIndex(sysinfo(), UnitKind::mob);
    const int type = static_cast<int>(run().get(UnitKind::building).get(core).get(S::buildMenu).get(0).toInteger());
    const double price = decode(sysinfo().data->mobs.get(type).get(S::price));
    const double coreIncome = income(UnitKind::building, core);
    const double startGold = gold();
    ASSERT_GE(startGold, price) << "floor 1 lets the first summon be paid";

    // Turn 1: a summon beside the core.
    orders.summonMob(img(), sysinfo(), sparr(), kBesideCore, type, core);
    EXPECT_EQ(gold(), startGold - price);
    EXPECT_EQ(sysinfo().board->mobSites.at(kBesideCore), summoned);
    const double coreActions = actions(UnitKind::building, core);
    EXPECT_LT(coreActions, decode(run().get(UnitKind::building).get(core).get(S::maxActionPoints)));
    endTurn();
    EXPECT_EQ(turn(), 2);
    EXPECT_EQ(gold(), startGold - price + coreIncome) << "the core's income arrived";
    EXPECT_GT(actions(UnitKind::building, core), coreActions) << "the core's action points came back";

    // Turn 2: the boss captures the ruin above it.
    const double bossActions = actions(UnitKind::mob, boss);
    orders.captureBuilding(img(), sysinfo(), sparr(), boss, kRuinTile);
    EXPECT_LT(actions(UnitKind::mob, boss), bossActions);
    frames(20);  // the capture's delay
    EXPECT_TRUE(run().get(UnitKind::neutral).get(ruin).isUndefined());
    const int captured = sysinfo().board->buildingSites.at(kRuinTile);
    EXPECT_EQ(run().get(UnitKind::building).get(captured).get(S::texture), core::Value("build002"));
    const int ground = static_cast<int>(run().get(RS::tiles).get(kRuinTile).toInteger());
    EXPECT_TRUE(ground >= 200 && ground <= 204) << ground;
    EXPECT_TRUE(sparr().get("buildingstage" + std::to_string(captured)));
    const double beforeSecondEnd = gold();
    endTurn();
    EXPECT_EQ(turn(), 3);
    EXPECT_EQ(gold(), beforeSecondEnd + coreIncome + income(UnitKind::building, captured))
        << "the captured building pays for its new owner";
    EXPECT_EQ(actions(UnitKind::mob, boss), bossActions) << "the boss's points are back";

    // Turn 3: the summoned monster steps away from the core, and the turn ends once more.
    orders.moveMob(img(), sysinfo(), sparr(), summoned, kBesideCore - 1);
    EXPECT_EQ(sysinfo().board->mobSites.at(kBesideCore - 1), summoned);
    endTurn();
    EXPECT_EQ(turn(), 4);
    EXPECT_EQ(errorLog().find("error"), std::string::npos) << errorLog();
    const std::string saved = core::ValueJson::write(key(SavedBattle::kKey)).text;

    stop();  // as a crash in the heroes' turn would
    EXPECT_EQ(core::ValueJson::write(onDisk("Umbrafoldsysinfo", SavedBattle::kKey)).text, saved);
}

}  // namespace
}  // namespace game::test
