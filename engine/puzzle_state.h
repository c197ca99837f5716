// The engine's one record: the free cells, the orientation table and where each
// piece lies, as a search leaves them.
#pragma once

#include "engine/bitboard.h"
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
