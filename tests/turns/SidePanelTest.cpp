#include "turns/SidePanel.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/app/KeyCodes.h"
#include "platform/display/Button.h"
#include "tables/ScreenStack.h"
#include "tables/SystemCore.h"
#include "turns/BattleTouchFixture.h"

namespace game::test {
namespace {

using Life = ScreenStack::Life;

// The side panels and the information panel under them on the screen stack, in the
// first story floor of the built game, tapped as a player does.
class SidePanelTest : public BattleTouchFixture {
protected:
    ScreenStack& screens() { return sysinfo().system->screens(); }
    Life life(const char* layer) { return screens().life(layer); }
    bool back() { return host().app().key(platform::KeyCodes::Back); }
    int closeSounds() {
        int count = 0;
        for (const auto& call : host().sound().calls()) count += call.path == "res/sound/open.mp3";
        return count;
    }
    // The player's boss, whose panel offers the recovery item.
    void tapBoss() { tapTile(sysinfo().board->mobSites.begin()->first); }
};

// The recovery panel shows at once over the information panel, and the back key closes
// the panel on top: the recovery panel first, with no sound, then the information panel.
TEST_F(SidePanelTest, TheBackKeyClosesTheSidePanelAndThenTheInformationPanel) {
    tapBoss();
    ASSERT_EQ(life("UIinfostage"), Life::Open);
    tap("uihuifu");
    EXPECT_EQ(life("UIhuifustage"), Life::Open) << "at once, with no slide";
    EXPECT_TRUE(sparr().at("UIhuifustage").visible());
    const int sounds = closeSounds();

    EXPECT_TRUE(back());
    EXPECT_EQ(life("UIhuifustage"), Life::Hidden);
    EXPECT_FALSE(sparr().at("UIhuifustage").visible());
    EXPECT_EQ(life("UIinfostage"), Life::Open) << "the panel under it stays";
    EXPECT_EQ(closeSounds(), sounds);

    EXPECT_TRUE(back());
    EXPECT_EQ(life("UIinfostage"), Life::Hidden);
    EXPECT_FALSE(sparr().at("UIinfostage").visible());
    EXPECT_EQ(closeSounds(), sounds + 1);
}

// Opened again while it is open, a side panel stays as it is but for its action: its
// confirm carries out the latest one, once.
TEST_F(SidePanelTest, ASidePanelOpenedAgainConfirmsTheLatestActionOnce) {
    SidePanel& recovery = static_cast<SidePanel&>(*flow().extraPanel2);
    int confirmed = 0;
    recovery.open(sparr(), sysinfo(), img(), [&] { ++confirmed; });
    recovery.open(sparr(), sysinfo(), img(), [&] { confirmed += 10; });
    img().as<platform::Button>("huifuyes").setEnabled(true);
    tap("huifuyes");
    EXPECT_EQ(confirmed, 10);
    EXPECT_EQ(life("UIhuifustage"), Life::Hidden);
    EXPECT_FALSE(recovery.isOpen());
}

// However the battle is left, no panel of it stays on the stack, nor binds once the
// rise it was in would have ended; the next battle's panel rises as the first did.
TEST_F(SidePanelTest, LeavingTheBattleWithAPanelUpLeavesNoneOfItOnTheStack) {
    const struct {
        const char* up;
        int framesAfterTap;
        bool recovery;
    } cases[] = {{"the information panel rising", 5, false},
                 {"the information panel open", 30, false},
                 {"the recovery panel open", 30, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.up);
        sysinfo().images->startBattle(sparr(), img(), sysinfo(), 0, 0, 0);
        frames(30);
        const platform::Point boss = centreOf(sysinfo().board->mobSites.begin()->first);
        touchAt(boss.x, boss.y);
        frames(c.framesAfterTap);
        if (c.recovery) tap("uihuifu");
        ASSERT_NE(life("UIinfostage"), Life::Hidden);

        sysinfo().images->leaveBattle(sparr(), img(), sysinfo());
        for (const char* layer : {"UIinfostage", "UIhuifustage", "UIsellstage"}) {
            EXPECT_EQ(life(layer), Life::Hidden) << layer;
            EXPECT_FALSE(sparr().at(layer).visible()) << layer;
        }
        frames(30);
        EXPECT_EQ(life("UIinfostage"), Life::Hidden) << "the cut rise binds nothing";
        EXPECT_EQ(panel().shownUnit, -1);
        EXPECT_TRUE(screens().isOnTop(sparr(), "startstage")) << "the title hears the player";
    }
    sysinfo().images->startBattle(sparr(), img(), sysinfo(), 0, 0, 0);
    frames(30);
    tapBoss();
    EXPECT_EQ(life("UIinfostage"), Life::Open);
}

}  // namespace
}  // namespace game::test
