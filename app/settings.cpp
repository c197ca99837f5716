#include "app/settings.h"

#include "app/app_state.h"
#include "resources/resource_ids.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr const wchar_t* SETTINGS_KEY = L"Software\\Lindqvar\\tafo";
constexpr const wchar_t* CONFIG_VALUE = L"Config";
// "Config" is read through a buffer larger than the record: asked for 12 bytes of a
// longer value, the registry answers ERROR_MORE_DATA and on some systems delivers
// nothing, so a longer value would be lost. Its first 12 bytes are taken instead. A
// value longer than the buffer, which this program never writes, is not read at all:
// the record keeps its zeros, as at a first start.
constexpr DWORD CONFIG_READ_BYTES = 1024;

// The work area of the monitor nearest to the rectangle, in the coordinates of
// WINDOWPLACEMENT. Windows gives a top-level window's placement in workspace
// coordinates, which count from the top left of the monitor's work area rather than of
// the monitor, so the work area starts at the monitor's own corner there. (Wine uses
// screen coordinates; both agree where no taskbar lies along a monitor's top or left.)
RECT nearestWorkArea(const RECT& rect) {
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromRect(&rect, MONITOR_DEFAULTTONEAREST), &monitor);
    RECT work = monitor.rcWork;
    OffsetRect(&work, monitor.rcMonitor.left - monitor.rcWork.left,
               monitor.rcMonitor.top - monitor.rcWork.top);
    return work;
}

// The start of a span of `length` moved, not resized, into [low, high); a span longer
// than that starts at low.
LONG moveInside(LONG start, LONG length, LONG low, LONG high) {
    return std::max(low, std::min(start, high - length));
}

}  // namespace

void packRect(ShortRect& packed, const RECT& rect) {
    packed.left = static_cast<std::int16_t>(rect.left);
    packed.top = static_cast<std::int16_t>(rect.top);
    packed.right = static_cast<std::int16_t>(rect.right);
    packed.bottom = static_cast<std::int16_t>(rect.bottom);
}

void unpackRect(const ShortRect& packed, RECT& rect) {
    rect.left = packed.left;
    rect.top = packed.top;
    rect.right = packed.right;
    rect.bottom = packed.bottom;
}

bool fitToWorkArea(RECT& rect) {
    // Sign-extended 16-bit coordinates: the differences cannot overflow.
    LONG width = rect.right - rect.left;
    LONG height = rect.bottom - rect.top;
    if (width < GetSystemMetrics(SM_CXMINTRACK) || height < GetSystemMetrics(SM_CYMINTRACK)) {
        return false;  // inverted and empty rectangles among them
    }
    const RECT work = nearestWorkArea(rect);
    width = std::min(width, work.right - work.left);
    height = std::min(height, work.bottom - work.top);
    rect.left = moveInside(rect.left, width, work.left, work.right);
    rect.top = moveInside(rect.top, height, work.top, work.bottom);
    rect.right = rect.left + width;
    rect.bottom = rect.top + height;
    return true;
}

void loadSettings() {
    SettingsRecord& settings = appState.settings;
    HKEY key;
    if (RegOpenKeyW(HKEY_CURRENT_USER, SETTINGS_KEY, &key) != ERROR_SUCCESS) {
        return;
    }
    // A shorter value replaces only the leading bytes of the record.
    BYTE bytes[CONFIG_READ_BYTES];
    DWORD size = sizeof bytes;
    if (RegQueryValueExW(key, CONFIG_VALUE, nullptr, nullptr, bytes, &size) == ERROR_SUCCESS) {
        std::memcpy(&settings, bytes, size < sizeof settings ? size : sizeof settings);
    }
    RegCloseKey(key);

    if (settings.showState == 0) {
        return;  // no placement stored; the options read are in force all the same
    }
    WINDOWPLACEMENT placement = {};
    placement.length = sizeof placement;
    if (!GetWindowPlacement(appState.mainWindow, &placement)) {
        return;
    }
    RECT stored;
    unpackRect(settings.normalRect, stored);
    if (fitToWorkArea(stored)) {
        placement.rcNormalPosition = stored;
    } else {
        // No rectangle stored: the default size at the default position, which the
        // window got when it was created.
        fitToWorkArea(placement.rcNormalPosition);
    }
    // Applying a minimised or maximised state to the hidden window would make the
    // icon's or the maximised rectangle its normal one under Wine, and the first
    // ShowWindow would then restore it there: the window is shown only once, by the
    // program entry, with firstShowCommand.
    placement.showCmd = SW_HIDE;
    SetWindowPlacement(appState.mainWindow, &placement);
}

int firstShowCommand() {
    return appState.settings.showState == SW_SHOWMAXIMIZED ? SW_SHOWMAXIMIZED : SW_SHOWDEFAULT;
}

void saveSettings() {
    SettingsRecord& settings = appState.settings;
    WINDOWPLACEMENT placement = {};
    placement.length = sizeof placement;
    GetWindowPlacement(appState.mainWindow, &placement);
    if (placement.showCmd != 0) {
        packRect(settings.normalRect, placement.rcNormalPosition);
        settings.showState = static_cast<std::int8_t>(placement.showCmd);
    }

    HKEY key;
    if (RegCreateKeyW(HKEY_CURRENT_USER, SETTINGS_KEY, &key) != ERROR_SUCCESS) {
        return;
    }
    wchar_t title[TITLE_BUFFER_LENGTH] = {};
    const int length = LoadStringW(appState.instance, STRING_TITLE, title, TITLE_BUFFER_LENGTH);
    const DWORD titleBytes = static_cast<DWORD>((length + 1) * 2);  // with the terminating zero
    RegSetValueExW(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(title), titleBytes);
    RegSetValueExW(key, CONFIG_VALUE, 0, REG_BINARY, reinterpret_cast<const BYTE*>(&settings),
                   sizeof settings);
    RegCloseKey(key);
}
