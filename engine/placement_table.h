// Every way of laying each piece on the board, worked out at compile time from the
// orientation table, once with turned-over pieces and once without.
//
// Each entry is one (orientation, row, column) of one piece whose cells all lie on
// board cells. Because repeated orientations are disabled, no two entries of a piece
// cover the same cells. The entries are kept twice:
// - by piece, each piece's entries in the order of the plain search (orientation,
//   then row from the top, then column from the left);
// - by cell, grouped by the lowest cell they cover and, within a cell, by piece, each
//   group again in the order of the plain search;
// - by covered side: for each cell, side and piece, every entry that covers the
//   cell and its neighbour on that side.
// The two cell indices also hold each entry's mask: its cells and its piece's bit.
#pragma once

#include "engine/orientations.h"
#include "engine/pieces.h"

#include <cstdint>

// Each piece also has a bit of its own in row 7 of the word, which holds no board
// cell: with it, one test on a mask says whether a placement's cells are free and its
// piece is still left.
constexpr int PIECE_BIT_SHIFT = GRID_SIZE * (GRID_SIZE - 1);

constexpr Bitboard pieceBits(std::uint32_t pieces) { return Bitboard{pieces} << PIECE_BIT_SHIFT; }

static_assert((pieceBits((1u << PIECE_COUNT) - 1) & FULL_BOARD) == 0);

// One piece laid on the board.
struct BoardPlacement {
    Bitboard cells;
    Placement placement;
    std::uint8_t piece;
};

static_assert(sizeof(BoardPlacement) == 16);

// The position of a placement in the plain search's order of one piece's loops.
constexpr int placementRank(const Placement& p) {
    return (p.orientation * GRID_SIZE + p.row) * GRID_SIZE + p.column;
}

// Calls visit(piece, orientation index, row, column, cells) for every entry, in the
// order of the plain search, piece 0 first.
template <typename Visit>
constexpr void forEachBoardPlacement(const OrientationTable& table, Visit visit) {
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        for (int o = 0; o < ORIENTATION_COUNT; ++o) {
            const Orientation& entry = table[piece][o];
            if (!isUsable(entry)) {
                continue;
            }
            for (int row = 0; row + entry.height <= BOARD_SIZE; ++row) {
                for (int column = 0; column + entry.width <= BOARD_SIZE; ++column) {
                    const Bitboard cells = cellsAt(entry, row, column);
                    if ((cells & ~FULL_BOARD) == 0) {
                        visit(piece, o, row, column, cells);
                    }
                }
            }
        }
    }
}

constexpr int countBoardPlacements(std::uint16_t options) {
    OrientationTable orientations{};
    buildOrientationTable(orientations, options);
    int count = 0;
    forEachBoardPlacement(orientations, [&count](int, int, int, int, Bitboard) { ++count; });
    return count;
}

// The four sides of a cell, as the shift that leads to the neighbour there.
constexpr int SIDE_COUNT = 4;
constexpr int SIDE_SHIFT[SIDE_COUNT] = {1, -1, GRID_SIZE, -GRID_SIZE};  // right, left, down, up

// The cell next to a cell on one side, as a set (empty off the grid).
constexpr Bitboard neighbourOn(int cell, int side) {
    const int next = cell + SIDE_SHIFT[side];
    return next < 0 || next >= GRID_CELL_COUNT ? 0 : Bitboard{1} << next;
}

// The pairs of neighbouring cells in a set, each counted from both of its cells.
constexpr int countSides(Bitboard cells) {
    return 2 * (cellCount(cells & (cells >> 1)) + cellCount(cells & (cells >> GRID_SIZE)));
}

// Entries counted once for each cell they cover together with its neighbour on a
// side.
constexpr int countCoveredSides(std::uint16_t options) {
    OrientationTable orientations{};
    buildOrientationTable(orientations, options);
    int count = 0;
    forEachBoardPlacement(orientations,
                          [&count](int, int, int, int, Bitboard cells) { count += countSides(cells); });
    return count;
}

// With turned-over pieces every piece has the most entries.
constexpr int BOARD_PLACEMENT_CAPACITY = countBoardPlacements(OPTION_ALLOW_FLIP);
constexpr int COVERED_SIDE_CAPACITY = countCoveredSides(OPTION_ALLOW_FLIP);

// The most entries that start at one cell, or that cover one cell and one side.
constexpr int CELL_GROUP_CAPACITY = 224;

