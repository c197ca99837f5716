/*
 * Checks the 64-bit cell sets that stand for the board: one bit for each square of an 8 by 8 grid,
 * with 43 of them on the board. The first tests pin the board mask and the place of month and day
 * cells, and the later ones lean on both to check labels, neighbours and the removal of cells.
 * Expected values are mostly written out by hand or counted separately. The tests share no state
 * and can run in any order.
 */
#include "engine/bitboard.h"

#include <gtest/gtest.h>

TEST(BitboardTests, FullBoardHasTheFortyThreeCellsAndNothingElse) {
    EXPECT_EQ(cellCount(FULL_BOARD), 43);
    // Bit 0 of each byte is column 0, so the rows hold 6, 6, 7, 7, 7, 7, 3 and 0 cells, which add
    // up to 43.
    const std::uint8_t rows[8] = {0x3F, 0x3F, 0x7F, 0x7F, 0x7F, 0x7F, 0x07, 0x00};
    for (int r = 0; r < GRID_SIZE; ++r) {
        EXPECT_EQ(rowBits(FULL_BOARD, r), rows[r]) << "row " << r;
    }
    for (int i = 0; i < GRID_SIZE; ++i) {
        EXPECT_EQ(FULL_BOARD & cellAt(7, i), 0u) << "row 7, column " << i;
        EXPECT_EQ(FULL_BOARD & cellAt(i, 7), 0u) << "row " << i << ", column 7";
    }
    EXPECT_EQ(FULL_BOARD & (cellAt(0, 6) | cellAt(1, 6)), 0u);
    for (int c = 3; c <= 6; ++c) {
        EXPECT_EQ(FULL_BOARD & cellAt(6, c), 0u) << "row 6, column " << c;
    }
}

TEST(BitboardTests, MonthAndDayCellsLieWhereTheBoardShowsThem) {
    struct Case {
        Bitboard cell;
        int bit;
    };
    // The cases sit at row ends, where bit numbers jump. A cell's bit is row * 8 + column: month 7
    // opens row 1 at bit 8, though month 6 is bit 5, and day 29 opens row 6 at bit 48.
    const Case cases[] = {
        {monthCell(1), 0}, {monthCell(6), 5}, {monthCell(7), 8}, {monthCell(12), 13},
        {dayCell(1), 16},  {dayCell(7), 22},  {dayCell(8), 24},  {dayCell(28), 46},
        {dayCell(29), 48}, {dayCell(31), 50},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.cell, Bitboard{1} << c.bit) << "bit " << c.bit;
    }
    Bitboard all = 0;
    for (int m = 1; m <= MONTH_COUNT; ++m) {
        all |= monthCell(m);
    }
    for (int d = 1; d <= DAY_COUNT; ++d) {
        all |= dayCell(d);
    }
    // 12 months and 31 days make 43, the size of the board, so two sharing a cell would leave the
    // union short.
    EXPECT_EQ(all, FULL_BOARD) << "every month and day has a cell of its own";
}

// Each month and day names its own cell, and the cells off the board show nothing.
TEST(BitboardTests, LabelAtNamesTheMonthOrDayOfEachCell) {
    for (int month = 1; month <= MONTH_COUNT; ++month) {
        const CellLabel label = labelAt(monthRow(month), monthColumn(month));
        EXPECT_EQ(label.kind, LabelKind::MONTH) << "month " << month;
        EXPECT_EQ(label.number, month);
    }
    for (int day = 1; day <= DAY_COUNT; ++day) {
        const CellLabel label = labelAt(dayRow(day), dayColumn(day));
        EXPECT_EQ(label.kind, LabelKind::DAY) << "day " << day;
        EXPECT_EQ(label.number, day);
    }
    int unlabelled = 0;
    // Starting at -1 and ending at 8 adds a ring outside the grid: 100 places, 57 of them without
    // a label.
    for (int row = -1; row <= GRID_SIZE; ++row) {
        for (int column = -1; column <= GRID_SIZE; ++column) {
            // The range checks come first so that cellAt is not called with a row or column
            // outside the grid.
            const bool onBoard = row >= 0 && column >= 0 && row < GRID_SIZE && column < GRID_SIZE &&
                                 (FULL_BOARD & cellAt(row, column)) != 0;
            if (!onBoard) {
                EXPECT_EQ(labelAt(row, column).kind, LabelKind::NONE) << row << "," << column;
                EXPECT_EQ(labelAt(row, column).number, 0) << row << "," << column;
                ++unlabelled;
            }
        }
    }
    EXPECT_EQ(unlabelled, 10 * 10 - BOARD_CELL_COUNT);
}

TEST(BitboardTests, NeighboursOfPlacedBoardAreExactOnTheBoard) {
    // The mask matters: the results are compared on board cells only, so bits in column 7 or row 7
    // are not judged here.
    EXPECT_EQ(neighbours(cellAt(0, 0)) & FULL_BOARD, cellAt(0, 1) | cellAt(1, 0));
    EXPECT_EQ(neighbours(cellAt(2, 6)) & FULL_BOARD, cellAt(3, 6) | cellAt(2, 5))
        << "column 6 of row 2";
    EXPECT_EQ(neighbours(cellAt(3, 0)) & FULL_BOARD, cellAt(2, 0) | cellAt(4, 0) | cellAt(3, 1));
    EXPECT_EQ(neighbours(cellAt(6, 2)) & FULL_BOARD, cellAt(5, 2) | cellAt(6, 1));
    // January takes bit 0, so the lowest free cell is bit 1.
    EXPECT_EQ(lowestBit(dateFreeCells(1, 2)), cellAt(0, 1));
    EXPECT_EQ(lowestBit(0), 0u);
}

// Both pops take out the same cell, the lowest, until the set is empty; bit 63 too.
TEST(BitboardTests, PoppingTheLowestCellTakesASetApartLowestFirst) {
    const Bitboard sets[] = {FULL_BOARD, dateFreeCells(12, 31), cellAt(0, 0) | cellAt(7, 7),
                             ~Bitboard{0}};
    for (const Bitboard set : sets) {
        Bitboard byIndex = set;
        Bitboard byBit = set;
        Bitboard met = 0;
        // Below every index, so that cell 0 passes the strict comparison.
        int last = -1;
        int count = 0;
        while (byIndex != 0) {
            const int cell = popLowestCell(byIndex);
            const Bitboard bit = popLowestBit(byBit);
            EXPECT_GT(cell, last) << std::hex << set;
            EXPECT_EQ(bit, Bitboard{1} << cell) << std::hex << set;
            EXPECT_EQ(byIndex, byBit) << std::hex << set;
            met |= bit;
            last = cell;
            ++count;
        }
        EXPECT_EQ(byBit, 0u);
        EXPECT_EQ(met, set);
        EXPECT_EQ(count, cellCount(set));
    }
}
