// The engine's search against the plain one: the same answer and the very same
// state, for every month, day and option word.
#include "engine/fast_search.h"
#include "engine/orientations.h"
#include "engine/puzzle.h"
#include "tests/support/cover_check.h"
#include "tests/support/date_text.h"
#include "tests/support/fake_platform.h"
#include "tests/support/same_bytes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

// The sweep of the plain search over all 744 combinations, one test per option word and
// month so that they run side by side. Within a month each state carries on from the
// one before, as in the program, so leftovers of an earlier solve count too; a month
// starts from the state the last day of the month before left (31 December for
// January).
struct Sweep {
    std::uint16_t options;
    int month;
};

// The days of each month that have a cover without turned-over pieces; with them, every
// day has one.
constexpr int UPRIGHT_COVERS[MONTH_COUNT] = {30, 27, 19, 30, 21, 27, 27, 29, 21, 26, 29, 25};
static_assert([] {
    int sum = 0;
    for (const int covers : UPRIGHT_COVERS) {
        sum += covers;
    }
    return sum == 311;
}());

class FastSearchSweep : public ::testing::TestWithParam<Sweep> {};

TEST_P(FastSearchSweep, EveryDateEndsInTheSameStateAsThePlainSearch) {
    const auto [options, month] = GetParam();
    resetFakePlatform();
    PuzzleState fast;
    PuzzleState plain;
    std::memset(&fast, 0, sizeof fast);
    std::memset(&plain, 0, sizeof plain);
    const int before = month == 1 ? MONTH_COUNT : month - 1;
    ASSERT_EQ(solveDate(fast, before, DAY_COUNT, options),
              solveDateUsing(plain, before, DAY_COUNT, options, searchPlacements));
    ASSERT_TRUE(sameBytes(fast, plain)) << dateText(before, DAY_COUNT, options);
    int covers = 0;
    for (int day = 1; day <= DAY_COUNT; ++day) {
        const bool found = solveDate(fast, month, day, options);
        ASSERT_EQ(found, solveDateUsing(plain, month, day, options, searchPlacements))
            << dateText(month, day, options);
        ASSERT_TRUE(sameBytes(fast, plain)) << dateText(month, day, options);
        if (found) {
            ++covers;
            EXPECT_EQ(coverProblem(fast, month, day), "") << dateText(month, day, options);
        }
    }
    EXPECT_EQ(covers, options == 0 ? UPRIGHT_COVERS[month - 1] : DAY_COUNT);
    EXPECT_EQ(fakePlatform.messages.size(), 2u * (1u + DAY_COUNT));
}

std::vector<Sweep> everySweep() {
    std::vector<Sweep> sweeps;
    for (const std::uint16_t options : {std::uint16_t{0}, OPTION_ALLOW_FLIP}) {
        for (int month = 1; month <= MONTH_COUNT; ++month) {
            sweeps.push_back(Sweep{options, month});
        }
    }
    return sweeps;
}

std::string sweepName(const ::testing::TestParamInfo<Sweep>& info) {
    return std::string(info.param.options == 0 ? "Upright" : "Flipped") + "Month" +
           std::to_string(info.param.month);
}

INSTANTIATE_TEST_SUITE_P(FastSearchTests, FastSearchSweep, ::testing::ValuesIn(everySweep()),
                         sweepName);

// A state whose table was not made by buildOrientationTable, or whose search does not
// start at piece 0, goes to the plain search unchanged.
TEST(FastSearchTests, OtherStatesGoToThePlainSearch) {
    resetFakePlatform();
    PuzzleState fast{};
    ASSERT_TRUE(setupBoard(fast, 11, 3));
    buildOrientationTable(fast.orientations, OPTION_ALLOW_FLIP);
    fast.orientations[0][0].width = 0;  // the rectangle may only lie upright
    fast.depth = 0;
    PuzzleState plain = fast;
    ASSERT_EQ(searchFirstCover(fast), searchPlacements(plain));
    EXPECT_TRUE(sameBytes(fast, plain));
    EXPECT_EQ(fast.placements[0].orientation, 1);

    // Piece 0 already lies; the search goes on from piece 1.
    PuzzleState fromOne{};
    ASSERT_TRUE(solveDate(fromOne, 12, 31, OPTION_ALLOW_FLIP));
    const PuzzleState solved = fromOne;
    fromOne.board = FULL_BOARD & ~monthCell(12) & ~dayCell(31) & ~placedCells(solved, 0);
    fromOne.depth = 1;
    ASSERT_TRUE(searchFirstCover(fromOne));
    EXPECT_TRUE(sameBytes(fromOne, solved));
}
