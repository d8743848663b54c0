/*
 * Checks the monster table and the derivation that turns base records plus owned levels into
 * working records. Most tests follow one path: own writes a monster's levels, derive rebuilds, and
 * the result is compared with the base record moved by level times step. Levels must be written
 * before derive, and records fetched afterwards, because a rebuild replaces the record objects.
 * Comparing whole sets of changed slots also catches writes to slots that should have stayed
 * alone. One test reloads the base tables, including those of buildings, bosses and heroes, and
 * compares them by value.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "basedata/BaseDataFixture.h"
#include "basedata/BaseDataMob.h"
#include "basedata/UnitSlot.h"
#include "basedata/BaseDataBoss.h"
#include "basedata/BaseDataHero.h"

namespace game::test {
namespace {

using S = UnitSlot;

class BaseDataMobTest : public BaseDataFixture {
protected:
    Value mob(int id) { return data().mobs.get(id); }
    Value base(int id) { return data().mobBase.get(id); }
    // The default -1 rebuilds the whole list; an index from 0 up rebuilds that one record. A
    // handle taken from mob() earlier keeps pointing at the old record.
    void derive(int index = -1) { data().basedatamob->deriveMobs(sysinfo, index); }

    // The slots in which a derived record differs from its base record.
    std::set<int> changedSlots(int id) {
        std::set<int> changed;
        for (int slot = 0; slot < S::count; ++slot) {
            // Two undefined slots compare as equal, so slots that neither record fills are not
            // reported.
            if (!(mob(id).get(slot) == base(id).get(slot))) changed.insert(slot);
        }
        return changed;
    }
};

TEST_F(BaseDataMobTest, BaseRecordsHoldExactlyTheTableSlots) {
    // The slots that each base record must define, no more and no fewer. A new table column has to
    // be added here, or the set comparison below fails for all monsters.
    const std::set<int> tableSlots = {0, 1, 2, 3, 4, 5, 6, 7, 8, 13, 40, 53, 54, 55, 56, 57, 58, 59};
    for (int id = 0; id < 20; ++id) {
        const Value record = base(id);
        SCOPED_TRACE(id);
        ASSERT_EQ(record.length(), static_cast<std::size_t>(S::count));
        EXPECT_FALSE(record.has("site"));
        EXPECT_FALSE(record.has("state"));
        std::set<int> written;
        for (int slot = 0; slot < S::count; ++slot) {
            if (record.get(slot).isDefined()) written.insert(slot);
        }
        std::set<int> expected = tableSlots;
        // These three monsters define one slot more than the rest.
        if (id == 4 || id == 10 || id == 11) expected.insert(S::rockWalker);
        EXPECT_EQ(written, expected);

        EXPECT_EQ(record.get(S::texture), data().mobNames.get(id));
        EXPECT_EQ(number(record, S::hp), number(record, S::maxHp));
        EXPECT_EQ(number(record, S::price), number(record, S::worth));
        EXPECT_EQ(number(record, S::actionsPerTurn), number(record, S::actionPoints));
        for (int flag : {S::critRaised, S::attackRaised, S::defenceRaised}) EXPECT_EQ(record.get(flag), Value(false));
        EXPECT_EQ(record.get(S::canMove), Value(id != 18));
        EXPECT_EQ(record.get(S::activeSkills), Value::array());
        // Looks back at the earlier records only, which still covers each pair once. With a shared
        // empty list, a skill appended for one monster would turn up in another's record.
        for (int other = 0; other < id; ++other) {
            EXPECT_FALSE(record.get(S::activeSkills).sameRef(base(other).get(S::activeSkills))) << other;
        }
    }
}

TEST_F(BaseDataMobTest, TheListsOfTheTable) {
    ASSERT_EQ(data().mobNames.length(), 20u);
    EXPECT_EQ(data().mobNames.get(0), Value("mob004"));
    EXPECT_EQ(data().mobNames.get(19), Value("mob021"));
    EXPECT_EQ(data().mobOrder, Value::array({3, 5, 0, 4, 11, 9, 15, 8, 6, 2, 10, 7, 1, 14, 17, 12, 13, 16}));
    const Value& steps = data().basedatamob->skillStep;
    ASSERT_EQ(steps.length(), 4u);
    // Steps are indexed by track first and monster second, the reverse of the cost, maximum and
    // start tables.
    for (int track = 0; track < 4; ++track) EXPECT_EQ(steps.get(track).length(), 20u);
}

TEST_F(BaseDataMobTest, StartLevelsAreOwnListsOfTheirRow) {
    // Monsters 4 and 6 share a row, as do 2 and 11.
    for (auto [a, b] : {std::pair{4, 6}, std::pair{2, 11}}) {
        EXPECT_EQ(data().mobSkillStart.get(a), data().mobSkillStart.get(b));
        // Equal content in separate lists: raising a start level of one monster must not raise the
        // other's.
        EXPECT_FALSE(data().mobSkillStart.get(a).sameRef(data().mobSkillStart.get(b)));
    }
    // The tracks of monster 13 and its companion that are never sold start at 0.
    EXPECT_EQ(decode(data().mobSkillStart.get(13).get(1)), 0);
    EXPECT_EQ(decode(data().mobSkillStart.get(13).get(2)), 0);
    EXPECT_EQ(decode(data().mobSkillStart.get(18).get(0)), 0);
    EXPECT_EQ(decode(data().mobSkillStart.get(18).get(3)), 0);
}

TEST_F(BaseDataMobTest, PricesRiseByOneStepALevel) {
    for (std::size_t id = 0; id < 20; ++id) {
        for (std::size_t track = 0; track < 4; ++track) {
            const Value prices = data().mobSkillCost.get(id).get(track);
            SCOPED_TRACE(testing::Message() << "monster " << id << " track " << track);
            // One price for every level up to the maximum, the maximum's included.
            ASSERT_EQ(prices.length(), static_cast<std::size_t>(decode(data().mobSkillMax.get(id).get(track))) + 1);
            // The rise from price 0 to price 1 is the yardstick, so checking begins at level 2:
            // prices 5, 8, 11 pass because 11 - 8 equals 8 - 5. With fewer than three prices the
            // loop does not run.
            for (std::size_t level = 2; level < prices.length(); ++level) {
                EXPECT_EQ(decode(prices.get(level)) - decode(prices.get(level - 1)),
                          decode(prices.get(1)) - decode(prices.get(0)));
            }
        }
    }
    // Monster 19 prices all four tracks from one pair.
    for (std::size_t track = 1; track < 4; ++track) {
        const Value prices = data().mobSkillCost.get(19);
        // Only the level 0 prices are compared here.
        EXPECT_EQ(decode(prices.get(track).get(0)), decode(prices.get(0).get(0)));
    }
}

// Every base table with each encoded number replaced by its value: encoded numbers
// may be spelt differently on each load, their values never.
core::Value plainTables(const DataManager& data, const BigInt& codec) {
    using core::Value;
    // A std::function, because the lambda calls itself by name, which a plain auto lambda cannot
    // do.
    const std::function<Value(const Value&)> plain = [&](const Value& v) -> Value {
        // This test has to come first. Otherwise an encoded number could fall through to the
        // copying below and carry its changing spelling into the result.
        if (codec.isEncoded(v)) return Value::number(codec.ButtontoUse(v));
        if (v.isObject()) {
            Value out = Value::object();
            for (const auto& [key, member] : v.members()) out.set(key, plain(member));
            return out;
        }
        if (!v.isArray()) return v.deepCopy();
        Value out = Value::array();
        for (std::size_t i = 0; i < v.length(); ++i) out.push(plain(v.get(i)));
        return out;
    };
    const Value tables = Value::object();
    const std::pair<const char*, const Value*> named[] = {
        {"mobBase", &data.mobBase},         {"mobSkillMax", &data.mobSkillMax},
        {"mobSkillCost", &data.mobSkillCost}, {"mobSkillStart", &data.mobSkillStart},
        {"buildBase", &data.buildBase},     {"bossBase", &data.bossBase},
        {"bossSkillMax", &data.bossSkillMax}, {"bossSkillCost", &data.bossSkillCost},
        {"bossSkillStart", &data.bossSkillStart}, {"bonusBase", &data.bonusBase},
        {"floorUnits", &data.floorUnits},   {"floorReward", &data.floorReward},
        {"floorBuildings", &data.floorBuildings}, {"floorPick", &data.floorPick},
        {"heroBase", &data.basedatahero->heroBase}, {"shopPrices", &data.basedataboss->shopPrices},
    };
    // The walk builds new values, so a snapshot taken before a reload does not change along with
    // the tables.
    for (const auto& [name, table] : named) tables.set(name, plain(*table));
    return tables;
}

TEST_F(BaseDataMobTest, LoadingAgainGivesTheSameTables) {
    const Value before = plainTables(data(), codec);
    data().loadBaseData(sysinfo);
    const Value after = plainTables(data(), codec);
    for (const auto& [name, table] : before.members()) {
        EXPECT_EQ(after.get(name), table) << name << " changed on a second load";
    }
}

TEST_F(BaseDataMobTest, AMonsterNotOwnedIsItsBaseRecordWithNoLevels) {
    derive();
    // Guards the premise: if a new game already owned monster 4, the checks below would be testing
    // another case.
    ASSERT_FALSE(sysinfo.playerData.get(L::monsters).get(4).isPresent());
    EXPECT_EQ(changedSlots(4), std::set<int>{S::skillLevels});
    EXPECT_EQ(mob(4).get(S::skillLevels), Value::array());
    EXPECT_FALSE(mob(4).sameRef(base(4)));
}

TEST_F(BaseDataMobTest, OwnedAtLevelZeroChangesOnlyTheLevelList) {
    own(L::monsters, 9, {0, 0, 0, 0});
    derive();
    EXPECT_EQ(changedSlots(9), std::set<int>{S::skillLevels});
    EXPECT_EQ(mob(9).get(S::skillLevels), Value::array({0, 0, 0, 0}));
}

// Each stat is the base record's, moved by the level times the track's step in the
// monster table, so a balance change of a step or a base stat keeps this test true.
TEST_F(BaseDataMobTest, LevelsGiveTheExpectedStats) {
    // The position in each list is the track, so monster 3 gets level 2 in track 0 and level 3 in
    // track 3.
    own(L::monsters, 3, {2, 1, 1, 3});
    own(L::monsters, 4, {1, 2, 3, 1});
    own(L::monsters, 5, {2, 1, 1, 2});
    own(L::monsters, 11, {1, 1, 2, 1});
    own(L::monsters, 2, {2, 1, 1, 1});
    derive();
    const auto step = [this](int id, int track) { return decode(data().basedatamob->skillStep.get(track).get(id)); };
    const auto was = [this](int id, int slot) { return number(base(id), slot); };

    // Hp and maximum rise together from the base maximum. With a step of 2, which the test of
    // levels above the maximum also counts on, two levels add 4.
    EXPECT_EQ(number(mob(3), S::hp), was(3, S::maxHp) + 2 * step(3, 0));
    EXPECT_EQ(number(mob(3), S::maxHp), was(3, S::maxHp) + 2 * step(3, 0));
    EXPECT_EQ(number(mob(3), S::relicPassiveA), 1 * step(3, 1));
    EXPECT_EQ(number(mob(3), 38), 1 * step(3, 2));
    EXPECT_EQ(number(mob(3), S::attack), was(3, S::attack) + 3 * step(3, 3));
    EXPECT_EQ(mob(3).get(S::skillLevels), Value::array({2, 1, 1, 3}));

    EXPECT_EQ(decode(mob(4).get(17).get(0)), 1);  // a quick skill: 1 action point ...
    EXPECT_EQ(decode(mob(4).get(17).get(1)), 1 * step(4, 0));  // ... of strength step x level
    EXPECT_EQ(decode(mob(4).get(26).get(0)), 2);
    EXPECT_EQ(decode(mob(4).get(26).get(1)), 2 * step(4, 1));
    EXPECT_EQ(number(mob(4), S::price), was(4, S::price) - 3 * step(4, 2));
    EXPECT_EQ(number(mob(4), S::worth), was(4, S::price)) << "the worth keeps the base price";
    EXPECT_EQ(number(mob(4), S::hp), was(4, S::maxHp) + 1 * step(4, 3));

    EXPECT_EQ(number(mob(5), S::critChance), was(5, S::critChance) + 2 * step(5, 0));
    EXPECT_EQ(number(mob(5), S::freeStepChance), 30);  // a fixed chance, whatever the level
    EXPECT_EQ(number(mob(5), S::relicPassiveB), 1 * step(5, 2));
    EXPECT_EQ(number(mob(5), S::maxHp), was(5, S::maxHp) + 2 * step(5, 3));

    EXPECT_EQ(number(mob(11), S::bonusHitChance), 1 * step(11, 0));
    EXPECT_EQ(number(mob(11), S::actionsPerTurn), was(11, S::actionsPerTurn) + 2)
        << "the level itself, not the step (" << step(11, 2) << ")";
    // The raise goes to the points per turn only; the current points keep their base value.
    EXPECT_EQ(number(mob(11), S::actionPoints), was(11, S::actionPoints));

    EXPECT_EQ(number(mob(2), S::shield), was(2, S::shield) + 2 * step(2, 0));
    // Track 2 feeds two guard slots with the same amount, while track 3 feeds the remaining one.
    EXPECT_EQ(number(mob(2), S::guardType3), 1 * step(2, 2));
    EXPECT_EQ(number(mob(2), S::guardType1), 1 * step(2, 2));
    EXPECT_EQ(number(mob(2), S::guardType2), 1 * step(2, 3));
}

TEST_F(BaseDataMobTest, ActiveSkillListsFollowTrackOrder) {
    // A skill is listed only if its track has a level: monster 4 with {0, 1, 0, 0} keeps {1, 26}
    // and loses {0, 17}. Tracks without an active skill add nothing, so monster 9 lists two
    // entries for four trained tracks and monster 3 lists none.
    const struct {
        int id;
        std::vector<int> levels;
        Value expected;
    } cases[] = {
        {4, {1, 1, 0, 0}, pairs({{0, 17}, {1, 26}})},
        {4, {0, 1, 0, 0}, pairs({{1, 26}})},
        {9, {2, 1, 1, 1}, pairs({{0, 18}, {1, 31}})},
        {7, {1, 1, 1, 1}, pairs({{0, 30}})},
        {8, {1, 1, 1, 1}, pairs({{0, 14}})},
        {13, {1, 0, 0, 1}, pairs({{0, 104}})},
        {17, {1, 1, 1, 1}, pairs({{0, 24}})},
        {3, {5, 3, 3, 3}, pairs({})},
    };
    for (const auto& c : cases) {
        // The cases share one game, so the second case for monster 4 overwrites the levels of the
        // first, and the entry for track 0 must disappear.
        own(L::monsters, c.id, c.levels);
        derive();
        EXPECT_EQ(mob(c.id).get(S::activeSkills), c.expected) << "monster " << c.id;
        derive();  // a second run starts again from the base record
        EXPECT_EQ(mob(c.id).get(S::activeSkills), c.expected) << "monster " << c.id;
    }
}

TEST_F(BaseDataMobTest, MonsterThirteenKeepsTracksOneAndTwoInEntryEighteen) {
    own(L::monsters, 13, {1, 2, 2, 1});  // 13's own tracks 1 and 2 have no levels to hold
    own(L::monsters, 18, {0, 2, 3, 0});
    derive();
    // The 1, 2, 2, 1 written above comes back as 1, 0, 0, 1: the two middle levels are dropped
    // from 13 and count only in entry 18.
    EXPECT_EQ(mob(13).get(S::skillLevels), Value::array({1, 0, 0, 1}));
    EXPECT_EQ(changedSlots(13), (std::set<int>{50, S::activeSkills, S::skillLevels, 104}));
    EXPECT_EQ(number(mob(18), 105), 2);
    EXPECT_EQ(number(mob(18), S::maxHp), 14);  // 8 + 3 levels of 2
    EXPECT_EQ(changedSlots(18), (std::set<int>{S::hp, S::maxHp, S::skillLevels, 105}));
}

TEST_F(BaseDataMobTest, ALevelAtItsMaximumSavesNothing) {
    const double top = decode(data().mobSkillMax.get(3).get(0));
    own(L::monsters, 3, {static_cast<int>(top), 0, 0, 0});
    saved().get(L::monsters).get(3).set(0, encode(99));  // a saved copy the derivation must leave alone
    derive();
    // A level exactly at its maximum needs no correction. Had the derivation written it back, the
    // 99 would be gone.
    EXPECT_EQ(decode(saved().get(L::monsters).get(3).get(0)), 99);
    EXPECT_EQ(mob(3).get(S::skillLevels).get(0), Value(static_cast<int>(top)));
}

TEST_F(BaseDataMobTest, ALevelAboveItsMaximumActsAtTheMaximum) {
    // The 9 must stay above this monster's maximum, otherwise nothing is lowered and the test
    // loses its subject.
    own(L::monsters, 3, {9, 0, 0, 0});
    derive();
    const double top = decode(data().mobSkillMax.get(3).get(0));
    EXPECT_EQ(mob(3).get(S::skillLevels).get(0), Value::number(top));
    EXPECT_EQ(number(mob(3), S::maxHp), number(base(3), S::maxHp) + 2 * top);
    // Unlike a level exactly at the maximum, a lowered one is also written to the stored save.
    EXPECT_EQ(decode(savedOnDisk().get(L::monsters).get(3).get(0)), top);
}

TEST_F(BaseDataMobTest, OneMonsterModeReplacesOnlyThatRecord) {
    derive();
    // The deep copy keeps the contents for comparison, while the two handles keep the identity of
    // the records. Both are needed, since a rebuilt record may have equal contents.
    const Value before = data().mobs.deepCopy();
    const Value keptFive = mob(5);
    const Value keptSix = mob(6);
    own(L::monsters, 5, {2, 0, 0, 0});
    derive(5);
    EXPECT_FALSE(mob(5).sameRef(keptFive));
    EXPECT_EQ(number(mob(5), S::critChance), 15);
    EXPECT_TRUE(mob(6).sameRef(keptSix));
    for (int id = 0; id < 20; ++id) {
        if (id != 5) {
            EXPECT_EQ(mob(id), before.get(id)) << id;
        }
    }
}

TEST_F(BaseDataMobTest, WritesAreFreshNumbersWithNoFloor) {
    own(L::monsters, 0, {0, 2, 0, 1});
    own(L::monsters, 4, {0, 0, 1, 0});
    // The table is indexed [track][monster], so this changes track 2 of monster 4. It has to
    // happen before derive, which reads the step.
    data().basedatamob->skillStep.get(2).set(4, encode(10));  // a price cut larger than the price
    derive();
    // The pairs hold equal values in separate objects, so replacing the content of one cannot
    // alter the other.
    EXPECT_FALSE(mob(0).get(S::hp).sameRef(mob(0).get(S::maxHp)));
    EXPECT_FALSE(mob(0).get(S::spareMoves).sameRef(mob(0).get(S::spareMovesGranted)));
    EXPECT_EQ(number(mob(0), S::spareMoves), number(mob(0), S::spareMovesGranted));
    // One level of step 10 takes a base price of 6 to -4, and the result is not raised to zero. A
    // change of the base price changes this number too.
    EXPECT_EQ(number(mob(4), S::price), -4);
}

TEST_F(BaseDataMobTest, FixedAndFlagRowsDoNotGrowWithTheLevel) {
    own(L::monsters, 12, {0, 1, 0, 0});
    own(L::monsters, 16, {0, 0, 9, 0});
    own(L::monsters, 7, {0, 0, 0, 1});
    own(L::monsters, 10, {0, 1, 0, 0});
    derive();
    // Monster 12 is set to level 1 and monster 16 to level 9, which is lowered if it exceeds the
    // maximum; the two chances must match all the same.
    EXPECT_EQ(number(mob(12), S::freeStepChance), number(mob(16), S::freeStepChance));
    // Flag rows store true itself, not an encoded number, so they are compared without decoding.
    EXPECT_EQ(mob(7).get(S::cheapSummon), Value(true));
    EXPECT_EQ(mob(10).get(15), Value(true));
}

}  // namespace
}  // namespace game::test
