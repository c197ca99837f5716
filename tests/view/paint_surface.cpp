/*
 * Gives painting tests an off-screen bitmap to draw on with GDI, then reads its pixels back as
 * COLORREF values and counts those that meet a colour test. Pixel rectangles come by two routes:
 * boardPixels works out the board's place from the client size for cellPixels and basePixels,
 * while devicePixels asks the device context's current mapping. strayPixels takes the second
 * route, so the mapping must be set on surface.dc before it runs. A surface holds its device
 * context and bitmap until destroySurface releases them.
 */
#include "tests/view/paint_surface.h"

#include "engine/bitboard.h"

#include <algorithm>

PaintSurface createSurface(int width, int height, COLORREF background) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    // With row 0 first in memory and 32-bit pixels needing no row padding, pixelAt can index by y
    // * width + x.
    info.bmiHeader.biHeight = -height;  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;

    PaintSurface surface{};
    surface.width = width;
    surface.height = height;
    surface.dc = CreateCompatibleDC(nullptr);
    void* bits = nullptr;
    surface.bitmap = CreateDIBSection(surface.dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    surface.pixels = static_cast<const std::uint32_t*>(bits);
    // Kept because destroySurface must select it back first: a bitmap still selected into a device
    // context cannot be deleted.
    surface.previousBitmap = SelectObject(surface.dc, surface.bitmap);

    RECT all{0, 0, width, height};
    const HBRUSH brush = CreateSolidBrush(background);
    FillRect(surface.dc, &all, brush);
    DeleteObject(brush);
    return surface;
}

void destroySurface(PaintSurface& surface) {
    SelectObject(surface.dc, surface.previousBitmap);
    DeleteObject(surface.bitmap);
    DeleteDC(surface.dc);
    surface = PaintSurface{};
}

COLORREF pixelAt(const PaintSurface& surface, int x, int y) {
    // GDI may batch drawing calls, so a direct read without the flush could see the pixels as they
    // were before the last paint.
    GdiFlush();
    const std::uint32_t pixel = surface.pixels[y * surface.width + x];
    // Red and blue change places: the stored 0x00FF8000 becomes RGB(255, 128, 0), which is
    // 0x000080FF as a COLORREF.
    return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

BoardPixels boardPixels(int width, int height) {
    // Integer division: 512 x 600 gives unit 2 and the origin (256 - 224, 300 - 224) = (32, 76). A
    // side below 256 gives unit 0, and every cell rectangle is then empty.
    const int unit = std::min(width, height) / 256;
    // The viewport origin (the board's centre, unit 112) is the middle of the client area.
    return BoardPixels{unit, (width >> 1) - 112 * unit, (height >> 1) - 112 * unit};
}

PixelRect cellPixels(const BoardPixels& board, int column, int row) {
    const int left = board.originX + 32 * column * board.unit;
    const int top = board.originY + 32 * row * board.unit;
    return PixelRect{left, top, left + 32 * board.unit, top + 32 * board.unit};
}

PixelRect basePixels(const BoardPixels& board) {
    return PixelRect{board.originX - 16 * board.unit, board.originY - 16 * board.unit,
                     board.originX + 240 * board.unit, board.originY + 240 * board.unit};
}

PixelRect devicePixels(HDC dc, const RECT& logical) {
    POINT corners[2] = {{logical.left, logical.top}, {logical.right, logical.bottom}};
    // Converts both corners in place, so the array holds device pixels afterwards.
    LPtoDP(dc, corners, 2);
    return PixelRect{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

bool contains(const PixelRect& rect, int x, int y) {
    return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

int countColor(const PaintSurface& surface, const PixelRect& rect, COLORREF color) {
    int count = 0;
    for (int y = rect.top; y < rect.bottom; ++y) {
        for (int x = rect.left; x < rect.right; ++x) {
            count += pixelAt(surface, x, y) == color ? 1 : 0;
        }
    }
    return count;
}

int countDark(const PaintSurface& surface, const PixelRect& rect) {
    int count = 0;
    for (int y = rect.top; y < rect.bottom; ++y) {
        for (int x = rect.left; x < rect.right; ++x) {
            const COLORREF pixel = pixelAt(surface, x, y);
            // All three channels must be low: pure red (255, 0, 0) is not dark.
            const bool dark =
                GetRValue(pixel) < 128 && GetGValue(pixel) < 128 && GetBValue(pixel) < 128;
            count += dark ? 1 : 0;
        }
    }
    return count;
}

int area(const PixelRect& rect) { return (rect.right - rect.left) * (rect.bottom - rect.top); }

void drawUnclippedLabel(HDC dc, HFONT font, int column, int row, const std::wstring& text) {
    const RECT cell{32 * column, 32 * row, 32 * column + 32, 32 * row + 32};
    SetTextAlign(dc, TA_BASELINE | TA_CENTER);
    const HGDIOBJ previous = SelectObject(dc, font);
    ExtTextOutW(dc, 32 * column + 16, 32 * row + 22, ETO_OPAQUE | ETO_NUMERICSLOCAL, &cell,
                text.c_str(), static_cast<UINT>(text.size()), nullptr);
    SelectObject(dc, previous);
}

int strayPixels(const PaintSurface& surface, COLORREF background) {
    // Has room for the whole grid, but only the first cellCount entries are filled; the search
    // below must stop there.
    PixelRect cells[BOARD_SIZE * BOARD_SIZE];
    int cellCount = 0;
    for (int row = 0; row < BOARD_SIZE; ++row) {
        for (int column = 0; column < BOARD_SIZE; ++column) {
            if (labelAt(row, column).kind != LabelKind::NONE) {
                const RECT cell{32 * column, 32 * row, 32 * column + 32, 32 * row + 32};
                cells[cellCount++] = devicePixels(surface.dc, cell);
            }
        }
    }
    const PixelRect base = devicePixels(surface.dc, RECT{-16, -16, 240, 240});
    int stray = 0;
    for (int y = 0; y < surface.height; ++y) {
        for (int x = 0; x < surface.width; ++x) {
            const bool inCell = std::any_of(cells, cells + cellCount, [&](const PixelRect& cell) {
                return contains(cell, x, y);
            });
            // Pixels inside a labelled cell are skipped whatever their colour. Grid positions
            // without a label count as base and must be LIGHT_GREY.
            if (!inCell &&
                pixelAt(surface, x, y) != (contains(base, x, y) ? LIGHT_GREY : background)) {
                ++stray;
            }
        }
    }
    return stray;
}
