// A locale whose month name does not fit the label: this program links its own
// formatLabel, with the same contract as GetDateFormatW, in place of the view's.
#include "tests/view/paint_surface.h"
#include "view/board_view.h"
#include "view/label_text.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <string>
#include <utility>

namespace {

// Month names of an imagined locale: September needs 9 characters, more than the 7 that a
// label once held; January, March, June and August are far wider than a cell. January
// lies next to the margin on the left, June next to the grey position right of the month
// rows, and March's text would reach back over February, which is drawn before it.
// "janv." and "joulu" are French and Finnish names a little too wide at 20 units.
const wchar_t* const LONG_MONTHS[12] = {L"January",   L"Feb",     L"Marches", L"Apr",
                                        L"janv.",     L"Juniper", L"joulu",   L"August.",
                                        L"September", L"Oct",     L"Nov",     L"Dec"};

constexpr SYSTEMTIME TODAY{2026, 12, 5, 25, 20, 0, 0, 0};

}  // namespace

int formatLabel(const CellLabel& label, const SYSTEMTIME&, wchar_t* buffer, int size) {
    const std::wstring text = label.kind == LabelKind::MONTH
                                  ? std::wstring(LONG_MONTHS[label.number - 1])
                                  : std::to_wstring(label.number);
    const int count = static_cast<int>(text.size()) + 1;
    if (size == 0) {
        return count;
    }
    if (count > size) {
        return 0;
    }
    std::wmemcpy(buffer, text.c_str(), text.size() + 1);
    return count;
}

