#include "engine/cover_walk.h"

namespace {

// Puts the cover just completed into the sorted buffer, unless it is full and the
// cover comes after all of it.
void keepCover(CoverWalk& w) {
    Cover cover{};
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        cover.placements[piece] = w.chosen[piece];
    }
    std::uint32_t at = w.kept;
    if (at == w.capacity) {
        if (at == 0 || !coverPrecedes(cover, w.covers[at - 1])) {
            return;
        }
        --at;  // the last one drops out
    } else {
        ++w.kept;
    }
    for (; at > 0 && coverPrecedes(cover, w.covers[at - 1]); --at) {
        w.covers[at] = w.covers[at - 1];
    }
    w.covers[at] = cover;
    if (w.kept == w.capacity) {
        w.bounded = true;
        for (int piece = 0; piece < PIECE_COUNT; ++piece) {
            w.boundRank[piece] = placementRank(w.covers[w.kept - 1].placements[piece]);
        }
    }
}

}  // namespace

void walkCovers(CoverWalk& w, Bitboard open) { walkCoversIn(w, open, false); }

void walkCoversIn(CoverWalk& w, Bitboard open, bool oneRegion) {
    const Bitboard freeCells = open & FULL_BOARD;
    if (freeCells == 0) {
        ++w.count;
        if (w.goal == WalkGoal::FIND_ONE) {
            w.done = true;
        } else if (w.goal == WalkGoal::KEEP_FIRST) {
            keepCover(w);
        }
        return;
    }
    // With a full buffer, the pieces before the first one left are where they stay in
    // every cover below: a cover can only come before the buffer's last one if they
    // come before its pieces, or are its pieces and the first piece left goes no later
    // than in it.
    int limitedPiece = -1;
    int rankLimit = 0;
    if (w.bounded) {
        const int firstLeft = lowestPiece(piecesIn(open));
        int piece = 0;
        for (; piece < firstLeft; ++piece) {
            const int rank = placementRank(w.chosen[piece]);
            if (rank != w.boundRank[piece]) {
                if (rank > w.boundRank[piece]) {
                    return;
                }
                break;
            }
        }
        if (piece == firstLeft) {
            limitedPiece = firstLeft;
            rankLimit = w.boundRank[firstLeft];
        }
    }
    const PlacementTable& table = *w.table;
    NextEntries next;
    findNextEntries(table, open, next);
    for (int k = 0; k < next.count; ++k) {
        const int i = next.fitting[k];
        const BoardPlacement& e = next.entries[i];
        if (e.piece == limitedPiece && placementRank(e.placement) > rankLimit) {
            continue;
        }
        const Bitboard rest = open & ~next.masks[i];
        bool restIsOne = false;
        if (!restFitsAfter(table, rest & FULL_BOARD, piecesIn(rest), next.masks[i] & FULL_BOARD,
                           oneRegion, restIsOne)) {
            continue;
        }
        w.chosen[e.piece] = e.placement;
        walkCoversIn(w, rest, restIsOne);
        if (w.done) {
            return;
        }
    }
}

CoverWalk startWalk(const PlacementTable& table, WalkGoal goal) {
    CoverWalk w{};
    w.table = &table;
    w.goal = goal;
    return w;
}

bool coverExists(const PlacementTable& table, Bitboard freeCells, PieceSet pieces) {
    Cover cover{};
    return findCover(table, freeCells, pieces, cover);
}

bool findCover(const PlacementTable& table, Bitboard freeCells, PieceSet pieces, Cover& cover) {
    CoverWalk w = startWalk(table, WalkGoal::FIND_ONE);
    walkCovers(w, freeCells | pieceBits(pieces));
    if (!w.done) {
        return false;
    }
    copyPlacements(cover, w.chosen, pieces);
    return true;
}
