// The board view: paints the board, its labels and the pieces of a cover on any device
// context. It draws what it is given and keeps nothing; the window's paint handler
// passes the board of the global record's puzzle, its search result and font.
//
// Everything is drawn in the board's own units (look/board_geometry.h), from the top
// left corner of the board; the grey base reaches its margin beyond the board all round.
// The mapping scales the base to the shorter side of the client area and centres it.
#pragma once

#include "engine/bitboard.h"
#include "look/colors.h"
#include "look/placed_board.h"
#include "view/label_font.h"

#include <windows.h>

// A colour of the board's look as GDI takes it.
constexpr COLORREF colorRefOf(Rgb color) { return RGB(color.red, color.green, color.blue); }

// The date on the board and what the last search for it answered.
struct BoardDate {
    int month;    // 1-12
    int day;      // 1-31
    bool solved;  // whether the board's pieces are a cover of this date
};

// The drawing of one paint: the board mapped onto the client rectangle, the grey base,
// the 43 labels in the user's locale in the label font, dated in the year of `today`,
// and then either the eight pieces over them or, when the search found no cover, the
// look of a date without one. Leaves the mapping in place.
void paintContent(HDC dc, const RECT& client, const PlacedBoard& board, const BoardDate& shown,
                  const SYSTEMTIME& today, HFONT labelFont);

// Maps the board's units onto the client rectangle, as many pixels each way, centred.
void mapBoard(HDC dc, const RECT& client);

// The 12 month and the 31 day labels, each on its white cell, in the label font. The
// labels are dates of the year of `today`; the day labels are December's. A label wider
// than its cell is drawn in the same face at the largest height that fits it.
void drawLabels(HDC dc, const SYSTEMTIME& today, HFONT labelFont);

// A date without a cover: every cell but the date's two is drawn as the base, grey, its
// label dimmed, so that the two free cells stand out as on a solved board.
void drawBlockedCells(HDC dc, const BoardDate& shown, const SYSTEMTIME& today, HFONT labelFont);

// The pieces of the board, each in its colour.
void drawPieces(HDC dc, const PlacedBoard& board);

// Fills every cell of the set in the colour of colorIndex.
void fillCells(HDC dc, Bitboard cells, int colorIndex);

// Fills one board cell with the colour of colorIndex, with a brush of its own.
void fillCell(HDC dc, int column, int row, int colorIndex);
