/*
 * Pins how values are shared, copied, indexed, converted and compared. Copying a Value shares its
 * array or object; deepCopy() parts them, deepCopySharing() reuses unchanged parts of an older
 * copy, and deepCopyInto() brings a spare up to date. The copy tests change the source or the
 * spare between copies and look for stale or wrongly shared parts. Several compare the written
 * JSON, since it tells apart kinds that a loose comparison would mix up, such as 1 and 1.0 or null
 * and a hole.
 */
#include "core/Value.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/GameError.h"
#include "core/ValueJson.h"

using core::GameError;
using core::Value;

TEST(Value, CopiesShareArraysWhileDeepCopiesShareNothing) {
    Value inner = Value::array({1, 2});
    Value outer = Value::array({inner, Value::object({{"k", Value::array({3})}})});
    outer.set("site", 40);

    Value shared = outer;
    Value copy = outer.deepCopy();
    // This also writes into `inner`, because outer holds the same array and not a copy of it.
    // `shared` sees all three changes, the named property included, while `copy` keeps 2, 3 and
    // 40.
    outer[0][1] = 20;
    outer[1]["k"][0] = 30;
    outer.set("site", 41);

    EXPECT_EQ(shared[0][1].asInt(), 20);
    EXPECT_EQ(copy[0][1].asInt(), 2);
    EXPECT_EQ(copy[1]["k"][0].asInt(), 3);
    EXPECT_EQ(copy["site"].asInt(), 40);
    EXPECT_FALSE(copy[0].sameRef(inner));
    EXPECT_TRUE(shared[0].sameRef(inner));
}

TEST(Value, ACopyOntoAnOlderCopyTakesWhatDidNotChangeAndSharesNothingWithItsSource) {
    const Value kept = Value::array({Value::array({"a1b2c3d4", "a text long enough for a node"}), 5});
    Value live = Value::object({{"kept", kept}, {"changed", Value::array({Value::array({1}), Value::array({2})})}});
    const Value earlier = live.deepCopy();
    // Made after `earlier`, so only the path from the root to this entry differs between the two.
    live["changed"][1][0] = 3;

    // The arrays and objects on the changed path are built anew: the root, "changed" and its entry
    // 1. "kept" and entry 0 of "changed" are taken from the older copy as they are.
    const Value copy = live.deepCopySharing(earlier);
    EXPECT_EQ(copy, live);
    EXPECT_TRUE(copy["kept"].sameRef(earlier["kept"]));
    EXPECT_TRUE(copy["changed"][0].sameRef(earlier["changed"][0]));
    EXPECT_FALSE(copy["changed"].sameRef(earlier["changed"]));
    EXPECT_FALSE(copy["changed"][1].sameRef(earlier["changed"][1]));
    EXPECT_EQ(earlier["changed"][1][0], Value(2)) << "the older copy stays as it was";
    EXPECT_TRUE(live.deepCopySharing(copy).sameRef(copy)) << "nothing changed since";

    // An older "copy" that is the value itself, or holds a part of it, gives nothing away.
    const Value ontoItself = live.deepCopySharing(live);
    const Value ontoAPart = Value::array({kept}).deepCopySharing(Value::array({kept}));
    // const guards only the handle, so the shared contents can still be written. Had either copy
    // taken `kept` itself as an unchanged part, this write would show up in it.
    kept[0][0] = "changed";
    EXPECT_EQ(ontoItself["kept"][0][0], Value("a1b2c3d4"));
    EXPECT_EQ(ontoAPart[0][0][0], Value("a1b2c3d4"));
}

