/*
 * Builds the data a game starts from and keeps the derived records current. loadBaseData lets the
 * table objects fill the manager's arrays, newPlayerData reads those arrays to lay out a fresh
 * save, and deriveAll rebuilds the run-time records from the tables and the player data, so
 * loading has to come first. The remaining methods are helpers that keep no state of their own:
 * they scale and cut numbers to 32 bits, list the tiles around a tile and draw a ground variant
 * from the shared random source.
 */
#include "data/DataManager.h"

#include <cmath>
#include <limits>

#include "basedata/BaseDataBoss.h"
#include "basedata/BaseDataBuild.h"
#include "basedata/BaseDataFloor.h"
#include "basedata/BaseDataHero.h"
#include "basedata/BaseDataHeroBoss.h"
#include "basedata/BaseDataMap.h"
#include "basedata/BaseDataMob.h"
#include "basedata/RuleConstants.h"
#include "tables/Sysinfo.h"
#include "core/GameError.h"
#include "core/Random.h"
#include "data/BigInt.h"
#include "data/PlayerDataLayout.h"
#include "data/PlayerDataUpgrade.h"
#include "data/RelicBonuses.h"

namespace game {

using core::Value;

namespace {

struct Offset {
    int column;
    int row;
};

// The walk order of the grid operations, ring by ring: each ring's four straight
// steps (left, right, above, below) first, then its diagonal ones.
constexpr Offset kRingOffsets[] = {
    // ring 1
    {-1, 0}, {1, 0}, {0, -1}, {0, 1},
    // ring 2
    {-2, 0}, {2, 0}, {0, -2}, {0, 2}, {-1, -1}, {1, 1}, {1, -1}, {-1, 1},
    // ring 3
    {-3, 0}, {3, 0}, {0, -3}, {0, 3}, {-1, -2}, {-2, -1}, {-1, 2}, {-2, 1}, {1, 2}, {2, 1}, {2, -1}, {1, -2},
};
// Ring n covers the offsets from kRingEnd[n - 1] up to, but not including, kRingEnd[n]: ring 2 is
// offsets 4 to 11. A change to kRingOffsets must be matched here.
constexpr int kRingEnd[] = {0, 4, 12, 24};  // offsets of rings 1..n end here

// The ring count indexes kRingEnd, so it must not exceed 3; both callers keep to that.
std::vector<int> walkRings(const Sysinfo& sysinfo, int tile, int rings) {
    std::vector<int> tiles;
    const int columns = sysinfo.columns;
    const int rows = sysinfo.rows;
    if (rings <= 0 || columns <= 0 || tile < 0 || tile >= columns * rows) return tiles;
    // Tiles are numbered row by row: with 10 columns, tile 23 is column 3, row 2.
    const int column = tile % columns;
    const int row = tile / columns;
    tiles.reserve(static_cast<std::size_t>(kRingEnd[rings]));
    for (int i = 0; i < kRingEnd[rings]; ++i) {
        const int c = column + kRingOffsets[i].column;
        const int r = row + kRingOffsets[i].row;
        // Column and row are tested apart because a tile number alone can't show a step over the
        // side: with 10 columns, the tile left of 20 would come out as 19, the end of the row
        // above.
        if (c >= 0 && c < columns && r >= 0 && r < rows) tiles.push_back(r * columns + c);
    }
    return tiles;
}

}  // namespace

DataManager::DataManager()
    : basedatamap(std::make_unique<BaseDataMap>()),
      basedatahero(std::make_unique<BaseDataHero>()),
      basedataheroboss(std::make_unique<BaseDataHeroBoss>()),
      basedatamob(std::make_unique<BaseDataMob>()),
      basedatabuild(std::make_unique<BaseDataBuild>()),
      basedataboss(std::make_unique<BaseDataBoss>()),
      basedatafloor(std::make_unique<BaseDataFloor>()) {}

// Defined here because the header only forward-declares the table classes, and unique_ptr needs
// the complete types to delete them.
DataManager::~DataManager() = default;

void DataManager::loadBaseData(Sysinfo& sysinfo) {
    // The tables reach their arrays through the registry, so with another manager there they would
    // fill the wrong one.
    if (sysinfo.data.get() != this) throw core::GameError("loadBaseData: the data manager is not in the registry");
    basedatahero->loadTables(sysinfo);
    basedataheroboss->loadTables(sysinfo);
    basedatamob->loadTables(sysinfo);
    basedataboss->loadTables(sysinfo);
    basedatafloor->loadTables(sysinfo);
    basedatabuild->loadTables(sysinfo);
    basedatamap->loadTables();
}

// A new game: story floor 0 open, boss 0 owned, the starting items, every relic at
// its start level; the rest locked, absent or 0. The layout is PlayerDataLayout's.
Value DataManager::newPlayerData() const {
    using L = PlayerDataLayout;
    // Needs loaded tables: with mobNames empty the unit pass below would not run, and even the
    // relics would get no level.
    const BigInt codec;
    Value data = Value::array();
    for (std::size_t i = 0; i < L::subArrays; ++i) data.push(Value::array());

    data[L::scalars] = Value::array({codec.TakeButton(rule::newFirstCurrency), 0, 0,
                                     codec.TakeButton(rule::storyPageLimit),
                                     codec.TakeButton(rule::newEncounterPageLimit), 0,
                                     codec.TakeButton(rule::newSecondCurrency), 0});
    // One pass serves the per-level lists and the item counts, which holds as long as itemKinds is
    // no greater than levels.
    for (int i = 0; i < L::levels; ++i) {
        data[L::storyStates].set(i, -1);
        data[L::storyTiers].set(i, 0);
        data[L::encounterStars].set(i, 0);
        data[L::encounterTiers].set(i, 0);
        data[L::challengeBest].set(i, 0);
        data[L::challengePrizes].set(i, Value());
        if (i < L::itemKinds) data[L::shop].set(i, codec.TakeButton(rule::newItemCount));
    }
    data[L::shop].set(L::itemKinds - 1, codec.TakeButton(rule::newItem4Count));
    // Replaces the -1 that the loop wrote, so it has to follow the loop.
    data[L::storyStates].set(0, 0);

    // The monster count bounds this pass; the shorter lists stop at their own counts.
    for (std::size_t m = 0; m < mobNames.length(); ++m) {
        if (m < bossNames.length()) data[L::bosses].set(m, Value());
        data[L::monsters].set(m, Value());
        if (m < buildNames.length()) data[L::buildings].set(m, Value());
        if (m < L::relics) data[L::relicLevels].set(m, codec.TakeButton(rule::relicStartLevel));
    }
    // Copied so that later changes to the player's levels leave the start table as it was loaded.
    data[L::bosses].set(0, bossSkillStart.get(0).deepCopy());
    return data;
}

void DataManager::deriveAll(Sysinfo& sysinfo, bool upgradeOld) {
    // The upgrade runs first because the records below are derived from the player data it brings
    // up to date.
    if (upgradeOld) PlayerDataUpgrade(sysinfo).run();
    basedataheroboss->deriveHeroBosses(sysinfo);
    basedatahero->deriveHeroes(sysinfo);
    basedataboss->deriveBosses(sysinfo);
    basedatamob->deriveMobs(sysinfo);
    basedatabuild->deriveBuilds(sysinfo);
    RelicBonuses::applyOwned(sysinfo);
}

std::int32_t DataManager::scaleByMode(Sysinfo& sysinfo, const Value& value, const Value& mode) const {
    const BigInt& codec = *sysinfo.codec;
    // An absent mode is no tier: it takes the last branch.
    const bool known = mode.isPresent();
    // An absent mode decodes to 0 as well, so `known` is what tells it from a real 0.
    const double m = codec.ButtontoUse(mode);
    if (known && m == rule::scaleModeA) return truncate32(codec.ButtontoUse(value));
    if (known && m == rule::scaleModeB) {
        return truncate32(codec.division(codec.multiply(value, rule::scaleFactorB), rule::scaleDivisorB));
    }
    return truncate32(codec.division(codec.multiply(value, rule::scaleFactorOther), rule::scaleDivisorOther));
}

// The limits are tested before the cast because converting a double outside the target range is
// undefined in C++. NaN would slip past both tests, so it is caught first. 2.9 gives 2, -2.9 gives
// -2 and 3e9 gives 2147483647.
std::int32_t DataManager::truncate32(double value) {
    if (std::isnan(value)) return 0;
    constexpr double low = std::numeric_limits<std::int32_t>::min();
    constexpr double high = std::numeric_limits<std::int32_t>::max();
    if (value <= low) return std::numeric_limits<std::int32_t>::min();
    if (value >= high) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value);
}

