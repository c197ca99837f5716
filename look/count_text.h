// The one wording of a number of covers, wherever a count stands on its own: in the
// terminal's headings and lines, the year's summary, the pictures' tooltips.
#pragma once

#include <cstdint>
#include <string>

// A number as it is written for people: from five digits on with a point between
// groups of three ("25.061"); up to four digits as they are ("9999").
inline std::string numberText(std::uint64_t value) {
    std::string digits = std::to_string(value);
    if (digits.size() < 5) {
        return digits;
    }
    for (std::size_t end = digits.size(); end > 3; end -= 3) {
        digits.insert(end - 3, 1, '.');  // before the group that ends at end
    }
    return digits;
}

// "keine Lösung", "1 Lösung", "49 Lösungen", "25.061 Lösungen".
inline std::string coversText(std::uint64_t count) {
    return count == 0   ? std::string("keine Lösung")
           : count == 1 ? std::string("1 Lösung")
                        : numberText(count) + " Lösungen";
}
