// The process entry point. The program is linked with this as its entry, so no C
// runtime start-up runs before it: everything it needs is plain Win32.
#include "app/app_state.h"
#include "app/main_window.h"

#include <commctrl.h>
#include <windows.h>

extern "C" [[noreturn]] void programEntry() {
    appState.instance = GetModuleHandleW(nullptr);
    registerMainWindowClass(appState.instance);
    InitCommonControls();
    createMainWindow(appState.instance);
    if (appState.mainWindow == nullptr) {
        // No window to show, nothing to run: end at once with a failure code.
        ExitProcess(1);
    }
    showMainWindow();
    ExitProcess(static_cast<UINT>(runMessageLoop()));
}
