/*
 * Checks decoding, encoding, the search for Chinese text and word splitting on short literals with
 * known code points. Broken input must come out as U+FFFD rather than fail.
 */
#include "platform/texture/Utf8.h"

#include <gtest/gtest.h>

using platform::Utf8;

TEST(Utf8Test, DecodesAndReplacesBrokenBytesOneByOne) {
    EXPECT_EQ(Utf8::decode("a\xC3\xA9\xE9\x87\x91\xF0\x9F\x98\x80"), U"a\u00E9\u91D1\U0001F600");
    // A lone continuation byte, a cut sequence, an overlong slash and a surrogate.
    EXPECT_EQ(Utf8::decode("\x80z"), U"\uFFFDz");
    // These are the first two bytes of U+91D1. They give two marks, not one for the whole cut
    // sequence.
    EXPECT_EQ(Utf8::decode("\xE9\x87"), U"\uFFFD\uFFFD");
    EXPECT_EQ(Utf8::decode("\xC0\xAF"), U"\uFFFD\uFFFD");
    EXPECT_EQ(Utf8::decode("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD");
}

TEST(Utf8Test, FindsChineseCharactersAndPunctuation) {
    EXPECT_TRUE(Utf8::containsCjk("HP \xE7\x94\x9F\xE5\x91\xBD"));  // 生命
    EXPECT_TRUE(Utf8::containsCjk("\xE3\x80\x82"));                 // ideographic full stop
    EXPECT_TRUE(Utf8::containsCjk("\xEF\xBC\x81"));                 // full-width exclamation mark
    // é and × are outside ASCII but not CJK, so a high byte alone must not count.
    EXPECT_FALSE(Utf8::containsCjk("Caf\xC3\xA9 \xC3\x97 3"));
    EXPECT_FALSE(Utf8::containsCjk(""));
}

TEST(Utf8Test, EncodesBackWhatItDecodes) {
    const std::string text = "a\xC3\xA9\xE9\x87\x91\xF0\x9F\x98\x80";
    EXPECT_EQ(Utf8::encode(Utf8::decode(text)), text);
    // A lone surrogate has no UTF-8 form and is written as the three bytes of U+FFFD.
    EXPECT_EQ(Utf8::encode(U"\xD800"), "\xEF\xBF\xBD");
}

TEST(Utf8Test, SplitsWordsAtSpacesAndBetweenChineseCharacters) {
    const std::vector<std::u32string> words = {U"HP", U"+1", U"\u751F", U"\u547D", U"x2"};
    EXPECT_EQ(Utf8::words(U"  HP\t+1 \u751F\u547Dx2 "), words);
    EXPECT_TRUE(Utf8::words(U" \t ").empty());
}
