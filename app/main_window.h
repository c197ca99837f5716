// The main window: its class "tafo", its procedure, its creation and the message loop.
// programEntry strings these together; the tests drive them one by one.
#pragma once

#include <windows.h>

LRESULT CALLBACK mainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Registers the class "tafo" with menu 100, icon 100 and mainWindowProc.
void registerMainWindowClass(HINSTANCE instance);

// Creates the main window, still hidden; while it is created it gets its title, the
// stored settings, the label font, the check marks and the solution for today.
// Stores the handle in appState and returns it.
HWND createMainWindow(HINSTANCE instance);

// Shows the main window for the first time, in the state the stored settings ask for.
void showMainWindow();

// Runs the message loop until the quit message and returns the quit code. Every
// message is offered to IsDialogMessageW for the main window first.
int runMessageLoop();
