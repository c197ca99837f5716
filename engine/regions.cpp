/*
 * Splits the free cells into connected regions, each grown from the lowest cell left, judged by
 * regionFits and then removed. The two yes-or-no tests stop at the first misfit; the listing goes
 * on to the end.
 */
#include "engine/regions.h"

bool regionsFit(const PlacementTable& table, Bitboard freeCells, PieceSet pieces) {
    // A free cell without a free neighbour first: it costs no flood fill.
    if ((freeCells & ~neighbours(freeCells)) != 0) {
        return false;
    }
    while (freeCells != 0) {
        const Bitboard region = regionOf(lowestBit(freeCells), freeCells);
        // Twelve cells, for example, leave 2 beyond the fives and fail, with or without the
        // rectangle.
        if (!regionFits(table, region, pieces)) {
            return false;
        }
        freeCells &= ~region;
    }
    return true;
}

bool restFits(const PlacementTable& table, Bitboard freeCells, PieceSet pieces, bool& oneRegion) {
    oneRegion = false;
    if ((freeCells & ~neighbours(freeCells)) != 0) {
        return false;
    }
    const Bitboard region = regionOf(lowestBit(freeCells), freeCells);
    if (region == freeCells) {
        oneRegion = true;
        return oneRegionFits(table, region, pieces);
    }
    return regionsFrom(table, region, freeCells, pieces);
}

int unfillableRegions(const PlacementTable& table, Bitboard freeCells, PieceSet pieces,
                      Bitboard* regions, int capacity) {
    int found = 0;
    while (freeCells != 0) {
        const Bitboard region = regionOf(lowestBit(freeCells), freeCells);
        if (!regionFits(table, region, pieces)) {
            // With capacity 2 and three misfits, two are written and 3 is returned, so readers
            // must stop at capacity.
            if (found < capacity) {
                regions[found] = region;
            }
            ++found;
        }
        freeCells &= ~region;
    }
    return found;
}
