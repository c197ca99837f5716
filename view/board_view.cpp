#include "view/board_view.h"

// Placeholder until the board is painted: an empty client area.
LRESULT paintBoard(HWND window) {
    PAINTSTRUCT paint;
    BeginPaint(window, &paint);
    EndPaint(window, &paint);
    return 0;
}
