// The puzzle engine: the one record it fills, and how it solves a date.
//
// solveDate sets up the free cells for a month and a day, builds the orientation
// table for the option word, searches depth-first for a way to lay the eight pieces
// on every free cell, reports the time it took to the debugger output and returns
// whether it found a cover. The cover stays in the placements.
#pragma once

#include "engine/bitboard.h"
#include "engine/options.h"
#include "engine/orientations.h"
#include "engine/pieces.h"

#include <cstdint>

// The engine's whole state.
//
// After a cover was found: board 0, depth 8, piece i lies at placements[i].
// After a search that found none: board is FULL_BOARD without the date's two cells,
// depth 0, and every placement holds the end of its loops (orientation 8, which names
// no entry): such placements are no cover.
// After a refused date: nothing changed.
struct PuzzleState {
    Bitboard board;  // free cells: neither covered nor kept free for the date
    OrientationTable orientations;
    Placement placements[PIECE_COUNT];
    std::int32_t depth;  // pieces placed so far: the piece being placed
};

// A search over a set-up state: places piece depth and the pieces after it.
using SearchFunction = bool (*)(PuzzleState& state);

// Accepts months 1-12 and days 1-31 (every month has 31 days here) and sets board to
// the board without the two date cells; refuses anything else without touching board.
bool setupBoard(PuzzleState& state, std::int32_t month, std::int32_t day);

// The plain search, the reference for every other: pieces 0 to 7, for each the
// orientations 0 to 7, rows from the top, columns from the left; the first cover met
// in that order is the answer. The loop counters are the placements themselves.
bool searchPlacements(PuzzleState& state);

// Solves a date with the given search. Refused dates return false at once, with no
// message and the state untouched.
bool solveDateUsing(PuzzleState& state, std::int32_t month, std::int32_t day,
                    std::uint16_t options, SearchFunction search);

// Solves a date with the engine's search.
bool solveDate(PuzzleState& state, std::int32_t month, std::int32_t day, std::uint16_t options);
