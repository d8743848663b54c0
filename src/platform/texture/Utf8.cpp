/*
 * Converts between UTF-8 bytes and code points, and cuts a decoded line into pieces. decode() and
 * encode() do not reject bad input: what has no valid form becomes U+FFFD. containsCjk() and
 * words() both rest on the ranges in isCjk(), so a change there affects font choice and line
 * breaking alike.
 */
#include "platform/texture/Utf8.h"

#include <algorithm>

namespace platform {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::u32string Utf8::decode(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // A length of 0 marks a byte that cannot start a character: a stray continuation byte, or
        // 0xF8 and above.
        int length = 0;
        char32_t cp = 0;
        if (lead < 0x80) {
            length = 1;
            cp = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            cp = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            cp = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            cp = lead & 0x07;
        }
        bool valid = length > 0 && i + length <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto byte = static_cast<unsigned char>(text[i + k]);
            valid = isContinuation(byte);
            // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes 3 * 64 + 0x29 =
            // 0xE9.
            cp = (cp << 6) | (byte & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are refused too.
        static constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
        // The minimum is indexed by length: C0 AF decodes to 0x2F, below the 0x80 that two bytes
        // must reach, so it is refused.
        valid = valid && cp >= kMinimum[length] && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
        if (valid) {
            out.push_back(cp);
            i += length;
        } else {
            out.push_back(kReplacement);
            // Moves on by one byte whatever length the lead announced, so E4 B8 41 gives U+FFFD
            // twice and then 'A' instead of swallowing the letter.
            ++i;
        }
    }
    return out;
}

std::string Utf8::encode(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t cp : text) {
        // Replaced before the length is chosen, so the four-byte branch sees at most 0x10FFFF and
        // its lead byte stays at F4 or below.
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

bool Utf8::isCjk(char32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF)      // radicals, CJK punctuation, kana, unified ideographs
           || (cp >= 0xF900 && cp <= 0xFAFF)   // compatibility ideographs
           || (cp >= 0xFE30 && cp <= 0xFE4F)   // compatibility forms
           || (cp >= 0xFF00 && cp <= 0xFFEF)   // full-width forms
           || (cp >= 0x20000 && cp <= 0x3FFFF);  // supplementary ideographs
}

bool Utf8::containsCjk(std::string_view text) {
    const std::u32string codePoints = decode(text);
    // Broken bytes do not count, since U+FFFD lies outside the ranges of isCjk().
    return std::any_of(codePoints.begin(), codePoints.end(), isCjk);
}

// Separators are dropped, so a blank line gives no pieces. "go 中文x" gives "go", "中", "文" and "x";
// full-width punctuation also stands alone.
std::vector<std::u32string> Utf8::words(std::u32string_view line) {
    std::vector<std::u32string> words;
    std::u32string word;
    auto flush = [&] {
        if (!word.empty()) words.push_back(std::move(word));
        // A moved-from string has an unspecified value, so it is cleared before the next piece.
        word.clear();
    };
    for (char32_t cp : line) {
        if (cp == U' ' || cp == U'\t') {
            flush();
        } else if (isCjk(cp)) {
            flush();
            words.push_back(std::u32string(1, cp));
        } else {
            word.push_back(cp);
        }
    }
    flush();
    return words;
}

}  // namespace platform
