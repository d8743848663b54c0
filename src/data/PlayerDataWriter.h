#pragma once

#include "core/Value.h"

namespace platform {
class Store;
}

namespace game {

struct Sysinfo;

// Changes the player data by the rule of two copies: the working copy (Sysinfo slot
// 17) first, then a deep copy of the same value into the saved `playdata`, so the two
// never share an array; `save` then flushes and closes the store.
class PlayerDataWriter {
public:
    // Throws GameError when the registry has no store or either copy is missing.
    explicit PlayerDataWriter(Sysinfo& sysinfo);

    // Entry `entry` of sub-array `sub` becomes `value` (which must share nothing with
    // the player data); undefined makes it absent.
    void write(int sub, int entry, const core::Value& value);
    // Position `position` of the list at entry `entry` of sub-array `sub`, as above.
    void write(int sub, int entry, int position, const core::Value& value);
    // Sub-array `sub` as a whole becomes `fresh`.
    void replace(int sub, const core::Value& fresh);
    void save();

    const core::Value& working() const { return working_; }
    const core::Value& saved() const { return saved_; }

private:
    platform::Store& store_;
    core::Value working_;
    core::Value saved_;
};

}  // namespace game
