/*
 * Checks the gold the heroes' side receives from its income check: ordinary earnings by the kind
 * of level, and the bonus that answers a call for help. The check reads the level, the buildings'
 * incomes, the two powers and the pending call from the shared battle state and changes gold and
 * call in place. One table covers the earnings, the other the rule for granting a reinforcement,
 * and the last two tests the floor bound for answering and raising calls.
 */
#include <gtest/gtest.h>

#include <vector>

#include "basedata/RuleConstants.h"
#include "heroes/HeroUnits.h"
#include "heroes/HeroIncome.h"

namespace game::test {
namespace {

using core::Value;

// A battle begun on the level: on its first turn no call for help is raised.
class HeroIncomeFixture : public BattleBoard {
protected:
    HeroIncomeFixture() : BattleBoard(HeroUnits::field()) {}
    // Puts the buildings down in the order given, which matters because the sum stops at the
    // building that takes it below 0. The step of two leaves a tile between neighbours.
    void incomes(int kind, const std::vector<int>& values, int firstTile) {
        for (std::size_t i = 0; i < values.size(); ++i) {
            put(kind, firstTile + static_cast<int>(i) * 2,
                record("build013", {{UnitSlot::hp, 10}, {UnitSlot::maxHp, 10}, {UnitSlot::income, values[i]}}));
        }
    }
    HeroIncome income;
};

// Codes below 1000 are story floors numbered one higher, those from 1000 encounters and those from
// 2000 challenges. The expected value is the gain alone, without the gold held before.
struct IncomeCase {
    const char* what;
    int code, tier;
    std::vector<int> playerIncomes;  // besides the core's 3
    std::vector<int> heroIncomes;
    double expected;
};

class HeroIncomeTest : public HeroIncomeFixture, public ::testing::WithParamInterface<IncomeCase> {};

TEST_P(HeroIncomeTest, EarnsByTheLevelsKind) {
    const IncomeCase& c = GetParam();
    level(c.code, c.tier);
    incomes(UnitKind::building, c.playerIncomes, 300);
    incomes(UnitKind::heroBuilding, c.heroIncomes, 20);
    // Starting from 1 shows that income is added to the gold and does not replace it.
    battleRecord().set(BR::heroGold, encode(1));
    income.runCheck(sparr, sysinfo, img);
    EXPECT_EQ(heroGold(), 1 + c.expected) << c.what;
}

// Floor 20 in full: base 2, the core's 3 and another 1 make 6, half is 3, less 2 leaves 1, plus 10
// is 11, less 2 is 9. Tier 2 turns the 11 into 22 and ends at 20; tier 1 makes it 16.5 and ends at
// 14, the fraction cut.
INSTANTIATE_TEST_SUITE_P(
    Levels, HeroIncomeTest,
    ::testing::Values(
        IncomeCase{"floor 1: the share rounds to nothing, the camp takes it below 0, so base", 0, 0, {}, {1}, 2},
        IncomeCase{"floor 20: (2 + 4) x 0.5 - 2, + 10, - 2", 19, 0, {1}, {2}, 9},
        IncomeCase{"floor 20 on tier 2 doubles before the last step", 19, 2, {1}, {2}, 20},
        IncomeCase{"floor 20 on tier 1 takes one and a half", 19, 1, {1}, {2}, 14},
        IncomeCase{"a share below 0 becomes base and the later buildings are not taken", 19, 0, {1}, {3, 5, 7}, 10},
        IncomeCase{"floor 30: 5 x 0.75 cut to 3, + 15, - 2", 29, 0, {}, {}, 16},
        IncomeCase{"an encounter without hero buildings: base x the first tier's factor", 1000, 0, {}, {}, 2},
        IncomeCase{"an encounter on tier 2: (2 + 1 + 2) x 3", 1003, 2, {}, {1, 2}, 15},
        IncomeCase{"an encounter on tier 1: (2 + 1 + 2) x 2", 1003, 1, {}, {1, 2}, 10},
        IncomeCase{"a challenge earns nothing; its wave is paid by the turn (1 here), with nothing to buy", 2000, 0,
                   {}, {1}, 1}));

struct CallCase {
    const char* what;
    int watchedHpLost;  // of 14; -1: the watched entry is under removal; -2: no watched building
    double playerPower, heroPower;
    bool granted;
};

class ReinforcementTest : public HeroIncomeFixture, public ::testing::WithParamInterface<CallCase> {};

TEST_P(ReinforcementTest, IsGrantedWhenTheHeroesAreLosing) {
    const CallCase& c = GetParam();
    level(4, 0);  // floor 5: the player's power counts one and a half
    // The markers -1 and -2 must not reach the hit points, so max leaves the building whole at 14
    // in those rows.
    const int watched =
        put(UnitKind::heroBuilding, 20, record("build008", {{UnitSlot::hp, 14 - std::max(0, c.watchedHpLost)},
                                                    {UnitSlot::maxHp, 14}}));
    // The index stays valid but now leads to a number instead of a unit.
    if (c.watchedHpLost == -1) sysinfo.runState.get(UnitKind::heroBuilding).set(watched, -1);
    // In the -2 row the building still stands on the board; only the recorded index says that none
    // is watched.
    battleRecord().set(BR::watchedBuilding, Value::array({true, c.watchedHpLost == -2 ? -1 : watched}));
    battleRecord().set(BR::playerPower, encode(c.playerPower));
    battleRecord().set(BR::heroPower, encode(c.heroPower));
    // Asked before a call is pending, so the rule is seen to rest on damage and power alone.
    EXPECT_EQ(HeroIncome::reinforcementDue(sysinfo), c.granted) << c.what;

    battleRecord().set(BR::reinforcement, true);
    battleRecord().set(BR::heroGold, encode(0));
    income.runCheck(sparr, sysinfo, img);
    const double storyIncome = 2;  // floor 5 with the core alone
    const double bonus = 5;        // floor 5 x 1 on tier 0
    EXPECT_EQ(heroGold(), storyIncome + (c.granted ? bonus : 0)) << c.what;
    EXPECT_EQ(battleRecord().get(BR::reinforcement).isDefined(), !c.granted) << c.what << ": one call, one reinforcement";
}

// Base is 2, so 3 lost hit points bring help and 2 leave it to the powers. The player's 30 then
// counts as 45: against 30 that is exactly 1.5 times and refused, against 29 the limit is 43.5 and
// help is granted.
INSTANTIATE_TEST_SUITE_P(
    Calls, ReinforcementTest,
    ::testing::Values(CallCase{"the stronghold lost more than base", 3, 0, 0, true},
                      CallCase{"the stronghold lost base, the player outweighs the heroes exactly 1.5 times", 2, 30,
                               30, false},
                      CallCase{"the same with no hero left", 2, 30, 0, true},
                      CallCase{"more than 1.5 times", 0, 30, 29, true},
                      CallCase{"the player's weighted power not above the bound", 0, 20, 0, false},
                      CallCase{"a watched building under removal counts as gone", -1, 0, 0, false},
                      CallCase{"no watched building", -2, 0, 0, false}));

TEST_F(HeroIncomeFixture, NoCallIsAnsweredUpToTheFloorBound) {
    // Codes start at 0, so this is the floor numbered minFloor, the last on which a call goes
    // unanswered.
    level(rule::minFloor - 1, 0);
    battleRecord().set(BR::reinforcement, true);
    battleRecord().set(BR::watchedBuilding, Value::array({false, -1}));
    battleRecord().set(BR::playerPower, encode(1000));
    income.runCheck(sparr, sysinfo, img);
    EXPECT_TRUE(battleRecord().get(BR::reinforcement).isDefined()) << "the call waits";
}

TEST_F(HeroIncomeFixture, AStoryFloorPastTheBoundCallsForHelpEveryThirdTurn) {
    level(rule::minFloor, 0);
    battleRecord().set(BR::watchedBuilding, Value::array({false, -1}));
    for (int turn = 1; turn <= 3; ++turn) {
        battleRecord().set(BR::turn, turn);
        income.runCheck(sparr, sysinfo, img);
        // Read after the same check that raised it, so the call of turn 3 must still be pending.
        EXPECT_EQ(battleRecord().get(BR::reinforcement).isDefined(), turn == 3) << "turn " << turn;
    }
}

}  // namespace
}  // namespace game::test
