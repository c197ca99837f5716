// Date stepping on the global record: moves the current date of appState by whole days,
// solves the new date and asks for the main window to be repainted.
//
// Two modes, chosen at every step by OPTION_ALL_MONTHS_31: with the flag set every
// month has the days 1-31; with it clear the date moves through the calendar of the
// local clock's current year (date/calendar.h does the arithmetic).
#pragma once

#include <cstdint>

// Moves the current date of appState by step days in the mode the options select,
// stores it, solves it and invalidates the whole client area of the main window.
void stepDate(std::int32_t step);
