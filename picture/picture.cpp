#include "picture/picture.h"

#include "engine/options.h"
#include "engine/orientations.h"
#include "engine/placement_table.h"
#include "look/board_geometry.h"
#include "look/board_labels.h"
#include "look/count_text.h"
#include "look/heading_text.h"
#include "look/piece_colors.h"
#include "look/piece_letters.h"
#include "look/rank_bands.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>
#include <vector>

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
// an em of 10 units, a line's height apart, and a line's height more for a third.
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
              std::string text, PictureColor ink = PICTURE_BLACK, std::string title = {}) {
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
    int best = -1;
    int bestTouching = -1;
    for (Bitboard rest = cells; rest != 0;) {
        const int cell = popLowestCell(rest);
        const int row = cell / GRID_SIZE;
        const int column = cell % GRID_SIZE;
        const int touching = holds(cells, row - 1, column) + holds(cells, row + 1, column) +
                             holds(cells, row, column - 1) + holds(cells, row, column + 1);
        if (touching > bestTouching) {
            best = cell;
            bestTouching = touching;
        }
    }
    return best;
}

// The letter of a piece that lies turned over, with its ': "E'".
std::string turnedLetter(int piece) { return std::string(1, pieceLetter(piece)) + "'"; }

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
              const BoardFrame& frame, const HeatCells* heat = nullptr) {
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
            if (label.kind == LabelKind::NONE || !holds(free, row, column)) {
                continue;
            }
            const std::uint32_t count = heat == nullptr || holds(date, row, column)
                                            ? 0
                                            : heat->counts[row * GRID_SIZE + column];
            if (count != 0) {
                const PictureColor color = bandColor(heatBand(count, heat->most));
                addLabel(picture, frame, row, column, color, std::to_string(count), inkOn(color),
                         labelText(label) + ": " + std::to_string(count));
            } else if (heat != nullptr && !holds(date, row, column)) {
                addLabel(picture, frame, row, column, PICTURE_WHITE, "·", PICTURE_BLACK,
                         labelText(label) + ": 0");
            } else {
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
        const bool turned = ((board.turnedPieces >> piece) & 1) != 0;
        picture.areas.push_back(
            PictureArea{pieceColor(piece), cellRuns(frame, cells),
                        std::string(1, pieceLetter(piece)) + (turned ? " umgedreht" : "")});
        if (turned) {
            const int cell = middleCell(cells);
            const int row = cell / GRID_SIZE;
            const int column = cell % GRID_SIZE;
            const double scale = frame.scale();
            picture.texts.push_back(PictureText{
                frame.left + (cellStart(column) + LABEL_X_UNITS) * scale,
                frame.top + (cellStart(row) + LABEL_BASELINE_UNITS) * scale, LABEL_EM_UNITS * scale,
                TextAnchor::MIDDLE, turnedMarkColor(piece), turnedLetter(piece)});
        }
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
    if (caption.turnedPieces != 0) {
        picture.texts.push_back(PictureText{left, first + 2 * CAPTION_LINE_UNITS * scale,
                                            CAPTION_EM_UNITS * scale, TextAnchor::START,
                                            PICTURE_BLACK, captionTurned(caption)});
    }
}

// Calendar layout, as the terminal's: a column per month, a line per day. Columns are
// twice as wide as lines are high. Across, in columns: a margin, the day numbers, the
// months, a margin. Down, in lines: a margin, a title (if any), the month names, the
// days, a gap, the legend's lines, a margin.
constexpr double CALENDAR_MARGIN = 0.5;       // columns, and twice as many lines
constexpr double CALENDAR_NUMBER_COLUMN = 1;  // "31."
constexpr double CALENDAR_WIDTH = 2 * CALENDAR_MARGIN + CALENDAR_NUMBER_COLUMN + MONTH_COUNT;
constexpr double CALENDAR_TITLE_LINES = 2;
constexpr double CALENDAR_HEADER_LINES = 1.5;
constexpr double CALENDAR_LEGEND_GAP = 1;
constexpr double CALENDAR_LEGEND_LINE = 1.5;
constexpr int CALENDAR_MIN_COLUMN = 4;       // pixels: a line of 2, a gap of 1 within it
constexpr double CALENDAR_TEXT_SIZE = 0.7;   // of a line
constexpr double CALENDAR_BASELINE = 0.75;   // below the top of a line
constexpr int CALENDAR_NUMBERS_FROM = 1024;  // pixels wide: the days show their counts
constexpr int LEGEND_ENTRY_COLUMNS = 4;      // months an entry of the legend takes
constexpr int LEGEND_ENTRIES_PER_LINE = MONTH_COUNT / LEGEND_ENTRY_COLUMNS;

// The lines the legend's entries take.
int legendLinesOf(const std::vector<int>& entries) {
    return (static_cast<int>(entries.size()) + LEGEND_ENTRIES_PER_LINE - 1) /
           LEGEND_ENTRIES_PER_LINE;
}

struct CalendarGrid {
    int column;  // pixels
    int line;    // pixels, half a column
    int left;    // the left edge of January's column
    int top;     // the top edge of day 1's line

    int x(double columns) const { return static_cast<int>(std::lround(left + columns * column)); }
    int y(double lines) const { return static_cast<int>(std::lround(top + lines * line)); }
    int gap() const { return std::max(1, static_cast<int>(std::lround(line / 10.0))); }

    // The cell of a month column (0 is January) and a line (0 is day 1), less the gap
    // after it.
    PictureRect cell(double month, double row) const {
        return PictureRect{x(month), y(row), x(month + 1) - gap(), y(row + 1) - gap()};
    }
};

// The frame of the marked day, inside its cell.
std::vector<PictureRect> frameRects(PictureRect c, int w) {
    return {PictureRect{c.left, c.top, c.right, c.top + w},
            PictureRect{c.left, c.bottom - w, c.right, c.bottom},
            PictureRect{c.left, c.top, c.left + w, c.bottom},
            PictureRect{c.right - w, c.top, c.right, c.bottom}};
}

// The part of the year of every date of the calendar (NO_COVER_BAND without a cover),
// by the rank of its count among the dates that have a cover.
struct CalendarBands {
    int bands[MONTH_COUNT][DAY_COUNT];
    bool anyWithout;
};

CalendarBands bandsOf(const CalendarPicture& calendar) {
    std::vector<int> covered;
    CalendarBands result{};
    for (const auto& month : calendar.counts) {
        for (const int count : month) {
            if (count > 0) {
                covered.push_back(count);
            }
            result.anyWithout = result.anyWithout || count == 0;
        }
    }
    std::sort(covered.begin(), covered.end());
    for (int month = 0; month < MONTH_COUNT; ++month) {
        for (int day = 0; day < DAY_COUNT; ++day) {
            const int count = calendar.counts[month][day];
            const auto fewer =
                std::lower_bound(covered.begin(), covered.end(), count) - covered.begin();
            result.bands[month][day] =
                count <= 0 ? NO_COVER_BAND
                           : rankBand(static_cast<int>(fewer), static_cast<int>(covered.size()));
        }
    }
    return result;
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
    // The option word only disables entries; the cells of every entry are the same, so
    // the table with every entry usable (built once) serves covers of either option.
    return boardOfPlacements(placementTableFor(OPTION_ALLOW_FLIP).orientations, cover.placements,
                             laidPieces);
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
    case PictureShows::CARD:
    case PictureShows::PLACES:
        return caption.shownLine;
    case PictureShows::NO_COVER:
        break;
    }
    return coversText(0);
}

