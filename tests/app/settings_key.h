// The settings key as the tests see it: emptied before each test, written and read
// directly, without the routines under test.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct StoredValue {
    DWORD type;
    std::vector<std::uint8_t> bytes;
};

// Removes the key "Software\Lindqvar\tafo" with everything in it.
void removeSettingsKey();
// Creates the key if needed and writes "Config" with these bytes, as REG_BINARY unless
// another type is given.
void storeConfig(const std::vector<std::uint8_t>& bytes, DWORD type = REG_BINARY);
// Creates the key without any value.
void createEmptySettingsKey();
// A value of the key (nullptr: the default value), or nothing if it or the key is missing.
std::optional<StoredValue> readSettingsValue(const wchar_t* name);
