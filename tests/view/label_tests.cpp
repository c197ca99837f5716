// What the labels say: each cell is compared with its expected text drawn on its own,
// centred on a white cell in the same font. The tests run in the German locale.
#include "tests/view/paint_surface.h"
#include "view/board_view.h"
#include "view/label_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

constexpr int SIZE = 256;  // one unit is one pixel

// The abbreviated month names of the German locale.
const wchar_t* const GERMAN_MONTHS[12] = {L"Jan", L"Feb", L"M\u00E4r", L"Apr", L"Mai", L"Jun",
                                          L"Jul", L"Aug", L"Sep",      L"Okt", L"Nov", L"Dez"};

// Draws text alone on the white cell, as a reader expects to see it.
void drawExpected(HDC dc, HFONT font, int column, int row, const std::wstring& text) {
    const RECT cell{32 * column, 32 * row, 32 * column + 32, 32 * row + 32};
    FillRect(dc, &cell, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetTextAlign(dc, TA_BASELINE | TA_CENTER);
    const HGDIOBJ previous = SelectObject(dc, font);
    TextOutW(dc, 32 * column + 16, 32 * row + 22, text.c_str(), static_cast<int>(text.size()));
    SelectObject(dc, previous);
}

int differingPixels(const PaintSurface& a, const PaintSurface& b, const PixelRect& rect) {
    int count = 0;
    for (int y = rect.top; y < rect.bottom; ++y) {
        for (int x = rect.left; x < rect.right; ++x) {
            count += pixelAt(a, x, y) != pixelAt(b, x, y) ? 1 : 0;
        }
    }
    return count;
}

struct Today {
    WORD year;
    WORD month;
    WORD day;
};

class LabelTests : public testing::TestWithParam<Today> {
protected:
    void SetUp() override {
        labelFont = createLabelFont();
        const RECT client{0, 0, SIZE, SIZE};
        labels = createSurface(SIZE, SIZE, WHITE);
        expected = createSurface(SIZE, SIZE, WHITE);
        mapBoard(labels.dc, client);
        mapBoard(expected.dc, client);
        board = boardPixels(SIZE, SIZE);
    }
    void TearDown() override {
        destroySurface(labels);
        destroySurface(expected);
        DeleteObject(labelFont);
    }

    // Draws the expected text of one cell and compares that cell on both surfaces.
    void expectCellReads(int column, int row, const std::wstring& text) {
        drawExpected(expected.dc, labelFont, column, row, text);
        const PixelRect cell = cellPixels(board, column, row);
        ASSERT_GT(countDark(expected, cell), 0) << "the expected text draws nothing";
        EXPECT_EQ(differingPixels(labels, expected, cell), 0)
            << "column " << column << ", row " << row << " does not read as expected";
    }

    HFONT labelFont = nullptr;
    PaintSurface labels{};
    PaintSurface expected{};
    BoardPixels board{};
};

// The day labels are 1 to 31 in every month of the clock, February of a common year
// too, and the month labels are the locale's names in every year.
TEST_P(LabelTests, MonthsAreTheLocalesNamesAndDaysRunFrom1To31) {
    const Today today = GetParam();
    SYSTEMTIME now{};
    now.wYear = today.year;
    now.wMonth = today.month;
    now.wDay = today.day;
    now.wHour = 23;
    now.wMinute = 59;
    drawLabels(labels.dc, now, labelFont);

    for (int month = 1; month <= 12; ++month) {
        expectCellReads(monthColumn(month), monthRow(month), GERMAN_MONTHS[month - 1]);
    }
    for (int day = 1; day <= 31; ++day) {
        expectCellReads(dayColumn(day), dayRow(day), std::to_wstring(day));
    }
}

INSTANTIATE_TEST_SUITE_P(Clock, LabelTests,
                         testing::Values(Today{2025, 2, 28}, Today{2024, 2, 29}, Today{2026, 4, 30},
                                         Today{2026, 12, 22}),
                         [](const testing::TestParamInfo<Today>& todayInfo) {
                             // Only letters and digits: 20250228 for 28 February 2025.
                             return std::to_string(todayInfo.param.year * 10000 +
                                                   todayInfo.param.month * 100 +
                                                   todayInfo.param.day);
                         });

struct ClientSize {
    int width;
    int height;
};

constexpr SYSTEMTIME TODAY{2026, 12, 5, 25, 20, 0, 0, 0};

// The label's text in the user's locale, as the board formats it.
std::wstring labelText(const CellLabel& label) {
    wchar_t text[64] = {};
    const int count = formatLabel(label, TODAY, text, 64);
    return std::wstring(text, count > 0 ? static_cast<std::size_t>(count - 1) : 0);
}

// Whether the label, drawn unclipped on its own, leaves its cell: the surface around
// the cell, one cell wide on every side, is compared with the background.
bool reachesPastItsCell(const PaintSurface& alone, const PixelRect& cell) {
    const int reach = cell.right - cell.left;
    for (int y = std::max(0, cell.top - reach); y < std::min(alone.height, cell.bottom + reach);
         ++y) {
        for (int x = std::max(0, cell.left - reach); x < std::min(alone.width, cell.right + reach);
             ++x) {
            if (!contains(cell, x, y) && pixelAt(alone, x, y) != WINDOW_BACKGROUND) {
                return true;
            }
        }
    }
    return false;
}

class LabelClippingTests : public testing::TestWithParam<ClientSize> {};

// Clipping to the cell changes nothing for a label that fits it: its cell is the same,
// pixel for pixel, as the label drawn alone without clipping. A label that does not fit
// (German "Mär", "Sep", "Nov" and "Dez" reach past their cells at some sizes) leaves nothing
// outside the cells.
TEST_P(LabelClippingTests, AFittingLabelIsDrawnAsUnclippedAndNoLabelReachesPastItsCell) {
    const ClientSize size = GetParam();
    const RECT client{0, 0, size.width, size.height};
    const HFONT labelFont = createLabelFont();
    PaintSurface board = createSurface(size.width, size.height, WINDOW_BACKGROUND);
    // The base and the labels, as under the pieces of a cover.
    mapBoard(board.dc, client);
    const RECT base{-16, -16, 240, 240};
    FillRect(board.dc, &base, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
    drawLabels(board.dc, TODAY, labelFont);

    int fitting = 0;
    for (int row = 0; row < BOARD_SIZE; ++row) {
        for (int column = 0; column < BOARD_SIZE; ++column) {
            const CellLabel label = labelAt(row, column);
            if (label.kind == LabelKind::NONE) {
                continue;
            }
            PaintSurface alone = createSurface(size.width, size.height, WINDOW_BACKGROUND);
            mapBoard(alone.dc, client);
            drawUnclippedLabel(alone.dc, labelFont, column, row, labelText(label));
            const PixelRect cell = devicePixels(
                board.dc, RECT{32 * column, 32 * row, 32 * column + 32, 32 * row + 32});
            if (!reachesPastItsCell(alone, cell)) {
                ++fitting;
                EXPECT_EQ(differingPixels(board, alone, cell), 0)
                    << "column " << column << ", row " << row
                    << " differs from the unclipped label";
            }
            destroySurface(alone);
        }
    }
    EXPECT_GE(fitting, 31) << "the day numbers fit their cells at every size";
    EXPECT_EQ(strayPixels(board, WINDOW_BACKGROUND), 0);

    destroySurface(board);
    DeleteObject(labelFont);
}

INSTANTIATE_TEST_SUITE_P(ClientAreas, LabelClippingTests,
                         testing::Values(ClientSize{256, 256}, ClientSize{300, 300},
                                         ClientSize{384, 384}, ClientSize{448, 300},
                                         ClientSize{512, 512}, ClientSize{700, 500}),
                         [](const testing::TestParamInfo<ClientSize>& sizeInfo) {
                             return std::to_string(sizeInfo.param.width) + "x" +
                                    std::to_string(sizeInfo.param.height);
                         });

}  // namespace
