#include "board/GameFieldBuild.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/PanelBuildFixture.h"

namespace game::test {
namespace {

// The field and bar on a 540 x 961 screen (scale 1.5): the bottom bar's top falls
// between two design pixels, and its buttons stand on the whole line.
class GameFieldBuildTest : public PanelBuildFixture {
protected:
    void SetUp() override {
        PanelBuildFixture::SetUp();
        screen(540, 961);
        layer("totgamestage");
        GameFieldBuild::build(context(), "totgamestage");
    }
};

// Tile index = row × 17 + column; the pictures enter their layer column by column.
TEST_F(GameFieldBuildTest, BothGridsRunRowByRowAndEnterColumnByColumn) {
    const auto& ground = sparr.at("landstage");
    const auto& highlights = sparr.at("Movestage");
    ASSERT_EQ(ground.numChildren(), 357);
    ASSERT_EQ(highlights.numChildren(), 357);
    EXPECT_FALSE(img.has("land357"));
    EXPECT_FALSE(img.has("move357"));
    for (int index = 0; index < 357; ++index) {
        const int column = index % 17, row = index / 17;
        const std::string land = "land" + std::to_string(index), move = "move" + std::to_string(index);
        ASSERT_DOUBLE_EQ(left(land), 50 * column - 2) << land;
        ASSERT_DOUBLE_EQ(top(land), 50 * row) << land;
        ASSERT_DOUBLE_EQ(left(move), 50 * column) << move;
        ASSERT_DOUBLE_EQ(top(move), 50 * row) << move;
        ASSERT_EQ(orderOf(land, "landstage"), column * 21 + row) << land;
        ASSERT_EQ(orderOf(move, "Movestage"), column * 21 + row) << move;
    }
    EXPECT_EQ(textureOf("land200"), "map200");
    EXPECT_EQ(textureOf("move200"), "image057");
    EXPECT_TRUE(img.at("move356").visible());
}

TEST_F(GameFieldBuildTest, TheEdgeTilesOfTheBoard) {
    struct Tile {
        const char* key;
        double x, y;
    };
    const Tile tiles[] = {{"land0", -2, 0},    {"move0", 0, 0},       {"land16", 798, 0},
                          {"move16", 800, 0},  {"land17", -2, 50},    {"move17", 0, 50},
                          {"land356", 798, 1000}, {"move356", 800, 1000}};
    for (const Tile& tile : tiles) {
        EXPECT_DOUBLE_EQ(left(tile.key), tile.x) << tile.key;
        EXPECT_DOUBLE_EQ(top(tile.key), tile.y) << tile.key;
    }
}

TEST_F(GameFieldBuildTest, TheTopBarStandsFromItsBackdrop) {
    EXPECT_DOUBLE_EQ(top("uibg"), 40);
    EXPECT_DOUBLE_EQ(centreX("uibg"), 180);
    EXPECT_DOUBLE_EQ(left("uiturn"), 45);
    EXPECT_DOUBLE_EQ(top("uiturn"), 47);
    EXPECT_DOUBLE_EQ(left("uimode"), 75);
    EXPECT_DOUBLE_EQ(top("uimode"), 49);
    struct Number {
        const char* key;
        double x;
        int order;  // made in this order, after the two texts
    };
    const Number numbers[] = {{"uifloornum", 77, 3}, {"uigoldnum", 187, 4}, {"uizunum", 308, 5}, {"uizuannum", 247, 6}};
    for (const Number& number : numbers) {
        EXPECT_DOUBLE_EQ(numberLeft(number.key), number.x) << number.key;
        EXPECT_DOUBLE_EQ(numberTop(number.key), 53) << number.key;
        EXPECT_EQ(numberOrder(number.key, "uistage"), number.order) << number.key;
        EXPECT_EQ(img.glyphs(number.key)->size(), 4u) << number.key;
    }
}

// The bottom bar's backdrop keeps its exact place at "bottom58"; its buttons stand
// 10 below the whole line it gives.
TEST_F(GameFieldBuildTest, TheBottomBarsButtonsStandOnItsWholeLine) {
    const double backdrop = 961 / 1.5 - 58 - img.at("uibg2").height() / 1.5;
    ASSERT_NE(backdrop, static_cast<int>(backdrop)) << "the case needs a top between two pixels";
    EXPECT_DOUBLE_EQ(top("uibg2"), backdrop);
    for (const char* key : {"uisetting", "uishop", "uiend"}) {
        EXPECT_DOUBLE_EQ(top(key), static_cast<int>(backdrop) + 10) << key;
    }
    EXPECT_DOUBLE_EQ(left("uisetting"), 70);
    EXPECT_DOUBLE_EQ(centreX("uishop"), 180);
    EXPECT_DOUBLE_EQ(right("uiend"), 360 - 70);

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
