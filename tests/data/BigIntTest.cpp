/*
 * Checks that a number survives the trip through TakeButton, which encodes it, and ButtontoUse,
 * which reads it back, and that the arithmetic methods also take operands that are text, encoded
 * or undefined. The encoded form is an array of short strings, so the tests look at its shape and
 * at sharing as well as at the number. One const codec serves all the tests.
 */
#include "data/BigInt.h"

#include <gtest/gtest.h>

#include <cmath>

using core::Value;
using game::BigInt;

namespace {

const BigInt codec;

TEST(BigIntTest, RoundTripKeepsEveryValue) {
    const double cases[] = {0,   1,    -1,   7,      -3,       123456789, -987654321,
                            9007199254740992.0 /* 2^53 */, -9007199254740992.0,
                            9007199254740991.0, 1.5, -0.25, 1e27};
    for (double n : cases) {
        Value encoded = codec.TakeButton(n);
        ASSERT_TRUE(codec.isEncoded(encoded)) << n;
        EXPECT_EQ(codec.ButtontoUse(encoded), n) << n;
    }
}

TEST(BigIntTest, EncodedFormIsEightShortCodeStrings) {
    Value encoded = codec.TakeButton(42);
    ASSERT_TRUE(encoded.isArray());
    ASSERT_EQ(encoded.length(), 8u);
    for (std::size_t i = 0; i < 8; ++i) {
        ASSERT_TRUE(encoded.get(i).isText());
        EXPECT_EQ(encoded.get(i).asText().size(), 2u);
    }
    // A fresh array every time: storing a new value never changes an old one.
    Value again = codec.TakeButton(42);
    EXPECT_FALSE(encoded.sameRef(again));
    EXPECT_EQ(codec.ButtontoUse(encoded), 42);
}

// -0.0 == 0 holds for doubles, so an equality check could not tell them apart; the sign bit can.
TEST(BigIntTest, NegativeZeroReadsBackAsZero) {
    EXPECT_FALSE(std::signbit(codec.ButtontoUse(codec.TakeButton(-0.0))));
}

TEST(BigIntTest, DecodingForgivesEveryOtherForm) {
    struct Case {
        const char* what;
        Value input;
        double expected;
    };
    // Still eight strings of two characters, but one is no known code. The whole value then reads
    // as 0, not as a number pieced together from the other seven.
    Value wrongCode = codec.TakeButton(5);
    wrongCode.set(3, Value("zz"));
    Value tooShort = codec.TakeButton(5);
    tooShort.setLength(7);
    const Case cases[] = {
        {"plain int", Value(17), 17},
        {"plain real", Value(2.5), 2.5},
        {"negative", Value(-4), -4},
        {"undefined", Value(), 0},
        {"null", Value::null(), 0},
        {"numeric text", Value("2"), 2},
        {"numeric text with spaces", Value(" 12 "), 12},
        {"true", Value(true), 1},
        {"unknown code", wrongCode, 0},
        {"seven strings", tooShort, 0},
        {"empty array", Value::array(), 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(codec.ButtontoUse(c.input), c.expected) << c.what;
    }
}

TEST(BigIntTest, ArithmeticOnEveryNumberForm) {
    EXPECT_EQ(codec.reduce(2, 5), -3);
    EXPECT_EQ(codec.division(3, 2), 1.5);
    EXPECT_EQ(codec.division(4, 2), 2);
    EXPECT_EQ(codec.O0OO(2, 3), 5);
    EXPECT_EQ(codec.multiply(-4, 2.5), -10);
    // Callers pass numeric text and encoded numbers too.
    EXPECT_EQ(codec.multiply(7, "2"), 14);
    EXPECT_EQ(codec.O0OO("2", 3), 5);
    EXPECT_EQ(codec.O0OO(codec.TakeButton(10), 4), 14);
    // An undefined operand counts as 0, so this is 0 - 3.
    EXPECT_EQ(codec.reduce(Value(), 3), -3);
    // Whole numbers stay exact at the edge of a double's whole range.
    EXPECT_EQ(codec.O0OO(9007199254740990.0, 2), 9007199254740992.0);
}

TEST(BigIntTest, TakeButtonOfAnEncodedNumberKeepsItsValue) {
    // An encoded argument is taken for the number it stands for, not wrapped a second time, so
    // callers may encode without knowing which form they hold.
    Value start = codec.TakeButton(9);
    Value again = codec.TakeButton(start);
    EXPECT_EQ(codec.ButtontoUse(again), 9);
    EXPECT_EQ(codec.ButtontoUse(codec.TakeButton("6")), 6);
}

}  // namespace
