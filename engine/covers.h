// Every cover of a date: counting them and listing them in the order of the plain
// search.
//
// Two covers are distinct when some piece lies on other cells. The order of covers
// is the order in which the plain search would meet them: compare piece 0's
// (orientation, row, column), then piece 1's, and so on. Because no two usable
// orientations of a piece cover the same cells, that order is strict.
//
// Covers are found by the exact-cover walk of engine/cover_walk.h, not by the plain
// search. Nothing here allocates.
#pragma once

#include "engine/pieces.h"

#include <cstdint>

// One cover: placements[i] is where piece i lies, as in PuzzleState.
struct Cover {
    Placement placements[PIECE_COUNT];
};

// True when a comes before b in the order of the plain search.
bool coverPrecedes(const Cover& a, const Cover& b);

// The number of covers of the board for a month (1-12) and a day (1-31), with
// turned-over pieces only when the option word allows them. False, with count
// untouched, for a month or day out of range.
bool countCovers(std::int32_t month, std::int32_t day, std::uint16_t options,
                 std::uint32_t& count);

// The first covers of the date in the order of the plain search, at most capacity of
// them, into the caller's buffer; listed says how many were written: all covers of
// the date when they fit. False, with nothing written, for a month or day out of
// range.
bool listCovers(std::int32_t month, std::int32_t day, std::uint16_t options, Cover* covers,
                std::uint32_t capacity, std::uint32_t& listed);
