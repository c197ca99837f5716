// Date stepping: moves the current date of the global record by whole days, solves the
// new date and asks for the main window to be repainted.
//
// Two modes, chosen at every step by OPTION_ALL_MONTHS_31: with the flag set every
// month has the days 1-31, so that stepping visits all 372 pairs the board can show;
// with it clear the date moves through the calendar of the local clock's current year.
#pragma once

#include <windows.h>

#include <cstdint>

struct MonthDay {
    std::int32_t month;  // 1-12
    std::int32_t day;    // 1-31
};

// The number of days of a month (1-12) in a year of the Gregorian calendar.
constexpr std::int32_t daysInMonth(std::int32_t year, std::int32_t month) {
    constexpr std::int32_t DAYS[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return (month == 2 && leap) ? 29 : DAYS[month - 1];
}

// Every month has 31 days: the day is carried into the month first, then the month is
// wrapped into 1-12. No year takes part.
MonthDay stepAllMonths31(MonthDay date, std::int32_t step);

// Moves the date by whole days of 24 hours in the year of the given clock reading
// (its time of day takes part but never changes the result). A pair that is no date
// of that year (30 February, 31 April, ...) counts as lying just after the month's
// last day: a step of 0 keeps it, +1 gives the 1st of the next month and -1 the last
// real day of its month.
MonthDay stepCalendar(MonthDay date, std::int32_t step, const SYSTEMTIME& clock);

// Moves the current date of appState by step days in the mode the options select
// (reading the local clock only in calendar mode), stores it, solves it and
// invalidates the whole client area of the main window.
void stepDate(std::int32_t step);
