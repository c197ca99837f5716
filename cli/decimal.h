// Whole numbers as people type them into a command line or the environment: decimal
// digits alone, no sign, no blanks, no group marks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

// Whether the text is one or more decimal digits and nothing else.
inline bool isDigits(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

// The number that text's 1 to maxDigits digits make; false for anything else. A value
// past what 64 bits hold reads as their largest.
inline bool readDecimal(std::string_view text, std::size_t maxDigits, std::uint64_t& value) {
    if (text.empty() || text.size() > maxDigits) {
        return false;
    }
    constexpr std::uint64_t MOST = std::numeric_limits<std::uint64_t>::max();
    value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
        const auto digit = static_cast<std::uint64_t>(c - '0');
        value = value > (MOST - digit) / 10 ? MOST : value * 10 + digit;
    }
    return true;
}
