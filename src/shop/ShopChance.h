#pragma once

#include <cmath>

#include "core/Random.h"

namespace game {

// A whole number from 0 to n drawn from the game's one random source, taken to the
// nearest whole (halves up): both ends come half as often as each value between.
inline int wholeDraw(double n) { return static_cast<int>(std::floor(core::Random::shared().next() * n + 0.5)); }

}  // namespace game