std::string captionTurned(const PictureCaption& caption) {
    if (caption.turnedPieces == 0) {
        return "";
    }
    if (caption.shows == PictureShows::COVERS) {
        return "umgedreht: jedes Teil mit ' (etwa E')";
    }
    std::vector<std::string> letters;
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        if (((caption.turnedPieces >> piece) & 1) != 0) {
            letters.push_back(turnedLetter(piece));
        }
    }
    return "umgedreht: " + namesText(letters);
}

// Contrast as the web's accessibility guidelines reckon it, from relative luminance:
// (lighter + 0.05) / (darker + 0.05).
PictureColor turnedMarkColor(int piece) {
    const PictureColor color = pieceColor(piece);
    const auto linear = [](std::uint8_t channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const double luminance =
        0.2126 * linear(color.red) + 0.7152 * linear(color.green) + 0.0722 * linear(color.blue);
    // Against white (luminance 1) and against black (0).
    return 1.05 / (luminance + 0.05) > (luminance + 0.05) / 0.05 ? PICTURE_WHITE : PICTURE_BLACK;
}

int captionHeight(const PictureCaption& caption, int side) {
    const int units =
        CAPTION_UNITS + (caption.turnedPieces != 0 ? static_cast<int>(CAPTION_LINE_UNITS) : 0);
    return caption.month == 0 ? 0 : std::max(1, (units * side + BASE_UNITS / 2) / BASE_UNITS);
}

Picture drawBoard(const BoardPicture& board, const PictureCaption& caption, int side) {
    Picture picture{side, side + captionHeight(caption, side), BOARD_BASE_COLOR, {}, {}};
    addBoard(picture, board, caption, BoardFrame{0, 0, side});
    addCaption(picture, caption, board.laidPieces, 1, side);
    return picture;
}

Picture drawHeatBoard(const BoardPicture& board, const HeatCells& heat,
                      const PictureCaption& caption, int side) {
    Picture picture{side, side + captionHeight(caption, side), BOARD_BASE_COLOR, {}, {}};
    addBoard(picture, board, caption, BoardFrame{0, 0, side}, &heat);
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

PictureColor inkOn(PictureColor color) {
    return color.red * 299 + color.green * 587 + color.blue * 114 > 128000 ? PICTURE_BLACK
                                                                           : PICTURE_WHITE;
}

PictureColor bandColor(int band) {
    return band >= 0 && band < RANK_BAND_COUNT ? RANK_BAND_COLORS[band] : NO_COVER_COLOR;
}

namespace {

// Whole pixels a column and a line, so that every cell has the same size; what is left
// over widens the margins. The picture is at least side wide.
CalendarGrid calendarGrid(const CalendarPicture& calendar, int side, int& width) {
    const int column =
        std::max(CALENDAR_MIN_COLUMN, static_cast<int>(std::floor(side / CALENDAR_WIDTH)));
    const int line = column / 2;
    width = std::max(side, static_cast<int>(CALENDAR_WIDTH * column));
    const double titleLines = calendar.title.empty() ? 0 : CALENDAR_TITLE_LINES;
    return CalendarGrid{
        column, line,
        static_cast<int>(std::floor((width - CALENDAR_WIDTH * column) / 2 +
                                    (CALENDAR_MARGIN + CALENDAR_NUMBER_COLUMN) * column)),
        static_cast<int>(
            std::floor((2 * CALENDAR_MARGIN + titleLines + CALENDAR_HEADER_LINES) * line))};
}

// A text on a line of the grid, x in columns from January's left edge.
void addCalendarText(Picture& picture, const CalendarGrid& grid, double x, double row,
                     TextAnchor anchor, PictureColor ink, std::string text) {
    picture.texts.push_back(
        PictureText{grid.left + x * grid.column, grid.top + (row + CALENDAR_BASELINE) * grid.line,
                    CALENDAR_TEXT_SIZE * grid.line, anchor, ink, std::move(text)});
}

// The title, the month names, the day numbers and a cell for every date, in its band's
// colour and, on a picture wide enough, with its count.
void addCalendarDays(Picture& picture, const CalendarGrid& grid, const CalendarPicture& calendar,
                     const CalendarBands& bands) {
    if (!calendar.title.empty()) {
        picture.texts.push_back(
            PictureText{static_cast<double>(grid.left - CALENDAR_NUMBER_COLUMN * grid.column),
                        (2 * CALENDAR_MARGIN + 1.4) * grid.line, 1.1 * grid.line, TextAnchor::START,
                        PICTURE_BLACK, calendar.title});
    }
    for (int month = 1; month <= MONTH_COUNT; ++month) {
        addCalendarText(picture, grid, month - 0.5, -1.2, TextAnchor::MIDDLE, PICTURE_BLACK,
                        MONTH_LABELS[month - 1]);
    }
    const bool numbers = picture.width >= CALENDAR_NUMBERS_FROM;
    for (int day = 1; day <= DAY_COUNT; ++day) {
        addCalendarText(picture, grid, -0.15, day - 1, TextAnchor::END, PICTURE_BLACK,
                        std::to_string(day) + ".");
        for (int month = 1; month <= MONTH_COUNT; ++month) {
            const int count = calendar.counts[month - 1][day - 1];
            if (count < 0) {
                continue;
            }
            const PictureColor color = bandColor(bands.bands[month - 1][day - 1]);
            picture.areas.push_back(PictureArea{color,
                                                {grid.cell(month - 1, day - 1)},
                                                std::to_string(day) + ". " +
                                                    MONTH_LABELS[month - 1] + ": " +
                                                    coversText(static_cast<std::uint64_t>(count))});
            if (numbers) {
                addCalendarText(picture, grid, month - 0.5, day - 1, TextAnchor::MIDDLE,
                                inkOn(color), std::to_string(count));
            }
        }
    }
}

// The legend from legendTop on: each entry a cell of its colour and its words beside
// it, three to a line; the frame, when a day is marked, on a line of its own with the
// marked day's words.
void addCalendarLegend(Picture& picture, const CalendarGrid& grid, const std::vector<int>& entries,
                       double legendTop, const char* markText, int frameWidth) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const double month = static_cast<double>(LEGEND_ENTRY_COLUMNS *
                                                 (static_cast<int>(i) % LEGEND_ENTRIES_PER_LINE));
        const double row =
            legendTop + CALENDAR_LEGEND_LINE * (static_cast<int>(i) / LEGEND_ENTRIES_PER_LINE);
        picture.areas.push_back(
            PictureArea{bandColor(entries[i]), {grid.cell(month, row)}, rankBandName(entries[i])});
        addCalendarText(picture, grid, month + 1.2, row, TextAnchor::START, PICTURE_BLACK,
                        rankBandName(entries[i]));
    }
    if (markText != nullptr) {
        const double row = legendTop + CALENDAR_LEGEND_LINE * legendLinesOf(entries);
        picture.areas.push_back(PictureArea{
            PICTURE_BLACK, frameRects(grid.cell(0, row), frameWidth), "markierter Tag"});
        addCalendarText(picture, grid, 1.2, row, TextAnchor::START, PICTURE_BLACK, markText);
    }
}

}  // namespace

