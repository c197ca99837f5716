// The board in its drawing units, as the window, the pictures and the icon lay it out:
// square cells, the 7 x 7 board and the grey base with a margin all round. The window
// maps the units onto its client area, the pictures and the icon onto pixels.
//
// Board units run from the top left corner of the board's first cell; the base begins
// MARGIN_UNITS before it in both directions.
#pragma once

#include "engine/bitboard.h"
#include "look/label_font.h"

constexpr int CELL_UNITS = 32;    // a cell's side
constexpr int MARGIN_UNITS = 16;  // the grey base around the board

constexpr int BOARD_UNITS = BOARD_SIZE * CELL_UNITS;
constexpr int BASE_UNITS = BOARD_UNITS + 2 * MARGIN_UNITS;
constexpr int BOARD_CENTRE_UNITS = BOARD_UNITS / 2;  // in both directions
constexpr int MARGINS_PER_BASE = BASE_UNITS / MARGIN_UNITS;

// The label font's height (ascent plus descent) is five eighths of a cell. A label is
// centred across its cell, and its text stands in the middle of the cell's height:
// the font's height centred, the baseline below the ascent.
constexpr int LABEL_FONT_UNITS = CELL_UNITS * 5 / 8;
constexpr int LABEL_X_UNITS = CELL_UNITS / 2;
constexpr int LABEL_BASELINE_UNITS =
    (CELL_UNITS - LABEL_FONT_UNITS) / 2 + labelAscentOfHeight(LABEL_FONT_UNITS);

// The window's mapping, the tests' pixel-exact boards and the icon's whole pixels are
// laid out for a base of 256 units: a client area of 256 or 512 pixels shows one or two
// pixels a unit, and an icon of 16 pixels gives each cell 2 and the margin 1.
static_assert(BASE_UNITS == 256 && BOARD_CENTRE_UNITS == 112, "a base of 256 units");
static_assert(BASE_UNITS % MARGIN_UNITS == 0, "a sheet's gaps are whole margins");
// The labels the window's tests and the pictures were measured with.
static_assert(LABEL_FONT_UNITS == 20 && LABEL_BASELINE_UNITS == 22, "labels of 20 on 22");
static_assert(LABEL_BASELINE_UNITS + LABEL_FONT_UNITS - labelAscentOfHeight(LABEL_FONT_UNITS) <=
                  CELL_UNITS,
              "a label's descent stays inside its cell");

// Where column or row index begins, from the board's corner; index BOARD_SIZE is the
// board's far edge.
constexpr int cellEdgeUnits(int index) { return CELL_UNITS * index; }
