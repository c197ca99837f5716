// What the labels say: each cell is compared with its expected text drawn on its own,
// centred on a white cell in the same font. The tests run in the German locale.
#include "tests/view/paint_surface.h"
#include "view/board_view.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int SIZE = 256;  // one unit is one pixel

// The abbreviated month names of the German locale.
const wchar_t* const GERMAN_MONTHS[12] = {L"Jan", L"Feb", L"M\u00E4r", L"Apr", L"Mai", L"Jun",
                                          L"Jul", L"Aug", L"Sep", L"Okt", L"Nov", L"Dez"};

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
                         testing::Values(Today{2025, 2, 28}, Today{2024, 2, 29},
                                         Today{2026, 4, 30}, Today{2026, 12, 22}),
                         [](const testing::TestParamInfo<Today>& todayInfo) {
                             // Only letters and digits: 20250228 for 28 February 2025.
                             return std::to_string(todayInfo.param.year * 10000 +
                                                   todayInfo.param.month * 100 +
                                                   todayInfo.param.day);
                         });

}  // namespace
