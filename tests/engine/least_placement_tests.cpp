// The cover with one piece at its least place, against every cover that the plain
// loops find: the least place itself, a cover that really has the piece there, and
// nothing written when the bound leaves no cover.
#include "engine/least_placement.h"
#include "engine/puzzle.h"
#include "tests/support/date_text.h"
#include "tests/support/fake_platform.h"
#include "tests/support/plain_covers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

bool samePlacements(const Cover& a, const Cover& b) {
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        if (placementRank(a.placements[piece]) != placementRank(b.placements[piece])) {
            return false;
        }
    }
    return true;
}

// A date with the pieces in laid where its own first cover has them, and the piece
// to lay as early as it can.
struct Case {
    int month;
    int day;
    std::uint16_t options;
    std::uint32_t laid;
    int piece;
};

// clang-format off
const Case CASES[] = {
    {1, 1, OPTION_ALLOW_FLIP, 0, 0},           // the whole date, the first piece
    {1, 1, 0, 0, 3},                           // the whole date, a later piece
    {12, 31, OPTION_ALLOW_FLIP, 0b1, 1},       // the rectangle laid: the search's question
    {5, 20, 0, 0b11, 2},
    {6, 15, OPTION_ALLOW_FLIP, 0b1000101, 7},  // the last piece
    {9, 9, OPTION_ALLOW_FLIP, 0b11111110, 0},  // one piece left
    {1, 6, 0, 0, 0},                           // a date without a cover
};
// clang-format on

}  // namespace

TEST(LeastPlacementTests, PieceLiesWhereNoCoverHasItEarlier) {
    resetFakePlatform();
    for (const Case& c : CASES) {
        const std::string name = dateText(c.month, c.day, c.options) + ", laid " +
                                 std::to_string(c.laid) + ", piece " + std::to_string(c.piece);
        PuzzleState solved{};
        Bitboard freeCells = dateFreeCells(c.month, c.day);
        Cover laid = untouched();
        if (c.laid != 0) {
            ASSERT_TRUE(solveDate(solved, c.month, c.day, c.options)) << name;
        }
        for (int piece = 0; piece < PIECE_COUNT; ++piece) {
            if (hasPiece(c.laid, piece)) {
                const Placement& p = solved.placements[piece];
                freeCells &= ~cellsAt(solved.orientations[piece][p.orientation], p.row, p.column);
                laid.placements[piece] = p;
            }
        }
        const std::uint32_t pieces = ALL_PIECES & ~c.laid;
        const std::vector<Cover> all = coversInSearchOrder(freeCells, pieces, c.options, laid);
        int least = PLACEMENT_RANK_END;
        for (const Cover& cover : all) {
            least = std::min(least, placementRank(cover.placements[c.piece]));
        }
        const PlacementTable& table = placementTableFor(c.options);

        Cover found = laid;
        ASSERT_EQ(
            findLeastPlacementCover(table, freeCells, pieces, c.piece, PLACEMENT_RANK_END, found),
            !all.empty())
            << name;
        if (all.empty()) {
            EXPECT_TRUE(samePlacements(found, laid)) << name;
            continue;
        }
        EXPECT_EQ(placementRank(found.placements[c.piece]), least) << name;
        bool among = false;
        for (const Cover& cover : all) {
            among = among || samePlacements(cover, found);
        }
        EXPECT_TRUE(among) << name << ": not a cover, or the laid pieces moved";

        // A bound just above the least place finds it too; at it, nothing is written.
        Cover bounded = laid;
        ASSERT_TRUE(findLeastPlacementCover(table, freeCells, pieces, c.piece, least + 1, bounded))
            << name;
        EXPECT_EQ(placementRank(bounded.placements[c.piece]), least) << name;
        Cover none = laid;
        EXPECT_FALSE(findLeastPlacementCover(table, freeCells, pieces, c.piece, least, none))
            << name;
        EXPECT_TRUE(samePlacements(none, laid)) << name;
    }
}

// A piece that is not among the pieces, or is none at all, has no least place.
TEST(LeastPlacementTests, PieceNotAskedForFindsNothing) {
    const PlacementTable& table = placementTableFor(OPTION_ALLOW_FLIP);
    const Bitboard freeCells = dateFreeCells(3, 3);
    for (const int piece : {0, -1, PIECE_COUNT, 40}) {
        Cover cover = untouched();
        EXPECT_FALSE(findLeastPlacementCover(table, freeCells, ALL_PIECES & ~1u, piece,
                                             PLACEMENT_RANK_END, cover))
            << piece;
        EXPECT_TRUE(samePlacements(cover, untouched())) << piece;
    }
}
