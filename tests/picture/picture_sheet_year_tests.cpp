// Sheets of boards and the calendar's heat map, read back from PNG and SVG.
#include "date/calendar.h"
#include "engine/puzzle.h"
#include "look/board_geometry.h"
#include "look/board_labels.h"
#include "picture/picture.h"
#include "tests/support/fake_platform.h"
#include "tests/support/picture_decode.h"
#include "tests/support/svg_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>

namespace {

// The bounding boxes of the regions of base grey, each found by a flood fill, that are
// at least 16 pixels wide; on a sheet every board's base is one such region.
std::vector<PictureRect> greyRegions(const DecodedImage& image) {
    std::vector<bool> seen(static_cast<std::size_t>(image.width * image.height), false);
    std::vector<PictureRect> regions;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (seen[static_cast<std::size_t>(y * image.width + x)] ||
                image.at(x, y) != BOARD_BASE_COLOR) {
                continue;
            }
            PictureRect box{x, y, x + 1, y + 1};
            std::vector<std::pair<int, int>> open{{x, y}};
            seen[static_cast<std::size_t>(y * image.width + x)] = true;
            while (!open.empty()) {
                const auto [px, py] = open.back();
                open.pop_back();
                box = PictureRect{std::min(box.left, px), std::min(box.top, py),
                                  std::max(box.right, px + 1), std::max(box.bottom, py + 1)};
                for (const auto& [nx, ny] : {std::pair{px + 1, py}, std::pair{px - 1, py},
                                             std::pair{px, py + 1}, std::pair{px, py - 1}}) {
                    if (nx < 0 || ny < 0 || nx >= image.width || ny >= image.height) {
                        continue;
                    }
                    const auto i = static_cast<std::size_t>(ny * image.width + nx);
                    if (!seen[i] && image.at(nx, ny) == BOARD_BASE_COLOR) {
                        seen[i] = true;
                        open.emplace_back(nx, ny);
                    }
                }
            }
            // Smoothed text has pixels of that grey too, in specks far smaller than a board.
            if (box.right - box.left >= 16) {
                regions.push_back(box);
            }
        }
    }
    return regions;
}

std::vector<PlacedBoard> solvedBoards(const std::vector<std::pair<int, int>>& dates) {
    resetFakePlatform();
    std::vector<PlacedBoard> boards;
    for (const auto& [month, day] : dates) {
        PuzzleState state{};
        solveDate(state, month, day, OPTION_ALLOW_FLIP);
        boards.push_back(placedBoardOf(state.placements, ALL_PIECES, month == 5 ? 0x10 : 0));
        boards.back().number = static_cast<std::uint32_t>(boards.size());
    }
    return boards;
}

// The caption of a list of many covers; its date is marked on every board.
constexpr PictureCaption SHEET_CAPTION{1, 1, true, PictureSubject::COVERS, 0, 64, 0};

struct SheetCase {
    int boards;
    int side;
    int columns;
    int rows;
};

void PrintTo(const SheetCase& c, std::ostream* out) {
    *out << c.boards << " boards, side " << c.side;
}

class PictureSheetCalendarSheetTests : public ::testing::TestWithParam<SheetCase> {};

