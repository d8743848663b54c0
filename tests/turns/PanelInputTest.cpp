#include "turns/PanelInput.h"

#include <gtest/gtest.h>

#include "tables/ErrorReporter.h"
#include "data/BigInt.h"
#include "support/ReadText.h"
#include "turns/BattleTouchFixture.h"
#include "turns/SidePanel.h"

namespace game::test {
namespace {

// The information panel's controls on floor 1 of the built game, tapped as a player does.
class PanelInputTest : public BattleTouchFixture {
protected:
    // The player owns the first monster, which the core offers in its third slot.
    void ownFirstMonster() {
        const core::Value levels = core::Value::array();
        for (int track = 0; track < 4; ++track) levels.push(sysinfo().codec->TakeButton(0));
        sysinfo().playerData.get(5).set(0, levels);
    }
    int bossIndex() { return sysinfo().board->mobSites.begin()->second; }
    int bossSite() { return BoardState::site(sysinfo(), BoardState::entry(sysinfo(), 0, bossIndex())); }
    bool shownLayer(const char* name) { return sparr().at(name).isShowing(); }
};

TEST_F(PanelInputTest, ABuildOptionShowsWhereItCanBeSummoned) {
    ownFirstMonster();
    tapTile(coreSite());
    tap("uibuildstage2");
    frames(5);
    EXPECT_EQ(panel().shownMobOption, 0);
    EXPECT_EQ(panel().shownBuilding, coreIndex()) << "the building it is summoned from stays chosen";
    const int beside = coreSite() - 1;
    EXPECT_TRUE(img().at("move" + std::to_string(beside)).visible());
    EXPECT_EQ(img().at("move" + std::to_string(beside)).textureName(), "image059");

    tapTile(beside);
    EXPECT_TRUE(sysinfo().board->mobSites.contains(beside)) << "the monster stands where it was summoned";
}

TEST_F(PanelInputTest, RecoveryAsksInItsOwnPanelWhichAnyRefreshCloses) {
    tapTile(bossSite());
    ASSERT_EQ(panel().shownUnit, bossIndex());
    tap("uihuifu");
    frames(2);
    EXPECT_TRUE(shownLayer("UIhuifustage"));
    tap("UIhuifustageclose");
    frames(2);
    EXPECT_FALSE(shownLayer("UIhuifustage"));

    tap("uihuifu");
    frames(2);
    ASSERT_TRUE(shownLayer("UIhuifustage"));
    tapTile(coreSite());  // the panel shows the core now
    EXPECT_FALSE(shownLayer("UIhuifustage"));
}

TEST_F(PanelInputTest, OnlyAWholeTapOnAControlCounts) {
    tapTile(bossSite());
    const platform::Rect box = img().at("uihuifu").bounds(nullptr);
    const platform::Point inside{box.x + box.width / 2, box.y + box.height / 2};
    PanelInput& input = *flow().panelInput;
    input.handleTap(img(), sysinfo(), sparr(), inside, {0, 0}, "UIinfostage");
    frames(2);
    EXPECT_FALSE(shownLayer("UIhuifustage")) << "a touch that began while the panel slid in";
    input.handleTap(img(), sysinfo(), sparr(), inside, {box.x - 40, box.y}, "UIinfostage");
    frames(2);
    EXPECT_FALSE(shownLayer("UIhuifustage")) << "a touch that slid onto the button";
    input.handleTap(img(), sysinfo(), sparr(), inside, inside, "UIinfostage");
    frames(2);
    EXPECT_TRUE(shownLayer("UIhuifustage"));
}

}  // namespace
}  // namespace game::test
