// Every set of cells that two different pieces can cover together, with the two
// pieces touching: how many ways there are of laying them on it, and one of them.
//
// When counting, once only two pieces are left, the free cells (10 or 11 of them, all
// in one region) are counted by one look-up instead of a walk. Sets of cells are kept moved to the
// top left of the grid (lowest row and lowest column 0), so one entry stands for all
// of its places on the board. There is one table for each placement table, filled
// when it is first asked for, in an open-addressing array of fixed size; nothing is
// allocated.
#pragma once

#include "engine/placement_table.h"

#include <cstdint>

struct PairCover {
    // The cells at the top left, and in row 7 the bits of the two pieces.
    Bitboard key;
    // The lower and the higher piece of one way of laying them, as if the cells lay
    // at the top left.
    Placement lower;
    Placement higher;
    std::uint16_t count;  // the number of ways
};

static_assert(sizeof(PairCover) == 16);

// 2^slotBits slots a table, at most half of them used: 5,458 entries in 2^14 slots
// without turned-over pieces, 14,256 in 2^15 with them.
constexpr int PAIR_SLOT_BITS_WITHOUT_FLIP = 14;
constexpr int PAIR_SLOT_BITS_WITH_FLIP = 15;

struct PairTable {
    std::uint32_t used;  // filled slots
    int slotBits;
    std::uint32_t slotMask;  // the number of slots less one
    PairCover* slots;
};

// The table made from the same orientations as the placement table.
const PairTable& pairTableFor(const PlacementTable& table);

// The cells moved up and left until they touch row 0 and column 0; row and column
// say how far. The cells must lie in rows 0-6 and columns 0-6.
constexpr Bitboard movedToCorner(Bitboard cells, int& row, int& column) {
    row = lowestCell(cells) / GRID_SIZE;
    cells >>= GRID_SIZE * row;
    Bitboard columns = cells | (cells >> 32);
    columns |= columns >> 16;
    columns |= columns >> 8;
    column = std::countr_zero(static_cast<std::uint8_t>(columns));
    return cells >> column;
}

// The entry for the cells (at the top left) and two pieces (their bits in row 7),
// or null when those pieces cannot cover those cells while touching.
inline const PairCover* findPairCover(const PairTable& table, Bitboard key) {
    std::uint32_t slot = hashSlot(key, table.slotBits);
    for (;;) {
        const PairCover& entry = table.slots[slot];
        if (entry.key == key) {
            return &entry;
        }
        if (entry.key == 0) {
            return nullptr;
        }
        slot = (slot + 1) & table.slotMask;
    }
}
