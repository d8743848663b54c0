#include "basedata/BaseDataBuild.h"

#include <vector>

#include "basedata/TableBuilder.h"
#include "basedata/UnitSlot.h"
#include "tables/Sysinfo.h"
#include "data/DataManager.h"

namespace game {

using core::Value;

namespace {

constexpr int kNone = -100;  // marks an empty successor in the table below

struct Building {
    const char* texture;
    int range;
    std::vector<int> menu;  // unit ids offered; empty: no menu
    int successor;          // building index, -1 for none, kNone for an empty UnitSlot::successor
    int hp;
    int price;
    int defence;
    int attack;
    int income;
    int actions;     // 0 with maxActions 0: the building has no action points at all
    int maxActions;
    bool critProof;
};

// Index = building. On the heroes' side a menu lists hero ids and hero buildings.
const std::vector<Building>& buildings() {
    static const std::vector<Building> table = {
        // texture    rng menu                        succ  hp pr df at in act max crit
        {"build000", 3, {}, 2, 8, 8, 1, 2, 0, 1, 1, false},                          // 0 watchtower
        {"build001", 1, {}, -1, 10, 4, 2, 0, 0, 0, 0, false},                        // 1 barricade
        {"build002", 1, {103, 105, 100, 107, 104}, kNone, 6, 3, 0, 0, 2, 0, 0, false},  // 2 outpost (captured)
        {"build003", 1, {4, 9, 8, 1}, 2, 8, 10, 1, 0, 1, 1, 1, false},               // 3 den
        {"build004", 1, {15, 6, 7, 12}, 2, 10, 14, 1, 0, 1, 1, 1, false},            // 4 pit
        {"build005", 1, {11, 2, 10, 17}, 2, 9, 12, 1, 0, 1, 1, 1, false},            // 5 nest
        {"build006", 3, {118, 117, 113, 112}, kNone, 12, 12, 2, 2, 0, 1, 2, false},  // 6 heroes' keep
        {"build007", 1, {13}, 2, 8, 10, 1, 0, 1, 1, 1, false},                       // 7 altar
        {"build008", 3, {0, 1, 15, 26}, kNone, 14, 20, 1, 3, 0, 2, 2, true},         // 8 heroes' stronghold
        {"build009", 1, {}, kNone, 4, 0, 0, 0, 0, 0, 0, false},                      // 9 ruin
        {"build010", 1, {106, 113, 117, 118, 112}, kNone, 6, 0, 0, 0, 0, 0, 0, false},  // 10 heroes' camp
        {"build011", 3, {3, 5, 0, 14, 16}, kNone, 20, 20, 2, 3, 4, 2, 2, true},      // 11 upgraded core
        {"build012", 1, {1, 7}, kNone, 10, 10, 1, 0, 0, 1, 1, false},              // 12 heroes' range
        {"build013", 1, {3, 4, 13}, kNone, 10, 10, 1, 0, 0, 1, 1, false},            // 13 heroes' barracks
        {"build014", 3, {108, 0, 1, 15}, kNone, 10, 12, 1, 2, 0, 1, 2, false},       // 14 heroes' tower
        {"build015", 3, {3, 5, 0, 16, 111}, kNone, 16, 12, 1, 2, 3, 2, 2, false},    // 15 core
        {"build016", 1, {}, kNone, 5, 0, 0, 0, 0, 1, 1, false},                      // 16 grave
        {"build017", 1, {7, 4}, kNone, 12, 12, 2, 0, 0, 1, 1, false},         // 17 heroes' chapel
        {"build018", 1, {14, 3}, kNone, 12, 12, 2, 0, 0, 1, 1, false},           // 18 heroes' hall
        {"build019", 1, {119}, kNone, 6, 2, 1, 0, 0, 0, 0, false},                   // 19 palisade
    };
    return table;
}

constexpr int kCritChance = 0;  // buildings' hits are never critical
constexpr int kShield = 0;
constexpr int kTableValue = 1;
constexpr int kLastWithTableValue = 18;  // building 19 has no UnitSlot::tableValue

bool hasActions(const Building& b) { return b.maxActions > 0; }

}  // namespace

void BaseDataBuild::loadTables(Sysinfo& sysinfo) {
    DataManager& data = *sysinfo.data;
    TableBuilder build(*sysinfo.codec);
    const auto& table = buildings();

    data.buildNames = Value::array();
    for (const Building& b : table) data.buildNames.push(b.texture);

    for (std::size_t i = 0; i < data.buildNames.length(); ++i) {
        const Building& b = table[i];
        Value record = build.unitRecord({.texture = data.buildNames.get(i),
                                         .hp = b.hp,
                                         .price = b.price,
                                         .critChance = kCritChance,
                                         .defence = b.defence,
                                         .attack = b.attack,
                                         .range = b.range,
                                         .shield = kShield,
                                         .canMove = false,
                                         .fighter = false,
                                         .actions = hasActions(b) ? std::optional<int>(b.actions) : std::nullopt,
                                         .maxActions = b.maxActions});
        if (!b.menu.empty()) record.set(UnitSlot::buildMenu, build.plainList(b.menu));
        record.set(UnitSlot::income, build.encoded(b.income));
        if (static_cast<int>(i) <= kLastWithTableValue) record.set(UnitSlot::tableValue, build.encoded(kTableValue));
        if (b.successor != kNone) record.set(UnitSlot::successor, b.successor);
        if (b.critProof) record.set(UnitSlot::critProof, true);
        data.buildBase.set(i, record);
    }
}

void BaseDataBuild::deriveBuilds(Sysinfo& sysinfo, int index) {
    DataManager& data = *sysinfo.data;
    auto make = [&](std::size_t b) { data.builds.set(b, data.buildBase.get(b).deepCopy()); };
    if (index != -1) {
        make(static_cast<std::size_t>(index));
        return;
    }
    for (std::size_t b = 0; b < data.buildNames.length(); ++b) make(b);
}

}  // namespace game