// Each board on the sheet is, pixel for pixel, the board drawn alone at its size, and
// they lie row by row on white, above the caption's band.
TEST_P(PictureSheetCalendarSheetTests, HoldsEachBoardAsDrawnAloneInRowsOnWhite) {
    const SheetCase& c = GetParam();
    const std::vector<std::pair<int, int>> dates = {{1, 1}, {5, 20}, {12, 24}, {7, 7},  {2, 29},
                                                    {9, 3}, {4, 30}, {11, 11}, {6, 15}, {3, 8}};
    const std::vector<PlacedBoard> boards =
        solvedBoards(std::vector(dates.begin(), dates.begin() + c.boards));
    const DecodedImage sheet = pngRoundTrip(drawSheet(boards, SHEET_CAPTION, c.side));
    EXPECT_EQ(sheet.width, c.side);
    const int band = captionHeight(SHEET_CAPTION, c.side);

    std::vector<PictureRect> regions = greyRegions(sheet);
    ASSERT_EQ(static_cast<int>(regions.size()), std::max(c.boards, 1));
    std::sort(regions.begin(), regions.end(), [](const PictureRect& a, const PictureRect& b) {
        return a.top != b.top ? a.top < b.top : a.left < b.left;
    });
    std::map<int, int> perRow;
    for (const PictureRect& r : regions) {
        ++perRow[r.top];
    }
    EXPECT_EQ(static_cast<int>(perRow.size()), c.rows);
    EXPECT_EQ(perRow.begin()->second, c.columns);

    const int side = regions.front().right - regions.front().left;
    std::vector<bool> onBoard(static_cast<std::size_t>(sheet.width * sheet.height), false);
    for (std::size_t i = 0; i < regions.size(); ++i) {
        const PictureRect& r = regions[i];
        ASSERT_EQ(r.right - r.left, side);
        ASSERT_EQ(r.bottom - r.top, side);
        const DecodedImage alone = pngRoundTrip(
            drawBoard(boards.empty() ? PlacedBoard{} : boards[i], SHEET_CAPTION, side));
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                ASSERT_EQ(sheet.at(r.left + x, r.top + y), alone.at(x, y))
                    << "board " << i << " at " << x << "," << y;
                onBoard[static_cast<std::size_t>((r.top + y) * sheet.width + r.left + x)] = true;
            }
        }
    }
    for (int y = 0; y < sheet.height - band; ++y) {
        for (int x = 0; x < sheet.width; ++x) {
            if (!onBoard[static_cast<std::size_t>(y * sheet.width + x)]) {
                ASSERT_EQ(sheet.at(x, y), RGB_WHITE) << x << "," << y;
            }
        }
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Sizes, PictureSheetCalendarSheetTests, ::testing::Values(
    SheetCase{3, 512, 2, 2},
    SheetCase{10, 300, 4, 3},
    SheetCase{1, 200, 1, 1},
    SheetCase{0, 256, 1, 1}));  // no cover: one board of labels alone
// clang-format on

TEST(PictureSheetCalendarEmptySheetTests, WithoutBoardsShowsAllLabels) {
    XmlElement svg;
    std::string error;
    const PictureCaption caption{1, 6, false, PictureSubject::COVERS, 0, 0, 0};
    ASSERT_TRUE(readXml(encodeSvg(drawSheet({}, caption, 256)), svg, error)) << error;
    std::vector<const XmlElement*> elements;
    collectElements(svg, elements);
    std::vector<std::string> texts;
    for (const XmlElement* e : elements) {
        if (e->name == "text") {
            texts.push_back(e->text);
        }
    }
    ASSERT_EQ(texts.size(), BOARD_CELL_COUNT + 2u);
    EXPECT_EQ(texts[BOARD_CELL_COUNT], "6. Januar, ohne Rückseiten");
    EXPECT_EQ(texts[BOARD_CELL_COUNT + 1], "keine Lösung");
}

// Each board of a list carries its number as the list counts it, in the board's empty
// corner right of the last days; the caption below says how many of how many.
TEST(PictureSheetCalendarSheetNumberTests, NumbersEachBoardInItsCorner) {
    const std::vector<PlacedBoard> boards = solvedBoards({{1, 1}, {1, 1}, {1, 1}});
    constexpr int SIDE = 512;
    XmlElement svg;
    std::string error;
    ASSERT_TRUE(readXml(encodeSvg(drawSheet(boards, SHEET_CAPTION, SIDE)), svg, error)) << error;
    std::vector<const XmlElement*> elements;
    collectElements(svg, elements);
    std::vector<const XmlElement*> bases;
    std::vector<const XmlElement*> numbers;
    std::vector<std::string> captions;
    for (const XmlElement* e : elements) {
        if (e->name == "rect" && e->attribute("fill") == hexColor(BOARD_BASE_COLOR)) {
            bases.push_back(e);
        } else if (e->name == "text" && e->text.rfind("Lösung ", 0) == 0) {
            numbers.push_back(e);
        } else if (e->name == "text" &&
                   e->decimal("y") > svg.number("height") - captionHeight(SHEET_CAPTION, SIDE)) {
            captions.push_back(e->text);
        }
    }
    ASSERT_EQ(bases.size(), 3u);
    ASSERT_EQ(numbers.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(numbers[i]->text, "Lösung " + std::to_string(i + 1));
        // Right of the board's middle, in the lowest row of cells.
        const double side = bases[i]->number("width");
        const double x = (numbers[i]->decimal("x") - bases[i]->number("x")) / side;
        const double y = (numbers[i]->decimal("y") - bases[i]->number("y")) / side;
        EXPECT_GT(x, 0.5);
        EXPECT_LT(x, 1.0);
        EXPECT_GT(y, (MARGIN_UNITS + cellEdgeUnits(BOARD_SIZE - 1)) / double{BASE_UNITS});
        EXPECT_LT(y, (MARGIN_UNITS + BOARD_UNITS) / double{BASE_UNITS});
    }
    EXPECT_EQ(captions,
              (std::vector<std::string>{"1. Januar, mit Rückseiten", "64 Lösungen, die ersten 3"}));
}

