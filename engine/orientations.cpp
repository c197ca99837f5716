// The orientation tables of both option words, made once at compile time.
#include "engine/orientations.h"

#include <cassert>

namespace {

struct MadeOrientations {
    OrientationTable table;
};

constexpr MadeOrientations madeFor(std::uint16_t options) {
    MadeOrientations made{};
    buildOrientationTable(made.table, options);
    return made;
}

// Both option words' tables, made at compile time; a solve copies its own.
constexpr MadeOrientations WITH_FLIP = madeFor(OPTION_ALLOW_FLIP);
constexpr MadeOrientations WITHOUT_FLIP = madeFor(0);

constexpr int P_PIECE = 1;

// The tables differ only in the widths of the entries in use: the cells of every entry
// are the same in both, so either gives the cells of a placement. Of the two, only the
// one with turned-over pieces has the P's first turned-over orientation in use, which
// tells a state's table by one entry.
constexpr bool tablesDifferInUseAlone() {
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        for (int o = 0; o < ORIENTATION_COUNT; ++o) {
            if (WITH_FLIP.table[piece][o].cells != WITHOUT_FLIP.table[piece][o].cells) {
                return false;
            }
        }
    }
    return isUsable(WITH_FLIP.table[P_PIECE][FIRST_TURNED_OVER]) &&
           !isUsable(WITHOUT_FLIP.table[P_PIECE][FIRST_TURNED_OVER]);
}

static_assert(tablesDifferInUseAlone());

}  // namespace

const OrientationTable& orientationTable(std::uint16_t options) {
    return (allowsFlip(options) ? WITH_FLIP : WITHOUT_FLIP).table;
}

Bitboard placementCells(int piece, const Placement& placement) {
    assert(piece >= 0 && piece < PIECE_COUNT);
    assert(placement.orientation >= 0 && placement.orientation < ORIENTATION_COUNT);
    return cellsAt(WITH_FLIP.table[piece][placement.orientation], placement.row, placement.column);
}
