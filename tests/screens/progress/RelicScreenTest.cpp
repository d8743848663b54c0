/*
 * Checks how relic levels turn into bonuses in the derived unit tables, and how the levels
 * themselves are kept within range. A test sets levels in the working and saved player data, runs
 * deriveAll, and compares the boss, monster and building tables with copies taken under other
 * levels. Derivation also writes back: it cuts a level above its maximum or below zero in memory
 * and on disk. The raise and the list of incomplete relics are tested against the same levels,
 * with and without a derivation after the raise.
 */
#include "screens/progress/RelicScreen.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "basedata/RuleConstants.h"
#include "basedata/UnitSlot.h"
#include "data/DataFixture.h"
#include "data/PlayerDataLayout.h"

using core::Value;
using game::UnitSlot;
using L = game::PlayerDataLayout;
namespace rule = game::rule;

namespace {

class RelicScreenTest : public game::test::DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        startGame();
        relics = sysinfo.menuFlow->relicScreen.get();
    }
    // Writes the level to the working and the saved copy, encoding it separately for each so that
    // they hold values of their own. It calls neither a flush nor a derivation: the tables keep
    // their old bonuses until the test calls deriveAll.
    void setLevel(int relic, double level) {
        sysinfo.playerData.get(L::relicLevels).set(relic, encode(level));
        saved().get(L::relicLevels).set(relic, encode(level));
    }
    double level(const Value& data, int relic) const { return decode(data.get(L::relicLevels).get(relic)); }
    double maximum(int relic) const { return rule::relicMaxLevels[static_cast<std::size_t>(relic)]; }
    double slot(const Value& record, int s) const { return decode(record.get(s)); }

    game::RelicScreen* relics = nullptr;
};

// The order matters: a value cast to int is the index into the baseline and tables arrays below.
// None becomes 3, which the loop over 0 to 2 never reaches, so it stands for a relic that touches
// no table.
enum class Table { Bosses, Monsters, Buildings, None };

// What one relic may do to the derived tables. A slot outside the listed ones, or a record that
// applies turns down, has to equal the baseline; expect then checks the listed slots, with b as
// the bonus at the level used.
struct BonusCase {
    int relic;
    Table table;
    std::set<int> slots;                                    // the slots the bonus may change
    std::function<bool(const Value& record)> applies;       // which records of the table change
    std::function<void(const Value& before, const Value& after, double b)> expect;
};

