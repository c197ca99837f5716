/*
 * Checks the basic operations on a piece orientation and a set of free cells: placing, lifting,
 * shifting and the test for a usable entry. One 3 x 2 rectangle in the top left corner serves for
 * all, copied before each shift. Placing removes cells from the free set only if all of them are
 * free, and lifting gives them back.
 */
#include "engine/pieces.h"

#include <gtest/gtest.h>

namespace {

constexpr Orientation RECTANGLE{0x0707, 3, 2};  // ###/###

}  // namespace

TEST(cell_operations_tests, TryPlaceRemovesTheCellsWhenAllAreFree) {
    Bitboard board = FULL_BOARD;
    ASSERT_TRUE(tryPlace(board, RECTANGLE));
    EXPECT_EQ(board, FULL_BOARD & ~Bitboard{0x0707});
}

TEST(cell_operations_tests, FailedTryPlaceLeavesTheFreeCellsBitForBit) {
    const Bitboard dateFree = FULL_BOARD & ~monthCell(2) & ~dayCell(4);
    struct Case {
        const char* what;
        Bitboard board;
        int shift;
    };
    // A shift is row * 8 + column of the rectangle's top left cell. 2 * 8 + 1 puts it on bits 17
    // to 19 and 25 to 27, and day 4 is bit 19.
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

TEST(cell_operations_tests, PlaceThenLiftRestoresTheFreeCells) {
    const Bitboard start = FULL_BOARD & ~monthCell(12) & ~dayCell(31);
    // Shifts that start in columns 5 to 7 run over the row end, but they include a column 7 cell,
    // so they are refused. The final comparison covers refused shifts too.
    for (int shift = 0; shift < 40; ++shift) {
        Bitboard board = start;
        Orientation moving = RECTANGLE;
        shiftCells(moving, shift);
        if (tryPlace(board, moving)) {
            EXPECT_NE(board, start);
            liftPiece(board, moving);
        }
        EXPECT_EQ(board, start) << "shift " << shift;
    }
}

TEST(cell_operations_tests, ShiftCellsMovesByColumnsAndRowsAndKeepsTheSize) {
    Orientation moving = RECTANGLE;
    shiftCells(moving, 1);
    EXPECT_EQ(moving.cells, Bitboard{0x0E0E});
    shiftCells(moving, 8);
    EXPECT_EQ(moving.cells, Bitboard{0x0E0E00});
    EXPECT_EQ(moving.width, 3);
    EXPECT_EQ(moving.height, 2);
}

TEST(cell_operations_tests, UsableNeedsWidthAndHeight) {
    EXPECT_TRUE(isUsable(RECTANGLE));
    EXPECT_FALSE(isUsable(Orientation{0x0707, 0, 2})) << "a disabled entry keeps cells and height";
    EXPECT_FALSE(isUsable(Orientation{0x0707, 3, 0}));
}
