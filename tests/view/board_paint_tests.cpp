// The board as paintContent draws it, read back pixel by pixel from a DIB section.
#include "look/colors.h"
#include "tests/support/cover_check.h"
#include "tests/support/fake_platform.h"
#include "tests/view/paint_surface.h"
#include "view/board_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

// gdi32 exports it; the headers do not declare it.
extern "C" __declspec(dllimport) BOOL WINAPI SetVirtualResolution(HDC dc, DWORD horizontalPixels,
                                                                   DWORD verticalPixels,
                                                                   DWORD horizontalMm,
                                                                   DWORD verticalMm);

namespace {

// The positions of the 7 x 7 box that are no board cell.
constexpr int NO_CELLS[][2] = {{6, 0}, {6, 1}, {3, 6}, {4, 6}, {5, 6}, {6, 6}};  // column, row

// The labels' year; the clock plays no part in what is drawn.
constexpr SYSTEMTIME TODAY{2026, 12, 5, 25, 20, 0, 0, 0};

// A display as GetDeviceCaps describes it: its pixels, and its size in whole
// millimetres at 96 pixels per inch, rounded, so that by the millimetres a pixel is not
// quite as high as it is wide. (Wine's X11 display reports 169 x 127 mm for 640 x 480.)
struct ClaimedDisplay {
    DWORD width;
    DWORD height;
    DWORD widthMm;
    DWORD heightMm;
};

bool isBoardCell(int column, int row) { return (FULL_BOARD & cellAt(row, column)) != 0; }

std::string where(int column, int row) {
    return "cell column " + std::to_string(column) + ", row " + std::to_string(row);
}

class BoardPaintTests : public testing::Test {
protected:
    void SetUp() override {
        labelFont = createLabelFont();
        resetFakePlatform();
    }
    void TearDown() override {
        destroySurface(surface);
        DeleteObject(labelFont);
    }

    void solve(int month, int day, std::uint16_t options) {
        shown = BoardDate{month, day, solveDate(puzzle, month, day, options)};
    }

    // Paints on a surface that claims the display's size in pixels and millimetres, if
    // one is given, in place of the screen's.
    void paint(int width, int height, const ClaimedDisplay* display = nullptr) {
        surface = createSurface(width, height, WINDOW_BACKGROUND);
        if (display != nullptr) {
            ASSERT_TRUE(SetVirtualResolution(surface.dc, display->width, display->height,
                                             display->widthMm, display->heightMm));
        }
        const RECT client{0, 0, width, height};
        paintContent(surface.dc, client, placedBoardOf(puzzle.placements, ALL_PIECES, 0), shown,
                     TODAY, labelFont);
        board = boardPixels(width, height);
    }

    // A label cell: white, with some dark text on it and nothing else.
    void expectLabel(int column, int row) {
        const PixelRect cell = cellPixels(board, column, row);
        const int white = countColor(surface, cell, WHITE);
        const int dark = countDark(surface, cell);
        EXPECT_GT(white, area(cell) / 2) << where(column, row);
        EXPECT_GT(dark, 0) << where(column, row);
        EXPECT_EQ(pixelAt(surface, cell.left, cell.top), WHITE) << where(column, row);
        EXPECT_EQ(pixelAt(surface, cell.right - 1, cell.bottom - 1), WHITE) << where(column, row);
    }

    // A blocked cell of a date without cover: the base grey with its label dimmed on it,
    // nothing white and nothing as dark as a free cell's label.
    void expectBlocked(int column, int row) {
        const PixelRect cell = cellPixels(board, column, row);
        const int grey = countColor(surface, cell, LIGHT_GREY);
        EXPECT_GT(grey, area(cell) / 2) << where(column, row);
        EXPECT_LT(grey, area(cell)) << where(column, row) << " shows no label";
        EXPECT_EQ(countColor(surface, cell, WHITE), 0) << where(column, row);
        EXPECT_EQ(countDark(surface, cell), 0) << where(column, row);
    }

    // The date's two cells free and labelled as on a solved board, every other cell blocked.
    void expectFreeOnly(int month, int day) {
        for (int row = 0; row < BOARD_SIZE; ++row) {
            for (int column = 0; column < BOARD_SIZE; ++column) {
                if (!isBoardCell(column, row)) {
                    continue;
                }
                const Bitboard cell = cellAt(row, column);
                if (cell == monthCell(month) || cell == dayCell(day)) {
                    expectLabel(column, row);
                } else {
                    expectBlocked(column, row);
                }
            }
        }
    }

    void expectNoCellsGrey() {
        for (const auto& position : NO_CELLS) {
            const PixelRect cell = cellPixels(board, position[0], position[1]);
            EXPECT_EQ(countColor(surface, cell, LIGHT_GREY), area(cell))
                << where(position[0], position[1]);
        }
    }

    void expectMarginGrey() {
        const PixelRect base = basePixels(board);
        const int margin = 16 * board.unit;
        const PixelRect strips[] = {
            {base.left, base.top, base.right, base.top + margin},
            {base.left, base.bottom - margin, base.right, base.bottom},
            {base.left, base.top, base.left + margin, base.bottom},
            {base.right - margin, base.top, base.right, base.bottom},
        };
        for (const PixelRect& strip : strips) {
            EXPECT_EQ(countColor(surface, strip, LIGHT_GREY), area(strip));
        }
    }

