/*
 * Checks date stepping against a Windows clock value and then the full step on the program's
 * global state. The table tests call stepAllMonths31 and stepCalendar directly, the latter with
 * clocks at both ends of a day. The fixture then puts a date and options into appState, calls
 * stepDate and looks at what it left behind: the stored date, the solved flag, one message and an
 * invalidated window. The window is shared by the fixture's tests, while appState is reset before
 * each of them.
 */
#include "date/date_step.h"

#include "app/app_state.h"
#include "engine/options.h"
#include "tests/support/fake_platform.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace {

// One table row: a start pair, a signed number of days, and the expected pair. The start may be a
// pair such as 31 April that no year contains.
struct StepCase {
    int month;
    int day;
    int step;
    int expectedMonth;
    int expectedDay;
};

// Builds a clock value whose month and day are fixed at 15 June. The expected results never
// involve that date, so a step that started from the clock's own day instead of the given pair
// would fail.
SYSTEMTIME clockOf(int year, int hour, int minute, int second, int milliseconds) {
    SYSTEMTIME clock = {};
    clock.wYear = static_cast<WORD>(year);
    clock.wMonth = 6;
    clock.wDayOfWeek = 6;  // not read by the conversion; need not match
    clock.wDay = 15;
    clock.wHour = static_cast<WORD>(hour);
    clock.wMinute = static_cast<WORD>(minute);
    clock.wSecond = static_cast<WORD>(second);
    clock.wMilliseconds = static_cast<WORD>(milliseconds);
    return clock;
}

// The first and the last instant of a day: the time of day never moves the result.
std::vector<SYSTEMTIME> clocksOfYear(int year) {
    return {clockOf(year, 0, 0, 0, 0), clockOf(year, 23, 59, 59, 999)};
}

// Runs the whole table once per clock, so each row is checked at 00:00:00.000 and at 23:59:59.999.
// The hour in the message, 0 or 23, tells which of the two failed.
void expectCalendarCases(int year, const std::vector<StepCase>& cases) {
    for (const SYSTEMTIME& clock : clocksOfYear(year)) {
        for (const StepCase& c : cases) {
            const MonthDay result = stepCalendar({c.month, c.day}, c.step, clock);
            EXPECT_EQ(result.month, c.expectedMonth) << year << ": " << c.day << "." << c.month
                                                     << ". " << c.step << " at " << clock.wHour;
            EXPECT_EQ(result.day, c.expectedDay) << year << ": " << c.day << "." << c.month << ". "
                                                 << c.step << " at " << clock.wHour;
        }
    }
}

TEST(date_step_tests, all_months_31_table) {
    const StepCase cases[] = {
        {1, 31, +1, 2, 1},  {2, 28, +1, 2, 29}, {2, 29, +1, 2, 30},  {2, 31, +1, 3, 1},
        {3, 1, -1, 2, 31},  {12, 31, +1, 1, 1}, {1, 1, -1, 12, 31},  {4, 31, 0, 4, 31},
        {2, 30, 0, 2, 30},  {7, 15, 0, 7, 15},
    };
    for (const StepCase& c : cases) {
        const MonthDay result = stepAllMonths31({c.month, c.day}, c.step);
        EXPECT_EQ(result.month, c.expectedMonth) << c.day << "." << c.month << ". " << c.step;
        EXPECT_EQ(result.day, c.expectedDay) << c.day << "." << c.month << ". " << c.step;
    }
}

