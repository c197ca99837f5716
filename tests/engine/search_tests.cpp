/*
 * Runs setupBoard and solveDate and checks three things: the answer, the state left behind and the
 * debugger messages. The fixture gives each test a zeroed state and a reset fake platform, so
 * messages and tick readings start afresh. A few covers are compared placement by placement, which
 * pins the order of the search; the sweep over all dates asks coverProblem instead whether a found
 * cover is valid. Failed searches are pinned as well, since their leftovers in the state are part
 * of what is tested.
 */
#include "engine/puzzle.h"
#include "tests/support/cover_check.h"
#include "tests/support/fake_platform.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <utility>

namespace {

// The cover the search must reach first for a date. placements[i] belongs to piece i, so a changed
// search order fails here even when it finds another valid cover.
struct Cover {
    int month;
    int day;
    std::uint16_t options;
    Placement placements[PIECE_COUNT];  // column, row, orientation
};

// clang-format off
const Cover WORKED_COVERS[] = {
    {1, 1, OPTION_ALLOW_FLIP, {{3,0,0}, {0,5,0}, {2,4,2}, {0,3,3}, {3,2,1}, {2,0,0}, {0,0,4}, {5,2,4}}},
    {1, 1, 0,                 {{5,3,1}, {0,4,1}, {1,5,0}, {0,1,2}, {4,0,0}, {1,0,2}, {3,1,2}, {2,1,0}}},
    {11, 3, OPTION_ALLOW_FLIP, {{0,0,0}, {0,2,0}, {3,0,3}, {5,3,2}, {4,0,0}, {0,4,0}, {2,3,3}, {1,4,5}}},
    {12, 31, OPTION_ALLOW_FLIP, {{0,0,0}, {4,3,5}, {2,0,5}, {4,0,0}, {0,2,0}, {1,3,3}, {5,2,4}, {0,3,0}}},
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
// The escape ends before the "s", which is no hex digit, so the umlaut is the single byte 0xF6 and
// not a UTF-8 pair.
const char NOT_FOUND_PREFIX[] = "Keine L\xF6sung nach ";

bool sameBytes(const PuzzleState& a, const PuzzleState& b) {
    return std::memcmp(&a, &b, sizeof(PuzzleState)) == 0;
}

// Compared as text, a mismatch prints all three numbers in the order of the tables above.
std::string placementText(const Placement& p) {
    return std::to_string(p.column) + "," + std::to_string(p.row) + "," + std::to_string(p.orientation);
}

class search_tests : public ::testing::Test {
protected:
    void SetUp() override { resetFakePlatform(); }
    PuzzleState state{};
};

}  // namespace

TEST_F(search_tests, RefusedDatesChangeNothingAndSayNothing) {
    // A pattern that is not zero shows a write of zeros too, which the fixture's zeroed state
    // would hide.
    std::memset(&state, 0xA5, sizeof state);
    const PuzzleState before = state;
    const std::pair<int, int> refused[] = {{0, 1}, {13, 1}, {1, 0}, {1, 32}, {-1, 5}, {5, 1000}};
    for (const auto& [month, day] : refused) {
        EXPECT_FALSE(solveDate(state, month, day, OPTION_ALLOW_FLIP)) << month << "/" << day;
        EXPECT_TRUE(sameBytes(state, before)) << month << "/" << day;
    }
    EXPECT_TRUE(fakePlatform.messages.empty());
    // A refusal must come before the clock is first read.
    EXPECT_EQ(fakePlatform.tickReadings, 0u);
}

// Only the ranges of month and day count, not the length of the month, so 2/30 is accepted. Its
// two cells are taken out of the 43 for 12 months and 31 days, which leaves 41.
TEST_F(search_tests, SetupBoardKeepsTheDateCellsFree) {
    ASSERT_TRUE(setupBoard(state, 2, 30));
    EXPECT_EQ(state.board, FULL_BOARD & ~cellAt(0, 1) & ~cellAt(6, 1));
    EXPECT_EQ(cellCount(state.board), 41);
}

TEST_F(search_tests, FindsTheWorkedCovers) {
    for (const Cover& want : WORKED_COVERS) {
        const std::string date = std::to_string(want.month) + "/" + std::to_string(want.day) +
                                 (want.options ? " with flip" : " without flip");
        ASSERT_TRUE(solveDate(state, want.month, want.day, want.options)) << date;
        // A set bit is a cell still to be covered, so a finished cover leaves none.
        EXPECT_EQ(state.board, 0u) << date;
        EXPECT_EQ(state.depth, PIECE_COUNT) << date;
        for (int piece = 0; piece < PIECE_COUNT; ++piece) {
            EXPECT_EQ(placementText(state.placements[piece]), placementText(want.placements[piece]))
                << date << ", piece " << piece;
        }
        EXPECT_EQ(coverProblem(state, want.month, want.day), "") << date;
    }
}

TEST_F(search_tests, FailedSearchLeavesTheLoopEnds) {
    ASSERT_FALSE(solveDate(state, 1, 6, 0));
    EXPECT_EQ(state.depth, 0);
    EXPECT_EQ(state.board, FULL_BOARD & ~monthCell(1) & ~dayCell(6));
    // Orientation 8 is ORIENTATION_COUNT, one past the last valid index, while the end of column
    // and row depends on the piece.
    const Placement ends[PIECE_COUNT] = {{6, 5, 8}, {6, 5, 8}, {6, 4, 8}, {5, 6, 8},
                                         {5, 5, 8}, {5, 5, 8}, {4, 6, 8}, {4, 6, 8}};
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        EXPECT_EQ(placementText(state.placements[piece]), placementText(ends[piece])) << "piece " << piece;
    }
}

