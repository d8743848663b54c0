/*
 * Builds the story floor grid and the level entry list into one menu layer, then reads positions,
 * draw order and textures back by element name. The fixture builds before each test, so a test
 * mostly only queries; the one about the game's pictures changes the tables and builds a second
 * time before it measures. Positions are compared with those of neighbours or of element 0, so few
 * checks depend on fixed coordinates. Draw order is checked as child indexes, which fixes the
 * order in which the builder makes the parts.
 */
#include "screens/campaign/FloorScreensBuild.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "ui/MenuBuildFixture.h"

namespace game::test {
namespace {

class FloorScreensBuildTest : public MenuBuildFixture {
protected:
    void SetUp() override {
        // The base fixture comes first, because build() already uses its layer() and context().
        MenuBuildFixture::SetUp();
        build();
    }
    void build() {
        // The parent layer is made before the builder runs, under the same name that the builder
        // is then given.
        layer("menustage");
        FloorScreensBuild::build(context(), "menustage");
    }
    // Joins a prefix and an index into an element name: key("floorbg", 7) gives "floorbg7". The
    // grids are addressed through these names, so a renamed prefix in the builder breaks the
    // lookups here.
    static std::string key(const char* prefix, int i) { return prefix + std::to_string(i); }
};

TEST_F(FloorScreensBuildTest, StoryTilesAreNumberedRowByRowFromTheFrame) {
    for (int i = 0; i < 15; ++i) {
        SCOPED_TRACE("tile " + std::to_string(i));
        const std::string tile = key("floorbg", i);
        // Index i stands in column i % 5 and row i / 5. Tile 7 must share its left edge with tile
        // 2, the head of its column, and its top edge with tile 5, the head of its row.
        EXPECT_DOUBLE_EQ(left(tile), left(key("floorbg", i % 5)));
        EXPECT_DOUBLE_EQ(top(tile), top(key("floorbg", i / 5 * 5)));
        // The equalities above would also hold if all tiles lay on one spot, so strict comparisons
        // with the left and the upper neighbour show that the grid really spreads. Column 0 and
        // row 0 have no such neighbour and are left out.
        if (i % 5) {
            EXPECT_GT(left(tile), left(key("floorbg", i - 1)));
        }
        if (i >= 5) {
            EXPECT_GT(top(tile), top(key("floorbg", i - 5)));
        }
        // Offsets from the tile's own corner are compared with those in tile 0, so moving the
        // whole grid keeps this true, while one part that slips in one tile fails it.
        for (const char* part : {"floora", "floorb"}) {
            EXPECT_DOUBLE_EQ(left(key(part, i)) - left(tile), left(key(part, 0)) - left("floorbg0")) << part;
            EXPECT_DOUBLE_EQ(top(key(part, i)) - top(tile), top(key(part, 0)) - top("floorbg0")) << part;
        }
        EXPECT_DOUBLE_EQ(numberLeft(key("floornum", i)) - left(tile), numberLeft("floornum0") - left("floorbg0"));
        EXPECT_DOUBLE_EQ(numberTop(key("floornum", i)) - top(tile), numberTop("floornum0") - top("floorbg0"));
        EXPECT_EQ(img.glyphs(key("floornum", i))->size(), 4u);
    }
    EXPECT_EQ(textureOf("floorbg7"), "image007");
    EXPECT_EQ(textureOf("floora7"), "image000");
    EXPECT_EQ(textureOf("floorb7"), "image009");
}

// The build walks columns first, so a later column draws over an earlier one; each
// page dot follows its column.
TEST_F(FloorScreensBuildTest, StoryTilesAreMadeColumnByColumnWithADotAfterEachOfTheFirstThree) {
    const std::string layer = "floorstage";
    const int firstTile = orderOf("floorbg0", layer);
    for (int column = 0; column < 5; ++column) {
        for (int row = 0; row < 3; ++row) {
            const int i = row * 5 + column;
            // A tile makes four elements in a row: frame, two parts, number. Each of the first
            // three columns adds one dot after its tiles, which shifts all later columns. Tile 11
            // is column 1, row 2, so its frame comes 4 * (1 * 3 + 2) + 1 = 21 places after tile 0;
            // from column 3 on the shift stays at 3.
            const int parts = firstTile + 4 * (column * 3 + row) + (column < 3 ? column : 3);
            SCOPED_TRACE("tile " + std::to_string(i));
            EXPECT_EQ(orderOf(key("floorbg", i), layer), parts);
            EXPECT_EQ(orderOf(key("floora", i), layer), parts + 1);
            EXPECT_EQ(orderOf(key("floorb", i), layer), parts + 2);
            EXPECT_EQ(numberOrder(key("floornum", i), layer), parts + 3);
        }
        if (column < 3) {
            // Tile 10 + column is the bottom one of its column and so the last made there; the dot
            // takes the very next place.
            EXPECT_EQ(orderOf(key("floordian", column), layer), numberOrder(key("floornum", 10 + column), layer) + 1);
        }
    }
    EXPECT_FALSE(img.has("floordian3"));
}

TEST_F(FloorScreensBuildTest, LevelEntriesAreNumberedRowByRowAndMadeColumnByColumn) {
    const std::string layer = "floor2stage";
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE("entry " + std::to_string(i));
        // Two columns and three rows: entry 5 is column 1, row 2, and is lined up with entry 1
        // above it and entry 4 beside it.
        const int column = i % 2, row = i / 2;
        EXPECT_DOUBLE_EQ(left(key("floor2bg", i)), left(key("floor2bg", column)));
        EXPECT_DOUBLE_EQ(top(key("floor2bg", i)), top(key("floor2bg", row * 2)));
        if (row > 0) {
            EXPECT_GT(top(key("floor2bg", i)), top(key("floor2bg", i - 2)));
        }
        // Every part stands inside its frame, the same way in each entry.
        for (const char* part : {"floor2info", "floor2a", "floor2b", "floor2othera", "floor2otherb"}) {
            EXPECT_DOUBLE_EQ(left(key(part, i)) - left(key("floor2bg", i)), left(key(part, 0)) - left("floor2bg0"));
            EXPECT_DOUBLE_EQ(top(key(part, i)) - top(key("floor2bg", i)), top(key(part, 0)) - top("floor2bg0"));
        }
        EXPECT_DOUBLE_EQ(numberTop(key("floor2otherc", i)) - top(key("floor2bg", i)),
                         numberTop("floor2otherc0") - top("floor2bg0"));
        EXPECT_EQ(img.glyphs(key("floor2otherc", i))->size(), 4u);
        // Only the second and the last place of an entry are pinned. The four parts between them
        // can change order among themselves without failing here.
        EXPECT_EQ(orderOf(key("floor2info", i), layer), orderOf(key("floor2bg", i), layer) + 1);
        EXPECT_EQ(numberOrder(key("floor2otherc", i), layer), orderOf(key("floor2bg", i), layer) + 6);
    }
    // The loop compares edges within a column and within a row but never shows that the two
    // columns differ; this pair does, and the loop's equalities carry it to the other rows.
    EXPECT_DOUBLE_EQ(top("floor2bg1"), top("floor2bg0"));
    EXPECT_GT(left("floor2bg1"), left("floor2bg0"));
    // Column 0 (entries 0, 2, 4) before column 1; dot k right after entry k's parts.
    EXPECT_LT(orderOf("floor2bg4", layer), orderOf("floor2bg1", layer));
    // Unlike on the story screen, a dot follows an entry and not a column. Entries 0 and 2 are in
    // the first column and entry 1 in the second, so dot 1 is made after dot 2.
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(orderOf(key("floor2dian", k), layer), numberOrder(key("floor2otherc", k), layer) + 1) << k;
    }
    const std::pair<const char*, const char*> textures[] = {{"floor2bg3", "image227"},   {"floor2info3", "map801"},
                                                            {"floor2a3", "image000"},    {"floor2b3", "image229"},
                                                            {"floor2othera3", "info391"}, {"floor2otherb3", "icon010"}};
    for (const auto& [element, texture] : textures) EXPECT_EQ(textureOf(element), texture) << element;
}

