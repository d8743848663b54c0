#pragma once

#include <string>

#include "core/Value.h"
#include "core/ValueJson.h"
#include "data/BigInt.h"

namespace game::test {

// Pieces of a script about the saved player data: an encoded number as JSON, and a
// line that expects one entry of the saved `playdata` ("0.6": sub-array 0, entry 6).
inline std::string encoded(double n) { return core::ValueJson::write(BigInt().TakeButton(core::Value(n))).text; }
inline std::string stored(const std::string& path, const std::string& json) {
    return "expect store Umbrafoldsysinfo playdata." + path + " " + json + "\n";
}

}  // namespace game::test
