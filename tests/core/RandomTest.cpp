/*
 * Checks that a seed fixes the draws, and that shared() serves an installed generator while its
 * guard lives.
 */
#include "core/Random.h"

#include <gtest/gtest.h>

#include "support/RandomGuard.h"

using core::Random;

TEST(Random, SameSeedSameDrawsAllInUnitInterval) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        double x = a.next();
        ASSERT_GE(x, 0.0);
        ASSERT_LT(x, 1.0);
        EXPECT_EQ(x, b.next());
        // A single differing draw is enough, as two seeds may agree now and then.
        differs |= x != c.next();
    }
    EXPECT_TRUE(differs);
}

TEST(Random, InstalledSourceServesTheGame) {
    struct Fixed : Random {
        double next() override { return 0.25; }
    } fixed;
    {
        const game::test::RandomGuard guard(fixed);
        EXPECT_EQ(Random::shared().next(), 0.25);
    }
    // Past the block, shared() must take a seed again.
    Random::shared().reseed(7);
    double first = Random::shared().next();
    Random::shared().reseed(7);
    EXPECT_EQ(Random::shared().next(), first);
}
