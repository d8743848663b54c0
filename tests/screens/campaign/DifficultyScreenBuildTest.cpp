/*
 * Checks the display tree that DifficultyScreenBuild::build makes under a menu layer: which
 * picture each sprite carries, how sprites line up, and in which order they were added, since
 * later children draw over earlier ones. The fixture builds once before a test body runs, and the
 * tests then ask by sprite name for textures, edges and child indexes. Positions are mostly
 * compared with one another instead of with fixed pixels, so a whole row may move without failing.
 * The last test switches the tables and builds again to see that the parts fit one another.
 */
#include "screens/campaign/DifficultyScreenBuild.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "ui/MenuBuildFixture.h"

namespace game::test {
namespace {

class DifficultyScreenBuildTest : public MenuBuildFixture {
protected:
    void SetUp() override {
        // The base fixture has to be ready first, because build() works through its layer helper
        // and context.
        MenuBuildFixture::SetUp();
        build();
    }
    // Creates the parent layer before the build, which receives only the layer's name. It is
    // separate from SetUp so that a test can build again after changing the tables.
    void build() {
        layer("menustage");
        DifficultyScreenBuild::build(context(), "menustage");
    }
    // Joins a prefix and an index the way repeated parts are named: key("floorhero", 2) gives
    // "floorhero2".
    static std::string key(const char* prefix, int i) { return prefix + std::to_string(i); }
};

TEST_F(DifficultyScreenBuildTest, SectionsAndTheFloorBadgeHaveTheirPictures) {
    EXPECT_EQ(textureOf("difficultystagebg1"), "image030");
    const std::pair<const char*, const char*> pictures[] = {
        {"difficultystagebg2", "info264"}, {"difficultystagebg3", "image051"}, {"difficultystagebg5", "info260"},
        {"difficultystagebg19", "image232"}, {"difficultystagebg4", "image030"}, {"difficultystagebg6", "info200"},
        {"difficultystagebg7", "image030"}, {"difficultystagebg8", "info201"}, {"difficultystageinfo", "info900"},
        {"diffbg", "image007"}, {"diffa", "image000"}, {"diffb", "image009"}};
    // Inside this loop key is the sprite name from the pair and hides the helper key().
    for (const auto& [key, texture] : pictures) EXPECT_EQ(textureOf(key), texture) << key;
    // The badge's parts stand on one left edge, as on a floor tile.
    EXPECT_DOUBLE_EQ(left("diffa"), left("diffbg"));
    EXPECT_DOUBLE_EQ(left("diffb"), left("diffbg"));
    // A number is a list of glyphs and not one sprite, so its place among the children is asked
    // with numberOrder instead of orderOf.
    EXPECT_EQ(img.glyphs("dnum")->size(), 4u);
    // The badge's backdrop lies under the badge, the description above it.
    const std::string layer = "difficultystage";
    EXPECT_LT(orderOf("difficultystagebg19", layer), orderOf("diffbg", layer));
    EXPECT_EQ(orderOf("diffbg", layer), orderOf("difficultystageinfo", layer) + 1);
    EXPECT_EQ(numberOrder("dnum", layer), orderOf("diffb", layer) + 1);
}

TEST_F(DifficultyScreenBuildTest, BossSlotsAndDifficultiesAreMadeSlotBySlotWithFramesOnTop) {
    const std::string layer = "difficultystage";
    // Running child index, stepped once per part. Slots 0 to 2 take four indexes each (hero,
    // frame, button, name) and slots 3 to 5 take two, so floorhero3 is expected 12 after
    // floorhero0 and floorherobg5 17 after it.
    int next = orderOf("floorhero0", layer);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE("slot " + std::to_string(i));
        EXPECT_DOUBLE_EQ(top(key("floorhero", i)), top("floorhero0"));
        // The frame may be offset from its hero, but by the same amount in each slot as in slot 0.
        EXPECT_DOUBLE_EQ(left(key("floorherobg", i)) - left(key("floorhero", i)), left("floorherobg0") - left("floorhero0"));
        EXPECT_DOUBLE_EQ(top(key("floorherobg", i)), top("floorherobg0"));
        if (i > 0) {
            EXPECT_GT(left(key("floorhero", i)), left(key("floorhero", i - 1)));
        }
        EXPECT_EQ(textureOf(key("floorhero", i)), "mob001");
        EXPECT_EQ(textureOf(key("floorherobg", i)), "button104");
        EXPECT_EQ(orderOf(key("floorhero", i), layer), next++);
        EXPECT_EQ(orderOf(key("floorherobg", i), layer), next++);
        // There are six boss slots but three difficulties. The skip has to come after the two boss
        // order checks, or next would fall behind for slots 3 to 5.
        if (i >= 3) continue;
        // Each name on its own frame.
        EXPECT_DOUBLE_EQ(left(key("difficultyname", i)), left(key("difficultybutton", i)));
        EXPECT_DOUBLE_EQ(top(key("difficultyname", i)), top(key("difficultybutton", i)));
        EXPECT_DOUBLE_EQ(top(key("difficultybutton", i)), top("fight"));
        // Frame first, then name: in the other order the frame would cover the name.
        for (const char* part : {"difficultybutton", "difficultyname"}) {
            EXPECT_EQ(orderOf(key(part, i), layer), next++) << part;
        }
        EXPECT_EQ(textureOf(key("difficultybutton", i)), "button104");
        EXPECT_EQ(textureOf(key("difficultyname", i)), "image020");
    }
    EXPECT_FALSE(img.has("difficultybutton3"));
}

TEST_F(DifficultyScreenBuildTest, TheFightButtonHasNoPrefixAndTheCardDrawsOverEverything) {
    EXPECT_FALSE(img.has("difficultystagefight"));
    EXPECT_EQ(textureOf("fightbuttonup"), "button020");
    EXPECT_EQ(middleOf("fight"), "button019");
    EXPECT_DOUBLE_EQ(top("difficultystageclose"), top("fight"));
    EXPECT_LT(left("fight"), left("difficultystageclose"));
    EXPECT_EQ(middleOf("difficultystageclose"), "button016");

    const auto& screen = sparr.at("difficultystage");
    const auto& card = sparr.at("diffinfostage");
    EXPECT_FALSE(screen.visible());
    EXPECT_FALSE(card.visible());
    // With n children the card sits at n - 1 and fight at n - 2. A part added after the card would
    // be drawn over it.
    EXPECT_EQ(screen.getChildIndex(&card), screen.numChildren() - 1);
    EXPECT_EQ(orderOf("fight", "difficultystage"), screen.numChildren() - 2);
}

// Value i stands in column i / 3 and row i % 3. Value 4, for example, shares its left edge with
// value 3 and its height with value 1.
TEST_F(DifficultyScreenBuildTest, TheBossCardLaysOutTwoColumnsOfValues) {
    EXPECT_GT(top("diffinfostagename"), top("diffinfostagetype"));
    EXPECT_EQ(textureOf("diffinfostagetype"), "mob001");
    EXPECT_EQ(textureOf("diffinfostagename"), "mob100n");
    const char* labels[] = {"info242", "info233", "info233", "info229", "info236", "info236"};
    const std::string card = "diffinfostage";
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE("value " + std::to_string(i));
        // This local hides the fixture's left(), so edges below are asked as
        // PanelBuildFixture::left().
        const bool left = i < 3;
        const std::string icon = card + "icon" + std::to_string(i), number = card + "num" + std::to_string(i);
        const std::string columnTop = std::to_string(left ? 0 : 3), rowStart = std::to_string(i % 3);
        EXPECT_DOUBLE_EQ(PanelBuildFixture::left(icon), PanelBuildFixture::left(card + "icon" + columnTop));
        EXPECT_DOUBLE_EQ(top(icon), top(card + "icon" + rowStart));
        EXPECT_EQ(textureOf(icon), labels[i]);
        EXPECT_DOUBLE_EQ(numberLeft(number), numberLeft(card + "num" + columnTop));
        EXPECT_DOUBLE_EQ(numberTop(number), numberTop(card + "num" + rowStart));
        // Values 0 and 3 head their columns. Without this test value 3 would be compared with
        // value 2, which stands lower in the other column.
        if (i % 3) {
            EXPECT_GT(top(icon), top(card + "icon" + std::to_string(i - 1)));
        }
        EXPECT_GT(numberLeft(number), PanelBuildFixture::left(icon));
        EXPECT_EQ(img.glyphs(number)->size(), 4u);
        // Pictures first, then the numbers over them, each run in index order.
        EXPECT_EQ(orderOf(icon, card), 2 + i);
        // Two children come before the icons, so the icons fill indexes 2 to 7 and the numbers 8
        // to 13.
        EXPECT_EQ(numberOrder(number, card), 8 + i);
    }
}

TEST_F(DifficultyScreenBuildTest, TheGamesPicturesFitTheSectionsAndTheCard) {
    // The build in SetUp ran before this switch, so the screen has to be built again for the new
    // tables to count.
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
    // A chain of fits: the name within its frame, the frame within the row's box, and the frame
    // clear of the fight button.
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
    // The name stands lower than the type picture, so it is held against icon 2, the lowest label
    // of the left column.
    EXPECT_LT(right("diffinfostagename"), left("diffinfostageicon2"));
    EXPECT_LE(right("diffinfostageicon0"), numberLeft("diffinfostagenum0"));
    EXPECT_FALSE(overlap("difficultystagebg2", "diffinfostageicon0"));
    // The faults come back as text, so comparing with an empty string prints them when the test
    // fails.
    EXPECT_EQ(layoutFaults("difficultystage"), "");
    EXPECT_EQ(layoutFaults("diffinfostage"), "");
    EXPECT_TRUE(reports.empty());
}

}  // namespace
}  // namespace game::test
