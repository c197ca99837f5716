#include "app/settings.h"

#include "app/app_state.h"
#include "resources/resource_ids.h"

#include <cstring>

namespace {

constexpr const wchar_t* SETTINGS_KEY = L"Software\\Lindqvar\\tafo";
constexpr const wchar_t* CONFIG_VALUE = L"Config";
// "Config" is read through a buffer larger than the record: asked for 12 bytes of a
// longer value, the registry answers ERROR_MORE_DATA and on some systems delivers
// nothing, so a longer value would be lost. Its first 12 bytes are taken instead.
constexpr DWORD CONFIG_READ_BYTES = 1024;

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
    unpackRect(settings.normalRect, placement.rcNormalPosition);
    placement.showCmd = static_cast<UINT>(static_cast<std::int32_t>(settings.showState));
    SetWindowPlacement(appState.mainWindow, &placement);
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
