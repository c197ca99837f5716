// The program's icon: a solved board in miniature, drawn from the engine's own cover
// of one date. The board's base fills the icon, so that every board cell is 2 x 2
// pixels inside a margin of one pixel; each piece has a colour of the standard
// 16-colour palette, and the margin, the gaps of the board and the two date cells are
// masked out.
#pragma once

#include "engine/puzzle.h"
#include "look/board_geometry.h"

#include <cstdint>

// The date the icon shows, solved with the program's default options (no flipping).
constexpr int ICON_MONTH = 2;
constexpr int ICON_DAY = 4;
constexpr std::uint16_t ICON_OPTIONS = 0;

constexpr int ICON_PIXELS = 16;  // width and height
constexpr int ICON_CELL_PIXELS = CELL_UNITS * ICON_PIXELS / BASE_UNITS;
constexpr int ICON_MARGIN_PIXELS = MARGIN_UNITS * ICON_PIXELS / BASE_UNITS;
static_assert(ICON_CELL_PIXELS * BASE_UNITS == CELL_UNITS * ICON_PIXELS &&
                  ICON_MARGIN_PIXELS * BASE_UNITS == MARGIN_UNITS * ICON_PIXELS,
              "a board cell and the margin are whole pixels of the icon");
constexpr int ICON_COLOR_BYTES = ICON_PIXELS * ICON_PIXELS / 2;  // 4 bits a pixel
constexpr int ICON_MASK_ROW_BYTES = 4;  // 16 bits, padded to a 32-bit boundary
constexpr int ICON_MASK_BYTES = ICON_PIXELS * ICON_MASK_ROW_BYTES;
constexpr int ICON_PALETTE_COLORS = 16;
constexpr int ICON_BITMAP_HEADER_BYTES = 40;
// The image as it stands in an icon resource: header, palette, colours, mask.
constexpr int ICON_IMAGE_BYTES =
    ICON_BITMAP_HEADER_BYTES + 4 * ICON_PALETTE_COLORS + ICON_COLOR_BYTES + ICON_MASK_BYTES;
// An .ico file of one image: the directory, its one entry, the image.
constexpr int ICON_DIRECTORY_BYTES = 6 + 16;
constexpr int ICON_FILE_BYTES = ICON_DIRECTORY_BYTES + ICON_IMAGE_BYTES;

// The standard 16-colour palette as 0x00RRGGBB, in the order of its indices.
// clang-format off
constexpr std::uint32_t STANDARD_PALETTE[ICON_PALETTE_COLORS] = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};
// The palette index of each piece, chosen near the piece's colour on the board.
constexpr std::uint8_t ICON_PIECE_COLORS[PIECE_COUNT] = {
    1,   // dark red      rectangle (brown)
    6,   // dark cyan     P (turquoise)
    13,  // magenta       N (raspberry)
    3,   // dark yellow   U (olive yellow)
    10,  // green         Z
    11,  // yellow        V (amber)
    12,  // blue          Y
    14,  // cyan          L (sky blue)
};
// clang-format on

struct IconFile {
    std::uint8_t bytes[ICON_FILE_BYTES];
};

// The cells that piece i covers where the state's placements put it.
Bitboard coveredCells(const PuzzleState& state, int piece);

// Draws the icon from a state that holds a cover: each board cell in the colour of
// the piece on it, every other position masked out.
void drawIcon(IconFile& icon, const PuzzleState& solved);

// Solves the date and draws its cover; false (and the icon untouched) when the
// date has none.
bool makeDateIcon(IconFile& icon, PuzzleState& state, int month, int day, std::uint16_t options);
