#include "tools/date_icon.h"

#include <cstring>

namespace {

void putLittleEndian(std::uint8_t* at, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        at[i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

// The palette index of the piece on a grid cell, or -1 where no piece lies.
int pieceColorAt(const PuzzleState& solved, int row, int column) {
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        if ((coveredCells(solved, piece) & cellAt(row, column)) != 0) {
            return ICON_PIECE_COLORS[piece];
        }
    }
    return -1;
}

}  // namespace

Bitboard coveredCells(const PuzzleState& state, int piece) {
    return placementCells(piece, state.placements[piece]);
}

void drawIcon(IconFile& icon, const PuzzleState& solved) {
    std::memset(icon.bytes, 0, sizeof icon.bytes);

    // The directory: reserved, type 1 (icon), one image; then the image's entry.
    std::uint8_t* directory = icon.bytes;
    putLittleEndian(directory + 2, 1, 2);
    putLittleEndian(directory + 4, 1, 2);
    std::uint8_t* entry = directory + 6;
    entry[0] = ICON_PIXELS;
    entry[1] = ICON_PIXELS;
    entry[2] = ICON_PALETTE_COLORS;
    putLittleEndian(entry + 4, 1, 2);  // planes
    putLittleEndian(entry + 6, 4, 2);  // bits per pixel
    putLittleEndian(entry + 8, ICON_IMAGE_BYTES, 4);
    putLittleEndian(entry + 12, ICON_DIRECTORY_BYTES, 4);

    // The image's bitmap header: its height counts the colour rows and the mask rows.
    std::uint8_t* header = icon.bytes + ICON_DIRECTORY_BYTES;
    putLittleEndian(header, ICON_BITMAP_HEADER_BYTES, 4);
    putLittleEndian(header + 4, ICON_PIXELS, 4);
    putLittleEndian(header + 8, 2 * ICON_PIXELS, 4);
    putLittleEndian(header + 12, 1, 2);
    putLittleEndian(header + 14, 4, 2);
    putLittleEndian(header + 20, ICON_COLOR_BYTES + ICON_MASK_BYTES, 4);

    std::uint8_t* palette = header + ICON_BITMAP_HEADER_BYTES;
    for (int i = 0; i < ICON_PALETTE_COLORS; ++i) {
        putLittleEndian(palette + 4 * i, STANDARD_PALETTE[i], 4);  // blue, green, red, 0
    }

    // Rows are stored from the bottom up; the high nibble is the left pixel. A masked
    // pixel has mask bit 1 and colour 0, so that it shows what lies behind the icon.
    std::uint8_t* colors = palette + 4 * ICON_PALETTE_COLORS;
    std::uint8_t* mask = colors + ICON_COLOR_BYTES;
    for (int y = 0; y < ICON_PIXELS; ++y) {
        const int storedRow = ICON_PIXELS - 1 - y;
        for (int x = 0; x < ICON_PIXELS; ++x) {
            const int cellX = x - ICON_MARGIN_PIXELS;
            const int cellY = y - ICON_MARGIN_PIXELS;
            int color = -1;
            if (cellX >= 0 && cellY >= 0 && cellX < BOARD_SIZE * ICON_CELL_PIXELS &&
                cellY < BOARD_SIZE * ICON_CELL_PIXELS) {
                color = pieceColorAt(solved, cellY / ICON_CELL_PIXELS, cellX / ICON_CELL_PIXELS);
            }
            if (color < 0) {
                mask[storedRow * ICON_MASK_ROW_BYTES + x / 8] |=
                    static_cast<std::uint8_t>(0x80 >> (x % 8));
            } else {
                const int shift = (x % 2 == 0) ? 4 : 0;
                colors[storedRow * (ICON_PIXELS / 2) + x / 2] |=
                    static_cast<std::uint8_t>(color << shift);
            }
        }
    }
}

bool makeDateIcon(IconFile& icon, PuzzleState& state, int month, int day, std::uint16_t options) {
    if (!solveDate(state, month, day, options)) {
        return false;
    }
    drawIcon(icon, state);
    return true;
}
