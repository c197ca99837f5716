/*
 * Builds a picture of a board as filled rectangles and texts, with German caption lines in a band
 * below it. drawBoard and drawHeatBoard size the picture with captionHeight, then pass it to
 * addBoard and addCaption, which append to its two lists. Areas go in from the bottom layer up:
 * base, free cells, the lines between them, pieces, the lines around pieces, frames of laid
 * pieces; another order would change what covers what. Measures are kept in units of a base 256
 * wide, and the BoardFrame turns them into pixels.
 */
#include "picture/picture.h"

#include "engine/options.h"
#include "engine/orientations.h"
#include "look/board_geometry.h"
#include "look/board_labels.h"
#include "look/colors.h"
#include "look/count_text.h"
#include "look/heading_text.h"
#include "look/piece_letters.h"
#include "look/rank_bands.h"
#include "picture/board_drawing.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>
#include <vector>

namespace {

// The board in the window's units, from the base's corner. A text size is an em, which
// is smaller than the height the window's label font is requested with.
constexpr double LABEL_EM_UNITS = labelEmOfHeight(LABEL_FONT_UNITS);
// These four widths are in board units and pass through widthOf, which keeps each at one pixel or
// more. At 512 pixels a side a unit is 2 pixels, so the dark band takes 4 and the white one shows
// 2 inside it.
constexpr int LAID_FRAME_UNITS = 2;  // the dark outer band
constexpr int LAID_INNER_UNITS = 1;  // the white band within it
constexpr int FREE_LINE_UNITS = 1;
constexpr int PIECE_LINE_UNITS = 1;

// The empty corner of the board, right of the days 29 to 31, where a cover's number
// stands: the middle of its four cells across and a label's baseline down.
constexpr int NUMBER_ROW = BOARD_SIZE - 1;
// Counted from the board's corner, not the base's: 96 + 64 = 160, halfway between column 3's left
// edge at 96 and the board's right edge at 224. The margin has to be added where it is used.
constexpr int NUMBER_X_UNITS = cellEdgeUnits(3) + 2 * CELL_UNITS;
static_assert((FULL_BOARD & cellAt(NUMBER_ROW, 3)) == 0 &&
                  (FULL_BOARD & cellAt(NUMBER_ROW, BOARD_SIZE - 1)) == 0,
              "the number's corner holds no board cell");

// The caption's band in units of a base as wide as the picture: two lines of text of
// an em of 10 units, a line's height apart, and a line's height more for a third.
constexpr int CAPTION_UNITS = 38;
// The baselines fall at 15 and 30 in a band of 38 units, and a third at 45 in a band of 53, so 8
// units stay below the last line either way.
constexpr double CAPTION_EM_UNITS = 10;
constexpr double CAPTION_FIRST_BASELINE_UNITS = 15;
constexpr double CAPTION_LINE_UNITS = 15;

// A band's width of units in pixels, at least one.
int widthOf(const BoardFrame& frame, int units) { return std::max(1, frame.x(units) - frame.x(0)); }

// Rows and columns outside the grid count as empty, so callers can ask for a neighbour at -1 or
// GRID_SIZE without a check of their own. The range test has to come before cellAt.
bool holds(Bitboard cells, int row, int column) {
    if (row < 0 || column < 0 || row >= GRID_SIZE || column >= GRID_SIZE) {
        return false;
    }
    return (cells & cellAt(row, column)) != 0;
}

// The cells as rectangles, one for each run of cells in a row.
std::vector<PictureRect> cellRuns(const BoardFrame& frame, Bitboard cells) {
    // Runs are joined along a row only, so a piece spanning three rows gives at least three
    // rectangles. Cells at columns 1 to 3 give one, from the left of column 1 to the right of
    // column 3.
    std::vector<PictureRect> rects;
    for (int row = 0; row < GRID_SIZE; ++row) {
        int column = 0;
        while (column < GRID_SIZE) {
            if (!holds(cells, row, column)) {
                ++column;
                continue;
            }
            const int first = column;
            // Stops at the grid's edge too, since holds is false at GRID_SIZE. Afterwards column
            // is one past the run, hence column - 1 for its last cell.
            while (holds(cells, row, column)) {
                ++column;
            }
            const PictureRect start = frame.cell(row, first);
            const PictureRect end = frame.cell(row, column - 1);
            rects.push_back(PictureRect{start.left, start.top, end.right, end.bottom});
        }
    }
    return rects;
}

// A frame of width pixels just inside the outline of the cells: a band along every
// side of a cell that no cell of the set shares, and a square in every inner corner.
std::vector<PictureRect> outlineBands(const BoardFrame& frame, Bitboard cells, int width) {
    // Each band lies within its own cell, so the frame never reaches into a neighbouring piece.
    // Bands overlap at outer corners, which does no harm as one area has one colour.
    std::vector<PictureRect> bands;
    for (int row = 0; row < GRID_SIZE; ++row) {
        for (int column = 0; column < GRID_SIZE; ++column) {
            if (!holds(cells, row, column)) {
                continue;
            }
            const PictureRect c = frame.cell(row, column);
            const bool up = holds(cells, row - 1, column);
            const bool down = holds(cells, row + 1, column);
            const bool left = holds(cells, row, column - 1);
            const bool right = holds(cells, row, column + 1);
            if (!up) {
                bands.push_back(PictureRect{c.left, c.top, c.right, c.top + width});
            }
            if (!down) {
                bands.push_back(PictureRect{c.left, c.bottom - width, c.right, c.bottom});
            }
            if (!left) {
                bands.push_back(PictureRect{c.left, c.top, c.left + width, c.bottom});
            }
            if (!right) {
                bands.push_back(PictureRect{c.right - width, c.top, c.right, c.bottom});
            }
            // Cells above and to the left but none diagonally between them: the outline turns
            // here, yet this cell has no band on either side. The neighbours' bands end at its
            // corner, and without the square the frame would have a notch. The three cases below
            // do the same for the other corners.
            if (up && left && !holds(cells, row - 1, column - 1)) {
                bands.push_back(PictureRect{c.left, c.top, c.left + width, c.top + width});
            }
            if (up && right && !holds(cells, row - 1, column + 1)) {
                bands.push_back(PictureRect{c.right - width, c.top, c.right, c.top + width});
            }
            if (down && left && !holds(cells, row + 1, column - 1)) {
                bands.push_back(PictureRect{c.left, c.bottom - width, c.left + width, c.bottom});
            }
            if (down && right && !holds(cells, row + 1, column + 1)) {
                bands.push_back(PictureRect{c.right - width, c.bottom - width, c.right, c.bottom});
            }
        }
    }
    return bands;
}

// The cell's rectangle comes from the frame in whole pixels, while the text's position and em stay
// fractional. The title goes with the area, not with the text.
void addLabel(Picture& picture, const BoardFrame& frame, int row, int column, Rgb color,
              std::string text, Rgb ink = RGB_BLACK, std::string title = {}) {
    const double scale = frame.scale();
    picture.areas.push_back(PictureArea{color, {frame.cell(row, column)}, std::move(title)});
    picture.texts.push_back(PictureText{frame.left + (cellStart(column) + LABEL_X_UNITS) * scale,
                                        frame.top + (cellStart(row) + LABEL_BASELINE_UNITS) * scale,
                                        LABEL_EM_UNITS * scale, TextAnchor::MIDDLE, ink,
                                        std::move(text)});
}

// The cell of a piece with the most neighbours in the piece, the first such in
// reading order: a middle cell, where the piece's mark stands.
int middleCell(Bitboard cells) {
    // Starting the best count at -1 lets a cell without neighbours win, so the result is -1 only
    // for an empty set.
    int best = -1;
    int bestTouching = -1;
    for (Bitboard rest = cells; rest != 0;) {
        const int cell = popLowestCell(rest);
        const int row = cell / GRID_SIZE;
        const int column = cell % GRID_SIZE;
        // Neighbours are looked up in cells, not in rest, which loses a cell with every turn of
        // the loop.
        const int touching = holds(cells, row - 1, column) + holds(cells, row + 1, column) +
                             holds(cells, row, column - 1) + holds(cells, row, column + 1);
        // Strictly greater keeps the earlier cell on a tie. In a rectangle three wide and two high
        // both middle cells have three neighbours, and the upper one is taken.
        if (touching > bestTouching) {
            best = cell;
            bestTouching = touching;
        }
    }
    return best;
}

// The letter of a piece that lies turned over, with its ': "E'".
std::string turnedLetter(int piece) { return std::string(1, pieceLetter(piece)) + "'"; }

// The cells of the pieces, by piece index; -1 for a free cell or one off the board.
int pieceAt(const PlacedBoard& board, int row, int column) {
    // Should two pieces claim a cell, the lower index wins. Positions outside the grid give -1 as
    // well, so pieceLines can ask beyond the last row and column.
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        if (holds(board.pieceCells[piece] & FULL_BOARD, row, column)) {
            return piece;
        }
    }
    return -1;
}

