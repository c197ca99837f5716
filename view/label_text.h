// The text of one label, formatted in the user's locale.
#pragma once

#include <windows.h>

// Formats `date` with a date picture ("MMM", "d") into buffer, which holds size
// characters. As GetDateFormatW: the count written with the terminating null, or 0
// when the text does not fit.
//
// It lives in a source file of its own so that a test can link its own version in its
// place: the library's copy is then never pulled into the test program.
int formatLabel(const SYSTEMTIME& date, const wchar_t* picture, wchar_t* buffer, int size);
