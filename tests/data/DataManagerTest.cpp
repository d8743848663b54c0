/*
 * Exercises the data manager's board walk, tier scaling, deep copy, ground draw and new-game data
 * on the registry the fixture builds. Board and scaling results are compared with literal tables,
 * while the new-game values are compared with the rule constants and base tables they come from.
 * Arrays are shared by reference, so several tests change one copy and then look at the other.
 * Tests that need a new game call loadBaseData first, because the first boss's starting levels
 * come from those tables.
 */
#include "data/DataManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>

#include "basedata/RuleConstants.h"
#include "core/Random.h"
#include "support/QueuedRandom.h"
#include "data/DataFixture.h"
#include "data/PlayerDataLayout.h"
#include "support/RandomGuard.h"

using core::Value;
using game::DataManager;
using L = game::PlayerDataLayout;

namespace {

// The test library builds a new fixture for each test, so edits to the player data or tables in
// one test do not reach the next.
class DataManagerTest : public game::test::DataFixture {};

// Tiles are numbered row by row on a board 17 wide and 21 high, 0 to 356. Tile 178 is row 10,
// column 8 (10 * 17 + 8), the centre. The expected list is ordered, so a change in the walking
// order fails as well.
struct GridCase {
    const char* where;
    int tile;
    Value range;
    std::vector<int> expected;
};

TEST_F(DataManagerTest, TilesInRangeWalksRingByRingAndStopsAtTheEdges) {
    // A ring holds the tiles whose row and column steps add up to its number: 4, 8 and 12 of them,
    // so range 3 in the centre gives 24. From tile 18 (row 1, column 1) the second ring loses two
    // of its eight: 18 - 2 = 16 is the end of the row above, and 18 - 34 is negative. The walk
    // goes on past such gaps.
    const GridCase cases[] = {
        {"centre, range 3", 178, 3,
         {177, 179, 161, 195, 176, 180, 144, 212, 160, 196, 162, 194,
          175, 181, 127, 229, 143, 159, 211, 193, 213, 197, 163, 145}},
        {"top left corner, range 3", 0, 3, {1, 17, 2, 34, 18, 3, 51, 35, 19}},
        {"top left corner, range 2", 0, 2, {1, 17, 2, 34, 18}},
        {"top right corner: nothing from the next row", 16, 3, {15, 33, 14, 50, 32, 13, 67, 49, 31}},
        {"bottom right corner", 356, 3, {355, 339, 354, 322, 338, 353, 305, 321, 337}},
        {"bottom left corner", 340, 1, {341, 323}},
        {"one in from the corner skips only what leaves the board", 18, 2, {17, 19, 1, 35, 20, 52, 0, 36, 2, 34}},
        {"left edge", 17, 1, {18, 0, 34}},
        {"right edge", 33, 1, {32, 16, 50}},
        {"range 4 is range 3", 0, 4, {1, 17, 2, 34, 18, 3, 51, 35, 19}},
        {"a fraction counts by its rings", 0, 2.5, {1, 17, 2, 34, 18}},
        {"range 0", 178, 0, {}},
        {"negative range", 178, -2, {}},
        {"missing range", 178, Value(), {}},
        {"off the board", 357, 3, {}},
        {"negative tile", -1, 1, {}},
    };
    DataManager& data = *sysinfo.data;
    for (const auto& c : cases) {
        EXPECT_EQ(data.tilesInRange(sysinfo, c.tile, c.range), c.expected) << c.where;
    }
}

TEST_F(DataManagerTest, Neighbours4IsRangeOne) {
    DataManager& data = *sysinfo.data;
    EXPECT_EQ(data.neighbours4(sysinfo, 0), (std::vector<int>{1, 17}));
    EXPECT_EQ(data.neighbours4(sysinfo, 16), (std::vector<int>{15, 33}));
    EXPECT_EQ(data.neighbours4(sysinfo, 17), (std::vector<int>{18, 0, 34}));
    EXPECT_EQ(data.neighbours4(sysinfo, 356), (std::vector<int>{355, 339}));
    // The corners, an edge, the next row's start and the centre must agree with the general walk,
    // order included.
    for (int tile : {0, 16, 17, 178, 340, 356}) {
        EXPECT_EQ(data.neighbours4(sysinfo, tile), data.tilesInRange(sysinfo, tile, 1)) << tile;
    }
}

TEST_F(DataManagerTest, ScaleByModeFollowsTheTierAndTruncatesTowardZero) {
    struct Case {
        const char* what;
        Value value;
        Value mode;
        std::int32_t expected;
    };
    // The cast comes before the division, so the factor keeps its fraction even when both
    // constants are whole numbers.
    const double other = static_cast<double>(game::rule::scaleFactorOther) / game::rule::scaleDivisorOther;
    const double second = static_cast<double>(game::rule::scaleFactorB) / game::rule::scaleDivisorB;
    // The cast cuts toward zero, as the method must: -7.9 becomes -7, where rounding down would
    // give -8. It is defined just for results that fit 32 bits, so the two cases of 1e12 name the
    // int32 limits instead of using it.
    const auto scaled = [](double v, double factor) { return static_cast<std::int32_t>(v * factor); };
    const Case cases[] = {
        {"first mode keeps the value", 7.9, game::rule::scaleModeA, 7},
        {"first mode, negative", -7.9, game::rule::scaleModeA, -7},
        {"first mode, encoded value and mode", encode(11), encode(game::rule::scaleModeA), 11},
        {"second mode", 7, game::rule::scaleModeB, scaled(7, second)},
        {"any other mode", 7, 1, scaled(7, other)},
        {"other mode, negative truncates toward zero", -7, 1, scaled(-7, other)},
        {"an absent mode takes the last branch", 7, Value(), scaled(7, other)},
        {"saturates above", 1e12, game::rule::scaleModeA, std::numeric_limits<std::int32_t>::max()},
        {"saturates below", -1e12, game::rule::scaleModeA, std::numeric_limits<std::int32_t>::min()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sysinfo.data->scaleByMode(sysinfo, c.value, c.mode), c.expected) << c.what;
    }
}

TEST_F(DataManagerTest, DeepCopySharesNothing) {
    DataManager& data = *sysinfo.data;
    EXPECT_TRUE(data.deepCopy(Value()).isUndefined());
    EXPECT_EQ(data.deepCopy(Value(5)), Value(5));

    // An array of 200 with few entries set, named properties and undefined values inside a nested
    // list: the copy has to keep the length and the gaps as well as the contents.
    Value record = Value::array(200);
    record.set(1, encode(9));
    record["site"] = 40;
    record["state"] = Value::array({2, Value(), Value(), 2});
    Value copy = data.deepCopy(record);
    EXPECT_EQ(copy, record);
    // These edits go one level down, to the nested list and to the strings of an encoded number. A
    // copy of the outer array alone would pass them on to the record.
    copy.get("state").set(0, 0);
    copy.get(1).set(0, Value("xx"));
    copy["site"] = 41;
    EXPECT_EQ(record.get("state").get(0), Value(2));
    EXPECT_EQ(decode(record.get(1)), 9);
    EXPECT_EQ(record.get("site"), Value(40));
    EXPECT_EQ(copy.length(), 200u);
}

TEST_F(DataManagerTest, GroundVariantsComeOutWithTheirShares) {
    // The shares are 9, 4, 3, 10 and 10 thirty-sixths. With 100 draws for each thirty-sixth the
    // counts come out whole, 1/9 of 3600 being 400.
    constexpr int draws = 36 * 100;
    // Steps evenly through [0, 1), so every variant gets its exact share of the draws.
    game::test::QueuedRandom even;
    // The half step keeps a draw off any boundary at a multiple of 1/36: such a boundary is 100k /
    // 3600, and the draws are (i + 0.5) / 3600. Rounding at an edge therefore cannot move a count
    // by one.
    for (int i = 0; i < draws; ++i) even.draws.push_back((i + 0.5) / draws);
    std::map<int, int> counts;
    {
        const game::test::RandomGuard guard(even);
        for (int i = 0; i < draws; ++i) ++counts[sysinfo.data->drawGroundVariant()];
    }
    // 1/4, 1/9, 1/12, 5/18 and 5/18 of the draws.
    EXPECT_EQ(counts, (std::map<int, int>{{0, 900}, {1, 400}, {2, 300}, {3, 1000}, {4, 1000}}));
}

TEST_F(DataManagerTest, NewPlayerDataHasTheLayoutOfANewGame) {
    sysinfo.data->loadBaseData(sysinfo);
    const Value data = sysinfo.data->newPlayerData();
    ASSERT_EQ(data.length(), 12u);

    const Value scalars = data.get(L::scalars);
    ASSERT_EQ(scalars.length(), 8u);
    EXPECT_EQ(decode(scalars.get(L::firstCurrency)), game::rule::newFirstCurrency);
    EXPECT_EQ(decode(scalars.get(L::secondCurrency)), game::rule::newSecondCurrency);
    EXPECT_EQ(decode(scalars.get(L::storyPageLimit)), game::rule::storyPageLimit);
    EXPECT_EQ(decode(scalars.get(L::encounterPageLimit)), 0);  // else the upgrade marks good 16 sold
    // Equality with Value(0) pins the plain form too: these four are stored as bare numbers,
    // unlike the encoded four below.
    for (int plain : {L::storyPosition, L::encounterPosition, L::challengePosition, L::grantMark}) {
        EXPECT_EQ(scalars.get(plain), Value(0)) << plain;
    }
    for (int i : {L::firstCurrency, L::storyPageLimit, L::encounterPageLimit, L::secondCurrency}) {
        EXPECT_TRUE(codec.isEncoded(scalars.get(i))) << i;
    }

    // Only the first floor starts at story state 0; the others hold -1, which is locked. Challenge
    // prizes start undefined because presence alone marks a prize as given.
    const struct {
        int sub;
        Value first;
        Value rest;
    } perLevel[] = {{L::storyStates, 0, -1},      {L::storyTiers, 0, 0},    {L::encounterStars, 0, 0},
                    {L::encounterTiers, 0, 0},    {L::challengeBest, 0, 0}, {L::challengePrizes, Value(), Value()}};
    for (const auto& s : perLevel) {
        const Value list = data.get(s.sub);
        ASSERT_EQ(list.length(), 30u) << s.sub;
        EXPECT_EQ(list.get(0), s.first) << s.sub;
        for (int i = 1; i < 30; ++i) EXPECT_EQ(list.get(i), s.rest) << s.sub << "[" << i << "]";
    }

    const Value bosses = data.get(L::bosses);
    ASSERT_EQ(bosses.length(), 6u);
    EXPECT_EQ(bosses.get(0), sysinfo.data->bossSkillStart.get(0));
    // Equal to the table's entry but not the same array, or buying a level would raise the
    // starting level of the next new game.
    EXPECT_FALSE(bosses.get(0).sameRef(sysinfo.data->bossSkillStart.get(0)));
    // An undefined entry is a unit the player does not own.
    for (int b = 1; b < 6; ++b) EXPECT_TRUE(bosses.get(b).isUndefined()) << b;
    for (int sub : {L::monsters, L::buildings}) {
        const Value list = data.get(sub);
        ASSERT_EQ(list.length(), 20u) << sub;
        for (int i = 0; i < 20; ++i) EXPECT_TRUE(list.get(i).isUndefined()) << sub << "[" << i << "]";
    }
    const Value relics = data.get(L::relicLevels);
    ASSERT_EQ(relics.length(), 15u);
    for (int r = 0; r < 15; ++r) EXPECT_EQ(decode(relics.get(r)), 0) << r;

    const Value shop = data.get(L::shop);
    ASSERT_EQ(shop.length(), 5u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(decode(shop.get(i)), game::rule::K4) << i;
    EXPECT_EQ(decode(shop.get(4)), game::rule::K6);
}

TEST_F(DataManagerTest, NewPlayerDataCopiesShareNothing) {
    sysinfo.data->loadBaseData(sysinfo);
    DataManager& data = *sysinfo.data;
    const Value first = data.newPlayerData();
    const Value second = data.newPlayerData();
    EXPECT_EQ(first, second);

    // The saved and the working copy, as the root makes them.
    const Value working = data.deepCopy(first);
    // Constness covers the handle, not the arrays behind it, so these edits do change the working
    // copy.
    working.get(L::bosses).get(0).set(0, encode(3));
    working.get(L::relicLevels).set(2, encode(1));
    working.get(L::scalars).set(L::firstCurrency, encode(999));
    EXPECT_EQ(first, second);
    EXPECT_EQ(decode(first.get(L::bosses).get(0).get(0)), decode(data.bossSkillStart.get(0).get(0)));

    // Two new games never share their boss levels with the table or with each other.
    first.get(L::bosses).get(0).set(1, encode(7));
    EXPECT_NE(decode(second.get(L::bosses).get(0).get(1)), 7);
    EXPECT_NE(decode(data.bossSkillStart.get(0).get(1)), 7);
}

}  // namespace
