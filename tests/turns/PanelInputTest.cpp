/*
 * Selects the core or the boss in a running battle and works the controls of the information panel
 * that comes up: the build options, the recovery button and the recovery panel it opens. A tile is
 * tapped first in each test, because the controls act on the selected unit or building. Player
 * data is changed in place with encoded numbers before the control that depends on it is tapped.
 * The last test calls the panel's input directly, to choose where a touch began.
 */
#include "turns/PanelInput.h"

#include <gtest/gtest.h>

#include "tables/ErrorReporter.h"
#include "data/BigInt.h"
#include "data/PlayerDataLayout.h"
#include "platform/display/Button.h"
#include "shop/ShopCatalogue.h"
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
        // One encoded zero for each skill track: the monster is owned with all its levels at 0.
        for (int track = 0; track < PlayerDataLayout::skillTracks; ++track) levels.push(sysinfo().codec->TakeButton(0));
        sysinfo().playerData.get(PlayerDataLayout::monsters).set(0, levels);
    }
    // The first entry is the boss while no other mob is on the board, so ask before summoning one.
    int bossIndex() { return sysinfo().board->mobSites.begin()->second; }
    int bossSite() { return BoardState::site(sysinfo(), BoardState::entry(sysinfo(), UnitKind::mob, bossIndex())); }
    bool shownLayer(const char* name) { return sparr().at(name).isShowing(); }
    void holdRecoveryItems(int count) {
        sysinfo().playerData.get(PlayerDataLayout::shop).set(ShopCatalogue::kRecoveryItem, sysinfo().codec->TakeButton(count));
    }
    bool useEnabled() { return img().as<platform::Button>("huifuyes").enabled(); }
    // The glyphs the recovery panel's count shows: "num2w".
    std::string countGlyphs() {
        std::string shown;
        for (const auto& glyph : *img().glyphs("UIhuifustagenum")) {
            // Hidden glyphs are skipped and the names of the shown ones joined, so a match with a
            // single name also proves that just one glyph shows.
            if (glyph->visible()) shown += glyph->textureName();
        }
        return shown;
    }
};

TEST_F(PanelInputTest, ABuildOptionShowsWhereItCanBeSummoned) {
    ownFirstMonster();
    tapTile(coreSite());
    tap("uibuildstage2");
    frames(5);
    // The option is the monster's index, 0 for the first one, and not the slot number 2 that was
    // tapped.
    EXPECT_EQ(panel().shownMobOption, 0);
    EXPECT_EQ(panel().shownBuilding, coreIndex()) << "the building it is summoned from stays chosen";
    const int beside = coreSite() - 1;
    // Each tile's highlight is named after its index: with the core on tile 300 this would be
    // "move299".
    EXPECT_TRUE(img().at("move" + std::to_string(beside)).visible());
    EXPECT_EQ(img().at("move" + std::to_string(beside)).textureName(), "image059");

    // With an option chosen, a tap on a highlighted free tile summons there, where it would
    // otherwise drop the selection.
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

    // Opened again, so that the second closing can come only from the tap on the core.
    tap("uihuifu");
    frames(2);
    ASSERT_TRUE(shownLayer("UIhuifustage"));
    tapTile(coreSite());  // the panel shows the core now
    EXPECT_FALSE(shownLayer("UIhuifustage"));
}

TEST_F(PanelInputTest, TheRecoveryPanelShowsWhatIsLeftAndItsBuyButtonBringsUpTheShop) {
    struct Case {
        int held;
        bool usable;
        const char* glyph;
    };
    tapTile(bossSite());
    for (const Case c : {Case{0, false, "num0r"}, Case{2, true, "num2w"}}) {
        holdRecoveryItems(c.held);
        tap("uihuifu");
        frames(2);
        ASSERT_TRUE(shownLayer("UIhuifustage")) << c.held;
        EXPECT_EQ(useEnabled(), c.usable) << c.held;
        EXPECT_EQ(countGlyphs(), c.glyph) << c.held;
        // Closed before the next pass; left open, the panel would satisfy the next check without
        // having been opened for the new count.
        tap("UIhuifustageclose");
        frames(2);
    }

    // The loop ended with two items held, so the count goes back to 0 to reach the shop with none
    // left.
    holdRecoveryItems(0);
    tap("uihuifu");
    frames(2);
    tap("UIhuifustagebuy");
    frames(2);
    EXPECT_TRUE(sparr().at("shopstage").visible()) << "the shop, over the panel that covers its button";
    EXPECT_TRUE(sparr().at("UIhuifustage").visible()) << "the panel waits under it for the purchase";
}

TEST_F(PanelInputTest, OnlyAWholeTapOnAControlCounts) {
    tapTile(bossSite());
    const platform::Rect box = img().at("uihuifu").bounds(nullptr);
    const platform::Point inside{box.x + box.width / 2, box.y + box.height / 2};
    PanelTaps& input = *flow().panelInput;
    // The first point is where the finger lifts and the second where it went down; {0, 0} stands
    // for a start the panel did not take in.
    input.handleTap(img(), sysinfo(), sparr(), inside, {0, 0}, "UIinfostage");
    frames(2);
    EXPECT_FALSE(shownLayer("UIhuifustage")) << "a touch that began while the panel slid in";
    // It lifts on the button but began 40 to the left of it, so the end point alone must not
    // count.
    input.handleTap(img(), sysinfo(), sparr(), inside, {box.x - 40, box.y}, "UIinfostage");
    frames(2);
    EXPECT_FALSE(shownLayer("UIhuifustage")) << "a touch that slid onto the button";
    // Only the starting point differs from the two refused calls, so that is what decided them.
    input.handleTap(img(), sysinfo(), sparr(), inside, inside, "UIinfostage");
    frames(2);
    EXPECT_TRUE(shownLayer("UIhuifustage"));
}

}  // namespace
}  // namespace game::test
