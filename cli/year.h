// The year at a glance: the number of covers of every day of the calendar, and each
// day's rank among the 366 (1 January to 31 December, 29 February included).
//
// Rank 1 is the fewest covers, the hardest day; days with the same number share the
// lowest rank of their group (1, 2, 2, 4). A pair of the board that is no day of the
// calendar (2 31) takes no part in the ranks and has none of its own.
#pragma once

#include "cli/console.h"
#include "date/calendar.h"
#include "engine/bitboard.h"
#include "look/count_text.h"

#include <cstdint>
#include <string>

// The covers of every pair of the board for one option word, and the ranks and parts
// of the days of the calendar, settled once from the counts (rankYear).
struct YearCounts {
    std::uint32_t counts[MONTH_COUNT][DAY_COUNT];
    int ranks[MONTH_COUNT][DAY_COUNT];  // 0 for a pair that is no day of the calendar
    int uncovered;                      // days of the calendar without a cover
};

// The covers of all 372 pairs with the option word, from the year's table, ranked.
void readYearTable(std::uint16_t options, YearCounts& year);

// Settles the ranks and the days without a cover from the counts, once they are all in.
void rankYear(YearCounts& year);

std::uint32_t countOn(const YearCounts& year, MonthDay date);

// 1 + the number of days of the calendar with fewer covers than count.
int rankOfCount(const YearCounts& year, std::uint32_t count);

// The rank of a day of the calendar.
int rankOn(const YearCounts& year, MonthDay date);

// The number of days of the calendar without a cover.
int uncoveredDays(const YearCounts& year);

// A day's part of the year (look/rank_bands.h), or NO_COVER_BAND without a cover.
int bandOn(const YearCounts& year, MonthDay date);

// A pair's covers and its place in the year: "49 Lösungen, Rang 135 von 366, mittel",
// "keine Lösung, Rang 1 von 366", or for a pair that is no day of the calendar
// "40 Lösungen, kein Kalendertag".
std::string yearPlaceText(const YearCounts& year, MonthDay date);

// The same for a heading, the place on a line of its own that says which way the
// ranks run: "49 Lösungen\nRang 135 von 366 (1 = am schwersten): mittel"; a pair that
// is no day of the calendar has its one line. No line feed at the end.
std::string headingPlaceText(const YearCounts& year, MonthDay date);

// The place alone, for a line of its own: "Rang 135 von 366 (1 = am schwersten):
// mittel"; empty for a pair that is no day of the calendar. No line feed at the end.
std::string rankLineText(const YearCounts& year, MonthDay date);

// The escape sequence that colours a cell of a part of the year (or NO_COVER_BAND),
// as the year colours its days: the picture's colour in full, or the part's basic
// colours.
std::string bandSequence(int band, ColorDepth depth);

// The year for a person: a column per month and a line per day, each day's number of
// covers coloured by its part of the year, the marked day (month 0: none) followed by
// '*'; below it the legend of the colours, the days without a cover, the hardest and
// the easiest days and the marked day's rank. Every line within columns (80 when 0 or
// more); below 64 the months come in two blocks of six.
std::string yearText(const YearCounts& year, std::uint16_t options, MonthDay marked,
                     ColorDepth depth, int columns);

// The covers found of every pair of the board (cli/collection.h).
using FoundCounts = std::uint32_t[MONTH_COUNT][DAY_COUNT];

// The year's progress in the collection: the covers found of all the year's, and on
// how many days; then each pair with covers found, a line each, "25. Januar  3 von 64".
std::string progressText(const YearCounts& year, const FoundCounts& found, std::uint16_t options);

// The same as the year's grid: in two blocks of six months a line per day, each day's
// covers found and all of them ("  3/64"), the marked day followed by '*'; below it
// the sums of progressText.
std::string foundYearText(const YearCounts& year, const FoundCounts& found, std::uint16_t options,
                          MonthDay marked);
