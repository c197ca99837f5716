// Checks placements against the board on their own, without trusting the search.
#pragma once

#include "engine/puzzle.h"

#include <string>

// Empty when the placements in the state are a cover of the board for the month and
// day (every orientation usable, every piece on board cells, no overlap, every cell
// but the two date cells covered); otherwise says what is wrong.
std::string coverProblem(const PuzzleState& state, int month, int day);

// The cells that piece i covers as placed, or 0 when its orientation index is no entry.
Bitboard placedCells(const PuzzleState& state, int piece);
