/*
 * Builds the game field into an empty parent layer and checks the ground and highlight grids it
 * leaves in the shared tables. The one test walks all 357 tile indices and compares position,
 * layer order and sample pictures.
 */
#include "board/GameFieldBuild.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/PanelBuildFixture.h"

namespace game::test {
namespace {

class GameFieldBuildTest : public PanelBuildFixture {
protected:
    void SetUp() override {
        PanelBuildFixture::SetUp();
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
        // Each tile is held against the first tile of its row for its top and the top tile of its
        // column for its left: 200 against 187 and 13.
        const std::string rowStart = std::to_string(row * 17), columnTop = std::to_string(column);
        ASSERT_DOUBLE_EQ(top(land), top("land" + rowStart)) << land;
        ASSERT_DOUBLE_EQ(left(land), left("land" + columnTop)) << land;
        ASSERT_DOUBLE_EQ(top(move), top("move" + rowStart)) << move;
        ASSERT_DOUBLE_EQ(left(move), left("move" + columnTop)) << move;
        if (column > 0) {
            ASSERT_GT(left(move), left("move" + std::to_string(index - 1))) << move;
        }
        if (row > 0) {
            ASSERT_GT(top(move), top("move" + std::to_string(index - 17))) << move;
        }
        // A column fills 21 places before the next one starts, so tile 200, in row 11 and column
        // 13, is child 13 × 21 + 11 = 284.
        ASSERT_EQ(orderOf(land, "landstage"), column * 21 + row) << land;
        ASSERT_EQ(orderOf(move, "Movestage"), column * 21 + row) << move;
    }
    EXPECT_EQ(textureOf("land200"), "map200");
    EXPECT_EQ(textureOf("move200"), "image057");
    EXPECT_TRUE(img.at("move356").visible());
}

}  // namespace
}  // namespace game::test
