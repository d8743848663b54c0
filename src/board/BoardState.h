#pragma once

#include <string>

#include "tables/Sysinfo.h"
#include "core/Value.h"

namespace game {

// The unit lists of the run state, by their numbers (the kind of a unit is the
// number of its list).
struct UnitKind {
    static constexpr int mob = 0;            // monsters and the player's boss
    static constexpr int hero = 1;
    static constexpr int building = 3;       // the player's; the core is one of them
    static constexpr int heroBuilding = 4;
    static constexpr int neutral = 5;        // ruins among them
    static constexpr int grave = 9;          // of the player's fallen boss
    // The order in which the board places and indexes them.
    static constexpr int boardOrder[] = {mob, building, hero, heroBuilding, neutral, grave};
};

// Entries of the battle record, run state entry 2.
struct BattleEntry {
    static constexpr int levelCode = 0;
    static constexpr int core = 5;             // (flag, index in list 3)
    static constexpr int boss = 6;
    static constexpr int worthLost = 7;        // encoded
    static constexpr int playerPower = 8;      // encoded live sum of the monsters' worth
    static constexpr int heroPower = 9;        // encoded live sum of the heroes' worth
    static constexpr int heroKills = 10;       // plain count
    static constexpr int worthKilled = 12;     // encoded
    static constexpr int watchedBuilding = 13; // (flag, index in list 4)
    static constexpr int freeMobs = 15;        // encoded
    static constexpr int rewardCountdown = 18; // encoded
    static constexpr int rewardGate = 19;      // encoded; absent: no kill reward this battle
    static constexpr int firstChallengeCode = 2000;
};

// Reads of the run state (Sysinfo slot 20) that every board operation shares.
struct BoardState {
    static constexpr int battleRecord = 2;
    static constexpr int tileValues = 6;
    static constexpr int rockFrom = 500;  // tile values from here up are rock

    // The run state's list of that kind; core::GameError when there is none.
    static core::Value list(const Sysinfo& sysinfo, int kind);
    // The entry, or undefined when the run state, the list or the entry is missing:
    // a unit counts as present only when this is an array.
    static core::Value entry(const Sysinfo& sysinfo, int kind, int index);
    // The unit record at that index; core::GameError when the entry is no record.
    static core::Value unit(const Sysinfo& sysinfo, int kind, int index);
    static core::Value record(const Sysinfo& sysinfo);
    // The tile a record stands on; core::GameError for a site off the board.
    static int site(const Sysinfo& sysinfo, const core::Value& unit);
    static int tileValue(const Sysinfo& sysinfo, int tile);
    // The index half of a (flag, index) pair, -1 when the entry is no pair.
    static int pairIndex(const core::Value& pair);
    // A plain count of the battle record: absent counts as 0.
    static double count(const core::Value& value);
    // Whether a status counter of a record's "state" (stun, bind) reads free.
    static bool statusFree(const core::Value& state, int counter);
    static int tiles(const Sysinfo& sysinfo) { return sysinfo.columns * sysinfo.rows; }
    // The view names of a unit: kind name + "stage" / "infostage" + index.
    static std::string containerKey(const std::string& kindName, int index);
    static std::string barKey(const std::string& kindName, int index);
    // The decoded slot cut toward zero to a whole number.
    static int whole(const Sysinfo& sysinfo, const core::Value& encoded);
};

}  // namespace game
