#include "board/InfoPanelBuild.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/SceneNames.h"
#include "ui/PanelBuildFixture.h"

namespace game::test {
namespace {

// The panels on a 540 x 961 screen (scale 1.5), where the backdrop's top at
// "bottom26" falls between two design pixels: every part stands on the whole line.
class InfoPanelBuildTest : public PanelBuildFixture {
protected:
    void SetUp() override {
        PanelBuildFixture::SetUp();
        screen(540, 961);
        layer("totgamestage");
        InfoPanelBuild::build(context(), "totgamestage");
        y = static_cast<int>(top("UIinfostagebg"));
    }
    // The keys of a layer's children in drawing order.
    std::vector<std::string> childKeys(const std::string& layerKey) const {
        const SceneNames names(sparr, img);
        std::vector<std::string> keys;
        for (const auto& child : sparr.at(layerKey).children()) keys.push_back(names(*child));
        return keys;
    }
    int y = 0;
};

TEST_F(InfoPanelBuildTest, ThePanelsTopIsTheWholeLineOfItsBackdrop) {
    const double exact = 961 / 1.5 - 26 - img.at("UIinfostagebg").height() / 1.5;
    ASSERT_NE(exact, static_cast<int>(exact)) << "the case needs a top between two pixels";
    EXPECT_DOUBLE_EQ(top("UIinfostagebg"), exact);
    EXPECT_EQ(y, static_cast<int>(exact));
    EXPECT_DOUBLE_EQ(left("UIinfostagetype"), 31);
    EXPECT_DOUBLE_EQ(top("UIinfostagetype"), y + 10);
    EXPECT_DOUBLE_EQ(left("UIinfostagename"), 13);
    EXPECT_DOUBLE_EQ(top("UIinfostagename"), y + 47);
    EXPECT_DOUBLE_EQ(right("UIinfostageclose"), 360 - 30);
    EXPECT_DOUBLE_EQ(top("UIinfostageclose"), y + 10);
}

// Slot k in its own layer: the offered unit at 42 + 57k, the gold icon at 50 + 57k
// and the price at 66 + 57k.
TEST_F(InfoPanelBuildTest, TheFiveBuildSlotsStand57Apart) {
    EXPECT_EQ(sparr.at("UIbuildstage").numChildren(), 5);
    for (int k = 0; k < 5; ++k) {
        const std::string slot = "uibuildstage" + std::to_string(k);
        EXPECT_EQ(sparr.at("UIbuildstage").getChildIndex(sparr.get(slot).get()), k) << slot;
        EXPECT_EQ(childKeys(slot), (std::vector<std::string>{slot + "type", slot + "icon", slot + "cost"}));
        EXPECT_DOUBLE_EQ(left(slot + "type"), 42 + 57 * k) << slot;
        EXPECT_DOUBLE_EQ(top(slot + "type"), y + 73) << slot;
        EXPECT_DOUBLE_EQ(left(slot + "icon"), 50 + 57 * k) << slot;
        EXPECT_DOUBLE_EQ(top(slot + "icon"), y + 113) << slot;
        EXPECT_DOUBLE_EQ(numberLeft(slot + "cost"), 66 + 57 * k) << slot;
        EXPECT_DOUBLE_EQ(numberTop(slot + "cost"), y + 115) << slot;
        EXPECT_EQ(textureOf(slot + "icon"), "icon000");
    }
}

TEST_F(InfoPanelBuildTest, StatsStandInTwoColumnsOfThreeRows) {
    const char* icons[] = {"info242", "info233", "info233", "info229", "info236", "info236"};
    for (int k = 0; k < 6; ++k) {
        const std::string icon = "UIinfostageicon" + std::to_string(k), num = "UIinfostagenum" + std::to_string(k);
        EXPECT_EQ(textureOf(icon), icons[k]);
        EXPECT_DOUBLE_EQ(left(icon), k < 3 ? 78 : 177) << icon;
        EXPECT_DOUBLE_EQ(top(icon), y + 10 + 18 * (k % 3)) << icon;
        EXPECT_DOUBLE_EQ(numberLeft(num), k < 3 ? 160 : 259) << num;
        EXPECT_DOUBLE_EQ(numberTop(num), y + 15 + 18 * (k % 3)) << num;
    }
    // The icons first, then the numbers.
    EXPECT_EQ(orderOf("UIinfostageicon5", "UIdatainfostage"), 5);
    EXPECT_EQ(numberOrder("UIinfostagenum0", "UIdatainfostage"), 6);
}

// The close button lies above the description, and the description above the
// panel's other parts.
TEST_F(InfoPanelBuildTest, TheInformationPanelDrawsItsPartsInOrder) {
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
    for (const char* shown : {"UIbuildstage", "UIskillstage", "UIHeroinfostage"}) {
        EXPECT_TRUE(sparr.at(shown).visible()) << shown;
    }
}

// Buttons never shown together share a place on the row at y + 72.
TEST_F(InfoPanelBuildTest, ButtonsThatReplaceOneAnotherShareAPlace) {
    for (const char* key : {"uifuhuo", "uisell", "huifuyes", "sellyes", "UIskillinfostageyes"}) {
        EXPECT_DOUBLE_EQ(left(key), 269) << key;
        EXPECT_DOUBLE_EQ(top(key), y + 72) << key;
    }
    for (const char* key : {"uihuifu", "UIdeadinfostagebuy", "UIhuifustagebuy"}) {
        EXPECT_DOUBLE_EQ(left(key), 212) << key;
        EXPECT_DOUBLE_EQ(top(key), y + 72) << key;
    }
    for (int k = 0; k < 4; ++k) {
        const std::string skill = "uiskill" + std::to_string(k);
        EXPECT_DOUBLE_EQ(left(skill), 41 + 57 * k) << skill;
        EXPECT_DOUBLE_EQ(top(skill), y + 72) << skill;
    }
    EXPECT_EQ(orderOf("uisell", "UIskillstage"), 4) << "the sell button follows the skills";
    for (const char* yes : {"huifuyes", "sellyes", "UIskillinfostageyes"}) {
        EXPECT_EQ(textureOf(std::string(yes) + "buttonup"), "button200") << yes;
        EXPECT_EQ(middleOf(yes), "button201") << yes;
    }
}

TEST_F(InfoPanelBuildTest, SidePanelsStandOnTheirOwnBackdrops) {
    EXPECT_EQ(childKeys("UIsellstage"),
              (std::vector<std::string>{"UIsellstagebg", "UIsellstagetype", "UIsellstagename", "UIsellstageinfo",
                                        "sellyes", "UIsellstageclose", "UIsellstagenum"}));
    EXPECT_EQ(childKeys("UIskillinfostage"),
              (std::vector<std::string>{"UIskillinfostagebg", "UIskillinfostagetype", "UIskillinfostagename",
                                        "UIskillinfostageinfo", "UIskillinfostageicon", "UIskillinfostagenum",
                                        "UIskillinfostageclose", "UIskillinfostageyes"}));
    EXPECT_DOUBLE_EQ(numberLeft("UIsellstagenum"), 250);
    EXPECT_DOUBLE_EQ(numberTop("UIsellstagenum"), y + 47);
    EXPECT_DOUBLE_EQ(left("UIskillinfostageicon"), 249);
    EXPECT_DOUBLE_EQ(top("UIskillinfostageicon"), y + 47);
    EXPECT_DOUBLE_EQ(numberLeft("UIskillinfostagenum"), 268);
    EXPECT_DOUBLE_EQ(numberTop("UIskillinfostagenum"), y + 48);
    EXPECT_DOUBLE_EQ(top("UIhuifustageinfo"), y + 4);
    EXPECT_DOUBLE_EQ(centreX("UIhuifustageinfo"), 180);
    EXPECT_DOUBLE_EQ(top("UIsellstageinfo"), y + 10);
    for (const char* panel : {"UIhuifustage", "UIsellstage", "UIskillinfostage"}) {
        const std::string layer = panel;
        EXPECT_DOUBLE_EQ(top(layer + "bg"), top("UIinfostagebg")) << panel;
        EXPECT_DOUBLE_EQ(left(layer + "type"), 31) << panel;
        EXPECT_DOUBLE_EQ(top(layer + "name"), y + 47) << panel;
        EXPECT_DOUBLE_EQ(right(layer + "close"), 330) << panel;
        EXPECT_DOUBLE_EQ(top(layer + "close"), y + 10) << panel;
    }
}

TEST_F(InfoPanelBuildTest, TheDescriptionStandsOnTheScreensBottom) {
    const double bottom = 961 / 1.5;
    EXPECT_DOUBLE_EQ(top("UIHeroinfostagebg") + img.at("UIHeroinfostagebg").height() / 1.5, bottom - 26);
    EXPECT_DOUBLE_EQ(top("UIHeroinfostageinfo") + img.at("UIHeroinfostageinfo").height() / 1.5, bottom - 30);
    EXPECT_DOUBLE_EQ(centreX("UIHeroinfostageinfo"), 180);
}

}  // namespace
}  // namespace game::test
