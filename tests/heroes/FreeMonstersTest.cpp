/*
 * Fills a battle record and the spawn tables from a table row, calls spawnFreeMob once and
 * compares the monster list, the count already given, the ground and the board's set of monster
 * sites with the row. An expected tile of -1 means that no monster may be added and the count must
 * stay. The rows vary the challenge code, the turn, the allowance used, the occupied tiles and the
 * monster type.
 */
#include <gtest/gtest.h>

#include <vector>

#include "heroes/FreeMonsters.h"
#include "heroes/HeroUnits.h"

namespace game::test {
namespace {

using core::Value;

struct SpawnCase {
    const char* what;
    int code, turn, given;
    std::vector<int> occupied;  // spawn tiles with a monster on them
    int type;                   // the one listed type
    int expectedTile;           // -1: nothing is placed
};

// Spawn tiles 10, 11, 12 in that order; tile 12 is rock and its table entry says
// that no ordinary monster fits there, tile 10 and 11 fit.
class FreeMonstersTest : public BattleBoard, public ::testing::WithParamInterface<SpawnCase> {
protected:
    FreeMonstersTest() : BattleBoard(HeroUnits::field()) {}
    void spawnLevel(const SpawnCase& c) {
        level(c.code);
        const Value record = battleRecord();
        record.set(BR::turn, c.turn);
        record.set(BR::freeMonsters, encode(c.given));
        record.set(BR::freeMonsterTypes, Value::array({c.type}));
        sysinfo.runState.set(RS::spawnTiles, Value::array({10, 11, 12}));
        // A tile's key selects its entry in spawnFits: tiles 10 and 11 have key 1 and find a 1,
        // tile 12 has key 2 and finds a 0.
        Value keys = Value::array(RS::tileCount);
        keys.set(10, 1);
        keys.set(11, 1);
        keys.set(12, 2);
        sysinfo.runState.set(RS::spawnKeys, keys);
        sysinfo.runState.set(RS::spawnFits, Value::array({0, 1, 0}));
        rock(12);
        for (int t : c.occupied) put(UnitKind::mob, t, HeroUnits::monster(6));
    }
};

// The rows agree with one monster per ten turns: turn 8 allows none, turn 10 one and turn 20 two,
// and one comes while given is below that.
TEST_P(FreeMonstersTest, ComeOnEvenTurnsAsTheAllowanceGrows) {
    const SpawnCase& c = GetParam();
    spawnLevel(c);
    // Monsters on the occupied tiles are counted already, so a new one is found at this index.
    const std::size_t before = sysinfo.runState.get(UnitKind::mob).length();
    FreeMonsters().spawnFreeMob(sparr, sysinfo, img);
    const Value monsters = sysinfo.runState.get(UnitKind::mob);
    if (c.expectedTile < 0) {
        EXPECT_EQ(monsters.length(), before) << c.what;
        EXPECT_EQ(decode(battleRecord().get(BR::freeMonsters)), c.given) << c.what;
        return;
    }
    // Stops the test here, as the entry read next exists just when a monster was added.
    ASSERT_EQ(monsters.length(), before + 1) << c.what;
    const Value placed = monsters.get(before);
    EXPECT_EQ(placed.get(UnitKey::site).toNumber(), c.expectedTile) << c.what;
    EXPECT_EQ(placed.get(UnitSlot::texture), sysinfo.data->mobs.get(c.type).get(UnitSlot::texture)) << c.what;
    EXPECT_EQ(placed.get(UnitKey::state), Value::array({2, {}, {}, 2})) << c.what;
    EXPECT_EQ(decode(battleRecord().get(BR::freeMonsters)), c.given + 1) << c.what;
    const double ground = sysinfo.runState.get(RS::tiles).get(c.expectedTile).toNumber();
    if (c.expectedTile == 12) {
        EXPECT_EQ(ground, Ground::rock) << c.what << ": rock keeps its value";
    } else {
        EXPECT_GE(ground, Ground::player) << c.what;
        EXPECT_LE(ground, Ground::player + 4) << c.what;
    }
    EXPECT_TRUE(board().mobSites.contains(c.expectedTile)) << c.what;
}

// The last two rows differ in type: with tiles 10 and 11 taken, type 3 finds no place and type 4
// goes to the rock on tile 12.
INSTANTIATE_TEST_SUITE_P(
    Spawns, FreeMonstersTest,
    ::testing::Values(SpawnCase{"another challenge gives none", 2001, 10, 0, {}, 3, -1},
                      SpawnCase{"an odd turn gives none", 2000, 11, 0, {}, 3, -1},
                      SpawnCase{"turns 2 to 8 allow none", 2000, 8, 0, {}, 3, -1},
                      SpawnCase{"turn 10 allows the first, on the first free tile", 2000, 10, 0, {}, 3, 10},
                      SpawnCase{"an occupied spawn tile is passed over", 2000, 10, 0, {10}, 3, 11},
                      SpawnCase{"once the allowance is given, none", 2000, 10, 1, {}, 3, -1},
                      SpawnCase{"turn 20 allows a second", 2000, 20, 1, {}, 3, 10},
                      SpawnCase{"no ordinary monster fits the rock, so none", 2000, 10, 0, {10, 11}, 3, -1},
                      SpawnCase{"a rock walker takes the rock, which stays rock", 2000, 10, 0, {10, 11}, 4, 12}));

class SpawnTableTest : public BattleBoard {};

TEST_F(SpawnTableTest, TheRockWalkerOfTheSpawnTableWalksOnRock) {
    // The case above relies on it.
    EXPECT_TRUE(sysinfo.data->mobs.get(4).get(UnitSlot::rockWalker).isTruthy());
    // If type 3 walked on rock as well, the row that expects none with 10 and 11 occupied would
    // not hold.
    EXPECT_FALSE(sysinfo.data->mobs.get(3).get(UnitSlot::rockWalker).isTruthy());
}

}  // namespace
}  // namespace game::test
