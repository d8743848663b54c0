#pragma once

#include <cstddef>
#include <cstdint>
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
    // The longest array a save holds: a unit record's 200 slots, a board's 357 tiles.
    static constexpr std::int64_t kMaxLength = 4096;
    // Values and declared holes of one file together. The largest battle the board
    // holds (357 records, every unit list at its longest) counts about 131,000; a store
    // may hold it twice (a refused battle kept aside beside a new one), and records
    // gain slots in play: four times that room.
    static constexpr std::size_t kEntryBudget = 1u << 20;

    // Throws GameError on a syntax error, nesting deeper than 256, a "$len" form that
    // does not hold together, an array longer than kMaxLength or a file beyond
    // kEntryBudget.
    static Value read(std::string_view text);

    // A keyed object with one more top-level name, `stampName` (which starts with "$",
    // so no stored name can pass for it), holding a count of the writer's own. The
    // count stays out of the object read back; a text without it reads as count 0.
    struct Stamped {
        Value value;
        std::int64_t stamp = 0;
    };
    static Written writeStamped(const Value& object, std::string_view stampName, std::int64_t stamp);
    static Stamped readStamped(std::string_view text, std::string_view stampName);
};

}  // namespace core
