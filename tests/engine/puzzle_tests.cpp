// Solving a date: the known answers, the refused dates, the messages and the time,
// with each of the two searches through solveDateUsing, and every date with solveDate.
#include "engine/orientations.h"
#include "engine/puzzle.h"
#include "tests/support/cover_check.h"
#include "tests/support/date_text.h"
#include "tests/support/fake_platform.h"
#include "tests/support/same_bytes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <set>
#include <string>
#include <utility>

namespace {

// A date with the exact cover a search must return for it. Another valid cover of the same date
// would fail, so these entries pin down the search order too. The placements are indexed by piece.
struct Cover {
    int month;
    int day;
    std::uint16_t options;
    Placement placements[PIECE_COUNT];  // column, row, orientation
};

// clang-format off
const Cover WORKED_COVERS[] = {
    {1,  1,  OPTION_ALLOW_FLIP, {{3,0,0},{0,5,0},{2,4,2},{0,3,3},{3,2,1},{2,0,0},{0,0,4},{5,2,4}}},
    {1,  1,  0,                 {{5,3,1},{0,4,1},{1,5,0},{0,1,2},{4,0,0},{1,0,2},{3,1,2},{2,1,0}}},
    {11, 3,  OPTION_ALLOW_FLIP, {{0,0,0},{0,2,0},{3,0,3},{5,3,2},{4,0,0},{0,4,0},{2,3,3},{1,4,5}}},
    {12, 31, OPTION_ALLOW_FLIP, {{0,0,0},{4,3,5},{2,0,5},{4,0,0},{0,2,0},{1,3,3},{5,2,4},{0,3,0}}},
};

// The pairs that have no cover when pieces may not be turned over.
const std::pair<int, int> NO_COVER_WITHOUT_FLIP[] = {
    {1,6},
    {2,8}, {2,18}, {2,21}, {2,22},
    {3,1}, {3,2}, {3,3}, {3,6}, {3,7}, {3,12}, {3,13}, {3,16}, {3,18}, {3,21}, {3,22}, {3,24},
    {4,30},
    {5,3}, {5,4}, {5,6}, {5,8}, {5,12}, {5,14}, {5,15}, {5,19}, {5,21}, {5,22},
    {6,6}, {6,21}, {6,27}, {6,30},
    {7,2}, {7,3}, {7,6}, {7,22},
    {8,6}, {8,22},
    {9,1}, {9,5}, {9,11}, {9,12}, {9,16}, {9,17}, {9,19}, {9,22}, {9,25}, {9,30},
    {10,3}, {10,6}, {10,12}, {10,22}, {10,27},
    {11,6}, {11,22},
    {12,1}, {12,2}, {12,14}, {12,22}, {12,26}, {12,29},
};
// clang-format on

const char FOUND_PREFIX[] = "Fertig nach ";
// The hex escape ends after F6 only because the next letter, s, is not a hex digit; a letter from
// a to f there would be taken into it.
const char NOT_FOUND_PREFIX[] = "Keine L\xF6sung nach ";

// Joins the three fields in the order the tables here list them, so one comparison covers them all
// and a failure shows readable numbers.
std::string placementText(const Placement& p) {
    return std::to_string(p.column) + "," + std::to_string(p.row) + "," +
           std::to_string(p.orientation);
}

struct Search {
    const char* name;
    SearchFunction function;
};

// The names become part of the GoogleTest test names, so they must be unique and hold only
// letters, digits or underscores.
const Search SEARCHES[] = {
    {"Plain", searchPlacements},
    {"Fast", searchFirstCover},
};

// So that GoogleTest names the search instead of dumping its bytes.
void PrintTo(const Search& search, std::ostream* out) { *out << search.name; }

// Each test runs once with each search; both must give the same answers.
class PuzzleTests : public ::testing::TestWithParam<Search> {
protected:
    // The fake platform is shared by all tests, so messages and clock readings left by an earlier
    // test would spoil the counts.
    void SetUp() override { resetFakePlatform(); }

    bool solve(int month, int day, std::uint16_t options) {
        return solveDateUsing(state, month, day, options, GetParam().function);
    }