// Lines of lineWidth pixels along every edge where a piece meets another piece or a
// free cell, centred on it: where two pieces touch, their colours alone do not part
// them for every eye.
std::vector<PictureRect> pieceLines(const BoardFrame& frame, const PlacedBoard& board,
                                    int lineWidth) {
    std::vector<PictureRect> lines;
    // An odd width puts its extra pixel after the edge: 1 pixel lies wholly right of or below it,
    // 2 lie one on each side, 3 lie one before and two after.
    const int before = lineWidth / 2;
    for (int row = 0; row < GRID_SIZE; ++row) {
        for (int column = 0; column < GRID_SIZE; ++column) {
            if (!holds(FULL_BOARD, row, column)) {
                continue;
            }
            const int here = pieceAt(board, row, column);
            const PictureRect c = frame.cell(row, column);
            const int right = pieceAt(board, row, column + 1);
            // Looking only right and down visits each shared edge once. The outer edge of the
            // board gets no line, as the neighbour must be a board cell, and two free cells are
            // both -1 and so compare equal; their edge is left to freeLines.
            if (holds(FULL_BOARD, row, column + 1) && here != right && (here >= 0 || right >= 0)) {
                lines.push_back(
                    PictureRect{c.right - before, c.top, c.right - before + lineWidth, c.bottom});
            }
            const int down = pieceAt(board, row + 1, column);
            if (holds(FULL_BOARD, row + 1, column) && here != down && (here >= 0 || down >= 0)) {
                lines.push_back(
                    PictureRect{c.left, c.bottom - before, c.right, c.bottom - before + lineWidth});
            }
        }
    }
    return lines;
}

