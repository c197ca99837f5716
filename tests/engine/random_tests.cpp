// The generator behind the random covers.
#include "engine/random.h"

#include <gtest/gtest.h>

// The generator's numbers stay below the bound, and each remainder comes about as often.
TEST(RandomTests, RandomBelowStaysBelowItsBoundWithEqualChances) {
    SplitMix64 random = seededRandom(7);
    for (const std::uint64_t bound : {1ull, 2ull, 3ull, 64ull, (1ull << 63) + 1, ~0ull}) {
        for (int i = 0; i < 200; ++i) {
            EXPECT_LT(randomBelow(random, bound), bound) << bound;
        }
    }
    constexpr int DRAWS = 60000;
    int seen[6] = {};
    for (int i = 0; i < DRAWS; ++i) {
        ++seen[randomBelow(random, 6)];
    }
    for (const int times : seen) {
        EXPECT_NEAR(times, DRAWS / 6, DRAWS / 60);
    }
}
