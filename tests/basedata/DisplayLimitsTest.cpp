/*
 * Checks that unit records, skill prices, skill steps and relic levels stay within what the
 * screens can draw. The fixture raises monsters, bosses and relics to their maximum levels, the
 * shared data object derives the unit records again, and one helper then holds each record to the
 * same limits. Base records and heroes go through that helper without any raising, while price and
 * step tables are walked entry by entry.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "basedata/BaseDataBoss.h"
#include "basedata/BaseDataFixture.h"
#include "basedata/BaseDataHero.h"
#include "basedata/BaseDataHeroBoss.h"
#include "basedata/BaseDataMob.h"
#include "basedata/RuleConstants.h"
#include "basedata/UnitSlot.h"

namespace game::test {
namespace {

using S = UnitSlot;

// The board draws attack and defence with one glyph, one HP pip per point in two rows
// of 13, at most 12 shield and spare-move pips, and at most 8 action pips; every shown
// number must be whole. These hold for every unit at the strongest the player can
// make it: every track at its maximum and every relic at its maximum.
class DisplayLimitsTest : public BaseDataFixture {
protected:
    // The checks are EXPECTs, so one bad slot doesn't hide the others; the trace adds the unit's
    // name to each failure.
    void expectWithinWidgets(const Value& record, const std::string& what) {
        SCOPED_TRACE(what);
        for (int slot : {S::hp, S::maxHp, S::price, S::critChance, S::defence, S::attack, S::income, S::shield,
                         S::actionsPerTurn, S::actionPoints, S::maxActionPoints, S::spareMoves, S::worth}) {
            const double value = number(record, slot);
            // A number equals its truncation only when it has no fraction: 2.5 becomes 2 and
            // fails. NaN fails as well, since it never equals itself.
            EXPECT_EQ(value, std::trunc(value)) << "slot " << slot;
            EXPECT_GE(value, 0) << "slot " << slot;
        }
        EXPECT_LE(number(record, S::attack), 9);
        EXPECT_LE(number(record, S::defence), 9);
        EXPECT_LE(number(record, S::maxHp), 26);
        // Shield and spare moves share one row of pips, so their sum is bounded: 7 and 5 fit, 7
        // and 6 do not, though each alone would.
        EXPECT_LE(number(record, S::shield) + number(record, S::spareMoves), 12);
        EXPECT_LE(number(record, S::maxActionPoints), 8);
        EXPECT_LE(number(record, S::critChance), 100);
    }

    void ownEverythingAtItsMaximum() {
        for (std::size_t m = 0; m < 20; ++m) ownAtMaximum(L::monsters, static_cast<int>(m), data().mobSkillMax);
        for (std::size_t b = 0; b < 6; ++b) ownAtMaximum(L::bosses, static_cast<int>(b), data().bossSkillMax);
        for (int r = 0; r < rule::relicCount; ++r) {
            const int top = rule::relicMaxLevels[static_cast<std::size_t>(r)];
            // Relic levels are written to both the live player data and the saved copy, so the two
            // agree.
            sysinfo.playerData.get(L::relicLevels).set(r, encode(top));
            saved().get(L::relicLevels).set(r, encode(top));
        }
    }

private:
    // Reads the unit's maximum for each of its four tracks, decodes them to plain integers and
    // hands them to the fixture in track order.
    void ownAtMaximum(int entry, int unit, const Value& maxima) {
        std::vector<int> top;
        for (int t = 0; t < 4; ++t) top.push_back(static_cast<int>(decode(maxima.get(unit).get(t))));
        own(entry, unit, top);
    }
};

TEST_F(DisplayLimitsTest, TheStrongestUnitsStillFitTheBoard) {
    ownEverythingAtItsMaximum();
    // Has to come after the levels are set, because the records read below are its results.
    data().deriveAll(sysinfo);
    for (std::size_t m = 0; m < 20; ++m) expectWithinWidgets(data().mobs.get(m), "monster " + std::to_string(m));
    for (std::size_t b = 0; b < 6; ++b) expectWithinWidgets(data().bosses.get(b), "boss " + std::to_string(b));
    for (std::size_t b = 0; b < 20; ++b) expectWithinWidgets(data().builds.get(b), "building " + std::to_string(b));
}

TEST_F(DisplayLimitsTest, BaseRecordsAndHeroesFitTheBoard) {
    for (std::size_t m = 0; m < 20; ++m) expectWithinWidgets(data().mobBase.get(m), "monster " + std::to_string(m));
    for (std::size_t b = 0; b < 6; ++b) expectWithinWidgets(data().bossBase.get(b), "boss " + std::to_string(b));
    const Value heroes = data().basedatahero->heroBase;
    for (std::size_t h = 0; h < heroes.length(); ++h) expectWithinWidgets(heroes.get(h), "hero " + std::to_string(h));
    const Value leaders = data().basedataheroboss->heroBossBase;
    for (std::size_t h = 0; h < leaders.length(); ++h) {
        expectWithinWidgets(leaders.get(h), "hero boss " + std::to_string(h));
    }
}

TEST_F(DisplayLimitsTest, PricesAndStepsAreWholeAndShownInFull) {
    // Prices below 1000 are drawn digit for digit; larger ones would be shortened.
    for (const Value& costs : {data().mobSkillCost, data().bossSkillCost}) {
        for (std::size_t u = 0; u < costs.length(); ++u) {
            for (std::size_t t = 0; t < 4; ++t) {
                // The level count is taken from each track, so tracks of different lengths are
                // covered in full.
                for (std::size_t l = 0; l < costs.get(u).get(t).length(); ++l) {
                    const double price = decode(costs.get(u).get(t).get(l));
                    EXPECT_EQ(price, std::trunc(price));
                    // The bound is strict: 999 passes and 1000 fails.
                    EXPECT_LT(price, 1000);
                }
            }
        }
    }
    for (const Value& steps : {data().basedatamob->skillStep, data().basedataboss->skillStep}) {
        for (std::size_t t = 0; t < 4; ++t) {
            // These tables are indexed by track first and unit second, the reverse of the cost
            // tables above.
            for (std::size_t u = 0; u < steps.get(t).length(); ++u) {
                const double step = decode(steps.get(t).get(u));
                EXPECT_EQ(step, std::trunc(step));
                EXPECT_GE(step, 0);
            }
        }
    }
    for (int top : rule::relicMaxLevels) EXPECT_LE(top, 9);  // one glyph on the relic screen
}

}  // namespace
}  // namespace game::test