// Lines of lineWidth pixels along every edge that two free cells share, centred on it.
std::vector<PictureRect> freeLines(const BoardFrame& frame, Bitboard free, int lineWidth) {
    // Takes the edges pieceLines leaves out between free cells, so no edge gets a line from both.
    // Each pair is found from its left or upper cell.
    std::vector<PictureRect> lines;
    const int before = lineWidth / 2;
    for (int row = 0; row < GRID_SIZE; ++row) {
        for (int column = 0; column < GRID_SIZE; ++column) {
            if (!holds(free, row, column)) {
                continue;
            }
            const PictureRect c = frame.cell(row, column);
            if (holds(free, row, column + 1)) {
                lines.push_back(
                    PictureRect{c.right - before, c.top, c.right - before + lineWidth, c.bottom});
            }
            if (holds(free, row + 1, column)) {
                lines.push_back(
                    PictureRect{c.left, c.bottom - before, c.right, c.bottom - before + lineWidth});
            }
        }
    }
    return lines;
}

}  // namespace

// Appends to the picture and clears nothing, so a caller may have put other things there before. A
// null heat gives the ordinary labels; otherwise the free cells show counts.
void addBoard(Picture& picture, const PlacedBoard& board, const PictureCaption& caption,
              const BoardFrame& frame, const HeatCells* heat) {
    picture.areas.push_back(
        PictureArea{BOARD_BASE_COLOR,
                    {PictureRect{frame.x(0), frame.y(0), frame.x(BASE_UNITS), frame.y(BASE_UNITS)}},
                    {}});

    // Cells are cut to FULL_BOARD first, so bits outside the board neither cover a label nor get
    // drawn.
    Bitboard covered = 0;
    for (const Bitboard cells : board.pieceCells) {
        covered |= cells & FULL_BOARD;
    }
    const Bitboard free = FULL_BOARD & ~covered;
    // The marked cells follow the caption's date. Month 0 means no date: nothing is marked,
    // monthCell and dayCell are not called, and captionHeight gives no caption.
    const Bitboard date = caption.month == 0 ? 0 : monthCell(caption.month) | dayCell(caption.day);
    // Labels under a piece would be painted over; they are left out.
    for (int row = 0; row < BOARD_SIZE; ++row) {
        for (int column = 0; column < BOARD_SIZE; ++column) {
            const CellLabel label = labelAt(row, column);
            if (label.kind == LabelKind::NONE || !holds(free, row, column)) {
                continue;
            }
            // Zero stands for three cases here: no heat map, a date cell, or a cell with no
            // covers. The branches below tell them apart, and a date cell keeps its own look even
            // in a heat map. The counts are indexed by GRID_SIZE, although the loops run to
            // BOARD_SIZE.
            const std::uint32_t count = heat == nullptr || holds(date, row, column)
                                            ? 0
                                            : heat->counts[row * GRID_SIZE + column];
            if (count != 0) {
                // With most 216, a count of 100 falls in band (100 * 5 - 1) / 216 = 2, the teal,
                // whose weighted brightness of 110942 is below 128000 and gives white ink. A count
                // must not exceed most, or the band can run past the last one and turn grey.
                const Rgb color = bandColor(heatBand(count, heat->most));
                addLabel(picture, frame, row, column, color, std::to_string(count), inkOn(color),
                         labelText(label) + ": " + std::to_string(count));
            } else if (heat != nullptr && !holds(date, row, column)) {
                // The dot replaces the cell's label, so the title has to carry its name.
                addLabel(picture, frame, row, column, RGB_WHITE, "·", RGB_BLACK,
                         labelText(label) + ": 0");
            } else if (holds(date, row, column)) {
                addLabel(picture, frame, row, column, DATE_CELL_COLOR, labelText(label),
                         inkOn(DATE_CELL_COLOR));
            } else {
                addLabel(picture, frame, row, column, RGB_WHITE, labelText(label));
            }
        }
    }
    // Added after the cells' own areas, which would otherwise cover the half of each line lying on
    // them.
    picture.areas.push_back(
        PictureArea{FREE_LINE_COLOR, freeLines(frame, free, widthOf(frame, FREE_LINE_UNITS)), {}});
    // The number 0 means that none is shown. The column's position needs MARGIN_UNITS added, as
    // NUMBER_X_UNITS starts at the board's corner: 16 + 160 = 176 units from the base's left edge.
    if (board.number != 0) {
        const double scale = frame.scale();
        picture.texts.push_back(
            PictureText{frame.left + (MARGIN_UNITS + NUMBER_X_UNITS) * scale,
                        frame.top + (cellStart(NUMBER_ROW) + LABEL_BASELINE_UNITS) * scale,
                        LABEL_EM_UNITS * scale, TextAnchor::MIDDLE, RGB_BLACK,
                        "Lösung " + std::to_string(board.number)});
    }

    // Each piece in its colour, its letter in its middle cell.
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        const Bitboard cells = board.pieceCells[piece] & FULL_BOARD;
        // Skipping a piece that is off the board also keeps middleCell from returning -1, which
        // would give a meaningless row and column.
        if (cells == 0) {
            continue;
        }
        const bool turned = hasPiece(board.turned, piece);
        // The title spells out what the mark on the board shortens: "E umgedreht" for a piece
        // lettered E'.
        picture.areas.push_back(
            PictureArea{PIECE_COLORS[piece], cellRuns(frame, cells),
                        std::string(1, pieceLetter(piece)) + (turned ? " umgedreht" : "")});
        const int cell = middleCell(cells);
        const int row = cell / GRID_SIZE;
        const int column = cell % GRID_SIZE;
        const double scale = frame.scale();
        picture.texts.push_back(
            PictureText{frame.left + (cellStart(column) + LABEL_X_UNITS) * scale,
                        frame.top + (cellStart(row) + LABEL_BASELINE_UNITS) * scale,
                        LABEL_EM_UNITS * scale, TextAnchor::MIDDLE, pieceLetterColor(piece),
                        turned ? turnedLetter(piece) : std::string(1, pieceLetter(piece))});
    }
    // Drawn once all pieces are down, because a centred line reaches into the cells on both sides
    // and a piece added later would cover its half.
    picture.areas.push_back(PictureArea{
        PIECE_LINE_COLOR, pieceLines(frame, board, widthOf(frame, PIECE_LINE_UNITS)), {}});
    // A laid piece's frame: the white band as wide as the whole frame, the dark band
    // over its outer part.
    const int outer = widthOf(frame, LAID_FRAME_UNITS);
    // At small sizes both widths can come to the same pixel count, and the dark band would hide
    // the white one. At 64 pixels a side a unit is a quarter pixel: outer is 1, and outer + 1
    // makes whole 2.
    const int whole = std::max(outer + 1, widthOf(frame, LAID_FRAME_UNITS + LAID_INNER_UNITS));
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        const Bitboard cells = board.pieceCells[piece] & FULL_BOARD;
        if (cells != 0 && hasPiece(board.laid, piece)) {
            // White first over the full width, then dark over its outer part; in reverse the white
            // would cover the dark. Both follow the lines around the pieces, so that those do not
            // cut into the frame.
            picture.areas.push_back(
                PictureArea{LAID_FRAME_INNER_COLOR, outlineBands(frame, cells, whole), {}});
            picture.areas.push_back(
                PictureArea{LAID_FRAME_COLOR, outlineBands(frame, cells, outer), {}});
        }
    }
}