    // GoogleTest makes a new fixture for each test, so this starts zeroed, but it carries over
    // from one solve to the next within a test.
    PuzzleState state{};
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(EachSearch, PuzzleTests, ::testing::ValuesIn(SEARCHES),
                         [](const ::testing::TestParamInfo<Search>& search) {
                             return std::string(search.param.name);
                         });

TEST_P(PuzzleTests, RefusedDatesChangeNothingAndSayNothing) {
    // A fill pattern instead of zeros, so that even a write of zero to the state shows up in the
    // comparison.
    std::memset(&state, 0xA5, sizeof state);
    const PuzzleState before = state;
    // The values just outside months 1 to 12 and days 1 to 31, then a negative month and a day far
    // too large.
    const std::pair<int, int> refused[] = {{0, 1}, {13, 1}, {1, 0}, {1, 32}, {-1, 5}, {5, 1000}};
    for (const auto& [month, day] : refused) {
        EXPECT_FALSE(solve(month, day, OPTION_ALLOW_FLIP)) << month << "/" << day;
        EXPECT_TRUE(sameBytes(state, before)) << month << "/" << day;
    }
    EXPECT_TRUE(fakePlatform.messages.empty());
    // The date must be refused before the clock is first read.
    EXPECT_EQ(fakePlatform.tickReadings, 0u);
}

TEST_P(PuzzleTests, FindsTheWorkedCovers) {
    for (const Cover& want : WORKED_COVERS) {
        const std::string date = dateText(want.month, want.day, want.options);
        ASSERT_TRUE(solve(want.month, want.day, want.options)) << date;
        // The board holds the free cells without the two date cells, so zero means that everything
        // else is covered.
        EXPECT_EQ(state.board, 0u) << date;
        EXPECT_EQ(state.depth, PIECE_COUNT) << date;
        for (int piece = 0; piece < PIECE_COUNT; ++piece) {
            EXPECT_EQ(placementText(state.placements[piece]), placementText(want.placements[piece]))
                << date << ", piece " << piece;
        }
        EXPECT_EQ(coverProblem(state, want.month, want.day), "") << date;
    }
}

TEST_P(PuzzleTests, FailedSearchLeavesTheLoopEnds) {
    ASSERT_FALSE(solve(1, 6, 0));
    EXPECT_EQ(state.depth, 0);
    // Every piece laid during the search has been lifted again, so the board is back at its start.
    EXPECT_EQ(state.board, FULL_BOARD & ~monthCell(1) & ~dayCell(6));
    // Where the loops stop after the last usable orientation on the 7 by 7 grid. Without turning
    // over, the rectangle's last one is entry 1, 2 wide and 3 high: its columns run from 0 to 5
    // and end at 6, its rows run from 0 to 4 and end at 5. The orientation ends at 8, one past the
    // last entry. The fast search has to leave the same values.
    const Placement ends[PIECE_COUNT] = {{6, 5, 8}, {6, 5, 8}, {6, 4, 8}, {5, 6, 8},
                                         {5, 5, 8}, {5, 5, 8}, {4, 6, 8}, {4, 6, 8}};
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        EXPECT_EQ(placementText(state.placements[piece]), placementText(ends[piece]))
            << "piece " << piece;
    }
}

// A solve leaves the orientation table of its option word as buildOrientationTable
// makes it, whatever the state held before and whichever word came before; other bits
// of the word change nothing.
TEST_P(PuzzleTests, LeavesTheOrientationTableOfTheOptionWord) {
    std::memset(&state, 0xA5, sizeof state);
    // The flip bit goes on, off, on and off again, so a table kept from the previous word would be
    // noticed. The last two words add a bit that must not alter the table.
    for (const std::uint16_t options :
         {OPTION_ALLOW_FLIP, std::uint16_t{0},
          std::uint16_t{OPTION_ALLOW_FLIP | OPTION_ALL_MONTHS_31}, OPTION_ALL_MONTHS_31}) {
        PuzzleState expected{};
        buildOrientationTable(expected.orientations, options);
        solve(2, 14, options);
        // Compares the whole table, disabled entries included.
        EXPECT_EQ(
            std::memcmp(state.orientations, expected.orientations, sizeof expected.orientations), 0)
            << options;
    }
}

TEST_P(PuzzleTests, SameDateTwiceGivesTheSameCoverWhateverCameBefore) {
    ASSERT_TRUE(solve(11, 3, OPTION_ALLOW_FLIP));
    const PuzzleState first = state;
    // Leaves the loop ends in the placements, and the next solve leaves another cover, so the last
    // one starts from a state full of other values.
    solve(1, 6, 0);  // a failed search in between
    solve(12, 31, OPTION_ALLOW_FLIP);
    ASSERT_TRUE(solve(11, 3, OPTION_ALLOW_FLIP));
    EXPECT_TRUE(sameBytes(state, first));
}

TEST_P(PuzzleTests, WritesOneMessageOfExactBytesPerSolve) {
    fakePlatform.tick = 1000;
    // The clock moves on by this much at each reading. With one reading at the start and one at
    // the end, a solve lasts 42 ms however long it really takes.
    fakePlatform.tickStep = 42;
    ASSERT_TRUE(solve(12, 31, OPTION_ALLOW_FLIP));
    ASSERT_FALSE(solve(1, 6, 0));
    ASSERT_EQ(fakePlatform.messages.size(), 2u);
    EXPECT_EQ(fakePlatform.messages[0], std::string("Fertig nach 42 ms\n"));
    EXPECT_EQ(fakePlatform.messages[1],
              std::string("Keine L") + static_cast<char>(0xF6) + "sung nach 42 ms\n");
    // Two readings for each of the two solves; a further one within a solve would also change the
    // time in its message.
    EXPECT_EQ(fakePlatform.tickReadings, 4u);
}

TEST_P(PuzzleTests, ElapsedTimeIsRightAcrossACounterWrap) {
    fakePlatform.tick = 0xFFFFFFF0u;
    // Unsigned 32-bit subtraction gives 0x15 - 0xFFFFFFF0 = 0x25, which is 37.
    fakePlatform.tickStep = 0x25;  // the second reading is 0x15, after the wrap
    ASSERT_TRUE(solve(1, 1, OPTION_ALLOW_FLIP));
    ASSERT_EQ(fakePlatform.messages.size(), 1u);
    EXPECT_EQ(fakePlatform.messages[0], "Fertig nach 37 ms\n");
}

// Every month with every day, with pieces turned over and without: exactly the listed
// pairs have no cover, every other cover is checked on its own, one message each.
TEST(PuzzleSolveDateTests, WholeBoardSweep) {
    resetFakePlatform();
    // One state serves the whole sweep, so anything a solve wrongly takes over from the date
    // before can show up.
    PuzzleState state{};
    const std::set<std::pair<int, int>> noCover(std::begin(NO_COVER_WITHOUT_FLIP),
                                                std::end(NO_COVER_WITHOUT_FLIP));
    // The set drops duplicates, so a pair listed twice would make the count fall short.
    ASSERT_EQ(noCover.size(), 61u);
    for (const std::uint16_t options : {std::uint16_t{0}, OPTION_ALLOW_FLIP}) {
        for (int month = 1; month <= MONTH_COUNT; ++month) {
            // Each month gets all 31 days, even pairs no calendar has, such as 30 February.
            for (int day = 1; day <= DAY_COUNT; ++day) {
                const std::string date = dateText(month, day, options);
                // Cleared for each date, so that the count below is that of a single solve.
                fakePlatform.messages.clear();
                const bool found = solveDate(state, month, day, options);
                const bool expected = options != 0 || noCover.count({month, day}) == 0;
                ASSERT_EQ(found, expected) << date;
                ASSERT_EQ(fakePlatform.messages.size(), 1u) << date;
                // Searching backwards from position 0 can match only at the start, so this tests
                // the prefix and leaves the time open.
                EXPECT_EQ(
                    fakePlatform.messages[0].rfind(found ? FOUND_PREFIX : NOT_FOUND_PREFIX, 0), 0u)
                    << date;
                if (found) {
                    EXPECT_EQ(coverProblem(state, month, day), "") << date;
                } else {
                    EXPECT_EQ(state.depth, 0) << date;
                    EXPECT_EQ(state.board, FULL_BOARD & ~monthCell(month) & ~dayCell(day)) << date;
                    // Only the orientation is compared here, as it ends at the same value for
                    // every piece, while the last row and column depend on the piece's size.
                    for (const Placement& p : state.placements) {
                        EXPECT_EQ(p.orientation, ORIENTATION_COUNT) << date;
                    }
                }
            }
        }
    }
}
