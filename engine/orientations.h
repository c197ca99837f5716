// The orientation table: for each piece its four rotations (entries 0-3) and the four
// rotations of its mirror image (entries 4-7), each group a quarter turn clockwise
// apart. Entries that repeat an earlier one of the same piece are disabled, and so
// are entries 4-7 unless turned-over pieces are allowed.
//
// Everything here is constexpr so that tables can be made and checked at compile time.
//
// buildOrientations fills one piece's row; buildOrientationTable fills the whole
// table, every piece's row. The engine makes both option words' tables once, at compile
// time: orientationTable hands them out, and placementCells gives the cells of any
// placement.
#pragma once

#include "engine/options.h"
#include "engine/pieces.h"

#include <cstdint>

// The first entry of the mirror image's rotations.
constexpr int FIRST_TURNED_OVER = 4;

// The lowest n bits of v in reverse order; bits of v at or above n are dropped.
constexpr std::uint8_t reverseLowBits(std::uint8_t v, std::int32_t n) {
    std::uint8_t result = 0;
    for (std::int32_t i = 0; i < n; ++i) {
        result = static_cast<std::uint8_t>((result << 1) | (v & 1));
        v = static_cast<std::uint8_t>(v >> 1);
    }
    return result;
}

// Height: the number of leading non-zero bytes (at most four); width: the number of
// significant bits of all those bytes or-ed together. The cells are all four bytes.
constexpr void makeOrientation(Orientation& d, std::uint32_t shape) {
    d.height = 0;
    std::uint8_t columns = 0;
    for (int i = 0; i < 4; ++i) {
        const auto rowValue = static_cast<std::uint8_t>(shape >> (8 * i));
        if (rowValue == 0) {
            break;
        }
        ++d.height;
        columns = static_cast<std::uint8_t>(columns | rowValue);
    }
    d.width = static_cast<std::int32_t>(std::bit_width(columns));
    d.cells = shape;
}

// Mirrors about the main diagonal: the cell (i, j) of e becomes the cell (j, i) of d.
constexpr void transposeCells(Orientation& d, const Orientation& e) {
    d.width = e.height;
    d.height = e.width;
    d.cells = 0;
    for (std::int32_t i = 0; i < e.height; ++i) {
        for (std::int32_t j = 0; j < e.width; ++j) {
            if ((e.cells & cellAt(i, j)) != 0) {
                d.cells |= cellAt(j, i);
            }
        }
    }
}

// Mirrors left to right within the entry's width.
constexpr void mirrorColumns(Orientation& d, const Orientation& e) {
    d.width = e.width;
    d.height = e.height;
    d.cells = 0;
    for (std::int32_t i = 0; i < e.height; ++i) {
        d.cells |= Bitboard{reverseLowBits(rowBits(e.cells, i), e.width)} << (GRID_SIZE * i);
    }
}

// Mirrors top to bottom within the entry's height.
constexpr void mirrorRows(Orientation& d, const Orientation& e) {
    d.width = e.width;
    d.height = e.height;
    d.cells = 0;
    for (std::int32_t i = 0; i < e.height; ++i) {
        d.cells |= Bitboard{rowBits(e.cells, e.height - 1 - i)} << (GRID_SIZE * i);
    }
}

// The whole table: row i for piece i.
using OrientationTable = Orientation[PIECE_COUNT][ORIENTATION_COUNT];

// Fills one piece's row of the table from its shape and the option word.
constexpr void buildOrientations(Orientation (&r)[ORIENTATION_COUNT], std::uint32_t shape,
                                 std::uint16_t options) {
    makeOrientation(r[0], shape);
    transposeCells(r[7], r[0]);
    mirrorColumns(r[4], r[0]);
    mirrorRows(r[6], r[0]);
    mirrorColumns(r[2], r[6]);
    mirrorColumns(r[1], r[7]);
    mirrorRows(r[3], r[7]);
    mirrorColumns(r[5], r[3]);

    // Disabled entries still count as the earlier one: only cells are compared.
    for (int j = 0; j < ORIENTATION_COUNT - 1; ++j) {
        for (int k = j + 1; k < ORIENTATION_COUNT; ++k) {
            if (r[k].cells == r[j].cells) {
                r[k].width = 0;
            }
        }
    }
    if (!allowsFlip(options)) {
        for (int k = FIRST_TURNED_OVER; k < ORIENTATION_COUNT; ++k) {
            r[k].width = 0;
        }
    }
}

// Fills every piece's row of the table for the option word.
constexpr void buildOrientationTable(OrientationTable& table, std::uint16_t options) {
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        buildOrientations(table[piece], PIECE_SHAPES[piece], options);
    }
}

// The table of the option word, as the engine made it at compile time.
const OrientationTable& orientationTable(std::uint16_t options);

// The cells of a piece at a placement whose orientation is an entry of its row (0-7),
// whatever the option word: both tables have the same cells in every entry, and only
// tell by their widths which entries are in use.
Bitboard placementCells(int piece, const Placement& placement);

// For each piece, bit k set when entry k of its row lies turned over: an entry of the
// mirror image's rotations whose cells none of the piece's own rotations (entries 0-3)
// covers. Repeats of such an entry count too; the rectangle, the U and the V are their
// own mirror images and have none.
struct TurnedOverEntries {
    std::uint8_t entries[PIECE_COUNT];
};

constexpr TurnedOverEntries findTurnedOverEntries() {
    TurnedOverEntries found{};
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        Orientation row[ORIENTATION_COUNT]{};
        buildOrientations(row, PIECE_SHAPES[piece], OPTION_ALLOW_FLIP);
        for (int k = FIRST_TURNED_OVER; k < ORIENTATION_COUNT; ++k) {
            bool faceUp = false;
            for (int j = 0; j < FIRST_TURNED_OVER; ++j) {
                faceUp = faceUp || row[j].cells == row[k].cells;
            }
            if (!faceUp) {
                found.entries[piece] = static_cast<std::uint8_t>(found.entries[piece] | (1u << k));
            }
        }
    }
    return found;
}

constexpr TurnedOverEntries TURNED_OVER_ENTRIES = findTurnedOverEntries();

static_assert(TURNED_OVER_ENTRIES.entries[0] == 0);     // the rectangle
static_assert(TURNED_OVER_ENTRIES.entries[1] == 0xF0);  // the P

// True when a piece laid in the entry of its row lies turned over, so that no
// orientation face up covers its cells.
constexpr bool isTurnedOver(int piece, int orientation) {
    return ((TURNED_OVER_ENTRIES.entries[piece] >> orientation) & 1u) != 0;
}

// The pieces of a set that lie turned over at their placements.
constexpr PieceSet piecesTurnedOver(const Placement (&placements)[PIECE_COUNT], PieceSet pieces) {
    PieceSet turned = 0;
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        if (hasPiece(pieces, piece) && isTurnedOver(piece, placements[piece].orientation)) {
            turned |= 1u << piece;
        }
    }
    return turned;
}
