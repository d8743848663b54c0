#pragma once

#include "core/Value.h"

namespace game {

struct Sysinfo;

// The heroes' leaders: six hero bosses, strong heroes with the boss mark, one for the
// last floor of each five-floor chapter and for the hardest encounter and challenge levels.
class BaseDataHeroBoss {
public:
    static constexpr int count = 6;

    core::Value heroBossNames = core::Value::array();  // [hero boss] texture name
    core::Value heroBossBase = core::Value::array();   // [hero boss] base record
    core::Value heroBosses = core::Value::array();     // [hero boss] run-time record

    // Built-in data only: it runs before any player data exists.
    void loadTables(Sysinfo& sysinfo);
    // Every `heroBosses` record becomes a fresh deep copy of its base record.
    void deriveHeroBosses(Sysinfo& sysinfo);
};

}  // namespace game
