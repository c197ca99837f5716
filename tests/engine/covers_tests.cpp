// Counting and listing every cover of a date.
#include "engine/cover_walk.h"
#include "engine/orientations.h"
#include "engine/puzzle.h"
#include "tests/support/cover_check.h"
#include "tests/support/date_text.h"
#include "tests/support/fake_platform.h"
#include "tests/support/plain_covers.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string coverText(const Cover& cover) {
    std::string text;
    for (const Placement& p : cover.placements) {
        char one[32];
        std::snprintf(one, sizeof one, "(%d,%d,%d)", p.column, p.row, p.orientation);
        text += one;
    }
    return text;
}

std::vector<Cover> listAll(int month, int day, std::uint16_t options) {
    std::uint32_t count = 0;
    EXPECT_TRUE(countCovers(month, day, options, count));
    std::vector<Cover> covers(count + 1);  // one more than needed: nothing may go there
    std::uint32_t listed = 0;
    EXPECT_TRUE(listCovers(month, day, options, covers.data(),
                           static_cast<std::uint32_t>(covers.size()), listed));
    EXPECT_EQ(listed, count) << dateText(month, day, options);
    covers.resize(listed);
    return covers;
}

PuzzleState stateWith(const Cover& cover, std::uint16_t options) {
    PuzzleState state{};
    buildOrientationTable(state.orientations, options);
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        state.placements[piece] = cover.placements[piece];
    }
    return state;
}

}  // namespace

// The whole list, cover by cover and in order, against the plain loops run to the end.
TEST(CoversTests, ListIsEveryCoverInThePlainSearchOrder) {
    struct Case {
        int month;
        int day;
        std::uint16_t options;
        std::size_t count;
    };
    const Case cases[] = {
        {1, 1, OPTION_ALLOW_FLIP, 64},
        {1, 1, 0, 2},
        {1, 6, 0, 0},
    };
    for (const Case& c : cases) {
        const std::vector<Cover> expected = coversInSearchOrder(dateFreeCells(c.month, c.day), ALL_PIECES, c.options);
        const std::vector<Cover> listed = listAll(c.month, c.day, c.options);
        ASSERT_EQ(listed.size(), c.count) << dateText(c.month, c.day, c.options);
        ASSERT_EQ(expected.size(), c.count) << dateText(c.month, c.day, c.options);
        for (std::size_t i = 0; i < listed.size(); ++i) {
            EXPECT_EQ(coverText(listed[i]), coverText(expected[i]))
                << dateText(c.month, c.day, c.options) << ", cover " << i;
        }
    }
}

// Every combination: the count is the length of the list, the list starts with the
// cover that solveDate finds, and every listed cover is a real one, each after the last.
TEST(CoversTests, EveryDateListsRealDistinctCoversStartingWithTheSolvedOne) {
    resetFakePlatform();
    std::uint32_t totals[2] = {};
    int withoutCover[2] = {};
    for (const std::uint16_t options : {std::uint16_t{0}, OPTION_ALLOW_FLIP}) {
        for (int month = 1; month <= MONTH_COUNT; ++month) {
            for (int day = 1; day <= DAY_COUNT; ++day) {
                const std::string date = dateText(month, day, options);
                const std::vector<Cover> covers = listAll(month, day, options);
                totals[options] += static_cast<std::uint32_t>(covers.size());
                PuzzleState solved{};
                const bool found = solveDate(solved, month, day, options);
                ASSERT_EQ(found, !covers.empty()) << date;
                if (!found) {
                    ++withoutCover[options];
                    continue;
                }
                Cover first{};
                for (int piece = 0; piece < PIECE_COUNT; ++piece) {
                    first.placements[piece] = solved.placements[piece];
                }
                EXPECT_EQ(coverText(covers[0]), coverText(first)) << date;
                for (std::size_t i = 0; i < covers.size(); ++i) {
                    EXPECT_EQ(coverProblem(stateWith(covers[i], options), month, day), "")
                        << date << ", cover " << i;
                    if (i > 0) {
                        EXPECT_TRUE(coverPrecedes(covers[i - 1], covers[i])) << date << ", cover " << i;
                    }
                }
            }
        }
    }
    EXPECT_EQ(withoutCover[0], 61);
    EXPECT_EQ(withoutCover[1], 0);
    EXPECT_EQ(totals[0], 1111u);
    EXPECT_EQ(totals[1], 25061u);
}

