#include "screens/progress/ResultScreenBuild.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/SceneNames.h"
#include "ui/PanelBuildFixture.h"

namespace game::test {
namespace {

// The result screen on a 540 x 961 screen (scale 1.5): the frame's top falls at
// 130.33 design pixels, and everything stands on the whole line 130.
class ResultScreenBuildTest : public PanelBuildFixture {
protected:
    void SetUp() override {
        PanelBuildFixture::SetUp();
        screen(540, 961);
        layer("totgamestage");
        ResultScreenBuild::build(context(), "totgamestage");
        f = line("winfailstagebg2");
    }
    int f = 0;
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
    std::vector<std::string> made;
    for (const auto& child : layer.children()) {
        made.push_back(names(*child));
        EXPECT_TRUE(child->visible()) << names(*child);
    }
    EXPECT_EQ(made, order);
}

TEST_F(ResultScreenBuildTest, EveryRowStandsOnTheWholeLine) {
    EXPECT_DOUBLE_EQ(top("winfailstagebg2"), (961 / 1.5 - img.at("winfailstagebg2").height() / 1.5) / 2 - 40);
    EXPECT_EQ(f, 130);
    struct Row {
        const char* key;
        int below;
    };
    const Row rows[] = {{"winfailstagebg3", 7}, {"winfailstagebg5", 61},  {"winboxname", 66}, {"failtip", 63},
                        {"winbox", 96},         {"winshengwu", 101},      {"wingettype", 101}, {"winget", 66},
                        {"winfailstagebg6", 184}, {"winboxtip", 184},     {"winstart", 191},  {"wingetbg", 254},
                        {"wingetbg2", 254},     {"winfailstagebg7", 298}, {"winfailstageclose", 310}};
    for (const Row& row : rows) {
        EXPECT_DOUBLE_EQ(top(row.key), f + row.below) << row.key;
        if (std::string(row.key) != "winstart") {
            EXPECT_DOUBLE_EQ(centreX(row.key), 180) << row.key;
        }
    }
    EXPECT_DOUBLE_EQ(left("winstart"), 180);
    EXPECT_DOUBLE_EQ(numberLeft("wingetzuan"), 200);
    EXPECT_DOUBLE_EQ(numberTop("wingetzuan"), f + 68);
}

TEST_F(ResultScreenBuildTest, TheBoxAndTheCloseButtonAreButtons) {
    EXPECT_EQ(textureOf("winboxbuttonup"), "image063");
    EXPECT_EQ(button("winbox").downTexture(), texture("image063"));
    EXPECT_FALSE(img.has("winboxbuttonmiddle"));
    EXPECT_EQ(textureOf("winfailstageclosebuttonup"), "button019");
    EXPECT_EQ(button("winfailstageclose").downTexture(), texture("button102"));
    EXPECT_EQ(middleOf("winfailstageclose"), "button075");
    EXPECT_EQ(img.glyphs("wingetzuan")->size(), 4u);
}

}  // namespace
}  // namespace game::test
