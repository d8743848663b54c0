/*
 * Builds the battle's top and bottom bars onto a bare stage layer before each test, then reads
 * back the order, places and pictures of what was put there. The layer has to exist under its key
 * before the build runs, because the build is told where to draw by that key.
 */
#include "turns/BattleBarBuild.h"

#include <gtest/gtest.h>

#include <string>

#include "ui/PanelBuildFixture.h"

namespace game::test {
namespace {

class BattleBarBuildTest : public PanelBuildFixture {
protected:
    void SetUp() override {
        PanelBuildFixture::SetUp();
        layer("totgamestage");
        BattleBarBuild::build(context(), "totgamestage");
    }
};

TEST_F(BattleBarBuildTest, TheTopBarMakesItsNumbersAfterItsTwoTexts) {
    struct Number {
        const char* key;
        int order;
    };
    const Number numbers[] = {{"uifloornum", 3}, {"uigoldnum", 4}, {"uizunum", 5}, {"uizuannum", 6}};
    for (const Number& number : numbers) {
        // The orders run from 3 to 6 without a gap, so swapping two of the numbers in the build
        // fails here.
        EXPECT_EQ(numberOrder(number.key, "uistage"), number.order) << number.key;
        EXPECT_EQ(img.glyphs(number.key)->size(), 4u) << number.key;
    }
}

TEST_F(BattleBarBuildTest, TheBottomBarOffersSettingsShopAndEndOfTurnInThatOrder) {
    EXPECT_DOUBLE_EQ(top("uishop"), top("uisetting"));
    EXPECT_DOUBLE_EQ(top("uiend"), top("uisetting"));
    // Right edge against the next left edge, strictly less, so the buttons may neither overlap nor
    // touch.
    EXPECT_LT(right("uisetting"), left("uishop"));
    EXPECT_LT(right("uishop"), left("uiend"));

    struct Looks {
        const char* key;
        const char *face, *middle;
    };
    const Looks looks[] = {{"uisetting", "button021", "button000"},
                           {"uishop", "button014", "button013"},
                           {"uiend", "button019", "button098"}};
    for (const Looks& each : looks) {
        EXPECT_EQ(textureOf(std::string(each.key) + "buttonup"), each.face) << each.key;
        EXPECT_EQ(middleOf(each.key), each.middle) << each.key;
        EXPECT_EQ(button(each.key).downTexture(), texture("button102")) << each.key;
    }
}

}  // namespace
}  // namespace game::test
