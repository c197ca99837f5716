// The number of covers of every pair of the board, without and with turned-over
// pieces: a constant of the puzzle, counted once by the build (tools/make_year_table
// runs the engine's count of every date and writes the table's source), so that the
// solver answers a date's rank and the year without counting.
#pragma once

#include "engine/bitboard.h"
#include "engine/options.h"

#include <cstdint>

// YEAR_TABLE[flip][month - 1][day - 1], flip 1 when pieces may be turned over.
extern const std::uint32_t YEAR_TABLE[2][MONTH_COUNT][DAY_COUNT];

// The covers of one pair of the board (month 1-12, day 1-31), from the table.
inline std::uint32_t tableCount(int month, int day, std::uint16_t options) {
    return YEAR_TABLE[allowsFlip(options) ? 1 : 0][month - 1][day - 1];
}
