#include "tests/view/paint_surface.h"

#include <algorithm>

PaintSurface createSurface(int width, int height, COLORREF background) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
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
    GdiFlush();
    const std::uint32_t pixel = surface.pixels[y * surface.width + x];
    return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

BoardPixels boardPixels(int width, int height) {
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
            const bool dark = GetRValue(pixel) < 128 && GetGValue(pixel) < 128 && GetBValue(pixel) < 128;
            count += dark ? 1 : 0;
        }
    }
    return count;
}

int area(const PixelRect& rect) { return (rect.right - rect.left) * (rect.bottom - rect.top); }
