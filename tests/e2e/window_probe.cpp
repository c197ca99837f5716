// window_probe: what the end-to-end script asks Windows about the program's window,
// from a process of its own in the same Wine prefix and desktop.
//
//   window_probe client        the main window's client area in screen coordinates
//   window_probe popup         the open pop-up menu's rectangle in screen coordinates
//   window_probe resize W H    gives the main window an outer size of W x H pixels
//
// Rectangles are printed as "left top right bottom". Exit status 1 when the window
// (visible, class "tafo", title "Datumstafel") or the pop-up menu is not there, 2 on
// bad usage.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int NOT_THERE = 1;
constexpr int USAGE = 2;

HWND mainWindow() {
    const HWND window = FindWindowW(L"tafo", L"Datumstafel");
    return window != nullptr && IsWindowVisible(window) ? window : nullptr;
}

void printRect(const RECT& rect) {
    std::printf("%ld %ld %ld %ld\n", rect.left, rect.top, rect.right, rect.bottom);
}

int printClient() {
    const HWND window = mainWindow();
    if (window == nullptr) {
        return NOT_THERE;
    }
    RECT client;
    GetClientRect(window, &client);
    POINT corners[2] = {{client.left, client.top}, {client.right, client.bottom}};
    MapWindowPoints(window, nullptr, corners, 2);
    printRect(RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y});
    return 0;
}

int printPopup() {
    const HWND popup = FindWindowW(L"#32768", nullptr);  // the class of every pop-up menu
    if (popup == nullptr || !IsWindowVisible(popup)) {
        return NOT_THERE;
    }
    RECT rect;
    GetWindowRect(popup, &rect);
    printRect(rect);
    return 0;
}

int resize(int width, int height) {
    const HWND window = mainWindow();
    if (window == nullptr) {
        return NOT_THERE;
    }
    SetWindowPos(window, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "client") == 0) {
        return printClient();
    }
    if (argc == 2 && std::strcmp(argv[1], "popup") == 0) {
        return printPopup();
    }
    if (argc == 4 && std::strcmp(argv[1], "resize") == 0) {
        return resize(std::atoi(argv[2]), std::atoi(argv[3]));
    }
    std::fputs("usage: window_probe client | popup | resize WIDTH HEIGHT\n", stderr);
    return USAGE;
}
