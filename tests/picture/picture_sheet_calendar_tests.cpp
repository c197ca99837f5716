// Sheets of boards and the calendar's heat map, read back from PNG and SVG.
#include "date/calendar.h"
#include "engine/puzzle.h"
#include "look/board_geometry.h"
#include "look/board_labels.h"
#include "picture/picture.h"
#include "tests/picture/picture_decode.h"
#include "tests/picture/svg_reader.h"
#include "tests/support/fake_platform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

// The bounding boxes of the regions of base grey, each found by a flood fill, that are
// at least 16 pixels wide; on a sheet every board's base is one such region.
std::vector<PictureRect> greyRegions(const DecodedImage& image) {
    // One flag per pixel, row after row, so pixel (x, y) is at y * width + x. The outer scan and
    // the fill share these flags, so a region is entered once and each of its pixels is put on the
    // stack once.
    std::vector<bool> seen(static_cast<std::size_t>(image.width * image.height), false);
    std::vector<PictureRect> regions;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (seen[static_cast<std::size_t>(y * image.width + x)] ||
                image.at(x, y) != BOARD_BASE_COLOR) {
                continue;
            }
            // Right and bottom are one past the last pixel, so a region of one pixel has width 1
            // and right - left is a width without any correction.
            PictureRect box{x, y, x + 1, y + 1};
            // An explicit stack in place of recursion: the base of a board can have many thousands
            // of pixels, and a call for each could go that deep.
            std::vector<std::pair<int, int>> open{{x, y}};
            seen[static_cast<std::size_t>(y * image.width + x)] = true;
            while (!open.empty()) {
                const auto [px, py] = open.back();
                open.pop_back();
                box = PictureRect{std::min(box.left, px), std::min(box.top, py),
                                  std::max(box.right, px + 1), std::max(box.bottom, py + 1)};
                // Neighbours share an edge; two grey areas that meet at a corner alone stay two
                // regions.
                for (const auto& [nx, ny] : {std::pair{px + 1, py}, std::pair{px - 1, py},
                                             std::pair{px, py + 1}, std::pair{px, py - 1}}) {
                    // This must come before the index is computed: nx = -1 would otherwise name
                    // the last pixel of the row above, and a fill could leak round the edge of the
                    // image.
                    if (nx < 0 || ny < 0 || nx >= image.width || ny >= image.height) {
                        continue;
                    }
                    const auto i = static_cast<std::size_t>(ny * image.width + nx);
                    if (!seen[i] && image.at(nx, ny) == BOARD_BASE_COLOR) {
                        // Marked when pushed, not when popped, or a pixel with several grey
                        // neighbours would be on the stack several times.
                        seen[i] = true;
                        open.emplace_back(nx, ny);
                    }
                }
            }
            // Smoothed text has pixels of that grey too, in specks far smaller than a board.
            if (box.right - box.left >= 16) {
                // The width alone decides. Regions are listed by the first of their pixels that
                // the scan meets, not by their boxes, so a caller that needs an order has to sort
                // them.
                regions.push_back(box);
            }
        }
    }
    return regions;
}

// Solves each (month, day) in turn and returns the boards in the order of the dates, repeated
// dates included. The fake platform is reset first, even for an empty list, so that a test doesn't
// start from what an earlier one left there.
std::vector<BoardPicture> solvedBoards(const std::vector<std::pair<int, int>>& dates) {
    resetFakePlatform();
    std::vector<BoardPicture> boards;
    for (const auto& [month, day] : dates) {
        PuzzleState state{};
        solveDate(state, month, day, OPTION_ALLOW_FLIP);
        boards.push_back(boardOfState(state, month == 5 ? 0x10 : 0));
        // Taken after the push, so the first board has number 1, not 0; the sheet shows these
        // numbers as "Lösung 1", "Lösung 2" and so on.
        boards.back().number = static_cast<std::uint32_t>(boards.size());
    }
    return boards;
}

// The caption of a list of many covers; its date is marked on every board.
constexpr PictureCaption SHEET_CAPTION{1, 1, true, PictureShows::COVERS, 0, 64, 0};

