// The main window's paint handler: the board view drawing what the global record holds.
#pragma once

#include <windows.h>

// Answers WM_PAINT for the main window: the whole BeginPaint ... EndPaint cycle, with
// the puzzle, the result of the last search and the label font of appState. Returns 0.
LRESULT paintBoard(HWND window);
