// The search order, proven by how often tryPlace is asked and how often it fits
// before the search ends: any other order of pieces, orientations, rows or columns
// gives other counts.
#include "engine/puzzle.h"
#include "tests/support/fake_platform.h"

#include <gtest/gtest.h>

TEST(PlacementCountTests, CountsOfTheReferenceSearch) {
    struct Case {
        int month;
        int day;
        std::uint16_t options;
        bool found;
        std::uint64_t tries;
        std::uint64_t fits;
    };
    const Case cases[] = {
        {1, 1, OPTION_ALLOW_FLIP, true, 87'520'088, 694'846},
        {1, 1, 0, true, 119'372'184, 1'414'958},
        {1, 6, 0, false, 72'395'664, 881'751},
    };
    for (const Case& c : cases) {
        resetFakePlatform();
        PuzzleState state{};
        placementCounts = PlacementCounts{};
        EXPECT_EQ(solveDateUsing(state, c.month, c.day, c.options, searchPlacements), c.found);
        EXPECT_EQ(placementCounts.tries, c.tries)
            << c.month << "/" << c.day << " options " << c.options;
        EXPECT_EQ(placementCounts.fits, c.fits)
            << c.month << "/" << c.day << " options " << c.options;
    }
}
