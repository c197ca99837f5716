// A real main window in the test process, created hidden as the program creates it,
// with a procedure in front of mainWindowProc that watches what the window receives.
#pragma once

#include "app/settings.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

// Rectangles in expectations, compared and printed as a whole. (In the global
// namespace, where RECT is, so that the test macros find them.)
bool operator==(const RECT& a, const RECT& b);
std::ostream& operator<<(std::ostream& out, const RECT& rect);

// What the window received since it was created.
struct Observed {
    WNDPROC next;
    int savingEndSessions;         // WM_ENDSESSION with its ending flag set
    bool configStoredAtDestroy;    // whether "Config" existed when WM_DESTROY arrived
    std::vector<WPARAM> commands;  // wParam of every WM_COMMAND
};

extern Observed observed;

// Takes every message out of the thread's queue; returns the quit code if a quit
// message was among them, -1 otherwise.
int drainQueue();

WINDOWPLACEMENT placementOf(HWND window);
RECT windowRect(HWND window);

// The stored "Config" as a record; all zero if it is missing or not 12 bytes long.
SettingsRecord storedRecord();
RECT rectOf(const ShortRect& packed);

// Whether the rectangle, in screen coordinates, lies inside the work area of a monitor.
bool isOnWorkArea(const RECT& rect);

// Fresh settings key, fake platform and global record before each test.
class MainWindowFixture : public testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { finish(); }

    // A fresh start for the next of several cases in one test.
    void startOver() {
        finish();
        reset();
    }
    void reset();
    // Destroys the window if it is still there and empties the message queue.
    void finish();

    // Creates the main window and starts watching it; the solve of its creation is
    // not counted.
    void create();
    // The program's start: the window created, then shown.
    void start();
    // Closes as the user does, through the system command, and checks that the record
    // was written once.
    void close();
    // The program started with nothing stored: its default normal rectangle. Leaves no
    // window and no key behind.
    RECT defaultRect();
    // Visible, not minimised, its normal rectangle on a monitor's work area.
    void expectUsable();

    HWND window = nullptr;
};
