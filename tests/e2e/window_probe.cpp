// window_probe: what the end-to-end script asks Windows about the program's window,
// from a process of its own in the same Wine prefix and desktop.
//
//   window_probe client        the main window's client area in screen coordinates
//   window_probe popup         the open pop-up menu's rectangle in screen coordinates
//   window_probe resize W H    gives the main window an outer size of W x H pixels
//   window_probe memory        the bytes committed in the program's private memory
//   window_probe commands N MS sends N commands that leave date and options as they
//                              were, each answered, painted and followed by an answered
//                              WM_NULL within MS milliseconds; prints the slowest in ms
//
// Rectangles are printed as "left top right bottom". Exit status 1 when the window
// (visible, class "tafo", title "Datumstafel") or the pop-up menu is not there, 2 on
// bad usage, 3 when the window did not answer in time.
#include "resources/resource_ids.h"

#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

namespace {

constexpr int NOT_THERE = 1;
constexpr int USAGE = 2;
constexpr int NOT_ANSWERED = 3;

// A round of commands after which the date and the options are as before it: each
// step has its inverse under the same options.
constexpr UINT ROUND[] = {CMD_NEXT_DAY,    CMD_PREV_DAY,      CMD_TOGGLE_FLIP, CMD_TOGGLE_ALL_31,
                          CMD_TOGGLE_FLIP, CMD_TOGGLE_ALL_31, CMD_PREV_DAY,    CMD_NEXT_DAY};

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

// The bytes committed in the program's private regions: its heaps, its stacks and what
// it allocated itself, counted whether they were touched or not. (Wine's
// GetProcessMemoryInfo answers 0 for another process's PrivateUsage.)
int printMemory() {
    const HWND window = mainWindow();
    DWORD processId = 0;
    if (window == nullptr || GetWindowThreadProcessId(window, &processId) == 0) {
        return NOT_THERE;
    }
    const HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, processId);
    if (process == nullptr) {
        return NOT_THERE;
    }
    std::uint64_t committed = 0;
    MEMORY_BASIC_INFORMATION region{};
    for (const char* address = nullptr;
         VirtualQueryEx(process, address, &region, sizeof region) == sizeof region;
         address = static_cast<const char*>(region.BaseAddress) + region.RegionSize) {
        if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE) {
            committed += region.RegionSize;
        }
    }
    CloseHandle(process);
    std::printf("%llu\n", static_cast<unsigned long long>(committed));
    return 0;
}

// Milliseconds since `start`, by the performance counter.
long long millisecondsSince(const LARGE_INTEGER& start) {
    LARGE_INTEGER now;
    LARGE_INTEGER frequency;
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    return (now.QuadPart - start.QuadPart) * 1000 / frequency.QuadPart;
}

// One command as the menu sends it, its paint, then WM_NULL, all within `limit` ms.
bool answered(HWND window, UINT command, UINT limit, long long& slowest) {
    LARGE_INTEGER start;
    QueryPerformanceCounter(&start);
    DWORD_PTR result = 0;
    if (SendMessageTimeoutW(window, WM_COMMAND, command, 0, SMTO_NORMAL, limit, &result) == 0) {
        std::fprintf(stderr, "command %u: no answer within %u ms\n", command, limit);
        return false;
    }
    while (GetUpdateRect(window, nullptr, FALSE)) {
        if (millisecondsSince(start) > limit) {
            std::fprintf(stderr, "command %u: not painted within %u ms\n", command, limit);
            return false;
        }
        Sleep(1);
    }
    if (SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, limit, &result) == 0) {
        std::fprintf(stderr, "command %u: WM_NULL not answered within %u ms\n", command, limit);
        return false;
    }
    const long long took = millisecondsSince(start);
    slowest = took > slowest ? took : slowest;
    return true;
}

int sendCommands(int count, UINT limit) {
    const HWND window = mainWindow();
    if (window == nullptr) {
        return NOT_THERE;
    }
    long long slowest = 0;
    for (int i = 0; i < count; ++i) {
        if (!answered(window, ROUND[static_cast<std::size_t>(i) % std::size(ROUND)], limit, slowest)) {
            return NOT_ANSWERED;
        }
    }
    std::printf("%lld\n", slowest);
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
    if (argc == 2 && std::strcmp(argv[1], "memory") == 0) {
        return printMemory();
    }
    if (argc == 4 && std::strcmp(argv[1], "commands") == 0) {
        const int count = std::atoi(argv[2]);
        const int limit = std::atoi(argv[3]);
        if (count % static_cast<int>(std::size(ROUND)) == 0 && limit > 0) {
            return sendCommands(count, static_cast<UINT>(limit));
        }
    }
    std::fputs("usage: window_probe client | popup | resize WIDTH HEIGHT | memory\n"
               "       | commands COUNT MILLISECONDS (COUNT a multiple of 8)\n",
               stderr);
    return USAGE;
}