Value DataManager::deepCopy(const Value& value) const { return value.deepCopy(); }

std::vector<int> DataManager::neighbours4(Sysinfo& sysinfo, int tile) const { return walkRings(sysinfo, tile, 1); }

std::vector<int> DataManager::tilesInRange(Sysinfo& sysinfo, int tile, const Value& range) const {
    const double r = range.isPresent() ? range.toNumber() : 0;
    int rings = 0;
    // Fractions round down and larger ranges stop at three rings: 2.7 gives 2, 5 gives 3. NaN
    // fails each comparison and gives none.
    if (r >= 3) rings = 3;
    else if (r >= 2) rings = 2;
    else if (r >= 1) rings = 1;
    return walkRings(sysinfo, tile, rings);
}

int DataManager::drawGroundVariant() const {
    const double r = core::Random::shared().next();
    const auto last = static_cast<double>(groundVariants.size() - 1);
    // Adding 0.5 before the floor picks the nearest index: r = 0.5 gives 9.5, so index 9 and
    // variant 3. Index 0 takes only r below 1/36, while index 1 takes 1/36 up to 3/36.
    auto index = static_cast<std::size_t>(std::floor(r * last + 0.5));
    if (index >= groundVariants.size()) index = groundVariants.size() - 1;
    return groundVariants[index];
}

}  // namespace game
