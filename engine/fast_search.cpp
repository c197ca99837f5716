#include "engine/fast_search.h"

#include "engine/first_cover.h"
#include "engine/placement_table.h"
#include "engine/plain_search.h"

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

constexpr int P_PIECE = 1;

// The placement table made from the same orientations as the state's, if any: of the
// two option words' tables only the one with turned-over pieces has the P's first
// turned-over orientation in use (engine/orientations.cpp checks it), so the P tells which
// one it can be. Only that one is filled.
const PlacementTable* tableFor(const PuzzleState& state) {
    const std::uint16_t options =
        isUsable(state.orientations[P_PIECE][FIRST_TURNED_OVER]) ? OPTION_ALLOW_FLIP : 0;
    const PlacementTable& table = placementTableFor(options);
    return sameOrientations(table.orientations, state.orientations) ? &table : nullptr;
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
    Cover first{};
    if (!findFirstCover(*table, state.board, ALL_PIECES, first)) {
        for (int p = 0; p < PIECE_COUNT; ++p) {
            state.placements[p] = loopEnd(state.orientations[p]);
        }
        return false;
    }
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        state.placements[piece] = first.placements[piece];
    }
    state.board = 0;
    state.depth = PIECE_COUNT;
    return true;
}
