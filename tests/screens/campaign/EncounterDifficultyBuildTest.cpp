/*
 * Checks the tree that EncounterDifficultyBuild::build makes: a mini-map of 17 by 21 cells, two
 * pairs of close and fight buttons on one row, and a hidden boss card on top. One test also builds
 * the story screen into the same layer and compares the two, so moving a shared row in only one of
 * them fails. The last test switches the tables and builds again to see that map, pictures and
 * buttons fit.
 */
#include "screens/campaign/EncounterDifficultyBuild.h"

#include <gtest/gtest.h>

#include <string>

#include "screens/campaign/DifficultyScreenBuild.h"
#include "ui/MenuBuildFixture.h"

namespace game::test {
namespace {

class EncounterDifficultyBuildTest : public MenuBuildFixture {
protected:
    void SetUp() override {
        MenuBuildFixture::SetUp();
        build();
    }
    void build() {
        layer("menustage");
        EncounterDifficultyBuild::build(context(), "menustage");
    }
    // Names the map cell of a board tile. Tiles are numbered row by row, 17 to a row, so cell(18)
    // is "diffland18", column 1 of row 1.
    static std::string cell(int tile) { return "diffland" + std::to_string(tile); }
};

TEST_F(EncounterDifficultyBuildTest, TheMiniMapHasACellForEveryBoardTileRowByRow) {
    for (int tile = 0; tile < 357; ++tile) {
        // Each cell is held against the head of its column and the start of its row. Tile 40 is
        // column 6 of row 2, so it shares its left edge with cell 6 and its top with cell 34.
        const int column = tile % 17, row = tile / 17;
        // ASSERT stops at the first wrong cell, where EXPECT could report hundreds.
        ASSERT_DOUBLE_EQ(left(cell(tile)), left(cell(column))) << tile;
        ASSERT_DOUBLE_EQ(top(cell(tile)), top(cell(row * 17))) << tile;
        // In column 0 the tile before is the end of the row above, so there is no left neighbour
        // to compare.
        if (column > 0) {
            ASSERT_GT(left(cell(tile)), left(cell(tile - 1))) << tile;
        }
        if (row > 0) {
            ASSERT_GT(top(cell(tile)), top(cell(tile - 17))) << tile;
        }
        ASSERT_EQ(textureOf(cell(tile)), "image236") << tile;
    }
    EXPECT_FALSE(img.has(cell(357)));
    // Made column by column: the cell under cell 0 follows it, the next column after 21 cells.
    const std::string layer = "difficulty2stage";
    // Numbering goes by rows but creation by columns, so a cell's child index is column * 21 + row
    // after cell 0. Cell 356 is column 16, row 20, which gives 16 * 21 + 20 = 356.
    EXPECT_EQ(orderOf(cell(17), layer), orderOf(cell(0), layer) + 1);
    EXPECT_EQ(orderOf(cell(1), layer), orderOf(cell(0), layer) + 21);
    EXPECT_EQ(orderOf(cell(356), layer), orderOf(cell(0), layer) + 356);

    // The map's backdrop under the cells; the two level pictures share one place.
    EXPECT_LT(orderOf("difficulty2stagebg9", layer), orderOf(cell(0), layer));
    // Centres are compared instead of left edges, so the two pictures may differ in width.
    EXPECT_DOUBLE_EQ(centreX("difficulty2stageinfo"), centreX("difficulty2stageotherinfo"));
    EXPECT_DOUBLE_EQ(top("difficulty2stageinfo"), top("difficulty2stageotherinfo"));
    EXPECT_EQ(textureOf("difficulty2stageinfo"), "map801");
    EXPECT_EQ(textureOf("difficulty2stageotherinfo"), "map700n");
}

TEST_F(EncounterDifficultyBuildTest, BothButtonPairsCarryThePrefixAndStandOnTheDifficultyRow) {
    // The bare name fight is the story screen's, and both screens' sprites can be in the same img,
    // so this screen has to use its prefix.
    EXPECT_FALSE(img.has("fight"));
    struct Place {
        const char* key;
        const char* face;
        const char* middle;
    };
    const Place buttons[] = {{"difficulty2stageclose", "button015", "button016"},
                             {"difficulty2stagefight", "button020", "button019"},
                             {"difficulty2stageclose2", "button015", "button016"},
                             {"difficulty2stagefight2", "button020", "button019"}};
    const std::string layer = "difficulty2stage";
    // Below any child index, so the first button passes. The loop then demands rising indexes in
    // table order and leaves the last button's index here for the card check at the end.
    int previous = -1;
    for (const Place& b : buttons) {
        EXPECT_DOUBLE_EQ(top(b.key), top("difficulty2stageclose")) << b.key;
        EXPECT_EQ(textureOf(std::string(b.key) + "buttonup"), b.face) << b.key;
        EXPECT_EQ(middleOf(b.key), b.middle) << b.key;
        // The build hides neither pair; choosing between them is not its task.
        EXPECT_TRUE(img.at(b.key).visible()) << b.key;
        EXPECT_GT(orderOf(b.key, layer), previous) << b.key;
        previous = orderOf(b.key, layer);
    }
    // The pairs are mirrored: fight is left of close in the first and right of it in the second.
    EXPECT_LT(left("difficulty2stagefight"), left("difficulty2stageclose"));
    EXPECT_LT(left("difficulty2stageclose2"), left("difficulty2stagefight2"));
    EXPECT_GT(orderOf("difficulty2stageclose", layer), orderOf(cell(356), layer));

    const auto& card = sparr.at("diffinfo2stage");
    EXPECT_FALSE(card.visible());
    EXPECT_EQ(sparr.at(layer).getChildIndex(&card), sparr.at(layer).numChildren() - 1);
    EXPECT_EQ(sparr.at(layer).getChildIndex(&card), previous + 1);
}

// The boss row, the difficulty row and the card stand where the story screen has them.
TEST_F(EncounterDifficultyBuildTest, SharesTheStoryScreensRowsAndCard) {
    // SetUp has already built the encounter screen, so both now exist side by side and can be
    // compared by name.
    DifficultyScreenBuild::build(context(), "menustage");
    ASSERT_EQ(line("difficultystagebg1"), line("difficulty2stagebg1"));
    // Takes the story name first and the encounter name second; they differ by a 2 inside, as
    // floorhero3 and floor2hero3 do.
    const auto samePlace = [this](const std::string& story, const std::string& encounter) {
        EXPECT_DOUBLE_EQ(left(story), left(encounter)) << encounter;
        EXPECT_DOUBLE_EQ(top(story), top(encounter)) << encounter;
        EXPECT_EQ(textureOf(story), textureOf(encounter)) << encounter;
    };
    for (int i = 0; i < 6; ++i) {
        const std::string n = std::to_string(i);
        samePlace("floorhero" + n, "floor2hero" + n);
        samePlace("floorherobg" + n, "floor2herobg" + n);
        samePlace("diffinfostageicon" + n, "diffinfo2stageicon" + n);
        EXPECT_DOUBLE_EQ(numberLeft("diffinfostagenum" + n), numberLeft("diffinfo2stagenum" + n));
        EXPECT_DOUBLE_EQ(numberTop("diffinfostagenum" + n), numberTop("diffinfo2stagenum" + n));
        if (i < 3) {
            samePlace("difficultybutton" + n, "difficulty2button" + n);
            samePlace("difficultyname" + n, "difficulty2name" + n);
        }
    }
    samePlace("diffinfostagetype", "diffinfo2stagetype");
    samePlace("diffinfostagename", "diffinfo2stagename");
}

TEST_F(EncounterDifficultyBuildTest, TheGamesPicturesFitTheMapItsBackdropAndTheBar) {
    useGameTables();
    build();
    for (int tile = 0; tile < 357; ++tile) ASSERT_TRUE(inside(cell(tile), "difficulty2stagebg9")) << tile;
    EXPECT_FALSE(overlap(cell(0), cell(1)));
    EXPECT_FALSE(overlap(cell(0), cell(17)));
    for (const char* part : {"difficulty2stagebg9", "difficulty2stageinfo", "difficulty2stageotherinfo",
                             "difficulty2stagebg5"}) {
        EXPECT_TRUE(inside(part, "difficulty2stagebg3")) << part;
    }
    // From top to bottom come bg5, the level picture and the map's backdrop; they may touch but
    // not overlap.
    EXPECT_LE(bottom("difficulty2stageinfo"), top("difficulty2stagebg9"));
    EXPECT_LE(bottom("difficulty2stagebg5"), top("difficulty2stageinfo"));
    // Overlap is tested within each pair only, so a button of one pair may lie over one of the
    // other.
    EXPECT_FALSE(overlap("difficulty2stageclose", "difficulty2stagefight"));
    EXPECT_FALSE(overlap("difficulty2stageclose2", "difficulty2stagefight2"));
    EXPECT_EQ(layoutFaults("difficulty2stage"), "");
    EXPECT_EQ(layoutFaults("diffinfo2stage"), "");
    EXPECT_TRUE(reports.empty());
}

}  // namespace
}  // namespace game::test
