/*
 * Feeds player data with known damage to PlayerDataCheck and looks at the verdict, the reported
 * problems and the data that comes back. Each test starts from newGame, a sound state, and spoils
 * chosen entries, so anything else that changes shows up in a comparison with a second newGame.
 * Sound data returns as it was, a few bad entries are mended one by one, and too many mends or a
 * wrong outer shape give Unusable with no data. The base tables must be loaded first, since they
 * supply the maxima and starting levels.
 */
#include "data/PlayerDataCheck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "basedata/RuleConstants.h"
#include "core/ValueJson.h"
#include "data/DataFixture.h"
#include "data/PlayerDataLayout.h"

namespace game::test {
namespace {

using core::Value;
using L = PlayerDataLayout;
using Verdict = PlayerDataCheck::Verdict;

// What a damaged entry reads as after the check.
enum class Form { Encoded, Plain, Present };

// One spoiled entry and what it must become. The json pointer does not own its text, so strings
// built at run time have to outlive the table of cases.
struct Damage {
    const char* label;
    std::vector<int> path;  // sub-array, entry, and for skill levels the track
    const char* json;       // the damaged value, in the saved form; "" to remove the entry
    Form form;              // what the entry holds after the check
    double value;           // its number, for Encoded and Plain
};

class PlayerDataCheckTest : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        // Both newPlayerData and the skill maxima read these tables, so they are filled before the
        // check is built or used.
        sysinfo.data->loadBaseData(sysinfo);
        check = std::make_unique<PlayerDataCheck>(*sysinfo.data, codec);
    }

    Value newGame() const {
        // A fresh game owns too little to damage, so this adds an owned monster, an unlocked
        // building, a sold-out mark and a given prize. Setting shop entry 9 stretches the list
        // from five entries to ten and leaves 5 to 8 undefined, which still counts as sound.
        Value playdata = sysinfo.data->newPlayerData();
        playdata[L::monsters].set(3, sysinfo.data->mobSkillStart.get(3).deepCopy());
        playdata[L::buildings].set(2, encode(rule::buildingUnlockMarker));
        playdata[L::shop].set(9, encode(rule::soldOutMarker));
        playdata[L::challengePrizes].set(1, encode(rule::pivotValue));
        return playdata;
    }

    static Value at(const Value& playdata, const std::vector<int>& path) {
        Value v = playdata;
        for (int i : path) v = v.get(i);
        return v;
    }

    static void put(Value playdata, const std::vector<int>& path, const Value& damaged) {
        // Value is a handle to a shared array, so the edit reaches the caller's data although the
        // parameter is passed by value. For the path 5, 3, 1 the loop walks to list 5 and its
        // entry 3, then track 1 is set.
        Value holder = playdata;
        for (std::size_t i = 0; i + 1 < path.size(); ++i) holder = holder.get(path[i]);
        holder.set(path.back(), damaged);
    }

    double maxLevel(int sub, int unit, int track) const {
        // Skill levels exist in two sub-arrays; whatever is not the boss list is looked up as
        // monsters.
        const Value& maxima = sub == L::bosses ? sysinfo.data->bossSkillMax : sysinfo.data->mobSkillMax;
        return decode(maxima.get(unit).get(track));
    }

    std::unique_ptr<PlayerDataCheck> check;
};

TEST_F(PlayerDataCheckTest, ANewGameIsSoundAndComesBackAsItWas) {
    const PlayerDataCheck::Result result = check->check(newGame());
    EXPECT_EQ(result.verdict, Verdict::Sound);
    EXPECT_TRUE(result.problems.empty());
    EXPECT_EQ(result.data, newGame());
    // What the upgrade of old saves creates may be missing.
    Value old = newGame();
    // Two scalars leave just the first currency and the story position, and eleven lists leave out
    // the challenge prizes.
    old[L::scalars].setLength(2);
    old.setLength(11);
    EXPECT_EQ(check->check(old).verdict, Verdict::Sound);
}

