// The board's geometry against the pixels it is drawn in. Every fact here is fixed when
// the program is compiled, so each is held when it is compiled, not when it runs.
#include "look/board_geometry.h"

namespace {

// Every edge of the base and of the cells, in units from the base's corner, lands on a
// whole pixel of a picture side pixels wide.
constexpr bool everyEdgeOnAWholePixel(int side) {
    if (BASE_UNITS * side % BASE_UNITS != 0) {
        return false;
    }
    for (int index = 0; index <= BOARD_SIZE; ++index) {
        if ((MARGIN_UNITS + cellEdgeUnits(index)) * side % BASE_UNITS != 0) {
            return false;
        }
    }
    return true;
}

// The icon is 16 pixels, the window's pixel-exact tests paint 256 and 512.
static_assert(everyEdgeOnAWholePixel(16) && everyEdgeOnAWholePixel(256) &&
                  everyEdgeOnAWholePixel(512),
              "every edge of the board on a whole pixel of the sides in use");
// (That the pictures' sheets leave gaps of whole margins, board_geometry.h holds.)

// Centred in its cell: the text's box, from the ascent above the baseline to the
// descent below it, leaves the same room above and below, to within a unit.
constexpr double ASCENT = static_cast<double>(LABEL_FONT_UNITS) * LABEL_FACE_ASCENT /
                          LABEL_FACE_HEIGHT;
constexpr double DESCENT = static_cast<double>(LABEL_FONT_UNITS) * LABEL_FACE_DESCENT /
                           LABEL_FACE_HEIGHT;
constexpr double ROOM_ABOVE = LABEL_BASELINE_UNITS - ASCENT;
constexpr double ROOM_BELOW = CELL_UNITS - (LABEL_BASELINE_UNITS + DESCENT);
static_assert(ROOM_ABOVE >= 0 && ROOM_BELOW >= 0, "the label's text inside its cell");
static_assert(ROOM_ABOVE - ROOM_BELOW < 1.0 && ROOM_BELOW - ROOM_ABOVE < 1.0,
              "the label's text in the middle of its cell's height");
static_assert(2 * LABEL_X_UNITS == CELL_UNITS, "the label centred across its cell");
// An em of the face is larger than its ascent and smaller than the font's height.
static_assert(labelEmOfHeight(LABEL_FONT_UNITS) > ASCENT &&
                  labelEmOfHeight(LABEL_FONT_UNITS) < LABEL_FONT_UNITS,
              "an em between the ascent and the font's height");

}  // namespace
