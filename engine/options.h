// The option word: what the user switched on in the menu, stored with the settings.
#pragma once

#include <cstdint>

constexpr std::uint16_t OPTION_ALLOW_FLIP = 0x0001;     // pieces may be turned over
constexpr std::uint16_t OPTION_ALL_MONTHS_31 = 0x0002;  // date stepping: every month has 31 days

// Whether the option word lets pieces be turned over.
constexpr bool allowsFlip(std::uint16_t options) { return (options & OPTION_ALLOW_FLIP) != 0; }
