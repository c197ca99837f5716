// The first cover in the order of the plain search, found without walking the plain
// search's tree: a walk for any cover of the rest below each placement tried, and one
// for the cover with the next piece as early as it can lie (engine/least_placement.h).
#pragma once

#include "engine/cover.h"
#include "engine/placement_table.h"

#include <cstdint>

// The first cover of the pieces in the order of the plain search: piece by piece,
// the first placement on which the pieces after it can still cover the rest. Writes
// the placements of those pieces alone into the cover.
bool findFirstCover(const PlacementTable& table, Bitboard freeCells, PieceSet pieces, Cover& cover);
