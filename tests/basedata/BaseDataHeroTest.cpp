/*
 * Checks the base records of the 27 heroes and 6 hero bosses, and the working lists derived from
 * them. One shared check runs over both tables, with the boss slot as the difference it expects
 * between them. The last test derives, spoils a derived record and derives again, to show that the
 * base is untouched and the spoiled value is gone.
 */
#include <gtest/gtest.h>

#include "basedata/BaseDataFixture.h"
#include "basedata/BaseDataHero.h"
#include "basedata/BaseDataHeroBoss.h"
#include "basedata/UnitSlot.h"

namespace game::test {
namespace {

using S = UnitSlot;

class BaseDataHeroTest : public BaseDataFixture {
protected:
    BaseDataHero& heroes() { return *data().basedatahero; }
    BaseDataHeroBoss& heroBosses() { return *data().basedataheroboss; }
};

TEST_F(BaseDataHeroTest, EveryHeroCarriesWhatTheBattleReads) {
    const int read[] = {S::texture, S::hp, S::maxHp, S::critRaised, S::critChance, S::defence, S::attack, S::range,
                        S::shield, S::canMove, S::attackRaised, S::defenceRaised, S::worth, S::actionsPerTurn,
                        S::actionPoints, S::maxActionPoints};
    ASSERT_EQ(heroes().heroBase.length(), 27u);
    ASSERT_EQ(heroBosses().heroBossBase.length(), 6u);
    EXPECT_EQ(heroes().heroNames.get(0), Value("hero000"));
    EXPECT_EQ(heroes().heroNames.get(26), Value("hero026"));
    // A failed ASSERT inside this lambda leaves only the lambda, so the loops below go on to the
    // next record.
    auto check = [&](const Value& record, bool isBoss) {
        ASSERT_EQ(record.length(), static_cast<std::size_t>(S::count));
        for (int slot : read) EXPECT_TRUE(record.get(slot).isDefined()) << slot;
        EXPECT_EQ(record.get(S::boss).isDefined(), isBoss);
        EXPECT_GT(number(record, S::worth), 0);  // kills and power sums count heroes by it
        EXPECT_EQ(number(record, S::hp), number(record, S::maxHp));
        // Undefined is required here; a stored false or 0 would count as defined and fail.
        for (int battleMark : {S::done, S::turnMark, S::dormant, S::restored}) {
            EXPECT_FALSE(record.get(battleMark).isDefined()) << battleMark;
        }
    };
    for (std::size_t id = 0; id < 27; ++id) {
        SCOPED_TRACE(id);
        check(heroes().heroBase.get(id), false);
        EXPECT_EQ(heroes().heroBase.get(id).get(S::texture), heroes().heroNames.get(id));
    }
    for (std::size_t b = 0; b < 6; ++b) {
        SCOPED_TRACE(b);
        check(heroBosses().heroBossBase.get(b), true);
    }
}

TEST_F(BaseDataHeroTest, OnlyLaterHeroesSeizeRuins) {
    // A hero seizes a neutral building only with more than 3 action points at most:
    // none of the first floors' recruits and archers can, the scout of floor 9 can.
    auto seizes = [&](int id) { return number(heroes().heroBase.get(id), S::maxActionPoints) > 3; };
    // The comparison is strict: a hero whose maximum is exactly 3 counts as unable.
    EXPECT_FALSE(seizes(0));
    EXPECT_FALSE(seizes(1));
    EXPECT_TRUE(seizes(26));
}

TEST_F(BaseDataHeroTest, DerivationsGiveFreshCopiesEveryTime) {
    heroes().deriveHeroes(sysinfo);
    heroBosses().deriveHeroBosses(sysinfo);
    const Value first = heroes().heroes.get(3);
    EXPECT_EQ(first, heroes().heroBase.get(3));
    EXPECT_FALSE(first.sameRef(heroes().heroBase.get(3)));
    // A Value is a handle, so this write lands in the derived record even though first is const.
    // The next run must start from the base again and drop the 1.
    first.set(S::hp, encode(1));
    heroes().deriveHeroes(sysinfo);
    EXPECT_EQ(heroes().heroes.get(3), heroes().heroBase.get(3));
    EXPECT_EQ(heroBosses().heroBosses.length(), 6u);
    EXPECT_EQ(heroBosses().heroBosses.get(5), heroBosses().heroBossBase.get(5));
}

}  // namespace
}  // namespace game::test
