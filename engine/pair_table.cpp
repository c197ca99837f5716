#include "engine/pair_table.h"

namespace {

PairCover& slotFor(PairTable& table, Bitboard key) {
    std::uint32_t slot = hashSlot(key, table.slotBits);
    while (table.slots[slot].key != 0 && table.slots[slot].key != key) {
        slot = (slot + 1) & table.slotMask;
    }
    return table.slots[slot];
}

// The first row or column from which a box of the size, along that axis, can touch or
// overlap one that starts at start.
constexpr int firstTouching(int start, int size) { return start > size ? start - size : 0; }

// Every pair of a placement of piece a and one of piece b in the 7 x 7 box that do
// not overlap, touch, and together touch row 0 and column 0: each set of cells the two
// can cover is met once for each way of covering it, and only at the top left.
void addPairs(PairTable& table, const OrientationTable& orientations, int a, int b) {
    const Bitboard pieces = pieceBits((1u << a) | (1u << b));
    for (int oa = 0; oa < ORIENTATION_COUNT; ++oa) {
        const Orientation& ea = orientations[a][oa];
        if (!isUsable(ea)) {
            continue;
        }
        for (int ra = 0; ra + ea.height <= BOARD_SIZE; ++ra) {
            for (int ca = 0; ca + ea.width <= BOARD_SIZE; ++ca) {
                const Bitboard cellsA = cellsAt(ea, ra, ca);
                const Bitboard touching = neighbours(cellsA);
                for (int ob = 0; ob < ORIENTATION_COUNT; ++ob) {
                    const Orientation& eb = orientations[b][ob];
                    if (!isUsable(eb)) {
                        continue;
                    }
                    // Only where the two boxes overlap or touch can the pieces touch.
                    for (int rb = firstTouching(ra, eb.height);
                         rb <= ra + ea.height && rb + eb.height <= BOARD_SIZE; ++rb) {
                        for (int cb = firstTouching(ca, eb.width);
                             cb <= ca + ea.width && cb + eb.width <= BOARD_SIZE; ++cb) {
                            const Bitboard cellsB = cellsAt(eb, rb, cb);
                            const Bitboard both = cellsA | cellsB;
                            if ((cellsA & cellsB) != 0 || (touching & cellsB) == 0 ||
                                (both & ROW_0) == 0 || (both & COLUMN_0) == 0) {
                                continue;
                            }
                            PairCover& entry = slotFor(table, both | pieces);
                            if (entry.key == 0) {
                                entry.key = both | pieces;
                                entry.lower = Placement{static_cast<std::int8_t>(ca),
                                                        static_cast<std::int8_t>(ra),
                                                        static_cast<std::int8_t>(oa)};
                                entry.higher = Placement{static_cast<std::int8_t>(cb),
                                                         static_cast<std::int8_t>(rb),
                                                         static_cast<std::int8_t>(ob)};
                                ++table.used;
                            }
                            ++entry.count;
                        }
                    }
                }
            }
        }
    }
}

void fill(PairTable& table, const PlacementTable& placements) {
    for (int a = 0; a < PIECE_COUNT; ++a) {
        for (int b = a + 1; b < PIECE_COUNT; ++b) {
            addPairs(table, placements.orientations, a, b);
        }
    }
}

PairCover withFlipSlots[1u << PAIR_SLOT_BITS_WITH_FLIP];
PairCover withoutFlipSlots[1u << PAIR_SLOT_BITS_WITHOUT_FLIP];

// Empty (no slots) until filled, in this one place. Not before main: the Windows
// program starts without the C runtime's start-up code, so no static initialiser of
// ours ever runs there. The program has one thread.
PairTable withFlip;
PairTable withoutFlip;

const PairTable& filled(PairTable& table, const PlacementTable& placements, PairCover* slots,
                        int slotBits) {
    if (table.slots == nullptr) {
        table.slots = slots;
        table.slotBits = slotBits;
        table.slotMask = (1u << slotBits) - 1;
        fill(table, placements);
    }
    return table;
}

}  // namespace

const PairTable& pairTableFor(const PlacementTable& table) {
    if ((table.options & OPTION_ALLOW_FLIP) != 0) {
        return filled(withFlip, table, withFlipSlots, PAIR_SLOT_BITS_WITH_FLIP);
    }
    return filled(withoutFlip, table, withoutFlipSlots, PAIR_SLOT_BITS_WITHOUT_FLIP);
}
