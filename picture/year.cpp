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

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Calendar layout, as the terminal's: a column per month, a line per day. Columns are
// twice as wide as lines are high. Across, in columns: a margin, the day numbers, the
// months, a margin. Down, in lines: a margin, a title (if any), the month names, the
// days, a gap, the legend's lines, a margin.
constexpr double YEAR_MARGIN = 0.5;       // columns, and twice as many lines
constexpr double YEAR_NUMBER_COLUMN = 1;  // "31."
constexpr double YEAR_WIDTH = 2 * YEAR_MARGIN + YEAR_NUMBER_COLUMN + MONTH_COUNT;
constexpr double YEAR_TITLE_LINES = 2;
constexpr double YEAR_HEADER_LINES = 1.5;
constexpr double YEAR_LEGEND_GAP = 1;
constexpr double YEAR_LEGEND_LINE = 1.5;
constexpr int YEAR_MIN_COLUMN = 4;  // pixels: a line of 2, a gap of 1 within it
static_assert(YEAR_WIDTH * YEAR_MIN_COLUMN == YEAR_PICTURE_MIN_SIDE);
constexpr double YEAR_TEXT_SIZE = 0.7;   // of a line
constexpr double YEAR_BASELINE = 0.75;   // below the top of a line
constexpr int YEAR_NUMBERS_FROM = 1024;  // pixels wide: the days show their counts
constexpr int LEGEND_ENTRY_COLUMNS = 4;  // months an entry of the legend takes
constexpr int LEGEND_ENTRIES_PER_LINE = MONTH_COUNT / LEGEND_ENTRY_COLUMNS;

// The lines the legend's entries take.
int legendLinesOf(const std::vector<int>& entries) {
    return (static_cast<int>(entries.size()) + LEGEND_ENTRIES_PER_LINE - 1) /
           LEGEND_ENTRIES_PER_LINE;
}

