// Every cover of a date: counting them, listing them in the order of the plain
// search, and the test whether the rest of a board can still be covered.
//
// Two covers are distinct when some piece lies on other cells. The order of covers
// is the order in which the plain search would meet them: compare piece 0's
// (orientation, row, column), then piece 1's, and so on. Because no two usable
// orientations of a piece cover the same cells, that order is strict.
//
// Covers are found by an exact-cover walk, not by the plain search: it always covers
// the lowest free cell next, with any piece still left, and gives up on a board as
// soon as one of its regions of connected free cells cannot be made of the pieces
// left. Counting and the test whether a board can be covered look the last two
// pieces up in a table instead of walking them (engine/pair_table.h). Nothing here
// allocates; the placement tables are built at compile time, the table of the last
// two pieces once at start-up.
#pragma once

#include "engine/placement_table.h"

#include <cstdint>

// All eight pieces, one bit per piece index.
constexpr std::uint32_t ALL_PIECES = (1u << PIECE_COUNT) - 1;

// One cover: placements[i] is where piece i lies, as in PuzzleState.
struct Cover {
    Placement placements[PIECE_COUNT];
};

// True when a comes before b in the order of the plain search.
bool coverPrecedes(const Cover& a, const Cover& b);

// False when the free cells fall into a region of connected cells that the pieces
// left (one bit per piece index) cannot fill: a region of up to six cells that is no
// placement of a piece left, or a larger one whose size is neither a multiple of 5
// nor, while the six-cell rectangle (piece 0) is left, a multiple of 5 plus 6. True
// says only that no region is ruled out this way.
bool regionsCanBeFilled(const PlacementTable& table, Bitboard freeCells, std::uint32_t pieces);

// True when the pieces (one bit per piece index) can cover exactly the free cells.
bool coverExists(const PlacementTable& table, Bitboard freeCells, std::uint32_t pieces);

// Like coverExists, and on a cover writes where those pieces lie into the cover;
// the placements of other pieces stay as they are.
bool findCover(const PlacementTable& table, Bitboard freeCells, std::uint32_t pieces,
               Cover& cover);

// The number of covers of the board for a month (1-12) and a day (1-31), with
// turned-over pieces only when the option word allows them. False, with count
// untouched, for a month or day out of range.
bool countCovers(std::int32_t month, std::int32_t day, std::uint16_t options,
                 std::uint32_t& count);

// The first covers of the date in the order of the plain search, at most capacity of
// them, into the caller's buffer; listed says how many were written: all covers of
// the date when they fit. False, with nothing written, for a month or day out of
// range.
bool listCovers(std::int32_t month, std::int32_t day, std::uint16_t options, Cover* covers,
                std::uint32_t capacity, std::uint32_t& listed);