namespace {

// The width of text in a font, in the board's units of a mapped device context.
int advance(HDC dc, HFONT font, const std::wstring& text) {
    const HGDIOBJ previous = SelectObject(dc, font);
    SIZE extent{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    SelectObject(dc, previous);
    return extent.cx;
}

// The label font's face at another height.
HFONT labelFontOfHeight(HDC dc, HFONT labelFont, int height) {
    LOGFONTW font{};
    GetObjectW(labelFont, sizeof font, &font);
    const HGDIOBJ previous = SelectObject(dc, labelFont);
    GetTextFaceW(dc, LF_FACESIZE, font.lfFaceName);
    SelectObject(dc, previous);
    font.lfHeight = height;
    return CreateFontIndirectW(&font);
}

struct WideCase {
    int month;
    int width;  // of the client area, which is square
};

class LongLabelTests : public testing::TestWithParam<WideCase> {};

// A label wider than its cell is drawn whole: exactly as the same text drawn alone in the
// label's face at the largest height up to 20 whose advance fits the cell, which then
// leaves no pixel of it outside the cell. One unit more would not fit.
TEST_P(LongLabelTests, AWideLabelIsDrawnWholeAtTheLargestHeightThatFitsInTheSameFace) {
    const WideCase wide = GetParam();
    const RECT client{0, 0, wide.width, wide.width};
    const HFONT labelFont = createLabelFont();
    PaintSurface board = createSurface(wide.width, wide.width, WINDOW_BACKGROUND);
    mapBoard(board.dc, client);
    drawLabels(board.dc, TODAY, labelFont);

    const std::wstring text = LONG_MONTHS[wide.month - 1];
    ASSERT_GT(advance(board.dc, labelFont, text), 32) << "the text fits at the label's height";
    int height = 20;
    HFONT fitting = nullptr;
    for (; height > 0; --height) {
        fitting = labelFontOfHeight(board.dc, labelFont, height);
        if (advance(board.dc, fitting, text) <= 32) {
            break;
        }
        DeleteObject(fitting);
    }
    ASSERT_GT(height, 4) << "no height fits";
    const int column = monthColumn(wide.month);
    const int row = monthRow(wide.month);
    PaintSurface alone = createSurface(wide.width, wide.width, WINDOW_BACKGROUND);
    mapBoard(alone.dc, client);
    drawUnclippedLabel(alone.dc, fitting, column, row, text);
    const PixelRect cell =
        devicePixels(board.dc, RECT{32 * column, 32 * row, 32 * column + 32, 32 * row + 32});
    int outside = 0;
    for (int y = 0; y < alone.height; ++y) {
        for (int x = 0; x < alone.width; ++x) {
            if (!contains(cell, x, y) && pixelAt(alone, x, y) != WINDOW_BACKGROUND) {
                ++outside;
            }
        }
    }
    EXPECT_EQ(outside, 0) << "the text at height " << height << " reaches past its cell";
    for (int y = cell.top; y < cell.bottom; ++y) {
        for (int x = cell.left; x < cell.right; ++x) {
            ASSERT_EQ(pixelAt(board, x, y), pixelAt(alone, x, y))
                << "height " << height << ", at " << x << ", " << y;
        }
    }

    destroySurface(alone);
    destroySurface(board);
    DeleteObject(fitting);
    DeleteObject(labelFont);
}

INSTANTIATE_TEST_SUITE_P(Months, LongLabelTests,
                         testing::Values(WideCase{1, 256}, WideCase{5, 256}, WideCase{7, 256},
                                         WideCase{9, 256}, WideCase{6, 512}, WideCase{9, 768}),
                         [](const testing::TestParamInfo<WideCase>& wideInfo) {
                             return "month" + std::to_string(wideInfo.param.month) + "at" +
                                    std::to_string(wideInfo.param.width);
                         });

// A label longer than 7 characters is no longer left out: every cell has its label.
TEST(LongLabelBoardTests, EveryCellHasItsLabel) {
    const HFONT labelFont = createLabelFont();
    PaintSurface surface = createSurface(256, 256, WINDOW_BACKGROUND);
    mapBoard(surface.dc, RECT{0, 0, 256, 256});
    drawLabels(surface.dc, TODAY, labelFont);
    const BoardPixels board = boardPixels(256, 256);
    // Small text is drawn in shades of grey: any pixel that is not white is text.
    for (int month = 1; month <= 12; ++month) {
        const PixelRect cell = cellPixels(board, monthColumn(month), monthRow(month));
        EXPECT_GT(area(cell) - countColor(surface, cell, WHITE), 0)
            << "month " << month << " has no text";
    }
    for (int day = 1; day <= 31; ++day) {
        EXPECT_GT(countDark(surface, cellPixels(board, dayColumn(day), dayRow(day))), 0)
            << "day " << day;
    }
    destroySurface(surface);
    DeleteObject(labelFont);
}

// Every label is clipped to its own cell: nothing of a wide one lands in the margin, on
// the positions that belong to no cell or in a neighbour's cell. February shows exactly
// its own label, as if drawn alone, though March's text would reach over it.
TEST(LongLabelBoardTests, ALabelWiderThanItsCellLeavesNoPixelOutsideIt) {
    const HFONT labelFont = createLabelFont();
    for (const auto& [width, height] : {std::pair{256, 256}, std::pair{512, 320}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        const RECT client{0, 0, width, height};
        PaintSurface surface = createSurface(width, height, WINDOW_BACKGROUND);
        mapBoard(surface.dc, client);
        const RECT base{-16, -16, 240, 240};
        FillRect(surface.dc, &base, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
        drawLabels(surface.dc, TODAY, labelFont);
        PaintSurface february = createSurface(width, height, WINDOW_BACKGROUND);
        mapBoard(february.dc, client);
        drawUnclippedLabel(february.dc, labelFont, monthColumn(2), monthRow(2), L"Feb");

        EXPECT_EQ(strayPixels(surface, WINDOW_BACKGROUND), 0);
        const PixelRect cell = devicePixels(surface.dc, RECT{32, 0, 64, 32});
        ASSERT_EQ(monthColumn(2), 1);
        for (int y = cell.top; y < cell.bottom; ++y) {
            for (int x = cell.left; x < cell.right; ++x) {
                ASSERT_EQ(pixelAt(surface, x, y), pixelAt(february, x, y)) << x << ", " << y;
            }
        }
        for (const int month : {1, 3, 6, 8}) {
            const PixelRect own = devicePixels(
                surface.dc, RECT{32 * monthColumn(month), 32 * monthRow(month),
                                 32 * monthColumn(month) + 32, 32 * monthRow(month) + 32});
            EXPECT_GT(countDark(surface, own), 0)
                << "month " << month << " shows nothing of its label";
        }

        destroySurface(february);
        destroySurface(surface);
    }
    DeleteObject(labelFont);
}

}  // namespace
