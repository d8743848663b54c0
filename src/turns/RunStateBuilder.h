#pragma once

#include <optional>
#include <string>

#include "core/Value.h"

namespace game {

class BigInt;

struct Sysinfo;

// Builds the run state of a new battle (Sysinfo slot 20) from the level's layout in
// the map table: the player's core and boss, the heroes and their buildings, the
// neutral buildings, the ground of every tile, the free monsters' tables and the
// battle record. docs/balance.md tells what each marker of a layout puts on the board
// and how the tier strengthens the heroes.
class RunStateBuilder {
public:
    static constexpr int tiers = 3;
    static constexpr int bossCount = 6;

    explicit RunStateBuilder(Sysinfo& sysinfo) : sysinfo_(sysinfo) {}

    // The run state of the level on that tier with that boss. Throws core::GameError,
    // naming what is wrong, for a level code with no layout, a tier outside 0..2, or a
    // boss index outside 0..5 or not owned by the player.
    core::Value build(int levelCode, int tier, int boss) const;

    // The level's layout of 357 tiles, or nothing for a level code with none.
    static std::optional<core::Value> layoutOf(const Sysinfo& sysinfo, int levelCode);

    // A hero record made stronger for the tier, in place (tier 0 leaves it as it is).
    void scaleForTier(const core::Value& hero, int tier) const;

    // The status list of a unit with no stun, poison, burn or bind: what a summoned,
    // revived or restored unit starts from.
    static core::Value freshState();

    // The record of a battle just begun on the level, with no kill reward drawn for it:
    // the player's gold as given, none for the heroes, nothing lost, killed or given yet,
    // turn 1. The core and the watched building are the board's to set.
    static core::Value freshRecord(const BigInt& codec, int levelCode, int tier, int boss, double gold);

    // The player's gold when a battle begins, before the relic bonus.
    static constexpr int startGold = 5;
    // The monster types given free on the first challenge: the four first monsters.
    static constexpr int freeMonsterTypes[] = {3, 5, 0, 16};

private:
    class Placement;

    void checkChoice(int levelCode, int tier, int boss) const;
    core::Value battleRecord(int levelCode, int tier, int boss) const;

    Sysinfo& sysinfo_;
};

}  // namespace game
