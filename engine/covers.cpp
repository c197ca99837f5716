#include "engine/covers.h"

#include "engine/puzzle.h"

#include <bit>

namespace {

constexpr int RECTANGLE_PIECE = 0;
constexpr int RECTANGLE_CELLS = 6;
constexpr int PENTOMINO_CELLS = 5;

// The cells and their neighbours above, below, left and right. Only free cells are
// ever spread, and they lie in columns 0-6 of rows 0-6, so a step that leaves a row
// lands in column 7 or row 7, which are never free.
constexpr Bitboard withNeighbours(Bitboard cells) {
    return cells | cells << 1 | cells >> 1 | cells << GRID_SIZE | cells >> GRID_SIZE;
}

// True when the cells are exactly one placement of a piece left.
bool isPieceLeft(const PlacementTable& table, Bitboard cells, std::uint32_t pieces) {
    const std::uint16_t* group = &table.cellStart[lowestCell(cells) * PIECE_COUNT];
    for (std::uint32_t left = pieces; left != 0; left &= left - 1) {
        const int piece = std::countr_zero(left);
        for (int i = group[piece]; i < group[piece + 1]; ++i) {
            if (table.byCell[i].cells == cells) {
                return true;
            }
        }
    }
    return false;
}

// The free cells with exactly one free neighbour. (A shift that leaves a row lands in
// column 7, which is never free.)
constexpr Bitboard deadEndCells(Bitboard freeCells) {
    const Bitboard left = freeCells << 1;  // cells whose left neighbour is free
    const Bitboard right = freeCells >> 1;
    const Bitboard above = freeCells << GRID_SIZE;
    const Bitboard below = freeCells >> GRID_SIZE;
    const Bitboard atLeastOne = left | right | above | below;
    const Bitboard atLeastTwo = (left & right) | ((left | right) & (above | below)) | (above & below);
    return freeCells & atLeastOne & ~atLeastTwo;
}

enum class WalkGoal { FIND_ONE, COUNT, KEEP_FIRST };

struct CoverWalk {
    const PlacementTable* table;
    WalkGoal goal;
    bool done;                                   // FIND_ONE met a cover
    std::uint32_t count;                         // covers met so far
    const BoardPlacement* chosen[PIECE_COUNT];   // the current piece of each index
    Cover* covers;                               // KEEP_FIRST: sorted, the first ones met
    std::uint32_t capacity;
    std::uint32_t kept;
};

// Puts the cover just completed into the sorted buffer, unless it is full and the
// cover comes after all of it.
void keepCover(CoverWalk& w) {
    Cover cover{};
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        cover.placements[piece] = w.chosen[piece]->placement;
    }
    std::uint32_t at = w.kept;
    if (at == w.capacity) {
        if (at == 0 || !coverPrecedes(cover, w.covers[at - 1])) {
            return;
        }
        --at;  // the last one drops out
    } else {
        ++w.kept;
    }
    for (; at > 0 && coverPrecedes(cover, w.covers[at - 1]); --at) {
        w.covers[at] = w.covers[at - 1];
    }
    w.covers[at] = cover;
}

void walkCovers(CoverWalk& w, Bitboard freeCells, std::uint32_t pieces) {
    if (freeCells == 0) {
        ++w.count;
        if (w.goal == WalkGoal::FIND_ONE) {
            w.done = true;
        } else if (w.goal == WalkGoal::KEEP_FIRST) {
            keepCover(w);
        }
        return;
    }
    // Next comes a free cell with a single free neighbour, whose few placements must
    // all cover that neighbour too, or else the lowest free cell: whatever covers that
    // one has it as its own lowest cell. Every cover has exactly one piece on the
    // chosen cell, so every cover is met exactly once.
    const Bitboard deadEnds = deadEndCells(freeCells);
    const bool atDeadEnd = deadEnds != 0;
    const int cell = lowestCell(atDeadEnd ? deadEnds : freeCells);
    const std::uint16_t* group =
        &(atDeadEnd ? w.table->onCellStart : w.table->cellStart)[cell * PIECE_COUNT];
    const BoardPlacement* entries = atDeadEnd ? w.table->onCell : w.table->byCell;
    for (std::uint32_t left = pieces; left != 0; left &= left - 1) {
        const int piece = std::countr_zero(left);
        const std::uint32_t rest = pieces & ~(1u << piece);
        for (int i = group[piece]; i < group[piece + 1]; ++i) {
            const BoardPlacement& e = entries[i];
            if ((e.cells & ~freeCells) != 0) {
                continue;
            }
            const Bitboard stillFree = freeCells & ~e.cells;
            if (!regionsCanBeFilled(*w.table, stillFree, rest)) {
                continue;
            }
            w.chosen[piece] = &e;
            walkCovers(w, stillFree, rest);
            if (w.done) {
                return;
            }
        }
    }
}

CoverWalk startWalk(std::uint16_t options, WalkGoal goal) {
    CoverWalk w{};
    w.table = &placementTableFor(options);
    w.goal = goal;
    return w;
}

}  // namespace

bool coverPrecedes(const Cover& a, const Cover& b) {
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        const int rankA = placementRank(a.placements[piece]);
        const int rankB = placementRank(b.placements[piece]);
        if (rankA != rankB) {
            return rankA < rankB;
        }
    }
    return false;
}

bool regionsCanBeFilled(const PlacementTable& table, Bitboard freeCells, std::uint32_t pieces) {
    const bool rectangleLeft = (pieces & (1u << RECTANGLE_PIECE)) != 0;
    while (freeCells != 0) {
        Bitboard region = freeCells & (~freeCells + 1);  // the lowest free cell
        for (;;) {
            const Bitboard grown = withNeighbours(region) & freeCells;
            if (grown == region) {
                break;
            }
            region = grown;
        }
        const int size = cellCount(region);
        if (size <= RECTANGLE_CELLS) {
            if (!isPieceLeft(table, region, pieces)) {
                return false;
            }
        } else {
            const int beyondFives = size % PENTOMINO_CELLS;
            if (beyondFives != 0 && !(rectangleLeft && beyondFives == RECTANGLE_CELLS % PENTOMINO_CELLS)) {
                return false;
            }
        }
        freeCells &= ~region;
    }
    return true;
}

bool coverExists(const PlacementTable& table, Bitboard freeCells, std::uint32_t pieces) {
    CoverWalk w{};
    w.table = &table;
    w.goal = WalkGoal::FIND_ONE;
    walkCovers(w, freeCells, pieces);
    return w.done;
}

bool countCovers(std::int32_t month, std::int32_t day, std::uint16_t options,
                 std::uint32_t& count) {
    PuzzleState board{};
    if (!setupBoard(board, month, day)) {
        return false;
    }
    CoverWalk w = startWalk(options, WalkGoal::COUNT);
    walkCovers(w, board.board, ALL_PIECES);
    count = w.count;
    return true;
}

bool listCovers(std::int32_t month, std::int32_t day, std::uint16_t options, Cover* covers,
                std::uint32_t capacity, std::uint32_t& listed) {
    PuzzleState board{};
    if (!setupBoard(board, month, day)) {
        return false;
    }
    CoverWalk w = startWalk(options, WalkGoal::KEEP_FIRST);
    w.covers = covers;
    w.capacity = capacity;
    walkCovers(w, board.board, ALL_PIECES);
    listed = w.kept;
    return true;
}