// The same state is used again without being cleared, and the option word changes in between, so a
// solve that leaned on leftovers of the one before would show here.
TEST_F(search_tests, SameDateTwiceGivesTheSameCoverWhateverCameBefore) {
    ASSERT_TRUE(solveDate(state, 11, 3, OPTION_ALLOW_FLIP));
    const PuzzleState first = state;
    solveDate(state, 1, 6, 0);  // a failed search in between
    solveDate(state, 12, 31, OPTION_ALLOW_FLIP);
    ASSERT_TRUE(solveDate(state, 11, 3, OPTION_ALLOW_FLIP));
    EXPECT_TRUE(sameBytes(state, first));
}

TEST_F(search_tests, WritesOneMessageOfExactBytesPerSolve) {
    fakePlatform.tick = 1000;
    // The fake clock moves on by this step with each reading. A solve reads it at its start and
    // its end, so both report 42 ms, and two solves make four readings.
    fakePlatform.tickStep = 42;
    ASSERT_TRUE(solveDate(state, 12, 31, OPTION_ALLOW_FLIP));
    ASSERT_FALSE(solveDate(state, 1, 6, 0));
    ASSERT_EQ(fakePlatform.messages.size(), 2u);
    EXPECT_EQ(fakePlatform.messages[0], std::string("Fertig nach 42 ms\n"));
    EXPECT_EQ(fakePlatform.messages[1],
              std::string("Keine L") + static_cast<char>(0xF6) + "sung nach 42 ms\n");
    EXPECT_EQ(fakePlatform.tickReadings, 4u);
}

TEST_F(search_tests, ElapsedTimeIsRightAcrossACounterWrap) {
    fakePlatform.tick = 0xFFFFFFF0u;
    // In 32-bit unsigned arithmetic 0x15 - 0xFFFFFFF0 is 0x25, or 37; a wider or signed-compared
    // difference would not give that.
    fakePlatform.tickStep = 0x25;  // the second reading is 0x15, after the wrap
    ASSERT_TRUE(solveDate(state, 1, 1, OPTION_ALLOW_FLIP));
    ASSERT_EQ(fakePlatform.messages.size(), 1u);
    EXPECT_EQ(fakePlatform.messages[0], "Fertig nach 37 ms\n");
}

// Every month with every day, with pieces turned over and without: exactly the listed
// pairs have no cover, every other cover is checked on its own, one message each.
TEST_F(search_tests, WholeBoardSweep) {
    const std::set<std::pair<int, int>> noCover(std::begin(NO_COVER_WITHOUT_FLIP),
                                                std::end(NO_COVER_WITHOUT_FLIP));
    // The set drops repeated pairs, so this count catches a pair listed twice as well as one lost
    // from the table.
    ASSERT_EQ(noCover.size(), 61u);
    for (const std::uint16_t options : {std::uint16_t{0}, OPTION_ALLOW_FLIP}) {
        for (int month = 1; month <= MONTH_COUNT; ++month) {
            for (int day = 1; day <= DAY_COUNT; ++day) {
                const std::string date = std::to_string(month) + "/" + std::to_string(day) +
                                         (options ? " with flip" : " without flip");
                // Cleared for each date, so that the size check below counts the messages of this
                // solve alone.
                fakePlatform.messages.clear();
                const bool found = solveDate(state, month, day, options);
                // With pieces turned over every date has a cover; the table matters only for
                // options 0.
                const bool expected = options != 0 || noCover.count({month, day}) == 0;
                ASSERT_EQ(found, expected) << date;
                ASSERT_EQ(fakePlatform.messages.size(), 1u) << date;
                // rfind from position 0 can match only at the start, so this tests the prefix and
                // leaves the milliseconds open.
                EXPECT_EQ(fakePlatform.messages[0].rfind(found ? FOUND_PREFIX : NOT_FOUND_PREFIX, 0), 0u)
                    << date;
                if (found) {
                    EXPECT_EQ(coverProblem(state, month, day), "") << date;
                } else {
                    EXPECT_EQ(state.depth, 0) << date;
                    EXPECT_EQ(state.board, FULL_BOARD & ~monthCell(month) & ~dayCell(day)) << date;
                    for (const Placement& p : state.placements) {
                        EXPECT_EQ(p.orientation, ORIENTATION_COUNT) << date;
                    }
                }
            }
        }
    }
}
