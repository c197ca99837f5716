// The labels of the board as this program prints them, in German: the month
// abbreviations of the window's German locale, and the days 1-31 as plain numbers;
// and the months' full German names, as the terminal solver writes and reads dates.
#pragma once

#include "engine/bitboard.h"

#include <string>

// clang-format off
constexpr const char* MONTH_LABELS[MONTH_COUNT] = {
    "Jan", "Feb", "Mär", "Apr", "Mai", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dez",
};
// clang-format on

constexpr const char* MONTH_NAMES[MONTH_COUNT] = {
    "Januar", "Februar", "März",      "April",   "Mai",      "Juni",
    "Juli",   "August",  "September", "Oktober", "November", "Dezember",
};

// The text of a cell's label; empty for a position that is no board cell.
inline std::string labelText(const CellLabel& label) {
    switch (label.kind) {
    case LabelKind::MONTH:
        return MONTH_LABELS[label.number - 1];
    case LabelKind::DAY:
        return std::to_string(label.number);
    case LabelKind::NONE:
        break;
    }
    return {};
}
