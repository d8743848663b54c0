/*
 * Makes a percent roll and tests a chance against it.
 */
#include "board/PercentRoll.h"

#include <cmath>

#include "core/Random.h"
#include "data/BigInt.h"

namespace game {

// A draw of 0.5 gives floor(49.5 + 0.5) + 1 = 51.
int PercentRoll::roll() { return static_cast<int>(std::floor(core::Random::shared().next() * 99 + 0.5)) + 1; }

bool PercentRoll::succeeds(const BigInt& codec, const core::Value& chance) {
    return codec.reduce(codec.ButtontoUse(chance), roll()) >= 0;
}

}  // namespace game
