// Every way of laying each piece on the board, made from the orientation table,
// once with turned-over pieces and once without. Each table is filled at its first
// use (engine/placement_table.cpp); its arrays are of exactly its size.
//
// Each entry is one (orientation, row, column) of one piece whose cells all lie on
// board cells. Because repeated orientations are disabled, no two entries of a piece
// cover the same cells. The entries are kept three times:
// - by piece, each piece's entries in the order of the plain search (orientation,
//   then row from the top, then column from the left);
// - by cell, grouped by the lowest cell they cover and, within a cell, by piece, each
//   group again in the order of the plain search;
// - by covered side: for each cell, side and piece, every entry that covers the
//   cell and its neighbour on that side and no other neighbour of the cell: those
//   that can lie on a cell whose only free neighbour is on that side.
// Beside each entry lie its cells (by piece) or its mask (by cell and by side): its
// cells and its piece's bit.
#pragma once

#include "engine/orientations.h"
#include "engine/pieces.h"

#include <cstdint>

// Each piece also has a bit of its own in row 7 of the word, which holds no board
// cell: with it, one test on a mask says whether a placement's cells are free and its
// piece is still left.
constexpr int PIECE_BIT_SHIFT = GRID_SIZE * (GRID_SIZE - 1);

constexpr Bitboard pieceBits(PieceSet pieces) { return Bitboard{pieces} << PIECE_BIT_SHIFT; }

// The pieces whose bits a word holds: back from pieceBits.
constexpr PieceSet piecesIn(Bitboard word) {
    return static_cast<PieceSet>(word >> PIECE_BIT_SHIFT);
}

static_assert((pieceBits((1u << PIECE_COUNT) - 1) & FULL_BOARD) == 0);

// One piece laid on the board: where, and which piece.
struct BoardPlacement {
    Placement placement;
    std::uint8_t piece;
};

static_assert(sizeof(BoardPlacement) == 4);

// The four sides of a cell, as the shift that leads to the neighbour there.
constexpr int SIDE_COUNT = 4;
constexpr int SIDE_SHIFT[SIDE_COUNT] = {1, -1, GRID_SIZE, -GRID_SIZE};  // right, left, down, up

// The cell next to a cell on one side, as a set (empty off the grid).
constexpr Bitboard neighbourOn(int cell, int side) {
    const int next = cell + SIDE_SHIFT[side];
    return next < 0 || next >= GRID_CELL_COUNT ? 0 : Bitboard{1} << next;
}

// The most entries that start at one cell, or that cover one cell and one side: with
// turned-over pieces, those that start at cell 19 (row 2, column 3). Checked where the
// tables are made.
constexpr int CELL_GROUP_CAPACITY = 46;

constexpr int CELL_GROUP_COUNT = GRID_CELL_COUNT * PIECE_COUNT;
constexpr int SIDE_GROUP_COUNT = GRID_CELL_COUNT * SIDE_COUNT * PIECE_COUNT;

// The shape of a set of cells wherever it lies: the cells moved so that their lowest
// cell is bit 0. Moving by whole cells on the grid keeps it.
constexpr Bitboard shapeKey(Bitboard cells) { return cells >> lowestCell(cells); }

// The shapes of the usable orientations and their pieces, in an open-addressing array
// of 2^SHAPE_SLOT_BITS slots for the at most 64 of them; an empty slot has key 0.
constexpr int SHAPE_SLOT_BITS = 7;

struct PieceShape {
    Bitboard key;
    int piece;
};

struct PlacementTable {
    OrientationTable orientations;  // the table the entries were made from
    std::uint16_t options;          // the option word it was made for
    int count;                      // entries
    int sideCount;                  // entries by covered side
    const BoardPlacement* byPiece;
    const Bitboard* byPieceCells;  // the cells of byPiece[i]
    // Entries of piece i: byPiece[pieceStart[i]] up to byPiece[pieceStart[i + 1]].
    std::uint16_t pieceStart[PIECE_COUNT + 1];
    const BoardPlacement* byCell;
    const Bitboard* byCellMask;  // cells and piece bit of byCell[i]
    // Entries of piece i whose lowest cell is c: from byCell[cellStart[c * 8 + i]]
    // up to byCell[cellStart[c * 8 + i + 1]].
    std::uint16_t cellStart[CELL_GROUP_COUNT + 1];
    // Entries of piece i that cover cell c, its neighbour on side s and no other
    // neighbour of c: from
    // onSide[onSideStart[(c * 4 + s) * 8 + i]] up to onSide[onSideStart[(c * 4 + s) * 8 + i + 1]].
    const BoardPlacement* onSide;
    const Bitboard* onSideMask;  // cells and piece bit of onSide[i]
    std::uint16_t onSideStart[SIDE_GROUP_COUNT + 1];
    // The same groups as indices into byPiece and byPieceMask (cells and piece bit of
    // byPiece[i]): a walk looks at far fewer bytes through them.
    const Bitboard* byPieceMask;
    const std::uint16_t* cellEntry;  // byCell[i] is byPiece[cellEntry[i]]
    const std::uint16_t* sideEntry;  // onSide[i] is byPiece[sideEntry[i]]
    PieceShape shapes[1u << SHAPE_SLOT_BITS];
};

// The group by piece of the entries that cover a dead end, a free cell with a single
// free neighbour, and that neighbour: onSideStart from the group of the cell and the
// side of its free neighbour.
inline const std::uint16_t* deadEndGroup(const PlacementTable& table, int cell,
                                         Bitboard freeCells) {
    int side = 0;
    while ((neighbourOn(cell, side) & freeCells) == 0) {
        ++side;
    }
    return &table.onSideStart[(cell * SIDE_COUNT + side) * PIECE_COUNT];
}

// The piece one of whose usable orientations has the shape of the cells, or -1.
inline int pieceOfShape(const PlacementTable& table, Bitboard cells) {
    const Bitboard key = shapeKey(cells);
    for (std::uint32_t slot = hashSlot(key, SHAPE_SLOT_BITS);;
         slot = (slot + 1) & ((1u << SHAPE_SLOT_BITS) - 1)) {
        const PieceShape& shape = table.shapes[slot];
        if (shape.key == key) {
            return shape.piece;
        }
        if (shape.key == 0) {
            return -1;
        }
    }
}

// The table for an option word, filled at its first use: only OPTION_ALLOW_FLIP
// matters.
const PlacementTable& placementTableFor(std::uint16_t options);

// What the cells a piece is to cover say about it.
enum class PieceMatch {
    FOUND,       // one piece, in an orientation the option word allows
    NEEDS_FLIP,  // one piece, but only turned over, which the option word does not allow
    NO_PIECE,    // no piece covers exactly these cells (or some of them is no board cell)
};

// The piece that covers exactly the cells, and where it lies. Every piece has a
// shape of its own and no two entries of a piece cover the same cells, so there is
// at most one. FOUND and NEEDS_FLIP write it to laid; NO_PIECE leaves laid as it is.
PieceMatch identifyPiece(Bitboard cells, std::uint16_t options, BoardPlacement& laid);
