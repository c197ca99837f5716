// The number of covers of every date at once, in one walk for each option word.
//
// The walk covers the whole board but for one month cell and one day cell, and
// chooses those two as it goes: the lowest free cell is either covered by a piece or,
// while no hole of its kind is chosen yet, kept free as the date's month or day. All
// dates share the top of the tree, down to where their two holes are chosen; below,
// each date's rest is counted by the exact-cover walk (engine/cover_walk.h). The
// same rest of the board comes back under many dates: what a state of the walk added
// up to is kept in fixed tables and taken from there when it comes back. Nothing is
// allocated; the tables (about 2 MB) are emptied at the start of each count.
#pragma once

#include "engine/bitboard.h"

#include <cstdint>

// counts[month - 1][day - 1]: the number of covers of every date, with turned-over
// pieces only when the option word allows them; the same numbers as countCovers.
void countCoversOfAllDates(std::uint16_t options, std::uint32_t (&counts)[MONTH_COUNT][DAY_COUNT]);
