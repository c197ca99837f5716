#include "app/date_step.h"

#include "app/app_state.h"
#include "date/calendar.h"
#include "engine/options.h"
#include "tests/support/fake_platform.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <functional>

namespace {

// The day after 28 February in a year.
MonthDay afterFebruary28(WORD year) {
    return daysInMonth(year, 2) == 29 ? MonthDay{2, 29} : MonthDay{3, 1};
}

// stepDate on the global record: a real window to invalidate, the engine's messages
// recorded by the fake platform.
class DateStepTests : public testing::Test {
protected:
    // One window for the suite: showing a window under Wine takes a while.
    static void SetUpTestSuite() {
        window = CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW, 0, 0, 300, 300, nullptr,
                                 nullptr, GetModuleHandleW(nullptr), nullptr);
        ShowWindow(window, SW_SHOWNOACTIVATE);
    }
    static void TearDownTestSuite() { DestroyWindow(window); }

    void SetUp() override {
        ASSERT_NE(window, nullptr);
        appState = AppState{};
        appState.mainWindow = window;
    }

    void expectStep(int month, int day, std::uint16_t options, int step, int expectedMonth,
                    int expectedDay, const char* expectedMessage) {
        const MonthDay expected{expectedMonth, expectedDay};
        expectStepInYear(
            month, day, options, step, [&](WORD) { return expected; }, expectedMessage);
    }

    // The step must come to what `expectedIn` answers for the clock's year, read before
    // and after it: a new year's midnight may fall in between, and either year is right.
    void expectStepInYear(int month, int day, std::uint16_t options, int step,
                          const std::function<MonthDay(WORD year)>& expectedIn,
                          const char* expectedMessage) {
        SYSTEMTIME before;
        GetLocalTime(&before);
        resetFakePlatform();
        appState.month = static_cast<std::uint8_t>(month);
        appState.day = static_cast<std::uint8_t>(day);
        appState.settings.options = options;
        appState.solved = !appState.solved;
        ValidateRect(window, nullptr);

        stepDate(step);
        SYSTEMTIME after;
        GetLocalTime(&after);

        const MonthDay expected = expectedIn(before.wYear);
        const MonthDay otherYears = expectedIn(after.wYear);
        const MonthDay stored{appState.month, appState.day};
        const auto same = [&](MonthDay date) {
            return stored.month == date.month && stored.day == date.day;
        };
        EXPECT_TRUE(same(expected) || same(otherYears))
            << "stepped to " << stored.month << "/" << stored.day << ", not " << expected.month
            << "/" << expected.day;
        EXPECT_EQ(appState.settings.options, options);
        ASSERT_EQ(fakePlatform.messages.size(), 1u);
        EXPECT_EQ(fakePlatform.messages[0], expectedMessage);
        EXPECT_EQ(appState.solved, fakePlatform.messages[0][0] == 'F');
        RECT update;
        RECT client;
        ASSERT_TRUE(GetUpdateRect(window, &update, FALSE));
        GetClientRect(window, &client);
        EXPECT_TRUE(EqualRect(&update, &client));
    }

    static HWND window;
};

HWND DateStepTests::window = nullptr;

constexpr const char* FOUND = "Fertig nach 0 ms\n";
constexpr const char* NOT_FOUND = "Keine L\xF6sung nach 0 ms\n";

TEST_F(DateStepTests, StoresSolvesAndInvalidatesInThe31DayMode) {
    expectStep(1, 31, OPTION_ALL_MONTHS_31, +1, 2, 1, FOUND);
    expectStep(3, 1, OPTION_ALL_MONTHS_31, -1, 2, 31, FOUND);
    expectStep(4, 31, OPTION_ALL_MONTHS_31 | OPTION_ALLOW_FLIP, 0, 4, 31, FOUND);
}

TEST_F(DateStepTests, KeepsADateWithoutACover) {
    // Without turned-over pieces 6 January has no cover; it is stored and shown all the same.
    expectStep(1, 5, OPTION_ALL_MONTHS_31, +1, 1, 6, NOT_FOUND);
    EXPECT_EQ(appState.puzzle.depth, 0);
}

TEST_F(DateStepTests, StepsThroughTheCalendarOfTheLocalClock) {
    expectStep(12, 31, 0, +1, 1, 1, FOUND);
    expectStep(1, 1, OPTION_ALLOW_FLIP, -1, 12, 31, FOUND);
    expectStepInYear(2, 28, OPTION_ALLOW_FLIP, +1, afterFebruary28, FOUND);
    expectStep(4, 31, OPTION_ALLOW_FLIP, 0, 4, 31, FOUND);
}

}  // namespace
