// The wording of the day's card and of the places of a piece, shared by the text and
// the pictures.
#pragma once

#include "look/count_text.h"
#include "look/piece_letters.h"

#include <cstddef>
#include <cstdint>
#include <string>

// The covers the laid pieces leave of the day's: "noch 12 von 216 Lösungen", "keine
// Lösung mehr von 216".
inline std::string coversLeftText(std::uint32_t left, std::uint32_t day) {
    if (left == 0) {
        return day == 0 ? coversText(0) : "keine Lösung mehr von " + numberText(day);
    }
    return "noch " + numberText(left) + " von " + coversText(day);
}

// "E an 31 Stellen", "E an 1 Stelle", "E an keiner Stelle".
inline std::string placesText(int piece, std::size_t places) {
    const std::string letter(1, pieceLetter(piece));
    return places == 0   ? letter + " an keiner Stelle"
           : places == 1 ? letter + " an 1 Stelle"
                         : letter + " an " + numberText(places) + " Stellen";
}
