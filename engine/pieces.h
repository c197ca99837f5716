// The eight pieces and sets of them, the entries of the orientation table, the
// placements, their order and their cells, and the four cell operations the search is
// built on.
#pragma once

#include "engine/bitboard.h"

#include <bit>
#include <cassert>
#include <cstdint>

constexpr int PIECE_COUNT = 8;
constexpr int ORIENTATION_COUNT = 8;  // entries per piece in the orientation table

// A set of pieces: bit i for piece i.
using PieceSet = std::uint32_t;

// All eight pieces.
constexpr PieceSet ALL_PIECES = (1u << PIECE_COUNT) - 1;

// True when the piece (0-7) is in the set.
constexpr bool hasPiece(PieceSet set, int piece) {
    assert(piece >= 0 && piece < PIECE_COUNT);
    return (set & (1u << piece)) != 0;
}

// The lowest piece of a non-empty set of pieces.
constexpr int lowestPiece(PieceSet pieces) {
    assert(pieces != 0);
    return std::countr_zero(pieces);
}

// The lowest piece of a non-empty set of pieces, taken out of the set: the pieces of a
// set one by one, in the order in which the search lays them.
constexpr int popLowestPiece(PieceSet& pieces) {
    const int piece = lowestPiece(pieces);
    pieces &= pieces - 1;
    return piece;
}

// Base orientation of each piece, one row byte per grid row (least significant byte
// first); the index is the piece index, the order in which the search lays them.
// clang-format off
constexpr std::uint32_t PIECE_SHAPES[PIECE_COUNT] = {
    0x00000707,  // ###/###       2 x 3 rectangle
    0x00000703,  // ##./###       P
    0x0000030E,  // .###/##..     N
    0x00030103,  // ##/#./##      U
    0x00060203,  // ##./.#./.##   Z
    0x00070101,  // #../#../###   V
    0x01010301,  // #./##/#./#.   Y
    0x03010101,  // #./#./#./##   L
};
// clang-format on

// One way of laying a piece, at the top left of the grid. width 0 marks a disabled entry.
struct Orientation {
    Bitboard cells;
    std::int32_t width;
    std::int32_t height;
};

// Where a piece lies: the grid column and row of its column 0 and row 0, and its entry
// in the piece's row of the orientation table. While a search runs these are the
// search's own loop counters for that piece.
struct Placement {
    std::int8_t column;
    std::int8_t row;
    std::int8_t orientation;
};

static_assert(sizeof(Orientation) == 16);
static_assert(sizeof(Placement) == 3);

// The position of a placement in the plain search's order of one piece's loops.
constexpr int placementRank(const Placement& p) {
    return (p.orientation * GRID_SIZE + p.row) * GRID_SIZE + p.column;
}

// Above the placementRank of every placement: no bound at all.
constexpr int PLACEMENT_RANK_END = ORIENTATION_COUNT * GRID_SIZE * GRID_SIZE;

// The cells of a piece laid in the orientation with its column 0 and row 0 at the
// grid row and column: for a placement p, cellsAt(orientations[p.orientation], p.row,
// p.column).
constexpr Bitboard cellsAt(const Orientation& orientation, int row, int column) {
    return orientation.cells << (GRID_SIZE * row + column);
}

#ifdef DATUMSTAFEL_COUNT_PLACEMENTS
// Only in the counting test build: how often tryPlace was asked, and how often it fit.
struct PlacementCounts {
    std::uint64_t tries;
    std::uint64_t fits;
};
inline PlacementCounts placementCounts;
#endif

// Removes the orientation's cells from the free cells if every one of them is free;
// otherwise leaves the free cells as they are. One test on the whole word.
inline bool tryPlace(Bitboard& freeCells, const Orientation& piece) {
#ifdef DATUMSTAFEL_COUNT_PLACEMENTS
    ++placementCounts.tries;
#endif
    if ((piece.cells & ~freeCells) != 0) {
        return false;
    }
#ifdef DATUMSTAFEL_COUNT_PLACEMENTS
    ++placementCounts.fits;
#endif
    freeCells &= ~piece.cells;
    return true;
}

// Gives the orientation's cells back: undoes a tryPlace that returned true.
inline void liftPiece(Bitboard& freeCells, const Orientation& piece) { freeCells |= piece.cells; }

// Moves the cells n positions up the word (n in 0-63); width and height stay.
inline void shiftCells(Orientation& piece, std::int32_t n) { piece.cells <<= n; }

constexpr bool isUsable(const Orientation& piece) { return piece.width != 0 && piece.height != 0; }