Picture drawCalendar(const CalendarPicture& calendar, int side) {
    const CalendarBands bands = bandsOf(calendar);
    const bool marked = calendar.todayMonth >= 1 && calendar.todayMonth <= MONTH_COUNT &&
                        calendar.todayDay >= 1 && calendar.todayDay <= DAY_COUNT &&
                        calendar.counts[calendar.todayMonth - 1][calendar.todayDay - 1] >= 0;
    int width = 0;
    const CalendarGrid grid = calendarGrid(calendar, side, width);

    // The legend: the parts, no cover if some day has none, the frame if a day is marked.
    std::vector<int> entries;
    for (int band = 0; band < RANK_BAND_COUNT; ++band) {
        entries.push_back(band);
    }
    if (bands.anyWithout) {
        entries.push_back(NO_COVER_BAND);
    }
    const double legendTop = DAY_COUNT + CALENDAR_LEGEND_GAP;
    const double legendLines = (legendLinesOf(entries) + (marked ? 1 : 0)) * CALENDAR_LEGEND_LINE;
    Picture picture{
        width, grid.y(legendTop + legendLines + 2 * CALENDAR_MARGIN), PICTURE_WHITE, {}, {}};

    addCalendarDays(picture, grid, calendar, bands);
    const int frameWidth = std::max(1, static_cast<int>(std::lround(grid.line / 5.0)));
    if (marked) {
        picture.areas.push_back(PictureArea{
            PICTURE_BLACK,
            frameRects(grid.cell(calendar.todayMonth - 1, calendar.todayDay - 1), frameWidth),
            "markierter Tag"});
    }
    const std::string markText =
        calendar.markText.empty() ? std::string("markierter Tag") : calendar.markText;
    addCalendarLegend(picture, grid, entries, legendTop, marked ? markText.c_str() : nullptr,
                      frameWidth);
    return picture;
}
