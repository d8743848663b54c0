/*
 * Checks the state a battle's flow carries from start to end: who has won, whose turn it is, the
 * prize basis, the deferred steps and the panels left open. The tests act on the parts of
 * `sysinfo.battleFlow` or on a flow of their own, let frames pass where something moves or waits,
 * and read the result from the flow or from the layers in `sparr`. `beginBattle` is where the
 * leftovers of the last battle must go; `endBattle` drops the waiting steps as well.
 */
#include "tables/BattleFlow.h"

#include <gtest/gtest.h>

#include "board/BattleTimer.h"
#include "board/InfoPanel.h"
#include "screens/progress/ResultScreen.h"
#include "tables/BattlePanel.h"
#include "turns/BattleParts.h"
#include "turns/PanelInput.h"
#include "turns/SidePanel.h"
#include "turns/SkillView.h"
#include "turns/TurnUnits.h"
#include "support/BattleBoard.h"
#include "board/UnitAnimator.h"
#include "board/UnitHooks.h"

namespace game::test {
namespace {

class BattleFlowTest : public BattleBoard {};

// A battle starts unsettled: nobody has won, the player has the board, removals go ahead.
TEST_F(BattleFlowTest, ABattleStartsUnsettled) {
    const std::shared_ptr<const BattleFlow> flow = BattleParts::newFlow();
    EXPECT_FALSE(flow->battleOver);
    EXPECT_FALSE(flow->enemyTurn);
    EXPECT_TRUE(flow->unitHooks->allowRemoval(sparr, sysinfo, img, 0, 0, 0, 0));
}

TEST_F(BattleFlowTest, TheResultScreenSettlesTheBattle) {
    // Hidden first, so that the layer found visible at the end was shown by `open` and not left
    // that way by the board.
    layer("winfailstage").setVisible(false);
    sysinfo.battleFlow->resultScreen->open(img, sysinfo, sparr, false);
    EXPECT_TRUE(sysinfo.battleFlow->battleOver);
    EXPECT_FALSE(sysinfo.battleFlow->resultScreen->lastWon);
    EXPECT_TRUE(sparr.at("winfailstage").visible());
}

// The shot flies from the attacker's tile to the target's in 0.2 s and goes; a moved
// monster's views glide to its new tile.
TEST_F(BattleFlowTest, TheAnimatorShowsTheShotAndTheMove) {
    UnitAnimator animator;  // the game's own, where the board's tests record the calls
    auto& effects = sparr.at("effectstage");
    // Tile 39 to tile 37 is two tiles to the right, 100 units before scaling, so 50 a tile. At 60
    // frames a second the 0.2 s flight takes 12 frames; the checks stop at frame 6, halfway, and
    // at frame 12, on landing.
    animator.attack(sparr, sysinfo, img, 39, 37, 0, 3, false, 0, 2);
    ASSERT_EQ(effects.numChildren(), 2) << "the shot and the damage it brings";
    // Holding the pointer keeps the shot readable after it has left the layer, which is when its
    // final x is checked.
    const auto shot = effects.childAt(0);
    EXPECT_EQ(shot->textureName(), "icon014");
    const double startX = shot->x();
    frames(6);
    EXPECT_GT(shot->x(), startX) << "on its way two tiles to the right";
    EXPECT_LT(shot->x(), startX + 100 * sysinfo.scale);
    frames(6);
    EXPECT_NEAR(shot->x() - startX, 100 * sysinfo.scale, 1e-6);
    ASSERT_EQ(effects.numChildren(), 1) << "the shot is gone once it has landed";
    EXPECT_NE(effects.childAt(0), shot);
    EXPECT_TRUE(effects.childAt(0)->visible()) << "and its damage rises from the target";

    const int mob = placed(UnitKind::mob, 37, TurnUnits::monster());
    animator.animateMove(sparr, sysinfo, img, 54, mob, "mob");
    frames(13);
    // The views are found by the index that `placed` returned, and dividing by the scale compares
    // them in unscaled board units.
    EXPECT_NEAR(sparr.at("mobstage" + std::to_string(mob)).y() / sysinfo.scale, 200, 1e-6);
    EXPECT_NEAR(sparr.at("mobinfostage" + std::to_string(mob)).x() / sysinfo.scale, 150, 1e-6);
}

TEST_F(BattleFlowTest, EveryStartAndLeaveEndsTheDeferredStepsOfTheBattleBefore) {
    BattleFlow& flow = *sysinfo.battleFlow;
    int ran = 0;
    flow.beginBattle();
    // 0.1 s is 6 frames, so 10 are enough for a live step to run. All three steps share one
    // counter, which stays at 1 only if the later two are cancelled.
    BattleTimer::after(sparr, sysinfo, 0.1, [&] { ++ran; });
    frames(10);
    EXPECT_EQ(ran, 1) << "its own battle still runs";
    BattleTimer::after(sparr, sysinfo, 0.1, [&] { ++ran; });
    flow.beginBattle();
    frames(10);
    EXPECT_EQ(ran, 1) << "a restart cancels it";
    BattleTimer::after(sparr, sysinfo, 0.1, [&] { ++ran; });
    flow.endBattle();
    frames(10);
    EXPECT_EQ(ran, 1) << "leaving cancels it";
}

TEST_F(BattleFlowTest, PrizeBasisCountsThisBattlesKills) {
    BattleFlow flow;
    flow.beginBattle();
    // Each kill adds its amount: 4 + 3 = 7. A plain start puts the sum back to 0, while a start
    // with an argument begins from that number.
    flow.countHeroKill(4);
    flow.countHeroKill(3);
    EXPECT_EQ(flow.prizeBasis, 7);
    flow.beginBattle();
    EXPECT_EQ(flow.prizeBasis, 0);
    flow.beginBattle(9);
    EXPECT_EQ(flow.prizeBasis, 9) << "a resumed battle keeps what it won before the save";
}

// The information panel, a side panel and a chosen skill left open when a battle ends:
// the next battle, started or resumed, begins with none of them.
class BattleBeginTest : public BattleBoard, protected TurnUnits {
protected:
    BattleBeginTest() : BattleBoard(field()) {}
};

TEST_F(BattleBeginTest, ABattleBeginsWithNoPanelOrSkillOfTheLastOne) {
    BattleFlow& flow = *sysinfo.battleFlow;
    const core::Value skill = core::Value::array({core::Value::array({0, 95})});
    const int warden = placed(UnitKind::mob, 178, monster({{UnitSlot::activeSkills, skill},
                                                   {95, core::Value::array({encode(1), encode(1)})}}));
    flow.infoPanel->open(img, sysinfo, sparr, warden, "showmob");
    // The cast is unchecked, so `extraPanel1` must really hold a SidePanel here.
    std::static_pointer_cast<SidePanel>(flow.extraPanel1)->open(sparr, sysinfo, img, [] {});
    flow.skillView->showSkillTiles(img, sysinfo, sparr, 0, warden);
    // Without these two lines the checks after the restart could pass on a panel and a skill that
    // had never been opened.
    ASSERT_NE(flow.infoPanel->state(), InfoPanel::State::Hidden);
    ASSERT_EQ(flow.skillView->armed().unit, warden);

    flow.beginBattle();
    BattleParts::beginAnew(flow);  // as every battle start and resume does
    EXPECT_EQ(flow.infoPanel->state(), InfoPanel::State::Hidden);
    EXPECT_EQ(flow.infoPanel->shownUnit, -1);
    EXPECT_FALSE(sparr.at("UIsellstage").visible());
    EXPECT_EQ(flow.skillView->armed().unit, -1);
    EXPECT_FALSE(flow.infoPanel->closeRequested);
}

}  // namespace
}  // namespace game::test
