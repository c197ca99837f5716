/*
 * Checks how a month and day pair moves by a number of days under two rules: one where each month
 * has 31 days and no year matters, and one that follows the calendar of a given year. Most
 * calendar cases are tables of start, step and expected result, run through one shared helper. The
 * 31-day rule is also walked through its full cycle in both directions. A further test checks that
 * the option bits select the right rule. On Windows the calendar rule is compared with the
 * system's date conversion, and the count of real dates among the board's pairs is checked at
 * compile time.
 */
#include "date/calendar.h"

#include "engine/options.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

// One table row, filled by position with the month before the day: {2, 28, +1, 3, 1} reads 28
// February, one day on, 1 March. The failure messages print the day first.
struct StepCase {
    int month;
    int day;
    int step;
    int expectedMonth;
    int expectedDay;
};

// A failure is reported at a line of this helper, so the message carries the year and the row's
// input to identify the row. EXPECT lets the remaining rows run after a mismatch.
void expectCalendarCases(int year, const std::vector<StepCase>& cases) {
    for (const StepCase& c : cases) {
        const MonthDay result = stepCalendar({c.month, c.day}, c.step, year);
        EXPECT_EQ(result.month, c.expectedMonth)
            << year << ": " << c.day << "." << c.month << ". " << c.step;
        EXPECT_EQ(result.day, c.expectedDay)
            << year << ": " << c.day << "." << c.month << ". " << c.step;
    }
}

TEST(CalendarTests, LeapYearsAndMonthLengths) {
    EXPECT_TRUE(isLeapYear(2024));
    EXPECT_FALSE(isLeapYear(2023));
    EXPECT_FALSE(isLeapYear(2100));  // a century ...
    EXPECT_TRUE(isLeapYear(2000));   // ... unless it divides by 400
    const int common[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int month = 1; month <= 12; ++month) {
        EXPECT_EQ(daysInMonth(2023, month), common[month - 1]) << month;
        EXPECT_EQ(daysInMonth(2024, month), month == 2 ? 29 : common[month - 1]) << month;
    }
    EXPECT_EQ(daysInMonth(2100, 2), 28);
    EXPECT_EQ(daysInMonth(2000, 2), 29);
}

TEST(CalendarTests, AllMonths31Table) {
    const StepCase cases[] = {
        {1, 31, +1, 2, 1}, {2, 28, +1, 2, 29}, {2, 29, +1, 2, 30}, {2, 31, +1, 3, 1},
        {3, 1, -1, 2, 31}, {12, 31, +1, 1, 1}, {1, 1, -1, 12, 31}, {4, 31, 0, 4, 31},
        {2, 30, 0, 2, 30}, {7, 15, 0, 7, 15},
    };
    for (const StepCase& c : cases) {
        const MonthDay result = stepAllMonths31({c.month, c.day}, c.step);
        EXPECT_EQ(result.month, c.expectedMonth) << c.day << "." << c.month << ". " << c.step;
        EXPECT_EQ(result.day, c.expectedDay) << c.day << "." << c.month << ". " << c.step;
    }
}

