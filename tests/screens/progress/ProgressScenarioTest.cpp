#include <gtest/gtest.h>

#include "basedata/RuleConstants.h"
#include "data/DataManager.h"
#include "screens/progress/BattleSettlement.h"
#include "screens/progress/MenuFlow.h"
#include "screens/progress/ProgressGame.h"
#include "screens/progress/UnitListScreen.h"

namespace game::test {
namespace {

// From the end of the first floor to a skill level bought and given back, by taps,
// with the store on disk looked at after every step.
class ProgressScenarioTest : public ProgressGame {
protected:
    double gemsOnDisk() { return decode(disk(L::scalars).get(L::firstCurrency)); }
    double levelOnDisk(int monster, int skill) { return decode(disk(L::monsters).get(monster).get(skill)); }
};

TEST_F(ProgressScenarioTest, WinTheFirstFloorThenBuyASkillLevelAndGiveItBack) {
    const DataManager& data = *sysinfo().data;
    constexpr int kWonMonster = 3;  // the first floor's reward, the unit list's first monster tile
    // The monster comes with its first skill at level 1; the next level costs this.
    const double nextPrice = decode(data.mobSkillCost.get(kWonMonster).get(0).get(1));
    const double before = gemsOnDisk();
    EXPECT_EQ(disk(L::storyStates).get(1).toNumber(), -1) << "floor 2 starts locked";

    battle(0, 0, 0, 12);  // the board ends the battle when the last hero building falls
    end();
    settle();
    EXPECT_FALSE(onDisk(kMain, "gamedata").isDefined());
    EXPECT_EQ(disk(L::storyStates).get(0).toNumber(), 3);
    EXPECT_EQ(disk(L::storyStates).get(1).toNumber(), 0) << "floor 2 is open";
    EXPECT_TRUE(disk(L::monsters).get(kWonMonster).isArray());
    EXPECT_EQ(gemsOnDisk(), before + rule::fixedGemPrize) << "three stars; the box holds the monster";
    tap(BattleSettlement::kBox);
    EXPECT_TRUE(shows("wingettype", "mob002"));
    tap("winfailstageclose");
    EXPECT_TRUE(sparr().at("menustage").isShowing());

    sysinfo().menuFlow->unitListScreen->open(sparr(), sysinfo(), img());
    settle();
    EXPECT_TRUE(shows("upgramob0", "mob002"));
    tap("upgramob0");
    settle();
    EXPECT_TRUE(shows("upgrade2stagetype", "mob002"));
    EXPECT_EQ(levelOnDisk(kWonMonster, 0), 1) << "it came with a level";

    // A reset of a unit as it came pays nothing: its first level was never bought.
    tap("upgrade2stagereset");
    settle();
    tap("resetstageyes");
    settle();
    const double gems = gemsOnDisk();
    EXPECT_EQ(gems, before + rule::fixedGemPrize);
    EXPECT_EQ(levelOnDisk(kWonMonster, 0), 1);

    tap("upskill0");
    EXPECT_EQ(gemsOnDisk(), gems - nextPrice);
    EXPECT_EQ(levelOnDisk(kWonMonster, 0), 2);
    EXPECT_EQ(number("upgradestagezuan"), number("upgrade2stagezuannum"));

    tap("upgrade2stagereset");
    settle();
    tap("resetstageyes");
    settle();
    EXPECT_EQ(gemsOnDisk(), gems) << "the gems are back where they were";
    EXPECT_EQ(levelOnDisk(kWonMonster, 0), 1);
    EXPECT_FALSE(sparr().at("resetstage").visible());

    tap("upgrade2stageclose");
    settle();
    tap("upgradestageclose");
    settle();
    EXPECT_FALSE(sparr().at(UnitListScreen::kLayer).visible());
}

}  // namespace
}  // namespace game::test
