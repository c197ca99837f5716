#include "picture/picture.h"

#include "engine/options.h"
#include "engine/orientations.h"
#include "look/board_geometry.h"
#include "look/board_labels.h"
#include "look/count_text.h"
#include "look/heading_text.h"
#include "look/piece_colors.h"
#include "look/piece_letters.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>

namespace {

// The board in the window's units, from the base's corner. A text size is an em, which
// is smaller than the height the window's label font is requested with.
constexpr double LABEL_EM_UNITS = labelEmOfHeight(LABEL_FONT_UNITS);
constexpr int LAID_FRAME_UNITS = 2;  // the dark outer band
constexpr int LAID_INNER_UNITS = 1;  // the white band within it
constexpr int FREE_LINE_UNITS = 1;

// The empty corner of the board, right of the days 29 to 31, where a cover's number
// stands: the middle of its four cells across and a label's baseline down.
constexpr int NUMBER_ROW = BOARD_SIZE - 1;
constexpr int NUMBER_X_UNITS = cellEdgeUnits(3) + 2 * CELL_UNITS;
static_assert((FULL_BOARD & cellAt(NUMBER_ROW, 3)) == 0 &&
                  (FULL_BOARD & cellAt(NUMBER_ROW, BOARD_SIZE - 1)) == 0,
              "the number's corner holds no board cell");

// The caption's band in units of a base as wide as the picture: two lines of text of
// an em of 10 units, a line's height apart.
constexpr int CAPTION_UNITS = 38;
constexpr double CAPTION_EM_UNITS = 10;
constexpr double CAPTION_FIRST_BASELINE_UNITS = 15;
constexpr double CAPTION_LINE_UNITS = 15;

// Where a cell's column or row begins on the base.
constexpr int cellStart(int index) { return MARGIN_UNITS + cellEdgeUnits(index); }

constexpr PictureColor pieceColor(int piece) {
    const std::uint32_t color = PIECE_COLORS[piece];
    return PictureColor{static_cast<std::uint8_t>(colorRed(color)),
                        static_cast<std::uint8_t>(colorGreen(color)),
                        static_cast<std::uint8_t>(colorBlue(color))};
}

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

// A band's width of units in pixels, at least one.
int widthOf(const BoardFrame& frame, int units) { return std::max(1, frame.x(units) - frame.x(0)); }

bool holds(Bitboard cells, int row, int column) {
    if (row < 0 || column < 0 || row >= GRID_SIZE || column >= GRID_SIZE) {
        return false;
    }
    return (cells & cellAt(row, column)) != 0;
}

// The cells as rectangles, one for each run of cells in a row.
std::vector<PictureRect> cellRuns(const BoardFrame& frame, Bitboard cells) {
    std::vector<PictureRect> rects;
    for (int row = 0; row < GRID_SIZE; ++row) {
        int column = 0;
        while (column < GRID_SIZE) {
            if (!holds(cells, row, column)) {
                ++column;
                continue;
            }
            const int first = column;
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
            if (!up)
                bands.push_back(PictureRect{c.left, c.top, c.right, c.top + width});
            if (!down)
                bands.push_back(PictureRect{c.left, c.bottom - width, c.right, c.bottom});
            if (!left)
                bands.push_back(PictureRect{c.left, c.top, c.left + width, c.bottom});
            if (!right)
                bands.push_back(PictureRect{c.right - width, c.top, c.right, c.bottom});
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

void addLabel(Picture& picture, const BoardFrame& frame, int row, int column, PictureColor color,
              std::string text) {
    const double scale = frame.scale();
    picture.areas.push_back(PictureArea{color, {frame.cell(row, column)}, {}});
    picture.texts.push_back(PictureText{frame.left + (cellStart(column) + LABEL_X_UNITS) * scale,
                                        frame.top + (cellStart(row) + LABEL_BASELINE_UNITS) * scale,
                                        LABEL_EM_UNITS * scale, TextAnchor::MIDDLE, PICTURE_BLACK,
                                        std::move(text)});
}

// Lines of lineWidth pixels along every edge that two free cells share, centred on it.
std::vector<PictureRect> freeLines(const BoardFrame& frame, Bitboard free, int lineWidth) {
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

void addBoard(Picture& picture, const BoardPicture& board, const PictureCaption& caption,
              const BoardFrame& frame) {
    picture.areas.push_back(
        PictureArea{BOARD_BASE_COLOR,
                    {PictureRect{frame.x(0), frame.y(0), frame.x(BASE_UNITS), frame.y(BASE_UNITS)}},
                    {}});

    Bitboard covered = 0;
    for (const Bitboard cells : board.pieceCells) {
        covered |= cells & FULL_BOARD;
    }
    const Bitboard free = FULL_BOARD & ~covered;
    const Bitboard date = caption.month == 0 ? 0 : monthCell(caption.month) | dayCell(caption.day);
    // Labels under a piece would be painted over; they are left out.
    for (int row = 0; row < BOARD_SIZE; ++row) {
        for (int column = 0; column < BOARD_SIZE; ++column) {
            const CellLabel label = labelAt(row, column);
            if (label.kind != LabelKind::NONE && holds(free, row, column)) {
                addLabel(picture, frame, row, column,
                         holds(date, row, column) ? DATE_CELL_COLOR : PICTURE_WHITE,
                         labelText(label));
            }
        }
    }
    picture.areas.push_back(
        PictureArea{FREE_LINE_COLOR, freeLines(frame, free, widthOf(frame, FREE_LINE_UNITS)), {}});
    if (board.number != 0) {
        const double scale = frame.scale();
        picture.texts.push_back(
            PictureText{frame.left + (MARGIN_UNITS + NUMBER_X_UNITS) * scale,
                        frame.top + (cellStart(NUMBER_ROW) + LABEL_BASELINE_UNITS) * scale,
                        LABEL_EM_UNITS * scale, TextAnchor::MIDDLE, PICTURE_BLACK,
                        "Lösung " + std::to_string(board.number)});
    }

    // A laid piece's frame: the white band as wide as the whole frame, the dark band
    // over its outer part.
    const int outer = widthOf(frame, LAID_FRAME_UNITS);
    const int whole = std::max(outer + 1, widthOf(frame, LAID_FRAME_UNITS + LAID_INNER_UNITS));
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        const Bitboard cells = board.pieceCells[piece] & FULL_BOARD;
        if (cells == 0) {
            continue;
        }
        picture.areas.push_back(PictureArea{pieceColor(piece), cellRuns(frame, cells),
                                            std::string(1, pieceLetter(piece))});
        if ((board.laidPieces >> piece) & 1) {
            picture.areas.push_back(
                PictureArea{LAID_FRAME_INNER_COLOR, outlineBands(frame, cells, whole), {}});
            picture.areas.push_back(
                PictureArea{LAID_FRAME_COLOR, outlineBands(frame, cells, outer), {}});
        }
    }
}

// The caption's band from top to the picture's bottom, white, its two lines on it.
void addCaption(Picture& picture, const PictureCaption& caption, std::uint8_t laidPieces,
                std::size_t shownCovers, int top) {
    if (caption.month == 0) {
        return;
    }
    picture.areas.push_back(
        PictureArea{PICTURE_WHITE, {PictureRect{0, top, picture.width, picture.height}}, {}});
    const double scale = static_cast<double>(picture.width) / BASE_UNITS;
    const double left = MARGIN_UNITS * scale;
    const double first = top + CAPTION_FIRST_BASELINE_UNITS * scale;
    picture.texts.push_back(PictureText{left, first, CAPTION_EM_UNITS * scale, TextAnchor::START,
                                        PICTURE_BLACK, captionHeading(caption, laidPieces)});
    picture.texts.push_back(PictureText{left, first + CAPTION_LINE_UNITS * scale,
                                        CAPTION_EM_UNITS * scale, TextAnchor::START, PICTURE_BLACK,
                                        captionShown(caption, shownCovers)});
}

// Calendar layout, in day cells: a margin all round, the month names left of the days,
// a title line (if any) and a line of day numbers above them, the legend below.
constexpr double CALENDAR_MARGIN = 0.5;
constexpr double CALENDAR_NAME_COLUMN = 2.5;
constexpr double CALENDAR_TITLE_LINE = 1.5;
constexpr double CALENDAR_LEGEND_GAP = 0.5;
constexpr double CALENDAR_WIDTH = 2 * CALENDAR_MARGIN + CALENDAR_NAME_COLUMN + DAY_COUNT;
constexpr double CALENDAR_MIN_CELL = 3;  // pixels: a square of 2 and a gap of 1
constexpr double CALENDAR_TEXT_SIZE = 0.6;
constexpr double CALENDAR_BASELINE = 0.75;  // below the top of a line
constexpr int LEGEND_STEPS = 10;
constexpr int LEGEND_FIRST_COLUMN = 12;  // the day column the scale starts in

struct CalendarGrid {
    double cell;  // pixels
    double left;  // the left edge of day 1's column
    double top;   // the top edge of January's row

    int x(double cells) const { return static_cast<int>(std::lround(left + cells * cell)); }
    int y(double cells) const { return static_cast<int>(std::lround(top + cells * cell)); }
    int gap() const { return std::max(1, static_cast<int>(std::lround(cell / 10))); }

    // The square of a day column and a row (row 0 is January), less the gap after it.
    PictureRect square(double column, double row) const {
        return PictureRect{x(column), y(row), x(column + 1) - gap(), y(row + 1) - gap()};
    }
};

PictureColor mix(PictureColor from, PictureColor to, double t) {
    const auto channel = [t](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(std::lround(a + (b - a) * t));
    };
    return PictureColor{channel(from.red, to.red), channel(from.green, to.green),
                        channel(from.blue, to.blue)};
}

constexpr PictureColor HARD_COLOR{215, 48, 39};
constexpr PictureColor MIDDLE_COLOR{250, 220, 90};
constexpr PictureColor EASY_COLOR{26, 152, 80};

PictureColor scaleColor(double t) {
    return t < 0.5 ? mix(HARD_COLOR, MIDDLE_COLOR, 2 * t)
                   : mix(MIDDLE_COLOR, EASY_COLOR, 2 * t - 1);
}

// The cells of every piece whose placement names an entry of its orientation table.
BoardPicture boardOfPlacements(const OrientationTable& orientations,
                               const Placement (&placements)[PIECE_COUNT],
                               std::uint8_t laidPieces) {
    BoardPicture board{};
    board.laidPieces = laidPieces;
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        const Placement placement = placements[piece];
        if (placement.orientation < 0 || placement.orientation >= ORIENTATION_COUNT) {
            continue;
        }
        board.pieceCells[piece] =
            cellsAt(orientations[piece][placement.orientation], placement.row, placement.column);
    }
    return board;
}

}  // namespace

BoardPicture boardOfState(const PuzzleState& state, std::uint8_t laidPieces) {
    return boardOfPlacements(state.orientations, state.placements, laidPieces);
}

BoardPicture boardOfCover(const Cover& cover, std::uint8_t laidPieces) {
    // The option word only disables entries; the cells of every entry are the same.
    OrientationTable orientations{};
    buildOrientationTable(orientations, OPTION_ALLOW_FLIP);
    return boardOfPlacements(orientations, cover.placements, laidPieces);
}

std::string captionHeading(const PictureCaption& caption, std::uint8_t laidPieces) {
    return headingText(caption.month, caption.day, caption.flip, std::popcount(laidPieces));
}

std::string captionShown(const PictureCaption& caption, std::size_t shownCovers) {
    switch (caption.shows) {
    case PictureShows::COVER:
        return "eine Lösung";
    case PictureShows::HINT:
        return "Hinweis: " + piecesText(caption.hintPieces);
    case PictureShows::COVERS: {
        std::string text = coversText(caption.covers);
        if (shownCovers == 1 && caption.covers > 1) {
            text += ", die erste";
        } else if (shownCovers < caption.covers) {
            text += ", die ersten " + std::to_string(shownCovers);
        }
        return text;
    }
    case PictureShows::CHECKED:
        return "richtig gelöst: Lösung " + std::to_string(caption.position) + " von " +
               std::to_string(caption.covers);
    case PictureShows::NO_COVER:
        break;
    }
    return coversText(0);
}

int captionHeight(const PictureCaption& caption, int side) {
    return caption.month == 0 ? 0
                              : std::max(1, (CAPTION_UNITS * side + BASE_UNITS / 2) / BASE_UNITS);
}

Picture drawBoard(const BoardPicture& board, const PictureCaption& caption, int side) {
    Picture picture{side, side + captionHeight(caption, side), BOARD_BASE_COLOR, {}, {}};
    addBoard(picture, board, caption, BoardFrame{0, 0, side});
    addCaption(picture, caption, board.laidPieces, 1, side);
    return picture;
}

Picture drawSheet(const std::vector<BoardPicture>& boards, const PictureCaption& caption,
                  int side) {
    const int count = std::max<int>(1, static_cast<int>(boards.size()));
    int columns = 1;
    while (columns * columns < count) {
        ++columns;
    }
    const int rows = (count + columns - 1) / columns;
    // Between boards and round them a white gap of a board's margin: side pixels hold
    // columns boards and columns + 1 gaps of a margin each.
    const int boardSide =
        std::max(1, MARGINS_PER_BASE * side / ((MARGINS_PER_BASE + 1) * columns + 1));
    const int gap = std::max(1, boardSide / MARGINS_PER_BASE);
    const int inset = (side - columns * boardSide - (columns - 1) * gap) / 2;
    const int boardsHeight = 2 * inset + rows * boardSide + (rows - 1) * gap;
    Picture picture{side, boardsHeight + captionHeight(caption, side), PICTURE_WHITE, {}, {}};
    const BoardPicture empty{};
    for (int i = 0; i < count; ++i) {
        const BoardFrame frame{inset + (i % columns) * (boardSide + gap),
                               inset + (i / columns) * (boardSide + gap), boardSide};
        addBoard(picture, boards.empty() ? empty : boards[static_cast<std::size_t>(i)], caption,
                 frame);
    }
    addCaption(picture, caption, boards.empty() ? 0 : boards.front().laidPieces, boards.size(),
               boardsHeight);
    return picture;
}

PictureColor heatColor(int count, int fewest, int most) {
    if (count <= 0) {
        return NO_COVER_COLOR;
    }
    if (most <= fewest) {
        return scaleColor(0.5);
    }
    return scaleColor(static_cast<double>(count - fewest) / (most - fewest));
}

Picture drawCalendar(const CalendarPicture& calendar, int side) {
    int fewest = 0;
    int most = 0;
    bool anyWithout = false;
    for (const auto& month : calendar.counts) {
        for (const int count : month) {
            if (count == 0) {
                anyWithout = true;
            } else if (count > 0) {
                fewest = (fewest == 0 || count < fewest) ? count : fewest;
                most = std::max(most, count);
            }
        }
    }

    // Whole pixels a day, so that every square has the same size; what is left over
    // widens the margins.
    const double cell = std::max(CALENDAR_MIN_CELL, std::floor(side / CALENDAR_WIDTH));
    const double width = std::max<double>(side, CALENDAR_WIDTH * cell);
    const double titleLines = calendar.title.empty() ? 0 : CALENDAR_TITLE_LINE;
    const CalendarGrid grid{cell,
                            std::floor((width - CALENDAR_WIDTH * cell) / 2 +
                                       (CALENDAR_MARGIN + CALENDAR_NAME_COLUMN) * cell),
                            std::floor((CALENDAR_MARGIN + titleLines + 1) * cell)};
    const double legendRow = MONTH_COUNT + CALENDAR_LEGEND_GAP;
    Picture picture{
        static_cast<int>(width), grid.y(legendRow + 1 + CALENDAR_MARGIN), PICTURE_WHITE, {}, {}};
    const double textSize = CALENDAR_TEXT_SIZE * cell;
    const auto text = [&](double column, double row, TextAnchor anchor, std::string s) {
        picture.texts.push_back(PictureText{grid.left + column * cell,
                                            grid.top + (row + CALENDAR_BASELINE) * cell, textSize,
                                            anchor, PICTURE_BLACK, std::move(s)});
    };

    if (!calendar.title.empty()) {
        picture.texts.push_back(PictureText{grid.left - CALENDAR_NAME_COLUMN * cell,
                                            (CALENDAR_MARGIN + 1.0) * cell, 0.8 * cell,
                                            TextAnchor::START, PICTURE_BLACK, calendar.title});
    }
    for (int day = 1; day <= DAY_COUNT; ++day) {
        text(day - 0.5, -1, TextAnchor::MIDDLE, std::to_string(day));
    }
    for (int month = 1; month <= MONTH_COUNT; ++month) {
        text(-CALENDAR_NAME_COLUMN, month - 1, TextAnchor::START, MONTH_LABELS[month - 1]);
        for (int day = 1; day <= DAY_COUNT; ++day) {
            const int count = calendar.counts[month - 1][day - 1];
            if (count < 0) {
                continue;
            }
            picture.areas.push_back(PictureArea{heatColor(count, fewest, most),
                                                {grid.square(day - 1, month - 1)},
                                                std::to_string(day) + ". " +
                                                    MONTH_LABELS[month - 1] + ": " +
                                                    coversText(static_cast<std::uint64_t>(count))});
        }
    }

    if (calendar.todayMonth >= 1 && calendar.todayMonth <= MONTH_COUNT && calendar.todayDay >= 1 &&
        calendar.todayDay <= DAY_COUNT) {
        const PictureRect c = grid.square(calendar.todayDay - 1, calendar.todayMonth - 1);
        const int w = std::max(1, static_cast<int>(std::lround(cell / 7)));
        picture.areas.push_back(PictureArea{PICTURE_BLACK,
                                            {PictureRect{c.left, c.top, c.right, c.top + w},
                                             PictureRect{c.left, c.bottom - w, c.right, c.bottom},
                                             PictureRect{c.left, c.top, c.left + w, c.bottom},
                                             PictureRect{c.right - w, c.top, c.right, c.bottom}},
                                            "heute"});
    }

    // The legend: the colour of a day without a cover, if there is one, and the scale
    // from the fewest covers to the most.
    if (anyWithout) {
        picture.areas.push_back(
            PictureArea{NO_COVER_COLOR, {grid.square(0, legendRow)}, coversText(0)});
        text(1.3, legendRow, TextAnchor::START, coversText(0));
    }
    if (most > 0) {
        text(LEGEND_FIRST_COLUMN - 0.3, legendRow, TextAnchor::END,
             "schwer: " + std::to_string(fewest));
        for (int step = 0; step < LEGEND_STEPS; ++step) {
            picture.areas.push_back(
                PictureArea{scaleColor(static_cast<double>(step) / (LEGEND_STEPS - 1)),
                            {grid.square(LEGEND_FIRST_COLUMN + step, legendRow)},
                            {}});
        }
        text(LEGEND_FIRST_COLUMN + LEGEND_STEPS + 0.3, legendRow, TextAnchor::START,
             "leicht: " + std::to_string(most));
    }
    return picture;
}
