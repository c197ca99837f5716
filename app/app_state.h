// The program's one global record: everything the running program keeps, zero at start.
#pragma once

#include "app/settings.h"
#include "engine/puzzle.h"

#include <windows.h>

#include <cstdint>

struct AppState {
    std::uint8_t day;    // current date: 1-31 ...
    std::uint8_t month;  // ... and 1-12, not always a calendar date
    HINSTANCE instance;
    HFONT labelFont;     // lives as long as the main window
    SettingsRecord settings;
    HWND mainWindow;
    PuzzleState puzzle;
    // What the last solveDate answered: only then do the placements hold a cover.
    bool solved;
};

extern AppState appState;