// The picture's height must already include captionHeight for the same caption and width, since
// the band fills everything from top down to the picture's lower edge.
void addCaption(Picture& picture, const PictureCaption& caption, PieceSet laidPieces,
                std::size_t shownCovers, int top) {
    if (captionHeight(caption, picture.width) == 0) {
        return;
    }
    picture.areas.push_back(
        PictureArea{RGB_WHITE, {PictureRect{0, top, picture.width, picture.height}}, {}});
    // The scale comes from the picture's whole width, not from a board's frame. At 512 pixels it
    // is 2: the text starts at 32, with an em of 20 and baselines 30, 60 and 90 below top.
    const double scale = static_cast<double>(picture.width) / BASE_UNITS;
    const double left = MARGIN_UNITS * scale;
    const double first = top + CAPTION_FIRST_BASELINE_UNITS * scale;
    picture.texts.push_back(PictureText{left, first, CAPTION_EM_UNITS * scale, TextAnchor::START,
                                        RGB_BLACK, captionHeading(caption, laidPieces)});
    picture.texts.push_back(PictureText{left, first + CAPTION_LINE_UNITS * scale,
                                        CAPTION_EM_UNITS * scale, TextAnchor::START, RGB_BLACK,
                                        captionSubject(caption, shownCovers)});
    // The same condition makes captionHeight add a line's height; the two have to change together,
    // or the third line falls outside the picture.
    if (caption.turnedPieces != 0) {
        picture.texts.push_back(PictureText{left, first + 2 * CAPTION_LINE_UNITS * scale,
                                            CAPTION_EM_UNITS * scale, TextAnchor::START, RGB_BLACK,
                                            captionTurned(caption)});
    }
}

