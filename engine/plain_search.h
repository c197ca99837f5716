// The plain depth-first search, the reference for every other, and the board it
// starts from.
#pragma once

#include "engine/puzzle_state.h"

#include <cstdint>

// Accepts months 1-12 and days 1-31 (every month has 31 days here) and sets board to
// the board without the two date cells; refuses anything else without touching board.
bool setupBoard(PuzzleState& state, std::int32_t month, std::int32_t day);

// The plain search: pieces 0 to 7, for each the orientations 0 to 7, rows from the
// top, columns from the left; the first cover met in that order is the answer. The
// loop counters are the placements themselves. Places piece depth and the pieces
// after it.
bool searchPlacements(PuzzleState& state);
