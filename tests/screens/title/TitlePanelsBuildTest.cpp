#include "screens/title/TitlePanelsBuild.h"

#include <gtest/gtest.h>

#include <string>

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
        TitlePanelsBuild::buildVersion(context(), "versionstage");
    }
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
    EXPECT_NE(rankText, img.get("versiontext").get());
    EXPECT_EQ(sparr.at("rankstage").getChildIndex(rankText), 4);
}

TEST_F(TitlePanelsBuildTest, BothPanelsAskWithAYesAndACloseButton) {
    for (const std::string layerKey : {"rankstage", "versionstage"}) {
        SCOPED_TRACE(layerKey);
        EXPECT_LT(right(layerKey + "yes"), left(layerKey + "close"));
        EXPECT_DOUBLE_EQ(top(layerKey + "yes"), top(layerKey + "close"));
    }
    EXPECT_EQ(middleOf("rankstageclose"), "button016");
}

TEST_F(TitlePanelsBuildTest, TheVersionPanelHasThreeButtonsOnOneRow) {
    EXPECT_LT(right("versionstageinfo"), left("versionstageyes"));
    EXPECT_DOUBLE_EQ(top("versionstageinfo"), top("versionstageyes"));
    EXPECT_EQ(middleOf("versionstageinfo"), "button088");
    EXPECT_EQ(middleOf("versionstageyes"), "button075");
    EXPECT_EQ(button("versionstageclose").upTexture()->name(), "button205");
    EXPECT_EQ(middleOf("versionstageclose"), "button015");
}

}  // namespace
}  // namespace game::test
