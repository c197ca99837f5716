// A set of cells of the 8 x 8 grid in one 64-bit word, and the board's cell layout.
//
// Byte r of the word is grid row r (row 0 at the top), bit c of a row byte is grid
// column c (column 0 at the left): the cell in row r, column c is bit 8 * r + c.
// Shifting left by 1 moves every cell one column to the right, by 8 one row down.
#pragma once

#include <bit>
#include <cstdint>

using Bitboard = std::uint64_t;

constexpr int GRID_SIZE = 8;   // rows and columns of the grid
constexpr int BOARD_SIZE = 7;  // rows and columns of the box the board lies in
constexpr int MONTH_COUNT = 12;
constexpr int DAY_COUNT = 31;
constexpr int BOARD_CELL_COUNT = 43;

// The 43 board cells; row bytes top row first: 3F 3F 7F 7F 7F 7F 07 00.
constexpr Bitboard FULL_BOARD = 0x00077F7F7F7F3F3FULL;

constexpr Bitboard cellAt(int row, int column) {
    return Bitboard{1} << (GRID_SIZE * row + column);
}

// Counted in the word itself: the plain x86-64 target has no instruction for it, and
// std::popcount there is a library call that costs more than the whole count.
constexpr int cellCount(Bitboard cells) {
    cells = cells - ((cells >> 1) & 0x5555555555555555ULL);
    cells = (cells & 0x3333333333333333ULL) + ((cells >> 2) & 0x3333333333333333ULL);
    cells = (cells + (cells >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
    return static_cast<int>((cells * 0x0101010101010101ULL) >> 56);
}

// Row byte r of a set of cells.
constexpr std::uint8_t rowBits(Bitboard cells, int row) {
    return static_cast<std::uint8_t>(cells >> (GRID_SIZE * row));
}

// Where a month (1-12) and a day (1-31) lie: months in rows 0 and 1, six a row;
// days from row 2 on, seven a row.
constexpr int monthRow(int month) { return (month - 1) / 6; }
constexpr int monthColumn(int month) { return (month - 1) % 6; }
constexpr int dayRow(int day) { return 2 + (day - 1) / 7; }
constexpr int dayColumn(int day) { return (day - 1) % 7; }

constexpr Bitboard monthCell(int month) { return cellAt(monthRow(month), monthColumn(month)); }
constexpr Bitboard dayCell(int day) { return cellAt(dayRow(day), dayColumn(day)); }

static_assert(cellCount(FULL_BOARD) == BOARD_CELL_COUNT && cellCount(~Bitboard{0}) == 64);
static_assert(monthCell(6) == Bitboard{1} << 5 && monthCell(7) == Bitboard{1} << 8);
static_assert(dayCell(1) == Bitboard{1} << 16 && dayCell(31) == Bitboard{1} << 50);
