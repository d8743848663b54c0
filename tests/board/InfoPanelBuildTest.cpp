/*
 * Checks what InfoPanelBuild::build leaves in the scene before a unit is shown on the panel: the
 * children of its layers and their order, where parts stand relative to one another, and the
 * pictures and visibility they start with. SetUp builds a new panel for each test under the layer
 * "totgamestage", and the tests read it back through sparr, img and the fixture's position
 * helpers. Places are compared with those of sibling parts instead of fixed pixels, so moving the
 * whole panel keeps the tests passing while shifting one part fails them.
 */
#include "board/InfoPanelBuild.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/SceneNames.h"
#include "ui/PanelBuildFixture.h"

namespace game::test {
namespace {

class InfoPanelBuildTest : public PanelBuildFixture {
protected:
    void SetUp() override {
        PanelBuildFixture::SetUp();
        // The build is handed just the key of this layer, so the layer has to be made first.
        layer("totgamestage");
        InfoPanelBuild::build(context(), "totgamestage");
    }
    // The keys of a layer's children in drawing order.
    std::vector<std::string> childKeys(const std::string& layerKey) const {
        // Both registries are needed because a layer's children can be layers from sparr, such as
        // UIdatainfostage, or pictures from img, such as UIinfostagebg.
        const SceneNames names(sparr, img);
        std::vector<std::string> keys;
        for (const auto& child : sparr.at(layerKey).children()) keys.push_back(names(*child));
        return keys;
    }
};

// Slot k in its own layer, a pitch right of slot k - 1, its parts placed alike.
TEST_F(InfoPanelBuildTest, TheFiveBuildSlotsStandAtOnePitch) {
    // The first two slots define the pitch, so the position check has force from slot 2 on: with a
    // pitch of 50, slot 3 must stand 150 right of slot 0. Requiring a pitch above zero rules out
    // five slots stacked on one spot.
    const double pitch = left("uibuildstage1type") - left("uibuildstage0type");
    EXPECT_GT(pitch, 0);
    EXPECT_EQ(sparr.at("UIbuildstage").numChildren(), 5);
    for (int k = 0; k < 5; ++k) {
        const std::string slot = "uibuildstage" + std::to_string(k);
        EXPECT_EQ(sparr.at("UIbuildstage").getChildIndex(sparr.get(slot).get()), k) << slot;
        EXPECT_EQ(childKeys(slot), (std::vector<std::string>{slot + "type", slot + "icon", slot + "cost"}));
        EXPECT_DOUBLE_EQ(left(slot + "type"), left("uibuildstage0type") + pitch * k) << slot;
        EXPECT_DOUBLE_EQ(top(slot + "type"), top("uibuildstage0type")) << slot;
        // Icon and cost are measured from their own slot's type picture, so a slot that is shifted
        // as a whole fails on the pitch check and not here as well.
        EXPECT_DOUBLE_EQ(left(slot + "icon") - left(slot + "type"), left("uibuildstage0icon") - left("uibuildstage0type"));
        EXPECT_DOUBLE_EQ(top(slot + "icon"), top("uibuildstage0icon")) << slot;
        EXPECT_DOUBLE_EQ(numberLeft(slot + "cost") - left(slot + "type"),
                         numberLeft("uibuildstage0cost") - left("uibuildstage0type"));
        EXPECT_DOUBLE_EQ(numberTop(slot + "cost"), numberTop("uibuildstage0cost")) << slot;
        EXPECT_EQ(textureOf(slot + "icon"), "icon000");
    }
}

TEST_F(InfoPanelBuildTest, StatsStandInTwoColumnsOfThreeRows) {
    // These are the pictures the build starts with, repeats included. A refresh replaces them by
    // kind: for a monster, row 2 becomes info229 and row 3 info230.
    const char* icons[] = {"info242", "info233", "info233", "info229", "info236", "info236"};
    for (int k = 0; k < 6; ++k) {
        const std::string icon = "UIinfostageicon" + std::to_string(k), num = "UIinfostagenum" + std::to_string(k);
        EXPECT_EQ(textureOf(icon), icons[k]);
        // Stat k shares its left edge with the head of its column and its top with its row in the
        // first column. For k = 4 that means icon 3 for the left edge and icon 1 for the top.
        const std::string columnTop = std::to_string(k < 3 ? 0 : 3), rowStart = std::to_string(k % 3);
        EXPECT_DOUBLE_EQ(left(icon), left("UIinfostageicon" + columnTop)) << icon;
        EXPECT_DOUBLE_EQ(top(icon), top("UIinfostageicon" + rowStart)) << icon;
        EXPECT_DOUBLE_EQ(numberLeft(num), numberLeft("UIinfostagenum" + columnTop)) << num;
        EXPECT_DOUBLE_EQ(numberTop(num), numberTop("UIinfostagenum" + rowStart)) << num;
        // Each value stands right of its label, on its row.
        EXPECT_GT(numberLeft(num), left(icon)) << num;
        EXPECT_GT(numberTop(num), top(icon)) << num;
        // Both bounds are strict: with an icon top at 100, a number top of 100 or of 118 fails.
        EXPECT_LT(numberTop(num), top(icon) + 18) << num;
        // Skips k = 0 and k = 3, the heads of the columns, which have no icon above them. For the
        // others it proves that rows run downwards, which the equalities above would not notice.
        if (k % 3) {
            EXPECT_GT(top(icon), top("UIinfostageicon" + std::to_string(k - 1))) << icon;
        }
    }
    // The icons first, then the numbers.
    EXPECT_EQ(orderOf("UIinfostageicon5", "UIdatainfostage"), 5);
    EXPECT_EQ(numberOrder("UIinfostagenum0", "UIdatainfostage"), 6);
}

// The close button lies above the description, and the description above the
// panel's other parts.
TEST_F(InfoPanelBuildTest, TheInformationPanelDrawsItsPartsInOrder) {
    // The whole list is compared, so a part added to the panel must also be added here, at its
    // place in the drawing order.
    EXPECT_EQ(childKeys("UIinfostage"),
              (std::vector<std::string>{"UIinfostagebg", "UIinfostagetype", "UIinfostagename", "UIdeadinfostage",
                                        "UIdatainfostage", "UIbuildstage", "UIskillstage", "uifuhuo", "uihuifu",
                                        "UIHeroinfostage", "UIinfostageclose"}));
    EXPECT_EQ(childKeys("totgamestage"),
              (std::vector<std::string>{"UIinfostage", "UIhuifustage", "UIsellstage", "UIskillinfostage"}));
    for (const char* hidden : {"UIinfostage", "UIdeadinfostage", "UIdatainfostage", "UIhuifustage", "UIsellstage",
                               "UIskillinfostage"}) {
        EXPECT_FALSE(sparr.at(hidden).visible()) << hidden;
    }
    // visible() tells a layer's own flag: these three are expected visible although their parent
    // UIinfostage starts hidden.
    for (const char* shown : {"UIbuildstage", "UIskillstage", "UIHeroinfostage"}) {
        EXPECT_TRUE(sparr.at(shown).visible()) << shown;
    }
}

// Buttons never shown together share a place on one row.
TEST_F(InfoPanelBuildTest, ButtonsThatReplaceOneAnotherShareAPlace) {
    for (const char* key : {"uisell", "huifuyes", "sellyes", "UIskillinfostageyes"}) {
        EXPECT_DOUBLE_EQ(left(key), left("uifuhuo")) << key;
        EXPECT_DOUBLE_EQ(top(key), top("uifuhuo")) << key;
    }
    for (const char* key : {"UIdeadinfostagebuy", "UIhuifustagebuy"}) {
        EXPECT_DOUBLE_EQ(left(key), left("uihuifu")) << key;
        EXPECT_DOUBLE_EQ(top(key), top("uifuhuo")) << key;
    }
    // Ties uihuifu to the row of uifuhuo, against which the two buy buttons above were measured
    // for their top.
    EXPECT_DOUBLE_EQ(top("uihuifu"), top("uifuhuo"));
    EXPECT_LT(left("uihuifu"), left("uifuhuo"));
    for (int k = 0; k < 4; ++k) {
        const std::string skill = "uiskill" + std::to_string(k);
        EXPECT_DOUBLE_EQ(top(skill), top("uifuhuo")) << skill;
        if (k > 0) {
            EXPECT_GT(left(skill), left("uiskill" + std::to_string(k - 1))) << skill;
        }
    }
    // Index 4 leaves 0 to 3 to the four skill buttons.
    EXPECT_EQ(orderOf("uisell", "UIskillstage"), 4) << "the sell button follows the skills";
    for (const char* yes : {"huifuyes", "sellyes", "UIskillinfostageyes"}) {
        EXPECT_EQ(textureOf(std::string(yes) + "buttonup"), "button200") << yes;
        EXPECT_EQ(middleOf(yes), "button201") << yes;
    }
}

TEST_F(InfoPanelBuildTest, SidePanelsStandOnTheirOwnBackdrops) {
    // The two lists differ in their endings: here the confirm button comes before the close
    // button, on the skill panel after it.
    EXPECT_EQ(childKeys("UIsellstage"),
              (std::vector<std::string>{"UIsellstagebg", "UIsellstagetype", "UIsellstagename", "UIsellstageinfo",
                                        "sellyes", "UIsellstageclose", "UIsellstagenum"}));
    EXPECT_EQ(childKeys("UIskillinfostage"),
              (std::vector<std::string>{"UIskillinfostagebg", "UIskillinfostagetype", "UIskillinfostagename",
                                        "UIskillinfostageinfo", "UIskillinfostageicon", "UIskillinfostagenum",
                                        "UIskillinfostageclose", "UIskillinfostageyes"}));
    // Each side panel covers the information panel exactly, with its portrait, name
    // and close button where the information panel has its own.
    for (const char* panel : {"UIhuifustage", "UIsellstage", "UIskillinfostage"}) {
        const std::string layer = panel;
        EXPECT_DOUBLE_EQ(top(layer + "bg"), top("UIinfostagebg")) << panel;
        EXPECT_DOUBLE_EQ(left(layer + "type"), left("UIinfostagetype")) << panel;
        EXPECT_DOUBLE_EQ(top(layer + "name"), top("UIinfostagename")) << panel;
        // The right edge is compared, so a close button of another width still has to end at the
        // same place.
        EXPECT_DOUBLE_EQ(right(layer + "close"), right("UIinfostageclose")) << panel;
        EXPECT_DOUBLE_EQ(top(layer + "close"), top("UIinfostageclose")) << panel;
    }
}

}  // namespace
}  // namespace game::test
