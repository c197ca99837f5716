/*
 * Lays boards out row by row in a nearly square grid and puts the caption below, all in one
 * Picture whose width is fixed and whose height follows from the rows.
 */
#include "picture/picture.h"

#include "look/board_geometry.h"
#include "picture/board_drawing.h"

#include <algorithm>
#include <vector>

Picture drawSheet(const std::vector<PlacedBoard>& boards, const PictureCaption& caption, int side) {
    const int count = std::max<int>(1, static_cast<int>(boards.size()));
    int columns = 1;
    // The smallest square that holds count: 5 boards give 3 columns and, rounded up, 2 rows.
    while (columns * columns < count) {
        ++columns;
    }
    const int rows = (count + columns - 1) / columns;
    // Between boards and round them a white gap of a board's margin: side pixels hold
    // columns boards and columns + 1 gaps of a margin each.
    const int boardSide =
        std::max(1, MARGINS_PER_BASE * side / ((MARGINS_PER_BASE + 1) * columns + 1));
    const int gap = std::max(1, boardSide / MARGINS_PER_BASE);
    // Pixels lost to rounding go to the outer edges, so the gaps between boards stay equal.
    const int inset = (side - columns * boardSide - (columns - 1) * gap) / 2;
    const int boardsHeight = 2 * inset + rows * boardSide + (rows - 1) * gap;
    Picture picture{side, boardsHeight + captionHeight(caption, side), RGB_WHITE, {}, {}};
    const PlacedBoard empty{};
    for (int i = 0; i < count; ++i) {
        const BoardFrame frame{inset + (i % columns) * (boardSide + gap),
                               inset + (i / columns) * (boardSide + gap), boardSide};
        addBoard(picture, boards.empty() ? empty : boards[static_cast<std::size_t>(i)], caption,
                 frame);
    }
    // The caption gets the first board's laid pieces for the whole sheet; an empty list passes 0
    // boards, though one is drawn.
    addCaption(picture, caption, boards.empty() ? 0 : boards.front().laid, boards.size(),
               boardsHeight);
    return picture;
}
