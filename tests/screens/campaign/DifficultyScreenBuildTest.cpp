#include "screens/campaign/DifficultyScreenBuild.h"

#include <gtest/gtest.h>

#include <string>

#include "ui/MenuBuildFixture.h"

namespace game::test {
namespace {

class DifficultyScreenBuildTest : public MenuBuildFixture {
protected:
    void SetUp() override {
        MenuBuildFixture::SetUp();
        screen(540, 961);
        build();
    }
    void build() {
        layer("menustage");
        DifficultyScreenBuild::build(context(), "menustage");
        f = line("difficultystagebg1");
    }
    static std::string key(const char* prefix, int i) { return prefix + std::to_string(i); }
    int f = 0;
};

TEST_F(DifficultyScreenBuildTest, SectionsAndTheFloorBadgeStandFromTheHeadBox) {
    ASSERT_NE(img.at("difficultystagebg1").y() / sysinfo.scale, f + 0.0);
    EXPECT_EQ(textureOf("difficultystagebg1"), "image030");
    struct Place {
        const char* key;
        const char* texture;
        int below;
    };
    const Place centred[] = {{"difficultystagebg2", "info264", 6},    {"difficultystagebg3", "image051", 100},
                             {"difficultystagebg5", "info260", 106},  {"difficultystagebg19", "image232", 155},
                             {"difficultystagebg4", "image030", 270}, {"difficultystagebg6", "info200", 276},
                             {"difficultystagebg7", "image030", 370}, {"difficultystagebg8", "info201", 376}};
    for (const Place& p : centred) {
        EXPECT_DOUBLE_EQ(centreX(p.key), 180) << p.key;
        EXPECT_DOUBLE_EQ(top(p.key), f + p.below) << p.key;
        EXPECT_EQ(textureOf(p.key), p.texture) << p.key;
    }
    EXPECT_DOUBLE_EQ(right("difficultystageinfo"), 360 - 20);
    EXPECT_DOUBLE_EQ(top("difficultystageinfo"), f + 146);
    EXPECT_EQ(textureOf("difficultystageinfo"), "info900");
    const Place badge[] = {{"diffbg", "image007", 168}, {"diffa", "image000", 170}, {"diffb", "image009", 165}};
    for (const Place& p : badge) {
        EXPECT_DOUBLE_EQ(left(p.key), 53) << p.key;
        EXPECT_DOUBLE_EQ(top(p.key), f + p.below) << p.key;
        EXPECT_EQ(textureOf(p.key), p.texture) << p.key;
    }
    EXPECT_DOUBLE_EQ(numberLeft("dnum"), 71);
    EXPECT_DOUBLE_EQ(numberTop("dnum"), f + 188);
    EXPECT_EQ(img.glyphs("dnum")->size(), 4u);
    // The badge's backdrop lies under the badge, the description above it.
    const std::string layer = "difficultystage";
    EXPECT_LT(orderOf("difficultystagebg19", layer), orderOf("diffbg", layer));
    EXPECT_EQ(orderOf("diffbg", layer), orderOf("difficultystageinfo", layer) + 1);
    EXPECT_EQ(numberOrder("dnum", layer), orderOf("diffb", layer) + 1);
}

TEST_F(DifficultyScreenBuildTest, BossSlotsAndDifficultiesAreMadeSlotBySlotWithFramesOnTop) {
    const std::string layer = "difficultystage";
    int next = orderOf("floorhero0", layer);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE("slot " + std::to_string(i));
        EXPECT_DOUBLE_EQ(left(key("floorhero", i)), 20 + 54 * i);
        EXPECT_DOUBLE_EQ(top(key("floorhero", i)), f + 314);
        EXPECT_DOUBLE_EQ(left(key("floorherobg", i)), 19 + 54 * i);
        EXPECT_DOUBLE_EQ(top(key("floorherobg", i)), f + 308);
        EXPECT_EQ(textureOf(key("floorhero", i)), "mob001");
        EXPECT_EQ(textureOf(key("floorherobg", i)), "button104");
        EXPECT_EQ(orderOf(key("floorhero", i), layer), next++);
        EXPECT_EQ(orderOf(key("floorherobg", i), layer), next++);
        if (i >= 3) continue;
        for (const char* part : {"difficultybutton", "difficultyname"}) {
            EXPECT_DOUBLE_EQ(left(key(part, i)), 25 + 56 * i) << part;
            EXPECT_DOUBLE_EQ(top(key(part, i)), f + 408) << part;
            EXPECT_EQ(orderOf(key(part, i), layer), next++) << part;
        }
        EXPECT_EQ(textureOf(key("difficultybutton", i)), "button104");
        EXPECT_EQ(textureOf(key("difficultyname", i)), "image020");
    }
    EXPECT_FALSE(img.has("difficultybutton3"));
}

TEST_F(DifficultyScreenBuildTest, TheFightButtonHasNoPrefixAndTheCardDrawsOverEverything) {
    EXPECT_FALSE(img.has("difficultystagefight"));
    EXPECT_DOUBLE_EQ(right("fight"), 360 - 93);
    EXPECT_DOUBLE_EQ(top("fight"), f + 408);
    EXPECT_EQ(textureOf("fightbuttonup"), "button020");
    EXPECT_EQ(middleOf("fight"), "button019");
    EXPECT_DOUBLE_EQ(right("difficultystageclose"), 360 - 23);
    EXPECT_DOUBLE_EQ(top("difficultystageclose"), f + 408);
    EXPECT_EQ(middleOf("difficultystageclose"), "button016");

    const auto& screen = sparr.at("difficultystage");
    const auto& card = sparr.at("diffinfostage");
    EXPECT_FALSE(screen.visible());
    EXPECT_FALSE(card.visible());
    EXPECT_EQ(screen.getChildIndex(&card), screen.numChildren() - 1);
    EXPECT_EQ(orderOf("fight", "difficultystage"), screen.numChildren() - 2);
}

TEST_F(DifficultyScreenBuildTest, TheBossCardLaysOutTwoColumnsOfValuesFromTheScreensLine) {
    EXPECT_DOUBLE_EQ(left("diffinfostagetype"), 40);
    EXPECT_DOUBLE_EQ(top("diffinfostagetype"), f + 39);
    EXPECT_DOUBLE_EQ(left("diffinfostagename"), 23);
    EXPECT_DOUBLE_EQ(top("diffinfostagename"), f + 75);
    EXPECT_EQ(textureOf("diffinfostagetype"), "mob001");
    EXPECT_EQ(textureOf("diffinfostagename"), "mob100n");
    const char* labels[] = {"info242", "info233", "info233", "info229", "info236", "info236"};
    const int labelRows[] = {37, 55, 73}, numberRows[] = {42, 60, 78};
    const std::string card = "diffinfostage";
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE("value " + std::to_string(i));
        const bool left = i < 3;
        const std::string icon = card + "icon" + std::to_string(i), number = card + "num" + std::to_string(i);
        EXPECT_DOUBLE_EQ(PanelBuildFixture::left(icon), left ? 118 : 217);
        EXPECT_DOUBLE_EQ(top(icon), f + labelRows[i % 3]);
        EXPECT_EQ(textureOf(icon), labels[i]);
        EXPECT_DOUBLE_EQ(numberLeft(number), left ? 200 : 299);
        EXPECT_DOUBLE_EQ(numberTop(number), f + numberRows[i % 3]);
        EXPECT_EQ(img.glyphs(number)->size(), 4u);
        // Pictures first, then the numbers over them, each run in index order.
        EXPECT_EQ(orderOf(icon, card), 2 + i);
        EXPECT_EQ(numberOrder(number, card), 8 + i);
    }
}