// A leap year: 29 February is a date, 30 and 31 February, 31 April, ... are not.
constexpr int LEAP_YEAR = 2024;

YearPicture sampleCalendar() {
    YearPicture calendar{};
    for (int month = 1; month <= MONTH_COUNT; ++month) {
        for (int day = 1; day <= DAY_COUNT; ++day) {
            calendar.counts[month - 1][day - 1] =
                day > daysInMonth(LEAP_YEAR, month) ? YEAR_NO_DATE : (month * 37 + day * 11) % 60;
        }
    }
    calendar.todayMonth = 3;
    calendar.todayDay = 14;
    calendar.title = "Lösungen je Tag & <Rang>";
    return calendar;
}

struct DaySquare {
    XmlRect rect;
    std::string fill;
};

// The titled squares of the dates, by "day. month" from their titles.
std::map<std::pair<int, int>, DaySquare> daySquares(const XmlElement& svg) {
    std::vector<const XmlElement*> elements;
    collectElements(svg, elements);
    std::map<std::pair<int, int>, DaySquare> squares;
    for (const XmlElement* e : elements) {
        if (e->name != "rect" || e->children.size() != 1) {
            continue;
        }
        const std::string& title = e->children.front().text;
        for (int month = 1; month <= MONTH_COUNT; ++month) {
            const std::string name = std::string(". ") + MONTH_LABELS[month - 1] + ": ";
            const std::size_t at = title.find(name);
            if (at != std::string::npos) {
                const int day = std::stoi(title.substr(0, at));
                const int x = e->number("x");
                const int y = e->number("y");
                EXPECT_TRUE(squares
                                .emplace(std::pair{month, day},
                                         DaySquare{XmlRect{x, y, x + e->number("width"),
                                                           y + e->number("height")},
                                                   e->attribute("fill")})
                                .second)
                    << title;
            }
        }
    }
    return squares;
}

// As the terminal's calendar: a column per month, a line per day.
TEST(PictureSheetCalendarYearTests, ShowsEachDateOfTheYearOnceInColumnsOfMonths) {
    const YearPicture calendar = sampleCalendar();
    XmlElement svg;
    std::string error;
    ASSERT_TRUE(readXml(encodeSvg(drawYear(calendar, 640)), svg, error)) << error;
    EXPECT_EQ(svg.number("width"), 640);
    const auto squares = daySquares(svg);
    EXPECT_EQ(squares.size(), 366u);
    const XmlRect& first = squares.at({1, 1}).rect;
    EXPECT_GT(first.right - first.left, first.bottom - first.top);
    for (const auto& [date, square] : squares) {
        const auto [month, day] = date;
        EXPECT_LE(day, daysInMonth(LEAP_YEAR, month));
        EXPECT_EQ(square.rect.right - square.rect.left, first.right - first.left);
        EXPECT_EQ(square.rect.bottom - square.rect.top, first.bottom - first.top);
        // Same column for the same month, same line for the same day, in order.
        EXPECT_EQ(square.rect.left, squares.at({month, 1}).rect.left);
        EXPECT_EQ(square.rect.top, squares.at({1, day}).rect.top);
        if (month > 1) {
            EXPECT_GT(square.rect.left, squares.at({month - 1, 1}).rect.left);
        }
        if (day > 1) {
            EXPECT_GT(square.rect.top, squares.at({month, day - 1}).rect.top);
        }
    }
    // The title, its markup characters read back as text.
    std::vector<const XmlElement*> elements;
    collectElements(svg, elements);
    EXPECT_TRUE(std::any_of(elements.begin(), elements.end(), [&](const XmlElement* e) {
        return e->name == "text" && e->text == calendar.title;
    }));
}

int lightness(Rgb color) { return color.red * 299 + color.green * 587 + color.blue * 114; }

