/*
 * Checks the text made for log lines: valid UTF-8 stays, while control characters and broken bytes
 * become visible escapes.
 */
#include "core/SafeText.h"

#include <gtest/gtest.h>

namespace {

using core::SafeText;

TEST(SafeText, KeepsUtf8AndEscapesWhatALogLineCannotHold) {
    // The nul case passes its length, 8, because the literal alone would end at the zero byte.
    const std::pair<std::string, std::string> cases[] = {
        {"plain words", "plain words"},
        {"\xe4\xb8\xad\xe6\x96\x87 ok", "\xe4\xb8\xad\xe6\x96\x87 ok"},
        {"two\nlines\r\tand\x1b[0m", "two\\nlines\\r\\tand\\x1b[0m"},
        {std::string("nul\0byte", 8), "nul\\x00byte"},
        {"stray \xff byte, cut \xe4\xb8", "stray \\xff byte, cut \\xe4\\xb8"},
        {"overlong \xc0\xaf and surrogate \xed\xa0\x80", "overlong \\xc0\\xaf and surrogate \\xed\\xa0\\x80"},
        {"del\x7f", "del\\x7f"},
    };
    for (const auto& [bytes, shown] : cases) EXPECT_EQ(SafeText::of(bytes), shown);
}

TEST(SafeText, CutsLongInputAndSaysHowMuchWasLeft) {
    EXPECT_EQ(SafeText::of(std::string(200, 'a'), 10), "aaaaaaaaaa... (190 more bytes)");
    // A sequence cut by the limit shows as its bytes, never as broken text.
    EXPECT_EQ(SafeText::of("ab\xe4\xb8\xad", 3), "ab\\xe4... (2 more bytes)");
    // Backslashes are not escaped themselves, so text already escaped passes through unchanged.
    EXPECT_EQ(SafeText::of(SafeText::of("a\nb\xff")), SafeText::of("a\nb\xff")) << "safe twice reads the same";
}

}  // namespace
