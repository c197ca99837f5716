// The board view: paints the board, its labels and the pieces of the last cover.
#pragma once

#include <windows.h>

// Answers WM_PAINT for the main window: the whole BeginPaint ... EndPaint cycle. Returns 0.
LRESULT paintBoard(HWND window);
