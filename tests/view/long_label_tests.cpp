// A locale whose month name does not fit the label: this program links its own
// formatLabel, with the same contract as GetDateFormatW, in place of the view's.
#include "tests/view/paint_surface.h"
#include "view/board_view.h"
#include "view/label_text.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <string>

namespace {

// Month names of an imagined locale: September needs 9 characters and the null, August
// exactly the 7 that fit with it. (August is drawn before September, whose cell covers
// what of August's wide text reaches into it; labels are not clipped to their cells.)
const wchar_t* const LONG_MONTHS[12] = {L"Jan", L"Feb", L"Mar", L"Apr", L"May", L"Jun",
                                        L"Jul", L"August.", L"September", L"Oct", L"Nov", L"Dec"};

}  // namespace

int formatLabel(const SYSTEMTIME& date, const wchar_t* picture, wchar_t* buffer, int size) {
    const std::wstring text = std::wcscmp(picture, L"MMM") == 0 ? std::wstring(LONG_MONTHS[date.wMonth - 1])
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
            EXPECT_EQ(countColor(surface, cell, WHITE), area(cell)) << "September's cell is not empty";
        } else {
            EXPECT_GT(countDark(surface, cell), 0) << "month " << month << " has no text";
        }
    }
    // The labels after it are drawn as usual.
    for (int day = 1; day <= 31; ++day) {
        EXPECT_GT(countDark(surface, cellPixels(board, dayColumn(day), dayRow(day))), 0) << "day " << day;
    }

    destroySurface(surface);
    DeleteObject(labelFont);
}

}  // namespace
