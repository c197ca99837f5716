#include "engine/plain_search.h"

bool setupBoard(PuzzleState& state, std::int32_t month, std::int32_t day) {
    if (!isBoardDate(month, day)) {
        return false;
    }
    state.board = dateFreeCells(month, day);
    return true;
}

// At the start of a cache line: how its few hot loops fall on 64-byte lines changes
// its speed by a third or more on some processors, so the reference's own speed must
// not move with whatever else is linked before it.
[[gnu::aligned(64)]] bool searchPlacements(PuzzleState& state) {
    Placement& p = state.placements[state.depth];
    const Orientation(&row)[ORIENTATION_COUNT] = state.orientations[state.depth];

    for (p.orientation = 0; p.orientation < ORIENTATION_COUNT; ++p.orientation) {
        if (!isUsable(row[p.orientation])) {
            continue;
        }
        Orientation moving = row[p.orientation];
        const std::int32_t columnLimit = GRID_SIZE - moving.width;
        const std::int32_t rowLimit = GRID_SIZE - moving.height;
        for (p.row = 0; p.row < rowLimit; ++p.row) {
            for (p.column = 0; p.column < columnLimit; ++p.column) {
                if (tryPlace(state.board, moving)) {
                    ++state.depth;
                    if (state.depth == PIECE_COUNT || searchPlacements(state)) {
                        return true;
                    }
                    --state.depth;
                    liftPiece(state.board, moving);
                }
                shiftCells(moving, 1);
            }
            // Back to column 0 of the next row: with the column steps, 8 positions in all.
            shiftCells(moving, GRID_SIZE - columnLimit);
        }
    }
    return false;
}
