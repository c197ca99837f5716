#include "view/board_view.h"

#include "engine/bitboard.h"
#include "look/board_geometry.h"
#include "look/piece_colors.h"
#include "view/label_text.h"

namespace {

constexpr int LABEL_BUFFER = 8;       // a label has at most 7 characters
constexpr WORD DAY_LABEL_MONTH = 12;  // every day 1-31 is a date in December

constexpr RECT cellRect(int column, int row) {
    return RECT{cellEdgeUnits(column), cellEdgeUnits(row), cellEdgeUnits(column + 1),
                cellEdgeUnits(row + 1)};
}

// One label on its cell: ETO_OPAQUE fills the cell in the background colour (white),
// then the text is drawn centred in the text colour (black). ETO_CLIPPED keeps a text
// wider than its cell (some locales' month names) inside it: otherwise the overflow
// would land in a neighbour's cell or in the grey margin, and stay visible there when
// a piece covers the label's own cell. A text that fits is drawn as without clipping.
void drawLabel(HDC dc, int column, int row, const SYSTEMTIME& date, const wchar_t* picture) {
    wchar_t text[LABEL_BUFFER] = {};
    const int count = formatLabel(date, picture, text, LABEL_BUFFER);
    // The count includes the terminating null; 0 says the text did not fit, and the
    // cell is then filled but left empty.
    const UINT length = count > 0 ? static_cast<UINT>(count - 1) : 0;
    const RECT cell = cellRect(column, row);
    ExtTextOutW(dc, cellEdgeUnits(column) + LABEL_X_UNITS,
                cellEdgeUnits(row) + LABEL_BASELINE_UNITS,
                ETO_OPAQUE | ETO_CLIPPED | ETO_NUMERICSLOCAL, &cell, text, length, nullptr);
}

}  // namespace

void paintContent(HDC dc, const RECT& client, const PuzzleState& puzzle, bool solved,
                  HFONT labelFont) {
    mapBoard(dc, client);

    RECT base{-MARGIN_UNITS, -MARGIN_UNITS, BASE_UNITS - MARGIN_UNITS, BASE_UNITS - MARGIN_UNITS};
    FillRect(dc, &base, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));

    SYSTEMTIME today;
    GetLocalTime(&today);
    drawLabels(dc, today, labelFont);

    // Only a search that found a cover leaves placements that can be drawn; after one
    // that found none the labels stay alone.
    if (solved) {
        drawPieces(dc, puzzle);
    }
}

void mapBoard(HDC dc, const RECT& client) {
    const int width = client.right - client.left;
    const int height = client.bottom - client.top;
    SetMapMode(dc, MM_ISOTROPIC);
    // Under MM_ISOTROPIC the window extent must come before the viewport extent.
    SetWindowExtEx(dc, BASE_UNITS, BASE_UNITS, nullptr);
    SetViewportExtEx(dc, width, height, nullptr);
    SetWindowOrgEx(dc, BOARD_CENTRE_UNITS, BOARD_CENTRE_UNITS, nullptr);
    SetViewportOrgEx(dc, width >> 1, height >> 1, nullptr);
}

void drawLabels(HDC dc, const SYSTEMTIME& today, HFONT labelFont) {
    SYSTEMTIME date = today;
    SetTextAlign(dc, TA_BASELINE | TA_CENTER);
    const HGDIOBJ previousFont = SelectObject(dc, labelFont);

    // Row by row: the months in their order, then the days.
    for (int row = 0; row < BOARD_SIZE; ++row) {
        for (int column = 0; column < BOARD_SIZE; ++column) {
            const CellLabel label = labelAt(row, column);
            if (label.kind == LabelKind::MONTH) {
                date.wMonth = static_cast<WORD>(label.number);
                date.wDay = 1;
                drawLabel(dc, column, row, date, L"MMM");
            } else if (label.kind == LabelKind::DAY) {
                date.wMonth = DAY_LABEL_MONTH;
                date.wDay = static_cast<WORD>(label.number);
                drawLabel(dc, column, row, date, L"d");
            }
        }
    }

    SelectObject(dc, previousFont);
}

void drawPieces(HDC dc, const PuzzleState& puzzle) {
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        const Placement placement = puzzle.placements[piece];
        // A search that found no cover leaves orientation 8, one past the table's row.
        if (placement.orientation < 0 || placement.orientation >= ORIENTATION_COUNT) {
            continue;
        }
        const Orientation& entry = puzzle.orientations[piece][placement.orientation];
        fillCells(dc, cellsAt(entry, placement.row, placement.column), piece);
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
    const HBRUSH brush = CreateSolidBrush(static_cast<COLORREF>(PIECE_COLORS[colorIndex]));
    const RECT cell = cellRect(column, row);
    FillRect(dc, &cell, brush);
    DeleteObject(brush);
}
