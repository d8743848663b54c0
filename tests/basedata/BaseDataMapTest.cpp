/*
 * Checks the level maps as plain data, loading the map tables without starting a game. A level is
 * a flat, row-by-row list of tiles, in which numbers are ground and short texts are markers.
 * Helpers extract markers in tile order, and the tests use them to check the allowed codes, the
 * agreement with the floor table and the growth of the floors. Two flood fills answer different
 * questions: one asks whether open ground is connected, the other whether a walker stopped by
 * buildings still gets to its targets.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "basedata/BaseDataFloor.h"
#include "basedata/BaseDataMap.h"

namespace game::test {
namespace {

using core::Value;

constexpr int kColumns = 17;
constexpr int kRows = 21;
// Tile t lies in row t / 17 and column t % 17. Tile 40 is row 2, column 6, and 40 - 17 = 23 is the
// tile straight above it.
constexpr int kTiles = kColumns * kRows;

class BaseDataMapTest : public ::testing::Test {
protected:
    void SetUp() override { maps.loadTables(); }

    struct Level {
        std::string name;
        Value tiles;
    };
    std::vector<Level> allLevels() const {
        std::vector<Level> levels;
        // Story maps are numbered from 1, so index 0 reads "floor 1", while the other kinds keep
        // their index. The spawn-tile test compares against the exact name "challenge 0", so
        // changing this naming changes what it expects.
        auto add = [&](const std::string& kind, const Value& list, std::size_t firstNumber) {
            for (std::size_t i = 0; i < list.length(); ++i) {
                levels.push_back({kind + std::to_string(i + firstNumber), list.get(i)});
            }
        };
        add("floor ", maps.storyMaps, 1);
        add("encounter ", maps.encounterMaps, 0);
        add("challenge ", maps.challengeMaps, 0);
        return levels;
    }
    // The numbers that follow one marker letter, in tile order.
    static std::vector<int> numbersOf(const Value& tiles, char letter) {
        std::vector<int> numbers;
        for (std::size_t t = 0; t < tiles.length(); ++t) {
            const Value tile = tiles.get(t);
            // The size test keeps bare letters away from std::stoi, which throws on an empty
            // string. For the letter d, "d10" gives 10.
            if (tile.isText() && tile.asText().size() > 1 && tile.asText()[0] == letter) {
                numbers.push_back(std::stoi(tile.asText().substr(1)));
            }
        }
        return numbers;
    }
    // Matches the whole text, not the first letter, so searching for "d1" would not find "d10".
    static std::vector<int> tilesOf(const Value& tiles, const std::string& text) {
        std::vector<int> found;
        for (std::size_t t = 0; t < tiles.length(); ++t) {
            if (tiles.get(t) == Value(text)) found.push_back(static_cast<int>(t));
        }
        return found;
    }
    static bool isRock(const Value& tile) { return tile == Value(500); }

    BaseDataMap maps;
};

TEST_F(BaseDataMapTest, HasEveryLevelTheFloorScreensList) {
    EXPECT_EQ(maps.storyMaps.length(), 30u);
    EXPECT_EQ(maps.encounterMaps.length(), 18u);
    EXPECT_EQ(maps.challengeMaps.length(), 2u);
}

TEST_F(BaseDataMapTest, EveryTileIsAGroundCodeOrOneMarker) {
    // One marker letter per text, so the mini-map's first-letter rule never has to choose.
    const std::regex marker("^(w|y|a|b|c|f|d[0-9]+|x[0-9]+|z[0-9]+)$");
    const std::set<int> heroSideBuildings = {6, 8, 10, 12, 13, 14, 17, 18};
    for (const Level& level : allLevels()) {
        SCOPED_TRACE(level.name);
        ASSERT_EQ(level.tiles.length(), static_cast<std::size_t>(kTiles));
        for (std::size_t t = 0; t < level.tiles.length(); ++t) {
            const Value tile = level.tiles.get(t);
            if (tile.isInt()) {
                EXPECT_TRUE(tile == Value(200) || tile == Value(300) || tile == Value(400) || tile == Value(500)) << t;
            } else {
                ASSERT_TRUE(tile.isText()) << t;
                EXPECT_TRUE(std::regex_match(tile.asText(), marker)) << t << " " << tile.asText();
            }
        }
        // The limits are the sizes of the hero and hero boss tables, so a marker's number can be
        // used as an index there. The pattern above leaves no room for a minus sign.
        for (int id : numbersOf(level.tiles, 'x')) EXPECT_LT(id, 27);
        for (int boss : numbersOf(level.tiles, 'z')) EXPECT_LT(boss, 6);
        for (int building : numbersOf(level.tiles, 'd')) EXPECT_TRUE(heroSideBuildings.contains(building)) << building;
    }
}

TEST_F(BaseDataMapTest, EveryLevelHasTheTwoSidesAndNoIsland) {
    for (const Level& level : allLevels()) {
        SCOPED_TRACE(level.name);
        const auto core = tilesOf(level.tiles, "w");
        // Must be an ASSERT, since core[0] is read right after it.
        ASSERT_EQ(core.size(), 1u);
        // One row up in the same column: a core at tile 298 (row 17, column 9) needs its boss at
        // 281. Comparing whole vectors also demands that there is exactly one.
        EXPECT_EQ(tilesOf(level.tiles, "y"), std::vector<int>{core[0] - kColumns});  // the boss starts by the core
        // A level needs at least one hero building, numbered or "f", and below at least one hero.
        EXPECT_FALSE(numbersOf(level.tiles, 'd').empty() && tilesOf(level.tiles, "f").empty());
        EXPECT_FALSE(numbersOf(level.tiles, 'x').empty());
        EXPECT_LE(tilesOf(level.tiles, "f").size(), 1u);

        // Every tile that is not rock can be walked to from the core.
        std::vector<bool> seen(kTiles, false);
        std::deque<int> open = {core[0]};
        // Tiles are marked when they are queued, not when they are taken out, so none enters the
        // queue twice.
        seen[static_cast<std::size_t>(core[0])] = true;
        while (!open.empty()) {
            const int t = open.front();
            open.pop_front();
            const int row = t / kColumns, column = t % kColumns;
            const int steps[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
            for (const auto& step : steps) {
                const int r = row + step[0], c = column + step[1];
                const int next = r * kColumns + c;
                // The row and column tests must come before the seen lookup, because next can lie
                // outside the board. Checking next alone would not do: a step right from tile 16
                // gives 17, which is the first tile of the following row.
                if (r < 0 || r >= kRows || c < 0 || c >= kColumns || seen[static_cast<std::size_t>(next)]) continue;
                // Only rock blocks this search; it passes through buildings, unlike the one in the
                // next test.
                if (isRock(level.tiles.get(next))) continue;
                seen[static_cast<std::size_t>(next)] = true;
                open.push_back(next);
            }
        }
        for (int t = 0; t < kTiles; ++t) {
            if (!isRock(level.tiles.get(t))) {
                EXPECT_TRUE(seen[static_cast<std::size_t>(t)]) << "tile " << t;
            }
        }
    }
}

// A monster without rock walking steps one tile at a time onto ground that holds no
// building; heroes and the boss stand aside or fall, so they do not block the way.
TEST_F(BaseDataMapTest, AMeleeMonsterCanWalkUpToEveryHeroBuilding) {
    auto isBuilding = [](const Value& tile) {
        if (!tile.isText()) return false;
        const char marker = tile.asText()[0];
        return marker == 'w' || marker == 'a' || marker == 'b' || marker == 'd' || marker == 'f';
    };
    auto isHeroBuilding = [](const Value& tile) {
        return tile.isText() && (tile.asText()[0] == 'd' || tile.asText()[0] == 'f');
    };
    for (const Level& level : allLevels()) {
        SCOPED_TRACE(level.name);
        const auto core = tilesOf(level.tiles, "w");
        ASSERT_EQ(core.size(), 1u);
        // Markers for heroes, bosses and spawn tiles remain walkable; rock and buildings do not.
        auto walkable = [&](int t) { return !isRock(level.tiles.get(t)) && !isBuilding(level.tiles.get(t)); };

        // From the tiles beside the core, where the player's monsters come onto the board.
        std::vector<bool> reached(kTiles, false);
        std::deque<int> open;
        // The callback lets one set of border checks serve both the search and the final look
        // around each hero building.
        auto visitNeighbours = [&](int t, const auto& visit) {
            const int row = t / kColumns, column = t % kColumns;
            if (row > 0) visit(t - kColumns);
            if (row < kRows - 1) visit(t + kColumns);
            if (column > 0) visit(t - 1);
            if (column < kColumns - 1) visit(t + 1);
        };
        auto enter = [&](int t) {
            if (reached[static_cast<std::size_t>(t)] || !walkable(t)) return;
            reached[static_cast<std::size_t>(t)] = true;
            open.push_back(t);
        };
        // The search starts from the neighbours because the core is itself a building, which enter
        // would refuse.
        visitNeighbours(core[0], enter);
        while (!open.empty()) {
            const int t = open.front();
            open.pop_front();
            visitNeighbours(t, enter);
        }

        for (int t = 0; t < kTiles; ++t) {
            if (!isHeroBuilding(level.tiles.get(t))) continue;
            bool besideAReachedTile = false;
            // A building is never marked as reached, so it is judged by its neighbours; one
            // reached neighbour is enough.
            visitNeighbours(t, [&](int next) { besideAReachedTile |= reached[static_cast<std::size_t>(next)]; });
            EXPECT_TRUE(besideAReachedTile) << level.tiles.get(t).asText() << " at tile " << t << " (row " << t / kColumns
                                            << ", column " << t % kColumns << ") has no reachable tile beside it";
        }
    }
}

TEST_F(BaseDataMapTest, StoryFloorsPlaceTheFloorTablesHeroesAndBuildings) {
    for (int floor = 0; floor < 30; ++floor) {
        SCOPED_TRACE(floor + 1);
        const Value tiles = maps.storyMaps.get(floor);
        // Compared without sorting: the floor table must list heroes in the order their tiles
        // appear. The buildings below are sorted on both sides, so their order is free.
        EXPECT_EQ(numbersOf(tiles, 'x'), BaseDataFloor::startHeroes(floor));

        std::vector<int> buildings;
        for (int b : numbersOf(tiles, 'd')) {
            if (b != 10) buildings.push_back(100 + b);  // camps are not in the floor table
        }
        // The "f" marker carries no number and counts as unit 108, the same id that "d8" would
        // give.
        if (!tilesOf(tiles, "f").empty()) buildings.push_back(108);
        std::vector<int> expected = BaseDataFloor::heroBuildings(floor);
        std::sort(buildings.begin(), buildings.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(buildings, expected);

        // Each fifth floor holds one hero boss, numbered by chapter: index 4 is floor 5 and
        // expects boss 0, index 29 is floor 30 and expects boss 5. Other floors must have none.
        const bool chapterEnd = (floor + 1) % 5 == 0;
        EXPECT_EQ(numbersOf(tiles, 'z'), chapterEnd ? std::vector<int>{(floor + 1) / 5 - 1} : std::vector<int>{});
    }
}

TEST_F(BaseDataMapTest, StoryFloorsGrowFromASmallFirstFloor) {
    // Later floors put rock in the way, but the field itself never narrows.
    auto extent = [&](int floor) {
        const Value tiles = maps.storyMaps.get(floor);
        std::set<int> rows, columns;
        int open = 0;
        for (int t = 0; t < kTiles; ++t) {
            if (isRock(tiles.get(t))) continue;
            ++open;
            // The sets count distinct rows and columns with at least one open tile, so rock inside
            // the field does not shrink the extent unless it fills a whole line.
            rows.insert(t / kColumns);
            columns.insert(t % kColumns);
        }
        return std::tuple{rows.size(), columns.size(), open};
    };
    const auto [firstRows, firstColumns, firstOpen] = extent(0);
    // Of 357 tiles, at most 80 are open on the first floor and at least 300 on the last. In
    // between, only rows and columns are compared.
    EXPECT_LE(firstOpen, 80);
    EXPECT_GE(std::get<2>(extent(29)), 300);
    for (int floor = 1; floor < 30; ++floor) {
        const auto [rows, columns, open] = extent(floor);
        const auto [lastRows, lastColumns, lastOpen] = extent(floor - 1);
        EXPECT_GE(rows, lastRows) << floor + 1;
        EXPECT_GE(columns, lastColumns) << floor + 1;
    }
}

TEST_F(BaseDataMapTest, OnlyTheFirstChallengeHasSpawnTiles) {
    for (const Level& level : allLevels()) {
        const bool expected = level.name == "challenge 0";
        EXPECT_EQ(!tilesOf(level.tiles, "c").empty(), expected) << level.name;
    }
}

TEST_F(BaseDataMapTest, LoadingAgainGivesTheSameTables) {
    // A deep copy is needed: if loading rewrote the same array in place, a plain handle would
    // follow it and the comparison could not fail.
    const Value before = maps.encounterMaps.deepCopy();
    maps.loadTables();
    EXPECT_EQ(maps.encounterMaps, before);
}

}  // namespace
}  // namespace game::test
