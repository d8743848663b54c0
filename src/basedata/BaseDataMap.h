#pragma once

#include "core/Value.h"

namespace game {

// The board layouts: 357 tiles each (17 columns x 21 rows, tile = row * 17 + column).
// A tile is a ground code (200 the player's, 300 neutral, 400 the heroes', 500 rock)
// or a marker text; docs/balance.md lists the markers and what the battle start puts there.
class BaseDataMap {
public:
    core::Value storyMaps = core::Value::array();      // [floor 0-29], level codes 0-29
    core::Value encounterMaps = core::Value::array();  // [i 0-17], level codes 1000 + i
    core::Value challengeMaps = core::Value::array();  // [i 0-1], level codes 2000 + i

    // Plain data only (lists, numbers, texts): readers take deep copies.
    void loadTables();
};

}  // namespace game