// A PieceSet has one bit for each piece, so its bit count is the number laid. The month must be
// 1-12 here, as it picks an entry of MONTH_NAMES; addCaption has returned before this for month 0.
std::string captionHeading(const PictureCaption& caption, PieceSet laidPieces) {
    return headingText(caption.month, caption.day, caption.flip, std::popcount(laidPieces));
}

std::string captionSubject(const PictureCaption& caption, std::size_t shownCovers) {
    switch (caption.subject) {
    case PictureSubject::COVER:
        // A count of 0 leaves the total out; 49 gives "eine von 49 Lösungen".
        return caption.covers == 0   ? std::string("eine Lösung")
               : caption.covers == 1 ? std::string("die einzige Lösung")
                                     : "eine von " + coversText(caption.covers);
    case PictureSubject::HINT:
        return "Hinweis: " + piecesText(caption.hintPieces);
    case PictureSubject::COVERS: {
        if (caption.covers == 1) {
            return "die einzige Lösung";
        }
        std::string text = coversText(caption.covers);
        // With 49 covers, one shown adds ", die erste", 12 shown add ", die ersten 12", and all 49
        // shown add nothing. With no cover the text stays "keine Lösung".
        if (shownCovers == 1 && caption.covers > 1) {
            text += ", die erste";
        } else if (shownCovers < caption.covers) {
            text += ", die ersten " + std::to_string(shownCovers);
        }
        return text;
    }
    case PictureSubject::CHECKED:
        // Position 12 of 25061 reads "richtig gelöst: Lösung 12 von 25.061".
        return caption.covers == 1 ? std::string("richtig gelöst: die einzige Lösung")
                                   : "richtig gelöst: Lösung " + numberText(caption.position) +
                                         " von " + numberText(caption.covers);
    case PictureSubject::CARD:
    case PictureSubject::PLACES:
        // The caller supplies this line ready-made; it is not built from the counts.
        return caption.subjectLine;
    case PictureSubject::NO_COVER:
        break;
    }
    return coversText(0);
}

