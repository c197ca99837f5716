// The case table's rows of the terminal as it is: how many colours it shows, by its
// names or the Windows console's own word, and its width.
#include "tests/cli/cli_case_table.h"

namespace {

const std::string FULL = ESCAPE + "[0-9;]*48;2;";
const std::string PALETTE = ESCAPE + "[0-9;]*48;5;";
const std::string ANY_BACKGROUND = ESCAPE + "[0-9;]*48;";
const std::string BASIC = ESCAPE + "(30|97);(4[0-7]|10[0-7])m";

// clang-format off
const CaseTable TERMINAL = named({
    // Colour depth: any colour only where COLORTERM says so or a Windows console
    // processes escape sequences, xterm's palette for *-256color, the basic sixteen
    // for any other TERM, none for dumb and vt100 unless --color=always.
    {"11 3 --flip", 0, {line(PALETTE), noLine(FULL)}, NOTHING, {.screen = Screen::TERMINAL}},
    {"11 3 --flip", 0, {line(FULL), noLine(PALETTE)}, NOTHING,
     {.screen = Screen::TERMINAL, .environment = {{"COLORTERM", "truecolor"}}}},
    {"11 3 --flip", 0, {line(FULL)}, NOTHING,
     {.screen = Screen::TERMINAL, .environment = {{"COLORTERM", "24bit"}}}},
    {"11 3 --flip", 0, {line(PALETTE)}, NOTHING,
     {.screen = Screen::TERMINAL, .environment = {{"COLORTERM", "yes"}}}},
    {"11 3 --flip", 0, {line(BASIC), noLine(ANY_BACKGROUND)}, NOTHING,
     {.screen = Screen::TERMINAL, .environment = {{"TERM", "xterm"}}}},
    {"11 3 --flip", 0, {line(BASIC), noLine(ANY_BACKGROUND)}, NOTHING,
     {.screen = Screen::TERMINAL, .environment = {{"TERM", "-256color"}}}},
    {"11 3 --flip", 0, {line(BASIC), noLine(ANY_BACKGROUND)}, NOTHING,
     {.screen = Screen::TERMINAL, .environment = {{"TERM", ""}}}},
    {"11 3 --flip", 0, {noLine("\x1b")}, NOTHING,
     {.screen = Screen::TERMINAL, .environment = {{"TERM", "vt100"}}}},
    {"11 3 --flip --color=always", 0, {line(BASIC), noLine(ANY_BACKGROUND)}, NOTHING,
     {.screen = Screen::TERMINAL, .environment = {{"TERM", "vt100"}}}},
    {"11 3 --flip", 0, {noLine("\x1b")}, NOTHING,
     {.screen = Screen::TERMINAL, .environment = {{"COLORTERM", "truecolor"}, {"NO_COLOR", "1"}}}},
    // In a pipe only --color=always colours, as many as the names say.
    {"11 3 --flip --color=always", 0, {line(BASIC), noLine(ANY_BACKGROUND)}},
    {"11 3 --flip --color=always", 0, {line(PALETTE)}, NOTHING,
     {.environment = {{"TERM", "screen-256color"}}}},
    {"11 3 --flip --color=always", 0, {line(FULL)}, NOTHING,
     {.environment = {{"COLORTERM", "truecolor"}}}},
    {"11 3 --flip", 0, {noLine("\x1b")}, NOTHING, {.environment = {{"COLORTERM", "truecolor"}}}},
    // A Windows console says itself, whatever the names.
    {"11 3 --flip", 0, {line(FULL)}, NOTHING, {.screen = Screen::CONSOLE}},
    {"11 3 --flip", 0, {line(BASIC), noLine(ANY_BACKGROUND)}, NOTHING,
     {.screen = Screen::ATTRIBUTE_CONSOLE, .environment = {{"COLORTERM", "truecolor"}}}},
    // The palette's nearest colours: the date's pale pink (255, 200, 210) is 224, the
    // year's parts come in the palette too.
    {"12 25 --flip --hint=2 --seed=7", 0,
     {line("Nov»" + ESCAPE + "30;48;5;224mDez" + ESCAPE + "0m«$")}, NOTHING,
     {.screen = Screen::TERMINAL}},
    {"--calendar --flip", 0, {line(PALETTE), noLine(FULL), fits()}, NOTHING,
     {.screen = Screen::TERMINAL}},
    {"--calendar --flip", 0, {line(BASIC), noLine(ANY_BACKGROUND)}, NOTHING,
     {.screen = Screen::ATTRIBUTE_CONSOLE}},
});
// clang-format on

}  // namespace

INSTANTIATE_TEST_SUITE_P(Terminal, CliCases, ::testing::ValuesIn(TERMINAL), caseName);