TEST_F(FloorScreensBuildTest, BothScreensCarryArrowsDotsAndTheFootRow) {
    // The names of matching elements on the two screens follow no single pattern, so each screen
    // lists its own and the checks are written once.
    struct Screen {
        const char* layer;
        const char* arrows;
        const char* dots;
        const char* units;
        const char* relics;
        const char* shop;
    };
    const Screen screens[] = {{"floorstage", "floor", "floordian", "up", "bag", "shop"},
                              {"floor2stage", "floor2", "floor2dian", "up2", "bag2", "shop2"}};
    for (const Screen& s : screens) {
        SCOPED_TRACE(s.layer);
        const std::string layer = s.layer;
        EXPECT_FALSE(sparr.at(layer).visible());
        EXPECT_EQ(textureOf(layer + "bg"), "image005");
        EXPECT_EQ(textureOf(layer + "bg3"), "info217");

        const std::string arrows = s.arrows;
        EXPECT_DOUBLE_EQ(top(arrows + "left"), top(arrows + "right"));
        EXPECT_EQ(button(arrows + "left").downTexture()->name(), "button101");
        // The page dots between the arrows, left to right on one line.
        for (int k = 0; k < 3; ++k) {
            EXPECT_DOUBLE_EQ(top(key(s.dots, k)), top(key(s.dots, 0))) << k;
            // Dot 0 has no dot before it and is measured against the left arrow's right edge
            // instead; each later dot is measured against the one before.
            EXPECT_GT(left(key(s.dots, k)), k ? left(key(s.dots, k - 1)) : right(arrows + "left")) << k;
        }
        EXPECT_LT(right(key(s.dots, 2)), left(arrows + "right"));

        const std::string row[] = {s.units, s.relics, s.shop, layer + "close"};
        for (int b = 1; b < 4; ++b) {
            EXPECT_DOUBLE_EQ(top(row[b]), top(row[0])) << row[b];
            EXPECT_LT(left(row[b - 1]), left(row[b])) << row[b];
        }
        EXPECT_EQ(middleOf(s.units), "button001");
        EXPECT_EQ(middleOf(s.relics), "button011");
        EXPECT_EQ(middleOf(s.shop), "button013");
        EXPECT_EQ(textureOf(layer + "closebuttonup"), "button016");
        EXPECT_EQ(middleOf(layer + "close"), "button015");
    }
    // The story screen lies above the other one.
    EXPECT_LT(sparr.at("menustage").getChildIndex(sparr.get("floor2stage").get()),
              sparr.at("menustage").getChildIndex(sparr.get("floorstage").get()));
}

