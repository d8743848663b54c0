#pragma once

#include <string>
#include <string_view>

#include "core/Value.h"

namespace core {

// The saved form of a Value, fixed so that saves stay readable and stable:
// - null, booleans and texts as in JSON; an int as an integer literal; a real always
//   with a decimal point or an exponent (2.0);
// - an object as a JSON object (undefined members are left out);
// - an array with neither holes nor named properties as a JSON array; any other
//   array as {"$len": N, "0": ..., "17": ..., "site": ...} with its defined indices
//   and named properties;
// - a name that starts with "$" is written with one more "$" in front, so no stored
//   name can pass for "$len".
// NaN and the infinities have no JSON form: they are written as null and counted.
class ValueJson {
public:
    struct Written {
        std::string text;
        int nonFinite = 0;  // numbers written as null
    };

    // Throws GameError for a top-level undefined, which has no form.
    static Written write(const Value& value);
    // Throws GameError on a syntax error, nesting deeper than 256, or a "$len" form
    // that does not hold together.
    static Value read(std::string_view text);
};

}  // namespace core
