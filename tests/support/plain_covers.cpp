/*
 * Lists every exact cover by plain exhaustive recursion, as a reference whose order is fixed by
 * its loops. coversInSearchOrder builds the orientation table and starts from the placements
 * already laid; collect then places one piece per level and records a copy when pieces and free
 * cells run out together.
 */
#include "tests/support/plain_covers.h"

#include "engine/orientations.h"

#include <bit>
#include <cstdio>

namespace {

struct Collection {
    OrientationTable orientations;
    Cover current;
    std::vector<Cover>* found;
};

void collect(Collection& c, Bitboard freeCells, std::uint32_t pieces) {
    if (pieces == 0) {
        if (freeCells == 0) {
            c.found->push_back(c.current);
        }
        return;
    }
    // Takes the lowest-numbered remaining piece; orientation, row and column then rise in that
    // order, which fixes the order of the results.
    const int piece = std::countr_zero(pieces);
    for (int o = 0; o < ORIENTATION_COUNT; ++o) {
        const Orientation& entry = c.orientations[piece][o];
        if (!isUsable(entry)) {
            continue;
        }
        for (int row = 0; row + entry.height < GRID_SIZE; ++row) {
            for (int column = 0; column + entry.width < GRID_SIZE; ++column) {
                // Not tryPlace: the counting test build counts every call of it.
                const Bitboard cells = cellsAt(entry, row, column);
                if ((cells & ~freeCells) != 0) {
                    continue;
                }
                c.current.placements[piece] =
                    Placement{static_cast<std::int8_t>(column), static_cast<std::int8_t>(row),
                              static_cast<std::int8_t>(o)};
                // pieces & (pieces - 1) clears the lowest set bit, the piece just placed. Nothing
                // needs undoing: both masks are passed by value and the next try overwrites the
                // placement.
                collect(c, freeCells & ~cells, pieces & (pieces - 1));
            }
        }
    }
}

}  // namespace

std::vector<Cover> coversInSearchOrder(Bitboard freeCells, std::uint32_t pieces,
                                       std::uint16_t options, const Cover& laid) {
    std::vector<Cover> found;
    Collection c{};
    buildOrientationTable(c.orientations, options);
    // Pieces outside the mask keep their laid placement in every result.
    c.current = laid;
    c.found = &found;
    collect(c, freeCells, pieces);
    return found;
}

// A recognisable filler: a piece never placed shows as (5,5,7) in coverText.
Cover untouched() {
    Cover cover{};
    for (Placement& p : cover.placements) {
        p = Placement{5, 5, 7};
    }
    return cover;
}

std::string coverText(const Cover& cover) {
    std::string text;
    for (const Placement& p : cover.placements) {
        char one[32];
        std::snprintf(one, sizeof one, "(%d,%d,%d)", p.column, p.row, p.orientation);
        text += one;
    }
    return text;
}
