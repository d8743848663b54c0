#pragma once

#include "core/Value.h"

namespace game {

class BigInt;

// The game's percent roll: a number from 1 to 100, u * 99 rounded half up plus 1
// for one draw u of the shared random source, so 1 and 100 come half as often as
// the others. A roll against a chance k succeeds when k - r >= 0.
class PercentRoll {
public:
    static int roll();
    // Draws one roll against `chance`, in any number form the codec reads.
    static bool succeeds(const BigInt& codec, const core::Value& chance);
};

}  // namespace game
