// The numbers that the resource script and the program share: the menu commands and
// the resource ids. The resource compiler understands only the preprocessor, so every
// number is written once as a macro here; the program uses the typed constants below.
#pragma once

// Menu commands, all multiples of 16: the window decodes a command by masking off
// the low four bits.
#define DATUMSTAFEL_CMD_EXIT 16
#define DATUMSTAFEL_CMD_NEXT_DAY 32
#define DATUMSTAFEL_CMD_PREV_DAY 48
#define DATUMSTAFEL_CMD_TOGGLE_FLIP 64
#define DATUMSTAFEL_CMD_TOGGLE_ALL_31 80

// Resources.
#define DATUMSTAFEL_MAIN_MENU 100
#define DATUMSTAFEL_MAIN_ICON 100
#define DATUMSTAFEL_STRING_LONG_NAME 0
#define DATUMSTAFEL_STRING_TITLE 1

#ifndef RC_INVOKED
#include <cstdint>

constexpr std::uint32_t CMD_EXIT = DATUMSTAFEL_CMD_EXIT;
constexpr std::uint32_t CMD_NEXT_DAY = DATUMSTAFEL_CMD_NEXT_DAY;
constexpr std::uint32_t CMD_PREV_DAY = DATUMSTAFEL_CMD_PREV_DAY;
constexpr std::uint32_t CMD_TOGGLE_FLIP = DATUMSTAFEL_CMD_TOGGLE_FLIP;
constexpr std::uint32_t CMD_TOGGLE_ALL_31 = DATUMSTAFEL_CMD_TOGGLE_ALL_31;
constexpr std::uint32_t COMMAND_MASK = 0xFFF0;

constexpr int MAIN_MENU_ID = DATUMSTAFEL_MAIN_MENU;
constexpr int MAIN_ICON_ID = DATUMSTAFEL_MAIN_ICON;
constexpr int STRING_TITLE = DATUMSTAFEL_STRING_TITLE;
constexpr int TITLE_BUFFER_LENGTH = 64;  // every load of the title takes at most 63 characters
#endif
