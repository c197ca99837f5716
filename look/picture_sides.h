// The sides of a picture of the board, in pixels: the usual one, and the range a
// command may ask for.
#pragma once

constexpr int PICTURE_DEFAULT_SIDE = 512;
constexpr int PICTURE_MIN_SIDE = 32;  // a board cell of 4 pixels
constexpr int PICTURE_MAX_SIDE = 4096;

// The year is never narrower: its fourteen columns (the days' numbers, the twelve
// months and a margin of half a column on either side) take at least 4 pixels each.
constexpr int YEAR_PICTURE_MIN_SIDE = 56;