TEST(CalendarTests, AllMonths31VisitsEveryPairOnceForwardsAndBackwards) {
    // 30 February is among the starts because under this rule it is an ordinary pair on the cycle.
    for (const MonthDay start : {MonthDay{1, 1}, MonthDay{2, 30}, MonthDay{12, 31}}) {
        std::vector<std::pair<int, int>> forwards;
        std::set<std::pair<int, int>> seen;
        MonthDay date = start;
        for (int i = 0; i < 372; ++i) {
            date = stepAllMonths31(date, +1);
            ASSERT_GE(date.month, 1);
            ASSERT_LE(date.month, 12);
            ASSERT_GE(date.day, 1);
            ASSERT_LE(date.day, 31);
            forwards.emplace_back(date.month, date.day);
            seen.emplace(date.month, date.day);
        }
        // 372 is 12 times 31. As many distinct pairs as steps means that none repeats, and ending
        // on the start means the steps form one closed cycle.
        EXPECT_EQ(seen.size(), 372u);
        EXPECT_EQ(forwards.back(), std::make_pair(start.month, start.day));

        // Backwards passes the same pairs in reverse order.
        date = start;
        for (int i = 0; i < 372; ++i) {
            // forwards[i] holds the pair after i + 1 steps, so forwards[371] is the start itself
            // and the first step back must reach forwards[370]. Step i = 370 reaches forwards[0].
            // For the last one, i = 371, the index would be -1, so the start is named directly.
            const auto expected = i + 1 < 372 ? forwards[static_cast<std::size_t>(370 - i)]
                                              : std::make_pair(start.month, start.day);
            date = stepAllMonths31(date, -1);
            ASSERT_EQ(std::make_pair(date.month, date.day), expected) << "step " << i;
        }
    }
}

