#include "app/main_window.h"

#include "app/app_state.h"
#include "app/board_paint.h"
#include "app/date_step.h"
#include "app/settings.h"
#include "engine/options.h"
#include "engine/puzzle.h"
#include "resources/resource_ids.h"
#include "view/board_view.h"

#include <cstdint>

namespace {

constexpr const wchar_t* WINDOW_CLASS = L"tafo";
constexpr DWORD WINDOW_EX_STYLE = WS_EX_WINDOWEDGE | WS_EX_CLIENTEDGE | WS_EX_ACCEPTFILES;

UINT checkState(std::uint16_t options, std::uint16_t flag) {
    return (options & flag) != 0 ? MF_CHECKED : MF_UNCHECKED;
}

// Sets the check mark of an option's menu item from the option word.
void showCheckMark(HWND window, UINT item, std::uint16_t flag) {
    CheckMenuItem(GetMenu(window), item,
                  MF_BYCOMMAND | checkState(appState.settings.options, flag));
}

void setTitle(HWND window) {
    wchar_t title[TITLE_BUFFER_LENGTH];
    LoadStringW(appState.instance, STRING_TITLE, title, TITLE_BUFFER_LENGTH);
    SetWindowTextW(window, title);
}

void onCreate(HWND window) {
    appState.mainWindow = window;  // loadSettings reaches the window only through here
    SendMessageW(window, WM_QUERYOPEN, 0, 0);
    loadSettings();
    appState.labelFont = createLabelFont();
    showCheckMark(window, CMD_TOGGLE_FLIP, OPTION_ALLOW_FLIP);
    showCheckMark(window, CMD_TOGGLE_ALL_31, OPTION_ALL_MONTHS_31);

    SYSTEMTIME today;
    GetLocalTime(&today);
    appState.day = static_cast<std::uint8_t>(today.wDay);
    appState.month = static_cast<std::uint8_t>(today.wMonth);
    appState.solved =
        solveDate(appState.puzzle, appState.month, appState.day, appState.settings.options);
}

// Switches one option and its check mark. The mark goes on the command's own item,
// not on the wParam as it arrived: that may carry a notification code or low bits,
// and would then name no item, leaving the mark out of step with the option.
void toggleOption(HWND window, UINT item, std::uint16_t flag) {
    appState.settings.options = static_cast<std::uint16_t>(appState.settings.options ^ flag);
    showCheckMark(window, item, flag);
}

// Menu commands and system commands alike: the low four bits and everything above
// the low 16 (a menu command's notification code) are dropped.
void onCommand(HWND window, WPARAM wParam) {
    switch (wParam & COMMAND_MASK) {
    case CMD_EXIT:
        SendMessageW(window, WM_CLOSE, 0, 0);
        break;
    case CMD_NEXT_DAY:
        stepDate(+1);
        break;
    case CMD_PREV_DAY:
        stepDate(-1);
        break;
    case CMD_TOGGLE_FLIP:
        toggleOption(window, CMD_TOGGLE_FLIP, OPTION_ALLOW_FLIP);
        stepDate(0);  // the same date again, under the new option
        break;
    case CMD_TOGGLE_ALL_31:
        // The date stays; the new mode takes effect at the next step.
        toggleOption(window, CMD_TOGGLE_ALL_31, OPTION_ALL_MONTHS_31);
        break;
    default:
        break;  // IDOK, IDCANCEL and the system's own commands are none of ours
    }
}

// Closing goes through the same path as the end of the user's session, so the
// settings are written once, while the window still exists.
void onClose(HWND window) { SendMessageW(window, WM_ENDSESSION, TRUE, 0); }

void onEndSession(WPARAM ending) {
    if (ending != 0) {
        saveSettings();
    }
}

void onDestroy() {
    DeleteObject(appState.labelFont);
    PostQuitMessage(0);
}

}  // namespace

LRESULT CALLBACK mainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        onCreate(window);
        break;
    case WM_QUERYOPEN:
        setTitle(window);
        break;
    case WM_PAINT:
        return paintBoard(window);
    case WM_COMMAND:
    case WM_SYSCOMMAND:
        onCommand(window, wParam);
        break;
    case WM_CLOSE:
        onClose(window);
        break;
    case WM_ENDSESSION:
        onEndSession(wParam);
        break;
    case WM_DESTROY:
        onDestroy();
        break;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void registerMainWindowClass(HINSTANCE instance) {
    WNDCLASSEXW windowClass = {};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = mainWindowProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(MAIN_ICON_ID));
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszMenuName = MAKEINTRESOURCEW(MAIN_MENU_ID);
    windowClass.lpszClassName = WINDOW_CLASS;
    RegisterClassExW(&windowClass);
}

HWND createMainWindow(HINSTANCE instance) {
    appState.mainWindow = CreateWindowExW(WINDOW_EX_STYLE, WINDOW_CLASS, nullptr,
                                          WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, 0, CW_USEDEFAULT, 0,
                                          nullptr, nullptr, instance, nullptr);
    return appState.mainWindow;
}

void showMainWindow() { ShowWindow(appState.mainWindow, firstShowCommand()); }

int runMessageLoop() {
    MSG message = {};
    // GetMessageW answers -1 only for a bad argument; that ends the loop as well.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (!IsDialogMessageW(appState.mainWindow, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return static_cast<int>(message.wParam);
}
