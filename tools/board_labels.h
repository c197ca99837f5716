// The labels of the board as this program prints them, in German: the month
// abbreviations of the window's German locale, and the days 1-31 as plain numbers.
#pragma once

#include "engine/bitboard.h"

// clang-format off
constexpr const char* MONTH_LABELS[MONTH_COUNT] = {
    "Jan", "Feb", "Mär", "Apr", "Mai", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dez",
};
// clang-format on