// A sheet of so many boards, so many pixels wide, and the grid expected for it. The columns are
// those of the top row, as the last may be shorter: 3 boards at 512 pixels give 2 columns and 2
// rows, with one board in the second row.
struct SheetCase {
    int boards;
    int side;
    int columns;
    int rows;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SheetCase; without it a failing case would be listed by its raw bytes.
void PrintTo(const SheetCase& c, std::ostream* out) {
    *out << c.boards << " boards, side " << c.side;
}

class PictureSheetCalendarSheetTests : public ::testing::TestWithParam<SheetCase> {};

// Each board on the sheet is, pixel for pixel, the board drawn alone at its size, and
// they lie row by row on white, above the caption's band.
TEST_P(PictureSheetCalendarSheetTests, HoldsEachBoardAsDrawnAloneInRowsOnWhite) {
    const SheetCase& c = GetParam();
    // Ten dates, as many as the largest case has boards. A case with more would move the end
    // iterator below past the end of this list, so it needs more dates here first.
    const std::vector<std::pair<int, int>> dates = {{1, 1}, {5, 20}, {12, 24}, {7, 7},  {2, 29},
                                                    {9, 3}, {4, 30}, {11, 11}, {6, 15}, {3, 8}};
    const std::vector<BoardPicture> boards =
        solvedBoards(std::vector(dates.begin(), dates.begin() + c.boards));
    const DecodedImage sheet = pngRoundTrip(drawSheet(boards, SHEET_CAPTION, c.side));
    EXPECT_EQ(sheet.width, c.side);
    const int band = captionHeight(SHEET_CAPTION, c.side);

    std::vector<PictureRect> regions = greyRegions(sheet);
    // A sheet without covers still has one base, hence at least 1. This has to stop the test on
    // failure, since the code below takes the first region and pairs regions with boards by index.
    ASSERT_EQ(static_cast<int>(regions.size()), std::max(c.boards, 1));
    // Reading order, row by row and from left to right, so that regions[i] is the place of
    // boards[i].
    std::sort(regions.begin(), regions.end(), [](const PictureRect& a, const PictureRect& b) {
        return a.top != b.top ? a.top < b.top : a.left < b.left;
    });
    // Boards count as one row only if their top edges are equal to the pixel; one that is off by a
    // pixel would open a row of its own and make the count of rows fail. For 3 boards in 2 columns
    // the map holds 2 for the upper edge and 1 for the lower.
    std::map<int, int> perRow;
    for (const PictureRect& r : regions) {
        ++perRow[r.top];
    }
    EXPECT_EQ(static_cast<int>(perRow.size()), c.rows);
    EXPECT_EQ(perRow.begin()->second, c.columns);

    // The size is measured on the sheet, not computed, and then used to draw each board alone; the
    // first region sets it for the others.
    const int side = regions.front().right - regions.front().left;
    std::vector<bool> onBoard(static_cast<std::size_t>(sheet.width * sheet.height), false);
    for (std::size_t i = 0; i < regions.size(); ++i) {
        const PictureRect& r = regions[i];
        ASSERT_EQ(r.right - r.left, side);
        ASSERT_EQ(r.bottom - r.top, side);
        // For the sheet without covers there is one region but no boards[0], so a default board
        // takes its place. The caption has to be the sheet's own, or the two drawings would differ
        // by what is marked for its date.
        const DecodedImage alone = pngRoundTrip(
            drawBoard(boards.empty() ? BoardPicture{} : boards[i], SHEET_CAPTION, side));
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                // Stops at the first pixel that differs; going on could print a message for each
                // pixel of the board.
                ASSERT_EQ(sheet.at(r.left + x, r.top + y), alone.at(x, y))
                    << "board " << i << " at " << x << "," << y;
                // Remembers which pixels belong to a board, so that the last loop can ask for
                // white on all others above the caption.
                onBoard[static_cast<std::size_t>((r.top + y) * sheet.width + r.left + x)] = true;
            }
        }
    }
    // The rows of the band are left out because the caption's text lies there.
    for (int y = 0; y < sheet.height - band; ++y) {
        for (int x = 0; x < sheet.width; ++x) {
            if (!onBoard[static_cast<std::size_t>(y * sheet.width + x)]) {
                ASSERT_EQ(sheet.at(x, y), PICTURE_WHITE) << x << "," << y;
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
    const PictureCaption caption{1, 6, false, PictureShows::COVERS, 0, 0, 0};
    ASSERT_TRUE(readXml(encodeSvg(drawSheet({}, caption, 256)), svg, error)) << error;
    std::vector<const XmlElement*> elements;
    collectElements(svg, elements);
    std::vector<std::string> texts;
    for (const XmlElement* e : elements) {
        if (e->name == "text") {
            texts.push_back(e->text);
        }
    }
    // The indexes below rely on this count and on the order of the texts: first a label for each
    // cell, then the caption's two lines.
    ASSERT_EQ(texts.size(), BOARD_CELL_COUNT + 2u);
    EXPECT_EQ(texts[BOARD_CELL_COUNT], "6. Januar, ohne Rückseiten");
    EXPECT_EQ(texts[BOARD_CELL_COUNT + 1], "keine Lösung");
}

// Each board of a list carries its number as the list counts it, in the board's empty
// corner right of the last days; the caption below says how many of how many.
TEST(PictureSheetCalendarSheetNumberTests, NumbersEachBoardInItsCorner) {
    // The same date three times: the numbers have to come from the place in the list, not from the
    // date.
    const std::vector<BoardPicture> boards = solvedBoards({{1, 1}, {1, 1}, {1, 1}});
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
            // Searching backwards from position 0 tests for a prefix. "64 Lösungen, die ersten 3"
            // doesn't begin with "Lösung " and so goes on to the caption's branch.
            numbers.push_back(e);
        } else if (e->name == "text" &&
                   e->decimal("y") > svg.number("height") - captionHeight(SHEET_CAPTION, SIDE)) {
            // Only texts below the upper edge of the band get here, which keeps the labels on the
            // boards out.
            captions.push_back(e->text);
        }
    }
    ASSERT_EQ(bases.size(), 3u);
    ASSERT_EQ(numbers.size(), 3u);
    // Bases and numbers are paired by their order in the SVG, so the position checks also fail if
    // a number lies on another board.
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(numbers[i]->text, "Lösung " + std::to_string(i + 1));
        // Right of the board's middle, in the lowest row of cells.
        const double side = bases[i]->number("width");
        // As a share of the base's width, the position can be compared with the board's geometry
        // in units, whatever size the sheet gave the board.
        const double x = (numbers[i]->decimal("x") - bases[i]->number("x")) / side;
        const double y = (numbers[i]->decimal("y") - bases[i]->number("y")) / side;
        EXPECT_GT(x, 0.5);
        EXPECT_LT(x, 1.0);
        // The double matters: a division of whole numbers would cut the fraction off.
        EXPECT_GT(y, (MARGIN_UNITS + cellEdgeUnits(BOARD_SIZE - 1)) / double{BASE_UNITS});
        EXPECT_LT(y, (MARGIN_UNITS + BOARD_UNITS) / double{BASE_UNITS});
    }
    // The date line comes first. 64 is the total given in SHEET_CAPTION, 3 the number of boards
    // passed to drawSheet.
    EXPECT_EQ(captions,
              (std::vector<std::string>{"1. Januar, mit Rückseiten", "64 Lösungen, die ersten 3"}));
}

