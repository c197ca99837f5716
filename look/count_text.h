// The one wording of a number of covers, wherever a count stands on its own: in the
// terminal's headings and lines, the year's summary, the pictures' tooltips.
#pragma once

#include <cstdint>
#include <string>

// "keine Lösung", "1 Lösung", "49 Lösungen".
inline std::string coversText(std::uint64_t count) {
    return count == 0   ? std::string("keine Lösung")
           : count == 1 ? std::string("1 Lösung")
                        : std::to_string(count) + " Lösungen";
}
