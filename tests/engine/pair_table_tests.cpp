// The table of two-piece covers.
#include "engine/pair_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <vector>

// The table of the last two pieces against every pair of touching placements on the
// board: each set of cells two pieces can cover there is in it, with as many ways as
// there are such pairs, and its example lies on exactly those cells; the table stays
// at most half full.
TEST(PairTableTests, HasEveryPairOfTouchingPlacementsOnTheBoard) {
    for (const std::uint16_t options : {std::uint16_t{0}, OPTION_ALLOW_FLIP}) {
        const PlacementTable& table = placementTableFor(options);
        const PairTable& pairs = pairTableFor(table);
        std::vector<Bitboard> keys;  // cells on the board and the two pieces' bits
        for (int a = 0; a < PIECE_COUNT; ++a) {
            for (int b = a + 1; b < PIECE_COUNT; ++b) {
                for (int i = table.pieceStart[a]; i < table.pieceStart[a + 1]; ++i) {
                    const Bitboard cellsA = table.byPieceCells[i];
                    const Bitboard around = neighbours(cellsA);
                    for (int j = table.pieceStart[b]; j < table.pieceStart[b + 1]; ++j) {
                        const Bitboard cellsB = table.byPieceCells[j];
                        if ((cellsA & cellsB) == 0 && (around & cellsB) != 0) {
                            keys.push_back(cellsA | cellsB | pieceBits((1u << a) | (1u << b)));
                        }
                    }
                }
            }
        }
        ASSERT_GT(keys.size(), 10000u);
        std::sort(keys.begin(), keys.end());
        int checked = 0;
        for (std::size_t start = 0; start < keys.size();) {
            std::size_t end = start;
            while (end < keys.size() && keys[end] == keys[start]) {
                ++end;
            }
            const Bitboard cells = keys[start] & FULL_BOARD;
            const std::uint32_t pieces = static_cast<std::uint32_t>(keys[start] >> PIECE_BIT_SHIFT);
            int row = 0;
            int column = 0;
            const Bitboard corner = movedToCorner(cells, row, column);
            const PairCover* entry = findPairCover(pairs, corner | (keys[start] & ~FULL_BOARD));
            ASSERT_NE(entry, nullptr) << std::hex << keys[start];
            EXPECT_EQ(entry->count, end - start) << std::hex << keys[start];
            const int lower = std::countr_zero(pieces);
            const int higher = 31 - std::countl_zero(pieces);
            const Orientation& first = table.orientations[lower][entry->lower.orientation];
            const Orientation& second = table.orientations[higher][entry->higher.orientation];
            ASSERT_TRUE(isUsable(first) && isUsable(second));
            const Bitboard laid =
                cellsAt(first, entry->lower.row + row, entry->lower.column + column) |
                cellsAt(second, entry->higher.row + row, entry->higher.column + column);
            EXPECT_EQ(laid, cells) << std::hex << keys[start];
            ++checked;
            start = end;
        }
        EXPECT_GT(checked, 1000);
        // At most half the slots used, so that every search for a missing key soon
        // meets an empty slot.
        EXPECT_LE(2 * pairs.used, pairs.slotMask + 1);
    }
}
