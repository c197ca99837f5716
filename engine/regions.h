// Regions of connected free cells, and whether the pieces left may fill one: the
// tests under both exact-cover walks (engine/cover_walk.h, engine/date_counts.h).
#pragma once

#include "engine/placement_table.h"

#include <cstdint>

constexpr int RECTANGLE_PIECE = 0;
constexpr int RECTANGLE_CELLS = 6;
constexpr int PENTOMINO_CELLS = 5;

// The region and the free cells next to it.
constexpr Bitboard grownByOne(Bitboard region, Bitboard freeCells) {
    return (region | neighbours(region)) & freeCells;
}

// The free cells with exactly one free neighbour: the four steps of neighbours(), each
// on its own, so no edge mask is needed either.
constexpr Bitboard deadEndCells(Bitboard freeCells) {
    const Bitboard left = freeCells << 1;  // cells whose left neighbour is free
    const Bitboard right = freeCells >> 1;
    const Bitboard above = freeCells << GRID_SIZE;
    const Bitboard below = freeCells >> GRID_SIZE;
    const Bitboard atLeastOne = left | right | above | below;
    const Bitboard atLeastTwo =
        (left & right) | ((left | right) & (above | below)) | (above & below);
    return freeCells & atLeastOne & ~atLeastTwo;
}

// The region of connected free cells that holds the seed, grown two steps between
// tests whether it still grows.
constexpr Bitboard regionOf(Bitboard seed, Bitboard freeCells) {
    Bitboard region = seed;
    for (;;) {
        const Bitboard grown = grownByOne(grownByOne(region, freeCells), freeCells);
        if (grown == region) {
            return region;
        }
        region = grown;
    }
}

// False when the pieces left cannot fill the cells of one region: a region of up to
// six cells that is no placement of a piece left, or a larger one whose size is
// neither a multiple of 5 nor, while the six-cell rectangle (piece 0) is left, a
// multiple of 5 plus 6. True for no cells at all.
bool regionFits(const PlacementTable& table, Bitboard region, std::uint32_t pieces);
