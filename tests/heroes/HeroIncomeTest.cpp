#include <gtest/gtest.h>

#include <vector>

#include "basedata/RuleConstants.h"
#include "heroes/HeroFixture.h"
#include "heroes/HeroIncome.h"

namespace game::test {
namespace {

using core::Value;

class HeroIncomeFixture : public HeroFixture {
protected:
    void level(int code, int tier) {
        battleRecord().set(0, code);
        battleRecord().set(1, tier);
        battleRecord().set(14, 1);  // the first turn: no call for help is raised on it
    }
    Value battleRecord() const { return sysinfo.runState.get(kRecord); }
    double heroGold() const { return decode(battleRecord().get(4)); }
    void incomes(int kind, const std::vector<int>& values, int firstTile) {
        for (std::size_t i = 0; i < values.size(); ++i) {
            put(kind, firstTile + static_cast<int>(i) * 2,
                record("build013", {{UnitSlot::hp, 10}, {UnitSlot::maxHp, 10}, {UnitSlot::income, values[i]}}));
        }
    }
    HeroIncome income;
};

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
    incomes(kBuildings, c.playerIncomes, 300);
    incomes(kHeroBuildings, c.heroIncomes, 20);
    battleRecord().set(4, encode(1));
    income.runCheck(sparr, sysinfo, img);
    EXPECT_EQ(heroGold(), 1 + c.expected) << c.what;
}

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
    const int watched =
        put(kHeroBuildings, 20, record("build008", {{UnitSlot::hp, 14 - std::max(0, c.watchedHpLost)},
                                                    {UnitSlot::maxHp, 14}}));
    if (c.watchedHpLost == -1) sysinfo.runState.get(kHeroBuildings).set(watched, -1);
    battleRecord().set(13, Value::array({true, c.watchedHpLost == -2 ? -1 : watched}));
    battleRecord().set(8, encode(c.playerPower));
    battleRecord().set(9, encode(c.heroPower));
    EXPECT_EQ(HeroIncome::reinforcementDue(sysinfo), c.granted) << c.what;

    battleRecord().set(11, true);
    battleRecord().set(4, encode(0));
    income.runCheck(sparr, sysinfo, img);
    const double storyIncome = 2;  // floor 5 with the core alone
    const double bonus = 5;        // floor 5 x 1 on tier 0
    EXPECT_EQ(heroGold(), storyIncome + (c.granted ? bonus : 0)) << c.what;
    EXPECT_EQ(battleRecord().get(11).isDefined(), !c.granted) << c.what << ": one call, one reinforcement";
}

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
    level(rule::minFloor - 1, 0);
    battleRecord().set(11, true);
    battleRecord().set(13, Value::array({false, -1}));
    battleRecord().set(8, encode(1000));
    income.runCheck(sparr, sysinfo, img);
    EXPECT_TRUE(battleRecord().get(11).isDefined()) << "the call waits";
}

TEST_F(HeroIncomeFixture, AStoryFloorPastTheBoundCallsForHelpEveryThirdTurn) {
    level(rule::minFloor, 0);
    battleRecord().set(13, Value::array({false, -1}));
    for (int turn = 1; turn <= 3; ++turn) {
        battleRecord().set(14, turn);
        income.runCheck(sparr, sysinfo, img);
        EXPECT_EQ(battleRecord().get(11).isDefined(), turn == 3) << "turn " << turn;
    }
}

}  // namespace
}  // namespace game::test