TEST_F(DifficultyScreenBuildTest, TheGamesPicturesFitTheSectionsAndTheCard) {
    useGameTables();
    build();
    // The floor section: badge and description inside the bar, side by side.
    for (const char* part : {"difficultystagebg5", "difficultystagebg19", "difficultystageinfo", "diffbg", "diffa",
                             "diffb"}) {
        EXPECT_TRUE(inside(part, "difficultystagebg3")) << part;
    }
    EXPECT_LT(right("diffbg"), left("difficultystageinfo"));
    EXPECT_FALSE(overlap("difficultystagebg5", "difficultystageinfo"));
    // Boss slots in their box, the difficulty row in its, names on their frames.
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(inside(key("floorhero", i), "difficultystagebg4")) << i;
        EXPECT_FALSE(overlap(key("floorhero", i), "difficultystagebg6")) << i;
    }
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(inside(key("difficultyname", k), key("difficultybutton", k))) << k;
        EXPECT_TRUE(inside(key("difficultybutton", k), "difficultystagebg7")) << k;
        EXPECT_FALSE(overlap(key("difficultybutton", k), "fight")) << k;
    }
    EXPECT_FALSE(overlap("fight", "difficultystageclose"));
    EXPECT_TRUE(inside("fight", "difficultystagebg7"));
    EXPECT_TRUE(inside("difficultystageclose", "difficultystagebg7"));
    EXPECT_LT(bottom("difficultystagebg7"), 640);
    // The card in the top box: the name under the picture, clear of the labels.
    for (const char* part : {"diffinfostagetype", "diffinfostagename", "diffinfostageicon0", "diffinfostageicon5"}) {
        EXPECT_TRUE(inside(part, "difficultystagebg1")) << part;
    }
    EXPECT_LT(right("diffinfostagename"), left("diffinfostageicon2"));
    EXPECT_LE(right("diffinfostageicon0"), numberLeft("diffinfostagenum0"));
    EXPECT_FALSE(overlap("difficultystagebg2", "diffinfostageicon0"));
    EXPECT_TRUE(reports.empty());
}

}  // namespace
}  // namespace game::test
