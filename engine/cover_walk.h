// The exact-cover walk under counting and listing, and under the engine's search:
// the engine's own interface, not the programs'.
//
// The walk always covers the lowest free cell next (or a free cell with a single free
// neighbour, which leaves fewer ways), with any piece still left, and gives up on a
// board as soon as one of its regions of connected free cells cannot be made of the
// pieces left. Every goal walks down to the last piece. The placement tables of an
// option word are filled at their first use; nothing is allocated.
//
// The walk's own word, open, holds the free cells and, in row 7, the bits of the
// pieces left (pieceBits).
#pragma once

#include "engine/cover.h"
#include "engine/placement_table.h"
#include "engine/regions.h"

#include <bit>
#include <cstdint>

// True when the pieces can cover exactly the free cells.
bool coverExists(const PlacementTable& table, Bitboard freeCells, PieceSet pieces);

// Like coverExists, and on a cover writes where those pieces lie into the cover;
// the placements of other pieces stay as they are.
bool findCover(const PlacementTable& table, Bitboard freeCells, PieceSet pieces, Cover& cover);

// What a walk is after: the first cover it meets, the number of all covers, or the
// first covers in the order of the plain search.
enum class WalkGoal { FIND_ONE, COUNT, KEEP_FIRST };

struct CoverWalk {
    const PlacementTable* table;
    WalkGoal goal;
    bool done;                      // FIND_ONE met a cover
    std::uint32_t count;            // covers met so far
    Placement chosen[PIECE_COUNT];  // where each piece lies now
    Cover* covers;                  // KEEP_FIRST: sorted, the first ones met
    std::uint32_t capacity;
    std::uint32_t kept;
    // KEEP_FIRST with a full buffer: only covers before its last one still matter, and
    // boundRank holds the ranks of that cover's placements.
    bool bounded;
    int boundRank[PIECE_COUNT];
};

// A walk over the placement table with nothing met yet.
// KEEP_FIRST also needs covers and capacity set, with a capacity above 0.
CoverWalk startWalk(const PlacementTable& table, WalkGoal goal);

// The entries the walk tries next on a board (open), those of the pieces left that
// fit: fitting[0] to fitting[count - 1] index entries and masks.
struct NextEntries {
    const BoardPlacement* entries;
    const Bitboard* masks;
    int count;
    std::uint16_t fitting[CELL_GROUP_CAPACITY];
};

// Next comes a free cell with a single free neighbour, whose few placements must all
// cover that neighbour too, or else the lowest free cell: whatever covers that one has
// it as its own lowest cell. Every cover has exactly one piece on the chosen cell, so
// every cover is met exactly once. At a dead end only the entries that cover it and
// its neighbour are looked at. The entries are the cell's (or the side's) from the
// first piece left to the last one, in one run: the piece bit in each mask leaves out
// those of pieces placed, and one loop of unknown length costs less than one for each
// piece.
inline void findNextEntries(const PlacementTable& table, Bitboard open, NextEntries& next) {
    const Bitboard freeCells = open & FULL_BOARD;
    const Bitboard deadEnds = deadEndCells(freeCells);
    const bool atDeadEnd = deadEnds != 0;
    const int cell = lowestCell(atDeadEnd ? deadEnds : freeCells);
    const std::uint16_t* group = &table.cellStart[cell * PIECE_COUNT];
    const std::uint16_t* entry = table.cellEntry;
    if (atDeadEnd) {
        group = deadEndGroup(table, cell, freeCells);
        entry = table.sideEntry;
    }
    next.entries = table.byPiece;
    next.masks = table.byPieceMask;
    const Bitboard* const masks = table.byPieceMask;
    int count = 0;
    const PieceSet left = piecesIn(open);
    const int end = group[std::bit_width(left)];
    for (int i = group[lowestPiece(left)]; i < end; ++i) {
        const std::uint16_t at = entry[i];
        next.fitting[count] = at;
        count += (masks[at] & ~open) == 0 ? 1 : 0;  // no cell taken, no piece placed
    }
    next.count = count;
}

// Walks every way of laying the pieces left on the free cells (both in open), for the
// walk's goal; FIND_ONE stops at the first cover, with done set and chosen holding it.
void walkCovers(CoverWalk& w, Bitboard open);

// walkCovers on free cells known to be one region (oneRegion), or not known to be.
void walkCoversIn(CoverWalk& w, Bitboard open, bool oneRegion);
