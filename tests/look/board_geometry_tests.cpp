#include "look/board_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Every edge of the base and of the cells, in units from the base's corner.
std::vector<int> baseEdges() {
    std::vector<int> edges{0, BASE_UNITS};
    for (int index = 0; index <= BOARD_SIZE; ++index) {
        edges.push_back(MARGIN_UNITS + cellEdgeUnits(index));
    }
    return edges;
}

// The icon is 16 pixels, the window's pixel-exact tests paint 256 and 512: there every
// edge of the board lands on a whole pixel. The pictures' sheets leave a board's margin
// between boards, MARGINS_PER_BASE of which make a base.
TEST(BoardGeometryTests, EveryEdgeLandsOnAWholePixelOfTheSidesInUse) {
    for (const int side : {16, 256, 512}) {
        for (const int edge : baseEdges()) {
            EXPECT_EQ(edge * side % BASE_UNITS, 0) << "edge " << edge << " on " << side;
        }
    }
    EXPECT_EQ(MARGINS_PER_BASE * MARGIN_UNITS, BASE_UNITS);
}

// Centred in its cell: the text's box, from the ascent above the baseline to the
// descent below it, leaves the same room above and below, to within a unit.
TEST(BoardGeometryTests, LabelTextStandsInTheMiddleOfItsCell) {
    const double ascent =
        static_cast<double>(LABEL_FONT_UNITS) * LABEL_FACE_ASCENT / LABEL_FACE_HEIGHT;
    const double descent =
        static_cast<double>(LABEL_FONT_UNITS) * LABEL_FACE_DESCENT / LABEL_FACE_HEIGHT;
    const double above = LABEL_BASELINE_UNITS - ascent;
    const double below = CELL_UNITS - (LABEL_BASELINE_UNITS + descent);
    EXPECT_GE(above, 0);
    EXPECT_GE(below, 0);
    EXPECT_LT(std::abs(above - below), 1.0) << above << " above, " << below << " below";
    EXPECT_EQ(2 * LABEL_X_UNITS, CELL_UNITS);
    // An em of the face is larger than its ascent and smaller than the font's height.
    EXPECT_GT(labelEmOfHeight(LABEL_FONT_UNITS), ascent);
    EXPECT_LT(labelEmOfHeight(LABEL_FONT_UNITS), LABEL_FONT_UNITS);
}

}  // namespace