// Each count has one colour, that of its part of the year; the parts are about a fifth
// of the days with a cover each, and a count's part never lies before that of a smaller
// count; the PNG shows the SVG's colours.
TEST(PictureSheetCalendarYearTests, ColoursAreBandsOfTheDaysInTheOrderOfTheirCounts) {
    const YearPicture calendar = sampleCalendar();
    const Picture picture = drawYear(calendar, 512);
    XmlElement svg;
    std::string error;
    ASSERT_TRUE(readXml(encodeSvg(picture), svg, error)) << error;
    const auto squares = daySquares(svg);
    const DecodedImage image = pngRoundTrip(picture);

    std::map<int, int> bandOfCount;
    std::map<int, int> daysOfCount;
    int covered = 0;
    int daysInBand[RANK_BAND_COUNT] = {};
    for (const auto& [date, square] : squares) {
        const int count = calendar.counts[date.first - 1][date.second - 1];
        const Rgb color = image.at((square.rect.left + square.rect.right) / 2,
                                   (square.rect.top + square.rect.bottom) / 2);
        EXPECT_EQ(hexColor(color), square.fill);
        if (count == 0) {
            EXPECT_EQ(color, NO_COVER_COLOR);
            continue;
        }
        const auto band =
            std::find(std::begin(RANK_BAND_COLORS), std::end(RANK_BAND_COLORS), color) -
            std::begin(RANK_BAND_COLORS);
        ASSERT_LT(band, RANK_BAND_COUNT) << hexColor(color);
        const auto [known, added] = bandOfCount.emplace(count, static_cast<int>(band));
        EXPECT_EQ(known->second, band) << "count " << count;
        ++daysOfCount[count];
        ++daysInBand[band];
        ++covered;
    }
    int previous = 0;
    int largestTie = 0;
    for (const auto& [count, band] : bandOfCount) {
        EXPECT_GE(band, previous) << "count " << count;
        previous = band;
        largestTie = std::max(largestTie, daysOfCount[count]);
    }
    for (int band = 0; band < RANK_BAND_COUNT; ++band) {
        EXPECT_LE(std::abs(daysInBand[band] - covered / RANK_BAND_COUNT), largestTie)
            << "part " << band;
    }

    // Pairs that are no date are left white.
    const XmlRect& feb29 = squares.at({2, 29}).rect;
    const XmlRect& feb30 = squares.at({3, 30}).rect;
    EXPECT_EQ(image.at((feb29.left + feb29.right) / 2, (feb30.top + feb30.bottom) / 2), RGB_WHITE);
}

// Ties never split: a count held by most of the days takes the part of its rank, the
// first, and the part of its first day's place.
TEST(PictureSheetCalendarYearTests, EqualCountsShareTheirBand) {
    YearPicture calendar = sampleCalendar();
    for (auto& month : calendar.counts) {
        for (int& count : month) {
            count = count == YEAR_NO_DATE ? count : 50;
        }
    }
    calendar.counts[0][0] = 7;
    calendar.counts[11][30] = 90;
    XmlElement svg;
    std::string error;
    ASSERT_TRUE(readXml(encodeSvg(drawYear(calendar, 512)), svg, error)) << error;
    const auto squares = daySquares(svg);
    EXPECT_EQ(squares.at({1, 1}).fill, hexColor(RANK_BAND_COLORS[0]));
    EXPECT_EQ(squares.at({1, 2}).fill, hexColor(RANK_BAND_COLORS[0]));
    EXPECT_EQ(squares.at({12, 30}).fill, hexColor(RANK_BAND_COLORS[0]));
    EXPECT_EQ(squares.at({12, 31}).fill, hexColor(RANK_BAND_COLORS[RANK_BAND_COUNT - 1]));
}

// Without telling red from green: every part is clearly lighter than the one before,
// and no cover's grey is none of them.
TEST(PictureSheetCalendarYearTests, BandsGrowLighterStepByStep) {
    for (int band = 1; band < RANK_BAND_COUNT; ++band) {
        EXPECT_GT(lightness(RANK_BAND_COLORS[band]), lightness(RANK_BAND_COLORS[band - 1]) + 25000)
            << "part " << band;
    }
    for (int band = 0; band < RANK_BAND_COUNT; ++band) {
        EXPECT_EQ(bandColor(band), RANK_BAND_COLORS[band]);
        EXPECT_NE(bandColor(band), NO_COVER_COLOR);
    }
    EXPECT_EQ(bandColor(NO_COVER_BAND), NO_COVER_COLOR);
}

