/*
 * Drives the real main window through creation, showing and closing, and gathers what tests
 * compare afterwards. Creation puts an observing procedure in front of the window's own, which
 * notes some messages in a global record and passes them on. The helpers read the window's
 * placement, the stored settings and the monitors. Each case starts from cleared global state and
 * ends with the window destroyed and the queue emptied, so that nothing carries over into the
 * next.
 */
#include "tests/app/main_window_fixture.h"

#include "app/app_state.h"
#include "app/main_window.h"
#include "tests/app/settings_key.h"
#include "tests/support/fake_platform.h"

#include <cstring>
#include <utility>

Observed observed;

bool operator==(const RECT& a, const RECT& b) { return EqualRect(&a, &b) != FALSE; }

std::ostream& operator<<(std::ostream& out, const RECT& rect) {
    return out << "(" << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom
               << ")";
}

namespace {

LRESULT CALLBACK observingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_ENDSESSION && wParam != 0) {
        ++observed.savingEndSessions;
    }
    if (message == WM_DESTROY) {
        // Looked up before the message is passed on, so it shows what was stored before the
        // window's own handling of WM_DESTROY.
        observed.configStoredAtDestroy = readSettingsValue(L"Config").has_value();
    }
    if (message == WM_COMMAND) {
        observed.commands.push_back(wParam);
    }
    // A procedure obtained from SetWindowLongPtrW may be a special handle instead of a plain
    // address, so it has to be called through CallWindowProcW.
    return CallWindowProcW(observed.next, window, message, wParam, lParam);
}

BOOL CALLBACK findWorkAreaWithRect(HMONITOR monitor, HDC, LPRECT, LPARAM data) {
    auto& search = *reinterpret_cast<std::pair<RECT, bool>*>(data);
    MONITORINFO info = {};
    info.cbSize = sizeof info;
    GetMonitorInfoW(monitor, &info);
    const RECT& work = info.rcWork;
    const RECT& rect = search.first;
    // Touching edges count as inside: with a work area of 0, 0, 1920, 1040 a rectangle ending at
    // bottom 1040 fits and one ending at 1041 does not. A rectangle spread over two monitors fits
    // neither.
    if (rect.left >= work.left && rect.top >= work.top && rect.right <= work.right &&
        rect.bottom <= work.bottom) {
        search.second = true;
    }
    // The enumeration goes on after a match; the flag is only ever set, so a later monitor cannot
    // undo it.
    return TRUE;
}

}  // namespace

int drainQueue() {
    int quitCode = -1;
    MSG message;
    // Posted messages are dropped without being dispatched. WM_PAINT stays queued as long as a
    // window has an area to update, so call this once the thread's windows are destroyed, as the
    // fixture does.
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            quitCode = static_cast<int>(message.wParam);
        }
    }
    return quitCode;
}

WINDOWPLACEMENT placementOf(HWND window) {
    WINDOWPLACEMENT placement = {};
    placement.length = sizeof placement;
    GetWindowPlacement(window, &placement);
    return placement;
}

RECT windowRect(HWND window) {
    RECT rect = {};
    GetWindowRect(window, &rect);
    return rect;
}

SettingsRecord storedRecord() {
    SettingsRecord record = {};
    const auto value = readSettingsValue(L"Config");
    if (value && value->bytes.size() == sizeof record) {
        std::memcpy(&record, value->bytes.data(), sizeof record);
    }
    return record;
}

RECT rectOf(const ShortRect& packed) {
    RECT rect = {};
    unpackRect(packed, rect);
    return rect;
}

bool isOnWorkArea(const RECT& rect) {
    std::pair<RECT, bool> search{rect, false};
    EnumDisplayMonitors(nullptr, nullptr, findWorkAreaWithRect, reinterpret_cast<LPARAM>(&search));
    return search.second;
}

void MainWindowFixture::reset() {
    removeSettingsKey();
    resetFakePlatform();
    appState = AppState{};
    // Set after the record is cleared, which would wipe it, and before the registration and
    // create(), which use it.
    appState.instance = GetModuleHandleW(nullptr);
    registerMainWindowClass(appState.instance);  // a second registration fails harmlessly
}

void MainWindowFixture::finish() {
    if (window != nullptr && IsWindow(window)) {
        DestroyWindow(window);
    }
    // Comes after the destruction, whose quit message would otherwise be met by the next case.
    drainQueue();
}

void MainWindowFixture::create() {
    // Must precede the hooking: clearing the record later would lose the next procedure.
    observed = Observed{};
    window = createMainWindow(appState.instance);
    ASSERT_NE(window, nullptr);
    observed.next = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(observingProc)));
    resetFakePlatform();
}

void MainWindowFixture::start() {
    create();
    showMainWindow();
}

void MainWindowFixture::close() {
    // SendMessageW returns after the command is handled, so the window can be checked at once.
    SendMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    ASSERT_FALSE(IsWindow(window));
    EXPECT_EQ(observed.savingEndSessions, 1);
    drainQueue();
}

RECT MainWindowFixture::defaultRect() {
    create();
    const RECT rect = placementOf(window).rcNormalPosition;
    DestroyWindow(window);
    drainQueue();
    // Done last, so that anything stored while the window was being destroyed goes too.
    removeSettingsKey();
    return rect;
}

void MainWindowFixture::expectUsable() {
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_FALSE(IsIconic(window));
    // The normal rectangle is tested because it is where a maximised window returns to when
    // restored.
    EXPECT_TRUE(isOnWorkArea(placementOf(window).rcNormalPosition))
        << placementOf(window).rcNormalPosition;
}
