// The placement tables, filled at their first use: their sizes, and every group of
// the two cell indices against the entries by piece; and a piece named by its cells.
#include "engine/placement_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

struct Sizes {
    std::uint16_t options;
    int entries;
    int sideEntries;
};

constexpr Sizes SIZES[] = {{0, 595, 1072}, {OPTION_ALLOW_FLIP, 961, 1784}};

// The entry's cells worked out again from its orientation, row and column.
Bitboard cellsOf(const PlacementTable& t, const BoardPlacement& e) {
    return cellsAt(t.orientations[e.piece][e.placement.orientation], e.placement.row,
                   e.placement.column);
}

}  // namespace

// Every entry lands in exactly one group by piece and one by lowest cell, and in one
// group by side for each of its cells with a single neighbour among its cells.
TEST(PlacementTableTests, IndicesHoldEveryEntry) {
    for (const Sizes& size : SIZES) {
        const PlacementTable& t = placementTableFor(size.options);
        EXPECT_EQ(t.options, size.options);
        EXPECT_EQ(t.count, size.entries);
        EXPECT_EQ(t.sideCount, size.sideEntries);
        EXPECT_EQ(t.pieceStart[0], 0);
        EXPECT_EQ(t.pieceStart[PIECE_COUNT], size.entries);
        EXPECT_EQ(t.cellStart[0], 0);
        EXPECT_EQ(t.cellStart[CELL_GROUP_COUNT], size.entries);
        EXPECT_EQ(t.onSideStart[0], 0);
        EXPECT_EQ(t.onSideStart[SIDE_GROUP_COUNT], size.sideEntries);
        int sides = 0;
        for (int piece = 0; piece < PIECE_COUNT; ++piece) {
            for (int i = t.pieceStart[piece]; i < t.pieceStart[piece + 1]; ++i) {
                const BoardPlacement& e = t.byPiece[i];
                EXPECT_EQ(e.piece, piece);
                EXPECT_EQ(t.byPieceCells[i], cellsOf(t, e));
                EXPECT_EQ(t.byPieceCells[i] & ~FULL_BOARD, 0u);
                const Bitboard cells = t.byPieceCells[i];
                for (int cell = 0; cell < GRID_CELL_COUNT; ++cell) {
                    const Bitboard one = Bitboard{1} << cell;
                    sides += (cells & one) != 0 && std::popcount(neighbours(one) & cells) == 1;
                }
                if (i > t.pieceStart[piece]) {
                    EXPECT_LT(placementRank(t.byPiece[i - 1].placement),
                              placementRank(e.placement));
                }
            }
        }
        EXPECT_EQ(sides, size.sideEntries);
    }
}

// Each group holds entries of its piece that start at its cell (or cover it and, of
// its neighbours, the one on the group's side alone), in the order of the plain
// search, each beside its mask; the walk's buffer holds the largest group, and with
// turned-over pieces one group fills it.
TEST(PlacementTableTests, GroupsAreInSearchOrderAndFitTheBuffer) {
    int largest = 0;
    for (const Sizes& size : SIZES) {
        const PlacementTable& t = placementTableFor(size.options);
        for (int cell = 0; cell < GRID_CELL_COUNT; ++cell) {
            const std::uint16_t* byCell = &t.cellStart[cell * PIECE_COUNT];
            largest = std::max(largest, byCell[PIECE_COUNT] - byCell[0]);
            for (int side = 0; side < SIDE_COUNT; ++side) {
                const std::uint16_t* bySide =
                    &t.onSideStart[(cell * SIDE_COUNT + side) * PIECE_COUNT];
                largest = std::max(largest, bySide[PIECE_COUNT] - bySide[0]);
            }
            for (int piece = 0; piece < PIECE_COUNT; ++piece) {
                const Bitboard piecesBit = pieceBits(1u << piece);
                for (int i = byCell[piece]; i < byCell[piece + 1]; ++i) {
                    const BoardPlacement& e = t.byCell[i];
                    ASSERT_EQ(e.piece, piece);
                    EXPECT_EQ(t.byCellMask[i], cellsOf(t, e) | piecesBit);
                    EXPECT_EQ(lowestCell(cellsOf(t, e)), cell);
                    if (i > byCell[piece]) {
                        EXPECT_LT(placementRank(t.byCell[i - 1].placement),
                                  placementRank(e.placement));
                    }
                }
                for (int side = 0; side < SIDE_COUNT; ++side) {
                    const std::uint16_t* bySide =
                        &t.onSideStart[(cell * SIDE_COUNT + side) * PIECE_COUNT];
                    const Bitboard both = (Bitboard{1} << cell) | neighbourOn(cell, side);
                    for (int i = bySide[piece]; i < bySide[piece + 1]; ++i) {
                        const BoardPlacement& e = t.onSide[i];
                        ASSERT_EQ(e.piece, piece);
                        EXPECT_EQ(t.onSideMask[i], cellsOf(t, e) | piecesBit);
                        EXPECT_EQ(cellsOf(t, e) & neighbours(Bitboard{1} << cell),
                                  neighbourOn(cell, side));
                        EXPECT_EQ(cellsOf(t, e) & both, both);
                        if (i > bySide[piece]) {
                            EXPECT_LT(placementRank(t.onSide[i - 1].placement),
                                      placementRank(e.placement));
                        }
                    }
                }
            }
        }
    }
    EXPECT_EQ(largest, CELL_GROUP_CAPACITY);
}

