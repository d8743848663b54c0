#pragma once

#include "core/Value.h"

namespace game {

struct Sysinfo;

// The 20 monster types: pictures, base records, four skill tracks each (maximum,
// price of every level, bonus per level, start levels) and the order of the unit
// list. `loadTables` fills the data manager's monster tables once; `deriveMobs`
// rebuilds the run-time records `mobs` from the player's skill levels.
class BaseDataMob {
public:
    // The totem that monster 13's skill raises; it stands where it is raised.
    static constexpr int kTotemType = 18;

    // [track 0-3][monster 0-19], encoded: what one level of the track gives.
    core::Value skillStep = core::Value::array();

    // Fills `skillStep` and the data manager's `mobNames`, `mobSkillStart`,
    // `mobSkillMax`, `mobSkillCost`, `mobOrder` and `mobBase`.
    void loadTables(Sysinfo& sysinfo);

    // Every monster (index -1) or one monster id: a fresh deep copy of its base
    // record with the player's levels (player data [5]) applied; a saved level above
    // its maximum is cut to it and saved.
    void deriveMobs(Sysinfo& sysinfo, int index = -1);
};

}  // namespace game