std::string captionTurned(const PictureCaption& caption) {
    if (caption.turnedPieces == 0) {
        return "";
    }
    // For a list of covers the caption explains the mark in general instead of naming pieces.
    if (caption.subject == PictureSubject::COVERS) {
        return "umgedreht: jedes Teil mit ' (etwa E')";
    }
    std::vector<std::string> letters;
    // Letters come out in index order, whatever order the pieces were laid in: A, C and E give
    // "umgedreht: A', C' und E'".
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        if (hasPiece(caption.turnedPieces, piece)) {
            letters.push_back(turnedLetter(piece));
        }
    }
    return "umgedreht: " + namesText(letters);
}

// Contrast as the web's accessibility guidelines reckon it, from relative luminance:
// (lighter + 0.05) / (darker + 0.05).
Rgb pieceLetterColor(int piece) {
    // Can differ from inkOn, which uses a plain weighted sum. The blue 60, 120, 240 sums to 115740
    // and would get white there; its luminance of about 0.21 gives a contrast of 4.1 against white
    // and 5.1 against black, so its letter is black.
    const Rgb color = PIECE_COLORS[piece];
    const auto linear = [](std::uint8_t channel) {
        const double c = channel / 255.0;
        // Undoes the sRGB curve, which is a straight line for the darkest channel values, up to 10
        // of 255, and a power above that.
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const double luminance =
        0.2126 * linear(color.red) + 0.7152 * linear(color.green) + 0.0722 * linear(color.blue);
    // Against white (luminance 1) and against black (0).
    return 1.05 / (luminance + 0.05) > (luminance + 0.05) / 0.05 ? RGB_WHITE : RGB_BLACK;
}

// Used both to size the picture and to decide whether addCaption writes at all, with 0 meaning no
// caption. Units are rounded to the nearest pixel: 38 units at a side of 512 give (19456 + 128) /
// 256 = 76, and 53 units give 106.
int captionHeight(const PictureCaption& caption, int side) {
    const int units =
        CAPTION_UNITS + (caption.turnedPieces != 0 ? static_cast<int>(CAPTION_LINE_UNITS) : 0);
    return caption.month == 0 || side < CAPTION_MIN_SIDE
               ? 0
               : std::max(1, (units * side + BASE_UNITS / 2) / BASE_UNITS);
}

// The board takes a square of side pixels at the top, and the caption's height is added below, so
// the picture is taller than side when there is a caption. The 1 passed to addCaption is the
// number of covers shown.
Picture drawBoard(const PlacedBoard& board, const PictureCaption& caption, int side) {
    Picture picture{side, side + captionHeight(caption, side), BOARD_BASE_COLOR, {}, {}};
    addBoard(picture, board, caption, BoardFrame{0, 0, side});
    addCaption(picture, caption, board.laid, 1, side);
    return picture;
}

// Same steps as drawBoard, except that addBoard gets the counts for the free cells. The height and
// the caption must be worked out from the same side here too.
Picture drawHeatBoard(const PlacedBoard& board, const HeatCells& heat,
                      const PictureCaption& caption, int side) {
    Picture picture{side, side + captionHeight(caption, side), BOARD_BASE_COLOR, {}, {}};
    addBoard(picture, board, caption, BoardFrame{0, 0, side}, &heat);
    addCaption(picture, caption, board.laid, 1, side);
    return picture;
}