TEST(Value, ACopyOntoAnOlderCopyTakesNothingWhoseSavedFormChanged) {
    const auto named = [](Value array) {
        array.set("site", 4);
        return array;
    };
    struct Case {
        const char* what;
        Value before;
        Value after;
    };
    // Many of these pairs are easy to take for equal: 1 and 1.0, 0.0 and -0.0, true and 1, an
    // empty array and an empty object. The long texts have the same length and differ only in
    // their last letter.
    const Case cases[] = {
        {"a whole number became a real", Value(1), Value(1.0)},
        {"zero changed its sign", Value(0.0), Value(-0.0)},
        {"a short text", Value("abc"), Value("abd")},
        {"a text in a node", Value("a text long enough for a node"), Value("a text long enough for a nodf")},
        {"true became 1", Value(true), Value(1)},
        {"null became a hole", Value::null(), Value()},
        {"an array became an object", Value::array(), Value::object()},
        {"an entry was added", Value::array({1}), Value::array({1, 2})},
        {"an entry was dropped", Value::array({1, 2}), Value::array({1})},
        {"a named property appeared", Value::array({1}), named(Value::array({1}))},
        {"a member was renamed", Value::object({{"a", 1}}), Value::object({{"b", 1}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The value sits in an inner array because sameRef() needs a container to compare. The
        // untouched [7] beside it shows that one change does not stop the reuse of its neighbours.
        const Value earlier = Value::array({Value::array({c.before}), Value::array({7})});
        const Value live = Value::array({Value::array({c.after}), Value::array({7})});
        const Value copy = live.deepCopySharing(earlier);
        // The text is compared because 0.0 == -0.0 would hide a lost sign.
        EXPECT_EQ(core::ValueJson::write(copy).text, core::ValueJson::write(live).text);
        EXPECT_FALSE(copy[0].sameRef(earlier[0]));
        EXPECT_TRUE(copy[1].sameRef(earlier[1])) << "what did not change beside it is still taken";
    }
}

namespace {

// A battle's shape in small: a list of records, each with scalars, holes, a named
// property, encoded numbers (arrays of codes) and an object.
Value smallBattle() {
    Value record = Value::array({3, Value(), "a1b2", Value::array({"c1", "c2"}), Value::array({"d1"})});
    record.set("name", "a text long enough for a node");
    // The list has five entries, so writing index 6 leaves a hole at 5 and makes the length 7.
    record.set(6, Value::object({{"k", Value::array({1})}, {"n", 2}}));
    // A deep copy, so that setting entry 0 to 4 leaves the first record at 3 and later changes to
    // one record do not reach the other.
    Value other = record.deepCopy();
    other.set(0, 4);
    return Value::array({record, other, Value::array({Value::array({7})})});
}

// Throws for an undefined value, so a spare must have been copied into before it is passed here.
std::string savedForm(const Value& value) { return core::ValueJson::write(value).text; }

}  // namespace

// Every way of changing an array or object must reach the next copy made into the same
// spare, however little the copy before it found changed: the copy then passes over
// what has not changed.
TEST(Value, EveryChangeReachesTheNextCopyIntoTheSameSpare) {
    // The functions take a const Value& and still change the battle, since const covers the handle
    // and not the shared contents.
    struct Case {
        const char* what;
        void (*change)(const Value& battle);
    };
    // Each way of writing has its own case because a copy that skips unchanged parts must learn of
    // them all. items() and members() hand out the storage itself, so a change made there passes
    // neither set() nor operator[]. Records have length 7: setLength(9) only adds holes, while
    // setLength(2) drops the later entries.
    const Case cases[] = {
        {"an entry set", [](const Value& b) { b[0][0] = 30; }},
        {"an entry set by set()", [](const Value& b) { b.get(0).set(0, 31); }},
        {"an entry set through a text index", [](const Value& b) { b.get(0).set("0", 32); }},
        {"a code of an encoded number", [](const Value& b) { b[0][3][1] = "c9"; }},
        {"an encoded number replaced by an equal new one", [](const Value& b) { b.get(0).set(3, Value::array({"c1", "c3"})); }},
        {"a hole filled", [](const Value& b) { b[0][1] = 5; }},
        {"an entry made a hole", [](const Value& b) { b.get(0).set(0, Value()); }},
        {"a named property changed", [](const Value& b) { b[0]["name"] = "another text long enough for a node"; }},
        {"a named property added", [](const Value& b) { b.get(1).set("site", 9); }},
        {"a named property deleted", [](const Value& b) { b.get(0).set("name", Value()); }},
        {"an object's member changed", [](const Value& b) { b[0][6]["n"] = 3; }},
        {"an object's member added", [](const Value& b) { b.get(0).get(6).set("m", Value::array({2})); }},
        {"an object's member deleted", [](const Value& b) { b.get(0).get(6).set("n", Value()); }},
        {"an array inside an object", [](const Value& b) { b[0][6]["k"][0] = 8; }},
        {"the length set longer", [](const Value& b) { b.get(0).setLength(9); }},
        {"the length set shorter", [](const Value& b) { b.get(0).setLength(2); }},
        {"an entry pushed", [](const Value& b) { b.get(2).get(0).push(8); }},
        {"an entry popped", [](const Value& b) { b.get(2).get(0).pop(); }},
        {"an entry inserted", [](const Value& b) { b.get(0).get(3).insertAt(0, "c0"); }},
        {"an entry removed", [](const Value& b) { b.get(0).get(3).removeAt(0); }},
        {"an entry changed through items()", [](const Value& b) { b.get(0).get(4).items()[0] = "d2"; }},
        {"a member changed through members()", [](const Value& b) { b.get(0).get(6).members()["n"] = 4; }},
        {"a property changed through members()", [](const Value& b) { b.get(0).members()["name"] = 1; }},
        {"a number became a real", [](const Value& b) { b[2][0][0] = 7.5; }},
        {"an array became an object", [](const Value& b) { b.get(0).set(4, Value::object({{"d1", 1}})); }},
        {"an entry became an array", [](const Value& b) { b.get(1).set(0, Value::array({1})); }},
        {"an array became a number", [](const Value& b) { b.get(1).set(3, 5); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew for each case, so no change carries over into the next.
        const Value battle = smallBattle();
        Value spare;
        battle.deepCopyInto(spare);
        battle.deepCopyInto(spare);  // twins now: this copy passed over what had not changed
        ASSERT_EQ(savedForm(spare), savedForm(battle));
        c.change(battle);
        // Without this, a case whose change had no effect would pass and prove nothing.
        ASSERT_NE(savedForm(battle), savedForm(smallBattle())) << "the case changes the battle";
        battle.deepCopyInto(spare);
        EXPECT_EQ(savedForm(spare), savedForm(battle));
        EXPECT_EQ(spare, battle);
    }
}

TEST(Value, ACopyIntoASpareSharesNothingWithItsSourceAndLeavesWhatOthersHold) {
    const Value battle = smallBattle();
    Value spare;
    battle.deepCopyInto(spare);
    battle.deepCopyInto(spare);
    // From here the spare is behind its source: it still holds 3 and 4 where the battle has 40 and
    // 41.
    battle[0][0] = 40;
    battle[1][0] = 41;
    {
        // Both names now refer to the same contents. The copy must build new ones for
        // spareOfAnother, or spare[1][0] would turn from 4 to 41 as well.
        Value spareOfAnother = spare;  // the copy itself is held elsewhere: it is not changed in place
        battle.deepCopyInto(spareOfAnother);
        EXPECT_EQ(spare[1][0], Value(4));
        EXPECT_EQ(spareOfAnother, battle);
    }
    // The handle keeps the first record alive, so the next copy has to replace that record in the
    // spare instead of overwriting it. The handle goes on reading 3 while the spare gets 40.
    const Value heldRecord = spare.get(0);  // someone took a part of the copy
    battle.deepCopyInto(spare);
    EXPECT_EQ(heldRecord[0], Value(3)) << "a part someone holds stays as it was";
    EXPECT_EQ(spare[1][0], Value(41));
    EXPECT_FALSE(spare[0].sameRef(heldRecord));
    EXPECT_EQ(spare, battle);

    // A deep copy to compare with; a plain one would follow any change to the spare and the check
    // would always hold.
    const Value before = spare.deepCopy();
    battle[0][3][0] = "c8";
    battle[0][6]["k"][0] = 9;
    battle[0]["name"] = "changed";
    EXPECT_EQ(spare, before) << "the copy follows no later change";

    // Changing the copy parts it from its source: the next copy puts it right again.
    spare[1][3][0] = "x";
    spare[0][6].members().clear();
    // Record 1 of the battle has not changed since the last copy, but the spare's has. Skipping it
    // on the word of the source alone would leave the "x" in place.
    battle.deepCopyInto(spare);
    EXPECT_EQ(spare, battle);
}

// A record twice in the list, and copies made into two spares in turn: each copy still
// takes every change.
TEST(Value, CopiesIntoSparesInTurnAndOfSharedPartsTakeEveryChange) {
    const Value code = Value::array({"c1", "c2"});
    // `code` is in the battle three times, so one write to it changes both records, and a copy has
    // to notice that along each way to it.
    const Value battle = Value::array({Value::array({code, code}), Value::array({code})});
    Value first;
    Value second;
    for (int turn = 0; turn < 3; ++turn) {
        code[0] = turn;
        battle.deepCopyInto(first);
        EXPECT_EQ(first, battle);
        EXPECT_FALSE(first[0][0].sameRef(first[0][1])) << "a copy shares nothing, as deepCopy";
        // This writes code[1] through the second record. `second` is copied first, and `first`
        // must still receive the change afterwards: a part being up to date in one spare says
        // nothing about the other.
        battle[1][0][1] = turn;
        battle.deepCopyInto(second);
        EXPECT_EQ(second, battle);
        battle.deepCopyInto(first);
        EXPECT_EQ(first, battle);
    }
    // A spare copied from another value parts from the first: the first's next copy into
    // it is made whole again.
    const Value one = Value::array({Value::array({1})});
    const Value two = Value::array({Value::array({2})});
    Value spare;
    // The spare goes [[1]], [[1]], [[2]], [[1]]. `one` never changes, so if it still counted the
    // spare as its twin after `two` was copied in, the last copy would skip the work and leave
    // [[2]].
    for (const Value* from : {&one, &one, &two, &one}) {  // the second copy of `one` makes twins
        from->deepCopyInto(spare);
        EXPECT_EQ(spare, *from);
    }
    // Twins go with either side, in any order.
    {
        const Value source = Value::array({Value::array({1})});
        Value other;
        // Each spare is copied into twice to make it a twin, then the source dies before both of
        // them, and `other` before `spare`. The spare must stay readable and take a copy from
        // another value.
        for (Value* into : {&spare, &spare, &other, &other}) source.deepCopyInto(*into);
    }
    EXPECT_EQ(spare, Value::array({Value::array({1})}));
    two.deepCopyInto(spare);
    EXPECT_EQ(spare, two);
}

TEST(Value, ReadsPastTheEndAndMissingKeysAreUndefined) {
    Value list = Value::array({1});
    Value object = Value::object();
    EXPECT_TRUE(list[5].isUndefined());
    // operator[] on a value that can be written gives access to a place, and the place comes into
    // being only when something is assigned to it.
    EXPECT_EQ(list.length(), 1u);  // reading never lengthens
    EXPECT_TRUE(list["state"].isUndefined());
    EXPECT_TRUE(object["gamedata"].isUndefined());
    // Numbers, texts and booleans read as having no entries; only undefined and null refuse to be
    // indexed.
    EXPECT_TRUE(Value(3)[0].isUndefined());
    EXPECT_TRUE(Value("abc")[1].isUndefined());
    EXPECT_TRUE(Value(true)["x"].isUndefined());
}

TEST(Value, IndexingUndefinedOrNullFails) {
    Value list = Value::array({Value(), Value::null()});
    EXPECT_THROW((void)list[0][1], GameError);
    EXPECT_THROW((void)list[1]["site"], GameError);
    // Entry 7 does not exist and reads as undefined, so the second index fails. Writing creates
    // one missing entry, never a chain of containers.
    EXPECT_THROW(list[7][0] = 1, GameError);
    EXPECT_THROW(Value().push(1), GameError);
    EXPECT_THROW(Value(5).set(0, 1), GameError);
}

TEST(Value, WritingPastTheEndLeavesHoles) {
    Value list = Value::array();
    list[3] = 7;
    ASSERT_EQ(list.length(), 4u);
    EXPECT_TRUE(list[0].isUndefined());
    EXPECT_EQ(list[3].asInt(), 7);
    // An index this far out is refused; otherwise one bad number could fill memory with holes.
    EXPECT_THROW(list.set(std::size_t{50'000'000}, 1), GameError);
}

TEST(Value, IndexTextsAndNumbersNameTheSameEntry) {
    Value list = Value::array({10, 11});
    EXPECT_EQ(list["1"].asInt(), 11);
    // A whole real and its text both name the entry, so 1, 1.0 and "1" are the same place.
    EXPECT_EQ(list[Value(1.0)].asInt(), 11);
    EXPECT_EQ(list[Value("1")].asInt(), 11);
    list["01"] = 5;  // not canonical: a named property
    EXPECT_EQ(list.length(), 2u);
    EXPECT_EQ(list.get(std::string_view("01")).asInt(), 5);
    Value object = Value::object();
    // Objects go the other way: the number becomes the text key "3".
    object[3] = "three";
    EXPECT_EQ(object["3"].asText(), "three");
}

TEST(Value, WritingAbsentDeletesAKey) {
    Value object = Value::object({{"gamedata", 1}, {"bgm", 0}});
    object["gamedata"] = Value();
    EXPECT_FALSE(object.has("gamedata"));
    // The size shows that the member is really gone and not merely stored as undefined.
    EXPECT_EQ(object.members().size(), 1u);
}

TEST(Value, TheThreeTestsStayApart) {
    struct Case {
        Value value;
        bool defined, present, truthy;
    };
    // Each test is stricter than the one before: null is defined but not present, and false, zero,
    // NaN and the empty text are present but not truthy. The text "0" and empty containers count
    // as true, as in JavaScript.
    const Case cases[] = {
        {Value(), false, false, false},       {Value::null(), true, false, false},
        {Value(false), true, true, false},    {Value(0), true, true, false},
        {Value(0.0), true, true, false},      {Value(std::nan("")), true, true, false},
        {Value(""), true, true, false},       {Value("0"), true, true, true},
        {Value(-1), true, true, true},        {Value::array(), true, true, true},
        {Value::object(), true, true, true},  {Value(true), true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.toText());
        EXPECT_EQ(c.value.isDefined(), c.defined);
        EXPECT_EQ(c.value.isPresent(), c.present);
        EXPECT_EQ(c.value.isTruthy(), c.truthy);
    }
}

TEST(Value, NumberFromText) {
    struct Case {
        const char* text;
        double expected;  // NAN for "not a number"
    };
    // Blanks around the number are dropped and a blank text counts as 0, but the rest must be a
    // number to its last character. The prefixes 0x, 0b and 0o take no sign. "inf", "nan" and
    // 0x1p3 are refused although strtod would accept them.
    const Case cases[] = {
        {"", 0},          {"   ", 0},       {" 42 ", 42},       {"\t-3.5\n", -3.5}, {"+7", 7},
        {"1e3", 1000},    {".5", 0.5},      {"5.", 5},          {"0x1F", 31},       {"0b101", 5},
        {"0o17", 15},     {"Infinity", INFINITY}, {"-Infinity", -INFINITY},
        {"12px", NAN},    {"abc", NAN},     {"1e", NAN},        {".", NAN},         {"0x", NAN},
        {"-0x10", NAN},   {"inf", NAN},     {"nan", NAN},       {"1 2", NAN},       {"0x1p3", NAN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        double got = Value(c.text).toNumber();
        // NaN is unequal even to itself, so it needs its own test.
        if (std::isnan(c.expected)) EXPECT_TRUE(std::isnan(got));
        else EXPECT_EQ(got, c.expected);
    }
}

TEST(Value, ConversionsOfOtherKinds) {
    EXPECT_TRUE(std::isnan(Value().toNumber()));
    EXPECT_EQ(Value::null().toNumber(), 0);
    EXPECT_EQ(Value(true).toNumber(), 1);
    // The results are those of converting the array's text: [] gives "" and so 0, ["8"] gives 8,
    // and [1,2] gives "1,2", which is no number.
    EXPECT_EQ(Value::array().toNumber(), 0);
    EXPECT_EQ(Value::array({"8"}).toNumber(), 8);
    EXPECT_TRUE(std::isnan(Value::array({1, 2}).toNumber()));
    EXPECT_EQ(Value(std::nan("")).toInteger(), 0);
    EXPECT_EQ(Value(-2.9).toInteger(), -2);
    // Values out of range stop at the limit, since a plain cast of such a double is undefined in
    // C++.
    EXPECT_EQ(Value(1e300).toInteger(), INT64_MAX);
}

TEST(Value, NumberToTextFollowsTheRuntime) {
    struct Case {
        double value;
        const char* text;
    };
    // Exponents begin at 1e21 and at 1e-7, while 0.000001 is still written out. The digits are the
    // fewest that read back as the same double, hence the long form of 0.1 + 0.2.
    const Case cases[] = {{2.0, "2"},          {0.5, "0.5"},     {-1.25, "-1.25"},      {1e21, "1e+21"},
                          {123456789012.0, "123456789012"}, {1e-7, "1e-7"}, {0.000001, "0.000001"},
                          {1.5e300, "1.5e+300"}, {0.1 + 0.2, "0.30000000000000004"}};
    for (const auto& c : cases) EXPECT_EQ(Value(c.value).toText(), c.text);
    // A hole and null both leave an empty place between the commas.
    EXPECT_EQ(Value::array({1, Value(), Value::null(), "x"}).toText(), "1,,,x");
}

TEST(Value, StrictAndStructuralEquality) {
    // strictEquals() compares numbers by value across int and real, and arrays by identity.
    // operator== does the reverse: it keeps int and real apart and compares arrays by content,
    // named properties included.
    EXPECT_TRUE(Value(2).strictEquals(Value(2.0)));
    EXPECT_FALSE(Value(2) == Value(2.0));  // the save keeps the kind apart
    EXPECT_FALSE(Value::array({1}).strictEquals(Value::array({1})));
    EXPECT_TRUE(Value::array({1}) == Value::array({1}));
    Value a = Value::array({1});
    Value b = Value::array({1});
    b.set("site", 3);
    EXPECT_FALSE(a == b);
}

TEST(Value, ListOperations) {
    Value list = Value::array({1, 2, 3, 4});
    // Removing index 1 leaves 1, 3, 4; inserting 9 in front gives 9, 1, 3, 4; the push adds "x" at
    // the end.
    list.removeAt(1);
    list.insertAt(0, 9);
    list.push("x");
    EXPECT_EQ(list, Value::array({9, 1, 3, 4, "x"}));
    // Finding the int 3 by the real 3.0 shows that the search follows strictEquals() and not
    // operator==.
    EXPECT_EQ(list.indexOf(Value(3.0)), 2);
    EXPECT_EQ(list.indexOf(Value("y")), -1);
    EXPECT_EQ(list.pop().asText(), "x");
    list.setLength(2);
    EXPECT_EQ(list, Value::array({9, 1}));
    EXPECT_TRUE(Value::array().pop().isUndefined());
}

TEST(Value, StrictAccessorsRefuseOtherKinds) {
    EXPECT_THROW((void)Value("1").asInt(), GameError);
    EXPECT_THROW((void)Value(1.5).asInt(), GameError);
    // A real passes when it is whole. Text never does, though toNumber() would convert it.
    EXPECT_EQ(Value(3.0).asInt(), 3);
    EXPECT_THROW((void)Value(1).asText(), GameError);
    EXPECT_THROW((void)Value().asBool(), GameError);
    // number() chooses the kind by value: 4.0 has no fraction and becomes an int, 4.5 stays real.
    EXPECT_TRUE(Value::number(4.0).isInt());
    EXPECT_TRUE(Value::number(4.5).isReal());
}

TEST(Value, ShortAndLongTextsBehaveAlike) {
    const std::string shortText = "a1b2c3d4e5f6g7";          // kept inside the value
    const std::string longText = "a1b2c3d4e5f6g7h8 info382";  // kept in a node
    for (const std::string& text : {shortText, longText}) {
        SCOPED_TRACE(text);
        Value a(text);
        Value copy = a;
        // `a` is used again below, so moving its copy away must leave the text that `a` holds
        // intact.
        Value moved = std::move(copy);
        EXPECT_EQ(moved.asText(), text);
        EXPECT_EQ(moved.length(), text.size());
        EXPECT_TRUE(moved.strictEquals(Value(text)));
        EXPECT_EQ(Value::array({a}).deepCopy()[0], a);
    }
    EXPECT_EQ(Value("   123456789012345  ").toNumber(), 123456789012345.0);
    // The long text begins with the short one, so comparing only the shared length would call them
    // equal.
    EXPECT_FALSE(Value(shortText) == Value(longText));
}
