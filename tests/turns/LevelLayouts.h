#pragma once

#include <utility>
#include <vector>

#include "core/Value.h"
#include "tables/RunStateLayout.h"

namespace game::test {

// Level layouts drawn one entry a tile, as the map tables hold them: a ground value or
// a marker ("w" the core, "y" the boss, "x0" a hero, "d10" a hero building...).

// A layout of rock with the given entries at the given tiles.
inline core::Value rockLayout(const std::vector<std::pair<int, core::Value>>& tiles) {
    core::Value result = core::Value::array();
    for (int t = 0; t < RunStateLayout::tileCount; ++t) result.push(Ground::rock);
    for (const auto& [tile, entry] : tiles) result.set(tile, entry);
    return result;
}

// The smallest playable level: the core with the boss above it, a ruin, a hero beside
// the heroes' stronghold, some ground of each side.
inline core::Value smallLevel() {
    return rockLayout({{300, "w"}, {283, "y"}, {301, Ground::player}, {200, "a"}, {201, Ground::neutral},
                       {50, "x0"}, {51, Ground::heroes}, {33, "f"}, {34, "d10"}});
}

}  // namespace game::test
