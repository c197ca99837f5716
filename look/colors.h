// The colours of the board's look, shared by the window, the pictures and the terminal:
// each piece's colour, the base's grey, the date cell's ochre, the colours of the parts
// of the year, and the ink, black or white, that reads on a colour.
#pragma once

#include "engine/pieces.h"
#include "look/rank_bands.h"

#include <cstdint>

// A colour as its red, green and blue parts, 0-255 each.
struct Rgb {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
    bool operator==(const Rgb&) const = default;
};

constexpr Rgb RGB_WHITE{255, 255, 255};
constexpr Rgb RGB_BLACK{0, 0, 0};

// The colour of each piece, by piece index.
// clang-format off
constexpr Rgb PIECE_COLORS[PIECE_COUNT] = {
    {100,  57,  30},  // brown          rectangle
    { 28, 240, 220},  // turquoise      P
    {200,  40, 120},  // raspberry      N
    {200, 200,  80},  // olive yellow   U
    {100, 200, 100},  // green          Z
    {250, 200,   0},  // amber          V
    { 60, 120, 240},  // blue           Y
    { 40, 200, 250},  // sky blue       L
};
// clang-format on

// The base the board lies on: the window's light grey (its stock LTGRAY_BRUSH).
constexpr Rgb BOARD_BASE_COLOR{192, 192, 192};

// A date cell where it is marked: a dark ochre, no piece's colour, its label white.
// Normal eyes and those without red or green cones (protan, deutan) all see it at
// least a CIE76 difference of 20 from the base, white, black, every piece and every
// part of the year (tests/look/colors_tests.cpp).
constexpr Rgb DATE_CELL_COLOR{144, 112, 0};

// The colours of the parts of the year (look/rank_bands.h), from dark purple (very
// hard) over blue and teal to light yellow (very easy): lighter with every part, so
// that they stay apart without telling red from green.
// clang-format off
constexpr Rgb RANK_BAND_COLORS[RANK_BAND_COUNT] = {
    {68, 1, 84},     // sehr schwer
    {59, 82, 139},   // schwer
    {33, 145, 140},  // mittel
    {94, 201, 98},   // leicht
    {253, 231, 37},  // sehr leicht
};
// clang-format on

// A day without a cover, beside the parts.
constexpr Rgb NO_COVER_COLOR{96, 96, 96};

// The colour of a part, NO_COVER_COLOR for NO_COVER_BAND.
constexpr Rgb bandColor(int band) {
    return band >= 0 && band < RANK_BAND_COUNT ? RANK_BAND_COLORS[band] : NO_COVER_COLOR;
}

// The ink that stands out on a colour: black on light ones, white on dark ones.
constexpr Rgb inkOn(Rgb color) {
    return color.red * 299 + color.green * 587 + color.blue * 114 > 128000 ? RGB_BLACK : RGB_WHITE;
}