TEST(PictureSheetCalendarYearTests, FramesTheMarkedDayAlone) {
    const Picture picture = drawYear(sampleCalendar(), 512);
    XmlElement svg;
    std::string error;
    ASSERT_TRUE(readXml(encodeSvg(picture), svg, error)) << error;
    const auto squares = daySquares(svg);
    const DecodedImage image = pngRoundTrip(picture);
    for (const auto& [date, square] : squares) {
        const bool marked = date == std::pair{3, 14};
        const Rgb corner = image.at(square.rect.left, square.rect.top);
        const Rgb centre = image.at((square.rect.left + square.rect.right) / 2,
                                    (square.rect.top + square.rect.bottom) / 2);
        EXPECT_EQ(corner == RGB_BLACK, marked) << date.second << "." << date.first;
        EXPECT_NE(centre, RGB_BLACK);
    }
}

// The texts of a picture that lie below its last day.
std::vector<std::string> legendTexts(const Picture& picture) {
    int bottom = 0;
    for (const PictureArea& area : picture.areas) {
        if (area.title.find(": ") != std::string::npos && !area.rects.empty()) {
            bottom = std::max(bottom, area.rects.front().bottom);
        }
    }
    std::vector<std::string> texts;
    for (const PictureText& text : picture.texts) {
        if (text.y > bottom) {
            texts.push_back(text.text);
        }
    }
    return texts;
}

// The legend names the parts in words, no cover only when some day has none, and the
// frame with the words the caller gave for the marked day, only when one is marked.
TEST(PictureSheetCalendarYearTests, LegendNamesThePartsAndTheFrame) {
    YearPicture calendar = sampleCalendar();
    calendar.markText = "14. März: 3 Lösungen, Rang 9 von 366, sehr schwer";
    EXPECT_EQ(legendTexts(drawYear(calendar, 512)),
              (std::vector<std::string>{"sehr schwer", "schwer", "mittel", "leicht", "sehr leicht",
                                        "keine Lösung", calendar.markText}));
    for (auto& month : calendar.counts) {
        std::replace(std::begin(month), std::end(month), 0, 5);
    }
    calendar.todayMonth = 0;
    EXPECT_EQ(
        legendTexts(drawYear(calendar, 512)),
        (std::vector<std::string>{"sehr schwer", "schwer", "mittel", "leicht", "sehr leicht"}));
}

// From 1024 pixels on every day shows its count in its cell, in an ink that stands out
// from the cell's colour; narrower pictures show none.
TEST(PictureSheetCalendarYearTests, WideCellsShowTheirCounts) {
    const YearPicture calendar = sampleCalendar();
    for (const int side : {1023, 1024, 2048}) {
        const Picture picture = drawYear(calendar, side);
        int shown = 0;
        for (const PictureArea& area : picture.areas) {
            const std::size_t colon = area.title.find(": ");
            if (colon == std::string::npos || area.rects.size() != 1) {
                continue;
            }
            const PictureRect& cell = area.rects.front();
            for (const PictureText& text : picture.texts) {
                if (text.x > cell.left && text.x < cell.right && text.y > cell.top &&
                    text.y < cell.bottom) {
                    ++shown;
                    const std::string words = area.title.substr(colon + 2);
                    EXPECT_EQ(words.rfind(text.text == "0" ? "keine" : text.text, 0), 0u)
                        << area.title;
                    EXPECT_GT(std::abs(lightness(text.color) - lightness(area.color)), 100000)
                        << area.title;
                }
            }
        }
        EXPECT_EQ(shown, side >= 1024 ? 366 : 0) << side;
    }
}

// A date's tooltip words its count as the terminal does, a day without a cover too,
// and the legend's cells are titled with their words.
TEST(PictureSheetCalendarYearTests, TooltipsWordTheCountAsTheTerminalDoes) {
    YearPicture calendar{};
    for (auto& month : calendar.counts) {
        std::fill(std::begin(month), std::end(month), YEAR_NO_DATE);
    }
    calendar.counts[0][5] = 0;
    calendar.counts[2][3] = 1;
    calendar.counts[11][21] = 49;
    XmlElement svg;
    std::string error;
    ASSERT_TRUE(readXml(encodeSvg(drawYear(calendar, 512)), svg, error)) << error;
    std::vector<const XmlElement*> elements;
    collectElements(svg, elements);
    std::vector<std::string> titles;
    for (const XmlElement* e : elements) {
        if (e->name == "rect" && e->children.size() == 1) {
            titles.push_back(e->children.front().text);
        }
    }
    EXPECT_EQ(titles,
              (std::vector<std::string>{"4. Mär: 1 Lösung", "6. Jan: keine Lösung",
                                        "22. Dez: 49 Lösungen", "sehr schwer", "schwer", "mittel",
                                        "leicht", "sehr leicht", "keine Lösung"}));
}

}  // namespace
