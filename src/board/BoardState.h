#pragma once

#include <string>

#include "tables/RunStateLayout.h"
#include "tables/Sysinfo.h"
#include "core/Value.h"

namespace game {

// Reads of the run state (Sysinfo slot 20) that every board operation shares.
struct BoardState {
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
