// The colour of each piece, by piece index, as Windows COLORREF values 0x00BBGGRR.
// Plain integers, so that programs without windows.h (the command-line solver) share them.
#pragma once

#include "engine/pieces.h"

#include <cstdint>

// clang-format off
constexpr std::uint32_t PIECE_COLORS[PIECE_COUNT] = {
    0x001E3964,  // brown          100,  57,  30   rectangle
    0x00DCF01C,  // turquoise       28, 240, 220   P
    0x007828C8,  // raspberry      200,  40, 120   N
    0x0050C8C8,  // olive yellow   200, 200,  80   U
    0x0064C864,  // green          100, 200, 100   Z
    0x0000C8FA,  // amber          250, 200,   0   V
    0x00F0783C,  // blue            60, 120, 240   Y
    0x00FAC828,  // sky blue        40, 200, 250   L
};
// clang-format on

constexpr int colorRed(std::uint32_t color) { return static_cast<int>(color & 0xFF); }
constexpr int colorGreen(std::uint32_t color) { return static_cast<int>((color >> 8) & 0xFF); }
constexpr int colorBlue(std::uint32_t color) { return static_cast<int>((color >> 16) & 0xFF); }
