// The sides of a picture of the board, in pixels: the usual one, and the range a
// command may ask for.
#pragma once

constexpr int PICTURE_DEFAULT_SIDE = 512;
constexpr int PICTURE_MIN_SIDE = 32;  // a board cell of 4 pixels
constexpr int PICTURE_MAX_SIDE = 4096;

// The year is never narrower: its fourteen columns (the days' numbers, the twelve
// months and a margin of half a column on either side) take at least 4 pixels each.
constexpr int YEAR_PICTURE_MIN_SIDE = 56;

// An SVG may be given a width on paper instead (--size=120mm): its viewBox stays in
// pixels, drawn at 96 to the inch (CSS's pixel) and rounded to a multiple of 16, so
// that every edge of a board's cells falls on a whole pixel and all cells are alike;
// a board's cell is then an eighth of the width.
constexpr int PICTURE_MIN_MILLIMETRES = 10;
constexpr int PICTURE_MAX_MILLIMETRES = 1000;
constexpr int PIXELS_PER_INCH = 96;
constexpr int WHOLE_CELLS_SIDE = 16;

constexpr int pictureSideOfMillimetres(int millimetres) {
    // Tenths of a millimetre, 254 to the inch, to the nearest multiple of 16 pixels.
    const int side = (millimetres * 10 * PIXELS_PER_INCH + 254 * WHOLE_CELLS_SIDE / 2) /
                     (254 * WHOLE_CELLS_SIDE) * WHOLE_CELLS_SIDE;
    return side < PICTURE_MIN_SIDE ? PICTURE_MIN_SIDE : side;
}

static_assert(pictureSideOfMillimetres(120) == 448 && pictureSideOfMillimetres(10) == 32);
static_assert(pictureSideOfMillimetres(PICTURE_MAX_MILLIMETRES) <= PICTURE_MAX_SIDE);
