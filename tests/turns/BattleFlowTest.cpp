/*
 * Checks that a step wrapped by the flow runs only while its own battle lasts, and that the prize
 * basis starts afresh or from a given value.
 */
#include <gtest/gtest.h>

#include "turns/BattleFlow.h"

namespace game::test {
namespace {

TEST(BattleFlowTest, DeferredStepsOfABattleThatIsGoneDoNothing) {
    BattleFlow flow;
    flow.beginBattle();
    int ran = 0;
    const auto step = flow.guarded([&] { ++ran; });
    step();
    EXPECT_EQ(ran, 1) << "its own battle still runs";

    // Wrapped during one battle and called after the next has begun, so the count stays at 1.
    const auto restarted = flow.guarded([&] { ++ran; });
    flow.beginBattle();
    restarted();
    EXPECT_EQ(ran, 1) << "a restart cancels it";

    const auto left = flow.guarded([&] { ++ran; });
    flow.endBattle();
    left();
    EXPECT_EQ(ran, 1) << "leaving cancels it";
}

TEST(BattleFlowTest, PrizeBasisCountsThisBattlesKills) {
    BattleFlow flow;
    flow.beginBattle();
    flow.countHeroKill(4);
    flow.countHeroKill(3);
    EXPECT_EQ(flow.prizeBasis, 7);
    flow.beginBattle();
    EXPECT_EQ(flow.prizeBasis, 0);
    flow.beginBattle(9);
    EXPECT_EQ(flow.prizeBasis, 9) << "a resumed battle keeps what it won before the save";
}

}  // namespace
}  // namespace game::test
