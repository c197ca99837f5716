#include "engine/first_cover.h"

#include "engine/cover_walk.h"
#include "engine/least_placement.h"
#include "engine/regions.h"

bool findFirstCover(const PlacementTable& table, Bitboard freeCells, PieceSet pieces,
                    Cover& cover) {
    // known: a cover with the pieces chosen so far where they lie, once there is one.
    // The answer for a piece never lies after its place in known, so the placements
    // after it are never tried, and reaching it needs no test. Below each placement of
    // the first piece, one walk asks for the cover with the second piece at its least
    // place: on the first placement that has a cover, that place is the second piece's
    // answer, and none of its placements before it is tried either.
    Cover known{};
    bool haveKnown = false;
    int settled = -1;  // the piece whose place in known is its answer
    Cover first{};
    for (PieceSet left = pieces; left != 0;) {
        const int piece = popLowestPiece(left);  // left: the pieces after it
        const int knownRank = haveKnown ? placementRank(known.placements[piece]) : -1;
        int chosen = -1;
        for (int i = table.pieceStart[piece]; i < table.pieceStart[piece + 1]; ++i) {
            const Placement& p = table.byPiece[i].placement;
            if (placementRank(p) == knownRank) {
                chosen = i;
                break;
            }
            if (piece == settled) {
                continue;
            }
            const Bitboard cells = table.byPieceCells[i];
            const Bitboard rest = freeCells & ~cells;
            if ((cells & ~freeCells) != 0 || !regionsFit(table, rest, left)) {
                continue;
            }
            const bool covered = !haveKnown && left != 0
                                     ? findLeastPlacementCover(table, rest, left, lowestPiece(left),
                                                               PLACEMENT_RANK_END, known)
                                     : findCover(table, rest, left, known);
            if (covered) {
                // With no piece after it, no piece is settled.
                settled = haveKnown || left == 0 ? -1 : lowestPiece(left);
                known.placements[piece] = p;
                haveKnown = true;
                chosen = i;
                break;
            }
        }
        if (chosen < 0) {
            // Only the first piece can get here: every later one has its place in known.
            return false;
        }
        first.placements[piece] = table.byPiece[chosen].placement;
        freeCells &= ~table.byPieceCells[chosen];
    }
    if (freeCells != 0) {
        return false;  // no pieces asked for, and cells left
    }
    copyPlacements(cover, first.placements, pieces);
    return true;
}
