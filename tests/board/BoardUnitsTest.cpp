#include "board/BoardUnits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/BoardFixture.h"

namespace game::test {
namespace {

class BoardUnitsTest : public BoardFixture {};

TEST_F(BoardUnitsTest, KindNamesAndTheirAbsence) {
    const std::pair<int, const char*> names[] = {{0, "mob"},          {1, "hero"},
                                                 {3, "building"},     {4, "herobuilding"},
                                                 {5, "neutralbuilding"}, {9, "deadhero"},
                                                 {2, ""},             {6, ""}, {-1, ""}};
    for (const auto& [kind, name] : names) EXPECT_EQ(BoardUnits::kindName(kind), name) << kind;
}

// A record, a removal under way, a hole and a record: only the records are units.
TEST_F(BoardUnitsTest, BuildPlacesRecordsOnlyAndMapsTheirTiles) {
    put(0, monster(17), 0);
    put(0, -1, 1);
    put(0, monster(40), 3);
    put(3, building(100));
    put(3, building(100, "build003"));  // a later building on the same tile wins the map
    put(1, unit(60, {{0, "mob104"}, {1, 4}, {2, 4}, {7, 2}, {8, 1}, {55, 3}}));
    put(4, building(300, "build010"));
    put(5, unit(200, {{0, "build009"}}, false));
    put(9, unit(201, {{0, "build016"}}, false));
    build();

    EXPECT_EQ(board().firstFreeIndex(sysinfo, 0), 2);
    EXPECT_EQ(board().firstFreeIndex(sysinfo, 3), 2) << "no hole: the list's end";
    const std::map<int, int> mobs = {{17, 0}, {40, 3}};
    EXPECT_EQ(board().mobSites, mobs);
    EXPECT_EQ(board().buildingSites, (std::map<int, int>{{100, 1}}));
    EXPECT_EQ(board().heroSites, (std::map<int, int>{{60, 0}}));
    EXPECT_EQ(board().heroBuildingSites, (std::map<int, int>{{300, 0}}));
    EXPECT_EQ(board().neutralSites, (std::map<int, int>{{200, 0}}));
    EXPECT_EQ(board().deadHeroSites, (std::map<int, int>{{201, 0}}));

    EXPECT_TRUE(sparr.has("mobstage0"));
    EXPECT_FALSE(sparr.has("mobstage1"));
    EXPECT_FALSE(sparr.has("mobstage2"));
    EXPECT_TRUE(sparr.has("mobstage3"));
    // Monsters lowest, then buildings, heroes, hero buildings, neutral buildings, graves.
    const std::vector<std::string> order = {"mobstage0",          "mobstage3",         "buildingstage0",
                                            "buildingstage1",     "herostage0",        "herobuildingstage0",
                                            "neutralbuildingstage0", "deadherostage0"};
    const auto& people = sparr.at("Peoplestage");
    ASSERT_EQ(people.numChildren(), static_cast<int>(order.size()));
    for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(people.childAt(i), sparr.get(order[i])) << order[i];
    EXPECT_EQ(sparr.at("HPstage").numChildren(), static_cast<int>(order.size()));
    EXPECT_EQ(sparr.at("HPstage").childAt(0), sparr.get("mobinfostage0"));

    // Two monsters of worth 4 and one hero of worth 3 on the board.
    EXPECT_EQ(decode(battle().get(8)), 8);
    EXPECT_EQ(decode(battle().get(9)), 3);
    for (int tile = 0; tile < kTiles; ++tile) ASSERT_FALSE(shown("move" + std::to_string(tile))) << tile;
    EXPECT_TRUE(errorLog().empty()) << errorLog();
}

// A continued battle carries its sums; a new build counts the units again from 0, and
// clears the views of the board before.
TEST_F(BoardUnitsTest, ARebuildStartsItsSumsAndLayersAfresh) {
    put(0, monster(17));
    battle().set(8, encode(50));
    battle().set(9, encode(50));
    battle().set(7, encode(6));
    build();
    build();
    EXPECT_EQ(decode(battle().get(8)), 4);
    EXPECT_EQ(decode(battle().get(9)), 0);
    EXPECT_EQ(decode(battle().get(7)), 6) << "losses are not the build's";
    EXPECT_EQ(sparr.at("Peoplestage").numChildren(), 1);
    EXPECT_EQ(sparr.at("HPstage").numChildren(), 1);
}

TEST_F(BoardUnitsTest, RockLiesBeneathTheOtherGroundInTileOrder) {
    setTile(3, 500);
    setTile(20, 501);
    setTile(5, 304);
    build();
    const auto& ground = sparr.at("landstage");
    std::vector<int> expected = {3, 20};
    for (int tile = 0; tile < kTiles; ++tile) {
        if (tile != 3 && tile != 20) expected.push_back(tile);
    }
    for (int i = 0; i < kTiles; ++i) {
        ASSERT_EQ(ground.childAt(i), img.get("land" + std::to_string(expected[i]))) << i;
    }
    EXPECT_EQ(textureOf("land3"), "map500");
    EXPECT_EQ(textureOf("land5"), "map304");
    EXPECT_EQ(textureOf("land6"), "map200");
    EXPECT_TRUE(ground.isFlattened());

    // A repaint changes the picture, never the place.
    setTile(3, 202);
    board().paintTile(sparr, sysinfo, img, 3, 202);
    EXPECT_EQ(textureOf("land3"), "map202");
    EXPECT_EQ(ground.childAt(0), img.get("land3"));
    EXPECT_TRUE(ground.isFlattened());
}

TEST_F(BoardUnitsTest, AnEmptyRunStateGivesAnEmptyPaintedBoard) {
    build();
    EXPECT_EQ(sparr.at("Peoplestage").numChildren(), 0);
    EXPECT_EQ(sparr.at("HPstage").numChildren(), 0);
    EXPECT_TRUE(board().mobSites.empty() && board().heroSites.empty() && board().buildingSites.empty());
    EXPECT_EQ(board().firstFreeIndex(sysinfo, 0), 0);
}

// Saved battles are outside input: a site off the board or a tile value that is no
// number stops the build with an error, never a placement off the grid.
TEST_F(BoardUnitsTest, ABadSiteOrTileValueIsRefused) {
    put(0, monster(357));
    EXPECT_THROW(build(), core::GameError);
    newRun();
    sysinfo.runState.get(6).set(9, "../x");
    EXPECT_THROW(build(), core::GameError);
    newRun();
    put(0, monster(10, {{0, "../../etc"}}));
    EXPECT_THROW(build(), core::GameError) << "texture names from records go through the name check";
}

}  // namespace
}  // namespace game::test