TEST_F(RelicScreenTest, EveryRelicChangesOnlyItsOwnSlots) {
    sysinfo.data->deriveAll(sysinfo);
    // Deep copies, taken before a level is set here, so that the derivations in the loop below
    // cannot change what they are compared with.
    const Value baseline = Value::array({sysinfo.data->deepCopy(sysinfo.data->bosses),
                                         sysinfo.data->deepCopy(sysinfo.data->mobs),
                                         sysinfo.data->deepCopy(sysinfo.data->builds)});
    const double bonusTotal = decode(sysinfo.data->bonusTotal);

    const auto every = [](const Value&) { return true; };
    // The factories return lambdas that capture the slot by value, since they are called long
    // after the factory has returned.
    const auto added = [this](int s) {
        return [this, s](const Value& before, const Value& after, double b) {
            EXPECT_EQ(slot(after, s), slot(before, s) + b) << "slot " << s;
        };
    };
    // For slots that are absent without the relic: the bonus is the whole value, not an addition.
    const auto setTo = [this](int s) {
        return [this, s](const Value& before, const Value& after, double b) {
            EXPECT_FALSE(before.get(s).isPresent()) << "slot " << s << " was set before";
            EXPECT_EQ(slot(after, s), b) << "slot " << s;
        };
    };
    // A slot that may be absent counts as emptySlotValue before the bonus is added, so records
    // with and without a value of their own pass the same check.
    const auto addedToEmpty = [this](int s) {
        return [this, s](const Value& before, const Value& after, double b) {
            const double start = before.get(s).isPresent() ? slot(before, s) : rule::emptySlotValue;
            EXPECT_EQ(slot(after, s), start + b) << "slot " << s;
        };
    };
    const BonusCase cases[] = {
        {0, Table::Bosses, {UnitSlot::hp, UnitSlot::maxHp}, every,
         [this](const Value& before, const Value& after, double b) {
             // Both slots rise together: a boss starts with its hit points equal to the raised
             // maximum, not to the old one.
             EXPECT_EQ(slot(after, UnitSlot::maxHp), slot(before, UnitSlot::maxHp) + b);
             EXPECT_EQ(slot(after, UnitSlot::hp), slot(after, UnitSlot::maxHp));
         }},
        {1, Table::Buildings, {UnitSlot::price}, every,
         [this](const Value& before, const Value& after, double b) {
             // The bonus is a discount. A price of 5 with a bonus of 2 becomes 3, while a price of
             // 2 with the same bonus would reach 0 and becomes priceFloor instead.
             const double lowered = slot(before, UnitSlot::price) - b;
             EXPECT_EQ(slot(after, UnitSlot::price), lowered < 1 ? rule::priceFloor : lowered);
         }},
        {2, Table::Monsters, {UnitSlot::critBonus}, every, setTo(UnitSlot::critBonus)},
        {4, Table::Bosses, {UnitSlot::defence}, every, added(UnitSlot::defence)},
        {5, Table::Monsters, {UnitSlot::relicPassiveA}, every, addedToEmpty(UnitSlot::relicPassiveA)},
        {6, Table::Bosses, {UnitSlot::maxActionPoints}, every, added(UnitSlot::maxActionPoints)},
        {7, Table::Bosses, {UnitSlot::bossRelicB}, every, setTo(UnitSlot::bossRelicB)},
        {8, Table::Bosses, {UnitSlot::bossRelicA}, every, setTo(UnitSlot::bossRelicA)},
        {9, Table::Buildings, {UnitSlot::income},
         [](const Value& r) {
             const std::string name = r.get(UnitSlot::texture).toText();
             return name == "build011" || name == "build015";
         },
         added(UnitSlot::income)},
        {10, Table::Monsters, {UnitSlot::relicPassiveB}, every, addedToEmpty(UnitSlot::relicPassiveB)},
        {11, Table::Monsters, {UnitSlot::critChance}, every, added(UnitSlot::critChance)},
        {12, Table::Bosses, {UnitSlot::bossRelicC}, every, setTo(UnitSlot::bossRelicC)},
        {13, Table::Bosses, {UnitSlot::critChance}, every, added(UnitSlot::critChance)},
        {14, Table::Monsters, {UnitSlot::shield},
         [](const Value& r) { return r.get(UnitSlot::range).toNumber() == 1; }, added(UnitSlot::shield)},
        {3, Table::None, {}, every, nullptr},
    };
    const Value* tables[] = {&sysinfo.data->bosses, &sysinfo.data->mobs, &sysinfo.data->builds};
    for (const auto& c : cases) {
        SCOPED_TRACE("relic " + std::to_string(c.relic));
        // Clears the relic of the previous case, so that each difference found comes from this one
        // alone.
        for (int r = 0; r < rule::relicCount; ++r) setLevel(r, 0);
        // Level 2 shows that the bonus grows with the level, but a relic whose maximum is 1 is
        // tested at 1, as the derivation would cut a 2 and b would be too large.
        const double levelUsed = std::min(2.0, maximum(c.relic));
        setLevel(c.relic, levelUsed);
        sysinfo.data->deriveAll(sysinfo);
        const double b = levelUsed * rule::relicFactor[static_cast<std::size_t>(c.relic)];
        ASSERT_GT(b, 0);

        // Relic 3 works on the bonus total instead of a table; for the other relics the total must
        // stay at its starting value.
        EXPECT_EQ(decode(sysinfo.data->bonusTotal), c.relic == 3 ? decode(sysinfo.data->bonusBase) + b : bonusTotal);
        for (int t = 0; t < 3; ++t) {
            const Value before = baseline.get(t);
            const Value after = *tables[t];
            ASSERT_EQ(after.length(), before.length());
            int changed = 0;
            for (std::size_t i = 0; i < after.length(); ++i) {
                const Value was = before.get(i);
                const Value now = after.get(i);
                // The condition is asked of the baseline record, so the bonus under test cannot
                // influence which records count as targets.
                const bool target = static_cast<int>(c.table) == t && c.applies(was);
                for (int s = 0; s < UnitSlot::count; ++s) {
                    if (target && c.slots.count(s)) continue;
                    EXPECT_EQ(now.get(s), was.get(s)) << "table " << t << " record " << i << " slot " << s;
                }
                if (target) {
                    c.expect(was, now, b);
                    ++changed;
                }
            }
            if (static_cast<int>(c.table) == t) {
                // Without this, a condition that matched no record would let the case pass with
                // its bonus never checked.
                EXPECT_GT(changed, 0);
            }
        }
    }
}

