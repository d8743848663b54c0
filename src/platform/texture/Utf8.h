#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The little UTF-8 handling the text paths need. Bytes that are no valid UTF-8
// decode to U+FFFD one by one, so broken text still shows where it breaks.
class Utf8 {
public:
    static std::u32string decode(std::string_view text);
    static std::string encode(std::u32string_view text);
    // Han ideographs, CJK punctuation and full-width forms: text with any of them
    // needs the font with Chinese glyphs.
    static bool isCjk(char32_t codePoint);
    static bool containsCjk(std::string_view text);
    // The pieces a line may break between: runs of text split at spaces and tabs,
    // and every Chinese character a piece of its own.
    static std::vector<std::u32string> words(std::u32string_view line);
};

}  // namespace platform
