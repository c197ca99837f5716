// Calendar arithmetic on month-day pairs: leap years, the length of a month and a step
// of whole days in either stepping mode. Portable: no platform header, no clock; the
// year is a value the caller passes.
//
// A pair need not be a date of the year: in the 31-day mode every month has the days
// 1-31, so that stepping visits all 372 pairs the board can show.
#pragma once

#include <cassert>
#include <cstdint>

struct MonthDay {
    std::int32_t month;  // 1-12
    std::int32_t day;    // 1-31
};

// A day of the Gregorian calendar, with its year.
struct CalendarDate {
    std::int32_t year;
    std::int32_t month;  // 1-12
    std::int32_t day;    // 1 to the month's last day
};

// Whether a year of the Gregorian calendar has a 29 February.
constexpr bool isLeapYear(std::int32_t year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The number of days of a month (1-12) in a year of the Gregorian calendar.
constexpr std::int32_t daysInMonth(std::int32_t year, std::int32_t month) {
    constexpr std::int32_t DAYS[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    assert(month >= 1 && month <= 12);
    return (month == 2 && isLeapYear(year)) ? 29 : DAYS[month - 1];
}

// Whether a pair of the board is a day of the calendar in some year: 29 February is,
// 30 February is not. There are CALENDAR_DAY_COUNT such pairs.
constexpr bool isCalendarDay(MonthDay date) {
    constexpr std::int32_t LEAP_YEAR = 2000;
    return date.month >= 1 && date.month <= 12 && date.day >= 1 &&
           date.day <= daysInMonth(LEAP_YEAR, date.month);
}

constexpr int CALENDAR_DAY_COUNT = 366;

// Every month has 31 days: the day is carried into the month first, then the month is
// wrapped into 1-12. No year takes part.
MonthDay stepAllMonths31(MonthDay date, std::int32_t step);

// Moves the date by whole days through the Gregorian calendar, starting in `year`; a
// step past the year's end goes on into the next one. A pair that is no date of that
// year (30 February, 31 April, ...) counts as lying just after the month's last day:
// a step of 0 keeps it, +1 gives the 1st of the next month and -1 the last real day of
// its month.
MonthDay stepCalendar(MonthDay date, std::int32_t step, std::int32_t year);

// A step in the mode the option word selects: OPTION_ALL_MONTHS_31 set, every month
// has 31 days; clear, the calendar of `year`.
MonthDay stepMonthDay(MonthDay date, std::int32_t step, std::uint16_t options, std::int32_t year);