TEST(date_step_tests, all_months_31_visits_every_pair_once_forwards_and_backwards) {
    for (const MonthDay start : {MonthDay{1, 1}, MonthDay{2, 30}, MonthDay{12, 31}}) {
        std::vector<std::pair<int, int>> forwards;
        std::set<std::pair<int, int>> seen;
        MonthDay date = start;
        // The 31-day mode has 12 * 31 = 372 pairs, so 372 steps make one full round. Together with
        // the range checks, 372 different pairs prove that each was met once.
        for (int i = 0; i < 372; ++i) {
            date = stepAllMonths31(date, +1);
            ASSERT_GE(date.month, 1);
            ASSERT_LE(date.month, 12);
            ASSERT_GE(date.day, 1);
            ASSERT_LE(date.day, 31);
            forwards.emplace_back(date.month, date.day);
            seen.emplace(date.month, date.day);
        }
        EXPECT_EQ(seen.size(), 372u);
        EXPECT_EQ(forwards.back(), std::make_pair(start.month, start.day));

        // Backwards passes the same pairs in reverse order.
        date = start;
        for (int i = 0; i < 372; ++i) {
            // The last forward entry, index 371, is the start. Stepping back therefore begins at
            // index 370 and reaches index 0 at i = 370; the final step returns to the start, which
            // the condition handles before the index could go below 0.
            const auto expected = i + 1 < 372 ? forwards[static_cast<std::size_t>(370 - i)]
                                              : std::make_pair(start.month, start.day);
            date = stepAllMonths31(date, -1);
            ASSERT_EQ(std::make_pair(date.month, date.day), expected) << "step " << i;
        }
    }
}

TEST(date_step_tests, calendar_steps_in_a_leap_year) {
    expectCalendarCases(2024, {
                                  {12, 31, +1, 1, 1},
                                  {1, 1, -1, 12, 31},
                                  {2, 28, +1, 2, 29},
                                  {3, 1, -1, 2, 29},
                                  {2, 29, +1, 3, 1},
                                  {2, 29, 0, 2, 29},
                                  {7, 15, 0, 7, 15},
                                  {4, 30, +1, 5, 1},
                              });
}

TEST(date_step_tests, calendar_steps_in_a_common_year) {
    expectCalendarCases(2023, {
                                  {12, 31, +1, 1, 1},
                                  {1, 1, -1, 12, 31},
                                  {2, 28, +1, 3, 1},
                                  {3, 1, -1, 2, 28},
                                  {7, 15, 0, 7, 15},
                              });
    expectCalendarCases(2100, {{2, 28, +1, 3, 1}});  // a century that is no leap year
    expectCalendarCases(2000, {{2, 28, +1, 2, 29}});
}

// Pairs the 31-day mode leaves behind that are no date of the year: a step of 0
// keeps them, +1 goes to the 1st of the next month, -1 to the month's last real day.
TEST(date_step_tests, calendar_steps_from_pairs_that_are_no_date) {
    // These rows give the same answer in both years. Steps of -1 from a late February pair end on
    // the 28th or the 29th, so they are checked for each year apart.
    const std::vector<StepCase> everyYear = {
        {2, 30, 0, 2, 30},  {2, 30, +1, 3, 1},  {2, 31, 0, 2, 31},  {2, 31, +1, 3, 1},
        {4, 31, 0, 4, 31},  {4, 31, +1, 5, 1},  {4, 31, -1, 4, 30}, {6, 31, +1, 7, 1},
        {6, 31, -1, 6, 30}, {9, 31, +1, 10, 1}, {9, 31, -1, 9, 30}, {11, 31, +1, 12, 1},
        {11, 31, -1, 11, 30},
    };
    expectCalendarCases(2023, everyYear);
    expectCalendarCases(2024, everyYear);
    expectCalendarCases(2023, {{2, 29, 0, 2, 29}, {2, 29, +1, 3, 1}, {2, 29, -1, 2, 28},
                               {2, 30, -1, 2, 28}, {2, 31, -1, 2, 28}});
    expectCalendarCases(2024, {{2, 30, -1, 2, 29}, {2, 31, -1, 2, 29}});
}

