#include "engine/fast_search.h"

#include "engine/cover_walk.h"
#include "engine/placement_table.h"
#include "engine/plain_search.h"

#include <cassert>

namespace {

bool sameOrientations(const OrientationTable& a, const OrientationTable& b) {
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        for (int o = 0; o < ORIENTATION_COUNT; ++o) {
            const Orientation& x = a[piece][o];
            const Orientation& y = b[piece][o];
            if (x.cells != y.cells || x.width != y.width || x.height != y.height) {
                return false;
            }
        }
    }
    return true;
}

// The placement table made from the same orientations as the state's, if any. Only
// that one is filled.
const PlacementTable* tableFor(const PuzzleState& state) {
    constexpr std::uint16_t OPTION_WORDS[] = {0, OPTION_ALLOW_FLIP};
    for (const std::uint16_t options : OPTION_WORDS) {
        OrientationTable orientations{};
        buildOrientationTable(orientations, options);
        if (sameOrientations(orientations, state.orientations)) {
            return &placementTableFor(options);
        }
    }
    return nullptr;
}

// Where the plain search's loops for a piece stop when they run to their end: one past
// the last orientation, and the row and column limits of the last usable one.
Placement loopEnd(const Orientation (&row)[ORIENTATION_COUNT]) {
    Placement end{0, 0, static_cast<std::int8_t>(ORIENTATION_COUNT)};
    for (const Orientation& entry : row) {
        if (isUsable(entry)) {
            end.column = static_cast<std::int8_t>(GRID_SIZE - entry.width);
            end.row = static_cast<std::int8_t>(GRID_SIZE - entry.height);
        }
    }
    return end;
}

}  // namespace

bool searchFirstCover(PuzzleState& state) {
    const PlacementTable* table = tableFor(state);
    if (table == nullptr || state.depth != 0) {
        return searchPlacements(state);
    }
    // known: a cover with the pieces chosen so far where they lie, once there is one.
    // The answer for a piece never lies after its place in known, so the placements
    // after it are never tried, and reaching it needs no test.
    Cover known{};
    bool haveKnown = false;
    Bitboard freeCells = state.board;
    std::uint32_t pieces = ALL_PIECES;
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        pieces &= ~(1u << piece);
        const int knownRank = haveKnown ? placementRank(known.placements[piece]) : -1;
        int chosen = -1;
        for (int i = table->pieceStart[piece]; i < table->pieceStart[piece + 1]; ++i) {
            const Placement& p = table->byPiece[i].placement;
            if (placementRank(p) == knownRank) {
                chosen = i;
                break;
            }
            const Bitboard cells = table->byPieceCells[i];
            const Bitboard rest = freeCells & ~cells;
            if ((cells & ~freeCells) == 0 && regionsFit(*table, rest, pieces) &&
                findCover(*table, rest, pieces, known)) {
                known.placements[piece] = p;
                haveKnown = true;
                chosen = i;
                break;
            }
        }
        if (chosen < 0) {
            // Only piece 0 can get here: every later piece has its place in known.
            assert(piece == 0);
            for (int p = 0; p < PIECE_COUNT; ++p) {
                state.placements[p] = loopEnd(state.orientations[p]);
            }
            return false;
        }
        state.placements[piece] = table->byPiece[chosen].placement;
        freeCells &= ~table->byPieceCells[chosen];
    }
    state.board = freeCells;
    state.depth = PIECE_COUNT;
    return true;
}
