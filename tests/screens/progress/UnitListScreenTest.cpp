/*
 * Opens the unit list inside a running game and checks which picture each tile shows, the gem
 * count, and how its buttons behave. Tests first put entries into the player data, then open or
 * refresh the list, which turns that data into pictures. openList() waits for the slide to end, so
 * a test about the slide itself calls open() directly.
 */
#include "screens/progress/UnitListScreen.h"

#include <gtest/gtest.h>

#include <string>

#include "data/DataManager.h"
#include "screens/progress/MenuFlow.h"
#include "screens/progress/ProgressGame.h"

namespace game::test {
namespace {

class UnitListScreenTest : public ProgressGame {
protected:
    UnitListScreen& list() { return *sysinfo().menuFlow->unitListScreen; }
    void openList() {
        list().open(sparr(), sysinfo(), img());
        settle();
    }
};

TEST_F(UnitListScreenTest, ANewGameShowsBossZeroAloneAndTheGems) {
    giveGems(1234);
    openList();
    EXPECT_TRUE(shows("upgraboss0", "mob001"));
    for (int boss = 1; boss < 6; ++boss) EXPECT_TRUE(shows("upgraboss" + std::to_string(boss), "image044"));
    for (int i = 0; i < 18; ++i) EXPECT_TRUE(shows("upgramob" + std::to_string(i), "image044")) << i;
    EXPECT_EQ(number("upgradestagezuan"), "1d2k") << "four glyphs and a size letter";
}

TEST_F(UnitListScreenTest, AnOwnedMonsterShowsOnTheTileOfItsPlaceInTheList) {
    // Player data is indexed by monster, the tiles by place in the list: monster 13 shows on tile
    // 16 and monster 3 on tile 0.
    give(L::monsters, 13, sysinfo().data->mobSkillStart.get(13).deepCopy());
    openList();
    EXPECT_TRUE(shows("upgramob16", "mob017"));
    EXPECT_TRUE(shows("upgramob0", "image044"));
    give(L::monsters, 3, sysinfo().data->mobSkillStart.get(3).deepCopy());
    // The list is already open, so the new entry needs a refresh to reach tile 0, which was still
    // blank above.
    list().refresh(sparr(), sysinfo(), img());
    EXPECT_TRUE(shows("upgramob0", "mob002")) << "the treasure box's redraw";
}

TEST_F(UnitListScreenTest, ItsButtonsWaitForTheSlideInAndTheShopOpensAboveIt) {
    list().open(sparr(), sysinfo(), img());
    // No frames have run since open(), so this tap lands during the slide and must be ignored.
    tap("upgradestageclose");
    settle();
    EXPECT_TRUE(sparr().at(UnitListScreen::kLayer).visible());
    tap("upgradestageshop");
    settle();
    EXPECT_TRUE(sparr().at("shopstage").visible());
    EXPECT_TRUE(sparr().at(UnitListScreen::kLayer).visible()) << "the list stays beneath";
    tap("shopstageclose");
    settle();
    tap("upgradestageclose");
    settle();
    EXPECT_FALSE(sparr().at(UnitListScreen::kLayer).visible());
}

}  // namespace
}  // namespace game::test
