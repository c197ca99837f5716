// Dates as people write them on the command line.
//
//   MONAT TAG                 two numbers: a cell pair of the board, every month 1-31
//   Dez 24, 24 Dez, dezember 24, März 3, mär 3, Mrz. 3, 24. Dezember, dec 24
//                             a month by its German name, the board's abbreviation,
//                             its English name or a common other spelling (any case,
//                             a full stop or not), with a day 1-31, in either order;
//                             24.Dez and 3.November without the blank as well
//   TT.MM.  TT.MM  TT.MM.JJJJ  JJJJ-MM-TT
//                             a date of the calendar (of the current year when none
//                             is given): 31.02. is refused
//   heute, morgen, gestern    by the local clock
//
// An argument with blanks in it counts as its words: "24 Dez" is 24 Dez.
#pragma once

#include "cli/refusal.h"
#include "date/calendar.h"
#include "engine/bitboard.h"
#include "look/board_labels.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The month (1-12) a word names, or 0: a German name, the board's abbreviation, one
// of Maerz, Marz, Maer, Mar, Mrz, Sept, Jän, Jaen, Jänner, Jaenner, or an English name
// or abbreviation (May, Oct, December, ...), in any case, with or without a full stop
// after it.
int monthNamed(std::string_view word);

// Today by the local clock.
CalendarDate localToday();

// The outcome of reading the date words.
struct DateReading {
    bool understood;
    MonthDay date;    // when understood
    Refusal refusal;  // otherwise
};

// Reads the date from the words that were not options: none is today.
DateReading readDate(const std::vector<std::string_view>& words, const CalendarDate& today);

// The forms of dates that readDate understands, as whole lines of at most 80 columns.
extern const char DATE_FORMS[];
