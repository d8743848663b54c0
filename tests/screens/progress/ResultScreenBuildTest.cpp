/*
 * Builds the result layer in SetUp and reads back what was made: the order and visibility of its
 * children, and the pictures of its two buttons. The build is handed the name totgamestage, while
 * the tests inspect winfailstage.
 */
#include "screens/progress/ResultScreenBuild.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/SceneNames.h"
#include "ui/PanelBuildFixture.h"

namespace game::test {
namespace {

class ResultScreenBuildTest : public PanelBuildFixture {
protected:
    void SetUp() override {
        PanelBuildFixture::SetUp();
        layer("totgamestage");
        ResultScreenBuild::build(context(), "totgamestage");
    }
};

TEST_F(ResultScreenBuildTest, EighteenElementsInTheirDrawingOrderAllShownInTheHiddenLayer) {
    const auto& layer = sparr.at("winfailstage");
    EXPECT_FALSE(layer.visible());
    const std::vector<std::string> order{
        "winfailstagebg",  "winfailstagebg2", "winfailstagebg3", "winfailstagebg5", "winbox",
        "winboxname",      "failtip",         "winfailstagebg6", "winboxtip",       "winstart",
        "wingetbg",        "wingetbg2",       "winfailstagebg7", "winshengwu",      "wingetzuan",
        "winget",          "wingettype",      "winfailstageclose"};
    const SceneNames names(sparr, img);
    // The comparison at the end is of whole lists, so a missing, extra or swapped element fails
    // and the message shows both orders.
    std::vector<std::string> made;
    for (const auto& child : layer.children()) {
        made.push_back(names(*child));
        EXPECT_TRUE(child->visible()) << names(*child);
    }
    EXPECT_EQ(made, order);
}

TEST_F(ResultScreenBuildTest, TheBoxAndTheCloseButtonAreButtons) {
    EXPECT_EQ(textureOf("winboxbuttonup"), "image063");
    EXPECT_EQ(button("winbox").downTexture(), texture("image063"));
    // The box has its picture in the up state and no separate middle, unlike the close button
    // below, so its key must stay absent.
    EXPECT_FALSE(img.has("winboxbuttonmiddle"));
    EXPECT_EQ(textureOf("winfailstageclosebuttonup"), "button019");
    EXPECT_EQ(button("winfailstageclose").downTexture(), texture("button102"));
    EXPECT_EQ(middleOf("winfailstageclose"), "button075");
    EXPECT_EQ(img.glyphs("wingetzuan")->size(), 4u);
}

}  // namespace
}  // namespace game::test
