#include "engine/placement_table.h"

namespace {

constexpr PlacementTable WITH_FLIP = buildPlacementTable(OPTION_ALLOW_FLIP);
constexpr PlacementTable WITHOUT_FLIP = buildPlacementTable(0);

// Every entry lands in exactly one group of the cell index.
static_assert(WITH_FLIP.cellStart[GRID_CELL_COUNT * PIECE_COUNT] == WITH_FLIP.count);
static_assert(WITHOUT_FLIP.cellStart[GRID_CELL_COUNT * PIECE_COUNT] == WITHOUT_FLIP.count);
static_assert(WITH_FLIP.pieceStart[PIECE_COUNT] == WITH_FLIP.count);
static_assert(WITH_FLIP.onSideStart[GRID_CELL_COUNT * SIDE_COUNT * PIECE_COUNT] == COVERED_SIDE_CAPACITY);
static_assert(WITHOUT_FLIP.onSideStart[GRID_CELL_COUNT * SIDE_COUNT * PIECE_COUNT] == countCoveredSides(0));
// 961 and 595 ways of laying the pieces; the indices fit their 16 bits.
static_assert(WITH_FLIP.count == 961 && WITHOUT_FLIP.count == 595);
static_assert(COVERED_SIDE_CAPACITY < 0x10000);

constexpr bool groupsFit(const PlacementTable& t) {
    for (int cell = 0; cell < GRID_CELL_COUNT; ++cell) {
        const int from = cell * PIECE_COUNT;
        const int to = from + PIECE_COUNT;
        if (t.cellStart[to] - t.cellStart[from] > CELL_GROUP_CAPACITY) {
            return false;
        }
        for (int side = 0; side < SIDE_COUNT; ++side) {
            const int first = (cell * SIDE_COUNT + side) * PIECE_COUNT;
            if (t.onSideStart[first + PIECE_COUNT] - t.onSideStart[first] > CELL_GROUP_CAPACITY) {
                return false;
            }
        }
    }
    return true;
}

static_assert(groupsFit(WITH_FLIP) && groupsFit(WITHOUT_FLIP));

}  // namespace

const PlacementTable& placementTableFor(std::uint16_t options) {
    return (options & OPTION_ALLOW_FLIP) != 0 ? WITH_FLIP : WITHOUT_FLIP;
}
