#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Value.h"

namespace game {

struct Sysinfo;
class BaseDataMap;
class BaseDataHero;
class BaseDataHeroBoss;
class BaseDataMob;
class BaseDataBuild;
class BaseDataBoss;
class BaseDataFloor;

// The one owner of the base tables and of the run-time records derived from them
// (Sysinfo::data). The table objects fill its arrays when they load, through the
// registry; deriveAll rebuilds the run-time records from the base records, the
// player's skill levels and the relic levels.
class DataManager {
public:
    DataManager();
    ~DataManager();
    DataManager(const DataManager&) = delete;
    DataManager& operator=(const DataManager&) = delete;

    std::unique_ptr<BaseDataMap> basedatamap;
    std::unique_ptr<BaseDataHero> basedatahero;
    std::unique_ptr<BaseDataHeroBoss> basedataheroboss;

    std::unique_ptr<BaseDataMob> basedatamob;
    core::Value mobOrder = core::Value::array();       // 18 monster ids in unit-list order
    core::Value mobNames = core::Value::array();       // 20 texture names; index = monster id
    core::Value mobs = core::Value::array();           // 20 run-time monster records
    core::Value mobBase = core::Value::array();        // 20 base records of 200 slots
    core::Value mobSkillMax = core::Value::array();    // [monster][track] encoded maximum level
    core::Value mobSkillCost = core::Value::array();   // [monster][track][level] encoded price
    core::Value mobSkillStart = core::Value::array();  // [monster] four encoded start levels

    std::unique_ptr<BaseDataBuild> basedatabuild;
    core::Value buildNames = core::Value::array();  // "build000" .. "build019"
    core::Value builds = core::Value::array();      // 20 run-time building records
    core::Value buildBase = core::Value::array();   // 20 base records

    std::unique_ptr<BaseDataBoss> basedataboss;
    core::Value bossNames = core::Value::array();       // 6 texture names; index = boss
    core::Value bosses = core::Value::array();          // 6 run-time boss records
    core::Value bossBase = core::Value::array();        // 6 base records
    core::Value bossSkillMax = core::Value::array();    // [boss][track]
    core::Value bossSkillCost = core::Value::array();   // [boss][track][level]
    core::Value bossSkillStart = core::Value::array();  // [boss] four encoded start levels
    core::Value bonusTotal;  // encoded: bonusBase, plus relic 3's bonus once it has a level
    core::Value bonusBase;   // encoded, never changed after loading

    std::unique_ptr<BaseDataFloor> basedatafloor;
    core::Value floorUnits = core::Value::array();
    core::Value floorReward = core::Value::array();  // first-clear reward of each story floor
    core::Value floorBuildings = core::Value::array();
    core::Value floorPick = core::Value::array();
    core::Value floorCounts = core::Value::array();

    // Ground variants 0..4, drawn at the index nearest r x 18: the two ends half as often.
    static constexpr std::array<int, 19> groundVariants = {0, 0, 0, 0, 0, 3, 3, 3, 3, 3,
                                                           4, 4, 4, 4, 4, 1, 1, 2, 2};

    // Loads every base table, in the order hero, hero boss, monster, boss, floor,
    // building, map. The data manager must already stand in sysinfo.data.
    void loadBaseData(Sysinfo& sysinfo);
    // The player data of a new game: twelve sub-arrays, laid out as PlayerDataLayout says.
    core::Value newPlayerData() const;
    // Optionally brings old player data up to date (saving each step), then rebuilds
    // every run-time table: hero bosses, heroes, bosses, monsters, buildings, relics.
    void deriveAll(Sysinfo& sysinfo, bool upgradeOld = false);
    // A value scaled for a battle tier, truncated toward zero and saturated to 32 bits.
    std::int32_t scaleByMode(Sysinfo& sysinfo, const core::Value& value, const core::Value& mode) const;
    // A number cut toward zero to a 32-bit integer; beyond the range it saturates.
    static std::int32_t truncate32(double value);
    // A copy that shares nothing with the value.
    core::Value deepCopy(const core::Value& value) const;

    // The board's edge neighbours of a tile (left, right, above, below; 2 to 4 tiles).
    std::vector<int> neighbours4(Sysinfo& sysinfo, int tile) const;
    // Every tile at walking distance 1 up to the range (1, 2 or 3 rings), ring by ring.
    // A range below 1 or missing gives an empty list, as does a tile off the board.
    std::vector<int> tilesInRange(Sysinfo& sysinfo, int tile, const core::Value& range) const;
    // A ground variant for a tile that changes hands (one draw of the shared random source).
    int drawGroundVariant() const;
};

}  // namespace game
