#include "engine/fast_search.h"

#include "engine/cover_walk.h"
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
