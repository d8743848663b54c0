/*
 * Checks the boss tables and the records derived from them. The first tests read the base tables
 * directly; the later ones set owned skill levels with own, call derive and compare the resulting
 * boss with its base record. derive must follow own, since the levels reach the boss records only
 * through it. Expected stats are mostly computed from the tables, so that changing a balance
 * figure does not break them.
 */
#include <gtest/gtest.h>

#include <set>

#include "basedata/BaseDataBoss.h"
#include "basedata/BaseDataFixture.h"
#include "basedata/UnitSlot.h"

namespace game::test {
namespace {

using S = UnitSlot;

class BaseDataBossTest : public BaseDataFixture {
protected:
    Value boss(int b) { return data().bosses.get(b); }
    Value base(int b) { return data().bossBase.get(b); }
    // An index of -1 derives all the bosses, any other index just that one.
    void derive(int index = -1) { data().basedataboss->deriveBosses(sysinfo, index); }
};

TEST_F(BaseDataBossTest, BaseRecordsHoldExactlyTheTableSlots) {
    const std::set<int> tableSlots = {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 13, 22, 40, 53, 54, 55, 56, 57, 58, 59, 75, 88};
    // In boss order, like the names below; reordering the bosses means reordering both.
    const int ranges[] = {2, 2, 2, 1, 3, 2};
    ASSERT_EQ(data().bossNames, Value::array({"mob001", "mob022", "mob023", "mob025", "mob024", "mob026"}));
    for (int b = 0; b < 6; ++b) {
        const Value record = base(b);
        SCOPED_TRACE(b);
        ASSERT_EQ(record.length(), static_cast<std::size_t>(S::count));
        std::set<int> written;
        for (int slot = 0; slot < S::count; ++slot) {
            if (record.get(slot).isDefined()) written.insert(slot);
        }
        // Comparing whole sets catches a slot that is missing as well as one that was filled by
        // mistake.
        std::set<int> expected = tableSlots;
        const bool rock = record.get(S::texture) == Value("mob023") || record.get(S::texture) == Value("mob025");
        if (rock) expected.insert(S::rockWalker);  // follows the picture: bosses 2 and 3
        EXPECT_EQ(written, expected);
        EXPECT_EQ(record.get(S::range), Value(ranges[b]));
        EXPECT_EQ(record.get(S::graveBuilding), Value(16));
        EXPECT_EQ(record.get(S::boss), Value(true));
        EXPECT_EQ(record.get(S::canMove), Value(true));
        // A base record starts at full health and with a full turn of action points.
        EXPECT_EQ(number(record, S::hp), number(record, S::maxHp));
        EXPECT_EQ(number(record, S::actionsPerTurn), number(record, S::actionPoints));
    }
    // The shared constants are one value for every boss.
    for (int slot : {S::price, S::critChance, S::income, S::shield, S::tableValue, S::worth}) {
        for (int b = 1; b < 6; ++b) EXPECT_EQ(number(base(b), slot), number(base(0), slot)) << slot;
    }
}

TEST_F(BaseDataBossTest, TablesAreIndexedTheWayTheirReadersExpect) {
    const Value& steps = data().basedataboss->skillStep;
    ASSERT_EQ(steps.length(), 4u);  // skill first ...
    for (int track = 0; track < 4; ++track) EXPECT_EQ(steps.get(track).length(), 6u);  // ... boss second
    ASSERT_EQ(data().bossSkillMax.length(), 6u);
    for (int b = 0; b < 6; ++b) EXPECT_EQ(data().bossSkillMax.get(b).length(), 4u);
    // Bosses 1 to 5 share one start set, each in its own arrays.
    for (int b = 2; b < 6; ++b) {
        EXPECT_EQ(data().bossSkillStart.get(b), data().bossSkillStart.get(1));
        // Equal contents are not enough: with a shared array, a change to one boss's start levels
        // would show in the others.
        EXPECT_FALSE(data().bossSkillStart.get(b).sameRef(data().bossSkillStart.get(1)));
    }
    for (std::size_t b = 0; b < 6; ++b) {
        for (std::size_t t = 0; t < 4; ++t) {
            const Value prices = data().bossSkillCost.get(b).get(t);
            // Prices must rise evenly. In a track priced 10, 15, 20, 25 each step equals the first
            // one, 5. The loop starts at 2 because levels 0 and 1 supply that first step.
            for (std::size_t level = 2; level < prices.length(); ++level) {
                EXPECT_EQ(decode(prices.get(level)) - decode(prices.get(level - 1)),
                          decode(prices.get(1)) - decode(prices.get(0)));
            }
        }
    }
}

TEST_F(BaseDataBossTest, ShopListPricesHalveExactlyInASale) {
    const Value& prices = data().basedataboss->shopPrices;
    ASSERT_EQ(prices.length(), 18u);
    for (std::size_t slot = 0; slot < 18; ++slot) ASSERT_TRUE(codec.isEncoded(prices.get(slot))) << slot;
    // From slot 6 on, prices must be positive and even: 24 halves to 12, but 25 would leave 12.5.
    // The first six slots need only be encoded.
    for (std::size_t slot = 6; slot < 18; ++slot) {
        const double price = decode(prices.get(slot));
        EXPECT_GT(price, 0) << slot;
        EXPECT_EQ(static_cast<long>(price) % 2, 0) << slot;
    }
}

TEST_F(BaseDataBossTest, ANewGameOwnsBossZeroWithItsStartLevels) {
    derive();
    EXPECT_EQ(boss(0).get(S::skillLevels).length(), 4u);
    // A boss that is not owned has an empty level list, not four zeros.
    for (int b = 1; b < 6; ++b) EXPECT_EQ(boss(b).get(S::skillLevels), Value::array()) << b;
    for (int t = 0; t < 4; ++t) {
        // The start table is encoded, while the derived record holds the levels as plain numbers.
        EXPECT_EQ(boss(0).get(S::skillLevels).get(t), Value::number(decode(data().bossSkillStart.get(0).get(t))));
    }
}

// Each stat is the base record's, moved by the level times the track's step in the
// boss table, so a balance change of a step or a base stat keeps this test true.
TEST_F(BaseDataBossTest, LevelsGiveTheExpectedStats) {
    // Four levels per boss, in track order. The zeros leave out tracks whose effect is not
    // examined here.
    own(L::bosses, 0, {2, 1, 2, 1});
    own(L::bosses, 1, {0, 0, 0, 3});
    own(L::bosses, 2, {0, 0, 1, 2});
    own(L::bosses, 3, {1, 2, 3, 4});
    derive();
    // The step table is indexed by track first and boss second, the reverse of this helper's
    // arguments.
    const auto step = [this](int b, int track) { return decode(data().basedataboss->skillStep.get(track).get(b)); };
    const auto activeSkill = [this](int b, int slot) {
        const Value pair = boss(b).get(slot);
        return std::pair{decode(pair.get(0)), decode(pair.get(1))};
    };

    // An active skill's slot holds a pair of cost and strength. Boss 0 has level 2 in track 0, so
    // the strength is twice that track's step.
    EXPECT_EQ(activeSkill(0, 95), std::pair(1.0, 2 * step(0, 0)));  // a quick skill costs 1 action point
    EXPECT_EQ(activeSkill(0, 71), std::pair(2.0, 1 * step(0, 1)));  // a strong one 2
    EXPECT_EQ(number(boss(0), S::slayChance), 2 * step(0, 2));
    EXPECT_EQ(number(boss(0), S::stepHeal), 1 * step(0, 3));

    // The level itself, whatever the step.
    EXPECT_EQ(number(boss(1), S::actionsPerTurn), number(base(1), S::actionsPerTurn) + 3);
    // The level raises the points granted each turn but not the points the record starts with.
    EXPECT_EQ(number(boss(1), S::actionPoints), number(base(1), S::actionPoints));

    EXPECT_EQ(number(boss(2), 39), 1 * step(2, 2));
    EXPECT_EQ(number(boss(2), S::maxHp), number(base(2), S::maxHp) + 2 * step(2, 3));
    // Current health must follow the raised maximum, or the boss would enter battle already hurt.
    EXPECT_EQ(number(boss(2), S::hp), number(boss(2), S::maxHp));

    EXPECT_EQ(number(boss(3), 20), 2 * step(3, 1));
    EXPECT_EQ(number(boss(3), S::spareMoves), 3 * step(3, 2));
    EXPECT_EQ(number(boss(3), S::spareMovesGranted), 3 * step(3, 2));
    EXPECT_EQ(number(boss(3), S::shield), 4 * step(3, 3));  // set, not added to the base shield
    EXPECT_NE(number(base(3), S::shield), 0) << "the base shield must show that it is replaced";
    EXPECT_EQ(number(boss(3), S::shieldGranted), 4 * step(3, 3));
    // Two separate values, so that changing the current shield in place cannot alter the amount
    // granted.
    EXPECT_FALSE(boss(3).get(S::shield).sameRef(boss(3).get(S::shieldGranted)));
}

// Each pair is a track and the slot its skill is stored in. Boss 3 lists one pair because its
// track 1 feeds a stat, slot 20, instead of an active skill.
TEST_F(BaseDataBossTest, ActiveSkillListsNameTheirSlots) {
    const Value expected[] = {
        pairs({{0, 95}, {1, 71}}), pairs({{0, 68}, {1, 70}}), pairs({{0, 69}, {1, 96}}),
        pairs({{0, 97}}),          pairs({{0, 100}, {1, 101}}), pairs({{0, 102}, {1, 103}}),
    };
    for (int b = 0; b < 6; ++b) own(L::bosses, b, {1, 1, 1, 1});
    derive();
    for (int b = 0; b < 6; ++b) EXPECT_EQ(boss(b).get(S::activeSkills), expected[b]) << b;

    // A track at level 0 is left out of the list, and the remaining pair keeps its track number 1
    // instead of moving up to 0.
    own(L::bosses, 0, {0, 1, 0, 0});
    derive();
    EXPECT_EQ(boss(0).get(S::activeSkills), pairs({{1, 71}}));
}

// Level 9 is above the maximum in both tracks, so the cut must show in the player data in memory,
// in the save on disk and in the derived record.
TEST_F(BaseDataBossTest, ALevelAboveItsMaximumIsCutAndSavedEachOnItsOwn) {
    own(L::bosses, 4, {9, 9, 0, 0});
    derive();
    for (int t : {0, 1}) {
        const double top = decode(data().bossSkillMax.get(4).get(t));
        EXPECT_EQ(decode(sysinfo.playerData.get(L::bosses).get(4).get(t)), top);
        EXPECT_EQ(decode(savedOnDisk().get(L::bosses).get(4).get(t)), top);
        EXPECT_EQ(boss(4).get(S::skillLevels).get(t), Value::number(top));
    }
    // The save and the live data must not share the value, or a change to one in place would reach
    // the other.
    EXPECT_FALSE(saved().get(L::bosses).get(4).get(0).sameRef(sysinfo.playerData.get(L::bosses).get(4).get(0)));
}

TEST_F(BaseDataBossTest, OneBossModeReplacesOnlyThatRecord) {
    derive();
    const Value kept = boss(1);
    own(L::bosses, 0, {3, 0, 0, 0});
    derive(0);
    // Identity is checked, not equality: a rebuilt record with the same contents would pass an
    // equality test.
    EXPECT_TRUE(boss(1).sameRef(kept));
    // Level 3 gives strength 3 only while the step of boss 0's track 0 is 1, so this line, unlike
    // the stat test, depends on that table value.
    EXPECT_EQ(decode(boss(0).get(95).get(1)), 3);
}

}  // namespace
}  // namespace game::test
