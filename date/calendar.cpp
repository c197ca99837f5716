#include "date/calendar.h"

#include "engine/options.h"

namespace {

// The Gregorian calendar repeats after 400 years, which are a whole number of days.
constexpr std::int32_t DAYS_IN_400_YEARS = 146'097;

constexpr std::int32_t daysInYear(std::int32_t year) { return isLeapYear(year) ? 366 : 365; }

}  // namespace

MonthDay stepAllMonths31(MonthDay date, std::int32_t step) {
    std::int32_t month = date.month;
    std::int32_t day = date.day + step;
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

MonthDay stepCalendar(MonthDay date, std::int32_t step, std::int32_t year) {
    std::int32_t day = date.day;
    const std::int32_t lastDay = daysInMonth(year, date.month);
    if (day > lastDay) {
        // No date of this year. It lies after the last real day: forwards count from
        // that day, backwards from the day after it.
        if (step == 0) {
            return date;
        }
        day = lastDay;
        if (step < 0) {
            ++step;
        }
    }
    // Whole 400-year cycles bring back the same month and day, so at most a cycle and a
    // year are walked through below.
    std::int32_t dayOfYear = day - 1 + step % DAYS_IN_400_YEARS;  // 0 = 1 January
    for (std::int32_t month = 1; month < date.month; ++month) {
        dayOfYear += daysInMonth(year, month);
    }
    while (dayOfYear < 0) {
        --year;
        dayOfYear += daysInYear(year);
    }
    while (dayOfYear >= daysInYear(year)) {
        dayOfYear -= daysInYear(year);
        ++year;
    }
    std::int32_t month = 1;
    while (dayOfYear >= daysInMonth(year, month)) {
        dayOfYear -= daysInMonth(year, month);
        ++month;
    }
    return {month, dayOfYear + 1};
}

MonthDay stepMonthDay(MonthDay date, std::int32_t step, std::uint16_t options, std::int32_t year) {
    if ((options & OPTION_ALL_MONTHS_31) != 0) {
        return stepAllMonths31(date, step);
    }
    return stepCalendar(date, step, year);
}
