/*
 * Expands compact tables written in floor-number spans into one entry per floor, then writes them
 * with the prizes and the bonus values into the data manager. Each span table is built on its
 * first use and kept for the rest of the run. The static getters read the same tables as
 * loadTables, so they work without a Sysinfo and agree with the lists it stores. Spans count
 * floors from 1, everything else from 0.
 */
#include "basedata/BaseDataFloor.h"

#include <array>
#include <optional>

#include "basedata/RuleConstants.h"
#include "basedata/TableBuilder.h"
#include "tables/Sysinfo.h"
#include "data/DataManager.h"

namespace game {

using core::Value;

namespace {

// Both markers are negative, so neither can be mistaken for a monster id (0 and up) or a building
// code (100 and up).
constexpr int kRandomItem = -1;
constexpr int kRandomRelic = -2;
constexpr std::optional<int> kFixedPrize{};  // an absent entry: the fixed gem prize

// First-clear prize by floor index: a monster id, 100 + a building, or one of the above.
constexpr std::array<std::optional<int>, BaseDataFloor::floors> kRewards = {
    3, kFixedPrize, 5, kRandomItem, 0, kRandomRelic, kFixedPrize, 4, 103, 11,
    105, 111, 100, 9, kRandomRelic, 107, kFixedPrize, 15, 104, 8,
    kFixedPrize, kRandomRelic, 6, 2, kRandomItem, kRandomRelic, 10, kFixedPrize, 7, kRandomRelic,
};

// A list that holds from one floor number to another, both included.
struct FloorSpan {
    int firstFloor;
    int lastFloor;
    std::vector<int> list;
};

// Floor numbers must stay within 1-30, as the index is not checked. A floor that no span covers
// keeps an empty list, and where spans overlap the later one wins. {5, 6, {0, 1, 0}} fills indices
// 4 and 5.
std::vector<std::vector<int>> byFloor(const std::vector<FloorSpan>& spans) {
    std::vector<std::vector<int>> floors(BaseDataFloor::floors);
    for (const FloorSpan& span : spans) {
        for (int number = span.firstFloor; number <= span.lastFloor; ++number) floors[number - 1] = span.list;
    }
    return floors;
}

const std::vector<std::vector<int>>& startHeroTable() {
    static const auto table = byFloor({
        {1, 4, {0, 0}},
        {5, 6, {0, 1, 0}},
        {7, 8, {0, 1, 15, 0}},
        {9, 10, {0, 1, 15, 26, 0}},
        {11, 12, {0, 1, 15, 26, 3, 15, 26}},
        {13, 13, {0, 1, 15, 26, 3, 7, 15, 26, 7}},
        {14, 16, {0, 1, 15, 26, 3, 7, 4, 15, 26, 7}},
        {17, 17, {0, 1, 15, 26, 3, 7, 4, 14, 15, 26, 7}},
        {18, 19, {0, 1, 15, 26, 3, 7, 4, 14, 19, 15, 26, 7}},
        {20, 20, {0, 1, 15, 26, 3, 7, 4, 14, 19, 18, 15, 26, 7, 19, 18}},
        {21, 21, {0, 1, 15, 26, 3, 7, 4, 14, 19, 18, 4, 15, 7, 19, 18}},
        {22, 23, {0, 1, 15, 26, 3, 7, 4, 14, 19, 18, 11, 4, 15, 7, 19, 18, 11}},
        {24, 24, {0, 1, 15, 26, 3, 7, 4, 14, 19, 18, 11, 6, 4, 15, 7, 19, 18, 11, 6}},
        {25, 25, {0, 1, 15, 26, 3, 7, 4, 14, 19, 18, 11, 6, 12, 4, 15, 7, 19, 18, 11, 6, 12}},
        {26, 26, {0, 1, 15, 26, 3, 7, 4, 14, 19, 18, 11, 6, 2, 12, 4, 15, 7, 19, 18, 11, 6, 12}},
        {27, 28, {0, 1, 15, 26, 3, 7, 4, 14, 19, 18, 11, 6, 2, 12, 5, 4, 15, 7, 19, 18, 11, 6, 12, 5}},
        {29, 30, {0, 1, 15, 26, 3, 7, 4, 14, 19, 18, 11, 6, 2, 12, 5, 17, 4, 15, 7, 19, 18, 11, 6, 12, 5, 17}},
    });
    return table;
}

const std::vector<std::vector<int>>& heroBuildingTable() {
    static const auto table = byFloor({
        {1, 5, {}},
        {6, 8, {108}},
        {9, 10, {106, 108}},
        {11, 12, {113, 106, 108}},
        {13, 16, {113, 106, 117, 108}},
        {17, 17, {113, 106, 117, 118, 108}},
        {18, 30, {113, 106, 117, 118, 112, 108}},
    });
    return table;
}

// The hero buildings the heroes may raise on their free ground (the keep's menu).
constexpr std::array<int, 4> kPick = {18, 17, 13, 12};

// How many heroes the heroes' buildings may recruit over one battle.
const std::vector<std::vector<int>>& countTable() {
    // Each list holds exactly one number so that byFloor can serve here too; loadTables takes
    // front(), so the spans must leave no floor out.
    static const auto table = byFloor({{1, 6, {5}}, {7, 12, {8}}, {13, 17, {12}}, {18, 26, {20}}, {27, 30, {24}}});
    return table;
}

// Empty lists are pushed as well, which keeps position equal to floor index.
Value listOfLists(const std::vector<std::vector<int>>& lists, const TableBuilder& build) {
    Value result = Value::array();
    for (const auto& list : lists) result.push(build.plainList(list));
    return result;
}

}  // namespace

// Takes the index, not the floor number: startHeroes(4) gives floor 5's {0, 1, 0}. An index
// outside 0-29, negative ones included, makes at() throw std::out_of_range.
const std::vector<int>& BaseDataFloor::startHeroes(int floor) {
    return startHeroTable().at(static_cast<std::size_t>(floor));
}

const std::vector<int>& BaseDataFloor::heroBuildings(int floor) {
    return heroBuildingTable().at(static_cast<std::size_t>(floor));
}

void BaseDataFloor::loadTables(Sysinfo& sysinfo) {
    DataManager& data = *sysinfo.data;
    TableBuilder build(*sysinfo.codec);

    data.floorReward = Value::array(floors);
    for (std::size_t f = 0; f < kRewards.size(); ++f) {
        // Tests presence, not value: index 4 holds monster 0 and is stored, while index 1 has no
        // prize entry and is left unset.
        if (kRewards[f]) data.floorReward.set(f, *kRewards[f]);
    }
    data.bonusBase = build.encoded(rule::bonusBase);
    // The total starts out equal to the base.
    data.bonusTotal = build.encoded(rule::bonusBase);
    data.floorUnits = listOfLists(startHeroTable(), build);
    data.floorBuildings = listOfLists(heroBuildingTable(), build);
    data.floorPick = build.plainList(kPick);
    data.floorCounts = Value::array();
    for (const auto& count : countTable()) data.floorCounts.push(count.front());
}

}  // namespace game
