/*
 * Builds the rank and version panels once for each test and measures the result: stacking order,
 * picture names, edges and centres. The parts of both panels are named by layer key plus a suffix,
 * so one loop can measure the two alike. Their texts are the exception, since both go by the key
 * versiontext, and the order of the two builds in the set-up matters for that reason.
 */
#include "services/RankVersionBuild.h"

#include <gtest/gtest.h>

#include <string>

#include "ui/PanelBuildFixture.h"

namespace game::test {
namespace {

class RankVersionBuildTest : public PanelBuildFixture {
protected:
    // The rank panel is built first, on the menu layer, and the version panel second. After both
    // builds versiontext names the version panel's text.
    void SetUp() override {
        PanelBuildFixture::SetUp();
        layer("menustage");
        RankVersionBuild::buildRank(context(), "menustage");
        layer("versionstage");
        RankVersionBuild::buildVersion(context(), "versionstage");
    }
    // Finds a direct child by its picture, which also reaches an object that no key in img names
    // any more. It gives the first match, or null if there is none; the layer keeps ownership of
    // the object.
    const platform::DisplayObject* childNamed(const std::string& layerKey, const std::string& texture) const {
        for (const auto& child : sparr.at(layerKey).children()) {
            if (child->textureName() == texture) return child.get();
        }
        return nullptr;
    }
};

TEST_F(RankVersionBuildTest, TheVersionPanelKeepsTheSharedTextKey) {
    EXPECT_FALSE(sparr.at("rankstage").visible());
    // Index 0 puts the hidden rank layer beneath everything else on the menu layer.
    EXPECT_EQ(sparr.at("menustage").getChildIndex(sparr.get("rankstage").get()), 0);
    EXPECT_EQ(textureOf("versiontext"), "info367");
    EXPECT_EQ(sparr.at("versionstage").getChildIndex(img.get("versiontext").get()), 4);
    // The rank panel's text still shows with its panel, out of reach of the key.
    const auto* rankText = childNamed("rankstage", "info397");
    ASSERT_NE(rankText, nullptr);
    EXPECT_NE(rankText, img.get("versiontext").get());
    EXPECT_EQ(sparr.at("rankstage").getChildIndex(rankText), 4);
}

// The frame stands on the screen's centre; the plate and its text are centred on the
// screen both ways, not on the frame's line.
TEST_F(RankVersionBuildTest, BothPanelsCentreTheirFrameAndPlate) {
    for (const std::string layerKey : {"rankstage", "versionstage"}) {
        SCOPED_TRACE(layerKey);
        // The line that the offsets below are counted from; the buttons, for example, stand 310
        // under it.
        const int f = line(layerKey + "bg22");
        EXPECT_DOUBLE_EQ(top(layerKey + "bg22"), (640 - 300) / 2.0);
        EXPECT_DOUBLE_EQ(top(layerKey + "bg23"), f + 7);
        EXPECT_DOUBLE_EQ(top(layerKey + "bg7"), f + 298);
        const auto& plate = img.at(layerKey + "bg5");
        // These positions are raw stage pixels, where the centre is (270, 480). Helpers such as
        // top and centreX measure on a screen of 360 by 640, where the same centre is (180, 320).
        EXPECT_DOUBLE_EQ(plate.y() + plate.height() / 2, 480);
        EXPECT_DOUBLE_EQ(plate.x() + plate.width() / 2, 270);
        const auto* text = childNamed(layerKey, layerKey == "rankstage" ? "info397" : "info367");
        ASSERT_NE(text, nullptr);
        EXPECT_DOUBLE_EQ(text->y() + text->height() / 2, 480);
        EXPECT_DOUBLE_EQ(top(layerKey + "yes"), f + 310);
        EXPECT_DOUBLE_EQ(top(layerKey + "close"), f + 310);
    }
    // The two buttons keep equal margins: one begins at 100 and the other ends at 260, which is
    // 100 short of the width of 360.
    EXPECT_DOUBLE_EQ(left("rankstageyes"), 100);
    EXPECT_DOUBLE_EQ(right("rankstageclose"), 360 - 100);
    EXPECT_EQ(middleOf("rankstageclose"), "button016");
}

TEST_F(RankVersionBuildTest, TheVersionPanelHasThreeButtonsOnOneRow) {
    const int f = line("versionstagebg22");
    EXPECT_DOUBLE_EQ(left("versionstageinfo"), 55);
    EXPECT_DOUBLE_EQ(centreX("versionstageyes"), 180);
    EXPECT_DOUBLE_EQ(right("versionstageclose"), 360 - 55);
    // Only the third button's row is checked here; the loop over both panels holds yes and close
    // to the same f + 310.
    EXPECT_DOUBLE_EQ(top("versionstageinfo"), f + 310);
    EXPECT_EQ(middleOf("versionstageinfo"), "button088");
    EXPECT_EQ(middleOf("versionstageyes"), "button075");
    EXPECT_EQ(button("versionstageclose").upTexture()->name(), "button205");
    EXPECT_EQ(middleOf("versionstageclose"), "button015");
}

}  // namespace
}  // namespace game::test
