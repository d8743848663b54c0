/*
 * Plays taps, drags and a departure from the battle on the running game's field, and reads the
 * outcome from the information panel, the selection mark and the field's position. A short touch
 * selects what stands on its tile, a longer movement scrolls the field, and taps are refused while
 * enemyTurn or battleOver is set. Tile centres move with the field, so centreOf has to be asked
 * again once it has scrolled.
 */
#include "turns/BoardTouch.h"

#include <gtest/gtest.h>

#include "board/PanelTaps.h"
#include "turns/BattleTouchFixture.h"

namespace game::test {
namespace {

class BoardTouchTest : public BattleTouchFixture {};

TEST_F(BoardTouchTest, ATapSelectsABuildingAndATapElsewhereLetsItGo) {
    tapTile(coreSite());
    EXPECT_EQ(panel().shownBuilding, coreIndex());
    EXPECT_EQ(panel().state(), InfoPanel::State::Open);
    const auto mark = sparr().at("effectstage").childAt(0);
    EXPECT_TRUE(mark->visible()) << "the selected building is marked";
    EXPECT_EQ(mark->textureName(), BoardTouch::kSelectMark);
    // The mark's x is its left edge measured from the field's, so half a tile more brings it to
    // the centre.
    EXPECT_NEAR(field().x() + mark->x() + tileSize() / 2, centreOf(coreSite()).x, 1e-6);

    tapTile(emptyBeside(coreSite()));
    EXPECT_EQ(panel().state(), InfoPanel::State::Hidden);
    EXPECT_EQ(panel().shownBuilding, -1);
    EXPECT_FALSE(mark->visible());
}

TEST_F(BoardTouchTest, TapsAreRefusedWhileTheHeroesPlayAndOnceTheBattleIsOver) {
    const struct {
        const char* when;
        bool enemyTurn;
        bool battleOver;
    } cases[] = {{"the heroes' phase", true, false}, {"after the end", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        // Both flags are written on each pass, so the second case runs with enemyTurn false again
        // and tests battleOver alone.
        flow().enemyTurn = c.enemyTurn;
        flow().battleOver = c.battleOver;
        tapTile(coreSite());
        EXPECT_EQ(panel().state(), InfoPanel::State::Hidden);
        EXPECT_EQ(panel().shownBuilding, -1);
    }
    // The same tap now selects, which shows that the flags refused it above and not a missed tile.
    flow().enemyTurn = flow().battleOver = false;
    tapTile(coreSite());
    EXPECT_EQ(panel().shownBuilding, coreIndex()) << "the player's own turn again";
}

TEST_F(BoardTouchTest, ADragScrollsTheFieldWithinItsEdgesAndIsNeverATap) {
    const platform::Point core = centreOf(coreSite());
    const double x = field().x(), y = field().y();
    drag(core, 60, -45);
    EXPECT_EQ(panel().state(), InfoPanel::State::Hidden) << "a drag that began on the core selects nothing";
    EXPECT_NEAR(field().x(), x + 60, 1e-6);
    EXPECT_NEAR(field().y(), y - 45, 1e-6);

    // Back where it began: still a drag, since it went further than a tap may.
    drag(centreOf(coreSite()), 30, 0);
    // The core now lies 30 further right, so its centre is worked out anew to start this drag on
    // it as well.
    drag(centreOf(coreSite()), -30, 0);
    EXPECT_EQ(panel().state(), InfoPanel::State::Hidden);

    const BoardTouch::Bounds bounds = flow().boardTouch->scrollBounds();
    // Far longer than the field can move, so it has to stop on the bound itself and is compared
    // exactly.
    drag({270, 480}, 5000, 5000);
    EXPECT_EQ(field().x(), bounds.maxX);
    EXPECT_EQ(field().y(), bounds.maxY);
    drag({270, 480}, -5000, -5000);
    EXPECT_EQ(field().x(), bounds.minX);
    EXPECT_EQ(field().y(), bounds.minY);
    EXPECT_LT(bounds.minX, 0) << "the field is wider than the screen";
    EXPECT_LT(bounds.minY, 0) << "and taller";
    // At minY the field is scrolled fully up, so its top plus the height of all rows gives its
    // bottom edge.
    const double fieldBottom = bounds.minY + tileSize() * sysinfo().rows;
    EXPECT_NEAR(fieldBottom, img().at("uibg2").y(), 1e-6) << "its last row stops at the bottom bar";

    // A finger that shakes a little still taps.
    drag(centreOf(coreSite()), 3 * sysinfo().scale, 2 * sysinfo().scale);
    EXPECT_EQ(panel().shownBuilding, coreIndex());
}

// Counts the taps the information panel hands on.
struct CountedTaps : PanelTaps {
    void handleTap(Img&, Sysinfo&, SpArr&, platform::Point, platform::Point, const std::string&) override { ++taps; }
    int taps = 0;
};

// A unit tapped while the panel rises or rests open shows in the same panel: it rises
// once and binds once, so each tap on it is handed on once.
TEST_F(BoardTouchTest, ASecondUnitTappedWhileThePanelIsUpShowsInTheSamePanel) {
    const auto counted = std::make_shared<CountedTaps>();
    flow().panelInput = counted;
    // mobSites leads from a tile to the index of the mob on it.
    const int boss = sysinfo().board->mobSites.begin()->second;
    const int bossSite = sysinfo().board->mobSites.begin()->first;
    const platform::DisplayObject& sheet = sparr().at("UIinfostage");
    const platform::Point core = centreOf(coreSite());
    // tapTile would wait 30 frames and let the panel finish rising; here the second touch must
    // come after only six.
    touchAt(core.x, core.y);
    frames(6);
    const double rising = sheet.y();
    const platform::Point unit = centreOf(bossSite);
    touchAt(unit.x, unit.y);
    frames(1);
    EXPECT_EQ(panel().shownUnit, boss);
    EXPECT_EQ(panel().shownBuilding, -1);
    EXPECT_EQ(panel().state(), InfoPanel::State::SlidingIn);
    // The sheet's y falls to 0 as it rises, so a slide begun again from the bottom would give a
    // larger y here.
    EXPECT_LT(sheet.y(), rising) << "the rise goes on from where it was";
    frames(30);
    ASSERT_EQ(panel().state(), InfoPanel::State::Open);

    tapTile(coreSite());
    EXPECT_EQ(panel().shownBuilding, coreIndex());
    EXPECT_EQ(panel().state(), InfoPanel::State::Open);
    EXPECT_DOUBLE_EQ(sheet.y(), 0);
    tap("UIinfostagebg");
    // The panel has shown three selections by now: core, boss, core. Binding at each of them would
    // count 3.
    EXPECT_EQ(counted->taps, 1);
}

TEST_F(BoardTouchTest, LeavingTheBattleTakesTheFieldsTouchesAway) {
    sysinfo().images->leaveBattle(sparr(), img(), sysinfo());
    frames(5);
    // On a hidden field the tap could fail for that reason alone; shown, and with the menu out of
    // the way, it tests that the touches are gone.
    sparr().at("totgamestage").setVisible(true);  // as if it still showed
    sparr().at("menustage").setVisible(false);
    tapTile(coreSite());
    EXPECT_EQ(panel().shownBuilding, -1);
}

}  // namespace
}  // namespace game::test