TEST_F(RelicScreenTest, ConditionalRelicsSpareTheOtherRecords) {
    setLevel(9, 1);
    setLevel(14, 1);
    sysinfo.data->deriveAll(sysinfo);
    // Copies with both bonuses in them; the tables are then derived again at level 0, so a record
    // that differs is one its relic raised.
    const Value incomes = sysinfo.data->deepCopy(sysinfo.data->builds);
    const Value shields = sysinfo.data->deepCopy(sysinfo.data->mobs);
    setLevel(9, 0);
    setLevel(14, 0);
    sysinfo.data->deriveAll(sysinfo);
    int coreTypes = 0;
    for (std::size_t i = 0; i < incomes.length(); ++i) {
        if (slot(incomes.get(i), UnitSlot::income) != slot(sysinfo.data->builds.get(i), UnitSlot::income)) ++coreTypes;
    }
    EXPECT_EQ(coreTypes, 2);
    int melee = 0;
    int others = 0;
    for (std::size_t i = 0; i < shields.length(); ++i) {
        const bool raised = slot(shields.get(i), UnitSlot::shield) != slot(sysinfo.data->mobs.get(i), UnitSlot::shield);
        const bool isMelee = shields.get(i).get(UnitSlot::range).toNumber() == 1;
        // Checked in both directions: a monster of range 1 must gain shield, and one of another
        // range must not.
        EXPECT_EQ(raised, isMelee) << "monster " << i;
        (isMelee ? melee : others) += 1;
    }
    EXPECT_GT(melee, 0);
    EXPECT_GT(others, 0);
}

TEST_F(RelicScreenTest, APriceBelowOneBecomesThePriceFloor) {
    // The base price is changed before the derivation, which builds the price from it: 1 less a
    // positive bonus is below 1, so the floor applies.
    sysinfo.data->buildBase.get(0).set(UnitSlot::price, encode(1));
    setLevel(1, 1);
    sysinfo.data->deriveAll(sysinfo);
    EXPECT_EQ(slot(sysinfo.data->builds.get(0), UnitSlot::price), rule::priceFloor);
}

TEST_F(RelicScreenTest, ALevelAboveItsMaximumIsCutInBothCopies) {
    const int relic = 0;
    setLevel(relic, maximum(relic) + 3);
    sysinfo.data->deriveAll(sysinfo);
    EXPECT_EQ(level(sysinfo.playerData, relic), maximum(relic));
    EXPECT_EQ(level(saved(), relic), maximum(relic));
    EXPECT_EQ(level(savedOnDisk(), relic), maximum(relic));
    // The cut level must be neither the maximum table's own value nor one shared by the two
    // copies, or a change made in place to one would show in the other.
    EXPECT_FALSE(sysinfo.playerData.get(L::relicLevels).get(relic).sameRef(relics->relicMaxLevels.get(relic)));
    EXPECT_FALSE(saved().get(L::relicLevels).get(relic).sameRef(sysinfo.playerData.get(L::relicLevels).get(relic)));

    // The bonus comes from the cut level.
    const Value capped = sysinfo.data->deepCopy(sysinfo.data->bosses);
    // Level 0 gives the tables without the bonus. The gap has to be maximum times factor; the
    // uncut level would make it three factors wider.
    setLevel(relic, 0);
    sysinfo.data->deriveAll(sysinfo);
    EXPECT_EQ(slot(capped.get(0), UnitSlot::maxHp),
              slot(sysinfo.data->bosses.get(0), UnitSlot::maxHp) + maximum(relic) * rule::relicFactor[0]);
}

