// A memory device context over a 32-bit top-down DIB section, for painting tests: the
// pixels can be read back directly, and the board's cells found on them.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

struct PaintSurface {
    HDC dc;
    HBITMAP bitmap;
    HGDIOBJ previousBitmap;
    const std::uint32_t* pixels;  // 0x00RRGGBB, row after row from the top
    int width;
    int height;
};

// The surface filled with `background`, as the window class would erase the client area.
PaintSurface createSurface(int width, int height, COLORREF background);
void destroySurface(PaintSurface& surface);

// The pixel as a COLORREF (0x00BBGGRR). Flushes GDI first.
COLORREF pixelAt(const PaintSurface& surface, int x, int y);

// A rectangle of pixels: left and top inside, right and bottom outside.
struct PixelRect {
    int left;
    int top;
    int right;
    int bottom;
};

// Where the board lies on a client area of the surface's size, as the mapping puts it:
// min(width, height) / 256 pixels per unit, the board's centre in the middle.
// Exact when the shorter side is a multiple of 256.
struct BoardPixels {
    int unit;     // pixels per unit
    int originX;  // pixel of board unit x = 0 ...
    int originY;  // ... and y = 0
};

BoardPixels boardPixels(int width, int height);
PixelRect cellPixels(const BoardPixels& board, int column, int row);
// The grey base: the board and its margin of 16 units.
PixelRect basePixels(const BoardPixels& board);

// The pixels a rectangle of logical units covers under the device context's mapping.
PixelRect devicePixels(HDC dc, const RECT& logical);
// Whether the pixel lies inside the rectangle.
bool contains(const PixelRect& rect, int x, int y);

// How many pixels of the rectangle have exactly this colour.
int countColor(const PaintSurface& surface, const PixelRect& rect, COLORREF color);
// How many pixels of the rectangle are dark: every channel below 128 (label text).
int countDark(const PaintSurface& surface, const PixelRect& rect);
int area(const PixelRect& rect);

// The label drawn as the board drew its labels before it clipped them to their cells:
// ExtTextOutW with ETO_OPAQUE and ETO_NUMERICSLOCAL on the cell, in the label font,
// the text free to reach past the cell. In logical units: the board must be mapped.
void drawUnclippedLabel(HDC dc, HFONT font, int column, int row, const std::wstring& text);

// On a mapped surface: how many pixels outside the 43 cells differ from what the
// board leaves there, the grey base inside it and `background` outside it.
int strayPixels(const PaintSurface& surface, COLORREF background);

constexpr COLORREF WHITE = RGB(255, 255, 255);
constexpr COLORREF LIGHT_GREY = RGB(192, 192, 192);  // LTGRAY_BRUSH
constexpr COLORREF WINDOW_BACKGROUND = RGB(255, 0, 255);  // no colour the board uses
