// The puzzle engine: how it solves a date.
//
// solveDate sets up the free cells for a month and a day, builds the orientation
// table for the option word, searches depth-first for a way to lay the eight pieces
// on every free cell, reports the time it took to the debugger output and returns
// whether it found a cover. The cover stays in the placements.
#pragma once

#include "engine/fast_search.h"
#include "engine/options.h"
#include "engine/plain_search.h"
#include "engine/puzzle_state.h"

#include <cstdint>

// A search over a set-up state: places piece depth and the pieces after it. Either
// searchPlacements, the reference, or searchFirstCover, the engine's own.
using SearchFunction = bool (*)(PuzzleState& state);

// Solves a date with the given search. Refused dates return false at once, with no
// message and the state untouched.
bool solveDateUsing(PuzzleState& state, std::int32_t month, std::int32_t day, std::uint16_t options,
                    SearchFunction search);

// Solves a date with the engine's search.
bool solveDate(PuzzleState& state, std::int32_t month, std::int32_t day, std::uint16_t options);
