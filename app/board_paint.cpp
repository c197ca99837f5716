/*
 * Gathers the client area, the clock's date and the stored placements, then hands drawing to
 * paintContent.
 */
#include "app/board_paint.h"

#include "app/app_state.h"
#include "view/board_view.h"

LRESULT paintBoard(HWND window) {
    PAINTSTRUCT paint;
    // BeginPaint validates the update region; without it WM_PAINT would keep coming.
    const HDC dc = BeginPaint(window, &paint);
    RECT client;
    GetClientRect(window, &client);
    // The labels are dates of the clock's year.
    SYSTEMTIME today;
    GetLocalTime(&today);
    const BoardDate shown{appState.month, appState.day, appState.solved};
    paintContent(dc, client, placedBoardOf(appState.puzzle.placements, ALL_PIECES, 0), shown, today,
                 appState.labelFont);
    EndPaint(window, &paint);
    return 0;
}
