#include <gtest/gtest.h>

#include "basedata/UnitSlot.h"
#include "board/AttackResolver.h"
#include "board/BoardUnits.h"
#include "boot/GameRoot.h"
#include "platform/display/Container.h"
#include "data/BigInt.h"
#include "support/BattlePicture.h"
#include "tables/BattleFlow.h"
#include "tables/RunStateLayout.h"
#include "board/UnitAnimator.h"
#include "turns/UnitEffects.h"
#include "ui/ImageFactory.h"

namespace game::test {
namespace {

// Floor 1 of the game itself, booted headless: the boss strikes a recruit that
// strikes back, and both numbers rise, over the recruit and over the boss. With
// UMBRAFOLD_SCREENS_DIR set the picture is also kept there (docs/screens/take.sh does so).
class BattleHooksPictureTest : public PicturedGame {};

TEST_F(BattleHooksPictureTest, AStrikeBackShowsItsNumberOverTheAttacker) {
    beginFloorOne();
    GameRoot& root = *this->root();
    Sysinfo& sysinfo = root.sysinfo;
    const core::Value hero = sysinfo.runState.get(UnitKind::hero).get(0);
    const int heroTile = static_cast<int>(hero.get(UnitKey::site).toInteger());
    hero.set(UnitEffects::Passive::retaliate, sysinfo.codec->TakeButton(3));
    // The boss moved beside the recruit, to strike in melee, which is what a strike back answers.
    const int boss = sysinfo.board->mobSites.begin()->second;
    const core::Value bossRecord = sysinfo.runState.get(UnitKind::mob).get(boss);
    bossRecord.set(UnitSlot::range, 1);
    moveUnit(UnitKind::mob, boss, heroTile + 17);
    centreOn(heroTile);

    const double bossHp = sysinfo.codec->ButtontoUse(bossRecord.get(UnitSlot::hp));
    sysinfo.battleFlow->attackResolver->attack(root.sparr, sysinfo, root.img, boss, heroTile, 0);
    frames(30);
    EXPECT_EQ(sysinfo.codec->ButtontoUse(bossRecord.get(UnitSlot::hp)), bossHp - 3) << "struck back";
    // A damage number is a pop-up whose first picture is the damage sign; the board's
    // other effects (dust, sparks) share the layer.
    int numbers = 0;
    for (const auto& effect : root.sparr.at("effectstage").children()) {
        const auto* popup = dynamic_cast<const platform::Container*>(effect.get());
        const bool number = popup && popup->numChildren() > 0 &&
                            popup->childAt(0)->textureName() == UnitAnimator::kDamagePicture;
        numbers += number && effect->visible();
    }
    EXPECT_EQ(numbers, 2) << "the hit's number over the recruit and the strike back's over the boss";

    expectPicture("strike-back.png");
}

}  // namespace
}  // namespace game::test
