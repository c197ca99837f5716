// Pieces the user has already laid (--piece), named by the labels of the cells they
// cover as the board prints them: Jan,Feb,Mär,Jul,Aug,Sep or 24,25,29,30,31. Month
// labels in any case, also by their German names; blanks around a label are allowed.
//
// The cells name the piece and where it lies: every piece has a shape of its own.
// A list is refused, with a message that quotes it, when a label is unknown or named
// twice, when the cells are no piece's or only a turned-over piece's without --flip,
// when the piece is laid twice, when two pieces share a cell, and when a piece lies
// on the date's cells.
#pragma once

#include "cli/refusal.h"
#include "date/calendar.h"
#include "engine/bitboard.h"
#include "engine/covers.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct LaidPieces {
    PieceSet pieces;  // the pieces laid
    Cover cover;      // where each laid piece lies; the others as in Cover{}
    Bitboard cells;   // the cells of all laid pieces
};

// The outcome of reading the lists of --piece.
struct PieceReading {
    bool understood;
    LaidPieces laid;  // when understood
    Refusal refusal;  // otherwise
};

// Reads the lists given with --piece (the text after "=", one list each) for a date,
// with turned-over pieces only when the option word allows them.
PieceReading readLaidPieces(const std::vector<std::string_view>& lists, MonthDay date,
                            std::uint16_t options);

// The labels of the cells in the order of the board, left to right and top to
// bottom, joined by ", ": "24, 25, 29, 30, 31".
std::string cellsText(Bitboard cells);

// The same labels joined by "," as --piece takes them: "24,25,29,30,31".
std::string pieceArgument(Bitboard cells);
