/*
 * Judges a finished set of placements from the orientation table and the board masks alone.
 * coverProblem takes the pieces in index order, collects their cells and returns the first problem
 * it meets. Its checks build on each other: index, usability and box are tested before placedCells
 * shifts the shape.
 */
#include "tests/support/cover_check.h"

Bitboard placedCells(const PuzzleState& state, int piece) {
    const Placement& p = state.placements[piece];
    if (p.orientation < 0 || p.orientation >= ORIENTATION_COUNT) {
        return 0;
    }
    const Orientation& o = state.orientations[piece][p.orientation];
    // One row down is GRID_SIZE bits and one column is one bit. Row and column are not checked
    // here, so callers must pass a valid position.
    return o.cells << (GRID_SIZE * p.row + p.column);
}

std::string coverProblem(const PuzzleState& state, int month, int day) {
    Bitboard covered = 0;
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        const Placement& p = state.placements[piece];
        const std::string name = "piece " + std::to_string(piece);
        if (p.orientation < 0 || p.orientation >= ORIENTATION_COUNT) {
            return name + ": orientation " + std::to_string(p.orientation) + " is no entry";
        }
        const Orientation& o = state.orientations[piece][p.orientation];
        if (!isUsable(o)) {
            return name + ": orientation " + std::to_string(p.orientation) + " is disabled";
        }
        // Must precede the shift: a negative amount is undefined, and a shape too far right could
        // spill into the next row.
        if (p.column < 0 || p.row < 0 || p.column + o.width > BOARD_SIZE ||
            p.row + o.height > BOARD_SIZE) {
            return name + ": lies outside the board's box";
        }
        const Bitboard cells = placedCells(state, piece);
        if ((cells & ~FULL_BOARD) != 0) {
            return name + ": covers a position that is no cell";
        }
        if ((cells & covered) != 0) {
            return name + ": overlaps an earlier piece";
        }
        covered |= cells;
    }
    const Bitboard wanted = FULL_BOARD & ~monthCell(month) & ~dayCell(day);
    if (covered != wanted) {
        return "the pieces do not cover exactly the board without the date";
    }
    return {};
}
