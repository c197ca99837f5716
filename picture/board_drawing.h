// What the board's and the sheet's pictures share: where a board lies in a picture,
// a board with its pieces, labels and lines, and the caption's band below.
#pragma once

#include "look/board_geometry.h"
#include "picture/picture.h"

#include <cstddef>

// Where a cell's column or row begins on the base.
constexpr int cellStart(int index) { return MARGIN_UNITS + cellEdgeUnits(index); }

// Where a board of side pixels lies in a picture, and its units in pixels: every edge
// is rounded on its own, so cells that touch in units touch in pixels.
struct BoardFrame {
    int left;
    int top;
    int side;

    int x(int units) const { return left + (units * side + BASE_UNITS / 2) / BASE_UNITS; }
    int y(int units) const { return top + (units * side + BASE_UNITS / 2) / BASE_UNITS; }
    double scale() const { return static_cast<double>(side) / BASE_UNITS; }

    PictureRect cell(int row, int column) const {
        const int cellLeft = cellStart(column);
        const int cellTop = cellStart(row);
        return PictureRect{x(cellLeft), y(cellTop), x(cellLeft + CELL_UNITS),
                           y(cellTop + CELL_UNITS)};
    }
};

// A board on its base at the frame: free cells' labels (the date's in ochre) and the
// lines between them, each piece as one area of its colour with its letter, the lines
// around the pieces, the laid pieces' frames and the cover's number. With heat, each free cell but
// the date's shows its number instead of its label, in the colour of its part.
void addBoard(Picture& picture, const PlacedBoard& board, const PictureCaption& caption,
              const BoardFrame& frame, const HeatCells* heat = nullptr);

// The caption's band from top to the picture's bottom, white, its lines on it.
void addCaption(Picture& picture, const PictureCaption& caption, PieceSet laidPieces,
                std::size_t shownCovers, int top);
