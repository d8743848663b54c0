#pragma once

#include <cmath>
#include <cstddef>

#include "core/Random.h"

namespace game {

// The game's two draws from a list: an entry picked at the index nearest r x (n - 1),
// halves up (the two ends half as often as the rest), and a coin flip (r below 0.5).
struct RandomPick {
    static std::size_t index(std::size_t n) {
        if (n <= 1) return 0;
        const double r = core::Random::shared().next();
        const auto i = static_cast<std::size_t>(std::floor(r * static_cast<double>(n - 1) + 0.5));
        return i < n ? i : n - 1;
    }
    static bool coinFlip() { return core::Random::shared().next() < 0.5; }
};

}  // namespace game
