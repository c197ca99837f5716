// The engine's search: the same first cover as the plain search, found without
// walking its whole tree.
#pragma once

#include "engine/puzzle_state.h"

// Lays the pieces in the plain search's order and gives, for every date and option
// word, exactly its answer and leaves the state exactly as it would: after a cover,
// board 0, depth 8 and the cover in the placements; after none, board untouched,
// depth 0 and every placement at the end of its loops.
//
// Piece by piece (findFirstCover in engine/first_cover.h), it takes the first placement of the
// piece, in the order of the plain search, on which the pieces after it can still cover the rest;
// so it only passes over placements beneath which the plain search finds no cover either. It
// expects depth 0 and one of the two orientation tables (orientationTable), and hands any other
// state to searchPlacements.
bool searchFirstCover(PuzzleState& state);
