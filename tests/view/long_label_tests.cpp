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

// Month names of an imagined locale: September needs 9 characters and the null, so it
// does not fit the buffer; January, March, June and August take the 7 that fit, far
// wider than a cell. January lies next to the margin on the left, June next to the
// grey position right of the month rows, and March's text reaches back over February,
// which is drawn before it.
const wchar_t* const LONG_MONTHS[12] = {L"January",   L"Feb",     L"Marches", L"Apr",
                                        L"May",       L"Juniper", L"Jul",     L"August.",
                                        L"September", L"Oct",     L"Nov",     L"Dec"};

}  // namespace

int formatLabel(const SYSTEMTIME& date, const wchar_t* picture, wchar_t* buffer, int size) {
    const std::wstring text = std::wcscmp(picture, L"MMM") == 0
                                  ? std::wstring(LONG_MONTHS[date.wMonth - 1])
                                  : std::to_wstring(date.wDay);
    const int count = static_cast<int>(text.size()) + 1;
    if (count > size) {
        return 0;
    }
    std::wmemcpy(buffer, text.c_str(), text.size() + 1);
    return count;
}

namespace {

TEST(LongLabelTests, AMonthNameThatDoesNotFitLeavesItsCellWhiteAndEmpty) {
    const HFONT labelFont = createLabelFont();
    PaintSurface surface = createSurface(256, 256, WINDOW_BACKGROUND);
    paintContent(surface.dc, RECT{0, 0, 256, 256}, PuzzleState{}, false, labelFont);
    const BoardPixels board = boardPixels(256, 256);

    for (int month = 1; month <= 12; ++month) {
        const PixelRect cell = cellPixels(board, monthColumn(month), monthRow(month));
        if (month == 9) {
            EXPECT_EQ(countColor(surface, cell, WHITE), area(cell))
                << "September's cell is not empty";
        } else {
            EXPECT_GT(countDark(surface, cell), 0) << "month " << month << " has no text";
        }
    }
    // The labels after it are drawn as usual.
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
TEST(LongLabelTests, ALabelWiderThanItsCellLeavesNoPixelOutsideIt) {
    const HFONT labelFont = createLabelFont();
    for (const auto& [width, height] : {std::pair{256, 256}, std::pair{512, 320}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        const RECT client{0, 0, width, height};
        PaintSurface surface = createSurface(width, height, WINDOW_BACKGROUND);
        paintContent(surface.dc, client, PuzzleState{}, false, labelFont);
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
