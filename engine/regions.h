// Regions of connected free cells, and whether the pieces left may fill them: the
// tests under both exact-cover walks (engine/cover_walk.h, engine/date_counts.h).
// Those the walks make after every piece laid are inline, to be compiled into them.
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
inline bool regionFits(const PlacementTable& table, Bitboard region, PieceSet pieces) {
    if (region == 0) {
        return true;
    }
    const int size = cellCount(region);
    if (size < PENTOMINO_CELLS) {
        return false;
    }
    if (size <= RECTANGLE_CELLS) {
        // A region's cells are all board cells, so a piece of its shape lies there.
        const int piece = pieceOfShape(table, region);
        return piece >= 0 && hasPiece(pieces, piece);
    }
    const int beyondFives = size % PENTOMINO_CELLS;
    return beyondFives == 0 ||
           (hasPiece(pieces, RECTANGLE_PIECE) && beyondFives == RECTANGLE_CELLS % PENTOMINO_CELLS);
}

// False when the free cells fall into a region of connected cells that regionFits
// rules out. True says only that no region is ruled out this way.
bool regionsFit(const PlacementTable& table, Bitboard freeCells, PieceSet pieces);

// The regions of connected free cells that regionFits rules out, each as its cells,
// the region of the lowest cell first, into the caller's buffer of capacity regions
// (MOST_REGIONS holds them all); the number of them, which may be more than were
// written. Cells shut in by laid pieces, that no cover of the rest can fill.
// Regions apart never touch: at most one cell in two of the board's checkerboard.
constexpr int MOST_REGIONS = (BOARD_CELL_COUNT + 1) / 2;
int unfillableRegions(const PlacementTable& table, Bitboard freeCells, PieceSet pieces,
                      Bitboard* regions, int capacity);

// regionsFit for free cells exactly as many as the pieces' cells, as in the walk,
// with whether they are one region written to oneRegion: when they are, their number
// tells that it fits without counting them.
bool restFits(const PlacementTable& table, Bitboard freeCells, PieceSet pieces, bool& oneRegion);

// regionsFit for those free cells, from the region already grown from their lowest
// cell on.
inline bool regionsFrom(const PlacementTable& table, Bitboard region, Bitboard freeCells,
                        PieceSet pieces) {
    for (;;) {
        if (!regionFits(table, region, pieces)) {
            return false;
        }
        freeCells &= ~region;
        if (freeCells == 0) {
            return true;
        }
        region = regionOf(lowestBit(freeCells), freeCells);
    }
}

// One region of as many cells as the pieces have fits: with two pieces or more, that
// is at least ten cells, and their sizes add up to it.
inline bool oneRegionFits(const PlacementTable& table, Bitboard region, PieceSet pieces) {
    return (pieces & (pieces - 1)) != 0 || regionFits(table, region, pieces);
}

// restFits for the free cells left once a piece's cells are taken. When the free
// cells were one region with the piece's cells (wasOneRegion), every region of the
// rest touches the piece: the rest is one region as soon as the free cells next to
// the piece are all in one, which a region grown from one of them meets after a few
// steps, not after the whole board.
inline bool restFitsAfter(const PlacementTable& table, Bitboard freeCells, PieceSet pieces,
                          Bitboard pieceCells, bool wasOneRegion, bool& oneRegion) {
    if (!wasOneRegion || freeCells == 0) {
        return restFits(table, freeCells, pieces, oneRegion);
    }
    oneRegion = false;
    if ((freeCells & ~neighbours(freeCells)) != 0) {
        return false;
    }
    const Bitboard around = neighbours(pieceCells) & freeCells;
    Bitboard region = lowestBit(around);
    for (;;) {
        const Bitboard grown = grownByOne(grownByOne(region, freeCells), freeCells);
        if ((around & ~grown) == 0) {
            oneRegion = true;
            return oneRegionFits(table, freeCells, pieces);
        }
        if (grown == region) {
            return regionsFrom(table, region, freeCells, pieces);
        }
        region = grown;
    }
}
