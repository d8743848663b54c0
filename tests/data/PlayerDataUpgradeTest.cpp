/*
 * Makes old saves by taking entries out of a new game, runs the upgrade over them and checks what
 * it fills in, replaces or leaves alone. A table row pairs a change to the stored save with an
 * expectation on the result. The loops empty the store, build the old save, upgrade, and hold the
 * expectation against the working copy and the stored copy, and in the first table against the
 * copy on disk too. Two further tests cover an unchanged new game and the flag that makes
 * deriveAll run the upgrade.
 */
#include "data/PlayerDataUpgrade.h"

#include <gtest/gtest.h>

#include <functional>

#include "basedata/RuleConstants.h"
#include "data/DataFixture.h"
#include "data/PlayerDataLayout.h"

using core::Value;
using L = game::PlayerDataLayout;
namespace rule = game::rule;

namespace {

class PlayerDataUpgradeTest : public game::test::DataFixture {
protected:
    // A saved game of an older version: a new game changed by `age`, then loaded.
    void loadOldSave(const std::function<void(const Value&)>& age) {
        // age edits entries of an existing save, so a complete new game has to be stored first.
        startGame();
        age(saved());
        // Copied after age has run, so both copies lack the same entries. A shared reference here
        // would let a write to one pass for a write to both.
        sysinfo.playerData = sysinfo.data->deepCopy(saved());
    }
    void upgrade() { game::PlayerDataUpgrade(sysinfo).run(); }
    Value levels(int a, int b, int c, int d) const {
        return Value::array({encode(a), encode(b), encode(c), encode(d)});
    }
    static Value listOf(int count, const Value& entry) {
        Value list = Value::array();
        for (int i = 0; i < count; ++i) list.push(entry);
        return list;
    }
};

// age may change the stored save; expect runs on several copies in turn and so has to read without
// changing anything. step names the case in a failure message.
struct StepCase {
    const char* step;
    std::function<void(const Value& save)> age;
    std::function<void(const Value& data)> expect;
};

TEST_F(PlayerDataUpgradeTest, EveryStepFiresOnceAndSavesBothCopies) {
    const Value zeros30 = listOf(30, 0);
    const StepCase cases[] = {
        {"1: encounter list position; encounter stars and tiers start over",
         [&](const Value& s) {
             s.get(L::scalars).set(L::encounterPosition, Value());
             // The 2 and the 1 are planted so that the comparison with zeros30 fails if the step
             // passes over either list.
             s.get(L::encounterStars).set(3, 2);
             s.get(L::encounterTiers).set(4, 1);
         },
         [&](const Value& d) {
             EXPECT_EQ(d.get(L::scalars).get(L::encounterPosition), Value(0));
             EXPECT_EQ(d.get(L::encounterStars), zeros30);
             EXPECT_EQ(d.get(L::encounterTiers), zeros30);
         }},
        {"2: page limits",
         [&](const Value& s) {
             // One limit is null and the other undefined; both must come back filled, so the step
             // has to treat the two kinds of absence alike.
             s.get(L::scalars).set(L::storyPageLimit, Value::null());
             s.get(L::scalars).set(L::encounterPageLimit, Value());
         },
         [&](const Value& d) {
             EXPECT_EQ(decode(d.get(L::scalars).get(L::storyPageLimit)), rule::storyPageLimit);
             EXPECT_EQ(decode(d.get(L::scalars).get(L::encounterPageLimit)), rule::upgradeEncounterPageLimit);
             EXPECT_TRUE(codec.isEncoded(d.get(L::scalars).get(L::encounterPageLimit)));
         }},
        {"3: sold-out marks rebuilt from the units owned",
         [&](const Value& s) {
             // Step 3 needs a page limit other than 0, as the table of steps that must not fire
             // shows. Slots 6 and 12 get old marks that the rebuilt list must not keep.
             s.get(L::scalars).set(L::encounterPageLimit, encode(rule::K2));
             s.get(L::shop).set(6, encode(0));
             s.get(L::shop).set(12, encode(0));
             s.get(L::bosses).set(2, levels(0, 0, 0, 0));
             s.get(L::monsters).set(1, levels(0, 0, 0, 0));
             s.get(L::monsters).set(17, levels(0, 0, 0, 0));
         },
         [&](const Value& d) {
             const Value shop = d.get(L::shop);
             // Slot 6 was marked by age and gives marked == false, so its old mark must be gone,
             // while 16, 13, 9 and 7 must be present. Slot 0 lies outside the loop and holds a
             // count.
             for (int slot = 5; slot <= 23; ++slot) {
                 const bool marked = slot == 16 || slot == 13 || slot == 9 || slot == 7;
                 EXPECT_EQ(shop.get(slot).isPresent(), marked) << "slot " << slot;
             }
             EXPECT_EQ(decode(shop.get(0)), rule::newItemCount);  // the counts stay
         }},
        {"4: monster 13's companion entry 18",
         [&](const Value& s) { s.get(L::monsters).set(13, levels(1, 0, 0, 2)); },
         [&](const Value& d) {
             EXPECT_EQ(d.get(L::monsters).get(18), sysinfo.data->mobSkillStart.get(18));
             // The entry must be a copy. If the save held the start table's own object, levels
             // written to the save later would end up in that table.
             EXPECT_FALSE(d.get(L::monsters).get(18).sameRef(sysinfo.data->mobSkillStart.get(18)));
             EXPECT_EQ(decode(d.get(L::monsters).get(13).get(3)), 2);
         }},
        {"5: challenge list position; challenge results start over",
         [&](const Value& s) {
             s.get(L::scalars).set(L::challengePosition, Value());
             s.get(L::challengeBest).set(1, 14);
         },
         [&](const Value& d) {
             EXPECT_EQ(d.get(L::scalars).get(L::challengePosition), Value(0));
             EXPECT_EQ(d.get(L::challengeBest), zeros30);
         }},
        {"6: second currency as a plain 0; challenge results start over",
         [&](const Value& s) {
             s.get(L::scalars).set(L::secondCurrency, Value());
             s.get(L::challengeBest).set(0, 9);
         },
         [&](const Value& d) {
             // Stays a plain 0 because the grant mark is present in this save; with the mark
             // missing as well, the grant overwrites it, as the last case shows.
             EXPECT_EQ(d.get(L::scalars).get(L::secondCurrency), Value(0));
             EXPECT_EQ(d.get(L::challengeBest), zeros30);
         }},
        {"7: challenge prize list",
         [&](const Value& s) { s.set(L::challengePrizes, Value()); },
         [&](const Value& d) {
             const Value prizes = d.get(L::challengePrizes);
             // ASSERT leaves just this lambda, not the test; it keeps the reads below from running
             // on something that is no array.
             ASSERT_TRUE(prizes.isArray());
             EXPECT_EQ(prizes.length(), 30u);
             for (int i = 0; i < 30; ++i) EXPECT_FALSE(prizes.get(i).isPresent());
         }},
        {"9: floor 20 won gives monster 8",
         [&](const Value& s) { s.get(L::storyStates).set(19, 2); },
         [&](const Value& d) { EXPECT_EQ(d.get(L::monsters).get(8), sysinfo.data->mobSkillStart.get(8)); }},
        {"10: floor 24 won gives monster 2",
         [&](const Value& s) { s.get(L::storyStates).set(23, 1); },
         [&](const Value& d) { EXPECT_EQ(d.get(L::monsters).get(2), sysinfo.data->mobSkillStart.get(2)); }},
        {"11: the one-off grant replaces the second currency",
         [&](const Value& s) {
             s.get(L::scalars).set(L::grantMark, Value());
             s.get(L::scalars).set(L::secondCurrency, encode(777));
             // Floors 0, 1 and 2 at tier 1 and floor 5 at tier 2 make four floors, and tier 2
             // earns no more than tier 1. The old 777 must not appear in the sum.
             for (int f : {0, 1, 2}) s.get(L::storyTiers).set(f, 1);
             s.get(L::storyTiers).set(5, 2);
         },
         [&](const Value& d) {
             EXPECT_EQ(d.get(L::scalars).get(L::grantMark), Value(0));
             static_assert(rule::secondCurrencyThreshold == 1, "the fixture wins four floors at tier 1 or 2");
             EXPECT_EQ(decode(d.get(L::scalars).get(L::secondCurrency)),
                       rule::secondCurrencyBase + 4 * rule::secondCurrencyPerFloor);
         }},
        {"6 and 11 in one pass: the plain 0 is replaced by the grant",
         [&](const Value& s) {
             s.get(L::scalars).set(L::secondCurrency, Value());
             s.get(L::scalars).set(L::grantMark, Value());
         },
         [&](const Value& d) {
             EXPECT_TRUE(codec.isEncoded(d.get(L::scalars).get(L::secondCurrency)));
             EXPECT_EQ(decode(d.get(L::scalars).get(L::secondCurrency)), rule::secondCurrencyBase);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        // Empties the store so that startGame() begins without the save the previous case left
        // behind.
        store().data()["playdata"] = Value();
        loadOldSave(c.age);
        upgrade();
        c.expect(sysinfo.playerData);
        c.expect(saved());
        c.expect(savedOnDisk());
        EXPECT_EQ(saved(), sysinfo.playerData);
        // Equal content is not enough: with a shared scalars object, a later change to the working
        // copy would show up in the stored one at once.
        EXPECT_FALSE(saved().get(L::scalars).sameRef(sysinfo.playerData.get(L::scalars)));

        // A deep copy, since a plain reference would change along with the data and compare equal
        // to itself.
        const Value before = sysinfo.data->deepCopy(sysinfo.playerData);
        upgrade();
        EXPECT_EQ(sysinfo.playerData, before) << "a second upgrade changed the working copy";
        EXPECT_EQ(savedOnDisk(), before) << "a second upgrade changed the save";
    }
}

TEST_F(PlayerDataUpgradeTest, ANewGameOnlyGetsTheLastBuilding) {
    startGame();
    const Value fresh = sysinfo.data->deepCopy(sysinfo.playerData);
    ASSERT_FALSE(fresh.get(L::buildings).get(19).isPresent());
    upgrade();
    EXPECT_TRUE(sysinfo.playerData.get(L::buildings).get(19).isPresent());
    EXPECT_TRUE(savedOnDisk().get(L::buildings).get(19).isPresent());  // the first flush stores the new game
    // Taking the building out again must give back the snapshot, which shows that the upgrade
    // changed nothing else.
    sysinfo.playerData.get(L::buildings).set(19, Value());
    EXPECT_EQ(sysinfo.playerData, fresh);
}

TEST_F(PlayerDataUpgradeTest, StepsThatMustNotFire) {
    const StepCase cases[] = {
        {"3: the page limit still 0",
         [&](const Value& s) { s.get(L::shop).set(6, encode(0)); },
         [&](const Value& d) {
             EXPECT_FALSE(d.get(L::shop).get(16).isPresent());
             EXPECT_TRUE(d.get(L::shop).get(6).isPresent());
         }},
        {"3: good 16 already marked",
         [&](const Value& s) {
             // The page limit and the mark on slot 6 would let step 3 run, as in the first table;
             // the mark on 16 holds it back, so slot 6 survives.
             s.get(L::scalars).set(L::encounterPageLimit, encode(rule::K2));
             s.get(L::shop).set(16, encode(0));
             s.get(L::shop).set(6, encode(0));
         },
         [&](const Value& d) { EXPECT_TRUE(d.get(L::shop).get(6).isPresent()); }},
        {"4: entry 18 present keeps its bought levels",
         [&](const Value& s) {
             s.get(L::monsters).set(13, levels(0, 0, 0, 0));
             s.get(L::monsters).set(18, levels(0, 3, 2, 0));
         },
         [&](const Value& d) { EXPECT_EQ(decode(d.get(L::monsters).get(18).get(1)), 3); }},
        {"4: monster 13 not owned",
         [&](const Value&) {},
         [&](const Value& d) { EXPECT_FALSE(d.get(L::monsters).get(18).isPresent()); }},
        {"9: floor 20 open but not won",
         [&](const Value& s) { s.get(L::storyStates).set(19, 0); },
         [&](const Value& d) { EXPECT_FALSE(d.get(L::monsters).get(8).isPresent()); }},
        {"9: monster 8 already owned keeps its levels",
         [&](const Value& s) {
             s.get(L::storyStates).set(19, 3);
             s.get(L::monsters).set(8, levels(2, 2, 2, 2));
         },
         [&](const Value& d) { EXPECT_EQ(decode(d.get(L::monsters).get(8).get(0)), 2); }},
        {"11: the grant mark 0 counts as present",
         [&](const Value& s) { s.get(L::scalars).set(L::secondCurrency, encode(41)); },
         [&](const Value& d) { EXPECT_EQ(decode(d.get(L::scalars).get(L::secondCurrency)), 41); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        store().data()["playdata"] = Value();
        loadOldSave(c.age);
        upgrade();
        c.expect(sysinfo.playerData);
        c.expect(saved());
    }
}

TEST_F(PlayerDataUpgradeTest, DeriveAllUpgradesOnlyWhenAsked) {
    loadOldSave([](const Value& s) { s.get(L::scalars).set(L::encounterPosition, Value()); });
    // The plain call has to come first: once the upgrade has filled the position, nothing would be
    // left to show that deriveAll had skipped it.
    sysinfo.data->deriveAll(sysinfo);
    EXPECT_FALSE(sysinfo.playerData.get(L::scalars).get(L::encounterPosition).isPresent());
    sysinfo.data->deriveAll(sysinfo, true);
    EXPECT_EQ(sysinfo.playerData.get(L::scalars).get(L::encounterPosition), Value(0));
    EXPECT_EQ(savedOnDisk().get(L::scalars).get(L::encounterPosition), Value(0));
}

}  // namespace