struct PlacementTable {
    OrientationTable orientations;  // the table the entries were made from
    int count;
    BoardPlacement byPiece[BOARD_PLACEMENT_CAPACITY];
    // Entries of piece i: byPiece[pieceStart[i]] up to byPiece[pieceStart[i + 1]].
    std::uint16_t pieceStart[PIECE_COUNT + 1];
    BoardPlacement byCell[BOARD_PLACEMENT_CAPACITY];
    Bitboard byCellMask[BOARD_PLACEMENT_CAPACITY];  // cells and piece bit of byCell[i]
    // Entries of piece i whose lowest cell is c: from byCell[cellStart[c * 8 + i]]
    // up to byCell[cellStart[c * 8 + i + 1]].
    std::uint16_t cellStart[GRID_CELL_COUNT * PIECE_COUNT + 1];
    // Entries of piece i that cover cell c and its neighbour on side s: from
    // onSide[onSideStart[(c * 4 + s) * 8 + i]] up to onSide[onSideStart[(c * 4 + s) * 8 + i + 1]].
    BoardPlacement onSide[COVERED_SIDE_CAPACITY];
    Bitboard onSideMask[COVERED_SIDE_CAPACITY];  // cells and piece bit of onSide[i]
    std::uint16_t onSideStart[GRID_CELL_COUNT * SIDE_COUNT * PIECE_COUNT + 1];
};

// Calls visit(group) for every (cell, side, piece) group of the entry: each of its
// cells with each side on which the entry also covers the neighbour.
template <typename Visit>
constexpr void forEachSideGroup(const BoardPlacement& e, Visit visit) {
    for (Bitboard left = e.cells; left != 0; left &= left - 1) {
        const int cell = lowestCell(left);
        for (int side = 0; side < SIDE_COUNT; ++side) {
            if ((e.cells & neighbourOn(cell, side)) != 0) {
                visit((cell * SIDE_COUNT + side) * PIECE_COUNT + e.piece);
            }
        }
    }
}

constexpr PlacementTable buildPlacementTable(std::uint16_t options) {
    PlacementTable t{};
    buildOrientationTable(t.orientations, options);
    forEachBoardPlacement(t.orientations,
                          [&t](int piece, int o, int row, int column, Bitboard cells) {
                              BoardPlacement& e = t.byPiece[t.count++];
                              e.cells = cells;
                              e.placement = Placement{static_cast<std::int8_t>(column),
                                                      static_cast<std::int8_t>(row),
                                                      static_cast<std::int8_t>(o)};
                              e.piece = static_cast<std::uint8_t>(piece);
                          });
    for (int i = 0, piece = 0; piece <= PIECE_COUNT; ++piece) {
        while (i < t.count && t.byPiece[i].piece < piece) {
            ++i;
        }
        t.pieceStart[piece] = static_cast<std::uint16_t>(i);
    }
    // A stable distribution by (lowest cell, piece) keeps the search order in each group.
    int next = 0;
    for (int group = 0; group < GRID_CELL_COUNT * PIECE_COUNT; ++group) {
        t.cellStart[group] = static_cast<std::uint16_t>(next);
        const int cell = group / PIECE_COUNT;
        const int piece = group % PIECE_COUNT;
        for (int i = t.pieceStart[piece]; i < t.pieceStart[piece + 1]; ++i) {
            if (lowestCell(t.byPiece[i].cells) == cell) {
                t.byCellMask[next] = t.byPiece[i].cells | pieceBits(1u << piece);
                t.byCell[next++] = t.byPiece[i];
            }
        }
    }
    t.cellStart[GRID_CELL_COUNT * PIECE_COUNT] = static_cast<std::uint16_t>(next);
    // The same distribution by (cell, side, piece): first the size of each group, then
    // each entry into the groups of its cells and sides, in search order.
    constexpr int SIDE_GROUPS = GRID_CELL_COUNT * SIDE_COUNT * PIECE_COUNT;
    for (int i = 0; i < t.count; ++i) {
        forEachSideGroup(t.byPiece[i], [&t](int group) { ++t.onSideStart[group + 1]; });
    }
    for (int group = 0; group < SIDE_GROUPS; ++group) {
        t.onSideStart[group + 1] = static_cast<std::uint16_t>(t.onSideStart[group + 1] + t.onSideStart[group]);
    }
    std::uint16_t filled[SIDE_GROUPS]{};
    for (int i = 0; i < t.count; ++i) {
        const BoardPlacement& e = t.byPiece[i];
        forEachSideGroup(e, [&t, &filled, &e](int group) {
            const int at = t.onSideStart[group] + filled[group]++;
            t.onSideMask[at] = e.cells | pieceBits(1u << e.piece);
            t.onSide[at] = e;
        });
    }
    return t;
}

// The table for an option word: only OPTION_ALLOW_FLIP matters.
const PlacementTable& placementTableFor(std::uint16_t options);
