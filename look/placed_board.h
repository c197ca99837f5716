// One board as every view draws it, the window, the pictures and the terminal: the
// cells of each piece on it, which of them the user laid and which lie turned over,
// the date's cells where they are marked, and the cover's number where it is shown.
#pragma once

#include "engine/bitboard.h"
#include "engine/orientations.h"
#include "engine/pieces.h"

#include <cstdint>

struct PlacedBoard {
    Bitboard pieceCells[PIECE_COUNT];  // 0 for a piece not on the board
    PieceSet laid;                     // the pieces laid by the user (--piece)
    PieceSet turned;                   // the pieces that lie turned over
    Bitboard date;                     // the date's cells where marked; 0 for none
    std::uint32_t number;              // the cover's number in the list; 0 for none
};

// The pieces in shown at their placements, those in laid as laid by the user, and
// which of them lie turned over. A placement whose orientation names no entry of its
// row (what a search that found no cover leaves behind) puts its piece off the board.
inline PlacedBoard placedBoardOf(const Placement (&placements)[PIECE_COUNT], PieceSet shown,
                                 PieceSet laid) {
    PlacedBoard board{};
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        const Placement& placement = placements[piece];
        if (!hasPiece(shown, piece) || placement.orientation < 0 ||
            placement.orientation >= ORIENTATION_COUNT) {
            continue;
        }
        board.pieceCells[piece] = placementCells(piece, placement);
        if (isTurnedOver(piece, placement.orientation)) {
            board.turned |= 1u << piece;
        }
    }
    board.laid = laid;
    return board;
}