// stepDate on the global record: a real window to invalidate, the engine's messages
// recorded by the fake platform.
class StepDateTest : public testing::Test {
protected:
    // One window for the suite: showing a window under Wine takes a while.
    static void SetUpTestSuite() {
        // STATIC is a class the system provides, so no window class has to be registered. A failed
        // creation leaves a null handle, which SetUp reports before each test.
        window = CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW, 0, 0, 300, 300, nullptr,
                                 nullptr, GetModuleHandleW(nullptr), nullptr);
        // The window has to be visible, because a hidden one gathers no update region and
        // expectStep could not see the invalidation. It is shown without taking the focus.
        ShowWindow(window, SW_SHOWNOACTIVATE);
    }
    static void TearDownTestSuite() { DestroyWindow(window); }

    // A fatal failure here keeps the test body from running. The handle is stored after the reset,
    // which would otherwise wipe it.
    void SetUp() override {
        ASSERT_NE(window, nullptr);
        appState = AppState{};
        appState.mainWindow = window;
    }

    // Sets up one step, runs it and checks all its effects. It can be called several times in a
    // test, because the messages, the date, the options and the update region are set anew each
    // time.
    void expectStep(int month, int day, std::uint16_t options, int step, int expectedMonth,
                    int expectedDay, const char* expectedMessage) {
        resetFakePlatform();
        appState.month = static_cast<std::uint8_t>(month);
        appState.day = static_cast<std::uint8_t>(day);
        appState.settings.options = options;
        // Turns round the flag the previous call left. When two calls in a row expect the same
        // outcome, the flag starts out wrong, and only a write by stepDate makes the check pass.
        appState.solved = !appState.solved;
        // Clears any update region left from showing the window or from an earlier step, so that
        // what is found afterwards comes from this step.
        ValidateRect(window, nullptr);

        stepDate(step);

        EXPECT_EQ(appState.month, expectedMonth);
        EXPECT_EQ(appState.day, expectedDay);
        EXPECT_EQ(appState.settings.options, options);
        ASSERT_EQ(fakePlatform.messages.size(), 1u);
        EXPECT_EQ(fakePlatform.messages[0], expectedMessage);
        // The first letter tells the outcomes apart: F for a found cover, K for none. The flag and
        // the message must agree.
        EXPECT_EQ(appState.solved, fakePlatform.messages[0][0] == 'F');
        RECT update;
        RECT client;
        ASSERT_TRUE(GetUpdateRect(window, &update, FALSE));
        GetClientRect(window, &client);
        // The update rectangle must equal the client area, so invalidating just the changed cells
        // would fail.
        EXPECT_TRUE(EqualRect(&update, &client));
    }

    static HWND window;
};

HWND StepDateTest::window = nullptr;

// Messages are compared whole, including the time, so a step must measure 0 ms under the fake
// platform.
constexpr const char* FOUND = "Fertig nach 0 ms\n";
// \xF6 is the single byte for ö in the Western Windows code page. The escape ends there because
// the following s is no hex digit.
constexpr const char* NOT_FOUND = "Keine L\xF6sung nach 0 ms\n";

TEST_F(StepDateTest, stores_solves_and_invalidates_in_the_31_day_mode) {
    expectStep(1, 31, OPTION_ALL_MONTHS_31, +1, 2, 1, FOUND);
    expectStep(3, 1, OPTION_ALL_MONTHS_31, -1, 2, 31, FOUND);
    expectStep(4, 31, OPTION_ALL_MONTHS_31 | OPTION_ALLOW_FLIP, 0, 4, 31, FOUND);
}

TEST_F(StepDateTest, keeps_a_date_without_a_cover) {
    // Without turned-over pieces 6 January has no cover; it is stored and shown all the same.
    expectStep(1, 5, OPTION_ALL_MONTHS_31, +1, 1, 6, NOT_FOUND);
    // A failed search must leave no depth behind, although the date itself stays stored.
    EXPECT_EQ(appState.puzzle.depth, 0);
}

TEST_F(StepDateTest, steps_through_the_calendar_of_the_local_clock) {
    SYSTEMTIME now;
    GetLocalTime(&now);
    // stepDate takes no year, so the expected day after 28 February follows from the local clock:
    // 29 February in a leap year, otherwise 1 March.
    const bool leap = daysInMonth(now.wYear, 2) == 29;
    expectStep(12, 31, 0, +1, 1, 1, FOUND);
    expectStep(1, 1, OPTION_ALLOW_FLIP, -1, 12, 31, FOUND);
    expectStep(2, 28, OPTION_ALLOW_FLIP, +1, leap ? 2 : 3, leap ? 29 : 1, FOUND);
    expectStep(4, 31, OPTION_ALLOW_FLIP, 0, 4, 31, FOUND);
}

}  // namespace
