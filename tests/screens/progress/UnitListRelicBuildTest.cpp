#include "screens/progress/UnitListRelicBuild.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "ui/MenuBuildFixture.h"

namespace game::test {
namespace {

class UnitListRelicBuildTest : public MenuBuildFixture {
protected:
    void build(int width, int height) {
        screen(width, height);
        build();
    }
    void build() {
        layer("menustage");
        UnitListRelicBuild::build(context(), "menustage");
        const double frameTop = img.at("upgradestagebg1").y() / sysinfo.scale;
        units = static_cast<int>(std::trunc(frameTop - 98)) + 98;
        relics = line("shengwustagebg1");
    }
    void SetUp() override {
        MenuBuildFixture::SetUp();
        build(540, 961);
    }
    static std::string key(const char* prefix, int i) { return prefix + std::to_string(i); }
    int units = 0;
    int relics = 0;
};

TEST_F(UnitListRelicBuildTest, UnitTilesStandInSixColumnsWithTheirFramesOverThem) {
    for (int column = 0; column < 6; ++column) {
        SCOPED_TRACE("column " + std::to_string(column));
        const double x = 20 + 54 * column;
        EXPECT_DOUBLE_EQ(left(key("upgraboss", column)), x);
        EXPECT_DOUBLE_EQ(top(key("upgraboss", column)), units + 42);
        for (int row = 0; row < 3; ++row) {
            const int i = row * 6 + column;
            EXPECT_DOUBLE_EQ(left(key("upgramob", i)), x) << i;
            EXPECT_DOUBLE_EQ(top(key("upgramob", i)), units + 104 + 54 * row) << i;
        }
    }
    const std::string layer = "upgradestage";
    const std::pair<const char*, int> rows[] = {{"upgraboss", 6}, {"upgramob", 18}};
    for (const auto& [prefix, count] : rows) {
        for (int i = 0; i < count; ++i) {
            const std::string tile = key(prefix, i), frame = std::string(prefix) + "bg" + std::to_string(i);
            EXPECT_DOUBLE_EQ(left(frame), left(tile) - 1) << frame;
            EXPECT_DOUBLE_EQ(top(frame), top(tile) - 5) << frame;
            EXPECT_EQ(orderOf(frame, layer), orderOf(tile, layer) + 1) << frame;
            EXPECT_EQ(textureOf(tile), "mob001") << tile;
            EXPECT_EQ(textureOf(frame), "button104") << frame;
        }
    }
    // Column by column: a column's three monsters, then its boss, then the next column.
    EXPECT_EQ(orderOf("upgramob6", layer), orderOf("upgramob0", layer) + 2);
    EXPECT_EQ(orderOf("upgraboss0", layer), orderOf("upgramob12", layer) + 2);
    EXPECT_EQ(orderOf("upgramob1", layer), orderOf("upgraboss0", layer) + 2);
}

TEST_F(UnitListRelicBuildTest, TheUnitListCountsItsPlacesFrom98AboveItsFrame) {
    // On a short screen the frame's top lies less than 98 down: the cut of the line 98
    // above it (toward zero) is not the cut of the top itself.
    build(540, 451);
    const double frameTop = img.at("upgradestagebg1").y() / sysinfo.scale;
    ASSERT_LT(frameTop, 98);
    ASSERT_NE(units, static_cast<int>(std::trunc(frameTop)));

    EXPECT_DOUBLE_EQ(left("upgradestagebg3"), 20);
    EXPECT_DOUBLE_EQ(top("upgradestagebg3"), units + 6);
    EXPECT_DOUBLE_EQ(left("upgradestagebg2"), 220);
    EXPECT_DOUBLE_EQ(top("upgradestagebg2"), units + 7);
    EXPECT_DOUBLE_EQ(numberLeft("upgradestagezuan"), 315);
    EXPECT_DOUBLE_EQ(numberTop("upgradestagezuan"), units + 13);
    EXPECT_EQ(img.glyphs("upgradestagezuan")->size(), 4u);
    EXPECT_DOUBLE_EQ(top("upgradestagebg4"), units + 269);
    EXPECT_DOUBLE_EQ(top("upgraboss0"), units + 42);

    EXPECT_DOUBLE_EQ(left("upgradestageshop"), 70);
    EXPECT_DOUBLE_EQ(centreX("upgradestagereset"), 180);
    EXPECT_DOUBLE_EQ(right("upgradestageclose"), 360 - 70);
    for (const char* button : {"upgradestageshop", "upgradestagereset", "upgradestageclose"}) {
        EXPECT_DOUBLE_EQ(top(button), units + 280) << button;
    }
    EXPECT_EQ(middleOf("upgradestageshop"), "button013");
    EXPECT_EQ(middleOf("upgradestagereset"), "button212");
    EXPECT_EQ(middleOf("upgradestageclose"), "button016");
    EXPECT_LT(orderOf("upgradestageclose", "upgradestage"), orderOf("upgradestageshop", "upgradestage"));
}

TEST_F(UnitListRelicBuildTest, RelicSlotsAreNumberedRowByRowWithTheirPlatesAndOneGlyphNumbers) {
    for (int i = 0; i < 15; ++i) {
        SCOPED_TRACE("relic " + std::to_string(i));
        const int column = i % 5, row = i / 5;
        EXPECT_DOUBLE_EQ(left(key("shengwu", i)), 50 + 53 * column);
        EXPECT_DOUBLE_EQ(top(key("shengwu", i)), relics + 140 + 80 * row);
        EXPECT_DOUBLE_EQ(left(key("shengwubg", i)), 54 + 53 * column);
        EXPECT_DOUBLE_EQ(top(key("shengwubg", i)), relics + 190 + 80 * row);
        EXPECT_DOUBLE_EQ(numberLeft(key("shengwunum", i)), 64 + 53 * column);
        EXPECT_DOUBLE_EQ(numberLeft(key("shengwutotnum", i)), 80 + 53 * column);
        EXPECT_DOUBLE_EQ(numberTop(key("shengwunum", i)), relics + 194 + 80 * row);
        EXPECT_DOUBLE_EQ(numberTop(key("shengwutotnum", i)), relics + 194 + 80 * row);
        EXPECT_EQ(img.glyphs(key("shengwunum", i))->size(), 1u);
        EXPECT_EQ(img.glyphs(key("shengwutotnum", i))->size(), 1u);
        EXPECT_EQ(textureOf(key("shengwu", i)), "image101");
        EXPECT_EQ(textureOf(key("shengwubg", i)), "image054");
    }
    // Relic 7 is row 1, column 2.
    EXPECT_DOUBLE_EQ(left("shengwu7"), left("shengwu2"));
    EXPECT_DOUBLE_EQ(top("shengwu7"), top("shengwu5"));
    // Made column by column: slot, plate, level, maximum.
    const std::string layer = "shengwustage";
    EXPECT_EQ(orderOf("shengwubg0", layer), orderOf("shengwu0", layer) + 1);
    EXPECT_EQ(numberOrder("shengwunum0", layer), orderOf("shengwu0", layer) + 2);
    EXPECT_EQ(numberOrder("shengwutotnum0", layer), orderOf("shengwu0", layer) + 3);
    EXPECT_EQ(orderOf("shengwu5", layer), orderOf("shengwu0", layer) + 4);
    EXPECT_EQ(orderOf("shengwu1", layer), orderOf("shengwu10", layer) + 4);
}

TEST_F(UnitListRelicBuildTest, TheRelicDetailsStandInTheHeadBoxAndTheChoiceFrameOverEverySlot) {
    EXPECT_EQ(textureOf("shengwustagebg1"), "image030");
    EXPECT_DOUBLE_EQ(centreX("shengwustagebg4"), 180);
    EXPECT_DOUBLE_EQ(top("shengwustagebg4"), relics + 98);
    EXPECT_DOUBLE_EQ(top("shengwustagebg3"), relics + 103);
    EXPECT_DOUBLE_EQ(top("shengwustagebg5"), relics + 396);
    EXPECT_DOUBLE_EQ(centreX("shengwuname"), 180);
    EXPECT_DOUBLE_EQ(top("shengwuname"), relics + 6);
    EXPECT_DOUBLE_EQ(left("shengwuinfo"), 113);
    EXPECT_DOUBLE_EQ(top("shengwuinfo"), relics + 32);
    EXPECT_DOUBLE_EQ(left("shengwutype"), 40);
    EXPECT_DOUBLE_EQ(top("shengwutype"), relics + 40);
    EXPECT_EQ(textureOf("shengwuname"), "image100n");
    EXPECT_EQ(textureOf("shengwuinfo"), "image100b");
    for (const char* detail : {"shengwutype", "shengwuname", "shengwuinfo", "shengwustagechoose"}) {
        EXPECT_TRUE(img.at(detail).visible()) << detail;
    }

    const std::string layer = "shengwustage";
    EXPECT_GT(orderOf("shengwustagechoose", layer), numberOrder("shengwutotnum14", layer));
    EXPECT_GT(orderOf("shengwustagechoose", layer), orderOf("shengwuinfo", layer));
    EXPECT_EQ(textureOf("shengwustagechoose"), "image055");
    EXPECT_DOUBLE_EQ(centreX("shengwustageclose"), 180);
    EXPECT_DOUBLE_EQ(top("shengwustageclose"), relics + 409);
    EXPECT_EQ(textureOf("shengwustageclosebuttonup"), "button075");
    EXPECT_EQ(middleOf("shengwustageclose"), "button019");
    EXPECT_EQ(orderOf("shengwustageclose", layer), sparr.at(layer).numChildren() - 1);
    // Both screens hidden, the relics above the unit list.
    EXPECT_FALSE(sparr.at("upgradestage").visible());
    EXPECT_FALSE(sparr.at(layer).visible());
    EXPECT_EQ(sparr.at("menustage").getChildIndex(sparr.get(layer).get()), 1);
}

TEST_F(UnitListRelicBuildTest, TheGamesPicturesFitTheGridsAndTheFrames) {
    useGameTables();
    build();
    // Unit tiles keep apart and clear of the top row's texts and of the foot bar.
    for (int i = 0; i < 18; ++i) {
        if (i % 6 != 5) {
            EXPECT_FALSE(overlap(key("upgramob", i), key("upgramob", i + 1))) << i;
        }
        if (i < 12) {
            EXPECT_FALSE(overlap(key("upgramob", i), key("upgramob", i + 6))) << i;
        }
        EXPECT_LT(bottom(key("upgramob", i)), top("upgradestagebg4")) << i;
    }
    for (int k = 0; k < 6; ++k) {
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
    EXPECT_TRUE(reports.empty());
}

}  // namespace
}  // namespace game::test
