#include <gtest/gtest.h>

#include "basedata/UnitSlot.h"
#include "board/BoardUnits.h"
#include "boot/GameRoot.h"
#include "heroes/HeroAI.h"
#include "support/BattlePicture.h"
#include "tables/BattleFlow.h"
#include "tables/RunStateLayout.h"
#include "board/UnitAnimator.h"
#include "ui/ImageFactory.h"

namespace game::test {
namespace {

// Floor 1 of the game itself, booted headless, its two recruits woken and the boss
// set two rows below the first, drawn by the software renderer a moment into the
// heroes' phase, while the first hero walks round the boss towards the core. With
// UMBRAFOLD_SCREENS_DIR set the picture is also kept there (docs/screens/take.sh does so).
class HeroPhasePictureTest : public PicturedGame {};

TEST_F(HeroPhasePictureTest, TheHeroesFirstStepIsDrawn) {
    beginFloorOne();
    GameRoot& root = *this->root();
    BoardUnits& board = *root.sysinfo.board;
    const core::Value heroes = root.sysinfo.runState.get(UnitKind::hero);
    ASSERT_GT(heroes.length(), 0u);
    const int heroTile = static_cast<int>(heroes.get(0).get(UnitKey::site).toInteger());
    // The boss two rows below the first recruit, which wakes it and its fellow.
    moveUnit(UnitKind::mob, board.mobSites.begin()->second, heroTile + 2 * 17);
    for (std::size_t i = 0; i < heroes.length(); ++i) {
        if (heroes.get(i).isArray()) heroes.get(i).set(UnitSlot::dormant, core::Value());
    }
    centreOn(heroTile);
    HeroAI& ai = *root.sysinfo.battleFlow->heroAI;
    ai.playHeroTurn(root.sparr, root.sysinfo, root.img);
    EXPECT_GE(ai.phaseLength, HeroAI::kStepSeconds) << "the heroes acted";
    frames(8);

    expectPicture("heroes.png");
}

}  // namespace
}  // namespace game::test
