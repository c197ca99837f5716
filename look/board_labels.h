// The labels of the board as this program prints them, in German: the month
// abbreviations of the window's German locale, and the days 1-31 as plain numbers.
#pragma once

#include "engine/bitboard.h"

#include <string>

// clang-format off
constexpr const char* MONTH_LABELS[MONTH_COUNT] = {
    "Jan", "Feb", "Mär", "Apr", "Mai", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dez",
};
// clang-format on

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
