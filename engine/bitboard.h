// A set of cells of the 8 x 8 grid in one 64-bit word, and the board's cell layout.
//
// Byte r of the word is grid row r (row 0 at the top), bit c of a row byte is grid
// column c (column 0 at the left): the cell in row r, column c is bit 8 * r + c.
// Shifting left by 1 moves every cell one column to the right, by 8 one row down.
#pragma once

#include <bit>
#include <cassert>
#include <cstdint>

using Bitboard = std::uint64_t;

constexpr int GRID_SIZE = 8;  // rows and columns of the grid
constexpr int GRID_CELL_COUNT = GRID_SIZE * GRID_SIZE;
constexpr int BOARD_SIZE = 7;  // rows and columns of the box the board lies in
constexpr int MONTH_COUNT = 12;
constexpr int DAY_COUNT = 31;
constexpr int BOARD_CELL_COUNT = 43;

// The 43 board cells; row bytes top row first: 3F 3F 7F 7F 7F 7F 07 00.
constexpr Bitboard FULL_BOARD = 0x00077F7F7F7F3F3FULL;

// Row 0 and column 0 of the grid; every other row or column is one of them shifted.
constexpr Bitboard ROW_0 = (Bitboard{1} << GRID_SIZE) - 1;
constexpr Bitboard COLUMN_0 = ~Bitboard{0} / ROW_0;  // bit 0 of every row byte

constexpr Bitboard cellAt(int row, int column) { return Bitboard{1} << (GRID_SIZE * row + column); }

// Counted in the word itself: the plain x86-64 target has no instruction for it, and
// std::popcount there is a library call that costs more than the whole count.
constexpr int cellCount(Bitboard cells) {
    cells = cells - ((cells >> 1) & 0x5555555555555555ULL);
    cells = (cells & 0x3333333333333333ULL) + ((cells >> 2) & 0x3333333333333333ULL);
    cells = (cells + (cells >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
    return static_cast<int>((cells * 0x0101010101010101ULL) >> 56);
}

// The lowest cell of a non-empty set of cells, as a bit index.
constexpr int lowestCell(Bitboard cells) {
    assert(cells != 0);
    return std::countr_zero(cells);
}

// The lowest cell of a set of cells as a set of its own; empty for an empty set.
constexpr Bitboard lowestBit(Bitboard cells) { return cells & (~cells + 1); }

// The lowest cell of a non-empty set of cells, as a bit index, taken out of the set:
// while (cells != 0) { const int cell = popLowestCell(cells); ... } meets every cell
// once, lowest first.
constexpr int popLowestCell(Bitboard& cells) {
    const int cell = lowestCell(cells);
    cells &= cells - 1;
    return cell;
}

// The same, with the cell as a set of its own.
constexpr Bitboard popLowestBit(Bitboard& cells) {
    const Bitboard cell = lowestBit(cells);
    cells &= cells - 1;
    return cell;
}

// The slot where the search for a key starts in an open-addressing table of
// 2^slotBits slots (1-32 bits): the top bits of the key times an odd constant, which
// every bit of the key moves.
constexpr std::uint32_t hashSlot(Bitboard key, int slotBits) {
    return static_cast<std::uint32_t>((key * 0x9E3779B97F4A7C15ULL) >> (64 - slotBits));
}

// Row byte r of a set of cells.
constexpr std::uint8_t rowBits(Bitboard cells, int row) {
    return static_cast<std::uint8_t>(cells >> (GRID_SIZE * row));
}

// The cells next to any of the cells, one step right, left, down or up. No edge mask
// is needed for board cells: a step off the side of a row lands in column 7, and a
// step off the top or bottom in row 7 or out of the word, and neither row 7 nor
// column 7 holds a board cell. So neighbours(cells) & FULL_BOARD is exact for any
// cells on the board.
constexpr Bitboard neighbours(Bitboard cells) {
    return (cells << 1) | (cells >> 1) | (cells << GRID_SIZE) | (cells >> GRID_SIZE);
}

constexpr Bitboard COLUMN_7 = COLUMN_0 << (GRID_SIZE - 1);
constexpr Bitboard ROW_7 = ROW_0 << (GRID_SIZE * (GRID_SIZE - 1));
static_assert((FULL_BOARD & (COLUMN_7 | ROW_7)) == 0, "column 7 and row 7 hold no board cell");

// Where a month (1-12) and a day (1-31) lie: months in rows 0 and 1, six a row;
// days from row 2 on, seven a row.
constexpr int MONTHS_IN_A_ROW = 6;
constexpr int DAYS_IN_A_ROW = 7;
constexpr int MONTH_ROW_COUNT = MONTH_COUNT / MONTHS_IN_A_ROW;

constexpr int monthRow(int month) { return (month - 1) / MONTHS_IN_A_ROW; }
constexpr int monthColumn(int month) { return (month - 1) % MONTHS_IN_A_ROW; }
constexpr int dayRow(int day) { return MONTH_ROW_COUNT + (day - 1) / DAYS_IN_A_ROW; }
constexpr int dayColumn(int day) { return (day - 1) % DAYS_IN_A_ROW; }

constexpr Bitboard monthCell(int month) {
    assert(month >= 1 && month <= MONTH_COUNT);
    return cellAt(monthRow(month), monthColumn(month));
}
constexpr Bitboard dayCell(int day) {
    assert(day >= 1 && day <= DAY_COUNT);
    return cellAt(dayRow(day), dayColumn(day));
}

// True for a month 1-12 and a day 1-31: every month has 31 days on the board.
constexpr bool isBoardDate(int month, int day) {
    return month >= 1 && month <= MONTH_COUNT && day >= 1 && day <= DAY_COUNT;
}

// The cells to cover for a date on the board: all but its month and its day.
constexpr Bitboard dateFreeCells(int month, int day) {
    return FULL_BOARD & ~monthCell(month) & ~dayCell(day);
}

// What a grid cell shows: a month, a day, or nothing where it is no board cell.
enum class LabelKind { NONE, MONTH, DAY };

struct CellLabel {
    LabelKind kind;
    int number;  // the month 1-12 or the day 1-31; 0 for no label
};

constexpr CellLabel labelAt(int row, int column) {
    if (row < 0 || column < 0 || row >= GRID_SIZE || column >= GRID_SIZE ||
        (FULL_BOARD & cellAt(row, column)) == 0) {
        return CellLabel{LabelKind::NONE, 0};
    }
    if (row < MONTH_ROW_COUNT) {
        return CellLabel{LabelKind::MONTH, row * MONTHS_IN_A_ROW + column + 1};
    }
    return CellLabel{LabelKind::DAY, (row - MONTH_ROW_COUNT) * DAYS_IN_A_ROW + column + 1};
}

static_assert(cellCount(FULL_BOARD) == BOARD_CELL_COUNT && cellCount(~Bitboard{0}) == 64);
static_assert(ROW_0 == 0xFF && COLUMN_0 == 0x0101010101010101ULL);
static_assert(monthCell(6) == Bitboard{1} << 5 && monthCell(7) == Bitboard{1} << 8);
static_assert(dayCell(1) == Bitboard{1} << 16 && dayCell(31) == Bitboard{1} << 50);
static_assert(labelAt(1, 5).kind == LabelKind::MONTH && labelAt(1, 5).number == 12);
static_assert(labelAt(6, 2).kind == LabelKind::DAY && labelAt(6, 2).number == 31);
static_assert(labelAt(0, 6).kind == LabelKind::NONE && labelAt(6, 3).kind == LabelKind::NONE);
