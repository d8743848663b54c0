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
    put(UnitKind::mob, monster(17), 0);
    put(UnitKind::mob, -1, 1);
    put(UnitKind::mob, monster(40), 3);
    put(UnitKind::building, building(100));
    put(UnitKind::building, building(100, "build003"));  // a later building on the same tile wins the map
    put(UnitKind::hero, unit(60, {{S::texture, "mob104"}, {S::hp, 4}, {S::maxHp, 4}, {S::attack, 2}, {S::range, 1}, {S::worth, 3}}));
    put(UnitKind::heroBuilding, building(300, "build010"));
    put(UnitKind::neutral, unit(200, {{S::texture, "build009"}}, false));
    put(UnitKind::grave, unit(201, {{S::texture, "build016"}}, false));
    build();

    EXPECT_EQ(board().firstFreeIndex(sysinfo, UnitKind::mob), 2);
    EXPECT_EQ(board().firstFreeIndex(sysinfo, UnitKind::building), 2) << "no hole: the list's end";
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
    EXPECT_EQ(decode(battle().get(BR::playerPower)), 8);
    EXPECT_EQ(decode(battle().get(BR::heroPower)), 3);
    for (int tile = 0; tile < kTiles; ++tile) ASSERT_FALSE(shown("move" + std::to_string(tile))) << tile;
    EXPECT_TRUE(errorLog().empty()) << errorLog();
}

// A continued battle carries its sums; a new build counts the units again from 0, and
// clears the views of the board before.
TEST_F(BoardUnitsTest, ARebuildStartsItsSumsAndLayersAfresh) {
    put(UnitKind::mob, monster(17));
    battle().set(BR::playerPower, encode(50));
    battle().set(BR::heroPower, encode(50));
    battle().set(BR::lostPower, encode(6));
    build();
    build();
    EXPECT_EQ(decode(battle().get(BR::playerPower)), 4);
    EXPECT_EQ(decode(battle().get(BR::heroPower)), 0);
    EXPECT_EQ(decode(battle().get(BR::lostPower)), 6) << "losses are not the build's";
    EXPECT_EQ(sparr.at("Peoplestage").numChildren(), 1);
    EXPECT_EQ(sparr.at("HPstage").numChildren(), 1);
}

TEST_F(BoardUnitsTest, RockLiesBeneathTheOtherGroundInTileOrder) {
    setTile(3, Ground::rock);
    setTile(20, Ground::rock + 1);
    setTile(5, Ground::neutral + 4);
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
    setTile(3, Ground::player + 2);
    board().paintTile(sparr, sysinfo, img, 3, Ground::player + 2);
    EXPECT_EQ(textureOf("land3"), "map202");
    EXPECT_EQ(ground.childAt(0), img.get("land3"));
    EXPECT_TRUE(ground.isFlattened());
}

TEST_F(BoardUnitsTest, AnEmptyRunStateGivesAnEmptyPaintedBoard) {
    build();
    EXPECT_EQ(sparr.at("Peoplestage").numChildren(), 0);
    EXPECT_EQ(sparr.at("HPstage").numChildren(), 0);
    EXPECT_TRUE(board().mobSites.empty() && board().heroSites.empty() && board().buildingSites.empty());
    EXPECT_EQ(board().firstFreeIndex(sysinfo, UnitKind::mob), 0);
}

// Saved battles are outside input: a site off the board or a tile value that is no
// number stops the build with an error, never a placement off the grid.
TEST_F(BoardUnitsTest, ABadSiteOrTileValueIsRefused) {
    put(UnitKind::mob, monster(357));
    EXPECT_THROW(build(), core::GameError);
    newRun();
    sysinfo.runState.get(RS::tiles).set(9, "../x");
    EXPECT_THROW(build(), core::GameError);
    newRun();
    put(UnitKind::mob, monster(10, {{S::texture, "../../etc"}}));
    EXPECT_THROW(build(), core::GameError) << "texture names from records go through the name check";
}

}  // namespace
}  // namespace game::test
