#include "view/board_view.h"

#include "engine/bitboard.h"
#include "look/board_geometry.h"
#include "view/label_text.h"

namespace {

constexpr int LABEL_CAPACITY = 64;  // characters of a label, far beyond any locale's

constexpr RECT cellRect(int column, int row) {
    return RECT{cellEdgeUnits(column), cellEdgeUnits(row), cellEdgeUnits(column + 1),
                cellEdgeUnits(row + 1)};
}

// Dimmed labels on grey, for the cells that a date without a cover leaves blocked.
constexpr COLORREF BASE_GREY = colorRefOf(BOARD_BASE_COLOR);
constexpr COLORREF DIMMED_TEXT = RGB(128, 128, 128);
// The label font's smallest height for a label wider than its cell.
constexpr int LABEL_SMALLEST_HEIGHT = 4;

// A font of the label font's face at another height, for a label too wide for its cell.
// The face is the one the label font was given on this device context, so that the
// font mapper cannot take another for the new height.
HFONT createLabelFontOfHeight(HDC dc, HFONT labelFont, int height) {
    LOGFONTW font{};
    GetObjectW(labelFont, sizeof font, &font);
    GetTextFaceW(dc, LF_FACESIZE, font.lfFaceName);
    font.lfHeight = height;
    font.lfWidth = 0;
    return CreateFontIndirectW(&font);
}

int textWidth(HDC dc, const wchar_t* text, int length) {
    SIZE extent{};
    GetTextExtentPoint32W(dc, text, length, &extent);
    return extent.cx;
}

// One label on its cell: ETO_OPAQUE fills the cell in the background colour, then the
// text is drawn centred in the text colour. The label font is selected. A label whose
// advance is wider than the cell is drawn at the largest height below the label font's
// at which it fits, in the same face; ETO_CLIPPED keeps what still reaches past its
// edges (a glyph's overhang) inside the cell, as otherwise it would land in a
// neighbour's cell or the margin and stay visible there when a piece covers the label's
// own cell. A text that fits is drawn as without clipping.
void drawLabel(HDC dc, HFONT labelFont, int column, int row, const wchar_t* text, int length) {
    const RECT cell = cellRect(column, row);
    HFONT smaller = nullptr;
    if (textWidth(dc, text, length) > CELL_UNITS) {
        // Down from the label font's height: the advance does not shrink in proportion
        // to the height (hinting), so no estimate skips a height that fits.
        int height = LABEL_FONT_UNITS - 1;
        for (; height >= LABEL_SMALLEST_HEIGHT; --height) {
            const HFONT candidate = createLabelFontOfHeight(dc, labelFont, height);
            SelectObject(dc, candidate);
            if (smaller != nullptr) {
                DeleteObject(smaller);
            }
            smaller = candidate;
            if (textWidth(dc, text, length) <= CELL_UNITS) {
                break;
            }
        }
    }
    ExtTextOutW(dc, cellEdgeUnits(column) + LABEL_X_UNITS,
                cellEdgeUnits(row) + LABEL_BASELINE_UNITS,
                ETO_OPAQUE | ETO_CLIPPED | ETO_NUMERICSLOCAL, &cell, text,
                static_cast<UINT>(length), nullptr);
    if (smaller != nullptr) {
        SelectObject(dc, labelFont);
        DeleteObject(smaller);
    }
}

// The labels of the board cells in `cells`, row by row, in the device context's colours.
void drawLabelCells(HDC dc, Bitboard cells, const SYSTEMTIME& today, HFONT labelFont) {
    SetTextAlign(dc, TA_BASELINE | TA_CENTER);
    const HGDIOBJ previousFont = SelectObject(dc, labelFont);
    for (int row = 0; row < BOARD_SIZE; ++row) {
        for (int column = 0; column < BOARD_SIZE; ++column) {
            const CellLabel label = labelAt(row, column);
            if (label.kind == LabelKind::NONE || (cells & cellAt(row, column)) == 0) {
                continue;
            }
            // The length first, then the text into a buffer that holds it. A label
            // that cannot be formatted at all leaves its cell filled and empty.
            wchar_t text[LABEL_CAPACITY] = {};
            const int needed = formatLabel(label, today, nullptr, 0);
            int count = 0;
            if (needed > 0 && needed <= LABEL_CAPACITY) {
                count = formatLabel(label, today, text, LABEL_CAPACITY);
            }
            // The count includes the terminating null.
            drawLabel(dc, labelFont, column, row, text, count > 0 ? count - 1 : 0);
        }
    }
    SelectObject(dc, previousFont);
}

}  // namespace

void paintContent(HDC dc, const RECT& client, const PlacedBoard& board, const BoardDate& shown,
                  const SYSTEMTIME& today, HFONT labelFont) {
    mapBoard(dc, client);

    RECT base{-MARGIN_UNITS, -MARGIN_UNITS, BASE_UNITS - MARGIN_UNITS, BASE_UNITS - MARGIN_UNITS};
    FillRect(dc, &base, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));

    drawLabels(dc, today, labelFont);

    // Only a search that found a cover leaves placements that can be drawn; after one
    // that found none the date's two cells are shown free and the rest blocked.
    if (shown.solved) {
        drawPieces(dc, board);
    } else {
        drawBlockedCells(dc, shown, today, labelFont);
    }
}

void mapBoard(HDC dc, const RECT& client) {
    const int width = client.right - client.left;
    const int height = client.bottom - client.top;
    // The same scale both ways, in pixels: MM_ISOTROPIC would keep the board square by
    // the display's millimetres, whole ones that make its pixels a little higher than
    // wide or the other way round, and lose a row or a column of the board.
    const int side = width < height ? width : height;
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, BASE_UNITS, BASE_UNITS, nullptr);
    SetViewportExtEx(dc, side, side, nullptr);
    SetWindowOrgEx(dc, BOARD_CENTRE_UNITS, BOARD_CENTRE_UNITS, nullptr);
    SetViewportOrgEx(dc, width >> 1, height >> 1, nullptr);
}

void drawLabels(HDC dc, const SYSTEMTIME& today, HFONT labelFont) {
    drawLabelCells(dc, FULL_BOARD, today, labelFont);
}

void drawBlockedCells(HDC dc, const BoardDate& shown, const SYSTEMTIME& today, HFONT labelFont) {
    Bitboard blocked = FULL_BOARD;
    if (isBoardDate(shown.month, shown.day)) {
        blocked = dateFreeCells(shown.month, shown.day);
    }
    const COLORREF previousBackground = SetBkColor(dc, BASE_GREY);
    const COLORREF previousText = SetTextColor(dc, DIMMED_TEXT);
    drawLabelCells(dc, blocked, today, labelFont);
    SetTextColor(dc, previousText);
    SetBkColor(dc, previousBackground);
}

void drawPieces(HDC dc, const PlacedBoard& board) {
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        fillCells(dc, board.pieceCells[piece], piece);
    }
}

void fillCells(HDC dc, Bitboard cells, int colorIndex) {
    for (int row = 0; row < GRID_SIZE; ++row) {
        for (int column = 0; column < GRID_SIZE; ++column) {
            if ((cells & cellAt(row, column)) != 0) {
                fillCell(dc, column, row, colorIndex);
            }
        }
    }
}

void fillCell(HDC dc, int column, int row, int colorIndex) {
    const HBRUSH brush = CreateSolidBrush(colorRefOf(PIECE_COLORS[colorIndex]));
    const RECT cell = cellRect(column, row);
    FillRect(dc, &cell, brush);
    DeleteObject(brush);
}