    PuzzleState puzzle{};
    BoardDate shown{};
    HFONT labelFont = nullptr;
    PaintSurface surface{};
    BoardPixels board{};
};

struct ClientSize {
    int width;
    int height;
};

class BoardPaintGeometryTests : public BoardPaintTests,
                                public testing::WithParamInterface<ClientSize> {};

TEST_P(BoardPaintGeometryTests, GreySquareSpansTheShorterSideCentredWithCellsOfAnEighth) {
    const ClientSize size = GetParam();
    solve(1, 6, 0);  // no cover: every cell shows, January's free at the board's corner
    ASSERT_FALSE(shown.solved);
    paint(size.width, size.height);

    const int side = std::min(size.width, size.height);
    const PixelRect base = basePixels(board);
    EXPECT_EQ(base.right - base.left, side);
    EXPECT_EQ(base.bottom - base.top, side);
    EXPECT_EQ(base.left, size.width - base.right) << "not centred across";
    EXPECT_EQ(base.top, size.height - base.bottom) << "not centred down";

    // The square is painted completely, and nothing outside it: the strips beside it
    // keep the window's background.
    const PixelRect all{0, 0, size.width, size.height};
    EXPECT_EQ(countColor(surface, base, WINDOW_BACKGROUND), 0);
    EXPECT_EQ(countColor(surface, all, WINDOW_BACKGROUND), area(all) - area(base));

    const PixelRect first = cellPixels(board, 0, 0);
    EXPECT_EQ((first.right - first.left) * 8, side);
    EXPECT_EQ(pixelAt(surface, first.left, first.top), WHITE);
    EXPECT_EQ(pixelAt(surface, first.left - 1, first.top), LIGHT_GREY);
    EXPECT_EQ(pixelAt(surface, first.left, first.top - 1), LIGHT_GREY);

    expectMarginGrey();
    expectNoCellsGrey();
    expectFreeOnly(1, 6);
}

INSTANTIATE_TEST_SUITE_P(ClientAreas, BoardPaintGeometryTests,
                         testing::Values(ClientSize{256, 256}, ClientSize{512, 512},
                                         ClientSize{512, 256}, ClientSize{256, 512},
                                         ClientSize{768, 512}, ClientSize{512, 1024}),
                         [](const testing::TestParamInfo<ClientSize>& sizeInfo) {
                             return std::to_string(sizeInfo.param.width) + "x" +
                                    std::to_string(sizeInfo.param.height);
                         });

struct DisplayCase {
    ClaimedDisplay display;
    ClientSize size;
};

class BoardPaintDisplayTests : public BoardPaintTests,
                               public testing::WithParamInterface<DisplayCase> {};

// The board is square in pixels on every display: its millimetres, which a mapping that
// keeps shapes by them would follow, play no part.
TEST_P(BoardPaintDisplayTests, TheGreySquareSpansTheShorterSideWhateverSizeTheDisplayReports) {
    const DisplayCase claimed = GetParam();
    solve(1, 6, 0);
    paint(claimed.size.width, claimed.size.height, &claimed.display);

    const int side = std::min(claimed.size.width, claimed.size.height);
    const PixelRect base = devicePixels(surface.dc, RECT{-16, -16, 240, 240});
    EXPECT_EQ(base.right - base.left, side);
    EXPECT_EQ(base.bottom - base.top, side);
    EXPECT_EQ(base.left, claimed.size.width - base.right) << "not centred across";
    EXPECT_EQ(base.top, claimed.size.height - base.bottom) << "not centred down";
    const PixelRect all{0, 0, claimed.size.width, claimed.size.height};
    EXPECT_EQ(countColor(surface, all, WINDOW_BACKGROUND), area(all) - side * side);
    expectMarginGrey();
}

// Each client size loses a row or a column of the square on its display when the
// millimetres count.
INSTANTIATE_TEST_SUITE_P(Displays, BoardPaintDisplayTests,
                         testing::Values(DisplayCase{{640, 480, 169, 127}, {256, 256}},
                                         DisplayCase{{640, 480, 169, 127}, {768, 512}},
                                         DisplayCase{{1280, 1024, 339, 271}, {1024, 1024}}));

struct CoverCase {
    int month;
    int day;
    std::uint16_t options;
    ClientSize size;
};

class BoardPaintCoverTests : public BoardPaintTests,
                             public testing::WithParamInterface<CoverCase> {};

TEST_P(BoardPaintCoverTests, OnlyTheDateCellsShowLabelsAndEveryOtherCellHasItsPiecesColour) {
    const CoverCase cover = GetParam();
    solve(cover.month, cover.day, cover.options);
    ASSERT_TRUE(shown.solved);
    ASSERT_EQ(coverProblem(puzzle, cover.month, cover.day), "");
    paint(cover.size.width, cover.size.height);

    for (int row = 0; row < BOARD_SIZE; ++row) {
        for (int column = 0; column < BOARD_SIZE; ++column) {
            if (!isBoardCell(column, row)) {
                continue;
            }
            const Bitboard cell = cellAt(row, column);
            if (cell == monthCell(cover.month) || cell == dayCell(cover.day)) {
                expectLabel(column, row);
                continue;
            }
            int owner = -1;
            for (int piece = 0; piece < PIECE_COUNT; ++piece) {
                if ((placedCells(puzzle, piece) & cell) != 0) {
                    owner = piece;
                }
            }
            ASSERT_GE(owner, 0) << where(column, row);
            const PixelRect pixels = cellPixels(board, column, row);
            EXPECT_EQ(countColor(surface, pixels, colorRefOf(PIECE_COLORS[owner])), area(pixels))
                << where(column, row) << ", piece " << owner;
        }
    }
    expectMarginGrey();
    expectNoCellsGrey();
}

// The pieces lie differently in each: every orientation index and offset is exercised.
INSTANTIATE_TEST_SUITE_P(Covers, BoardPaintCoverTests,
                         testing::Values(CoverCase{1, 1, 0, {256, 256}},
                                         CoverCase{11, 3, OPTION_ALLOW_FLIP, {512, 256}},
                                         CoverCase{12, 31, OPTION_ALLOW_FLIP, {256, 512}},
                                         CoverCase{12, 22, OPTION_ALLOW_FLIP, {512, 512}}));

class BoardPaintNoCoverTests : public BoardPaintTests,
                               public testing::WithParamInterface<CoverCase> {};

// A date without a cover still shows which date it is: its two cells are exactly what a
// solved board shows there, the label alone on white, and no other cell looks free.
TEST_P(BoardPaintNoCoverTests, OnlyTheDatesTwoCellsAreFreeAndTheirLabelsAsOnASolvedBoard) {
    const CoverCase date = GetParam();
    solve(date.month, date.day, date.options);
    ASSERT_FALSE(shown.solved);
    paint(date.size.width, date.size.height);

    expectFreeOnly(date.month, date.day);
    expectMarginGrey();
    expectNoCellsGrey();
    const PixelRect all{0, 0, surface.width, surface.height};
    for (const Rgb color : PIECE_COLORS) {
        EXPECT_EQ(countColor(surface, all, colorRefOf(color)), 0) << std::hex << colorRefOf(color);
    }

    // The labels alone, as they lie under the pieces of a cover.
    PaintSurface labels = createSurface(date.size.width, date.size.height, WINDOW_BACKGROUND);
    mapBoard(labels.dc, RECT{0, 0, date.size.width, date.size.height});
    drawLabels(labels.dc, TODAY, labelFont);
    for (const Bitboard cell : {monthCell(date.month), dayCell(date.day)}) {
        const int row = lowestCell(cell) / GRID_SIZE;
        const int column = lowestCell(cell) % GRID_SIZE;
        const PixelRect pixels = cellPixels(board, column, row);
        for (int y = pixels.top; y < pixels.bottom; ++y) {
            for (int x = pixels.left; x < pixels.right; ++x) {
                ASSERT_EQ(pixelAt(surface, x, y), pixelAt(labels, x, y))
                    << where(column, row) << " at " << x << ", " << y;
            }
        }
    }
    destroySurface(labels);
}

// The date's cells at the board's corners and edges: January at the top left beside the
// margin, June beside the grey position, 30 on the short last row.
INSTANTIATE_TEST_SUITE_P(Dates, BoardPaintNoCoverTests,
                         testing::Values(CoverCase{12, 22, 0, {512, 512}},
                                         CoverCase{1, 6, 0, {256, 512}},
                                         CoverCase{6, 30, 0, {768, 512}}));

// What a search without cover leaves behind is orientation 8 for every piece, one past
// the table: the board made of it has no piece on it, and drawPieces draws nothing.
TEST_F(BoardPaintTests, DrawPiecesSkipsPlacementsThatNameNoOrientation) {
    solve(12, 22, 0);
    ASSERT_FALSE(shown.solved);
    for (const Placement& placement : puzzle.placements) {
        ASSERT_EQ(placement.orientation, ORIENTATION_COUNT);
    }
    surface = createSurface(256, 256, WHITE);
    mapBoard(surface.dc, RECT{0, 0, 256, 256});
    drawPieces(surface.dc, placedBoardOf(puzzle.placements, ALL_PIECES, 0));

    const PixelRect all{0, 0, 256, 256};
    EXPECT_EQ(countColor(surface, all, WHITE), area(all));
}

// A placement may hold a cover even though the last search found none (a stale
// record): the look of a date without cover is drawn, whatever the placements say.
TEST_F(BoardPaintTests, AFailedSearchHidesPlacementsLeftFromAnEarlierCover) {
    solve(1, 1, 0);
    ASSERT_TRUE(shown.solved);
    shown.solved = false;
    paint(256, 256);
    expectFreeOnly(1, 1);

    const PixelRect all{0, 0, 256, 256};
    for (const Rgb color : PIECE_COLORS) {
        EXPECT_EQ(countColor(surface, all, colorRefOf(color)), 0) << std::hex << colorRefOf(color);
    }
}

}  // namespace
