#pragma once

#include <algorithm>

#include "data/PlayerDataCheck.h"

namespace game {

// The most a currency or an item count may hold: the load cuts anything above, so play
// stays under them. What the player pays for (a purchase, an exchange, a gift code) is
// refused when it would pass a cap; a free prize fills up to it.
struct CountCaps {
    static constexpr double kCurrency = PlayerDataCheck::kMaxCurrency;
    static constexpr double kItemCount = PlayerDataCheck::kMaxItemCount;

    // The text pictures that tell why a purchase was refused.
    static constexpr const char* kItemsFull = "infoitemsfull";
    static constexpr const char* kGemsFull = "infogemsfull";
    static constexpr const char* kCrystalsFull = "infocrystalsfull";

    static bool fits(double held, double added, double cap) { return held + added <= cap; }
    static double filled(double held, double added, double cap) { return std::min(held + added, cap); }
};

}  // namespace game
