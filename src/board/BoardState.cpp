/*
 * Gathers the reads of the nested run state arrays and answers a bad read in one of two ways:
 * `entry`, `pairIndex`, `count` and `statusFree` give a neutral value, while `list`, `unit`,
 * `record`, `site` and `tileValue` throw core::GameError. `unit` builds on `entry`, so the two
 * agree on what is missing.
 */
#include "board/BoardState.h"

#include "basedata/UnitSlot.h"
#include "board/BoardUnits.h"
#include "core/GameError.h"
#include "data/BigInt.h"
#include "data/DataManager.h"

namespace game {

core::Value BoardState::list(const Sysinfo& sysinfo, int kind) {
    const core::Value units = sysinfo.runState.isArray() ? sysinfo.runState.get(kind) : core::Value();
    if (!units.isArray()) throw core::GameError("the run state has no unit list " + std::to_string(kind));
    return units;
}

core::Value BoardState::entry(const Sysinfo& sysinfo, int kind, int index) {
    // A negative index is turned away before the list is read, so the -1 that pairIndex gives for
    // no pair can be passed straight in and yields undefined.
    if (!sysinfo.runState.isArray() || index < 0) return {};
    const core::Value units = sysinfo.runState.get(kind);
    return units.isArray() ? units.get(index) : core::Value();
}

core::Value BoardState::unit(const Sysinfo& sysinfo, int kind, int index) {
    const core::Value found = entry(sysinfo, kind, index);
    if (!found.isArray()) {
        throw core::GameError("no unit at " + BoardUnits::kindName(kind) + " " + std::to_string(index));
    }
    return found;
}

core::Value BoardState::record(const Sysinfo& sysinfo) {
    const core::Value battle = sysinfo.runState.isArray() ? sysinfo.runState.get(RunStateLayout::record) : core::Value();
    if (!battle.isArray()) throw core::GameError("the run state has no battle record");
    return battle;
}

int BoardState::site(const Sysinfo& sysinfo, const core::Value& unit) {
    const core::Value at = unit.get("site");
    const double tile = at.toNumber();
    // The comparison with toInteger refuses a fractional site. On a board of 9 columns and 5 rows,
    // 44 passes, while 45 and 3.5 throw.
    if (!at.isNumber() || tile != static_cast<double>(at.toInteger()) || tile < 0 || tile >= tiles(sysinfo)) {
        throw core::GameError("a unit stands on no tile of the board (site " + at.toText() + ")");
    }
    return static_cast<int>(tile);
}

int BoardState::tileValue(const Sysinfo& sysinfo, int tile) {
    const core::Value values = sysinfo.runState.isArray() ? sysinfo.runState.get(RunStateLayout::tiles) : core::Value();
    if (!values.isArray()) throw core::GameError("the run state has no tile values");
    const core::Value value = values.get(tile);
    if (!value.isNumber()) throw core::GameError("tile " + std::to_string(tile) + " has no value");
    return DataManager::truncate32(value.toNumber());
}

int BoardState::pairIndex(const core::Value& pair) {
    if (!pair.isArray()) return -1;
    const core::Value index = pair.get(1);
    return index.isNumber() ? DataManager::truncate32(index.toNumber()) : -1;
}

double BoardState::count(const core::Value& value) { return value.isNumber() ? value.toNumber() : 0; }

bool BoardState::statusFree(const core::Value& state, int counter) {
    const core::Value mark = state.get(counter);
    // A missing or non-numeric counter reads as not free.
    return mark.isNumber() && mark.toNumber() == UnitKey::stunFree;
}

std::string BoardState::containerKey(const std::string& kindName, int index) {
    return kindName + "stage" + std::to_string(index);
}

std::string BoardState::barKey(const std::string& kindName, int index) {
    return kindName + "infostage" + std::to_string(index);
}

int BoardState::whole(const Sysinfo& sysinfo, const core::Value& encoded) {
    // The slot is held encoded, so decoding comes before the cut: a decoded 2.9 gives 2, and -2.9
    // gives -2.
    return DataManager::truncate32(sysinfo.codec->ButtontoUse(encoded));
}

}  // namespace game
