#include "board/BoardUnits.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "board/BoardSample.h"
#include "core/GameError.h"
#include "support/BattleBoard.h"

namespace game::test {
namespace {

using S = UnitSlot;

// A monster of worth 4 and a hero of worth 3, as the board's power sums count them.
core::Value monster(const std::string& picture = "mob001") {
    return unitRecord(picture, {{S::hp, 5}, {S::maxHp, 8}, {S::defence, 1}, {S::attack, 3}, {S::range, 1},
                                {S::shield, 2}, {S::canMove, true}, {S::worth, 4}, {S::actionPoints, 2},
                                {S::maxActionPoints, 3}});
}
core::Value heroRecord() {
    return unitRecord("mob104", {{S::hp, 4}, {S::maxHp, 4}, {S::attack, 2}, {S::range, 1}, {S::worth, 3}});
}
core::Value building(const char* picture) {
    return unitRecord(picture, {{S::hp, 10}, {S::maxHp, 10}, {S::defence, 2}, {S::attack, 2}, {S::range, 2},
                                {S::shield, 0}, {S::actionPoints, 1}, {S::maxActionPoints, 1}});
}

class BoardUnitsTest : public BattleBoard {
protected:
    void rebuild() { board().buildBoard(sparr, sysinfo, img); }
    double power(int entry) const { return decode(battleRecord().get(entry)); }
};

TEST_F(BoardUnitsTest, KindNamesAndTheirAbsence) {
    const std::pair<int, const char*> names[] = {{UnitKind::mob, "mob"},
                                                 {UnitKind::hero, "hero"},
                                                 {UnitKind::building, "building"},
                                                 {UnitKind::heroBuilding, "herobuilding"},
                                                 {UnitKind::neutral, "neutralbuilding"},
                                                 {UnitKind::grave, "deadhero"},
                                                 {2, ""}, {6, ""}, {-1, ""}};
    for (const auto& [kind, name] : names) EXPECT_EQ(BoardUnits::kindName(kind), name) << kind;
}

// A continued battle carries its sums; a new build counts the units again from 0, and
// clears the views of the board before.
TEST_F(BoardUnitsTest, ARebuildStartsItsSumsAndLayersAfresh) {
    const double bossWorth = slot(UnitKind::mob, 0, S::worth);
    put(UnitKind::mob, 17, monster());
    battleRecord().set(BR::playerPower, encode(50));
    battleRecord().set(BR::heroPower, encode(50));
    battleRecord().set(BR::lostPower, encode(6));
    rebuild();
    rebuild();
    EXPECT_EQ(power(BR::playerPower), bossWorth + 4);
    EXPECT_EQ(power(BR::heroPower), 0);
    EXPECT_EQ(power(BR::lostPower), 6) << "losses are not the build's";
    EXPECT_EQ(sparr.at("Peoplestage").numChildren(), 3) << "the core, the boss and the monster";
    EXPECT_EQ(sparr.at("HPstage").numChildren(), 3);
}

TEST_F(BoardUnitsTest, RockLiesBeneathTheOtherGroundInTileOrder) {
    rock(3);
    sysinfo.runState.get(RS::tiles).set(20, Ground::rock + 1);
    sysinfo.runState.get(RS::tiles).set(5, Ground::neutral + 4);
    rebuild();
    const auto& ground = sparr.at("landstage");
    std::vector<int> expected = {3, 20};
    for (int tile = 0; tile < RS::tileCount; ++tile) {
        if (tile != 3 && tile != 20) expected.push_back(tile);
    }
    for (int i = 0; i < RS::tileCount; ++i) {
        ASSERT_EQ(ground.childAt(i), img.get("land" + std::to_string(expected[i]))) << i;
    }
    EXPECT_EQ(textureOf("land3"), "map500");
    EXPECT_EQ(textureOf("land5"), "map304");
    EXPECT_EQ(textureOf("land6"), "map" + std::to_string(sysinfo.runState.get(RS::tiles).get(6).toInteger()));
    EXPECT_TRUE(ground.isFlattened());

    // A repaint changes the picture, never the place.
    sysinfo.runState.get(RS::tiles).set(3, Ground::player + 2);
    board().paintTile(sparr, sysinfo, img, 3, Ground::player + 2);
    EXPECT_EQ(textureOf("land3"), "map202");
    EXPECT_EQ(ground.childAt(0), img.get("land3"));
    EXPECT_TRUE(ground.isFlattened());
}

// Saved battles of shapes no battle start makes: lists with holes and entries under
// removal, two buildings on one tile, every list empty, sites off the board. Each is
// drawn over a run state made by hand, with every list empty and the board's record.
class HandMadeBoardTest : public BoardUnitsTest {
protected:
    void SetUp() override {
        BoardUnitsTest::SetUp();
        sysinfo.runState = emptyRunState(sysinfo, SampleLayout::window());
    }
    // Puts the unit on the tile at the index of its list; the list grows with holes.
    void at(int kind, int index, int tile, core::Value unit) {
        unit.set(UnitKey::site, tile);
        if (kind == UnitKind::mob || kind == UnitKind::hero) unit.set(UnitKey::state, RunStateBuilder::freshState());
        sysinfo.runState.get(kind).set(index, unit);
    }
    void push(int kind, int tile, const core::Value& unit) {
        at(kind, static_cast<int>(sysinfo.runState.get(kind).length()), tile, unit);
    }
};

// A record, a removal under way, a hole and a record: only the records are units.
TEST_F(HandMadeBoardTest, BuildPlacesRecordsOnlyAndMapsTheirTiles) {
    at(UnitKind::mob, 0, 17, monster());
    sysinfo.runState.get(UnitKind::mob).set(1, -1);
    at(UnitKind::mob, 3, 40, monster());
    push(UnitKind::building, 100, building("build002"));
    push(UnitKind::building, 100, building("build003"));  // a later building on the same tile wins the map
    push(UnitKind::hero, 60, heroRecord());
    push(UnitKind::heroBuilding, 300, building("build010"));
    push(UnitKind::neutral, 200, unitRecord("build009", {}));
    push(UnitKind::grave, 201, unitRecord("build016", {}));
    rebuild();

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
    EXPECT_EQ(power(BR::playerPower), 8);
    EXPECT_EQ(power(BR::heroPower), 3);
    for (int tile = 0; tile < RS::tileCount; ++tile) ASSERT_FALSE(img.at("move" + std::to_string(tile)).visible()) << tile;
    EXPECT_TRUE(errorLog().empty()) << errorLog();
}

TEST_F(HandMadeBoardTest, AnEmptyRunStateGivesAnEmptyPaintedBoard) {
    rebuild();
    EXPECT_EQ(sparr.at("Peoplestage").numChildren(), 0);
    EXPECT_EQ(sparr.at("HPstage").numChildren(), 0);
    EXPECT_TRUE(board().mobSites.empty() && board().heroSites.empty() && board().buildingSites.empty());
    EXPECT_EQ(board().firstFreeIndex(sysinfo, UnitKind::mob), 0);
    EXPECT_EQ(sparr.at("landstage").numChildren(), RS::tileCount) << "every tile painted";
}

// Saved battles are outside input: a site off the board or a tile value that is no
// number stops the build with an error, never a placement off the grid.
TEST_F(HandMadeBoardTest, ABadSiteOrTileValueIsRefused) {
    push(UnitKind::mob, RS::tileCount, monster());
    EXPECT_THROW(rebuild(), core::GameError);
    sysinfo.runState = emptyRunState(sysinfo, SampleLayout::window());
    sysinfo.runState.get(RS::tiles).set(9, "../x");
    EXPECT_THROW(rebuild(), core::GameError);
    sysinfo.runState = emptyRunState(sysinfo, SampleLayout::window());
    push(UnitKind::mob, 10, monster("../../etc"));
    EXPECT_THROW(rebuild(), core::GameError) << "texture names from records go through the name check";
}

}  // namespace
}  // namespace game::test