TEST(CalendarTests, CalendarStepsInALeapYear) {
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

TEST(CalendarTests, CalendarStepsInACommonYear) {
    expectCalendarCases(2023, {
                                  {12, 31, +1, 1, 1},
                                  {1, 1, -1, 12, 31},
                                  {2, 28, +1, 3, 1},
                                  {3, 1, -1, 2, 28},
                                  {7, 15, 0, 7, 15},
                              });
    // A century that is no leap year: 29 February is no date of it.
    expectCalendarCases(2100, {{2, 28, +1, 3, 1}, {2, 29, 0, 2, 29}, {2, 29, -1, 2, 28}});
    expectCalendarCases(2000, {{2, 28, +1, 2, 29}});
}

// Pairs the 31-day mode leaves behind that are no date of the year: a step of 0
// keeps them, +1 goes to the 1st of the next month, -1 to the month's last real day.
TEST(CalendarTests, CalendarStepsFromPairsThatAreNoDate) {
    // These rows hold in leap and common years alike. Steps back from a February pair depend on
    // the length of the month and are listed per year below.
    const std::vector<StepCase> everyYear = {
        {2, 30, 0, 2, 30},    {2, 30, +1, 3, 1},  {2, 31, 0, 2, 31},  {2, 31, +1, 3, 1},
        {4, 31, 0, 4, 31},    {4, 31, +1, 5, 1},  {4, 31, -1, 4, 30}, {6, 31, +1, 7, 1},
        {6, 31, -1, 6, 30},   {9, 31, +1, 10, 1}, {9, 31, -1, 9, 30}, {11, 31, +1, 12, 1},
        {11, 31, -1, 11, 30},
    };
    expectCalendarCases(2023, everyYear);
    expectCalendarCases(2024, everyYear);
    expectCalendarCases(2023, {{2, 29, 0, 2, 29},
                               {2, 29, +1, 3, 1},
                               {2, 29, -1, 2, 28},
                               {2, 30, -1, 2, 28},
                               {2, 31, -1, 2, 28}});
    expectCalendarCases(2024, {{2, 30, -1, 2, 29}, {2, 31, -1, 2, 29}});
}

// Long steps go on through the years before and after; 400 years bring the same day back.
TEST(CalendarTests, CalendarStepsAcrossYears) {
    // The result carries no year, so only month and day show where a step ended. From 1 January
    // 2023, 365 days reach 1 January 2024, and the other 365 of the 730 reach day 366 of that
    // year, 31 December.
    expectCalendarCases(2023, {
                                  {1, 1, 365, 1, 1},    // 2023 has 365 days ...
                                  {1, 1, 730, 12, 31},  // ... and 2024 has 366
                                  {3, 1, -366, 2, 28},  // into 2022
                                  {2, 30, 366, 2, 29},  // from 28 February to 29 February 2024
                              });
    // 1 March 2023 to 1 March 2024 spans 29 February and so takes 366 days. 400 years have 400 *
    // 365 + 97 = 146,097 days.
    expectCalendarCases(2024,
                        {{3, 1, -366, 3, 1}, {2, 29, 146'097, 2, 29}, {2, 29, -146'097, 2, 29}});
}

TEST(CalendarTests, StepMonthDayFollowsTheOption) {
    // 2023 has no 29 February, so day 29 can only come from the 31-day rule. The flip bit must not
    // change the choice, whether set beside that option or alone.
    EXPECT_EQ(stepMonthDay({2, 28}, +1, OPTION_ALL_MONTHS_31, 2023).day, 29);
    EXPECT_EQ(stepMonthDay({2, 28}, +1, OPTION_ALL_MONTHS_31 | OPTION_ALLOW_FLIP, 2023).day, 29);
    const MonthDay calendar = stepMonthDay({2, 28}, +1, OPTION_ALLOW_FLIP, 2023);
    EXPECT_EQ(calendar.month, 3);
    EXPECT_EQ(calendar.day, 1);
}

#ifdef _WIN32
// The system's own date conversion as a second opinion: every date of several years,
// moved by whole days of 24 hours.
MonthDay systemStep(int year, MonthDay date, int step) {
    SYSTEMTIME fields = {};
    fields.wYear = static_cast<WORD>(year);
    fields.wMonth = static_cast<WORD>(date.month);
    fields.wDay = static_cast<WORD>(date.day);
    FILETIME time;
    SystemTimeToFileTime(&fields, &time);
    // The two halves are copied one by one because a FILETIME need not be aligned for 64-bit
    // access.
    ULARGE_INTEGER count;
    count.LowPart = time.dwLowDateTime;
    count.HighPart = time.dwHighDateTime;
    // A FILETIME counts units of 100 nanoseconds, and 24 * 3600 * 10,000,000 of them make a day. A
    // negative step wraps in the unsigned cast, and the addition wraps back to the earlier time.
    count.QuadPart += static_cast<ULONGLONG>(step * 864'000'000'000LL);
    time.dwLowDateTime = count.LowPart;
    time.dwHighDateTime = count.HighPart;
    SYSTEMTIME result;
    FileTimeToSystemTime(&time, &result);
    return {result.wMonth, result.wDay};
}

TEST(CalendarTests, CalendarAgreesWithTheSystemsConversion) {
    for (const int year : {1700, 1900, 2000, 2023, 2024, 2100}) {
        for (int month = 1; month <= 12; ++month) {
            // Only real dates are tried, since SystemTimeToFileTime rejects a day the month lacks.
            for (int day = 1; day <= daysInMonth(year, month); ++day) {
                for (const int step : {-1, 0, +1, -400, 1000}) {
                    const MonthDay expected = systemStep(year, {month, day}, step);
                    const MonthDay result = stepCalendar({month, day}, step, year);
                    ASSERT_EQ(result.month, expected.month)
                        << day << "." << month << "." << year << " " << step;
                    ASSERT_EQ(result.day, expected.day)
                        << day << "." << month << "." << year << " " << step;
                }
            }
        }
    }
}
#endif

}  // namespace

namespace {

// Being constexpr, the count is taken by the compiler, and a wrong one stops the build. Of 372
// pairs, February loses two and April, June, September and November one each, which leaves 366.
constexpr int calendarDaysOfTheBoard() {
    int days = 0;
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= 31; ++day) {
            days += isCalendarDay(MonthDay{month, day}) ? 1 : 0;
        }
    }
    return days;
}

// The board's 372 pairs hold the 366 days of a leap year: 29 February is one of them,
// 30 February and 31 April are not.
static_assert(calendarDaysOfTheBoard() == CALENDAR_DAY_COUNT);
static_assert(isCalendarDay(MonthDay{2, 29}) && !isCalendarDay(MonthDay{2, 30}) &&
              !isCalendarDay(MonthDay{4, 31}) && isCalendarDay(MonthDay{12, 31}));

}  // namespace
