/*
 * Writes, reads and removes the values under one fixed key of the current user directly through
 * the registry functions, so that tests can prepare and inspect what the program stores.
 */
#include "tests/app/settings_key.h"

namespace {

constexpr const wchar_t* KEY = L"Software\\Lindqvar\\tafo";

}  // namespace

// The result is ignored, so a key that does not exist is no error.
void removeSettingsKey() { RegDeleteTreeW(HKEY_CURRENT_USER, KEY); }

void createEmptySettingsKey() {
    HKEY key;
    if (RegCreateKeyW(HKEY_CURRENT_USER, KEY, &key) == ERROR_SUCCESS) {
        RegCloseKey(key);
    }
}

void storeConfig(const std::vector<std::uint8_t>& bytes, DWORD type) {
    HKEY key;
    if (RegCreateKeyW(HKEY_CURRENT_USER, KEY, &key) == ERROR_SUCCESS) {
        RegSetValueExW(key, L"Config", 0, type, bytes.data(), static_cast<DWORD>(bytes.size()));
        RegCloseKey(key);
    }
}

std::optional<StoredValue> readSettingsValue(const wchar_t* name) {
    HKEY key;
    if (RegOpenKeyW(HKEY_CURRENT_USER, KEY, &key) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    StoredValue value{};
    DWORD size = 0;
    // The first query passes no buffer and yields the size; the second fills a buffer of that
    // size.
    LONG result = RegQueryValueExW(key, name, nullptr, &value.type, nullptr, &size);
    if (result == ERROR_SUCCESS) {
        value.bytes.resize(size);
        result = RegQueryValueExW(key, name, nullptr, &value.type, value.bytes.data(), &size);
    }
    RegCloseKey(key);
    if (result != ERROR_SUCCESS) {
        return std::nullopt;
    }
    return value;
}