// A leap year: 29 February is a date, 30 and 31 February, 31 April, ... are not.
constexpr int LEAP_YEAR = 2024;

// A year of fixed, made-up counts from 0 to 59 that repeat among the days. 1 January gets 37 + 11
// = 48; 13 January gets 37 + 143 = 180, which leaves 0, so days without a cover occur too.
CalendarPicture sampleCalendar() {
    CalendarPicture calendar{};
    for (int month = 1; month <= MONTH_COUNT; ++month) {
        for (int day = 1; day <= DAY_COUNT; ++day) {
            // Each month has DAY_COUNT places, so those past its end, such as 30 February, must be
            // marked as no date; a 0 there would read as a day without a cover.
            calendar.counts[month - 1][day - 1] = day > daysInMonth(LEAP_YEAR, month)
                                                      ? CALENDAR_NO_DATE
                                                      : (month * 37 + day * 11) % 60;
        }
    }
    // Month and day count from 1 here, while the indexes of counts start at 0.
    calendar.todayMonth = 3;
    calendar.todayDay = 14;
    // The &, < and > have a meaning in XML, so this title comes back unchanged only if the SVG
    // escapes them.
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
        // A tooltip is the single child of its square; rectangles without one, or with more
        // children, are passed over.
        if (e->name != "rect" || e->children.size() != 1) {
            continue;
        }
        const std::string& title = e->children.front().text;
        for (int month = 1; month <= MONTH_COUNT; ++month) {
            // For "22. Dez: 49 Lösungen" the search for ". Dez: " hits at 2, and the text before
            // it gives day 22. The legend's "keine Lösung" contains no month and so adds no
            // square.
            const std::string name = std::string(". ") + MONTH_LABELS[month - 1] + ": ";
            const std::size_t at = title.find(name);
            if (at != std::string::npos) {
                const int day = std::stoi(title.substr(0, at));
                const int x = e->number("x");
                const int y = e->number("y");
                // emplace keeps the first square and reports false for a second one of the same
                // date, which fails the test here. The check must be an EXPECT: an ASSERT can't be
                // used in a function that returns a value.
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

TEST(PictureSheetCalendarYearTests, ShowsEachDateOfTheYearOnceInRowsOfMonths) {
    const CalendarPicture calendar = sampleCalendar();
    XmlElement svg;
    std::string error;
    ASSERT_TRUE(readXml(encodeSvg(drawCalendar(calendar, 640)), svg, error)) << error;
    EXPECT_EQ(svg.number("width"), 640);
    const auto squares = daySquares(svg);
    // A date drawn twice already fails in daySquares. With 366 different dates and none past the
    // end of its month, no date is missing.
    EXPECT_EQ(squares.size(), 366u);
    for (const auto& [date, square] : squares) {
        const auto [month, day] = date;
        EXPECT_LE(day, daysInMonth(LEAP_YEAR, month));
        const XmlRect& first = squares.at({1, 1}).rect;
        EXPECT_EQ(square.rect.right - square.rect.left, first.right - first.left);
        // Same column for the same day, same row for the same month, in order.
        EXPECT_EQ(square.rect.top, squares.at({month, 1}).rect.top);
        // January serves as the reference because it has all 31 days; a shorter month would make
        // at() throw for some of them.
        EXPECT_EQ(square.rect.left, squares.at({1, day}).rect.left);
        // Comparing with the month before is enough, as the order then holds along the whole
        // chain; January has none before it to look up.
        if (month > 1) {
            EXPECT_GT(square.rect.top, squares.at({month - 1, 1}).rect.top);
        }
        if (day > 1) {
            EXPECT_GT(square.rect.left, squares.at({month, day - 1}).rect.left);
        }
    }
    // The title, its markup characters read back as text.
    std::vector<const XmlElement*> elements;
    collectElements(svg, elements);
    EXPECT_TRUE(std::any_of(elements.begin(), elements.end(), [&](const XmlElement* e) {
        return e->name == "text" && e->text == calendar.title;
    }));
}

TEST(PictureSheetCalendarYearTests, ColoursGoFromHardToEasyAndThePngShowsThem) {
    const CalendarPicture calendar = sampleCalendar();
    // One Picture goes to both encoders, so a difference in colour comes from the encoding and not
    // from the drawing.
    const Picture picture = drawCalendar(calendar, 512);
    XmlElement svg;
    std::string error;
    ASSERT_TRUE(readXml(encodeSvg(picture), svg, error)) << error;
    const auto squares = daySquares(svg);
    const DecodedImage image = pngRoundTrip(picture);

    // By count: one colour each, the same in the PNG at the square's centre.
    std::map<int, PictureColor> byCount;
    for (const auto& [date, square] : squares) {
        const int count = calendar.counts[date.first - 1][date.second - 1];
        // Taken at the centre, because the frame of the marked day colours the edge of its square.
        const PictureColor color = image.at((square.rect.left + square.rect.right) / 2,
                                            (square.rect.top + square.rect.bottom) / 2);
        EXPECT_EQ(hexColor(color), square.fill);
        // emplace leaves an entry that is already there alone, so known holds the colour of the
        // first day with this count, and later days are compared with that one.
        const auto [known, added] = byCount.emplace(count, color);
        EXPECT_EQ(known->second, color) << "count " << count;
    }
    // Guards the lookup below, which would throw if the sample had no day without a cover.
    ASSERT_TRUE(byCount.count(0));
    EXPECT_EQ(byCount.at(0), NO_COVER_COLOR);
    // The grey of such days isn't part of the scale; once it is gone, begin() is the smallest
    // count with a cover and rbegin() the largest.
    byCount.erase(0);
    // From red (the fewest) to green (the most), greener with every step.
    const PictureColor hard = byCount.begin()->second;
    const PictureColor easy = byCount.rbegin()->second;
    EXPECT_GT(hard.red, hard.green + 100);
    EXPECT_GT(easy.green, easy.red + 100);
    int previous = -1000;
    for (const auto& [count, color] : byCount) {
        const int greenness = color.green - color.red;
        // Green minus red may stay equal from one count to the next, but it must not fall.
        EXPECT_GE(greenness, previous) << "count " << count;
        previous = greenness;
        EXPECT_NE(color, NO_COVER_COLOR);
    }
    EXPECT_GT(previous, -1000);

    // Pairs that are no date are left white.
    const XmlRect& march31 = squares.at({3, 31}).rect;
    // 31 February has no square to look up, so its place is put together from the column of 31
    // March and the row of 1 February.
    const XmlRect& feb1 = squares.at({2, 1}).rect;
    EXPECT_EQ(image.at((march31.left + march31.right) / 2, (feb1.top + feb1.bottom) / 2),
              PICTURE_WHITE);
}

TEST(PictureSheetCalendarYearTests, FramesTodayAlone) {
    const Picture picture = drawCalendar(sampleCalendar(), 512);
    XmlElement svg;
    std::string error;
    ASSERT_TRUE(readXml(encodeSvg(picture), svg, error)) << error;
    const auto squares = daySquares(svg);
    const DecodedImage image = pngRoundTrip(picture);
    for (const auto& [date, square] : squares) {
        const bool today = date == std::pair{3, 14};
        const PictureColor corner = image.at(square.rect.left, square.rect.top);
        const PictureColor centre = image.at((square.rect.left + square.rect.right) / 2,
                                             (square.rect.top + square.rect.bottom) / 2);
        // Checks both ways: 14 March must have a black corner, and no other date may have one. The
        // centre below shows that the frame doesn't fill the square.
        EXPECT_EQ(corner == PICTURE_BLACK, today) << date.second << "." << date.first;
        EXPECT_NE(centre, PICTURE_BLACK);
    }
}

// A date's tooltip words its count as the terminal does, a day without a cover too,
// and the legend's square for such days says the same.
TEST(PictureSheetCalendarYearTests, TooltipsWordTheCountAsTheTerminalDoes) {
    CalendarPicture calendar{};
    // A fresh calendar holds zeros, which would mean a date without a cover for every place; all
    // are cleared to no date so that only the three set below are drawn.
    for (auto& month : calendar.counts) {
        std::fill(std::begin(month), std::end(month), CALENDAR_NO_DATE);
    }
    // Indexes from 0: this is 6 January, then 4 March and 22 December. The counts 0, 1 and 49
    // bring out the three wordings: none, singular and plural.
    calendar.counts[0][5] = 0;
    calendar.counts[2][3] = 1;
    calendar.counts[11][21] = 49;
    XmlElement svg;
    std::string error;
    ASSERT_TRUE(readXml(encodeSvg(drawCalendar(calendar, 512)), svg, error)) << error;
    std::vector<const XmlElement*> elements;
    collectElements(svg, elements);
    std::vector<std::string> titles;
    for (const XmlElement* e : elements) {
        // Unlike daySquares, this keeps titles without a month, so the legend's square is
        // collected too.
        if (e->name == "rect" && e->children.size() == 1) {
            titles.push_back(e->children.front().text);
        }
    }
    // The order counts as well: the dates by month, then the legend.
    EXPECT_EQ(titles, (std::vector<std::string>{"6. Jan: keine Lösung", "4. Mär: 1 Lösung",
                                                "22. Dez: 49 Lösungen", "keine Lösung"}));
}

// The arguments are a count, the fewest and the most. The colour follows from where the count lies
// between the two, so ranges as different as 1 to 50 and 2 to 90 must agree at their ends.
TEST(PictureSheetCalendarHeatColorTests, EndsAndMiddleOfTheScale) {
    EXPECT_EQ(heatColor(0, 1, 50), NO_COVER_COLOR);
    EXPECT_EQ(heatColor(1, 1, 50), heatColor(2, 2, 90));    // the fewest: the same red
    EXPECT_EQ(heatColor(50, 1, 50), heatColor(90, 2, 90));  // the most: the same green
    // With 7 as both fewest and most the range is 0 wide, and a share of it would mean dividing by
    // zero. The expected colour is that of 5 in 1 to 9, where (5 - 1) / (9 - 1) is one half.
    EXPECT_EQ(heatColor(7, 7, 7), heatColor(5, 1, 9));      // one count alone: the middle
}

}  // namespace
