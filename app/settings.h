// The settings store: the window's normal rectangle, its show state and the option
// flags, kept from one run to the next as the 12-byte value "Config" of the key
// HKEY_CURRENT_USER\Software\Lindqvar\tafo. The record in memory is the stored format.
#pragma once

#include "engine/options.h"

#include <windows.h>

#include <cstddef>
#include <cstdint>

// A RECT in 16-bit coordinates, in the order left, top, right, bottom.
struct ShortRect {
    std::int16_t left;
    std::int16_t top;
    std::int16_t right;
    std::int16_t bottom;
};

struct SettingsRecord {
    ShortRect normalRect;    // the window's normal (restored) rectangle
    std::int8_t showState;   // low 8 bits of showCmd; 0: no placement stored
    std::uint8_t reserved;   // no meaning; written back as it was read
    std::uint16_t options;   // OPTION_ALLOW_FLIP, OPTION_ALL_MONTHS_31; other bits kept as read
};

static_assert(sizeof(ShortRect) == 8);
static_assert(sizeof(SettingsRecord) == 12);
static_assert(offsetof(SettingsRecord, showState) == 8);
static_assert(offsetof(SettingsRecord, reserved) == 9);
static_assert(offsetof(SettingsRecord, options) == 10);

// Keeps the low 16 bits of each coordinate.
void packRect(ShortRect& packed, const RECT& rect);
// Sign-extends each coordinate.
void unpackRect(const ShortRect& packed, RECT& rect);

// Makes a normal rectangle, in the coordinates of WINDOWPLACEMENT, one that the window
// can be used in. False if it is none: inverted, empty or smaller than the window's
// minimum tracking size. Otherwise it keeps its size as far as the work area of the
// monitor nearest to it allows and is moved, not resized, until it lies inside that
// work area; a rectangle that already lies inside one stays exactly as it is.
bool fitToWorkArea(RECT& rect);

// Reads "Config" into the record and gives the main window, still hidden, the stored
// normal rectangle, fitted to a work area; the default one where the stored one is no
// rectangle. The window stays hidden: firstShowCommand says how to show it.
void loadSettings();
// How the main window is shown the first time: maximised if it was closed maximised,
// its normal rectangle kept for restoring; otherwise normally, as the program was
// started (SW_SHOWDEFAULT). A window closed minimised thus comes back at its normal
// rectangle, and so does any show state that names none.
int firstShowCommand();
// Takes the main window's placement into the record and writes the key's two values.
void saveSettings();