// With the game's sizes every part of a tile or an entry stays on it, the grids keep
// clear of the arrows, and the foot row's buttons keep apart.
TEST_F(FloorScreensBuildTest, TheGamesPicturesFitTheirPlaces) {
    useGameTables();
    // SetUp() has already built both screens with the earlier tables, so without this second build
    // the checks would measure the old layout.
    build();
    for (int i = 0; i < 15; ++i) {
        const std::string tile = key("floorbg", i);
        // Both parts must keep within the tile's left and right sides; floora alone is also held
        // to its top and bottom below.
        for (const char* part : {"floora", "floorb"}) {
            EXPECT_GE(left(key(part, i)), left(tile)) << part << i;
            EXPECT_LE(right(key(part, i)), right(tile)) << part << i;
        }
        EXPECT_TRUE(inside(key("floora", i), tile)) << i;
        // The number's four glyphs: its centre stays over the tile.
        const double glyph = texture("num0w")->width(), numberRight = numberLeft(key("floornum", i)) + 4 * glyph - 6;
        EXPECT_LE(numberRight, right(tile)) << i;
        // Tiles 4, 9 and 14 end their rows, and the tile with the next index starts the row below,
        // so they have no right neighbour to test.
        if (i % 5 != 4) {
            EXPECT_FALSE(overlap(tile, key("floorbg", i + 1))) << i;
        }
        EXPECT_LT(bottom(tile), top("floorleft")) << i;
    }
    for (int i = 0; i < 6; ++i) {
        const std::string frame = key("floor2bg", i);
        for (const char* part : {"floor2info", "floor2a", "floor2b", "floor2othera", "floor2otherb"}) {
            EXPECT_TRUE(inside(key(part, i), frame)) << part << i;
        }
        EXPECT_FALSE(overlap(key("floor2a", i), key("floor2b", i))) << i;
        EXPECT_FALSE(overlap(key("floor2othera", i), key("floor2otherb", i))) << i;
        EXPECT_LE(right(key("floor2otherb", i)), numberLeft(key("floor2otherc", i))) << i;
        EXPECT_LT(bottom(frame), top("floor2left")) << i;
    }
    struct Screen {
        std::string prefix, suffix;
    };
    for (const Screen& s : {Screen{"floor", ""}, Screen{"floor2", "2"}}) {
        // Three buttons carry the screen's suffix, but the close button is named by its prefix:
        // the second screen has "up2" and "floor2stageclose".
        const std::string row[] = {"up" + s.suffix, "bag" + s.suffix, "shop" + s.suffix, s.prefix + "stageclose"};
        for (int b = 0; b + 1 < 4; ++b) EXPECT_FALSE(overlap(row[b], row[b + 1])) << row[b];
        EXPECT_FALSE(overlap(s.prefix + "left", s.prefix + "dian0"));
        EXPECT_FALSE(overlap(s.prefix + "dian2", s.prefix + "right"));
        EXPECT_LT(bottom(row[3]), 640);
    }
    EXPECT_EQ(layoutFaults("floorstage"), "");
    EXPECT_EQ(layoutFaults("floor2stage"), "");
    EXPECT_TRUE(reports.empty());
}

}  // namespace
}  // namespace game::test