TEST_F(PlayerDataCheckTest, EachDamagedEntryIsCutOrSetAndReportedAndTheRestKept) {
    // Limits come from the same rules and tables the check uses, so the cases stay right when the
    // balance changes.
    const double relicMax = rule::relicMaxLevels[2];
    const double skillMax = maxLevel(L::monsters, 3, 1);
    const double bossMax = maxLevel(L::bosses, 0, 0);
    // An unreadable boss level goes back to its starting level, not to 0.
    const double bossStart = decode(sysinfo.data->bossSkillStart.get(0).get(2));
    const std::string minusThree = core::ValueJson::write(encode(-3)).text;
    const std::string huge = core::ValueJson::write(encode(1e18)).text;
    const std::string fraction = core::ValueJson::write(encode(2.5)).text;
    const std::string nan = core::ValueJson::write(encode(std::nan(""))).text;
    // A readable number is kept as far as possible: 2.5 becomes 2, story state 7 becomes 3,
    // position 999 becomes 29, the last of 30 floors. Text is not read as a number here, although
    // the codec itself would do so, so a relic level of "3" becomes 0. Entries that count by being
    // present stay present when garbled, so the player keeps the unit, unlock or prize. A plain 2
    // where an encoded number belongs keeps its value and changes form.
    const Damage cases[] = {
        {"relic level below 0", {6, 2}, minusThree.c_str(), Form::Encoded, 0},
        {"relic level past its maximum", {6, 2}, huge.c_str(), Form::Encoded, relicMax},
        {"relic level a fraction", {6, 2}, fraction.c_str(), Form::Encoded, 2},
        {"relic level NaN", {6, 2}, nan.c_str(), Form::Encoded, 0},
        {"relic level a text", {6, 2}, "\"3\"", Form::Encoded, 0},
        {"relic level plain", {6, 2}, "2", Form::Encoded, 2},
        {"relic level missing", {6, 14}, "", Form::Encoded, 0},
        {"relic codes of a wrong letter", {6, 2}, "[\"zz\",\"zz\",\"zz\",\"zz\",\"zz\",\"zz\",\"zz\",\"zz\"]",
         Form::Encoded, 0},
        {"skill level of 10^18", {5, 3, 1}, huge.c_str(), Form::Encoded, skillMax},
        {"skill level below 0", {5, 3, 1}, minusThree.c_str(), Form::Encoded, 0},
        {"boss skill level past its maximum", {4, 0, 0}, huge.c_str(), Form::Encoded, bossMax},
        {"boss skill level an object", {4, 0, 2}, "{\"a\":1}", Form::Encoded, bossStart},
        {"skill levels a text keep the unit owned", {5, 3}, "\"levels\"", Form::Present, 0},
        {"three skill levels keep the unit owned", {5, 3}, "[1,2,3]", Form::Present, 0},
        {"story state 7", {1, 4}, "7", Form::Plain, 3},
        {"story state below locked", {1, 4}, "-9", Form::Plain, -1},
        {"story state a text", {1, 4}, "\"2\"", Form::Plain, -1},
        {"story state a fraction", {1, 4}, "2.5", Form::Plain, 2},
        {"first floor's state missing", {1, 0}, "null", Form::Plain, 0},
        {"tier progress 5", {2, 0}, "5", Form::Plain, 2},
        {"tier progress a list", {2, 0}, "[1]", Form::Plain, 0},
        {"encounter stars below 0", {3, 1}, "-1", Form::Plain, 0},
        {"encounter tier 9", {9, 1}, "9", Form::Plain, 2},
        {"challenge result below 0", {10, 0}, "-5", Form::Plain, 0},
        {"challenge result huge", {10, 0}, "1e300", Form::Plain, PlayerDataCheck::kMaxChallengeResult},
        {"first currency below 0", {0, 0}, minusThree.c_str(), Form::Encoded, 0},
        {"first currency past the bound", {0, 0}, huge.c_str(), Form::Encoded, PlayerDataCheck::kMaxCurrency},
        {"first currency a text", {0, 0}, "\"lots\"", Form::Encoded, 0},
        {"first currency missing", {0, 0}, "null", Form::Encoded, 0},
        {"second currency plain below 0", {0, 6}, "-3", Form::Plain, 0},
        {"second currency encoded below 0", {0, 6}, minusThree.c_str(), Form::Encoded, 0},
        {"story position past the last floor", {0, 1}, "999", Form::Plain, 29},
        {"encounter position a text", {0, 2}, "\"x\"", Form::Plain, 0},
        {"page limit past the pages", {0, 3}, huge.c_str(), Form::Encoded, L::storyPages - 1},
        {"mark a boolean", {0, 7}, "true", Form::Plain, 0},
        {"item count below 0", {8, 1}, minusThree.c_str(), Form::Encoded, 0},
        {"item count an object", {8, 4}, "{\"n\":5}", Form::Encoded, 0},
        {"building marker a text stays unlocked", {7, 2}, "\"yes\"", Form::Present, 0},
        {"sold-out mark a list stays sold out", {8, 9}, "[[]]", Form::Present, 0},
        {"score prize a text stays given", {11, 1}, "\"given\"", Form::Present, 0},
    };
    for (const Damage& c : cases) {
        SCOPED_TRACE(c.label);
        Value damaged = newGame();
        // An empty text stands for a removed entry and becomes undefined; the JSON null in other
        // cases is a value that is there but holds nothing.
        put(damaged, c.path, *c.json ? core::ValueJson::read(c.json) : Value());
        const PlayerDataCheck::Result result = check->check(damaged);
        ASSERT_EQ(result.verdict, Verdict::Mended);
        // One damaged entry gives one report, even when a whole list of skill levels is replaced.
        ASSERT_EQ(result.problems.size(), 1u);
        std::string where = "playdata";
        // The report must name the sub-array and the entry; a track is left out of the comparison.
        // The path 5, 3, 1 gives "playdata[5][3]", and rfind from position 0 tests that the
        // message starts with it.
        for (std::size_t i = 0; i < std::min<std::size_t>(c.path.size(), 2); ++i) where += "[" + std::to_string(c.path[i]) + "]";
        EXPECT_EQ(result.problems[0].rfind(where, 0), 0u) << result.problems[0];
        const Value mended = at(result.data, c.path);
        switch (c.form) {
            case Form::Encoded:
                EXPECT_TRUE(codec.isEncoded(mended)) << core::ValueJson::write(mended).text;
                EXPECT_EQ(decode(mended), c.value);
                break;
            case Form::Plain:
                EXPECT_TRUE(mended.isInt()) << core::ValueJson::write(mended).text;
                EXPECT_EQ(mended.toNumber(), c.value);
                break;
            // Just presence matters for these, so the exact replacement is left open. That it is
            // no longer the damaged value follows from the inequality below.
            case Form::Present: EXPECT_TRUE(mended.isPresent() && !mended.isText()); break;
        }
        // Everything else is kept as it was; the input itself is not touched.
        Value expected = newGame();
        // Putting the mended value into an untouched new game gives the full expected result, so a
        // change to any other entry fails the comparison.
        put(expected, c.path, mended);
        EXPECT_EQ(result.data, expected);
        // The input still differs from the mended value, which shows both that the entry was
        // changed and that the change was made in a copy.
        EXPECT_NE(at(damaged, c.path), mended);
        EXPECT_FALSE(result.data.sameRef(damaged));
    }
}

