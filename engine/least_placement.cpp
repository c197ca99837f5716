#include "engine/least_placement.h"

#include "engine/cover_walk.h"
#include "engine/regions.h"

namespace {

struct LeastWalk {
    const PlacementTable* table;
    int piece;
    // One past the last entry of the piece still to try: the entries of a piece are in
    // the order of their ranks, so lowering it to the piece's entry in each cover met
    // lowers the bound on the rank.
    int entryBound;
    // Finds any cover below each placement of the piece; its chosen also holds the
    // pieces laid above, by this walk.
    CoverWalk rest;
    bool found;
    Cover best;
};

// The first entry of the piece, from index from on, that lies on free cells and below
// the bound; -1 when none does. The free cells only shrink down the walk, and the
// bound only falls, so below a state the search goes on from that state's entry.
int firstFitting(const LeastWalk& l, Bitboard freeCells, int from) {
    const PlacementTable& table = *l.table;
    for (int i = from; i < l.entryBound; ++i) {
        if ((table.byPieceCells[i] & ~freeCells) == 0) {
            return i;
        }
    }
    return -1;
}

// The exact-cover walk of engine/cover_walk.h while the piece is left: each of its
// placements below the bound ends in a walk for any cover of the rest, and a state
// on which it has no such placement left is given up.
void walkLeast(LeastWalk& l, Bitboard open, int firstFit, bool oneRegion) {
    const PlacementTable& table = *l.table;
    NextEntries next;
    findNextEntries(table, open, next);
    for (int k = 0; k < next.count; ++k) {
        const int i = next.fitting[k];
        const BoardPlacement& e = next.entries[i];
        const Bitboard rest = open & ~next.masks[i];
        if (e.piece == l.piece && i >= l.entryBound) {
            continue;
        }
        const PieceSet restPieces = piecesIn(rest);
        bool restIsOne = false;
        if (!restFitsAfter(table, rest & FULL_BOARD, restPieces, next.masks[i] & FULL_BOARD,
                           oneRegion, restIsOne)) {
            continue;
        }
        if (e.piece == l.piece) {
            l.rest.chosen[e.piece] = e.placement;
            l.rest.done = false;
            walkCoversIn(l.rest, rest, restIsOne);
            if (l.rest.done) {
                l.entryBound = i;
                l.found = true;
                for (int piece = 0; piece < PIECE_COUNT; ++piece) {
                    l.best.placements[piece] = l.rest.chosen[piece];
                }
            }
            continue;
        }
        const int first = firstFitting(l, rest & FULL_BOARD, firstFit);
        if (first < 0) {
            continue;
        }
        l.rest.chosen[e.piece] = e.placement;
        walkLeast(l, rest, first, restIsOne);
    }
}

}  // namespace

bool findLeastPlacementCover(const PlacementTable& table, Bitboard freeCells, PieceSet pieces,
                             int piece, int rankBound, Cover& cover) {
    if (piece < 0 || piece >= PIECE_COUNT || !hasPiece(pieces, piece)) {
        return false;
    }
    int entryBound = table.pieceStart[piece];
    while (entryBound < table.pieceStart[piece + 1] &&
           placementRank(table.byPiece[entryBound].placement) < rankBound) {
        ++entryBound;
    }
    LeastWalk l{&table, piece, entryBound, startWalk(table, WalkGoal::FIND_ONE), false, Cover{}};
    const int fit = firstFitting(l, freeCells, table.pieceStart[piece]);
    if (fit >= 0) {
        walkLeast(l, freeCells | pieceBits(pieces), fit, false);
    }
    if (!l.found) {
        return false;
    }
    copyPlacements(cover, l.best.placements, pieces);
    return true;
}
