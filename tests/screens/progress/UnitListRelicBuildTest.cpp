/*
 * Builds the unit list and relic layers onto a bare menu stage, then compares where their pictures
 * land, the order they are drawn in and the textures they carry. The fixture builds once before
 * each test, and a test that needs another height or other picture tables builds again and reads
 * the new result. Nearly all places are checked as relations between pictures, such as equal
 * offsets or one edge left of another, so a layout may shift as a whole without breaking them.
 * Draw order is checked more tightly, by exact steps between neighbours in a layer.
 */
#include "screens/progress/UnitListRelicBuild.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "ui/MenuBuildFixture.h"

namespace game::test {
namespace {

class UnitListRelicBuildTest : public MenuBuildFixture {
protected:
    // The size has to be set before the build, which lays the pictures out for the current screen.
    // Going through the other build() also renews units, so that it belongs to the layout just
    // made and not to the one from SetUp.
    void build(int width, int height) {
        screen(width, height);
        build();
    }
    void build() {
        layer("menustage");
        UnitListRelicBuild::build(context(), "menustage");
        // The stored y is in screen pixels, and dividing by the scale brings it back to the design
        // pixels the 98 is counted in. The cut is made after subtracting 98, and this matters
        // above that line: a top of 90.5 gives trunc(-7.5) + 98 = 91, while cutting the top itself
        // would give 90.
        const double frameTop = img.at("upgradestagebg1").y() / sysinfo.scale;
        units = static_cast<int>(std::trunc(frameTop - 98)) + 98;
    }
    void SetUp() override {
        MenuBuildFixture::SetUp();
        build(540, 961);
    }
    static std::string key(const char* prefix, int i) { return prefix + std::to_string(i); }
    // The whole line, in design pixels, that the unit list's pictures are measured from. It is
    // renewed by each build, so a distance from it must be taken before the next build.
    int units = 0;
};

TEST_F(UnitListRelicBuildTest, UnitTilesStandInSixColumnsWithTheirFramesOverThem) {
    for (int column = 0; column < 6; ++column) {
        SCOPED_TRACE("column " + std::to_string(column));
        const double x = left(key("upgraboss", column));
        if (column > 0) {
            EXPECT_GT(x, left(key("upgraboss", column - 1)));
        }
        EXPECT_DOUBLE_EQ(top(key("upgraboss", column)), top("upgraboss0"));
        for (int row = 0; row < 3; ++row) {
            // Monster tiles are numbered along the rows, six to a row: row 2, column 3 is 2 * 6 +
            // 3 = 15.
            const int i = row * 6 + column;
            EXPECT_DOUBLE_EQ(left(key("upgramob", i)), x) << i;
            EXPECT_DOUBLE_EQ(top(key("upgramob", i)), top(key("upgramob", row * 6))) << i;
            // The first monster row is held against the boss row, which stands on top. Each later
            // row is held against the tile six numbers before it, so 14 against 8.
            EXPECT_GT(top(key("upgramob", i)), row ? top(key("upgramob", i - 6)) : top("upgraboss0")) << i;
        }
    }
    const std::string layer = "upgradestage";
    const std::pair<const char*, int> rows[] = {{"upgraboss", 6}, {"upgramob", 18}};
    for (const auto& [prefix, count] : rows) {
        for (int i = 0; i < count; ++i) {
            const std::string tile = key(prefix, i), frame = std::string(prefix) + "bg" + std::to_string(i);
            const std::string first = std::string(prefix) + "0", firstFrame = std::string(prefix) + "bg0";
            // Frame and tile are compared by their offset, which must equal that of the first pair
            // of the same kind. A frame may be larger than its tile, as long as it is so alike for
            // all of them.
            EXPECT_DOUBLE_EQ(left(frame) - left(tile), left(firstFrame) - left(first)) << frame;
            EXPECT_DOUBLE_EQ(top(frame) - top(tile), top(firstFrame) - top(first)) << frame;
            // The frame comes straight after its tile in the layer, so it is drawn over it with
            // nothing in between.
            EXPECT_EQ(orderOf(frame, layer), orderOf(tile, layer) + 1) << frame;
            EXPECT_EQ(textureOf(tile), "mob001") << tile;
            EXPECT_EQ(textureOf(frame), "button104") << frame;
        }
    }
    // Column by column: a column's three monsters, then its boss, then the next column.
    EXPECT_EQ(orderOf("upgramob6", layer), orderOf("upgramob0", layer) + 2);
    // A tile and its frame take two places, so a column of three monsters and a boss takes eight.
    // With upgramob0 at n, upgramob6 is at n + 2, upgramob12 at n + 4, upgraboss0 at n + 6, and
    // upgramob1 opens the next column at n + 8.
    EXPECT_EQ(orderOf("upgraboss0", layer), orderOf("upgramob12", layer) + 2);
    EXPECT_EQ(orderOf("upgramob1", layer), orderOf("upgraboss0", layer) + 2);
}

// On a short screen the frame's top lies less than 98 down: the cut of the line 98
// above it (toward zero) is not the cut of the top itself, and everything keeps the
// distance from that line it has on a tall screen.
TEST_F(UnitListRelicBuildTest, TheUnitListCountsItsPlacesFrom98AboveItsFrame) {
    const char* pictures[] = {"upgradestagebg3", "upgradestagebg2", "upgradestagebg4", "upgraboss0",
                              "upgradestageshop", "upgradestagereset", "upgradestageclose"};
    std::vector<double> tall;
    // The distances are taken on the tall screen first, because the rebuild below changes both the
    // places and units.
    for (const char* key : pictures) tall.push_back(top(key) - units);
    const double tallNumber = numberTop("upgradestagezuan") - units;

    build(540, 451);
    const double frameTop = img.at("upgradestagebg1").y() / sysinfo.scale;
    // Two guards keep this case meaningful. The frame's top must lie above 98, and the two ways of
    // cutting must disagree, which they do not when the top is a whole number: 90.0 gives 90
    // either way.
    ASSERT_LT(frameTop, 98);
    ASSERT_NE(units, static_cast<int>(std::trunc(frameTop)));
    for (size_t i = 0; i < tall.size(); ++i) EXPECT_DOUBLE_EQ(top(pictures[i]) - units, tall[i]) << pictures[i];
    EXPECT_DOUBLE_EQ(numberTop("upgradestagezuan") - units, tallNumber);

    EXPECT_EQ(img.glyphs("upgradestagezuan")->size(), 4u);
    EXPECT_EQ(middleOf("upgradestageshop"), "button013");
    EXPECT_EQ(middleOf("upgradestagereset"), "button212");
    EXPECT_EQ(middleOf("upgradestageclose"), "button016");
    EXPECT_LT(right("upgradestageshop"), left("upgradestagereset"));
    EXPECT_LT(right("upgradestagereset"), left("upgradestageclose"));
    // Draw order does not follow the order on screen: the close button is the rightmost of the
    // three, yet it comes before the shop button in the layer.
    EXPECT_LT(orderOf("upgradestageclose", "upgradestage"), orderOf("upgradestageshop", "upgradestage"));
}

TEST_F(UnitListRelicBuildTest, RelicSlotsAreNumberedRowByRowWithTheirPlatesAndOneGlyphNumbers) {
    for (int i = 0; i < 15; ++i) {
        SCOPED_TRACE("relic " + std::to_string(i));
        const std::string slot = key("shengwu", i);
        // With five slots to a row, i % 5 is the top slot of the same column and i / 5 * 5 the
        // first slot of the same row. Slot 13 is therefore held against slot 3 for its left edge
        // and slot 10 for its top.
        EXPECT_DOUBLE_EQ(left(slot), left(key("shengwu", i % 5)));
        EXPECT_DOUBLE_EQ(top(slot), top(key("shengwu", i / 5 * 5)));
        if (i % 5) {
            EXPECT_GT(left(slot), left(key("shengwu", i - 1)));
        }
        if (i >= 5) {
            EXPECT_GT(top(slot), top(key("shengwu", i - 5)));
        }
        // The plate and its level and maximum sit alike under every slot.
        EXPECT_DOUBLE_EQ(left(key("shengwubg", i)) - left(slot), left("shengwubg0") - left("shengwu0"));
        EXPECT_DOUBLE_EQ(top(key("shengwubg", i)) - top(slot), top("shengwubg0") - top("shengwu0"));
        for (const char* number : {"shengwunum", "shengwutotnum"}) {
            EXPECT_DOUBLE_EQ(numberLeft(key(number, i)) - left(slot), numberLeft(key(number, 0)) - left("shengwu0"));
            EXPECT_DOUBLE_EQ(numberTop(key(number, i)) - top(slot), numberTop(key(number, 0)) - top("shengwu0"));
        }
        EXPECT_LT(numberLeft(key("shengwunum", i)), numberLeft(key("shengwutotnum", i)));
        EXPECT_EQ(img.glyphs(key("shengwunum", i))->size(), 1u);
        EXPECT_EQ(img.glyphs(key("shengwutotnum", i))->size(), 1u);
        EXPECT_EQ(textureOf(key("shengwu", i)), "image101");
        EXPECT_EQ(textureOf(key("shengwubg", i)), "image054");
    }
    // Made column by column: slot, plate, level, maximum.
    const std::string layer = "shengwustage";
    EXPECT_EQ(orderOf("shengwubg0", layer), orderOf("shengwu0", layer) + 1);
    EXPECT_EQ(numberOrder("shengwunum0", layer), orderOf("shengwu0", layer) + 2);
    EXPECT_EQ(numberOrder("shengwutotnum0", layer), orderOf("shengwu0", layer) + 3);
    // Four children a slot, going down the column first: slot 5 lies under slot 0 and follows it
    // by four. Slot 10 ends the first column, so the next four places belong to slot 1.
    EXPECT_EQ(orderOf("shengwu5", layer), orderOf("shengwu0", layer) + 4);
    EXPECT_EQ(orderOf("shengwu1", layer), orderOf("shengwu10", layer) + 4);
}

TEST_F(UnitListRelicBuildTest, TheRelicDetailsStandInTheHeadBoxAndTheChoiceFrameOverEverySlot) {
    EXPECT_EQ(textureOf("shengwustagebg1"), "image030");
    EXPECT_EQ(textureOf("shengwuname"), "image100n");
    EXPECT_EQ(textureOf("shengwuinfo"), "image100b");
    for (const char* detail : {"shengwutype", "shengwuname", "shengwuinfo", "shengwustagechoose"}) {
        EXPECT_TRUE(img.at(detail).visible()) << detail;
    }

    const std::string layer = "shengwustage";
    // Slot 14 ends the last column and its maximum is the last thing made for it, so lying above
    // that number puts the choice frame above the whole grid.
    EXPECT_GT(orderOf("shengwustagechoose", layer), numberOrder("shengwutotnum14", layer));
    EXPECT_GT(orderOf("shengwustagechoose", layer), orderOf("shengwuinfo", layer));
    EXPECT_EQ(textureOf("shengwustagechoose"), "image055");
    EXPECT_EQ(textureOf("shengwustageclosebuttonup"), "button075");
    EXPECT_EQ(middleOf("shengwustageclose"), "button019");
    // The last child is drawn over its siblings, so no other picture of the layer can cover the
    // close button.
    EXPECT_EQ(orderOf("shengwustageclose", layer), sparr.at(layer).numChildren() - 1);
    // Both screens hidden, the relics above the unit list.
    EXPECT_FALSE(sparr.at("upgradestage").visible());
    EXPECT_FALSE(sparr.at(layer).visible());
    EXPECT_EQ(sparr.at("menustage").getChildIndex(sparr.get(layer).get()), 1);
}

TEST_F(UnitListRelicBuildTest, TheGamesPicturesFitTheGridsAndTheFrames) {
    // SetUp has already built a layout, so the change of tables only shows in the places after
    // this second build.
    useGameTables();
    build();
    // Unit tiles keep apart and clear of the top row's texts and of the foot bar.
    for (int i = 0; i < 18; ++i) {
        // Tiles 5, 11 and 17 end their rows and have no neighbour to the right, and tiles 12 to 17
        // have none below.
        if (i % 6 != 5) {
            EXPECT_FALSE(overlap(key("upgramob", i), key("upgramob", i + 1))) << i;
        }
        if (i < 12) {
            EXPECT_FALSE(overlap(key("upgramob", i), key("upgramob", i + 6))) << i;
        }
        EXPECT_LT(bottom(key("upgramob", i)), top("upgradestagebg4")) << i;
    }
    for (int k = 0; k < 6; ++k) {
        // Boss k stands over monster k of the first row, a pair the loop above does not reach.
        EXPECT_FALSE(overlap(key("upgraboss", k), key("upgramob", k))) << k;
        EXPECT_GT(top(key("upgrabossbg", k)), bottom("upgradestagebg3")) << k;
    }
    EXPECT_FALSE(overlap("upgradestagebg3", "upgradestagebg2"));
    EXPECT_LT(right("upgradestagebg2"), numberLeft("upgradestagezuan"));
    EXPECT_FALSE(overlap("upgradestageshop", "upgradestagereset"));
    EXPECT_FALSE(overlap("upgradestagereset", "upgradestageclose"));

    // Relic slots: each over its plate, inside the grid's frame; details in the head box.
    for (int i = 0; i < 15; ++i) {
        const std::string slot = key("shengwu", i), plate = key("shengwubg", i);
        // A slot may touch its plate but not run into it. The plate may not start left of the
        // slot, and may pass its right edge by at most one.
        EXPECT_LE(bottom(slot), top(plate)) << i;
        EXPECT_GE(left(plate), left(slot)) << i;
        EXPECT_LE(right(plate), right(slot) + 1) << i;
        EXPECT_TRUE(inside(slot, "shengwustagebg4")) << i;
        EXPECT_TRUE(inside(plate, "shengwustagebg4")) << i;
        if (i % 5 != 4) {
            EXPECT_FALSE(overlap(slot, key("shengwu", i + 1))) << i;
        }
        EXPECT_FALSE(overlap(slot, "shengwustagebg3")) << i;
    }
    for (const char* detail : {"shengwutype", "shengwuname", "shengwuinfo"}) {
        EXPECT_TRUE(inside(detail, "shengwustagebg1")) << detail;
    }
    EXPECT_FALSE(overlap("shengwutype", "shengwuinfo"));
    EXPECT_FALSE(overlap("shengwuname", "shengwuinfo"));
    EXPECT_LT(bottom("shengwustageclose"), 640);
    EXPECT_EQ(layoutFaults("upgradestage"), "");
    EXPECT_EQ(layoutFaults("shengwustage"), "");
    EXPECT_TRUE(reports.empty());
}

}  // namespace
}  // namespace game::test