TEST_F(PlayerDataCheckTest, ListsLongerThanTheirLayoutAreCutAndShortOnesFilled) {
    Value playdata = newGame();
    // Setting entry 4000 stretches the list to 4001 entries; the check has to cut it back to one
    // per monster name.
    playdata[L::monsters].set(4000, encode(1));  // a length no save of the game has
    playdata[L::storyTiers].setLength(3);
    playdata[L::relicLevels].setLength(10);
    playdata.push(Value::array());
    const PlayerDataCheck::Result result = check->check(playdata);
    ASSERT_EQ(result.verdict, Verdict::Mended);
    EXPECT_EQ(result.data.length(), L::subArrays);
    EXPECT_EQ(result.data.get(L::monsters).length(), sysinfo.data->mobNames.length());
    EXPECT_EQ(result.data.get(L::storyTiers).length(), static_cast<std::size_t>(L::levels));
    EXPECT_EQ(result.data.get(L::storyTiers).get(20), Value(0));
    EXPECT_EQ(result.data.get(L::relicLevels).length(), static_cast<std::size_t>(L::relics));
    // The dropped entries lay beyond the layout and the shortened lists had lost nothing but
    // starting values, so cutting and filling leads back to the same new game.
    EXPECT_EQ(result.data, newGame());
}

