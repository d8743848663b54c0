#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace core {

// Bytes from outside (a save file, a typed name) made fit for one line of a log:
// valid UTF-8 is kept, control characters and bytes that are no UTF-8 are written as
// escapes (\n, \x1b; a backslash stays itself, so a line made safe twice reads the
// same), and the result is cut after `limit` bytes of input with a note
// of how many more there were. The log then stays readable whatever a file held.
class SafeText {
public:
    static constexpr std::size_t kDefaultLimit = 160;

    static std::string of(std::string_view bytes, std::size_t limit = kDefaultLimit);

    // The length of a well-formed UTF-8 sequence of two to four bytes at `i`, or 0
    // (overlong forms, surrogates and code points past U+10FFFF are no UTF-8).
    static std::size_t sequenceLength(std::string_view bytes, std::size_t i);
};

}  // namespace core
