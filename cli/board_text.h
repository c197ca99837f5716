// The board as a terminal shows it, and the legend of the pieces.
//
// Every cell is three characters wide and one line high, with a line of its own
// between two rows and a column between two cells, so that a cell is about square.
// A piece's cells are joined: between two of its cells the gap belongs to the piece
// (in its colour), and lines are drawn only where two pieces or a label meet. Each
// piece cell shows the piece's letter, in lower case for a piece the user laid, each
// free cell its label, and a piece that lies turned over a ' after its letter. On a
// board with other cells free, the date's two cells can be framed as »Dez« and » 25«:
// the column lines beside them are » and «, so the board keeps its width; with colour
// they are dark ochre as in the pictures. No line ends in a space.
#pragma once

#include "cli/console.h"
#include "cli/screen_text.h"
#include "engine/bitboard.h"
#include "engine/orientations.h"
#include "engine/pieces.h"
#include "look/colors.h"
#include "look/placed_board.h"

#include <string>

// The nearest of the 240 colours of xterm's palette beyond the basic sixteen: its
// 6 × 6 × 6 cube (16 to 231, levels 0, 95, 135, 175, 215, 255) or its ramp of greys
// (232 to 255, from 8 in steps of 10), by the squared distance of red, green and blue.
int paletteIndex(Rgb color);

// The escape sequence of a cell in the background colour, its text in black or white as
// reads best on it (inkOn): the colour itself (FULL) or its nearest in the palette
// (PALETTE).
std::string backgroundSequence(Rgb background, ColorDepth depth);

// A piece's letter as its cells show it: "E", in lower case when laid by the user,
// followed by ' when it lies turned over ("e'").
std::string boardLetter(const PlacedBoard& cells, int piece);

// The board, one line after another, each ended by a line feed; with colour the
// pieces are filled with their colours through terminal escape sequences.
std::string boardText(const PlacedBoard& cells, ColorDepth depth);

// A number for each free cell of a board, by cell index (row * GRID_SIZE + column),
// shown in place of its label on the colour of its part of the range up to most, as
// a heat map in the year's colours (look/rank_bands.h: heatBand); 0 shows as a dot.
struct CellNumbers {
    std::uint32_t counts[GRID_CELL_COUNT];
    std::uint32_t most;
};

// The board as boardText draws it, its free cells but the framed date's showing their
// numbers instead of their labels.
std::string numberedBoardText(const PlacedBoard& cells, const CellNumbers& numbers,
                              ColorDepth depth);

// The letters and shapes of the pieces as they lie face up (orientation 0): a title
// line, then the eight shapes side by side, two characters to a cell; where they do
// not fit in columns, in blocks of four (or fewer) pieces, a blank line between two.
std::string legendText(ColorDepth depth, std::size_t columns = SCREEN_COLUMNS);

// The line under the legend when some pieces were laid by the user.
extern const char LAID_NOTE[];

// The line under the legend of several boards when a piece lies turned over on one.
extern const char TURNED_NOTE[];

// The line under the legend of a board whose date is framed: "Die Zellen des Datums,
// »Dez« und »25«, bleiben frei."; empty when it is not.
std::string dateNote(const PlacedBoard& cells);
