#include "app/board_paint.h"

#include "app/app_state.h"
#include "view/board_view.h"

LRESULT paintBoard(HWND window) {
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(window, &paint);
    RECT client;
    GetClientRect(window, &client);
    paintContent(dc, client, appState.puzzle, appState.solved, appState.labelFont);
    EndPaint(window, &paint);
    return 0;
}
