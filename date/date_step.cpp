/*
 * Turns a step in days into a new month and day, either by carrying over 31-day months or by a
 * round trip through Windows file time. stepDate picks the way and writes the date and its
 * solution to appState before it asks for the repaint. No year is stored, so each calendar step
 * starts again from the clock's year.
 */
#include "date/date_step.h"

#include "app/app_state.h"
#include "engine/options.h"
#include "engine/puzzle.h"

namespace {

constexpr std::int64_t DAY_IN_FILETIME_UNITS = 864'000'000'000;  // 24 hours of 100 ns

std::uint64_t fileTimeCount(const FILETIME& time) {
    // Widened before the shift, because a 32-bit value cannot be shifted by 32.
    return (static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

FILETIME fileTimeFromCount(std::uint64_t count) {
    FILETIME time;
    time.dwLowDateTime = static_cast<DWORD>(count);
    time.dwHighDateTime = static_cast<DWORD>(count >> 32);
    return time;
}

}  // namespace

MonthDay stepAllMonths31(MonthDay date, std::int32_t step) {
    std::int32_t month = date.month;
    std::int32_t day = date.day + step;
    // 1 January with step -1: day 0 becomes day 31 of month 0, which wraps to month 12, so 31
    // December.
    while (day < 1) {
        --month;
        day += 31;
    }
    while (day > 31) {
        ++month;
        day -= 31;
    }
    while (month < 1) {
        month += 12;
    }
    while (month > 12) {
        month -= 12;
    }
    return {month, day};
}

MonthDay stepCalendar(MonthDay date, std::int32_t step, const SYSTEMTIME& clock) {
    SYSTEMTIME fields = clock;
    fields.wMonth = static_cast<WORD>(date.month);
    fields.wDay = static_cast<WORD>(date.day);
    const std::int32_t lastDay = daysInMonth(fields.wYear, date.month);
    if (date.day > lastDay) {
        // No date of this year, which the conversion would refuse. It lies after the
        // last real day: forwards count from that day, backwards from the day after it.
        if (step == 0) {
            return date;
        }
        fields.wDay = static_cast<WORD>(lastDay);
        if (step < 0) {
            // 31 April with step -1: the day is now 30 and the step 0, which gives 30 April.
            ++step;
        }
    }
    FILETIME time;
    // The weekday left over from the clock does no harm, as the conversion ignores it.
    SystemTimeToFileTime(&fields, &time);
    // A negative step becomes a large unsigned number, and the sum modulo 2^64 then goes back in
    // time.
    const std::uint64_t moved =
        fileTimeCount(time) + static_cast<std::uint64_t>(step * DAY_IN_FILETIME_UNITS);
    const FILETIME movedTime = fileTimeFromCount(moved);
    SYSTEMTIME result;
    FileTimeToSystemTime(&movedTime, &result);
    return {result.wMonth, result.wDay};
}

void stepDate(std::int32_t step) {
    const MonthDay current = {appState.month, appState.day};
    MonthDay next;
    if ((appState.settings.options & OPTION_ALL_MONTHS_31) != 0) {
        next = stepAllMonths31(current, step);
    } else {
        SYSTEMTIME clock;
        GetLocalTime(&clock);
        next = stepCalendar(current, step, clock);
    }
    appState.month = static_cast<std::uint8_t>(next.month);
    appState.day = static_cast<std::uint8_t>(next.day);
    appState.solved = solveDate(appState.puzzle, next.month, next.day, appState.settings.options);
    InvalidateRect(appState.mainWindow, nullptr, TRUE);
}
