#include <gtest/gtest.h>

#include "basedata/UnitSlot.h"
#include "board/BoardUnits.h"
#include "boot/GameRoot.h"
#include "support/BattlePicture.h"
#include "tables/BattleFlow.h"
#include "tables/RunStateLayout.h"
#include "turns/SkillView.h"
#include "board/UnitAnimator.h"
#include "ui/ImageFactory.h"

namespace game::test {

// Floor 1 of the game itself, booted headless, its first recruit two rows below the
// warden: the player taps the warden, then its shadow bolt on the panel, and the board
// marks the bolt's reach and, in red, the recruit it may strike. With
// UMBRAFOLD_SCREENS_DIR set the picture is also kept there (docs/screens/take.sh does so).
class SkillViewPictureTest : public PicturedGame {};

TEST_F(SkillViewPictureTest, AChosenSkillMarksItsReachAndItsHero) {
    beginFloorOne();
    GameRoot& root = *this->root();
    Sysinfo& sysinfo = root.sysinfo;
    const int warden = sysinfo.board->mobSites.begin()->second;
    const core::Value wardenRecord = sysinfo.runState.get(UnitKind::mob).get(warden);
    const int wardenTile = static_cast<int>(wardenRecord.get(UnitKey::site).toInteger());
    moveUnit(UnitKind::hero, 0, wardenTile + 2 * 17);

    tap("mobstage" + std::to_string(warden));
    frames(40);
    tap("uiskill0");
    frames(5);
    EXPECT_EQ(sysinfo.battleFlow->skillView->armed().unit, warden);
    EXPECT_EQ(root.img.get("move" + std::to_string(wardenTile + 2 * 17))->textureName(), "image056");
    expectPicture("skill.png");
}

}  // namespace game::test