struct YearGrid {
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
struct YearBands {
    int bands[MONTH_COUNT][DAY_COUNT];
    bool anyWithout;
};

YearBands bandsOf(const YearPicture& calendar) {
    std::vector<int> covered;
    YearBands result{};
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

}  // namespace

namespace {

// Whole pixels a column and a line, so that every cell has the same size; what is left
// over widens the margins. The picture is at least side wide.
YearGrid yearGrid(const YearPicture& calendar, int side, int& width) {
    const int column = std::max(YEAR_MIN_COLUMN, static_cast<int>(std::floor(side / YEAR_WIDTH)));
    const int line = column / 2;
    width = std::max(side, static_cast<int>(YEAR_WIDTH * column));
    const double titleLines = calendar.title.empty() ? 0 : YEAR_TITLE_LINES;
    return YearGrid{
        column, line,
        static_cast<int>(std::floor((width - YEAR_WIDTH * column) / 2 +
                                    (YEAR_MARGIN + YEAR_NUMBER_COLUMN) * column)),
        static_cast<int>(std::floor((2 * YEAR_MARGIN + titleLines + YEAR_HEADER_LINES) * line))};
}

// A text on a line of the grid, x in columns from January's left edge.
void addCalendarText(Picture& picture, const YearGrid& grid, double x, double row,
                     TextAnchor anchor, Rgb ink, std::string text) {
    picture.texts.push_back(PictureText{grid.left + x * grid.column,
                                        grid.top + (row + YEAR_BASELINE) * grid.line,
                                        YEAR_TEXT_SIZE * grid.line, anchor, ink, std::move(text)});
}

// The title, the month names, the day numbers and a cell for every date, in its band's
// colour and, on a picture wide enough, with its count.
void addCalendarDays(Picture& picture, const YearGrid& grid, const YearPicture& calendar,
                     const YearBands& bands) {
    if (!calendar.title.empty()) {
        picture.texts.push_back(
            PictureText{static_cast<double>(grid.left - YEAR_NUMBER_COLUMN * grid.column),
                        (2 * YEAR_MARGIN + 1.4) * grid.line, 1.1 * grid.line, TextAnchor::START,
                        RGB_BLACK, calendar.title});
    }
    for (int month = 1; month <= MONTH_COUNT; ++month) {
        addCalendarText(picture, grid, month - 0.5, -1.2, TextAnchor::MIDDLE, RGB_BLACK,
                        MONTH_LABELS[month - 1]);
    }
    const bool numbers = picture.width >= YEAR_NUMBERS_FROM;
    for (int day = 1; day <= DAY_COUNT; ++day) {
        addCalendarText(picture, grid, -0.15, day - 1, TextAnchor::END, RGB_BLACK,
                        std::to_string(day) + ".");
        for (int month = 1; month <= MONTH_COUNT; ++month) {
            const int count = calendar.counts[month - 1][day - 1];
            if (count < 0) {
                continue;
            }
            const Rgb color = bandColor(bands.bands[month - 1][day - 1]);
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
void addCalendarLegend(Picture& picture, const YearGrid& grid, const std::vector<int>& entries,
                       double legendTop, const char* markText, int frameWidth) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const double month = static_cast<double>(LEGEND_ENTRY_COLUMNS *
                                                 (static_cast<int>(i) % LEGEND_ENTRIES_PER_LINE));
        const double row =
            legendTop + YEAR_LEGEND_LINE * (static_cast<int>(i) / LEGEND_ENTRIES_PER_LINE);
        picture.areas.push_back(
            PictureArea{bandColor(entries[i]), {grid.cell(month, row)}, rankBandName(entries[i])});
        addCalendarText(picture, grid, month + 1.2, row, TextAnchor::START, RGB_BLACK,
                        rankBandName(entries[i]));
    }
    if (markText != nullptr) {
        const double row = legendTop + YEAR_LEGEND_LINE * legendLinesOf(entries);
        picture.areas.push_back(
            PictureArea{RGB_BLACK, frameRects(grid.cell(0, row), frameWidth), "markierter Tag"});
        addCalendarText(picture, grid, 1.2, row, TextAnchor::START, RGB_BLACK, markText);
    }
}

}  // namespace

Picture drawYear(const YearPicture& calendar, int side) {
    const YearBands bands = bandsOf(calendar);
    const bool marked = calendar.todayMonth >= 1 && calendar.todayMonth <= MONTH_COUNT &&
                        calendar.todayDay >= 1 && calendar.todayDay <= DAY_COUNT &&
                        calendar.counts[calendar.todayMonth - 1][calendar.todayDay - 1] >= 0;
    int width = 0;
    const YearGrid grid = yearGrid(calendar, side, width);

    // The legend: the parts, no cover if some day has none, the frame if a day is marked.
    std::vector<int> entries;
    for (int band = 0; band < RANK_BAND_COUNT; ++band) {
        entries.push_back(band);
    }
    if (bands.anyWithout) {
        entries.push_back(NO_COVER_BAND);
    }
    const double legendTop = DAY_COUNT + YEAR_LEGEND_GAP;
    const double legendLines = (legendLinesOf(entries) + (marked ? 1 : 0)) * YEAR_LEGEND_LINE;
    Picture picture{width, grid.y(legendTop + legendLines + 2 * YEAR_MARGIN), RGB_WHITE, {}, {}};

    addCalendarDays(picture, grid, calendar, bands);
    const int frameWidth = std::max(1, static_cast<int>(std::lround(grid.line / 5.0)));
    if (marked) {
        picture.areas.push_back(PictureArea{
            RGB_BLACK,
            frameRects(grid.cell(calendar.todayMonth - 1, calendar.todayDay - 1), frameWidth),
            "markierter Tag"});
    }
    const std::string markText =
        calendar.markText.empty() ? std::string("markierter Tag") : calendar.markText;
    addCalendarLegend(picture, grid, entries, legendTop, marked ? markText.c_str() : nullptr,
                      frameWidth);
    return picture;
}
