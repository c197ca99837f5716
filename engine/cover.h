// One cover, where each of the eight pieces lies, and the order of covers.
#pragma once

#include "engine/pieces.h"

// One cover: placements[i] is where piece i lies, as in PuzzleState.
struct Cover {
    Placement placements[PIECE_COUNT];
};

// Copies where the pieces of the set lie from placements into the cover; the other
// pieces' placements stay as they are.
constexpr void copyPlacements(Cover& cover, const Placement (&placements)[PIECE_COUNT],
                              PieceSet pieces) {
    for (PieceSet left = pieces; left != 0;) {
        const int piece = popLowestPiece(left);
        cover.placements[piece] = placements[piece];
    }
}

// True when a comes before b in the order of the plain search, the order of covers:
// compare piece 0's (orientation, row, column), then piece 1's, and so on. Two covers
// are distinct when some piece lies on other cells; because no two usable
// orientations of a piece cover the same cells, the order is strict.
constexpr bool coverPrecedes(const Cover& a, const Cover& b) {
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        const int rankA = placementRank(a.placements[piece]);
        const int rankB = placementRank(b.placements[piece]);
        if (rankA != rankB) {
            return rankA < rankB;
        }
    }
    return false;
}
