// The pieces' shapes and what laying and lifting a piece does to the free cells.
#include "engine/pieces.h"

#include "engine/orientations.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A cell is bit row * 8 + column, so 0x0707 is columns 0 to 2 of rows 0 and 1. The tests shift
// copies of it.
constexpr Orientation RECTANGLE{0x0707, 3, 2};  // ###/###

}  // namespace

TEST(PiecesTests, PieceShapesHaveTheirCellsAndSizes) {
    struct Case {
        int cells;
        int width;
        int height;
    };
    const Case cases[PIECE_COUNT] = {{6, 3, 2}, {5, 3, 2}, {5, 4, 2}, {5, 2, 3},
                                     {5, 3, 3}, {5, 3, 3}, {5, 2, 4}, {5, 2, 4}};
    int total = 0;
    for (int i = 0; i < PIECE_COUNT; ++i) {
        Orientation o{};
        makeOrientation(o, PIECE_SHAPES[i]);
        EXPECT_EQ(cellCount(PIECE_SHAPES[i]), cases[i].cells) << "piece " << i;
        EXPECT_EQ(o.width, cases[i].width) << "piece " << i;
        EXPECT_EQ(o.height, cases[i].height) << "piece " << i;
        EXPECT_NE(rowBits(PIECE_SHAPES[i], 0), 0) << "piece " << i << " touches row 0";
        total += cellCount(PIECE_SHAPES[i]);
    }
    // One piece of six cells and seven of five make 41, which is the 43-cell board less the month
    // and day cells. A cover therefore has no cell to spare.
    EXPECT_EQ(total, BOARD_CELL_COUNT - 2);
}

TEST(PiecesTests, TryPlaceRemovesTheCellsWhenAllAreFree) {
    Bitboard board = FULL_BOARD;
    ASSERT_TRUE(tryPlace(board, RECTANGLE));
    EXPECT_EQ(board, FULL_BOARD & ~Bitboard{0x0707});
}

TEST(PiecesTests, FailedTryPlaceLeavesTheFreeCellsBitForBit) {
    const Bitboard dateFree = FULL_BOARD & ~monthCell(2) & ~dayCell(4);
    struct Case {
        const char* what;
        Bitboard board;
        int shift;
    };
    // Each place meets at least one cell that is not free. Shift 2 * 8 + 1, for example, lays
    // columns 1 to 3 of rows 2 and 3, and day 4 is at row 2, column 3. Cells off the board are
    // missing from FULL_BOARD, so they count as taken.
    const Case cases[] = {
        {"over the month cell", dateFree, 0},
        {"over the day cell", dateFree, 2 * 8 + 1},
        {"over a covered cell", FULL_BOARD & ~cellAt(3, 4), 3 * 8 + 3},
        {"over column 6 of rows 0 and 1", FULL_BOARD, 4},
        {"over the gap of row 6", FULL_BOARD, 5 * 8 + 2},
    };
    for (const Case& c : cases) {
        Bitboard board = c.board;
        Orientation moving = RECTANGLE;
        shiftCells(moving, c.shift);
        EXPECT_FALSE(tryPlace(board, moving)) << c.what;
        EXPECT_EQ(board, c.board) << c.what;
    }
}

TEST(PiecesTests, PlaceThenLiftRestoresTheFreeCells) {
    const Bitboard start = FULL_BOARD & ~monthCell(12) & ~dayCell(31);
    // Some of these shifts push the rectangle past the right edge into the next row. It then needs
    // column 7, which is never free, so tryPlace has to refuse it.
    for (int shift = 0; shift < 40; ++shift) {
        Bitboard board = start;
        Orientation moving = RECTANGLE;
        shiftCells(moving, shift);
        if (tryPlace(board, moving)) {
            EXPECT_NE(board, start);
            liftPiece(board, moving);
        }
        // This holds on both paths: lifting undoes a fit, and a refused try must not have touched
        // the board.
        EXPECT_EQ(board, start) << "shift " << shift;
    }
}

TEST(PiecesTests, ShiftCellsMovesByColumnsAndRowsAndKeepsTheSize) {
    Orientation moving = RECTANGLE;
    shiftCells(moving, 1);
    EXPECT_EQ(moving.cells, Bitboard{0x0E0E});
    // The second shift adds to the first: 8 bits are one row down, and the column reached before
    // is kept.
    shiftCells(moving, 8);
    EXPECT_EQ(moving.cells, Bitboard{0x0E0E00});
    EXPECT_EQ(moving.width, 3);
    EXPECT_EQ(moving.height, 2);
}

TEST(PiecesTests, UsableNeedsWidthAndHeight) {
    EXPECT_TRUE(isUsable(RECTANGLE));
    EXPECT_FALSE(isUsable(Orientation{0x0707, 0, 2})) << "a disabled entry keeps cells and height";
    EXPECT_FALSE(isUsable(Orientation{0x0707, 3, 0}));
}

TEST(PiecesTests, PoppingTheLowestPieceGivesThePiecesInTheSearchOrder) {
    struct Case {
        std::uint32_t pieces;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {(1u << PIECE_COUNT) - 1, {0, 1, 2, 3, 4, 5, 6, 7}},
        {0b10100100, {2, 5, 7}},
        {0b10000000, {7}},
    };
    for (const Case& c : cases) {
        std::vector<int> met;
        for (std::uint32_t left = c.pieces; left != 0;) {
            // Stops the test before it reads past the expected list, and ends the loop if popping
            // ever fails to clear a bit.
            ASSERT_LT(met.size(), c.expected.size()) << std::hex << c.pieces;
            // Has to come before the pop, which takes this same piece out of the set.
            EXPECT_EQ(lowestPiece(left), c.expected[met.size()]);
            met.push_back(popLowestPiece(left));
        }
        EXPECT_EQ(met, c.expected) << std::hex << c.pieces;
    }
}
