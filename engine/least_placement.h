// The cover in which one piece lies as early as it can, found in one walk: the walk
// over all covers, in which every placement of that piece below a bound ends in a
// search for any cover of the rest, and each cover met lowers the bound to the
// piece's place in it.
#pragma once

#include "engine/cover.h"
#include "engine/placement_table.h"

#include <cstdint>

// Among the covers of the free cells by the pieces (piece among them), finds one in
// which piece lies at the lowest placementRank below rankBound, and writes where those
// pieces lie in it into the cover; the placements of other pieces stay as they are.
// False, with the cover untouched, when no cover has piece below rankBound or piece
// is not among the pieces. As for findCover, the free cells are as many as the
// pieces' cells.
bool findLeastPlacementCover(const PlacementTable& table, Bitboard freeCells, PieceSet pieces,
                             int piece, int rankBound, Cover& cover);
