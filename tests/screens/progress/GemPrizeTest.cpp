/*
 * Pins the gem amounts with tables of inputs and expected results, calling the static functions
 * directly, so no game or player data is needed.
 */
#include "screens/progress/GemPrize.h"

#include <gtest/gtest.h>

#include "basedata/RuleConstants.h"

namespace game {
namespace {

TEST(GemPrizeTest, TheScoreAmountStaysBetweenTheFloorPrizeAndTheFixedPrize) {
    struct Case {
        double score;
        int gems;
    };
    // The score is divided by 10, cut and raised by 1: 25 gives 2 + 1 = 3 and 190 gives 19 + 1 =
    // 20, the cap that 1e9 is held to.
    for (const Case c : {Case{0, 1}, Case{9.9, 1}, Case{25, 3}, Case{190, 20}, Case{1e9, 20}}) {
        EXPECT_EQ(GemPrize::byScore(c.score), c.gems) << c.score;
    }
    EXPECT_EQ(GemPrize::fixed(), rule::fixedGemPrize);
}

// Basis 2 x basis divisor pays 2 before the band and the tier; a cut basis pays less.
TEST(GemPrizeTest, TheDefaultAmountByBasisBandAndTier) {
    struct Case {
        double basis;
        int levelCode;
        int tier;
        int gems;
        const char* why;
    };
    // Level codes count from 0, so code 10 is floor 11. A band adds a fixed amount after the cap,
    // 2 in the second and 4 in the third: basis 8 on code 19 gives 4 + 2 = 6, and basis 1000 on
    // code 10 gives 20 + 2 = 22.
    const Case cases[] = {
        {9.9, 4, 0, 4, "the basis is cut before the division: 9 / 2 = 4"},
        {0, 4, 0, 1, "never below the floor prize"},
        {1000, 4, 0, 20, "held to the cap before the band"},
        {1000, 10, 0, 22, "floor 11 opens the second band, beyond the cap"},
        {8, 9, 0, 4, "floor 10 has no band"},
        {8, 19, 0, 6, "floor 20 is still the second band"},
        {8, 20, 0, 8, "floor 21 opens the third band"},
        {8, 29, 0, 8, "floor 30 is the third band"},
        {8, 1004, 0, 4, "encounter levels have no band"},
        {8, 4, 1, 6, "tier 1 pays one and a half"},
        {9, 4, 1, 6, "tier 1 cuts its half: 4 x 15 / 10"},
        {8, 4, 2, 8, "tier 2 pays double"},
        {1000, 0, 2, 1, "the first floor always pays the floor prize"},
    };
    for (const Case& c : cases) EXPECT_EQ(GemPrize::byDefault(c.basis, c.levelCode, c.tier), c.gems) << c.why;
}

}  // namespace
}  // namespace game
