/*
 * Pins the text form of values, both what write() produces and what read() accepts or refuses with
 * a GameError. Plain kinds map to ordinary JSON, while an array with holes becomes an object that
 * carries its length under "$len". Other names that begin with a dollar get one more in front, so
 * they cannot be taken for that key. The limits on nesting, length and total entries are tested
 * from both sides.
 */
#include "core/ValueJson.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/GameError.h"

using core::GameError;
using core::Value;
using core::ValueJson;

namespace {
// Entries 0 and 2 are never set and stay undefined, which forces the length form.
Value holey() {
    Value list = Value::array(3);
    list[1] = 5;
    return list;
}
Value record() {
    Value r = Value::array({Value("mob001"), 10});
    r.set("site", 178);
    r.set("state", Value::array({0, 0, 0, 0}));
    return r;
}
}  // namespace

TEST(ValueJson, EveryKindRoundTripsExactly) {
    struct Case {
        const char* name;
        Value value;
        const char* json;  // nullptr: only the round trip is checked
    };
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so it survives only if whole
    // numbers never pass through one. In the last case both names gain a dollar, and the members
    // come out sorted by name, not in the order given.
    const Case cases[] = {
        {"null", Value::null(), "null"},
        {"true", Value(true), "true"},
        {"int", Value(2), "2"},
        {"real whole", Value(2.0), "2.0"},
        {"real", Value(1.5), "1.5"},
        {"negative int", Value(-7), "-7"},
        {"large whole", Value(std::int64_t{9007199254740993}), "9007199254740993"},
        {"largest int", Value(std::numeric_limits<std::int64_t>::max()), "9223372036854775807"},
        {"large real", Value(1e300), nullptr},
        {"empty text", Value(""), "\"\""},
        {"text", Value("info382 \"q\" \xe4\xb8\xad"), nullptr},
        {"empty array", Value::array(), "[]"},
        {"dense array", Value::array({1, "a", Value::null()}), "[1,\"a\",null]"},
        {"holes", holey(), "{\"$len\":3,\"1\":5}"},
        {"trailing hole", Value::array(2), "{\"$len\":2}"},
        {"named properties", record(), nullptr},
        {"nested", Value::array({Value::array({1, 2}), Value::array({record(), holey()})}), nullptr},
        {"object", Value::object({{"playdata", Value::array({Value::array({1})})}, {"t", 1.5}}), nullptr},
        {"dollar names", Value::object({{"$len", 3}, {"$$x", 1}}), "{\"$$$x\":1,\"$$len\":3}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto written = ValueJson::write(c.value);
        if (c.json) {
            EXPECT_EQ(written.text, c.json);
        }
        Value back = ValueJson::read(written.text);
        EXPECT_EQ(back, c.value);
        EXPECT_EQ(written.nonFinite, 0);
    }
}

TEST(ValueJson, UndefinedIsLeftOut) {
    Value object = Value::object({{"a", 1}});
    // Put in through members() because assigning an undefined value by key deletes the key instead
    // of storing it.
    object.members().emplace("gone", Value());
    EXPECT_EQ(ValueJson::write(object).text, "{\"a\":1}");
    // At the top there is no enclosing object to leave it out of, so writing fails.
    EXPECT_THROW(ValueJson::write(Value()), GameError);
}

TEST(ValueJson, NonFiniteNumbersBecomeNullAndAreCounted) {
    // JSON has no form for these two, and nonFinite is how a caller learns that the text lost
    // something.
    auto written = ValueJson::write(Value::array({std::nan(""), INFINITY, 1}));
    EXPECT_EQ(written.text, "[null,null,1]");
    EXPECT_EQ(written.nonFinite, 2);
}

TEST(ValueJson, BadInputIsRefusedWithAnError) {
    // Among these, index 5 lies outside a length of 2, a length is given as text, and "$oops" is a
    // single-dollar name other than "$len".
    const char* bad[] = {
        "", "{", "[1,]", "garbage", "{\"$len\":-1}", "{\"$len\":2,\"5\":1}", "{\"$len\":\"3\"}",
        "{\"$len\":99999999999}", "{\"$oops\":1}",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        EXPECT_THROW(ValueJson::read(text), GameError);
    }
}

TEST(ValueJson, HugeUnsignedBecomesReal) {
    // This is 2^64 - 1, above the largest signed 64-bit number; it must turn into a real and not
    // wrap to -1.
    Value v = ValueJson::read("18446744073709551615");
    EXPECT_TRUE(v.isReal());
}

TEST(ValueJson, TextsAreEscapedAndBadBytesReplaced) {
    const Value tricky(std::string("a\"b\\c\n\t\x01/\xe4\xb8\xad\xf0\x9f\x98\x80"));
    EXPECT_EQ(ValueJson::write(tricky).text, "\"a\\\"b\\\\c\\n\\t\\u0001/\xe4\xb8\xad\xf0\x9f\x98\x80\"");
    EXPECT_EQ(ValueJson::read(ValueJson::write(tricky).text), tricky);
    // A stray byte, a cut sequence and an encoded surrogate each become U+FFFD.
    const Value bad(std::string("x\xff y\xe4\xb8 z\xed\xa0\x80"));
    // The replacement goes byte by byte: the stray byte gives one mark, the cut sequence two and
    // the surrogate three.
    EXPECT_EQ(ValueJson::read(ValueJson::write(bad).text).asText(),
              "x\xef\xbf\xbd y\xef\xbf\xbd\xef\xbf\xbd z\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd");
}

TEST(ValueJson, RealsKeepTheirKindAtEveryScale) {
    // The list reaches from the smallest subnormal to the largest finite double. Whole ones such
    // as 2.0 must come back as reals, not as ints.
    for (double d : {0.0, -0.0, 2.0, -3.0, 0.1, 1e21, 1e-7, 123456789.0, 1.7976931348623157e308, 5e-324}) {
        SCOPED_TRACE(d);
        Value back = ValueJson::read(ValueJson::write(Value(d)).text);
        ASSERT_TRUE(back.isReal());
        EXPECT_EQ(back.asReal(), d);
        // -0.0 == 0.0 holds, so the comparison above cannot see a lost sign.
        EXPECT_EQ(std::signbit(back.asReal()), std::signbit(d));
    }
}

TEST(ValueJson, DeepNestingIsRefusedNotFollowed) {
    // A reader that recursed through all 100000 levels could run out of stack. The limit lies
    // somewhere from 200 levels, which must pass, up to here.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    EXPECT_THROW(ValueJson::read(deep), GameError);
    const std::string fine = std::string(200, '[') + std::string(200, ']');
    EXPECT_TRUE(ValueJson::read(fine).isArray());
}

TEST(ValueJson, TheLengthFormMayListItsKeysInAnyOrder) {
    // Entry "2" comes before the length, so the reader cannot count on knowing the size first.
    // Entries 1 and 3 are not listed and stay holes, and "$$x" loses one dollar.
    Value back = ValueJson::read(R"({"site":3,"2":"c","$len":4,"0":1,"$$x":true})");
    Value expected = Value::array(4);
    expected[0] = 1;
    expected[2] = "c";
    expected.set("site", 3);
    expected.set("$x", true);
    EXPECT_EQ(back, expected);
}

TEST(ValueJson, LengthsBeyondWhatAnySaveHoldsAreRefusedBeforeAnythingIsMade) {
    // Each list costs a few bytes of text but claims `length` entries, all of them holes.
    const auto lists = [](int count, std::int64_t length) {
        std::string text = "[";
        for (int i = 0; i < count; ++i) text += (i ? "," : "") + std::string("{\"$len\":") + std::to_string(length) + "}";
        return text + "]";
    };
    // Here every entry is really present in the text, so the limits are also tried without the
    // length form.
    const auto zeros = [](std::size_t count) {
        std::string text = "{\"a\":[";
        for (std::size_t i = 0; i < count; ++i) text += i ? ",0" : "0";
        return text + "]}";
    };
    // The budget covers the whole text, not one list: kEntryBudget / kMaxLength + 1 lists, each of
    // an allowed length, together exceed it and are refused.
    const std::pair<std::string, bool> cases[] = {
        {lists(1, ValueJson::kMaxLength), true},
        {lists(1, ValueJson::kMaxLength + 1), false},
        {lists(12, 10'000'000), false},  // 230 bytes that stood for 120 million holes
        {lists(12, 200), true},
        {lists(ValueJson::kEntryBudget / ValueJson::kMaxLength + 1, ValueJson::kMaxLength), false},
        {zeros(ValueJson::kEntryBudget), false},
        {zeros(ValueJson::kMaxLength), true},
    };
    for (const auto& [text, accepted] : cases) {
        SCOPED_TRACE(text.substr(0, 60));
        if (accepted) {
            EXPECT_NO_THROW(ValueJson::read(text));
        } else {
            EXPECT_THROW(ValueJson::read(text), GameError);
        }
    }
}