// Every orientation of every piece at every place the plain loops put it on the board
// is named back from its cells alone; without turning over, the turned-over ones are
// named with the flip they need.
TEST(PlacementTableTests, EveryPlacementIsNamedFromItsCells) {
    OrientationTable all{};
    buildOrientationTable(all, OPTION_ALLOW_FLIP);
    OrientationTable unturned{};
    buildOrientationTable(unturned, 0);
    int named = 0;
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        for (int o = 0; o < ORIENTATION_COUNT; ++o) {
            if (!isUsable(all[piece][o])) {
                continue;
            }
            for (int row = 0; row < GRID_SIZE; ++row) {
                for (int column = 0; column < GRID_SIZE; ++column) {
                    const Bitboard cells = cellsAt(all[piece][o], row, column);
                    if (row + all[piece][o].height > GRID_SIZE ||
                        column + all[piece][o].width > GRID_SIZE || (cells & ~FULL_BOARD) != 0) {
                        continue;
                    }
                    ++named;
                    const std::string at = "piece " + std::to_string(piece) + " orientation " +
                                           std::to_string(o) + " at " + std::to_string(row) + "," +
                                           std::to_string(column);
                    // The entry lies turned over exactly when its cells need the flip.
                    EXPECT_EQ(isTurnedOver(piece, o), !isUsable(unturned[piece][o])) << at;
                    for (const std::uint16_t options : {std::uint16_t{0}, OPTION_ALLOW_FLIP}) {
                        BoardPlacement laid{};
                        const PieceMatch match = identifyPiece(cells, options, laid);
                        const bool allowed = options != 0 || isUsable(unturned[piece][o]);
                        EXPECT_EQ(match, allowed ? PieceMatch::FOUND : PieceMatch::NEEDS_FLIP)
                            << at;
                        EXPECT_EQ(laid.piece, piece) << at;
                        EXPECT_EQ(laid.placement.orientation, o) << at;
                        EXPECT_EQ(laid.placement.row, row) << at;
                        EXPECT_EQ(laid.placement.column, column) << at;
                    }
                }
            }
        }
    }
    EXPECT_EQ(named, 961);
}

TEST(PlacementTableTests, CellsOfNoPieceNameNone) {
    const Bitboard lPiece = 0x03010101ULL << 16;  // #./#./#./##, in the day rows
    const Bitboard cases[] = {
        0,
        0x0101010101ULL << 16,  // #/#/#/#/#: the I, which is no piece
        0x01010101ULL << 16,    // four cells
        lPiece | cellAt(2, 3),  // the L and a cell apart
        lPiece | cellAt(2, 1),  // the L and a cell beside it
        0x0707ULL << 4,         // the rectangle with a column off the board
        0x0707ULL << 48,        // the rectangle with a row off the board
    };
    for (const Bitboard cells : cases) {
        for (const std::uint16_t options : {std::uint16_t{0}, OPTION_ALLOW_FLIP}) {
            BoardPlacement laid{{1, 2, 3}, 4};
            EXPECT_EQ(identifyPiece(cells, options, laid), PieceMatch::NO_PIECE)
                << std::hex << cells;
            EXPECT_EQ(laid.piece, 4) << std::hex << cells;
            EXPECT_EQ(laid.placement.orientation, 3) << std::hex << cells;
        }
    }
}

// The shape of every entry, wherever it lies, gives its piece; a shape the option word
// does not allow, or no piece's at all, gives none.
TEST(PlacementTableTests, ShapesNameTheirPieceWhereverTheyLie) {
    for (const Sizes& size : SIZES) {
        const PlacementTable& t = placementTableFor(size.options);
        for (int i = 0; i < t.count; ++i) {
            EXPECT_EQ(pieceOfShape(t, t.byPieceCells[i]), t.byPiece[i].piece)
                << size.options << " entry " << i;
        }
    }
    struct Case {
        Bitboard cells;
        std::uint16_t options;
        int piece;
    };
    const Case cases[] = {
        {0x0307ULL << 18, OPTION_ALLOW_FLIP, 1},         // ###/##.: the P turned over
        {0x0307ULL << 18, 0, -1},                        // ... which only turning over gives
        {0x0703ULL << 18, 0, 1},                         // ##./###: the P as it lies
        {0x0101010101ULL << 16, OPTION_ALLOW_FLIP, -1},  // #/#/#/#/#: the I, which is no piece
        {0x01010101ULL << 16, OPTION_ALLOW_FLIP, -1},    // four cells
        {0x0707ULL << 16, 0, 0},                         // the rectangle
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pieceOfShape(placementTableFor(c.options), c.cells), c.piece)
            << std::hex << c.cells;
    }
}