// A short buffer gets the first covers of the full list.
TEST(CoversTests, ShortBufferGetsTheFirstCovers) {
    const std::vector<Cover> all = listAll(12, 31, OPTION_ALLOW_FLIP);
    ASSERT_GT(all.size(), 5u);
    for (const std::uint32_t capacity : {0u, 1u, 5u}) {
        Cover covers[5] = {};
        std::uint32_t listed = 99;
        ASSERT_TRUE(listCovers(12, 31, OPTION_ALLOW_FLIP, covers, capacity, listed));
        ASSERT_EQ(listed, capacity);
        for (std::uint32_t i = 0; i < listed; ++i) {
            EXPECT_EQ(coverText(covers[i]), coverText(all[i])) << "capacity " << capacity;
        }
    }
}

TEST(CoversTests, RefusedDatesWriteNothing) {
    const int refused[][2] = {{0, 1}, {13, 1}, {1, 0}, {1, 32}};
    for (const auto& date : refused) {
        std::uint32_t count = 7;
        EXPECT_FALSE(countCovers(date[0], date[1], OPTION_ALLOW_FLIP, count));
        EXPECT_EQ(count, 7u);
        Cover cover{};
        cover.placements[0].orientation = 5;
        std::uint32_t listed = 7;
        EXPECT_FALSE(listCovers(date[0], date[1], OPTION_ALLOW_FLIP, &cover, 1, listed));
        EXPECT_EQ(listed, 7u);
        EXPECT_EQ(cover.placements[0].orientation, 5);
    }
}

// A region of up to six cells must be a piece still left; a larger one must have a
// size that the pieces left can make up.
TEST(CoversTests, RegionsAreRuledOutBySizeAndShape) {
    const PlacementTable& table = placementTableFor(OPTION_ALLOW_FLIP);
    const Bitboard column0 = 0x0101010101ULL;    // #/#/#/#/#: the I, which is no piece
    const Bitboard longL = 0x0301010101ULL;      // #/#/#/#/##: six cells, not the rectangle
    const Bitboard lPiece = 0x03010101ULL;       // #./#./#./##: the L
    const Bitboard rectangle = 0x0707ULL;        // ###/###
    const Bitboard twoApart = lPiece | (lPiece << 4);
    struct Case {
        Bitboard freeCells;
        std::uint32_t pieces;
        bool canBeFilled;
    };
    const Case cases[] = {
        {0, 0, true},
        {lPiece, 1u << 7, true},
        {lPiece, 1u << 6, false},               // only the Y is left
        {column0, ALL_PIECES, false},
        {twoApart, (1u << 7) | (1u << 1), true},  // each region alone could be the L

        {rectangle, 1u << 0, true},
        {rectangle, ALL_PIECES & ~1u, false},   // six cells without the rectangle
        {longL, ALL_PIECES, false},
        {cellAt(3, 3), ALL_PIECES, false},
        {FULL_BOARD & ~monthCell(1) & ~dayCell(1), ALL_PIECES, true},
        {FULL_BOARD & ~monthCell(1) & ~dayCell(1), ALL_PIECES & ~1u, false},  // 41 cells, fives only
    };
    for (const Case& c : cases) {
        EXPECT_EQ(regionsFit(table, c.freeCells, c.pieces), c.canBeFilled)
            << std::hex << c.freeCells << " pieces " << c.pieces;
    }
}

// Boards with only two pieces left, counted with them and without: the pieces' own
// cells, a board two pieces cannot cover, and two regions apart.
TEST(CoversTests, LastTwoPiecesAreCountedExactly) {
    const PlacementTable& table = placementTableFor(OPTION_ALLOW_FLIP);
    // The rectangle (piece 0) at the top left and the P (piece 1) right of it.
    const Bitboard rectangle = cellAt(0, 0) | cellAt(0, 1) | cellAt(0, 2) | cellAt(1, 0) | cellAt(1, 1) | cellAt(1, 2);
    const Bitboard p = cellAt(0, 3) | cellAt(0, 4) | cellAt(1, 3) | cellAt(1, 4) | cellAt(1, 5);
    Cover cover{};
    ASSERT_TRUE(findCover(table, rectangle | p, 0b11, cover));
    EXPECT_EQ(cover.placements[0].row, 0);
    EXPECT_EQ(cover.placements[0].column, 0);
    EXPECT_FALSE(coverExists(table, rectangle | p, 0b101));
    // The same cells moved down into the day rows.
    EXPECT_TRUE(coverExists(table, (rectangle | p) << 24, 0b11));
    // Apart: the rectangle at the top left and a P at the bottom, either piece order.
    const Bitboard farP = p << 32;
    ASSERT_TRUE(findCover(table, rectangle | farP, 0b11, cover));
    EXPECT_EQ(cover.placements[1].row, 4);
    EXPECT_FALSE(coverExists(table, rectangle | (rectangle << 32), 0b11));
}
