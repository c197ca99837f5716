// The one wording of what a heading names: the date, whether pieces may be turned over
// and how many pieces are laid, in the terminal solver's headings and in the pictures'
// captions.
#pragma once

#include "look/board_labels.h"

#include <string>
#include <vector>

// "24. Dezember"; month 1-12, day 1-31.
inline std::string dateText(int month, int day) {
    return std::to_string(day) + ". " + MONTH_NAMES[month - 1];
}

inline const char* flipText(bool flip) { return flip ? "mit Rückseiten" : "ohne Rückseiten"; }

// "1 Teil", "3 Teile".
inline std::string piecesText(int count) {
    return count == 1 ? std::string("1 Teil") : std::to_string(count) + " Teile";
}

// "24. Dezember, ohne Rückseiten" and, with pieces laid, ", 2 Teile gelegt".
inline std::string headingText(int month, int day, bool flip, int laidCount) {
    std::string text = dateText(month, day) + ", " + flipText(flip);
    if (laidCount > 0) {
        text += ", " + piecesText(laidCount) + " gelegt";
    }
    return text;
}

// Names in a sentence: "C", "C und E", "C, E und A".
inline std::string namesText(const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        text += (i == 0 ? "" : i + 1 == names.size() ? " und " : ", ") + names[i];
    }
    return text;
}