// A few stray values are mended; more is a damaged file, which no cutting into range
// may turn into progress (every floor three-starred).
TEST_F(PlayerDataCheckTest, ACopyThatNeedsMoreThanAFewMendsIsUnusable) {
    const auto strayValues = [&](std::size_t count) {
        Value playdata = newGame();
        // Each 7 lies outside the story states -1 to 3 and costs one mend, so count is also the
        // number of mends.
        for (std::size_t floor = 0; floor < count; ++floor) playdata[L::storyStates].set(floor, 7);
        return playdata;
    };
    // The limit itself is still allowed; the loop below starts one above it.
    const PlayerDataCheck::Result few = check->check(strayValues(PlayerDataCheck::kMostMends));
    EXPECT_EQ(few.verdict, Verdict::Mended);
    EXPECT_EQ(few.problems.size(), PlayerDataCheck::kMostMends);

    Value everyFloor = newGame();
    // Iterating by reference writes into the list itself; a copy of each element would leave the
    // floors as they were.
    for (Value& state : everyFloor[L::storyStates].items()) state = 1'000'000'000;
    for (const Value& playdata : {strayValues(PlayerDataCheck::kMostMends + 1), everyFloor}) {
        const PlayerDataCheck::Result result = check->check(playdata);
        EXPECT_EQ(result.verdict, Verdict::Unusable);
        EXPECT_FALSE(result.data.isDefined()) << "nothing made up";
        ASSERT_FALSE(result.problems.empty());
        EXPECT_NE(result.problems.front().find("would need mending"), std::string::npos) << result.problems.front();
        // The reason plus at least kMostMends + 1 changes makes kMostMends + 2 entries or more, so
        // the list must not stop at the limit.
        EXPECT_GT(result.problems.size(), PlayerDataCheck::kMostMends + 1) << "the reason, then every change";
    }
}

TEST_F(PlayerDataCheckTest, DataOfTheWrongOuterShapeCannotBeMended) {
    Value shortList = newGame();
    // Eleven lists pass as an old save, but five lack sub-arrays that cannot be filled in without
    // inventing progress.
    shortList.setLength(5);
    Value monstersNumber = newGame();
    monstersNumber.set(L::monsters, 3);
    Value prizesText = newGame();
    prizesText.set(L::challengePrizes, "none");
    // The text "[[]]" looks like a list but stays a text: the check judges the type of the value
    // and does not parse it.
    const std::pair<const char*, Value> cases[] = {
        {"a number", 5},          {"a text", "[[]]"},       {"an object", Value::object()},
        {"five lists", shortList}, {"monsters a number", monstersNumber}, {"prizes a text", prizesText},
    };
    for (const auto& [label, value] : cases) {
        SCOPED_TRACE(label);
        const PlayerDataCheck::Result result = check->check(value);
        EXPECT_EQ(result.verdict, Verdict::Unusable);
        EXPECT_FALSE(result.data.isDefined());
        // A wrong shape ends in a single reason, without a list of entry problems.
        EXPECT_EQ(result.problems.size(), 1u);
    }
}

}  // namespace
}  // namespace game::test
