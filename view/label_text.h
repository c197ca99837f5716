// The text of one label, formatted in a locale: the month's abbreviated name or the
// day's number, always those of the Gregorian calendar that the board is.
#pragma once

#include "engine/bitboard.h"

#include <windows.h>

// Formats the label of a board cell in the user's locale into buffer, which holds size
// characters. Month labels name the months of the year of `today`, day labels are days
// of its December. As GetDateFormatW: the count written with the terminating null, 0
// when the text does not fit, and with a size of 0 the count that the text needs.
//
// It lives in a source file of its own so that a test can link its own version in its
// place: the library's copy is then never pulled into the test program.
int formatLabel(const CellLabel& label, const SYSTEMTIME& today, wchar_t* buffer, int size);

// The same in a given locale. A locale whose default calendar is Gregorian formats its
// labels with GetDateFormatW ("MMM", "d"). Under any other default calendar (Hijri,
// Um al-Qura, Persian, Thai, ...) a date would be shown in that calendar, so the month
// names are then its Gregorian calendar's (GetCalendarInfoW) and the days plain numbers.
int formatLabelIn(LCID locale, const CellLabel& label, const SYSTEMTIME& today, wchar_t* buffer,
                  int size);

// Whether a calendar is one of the Gregorian ones (localised, US English, the
// transliterated and the Middle East French).
bool isGregorianCalendar(CALID calendar);