// A negative level met at run time (the load cuts those it reads) is never written back.
TEST_F(RelicScreenTest, ANegativeLevelIsCutToNoneAndARaiseStartsFromNone) {
    const int relic = 3;
    setLevel(relic, -4);
    sysinfo.data->deriveAll(sysinfo);
    for (const Value& copy : {sysinfo.playerData, saved(), savedOnDisk()}) EXPECT_EQ(level(copy, relic), 0);
    const Value before = sysinfo.data->deepCopy(sysinfo.data->bosses);
    // Set again because the derivation above has already cut it to 0.
    setLevel(relic, -4);
    sysinfo.data->deriveAll(sysinfo);
    EXPECT_EQ(sysinfo.data->bosses, before) << "no bonus taken away";

    setLevel(relic, -4);
    // With the derivation switched off, the raise itself has to treat -4 as 0: the result is
    // relicStep, not relicStep - 4.
    relics->raiseRelic(sysinfo, relic, false);
    for (const Value& copy : {sysinfo.playerData, saved(), savedOnDisk()}) EXPECT_EQ(level(copy, relic), rule::relicStep);
}

TEST_F(RelicScreenTest, RelicsBelowMaxListsTheIncompleteInAscendingOrder) {
    std::vector<int> all;
    for (int r = 0; r < rule::relicCount; ++r) all.push_back(r);
    EXPECT_EQ(relics->relicsBelowMax(sysinfo), all);

    for (int r = 0; r < rule::relicCount; ++r) setLevel(r, maximum(r));
    setLevel(11, maximum(11) - 1);
    setLevel(2, 0.5);  // levels are cut to whole numbers before they are compared
    EXPECT_EQ(relics->relicsBelowMax(sysinfo), (std::vector<int>{2, 11}));
    setLevel(2, maximum(2));
    setLevel(11, maximum(11));
    EXPECT_TRUE(relics->relicsBelowMax(sysinfo).empty());
}

TEST_F(RelicScreenTest, ARaiseIsSavedAndThenCappedByTheDerivation) {
    const int relic = 6;
    setLevel(relic, maximum(relic) - 1);
    // One level short still counts as incomplete, so all fifteen relics are listed.
    ASSERT_EQ(relics->relicsBelowMax(sysinfo).size(), 15u);

    relics->raiseRelic(sysinfo, relic);
    EXPECT_EQ(level(sysinfo.playerData, relic), maximum(relic));
    EXPECT_EQ(level(savedOnDisk(), relic), maximum(relic));
    // The raised relic has reached its maximum and leaves the list.
    EXPECT_EQ(relics->relicsBelowMax(sysinfo).size(), 14u);

    // Without the derivation the raise passes the maximum and stays there, saved.
    relics->raiseRelic(sysinfo, relic, false);
    EXPECT_EQ(level(sysinfo.playerData, relic), maximum(relic) + rule::relicStep);
    EXPECT_EQ(level(savedOnDisk(), relic), maximum(relic) + rule::relicStep);
    // A level past the maximum counts as complete too, so the list does not grow again.
    EXPECT_EQ(relics->relicsBelowMax(sysinfo).size(), 14u);
    // The next derivation brings it back, in memory and on disk.
    sysinfo.data->deriveAll(sysinfo);
    EXPECT_EQ(level(sysinfo.playerData, relic), maximum(relic));
    EXPECT_EQ(level(savedOnDisk(), relic), maximum(relic));
}

TEST_F(RelicScreenTest, NoRelicOwnedLeavesTheDerivedTables) {
    const Value relicFree = sysinfo.data->deepCopy(sysinfo.playerData);
    sysinfo.data->deriveAll(sysinfo);
    const Value bosses = sysinfo.data->deepCopy(sysinfo.data->bosses);
    for (const Value& boss : bosses.items()) {
        // These slots stay absent at level 0 instead of holding an encoded zero, which is what the
        // setTo checks above rely on.
        for (int s : {UnitSlot::bossRelicA, UnitSlot::bossRelicB, UnitSlot::bossRelicC}) {
            EXPECT_FALSE(boss.get(s).isPresent()) << s;
        }
    }
    for (const Value& monster : sysinfo.data->mobs.items()) EXPECT_FALSE(monster.get(UnitSlot::critBonus).isPresent());
    EXPECT_EQ(decode(sysinfo.data->bonusTotal), decode(sysinfo.data->bonusBase));
    // Deriving with no relic owned must leave the player data as it was.
    EXPECT_EQ(sysinfo.playerData, relicFree);
}

}  // namespace
