// The pieces' letters, by piece index, as the terminal board, the messages and the
// pictures' tooltips name them. A piece the user laid shows its letter in lower case.
#pragma once

#include "engine/pieces.h"

constexpr char PIECE_LETTERS[PIECE_COUNT + 1] = "ABCDEFGH";

constexpr char pieceLetter(int piece) { return PIECE_LETTERS[piece]; }

constexpr char laidPieceLetter(int piece) {
    return static_cast<char>(PIECE_LETTERS[piece] - 'A' + 'a');
}
