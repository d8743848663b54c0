#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/Value.h"

namespace game {

struct Sysinfo;
class BigInt;

// What one level of a skill track does to a run-time record. v is the track's step
// times the level.
enum class SkillOp : std::uint8_t {
    None,      // nothing
    Set,       // slot := v
    SetTwo,    // slot and slot2 := v, each its own encoded number
    Add,       // slot := slot + v
    AddLevel,  // slot := slot + the level itself
    Subtract,  // slot := slot - v, no floor
    RaiseHp,   // HP and maximum HP := maximum HP + v
    Pair,      // slot := [constant, v], and [track, slot] joins the active-skill list
    Fixed,     // slot := constant, whatever the level above 0
    Flag,      // slot := true
};

struct SkillRow {
    SkillOp op = SkillOp::None;
    int slot = -1;
    int slot2 = -1;    // second slot of SetTwo
    int constant = 0;  // Pair: the pair's first element; Fixed: the value written
};

// One row per track, one entry per unit.
using SkillTable = std::vector<std::array<SkillRow, 4>>;

// The tables a derivation reads and the one it writes. The values share their arrays
// with the data manager's fields.
struct SkillTracks {
    core::Value base;     // [unit] base records, never changed
    core::Value maxima;   // [unit][track] encoded maximum levels
    core::Value steps;    // [track][unit] encoded bonus per level
    core::Value derived;  // [unit] run-time records, replaced whole
    int levelsEntry = 0;  // sub-array of the player data that holds the units' levels
    const SkillTable* rows = nullptr;
};

// The derivation shared by the monster and the boss tables: each run-time record is a
// fresh deep copy of its base record, and every owned unit's track levels are applied
// to it by the unit's row of the skill table.
class SkillDerivation {
public:
    SkillDerivation(Sysinfo& sysinfo, SkillTracks tracks);

    // Every unit below `unitCount` (index -1) or the one unit `index`.
    void derive(int index, std::size_t unitCount);
    // Derives one unit: copy, ownership test, and per track: clamp, level list, apply.
    void upgrade(int unit);
    // Applies one track of a unit at a level above 0.
    void applySkill(const core::Value& record, int unit, int track, double level);

private:
    // Cuts a saved level above its maximum down to it, in both copies, and saves.
    double clampLevel(int unit, int track);
    void writeNumber(const core::Value& record, int slot, double number);

    Sysinfo& sysinfo_;
    const BigInt& codec_;
    SkillTracks tracks_;
};

}  // namespace game
