/*
 * Builds the rank, version and get-app panels without a running game and checks their keys, order
 * and buttons. The rank panel is built before the version panel in SetUp, and the key versiontext
 * must afterwards lead to the version panel's text. The get-app panel is built only in the test
 * that looks at it.
 */
#include "screens/title/TitlePanelsBuild.h"

#include <gtest/gtest.h>

#include <string>

#include "services/VersionPanelBuild.h"
#include "ui/PanelBuildFixture.h"

namespace game::test {
namespace {

class TitlePanelsBuildTest : public PanelBuildFixture {
protected:
    void SetUp() override {
        PanelBuildFixture::SetUp();
        layer("menustage");
        TitlePanelsBuild::buildRank(context(), "menustage");
        layer("versionstage");
        VersionPanelBuild::build(context(), "versionstage");
    }
    // Finds a picture by its texture among the layer's direct children, for one that cannot be
    // reached through a key. It returns the first match, or null when there is none.
    const platform::DisplayObject* childNamed(const std::string& layerKey, const std::string& texture) const {
        for (const auto& child : sparr.at(layerKey).children()) {
            if (child->textureName() == texture) return child.get();
        }
        return nullptr;
    }
};

TEST_F(TitlePanelsBuildTest, TheVersionPanelKeepsTheSharedTextKey) {
    EXPECT_FALSE(sparr.at("rankstage").visible());
    EXPECT_EQ(sparr.at("menustage").getChildIndex(sparr.get("rankstage").get()), 0);
    EXPECT_EQ(textureOf("versiontext"), "info367");
    EXPECT_EQ(sparr.at("versionstage").getChildIndex(img.get("versiontext").get()), 4);
    // The rank panel's text still shows with its panel, out of reach of the key.
    const auto* rankText = childNamed("rankstage", "info397");
    ASSERT_NE(rankText, nullptr);
    // Comparing the objects themselves shows that the key leads to a different picture, not merely
    // to one with another texture.
    EXPECT_NE(rankText, img.get("versiontext").get());
    EXPECT_EQ(sparr.at("rankstage").getChildIndex(rankText), 4);
}

TEST_F(TitlePanelsBuildTest, BothPanelsAskWithAYesAndACloseButton) {
    for (const std::string layerKey : {"rankstage", "versionstage"}) {
        SCOPED_TRACE(layerKey);
        // Both panels name their buttons by the layer key plus an ending, as in rankstageyes, so
        // one loop serves both.
        EXPECT_LT(right(layerKey + "yes"), left(layerKey + "close"));
        EXPECT_DOUBLE_EQ(top(layerKey + "yes"), top(layerKey + "close"));
    }
    EXPECT_EQ(middleOf("rankstageclose"), "button016");
}

TEST_F(TitlePanelsBuildTest, TheGetAppPanelDrawsOverItsShadeWithItsOwnClose) {
    layer("getappstage");
    TitlePanelsBuild::buildGetApp(context(), "getappstage");
    EXPECT_EQ(orderOf("getappstagebg", "getappstage"), 0);
    EXPECT_TRUE(img.at("getappstageclose").visible());
    EXPECT_EQ(middleOf("getappstageclose"), "button075");
    EXPECT_GT(top("getappstagebg6"), top("getappstagebg5"));
}

}  // namespace
}  // namespace game::test
