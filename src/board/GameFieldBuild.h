#pragma once

#include <string>

#include "ui/BuildContext.h"

namespace game {

// The battle's game field: the board's layers, its ground and highlight grids, and the
// layer of its tips. The game-screen step makes it first, so everything else of the
// battle draws over it.
class GameFieldBuild {
public:
    // The ground picture of a tile stands this many design pixels left of the tile.
    static constexpr int kGroundShift = -2;

    static void build(const BuildContext& context, const std::string& parent);
};

}  // namespace game
