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
    // The palette's nearest colours: the date's dark ochre (144, 112, 0) is 94, the
    // year's parts come in the palette too.
    {"12 25 --flip --hint=2 --seed=7", 0,
     {line("Nov»" + ESCAPE + "97;48;5;94mDez" + ESCAPE + "0m«$")}, NOTHING,
     {.screen = Screen::TERMINAL}},
    {"--calendar --flip", 0, {line(PALETTE), noLine(FULL), fits()}, NOTHING,
     {.screen = Screen::TERMINAL}},
    {"--calendar --flip", 0, {line(BASIC), noLine(ANY_BACKGROUND)}, NOTHING,
     {.screen = Screen::ATTRIBUTE_CONSOLE}},

    // The width: COLUMNS when it is a number, else what the terminal reports, as
    // interactive shells do not export COLUMNS; a pipe reports none.
    {"--calendar --flip 8 24", 0,
     {fitsIn(50), line("^    Jul  Aug  Sep  Okt  Nov  Dez$"), lineCount(75)}, NOTHING,
     {.screen = Screen::TERMINAL, .terminalColumns = 50}},
    {"--calendar --flip 8 24", 0,
     {line("^    Jan  Feb  Mär  Apr  Mai  Jun  Jul  Aug  Sep  Okt  Nov  Dez$")}, NOTHING,
     {.screen = Screen::TERMINAL, .environment = {{"COLUMNS", "100"}}, .terminalColumns = 50}},
    {"--calendar --flip 8 24", 0,
     {fitsIn(50), line("^    Jul  Aug  Sep  Okt  Nov  Dez$")}, NOTHING,
     {.screen = Screen::CONSOLE, .environment = {{"COLUMNS", "x"}}, .terminalColumns = 50}},
});
// clang-format on

// Six pieces laid, each with its cells: the command of the next hint is long.
const std::string SIX_LAID =
    "--piece=Jan,Feb,Mär,Jul,Aug,Sep --piece=7,13,14,20,21 --piece=1,8,9,16,23 "
    "--piece=Mai,Jun,Nov,5,6 --piece=2,3,10,17,18 --piece=15,22,29,30,31";

// A command line built of parts, split at its blanks.
Words splitWords(const std::string& line) {
    Words words;
    words.list = wordsOf(line);
    return words;
}

// Every text for a person of the year, a solve, a hint and a list fits in the
// terminal's width, in colour and without, from 40 columns on.
CaseTable widthRows() {
    const char* const commands[] = {
        "--calendar --flip 8 24",
        "--calendar 2 30",
        "1 25 --flip",
        "12 25 --flip --hint=8 --seed=4294967295",
        "1 25 --flip --list --limit=5",
        "1 25 --flip --count",
        "12 24 --piece=Jan,Feb,Mär,Jul,Aug,Sep --piece=15,22,29,30,31 --piece=14,20,21,27,28",
    };
    CaseTable rows;
    for (const int columns : {40, 47, 63, 80}) {
        for (const char* command : commands) {
            const int status = std::string(command).starts_with("12 24") ? 1 : 0;
            rows.push_back({splitWords(command), status, {fitsIn(columns)}, NOTHING,
                            {.screen = Screen::TERMINAL, .terminalColumns = columns}});
        }
        // The next hint's command too, but on Windows, where it stays one line to paste
        // (below), the last hint alone.
#ifdef _WIN32
        const std::string hint = " --hint=2 --seed=4294967295";
#else
        const std::string hint = " --hint=1 --seed=4294967295";
#endif
        rows.push_back({splitWords("12 24 --flip " + SIX_LAID + hint), 0, {fitsIn(columns)}, NOTHING,
                        {.environment = {{"COLUMNS", std::to_string(columns)}}}});
    }
    return rows;
}

// clang-format off
const CaseTable SHAPES = named({
    // Below the width of the eight pieces the legend comes in two blocks of four, its
    // title and the notes broken between words.
    {"1 25 --flip", 0,
     {line("^Die Teile mit der Vorderseite oben \\(ohne$"), line("^  --flip nie umgedreht\\):$"),
      line("^AAAAAA  BBBB      CCCCCC  DDDD$"), line("^EEEE    FF      GG    HH$"),
      line("^Umgedreht, mit der Rückseite oben: G'\\.$")}, NOTHING,
     {.environment = {{"COLUMNS", "40"}}}},
    {"1 25 --flip", 0, {line("^AAAAAA  BBBB      CCCCCC  DDDD  EEEE    FF      GG    HH$")}, NOTHING,
     {.environment = {{"COLUMNS", "58"}}}},
    // The year's heading and lines broken between words, a day's number kept with its
    // month; the colours' legend in as many lines as it takes.
    {"--calendar --flip 8 24", 0,
     {line("^Lösungen je Tag, mit Rückseiten: Rang 1$"), line("^  = am schwersten$"),
      line("^Am leichtesten \\(216 Lösungen\\):$"), line("^  25\\. Januar$")}, NOTHING,
     {.environment = {{"COLUMNS", "40"}}}},
    {"--calendar 8 24", 0,
     {line("^Farben: .* sehr schwer .* schwer \x1b\\[0m$"),
      line("^ {8}\x1b.* mittel .* leicht \x1b\\[0m$"),
      line("^ {8}\x1b.* sehr leicht .* keine Lösung \x1b\\[0m$")}, NOTHING,
     {.screen = Screen::TERMINAL, .terminalColumns = 40}},
    // 80 columns in a pipe too: a long seed, a long next command
    // (on POSIX in lines a shell joins, on Windows one line to paste).
    {"1 25 --flip --hint --seed=4294967295 --piece=15,22,29,30,31", 0,
     {fits(), line("^25\\. Januar, mit Rückseiten, 1 Teil gelegt: 1 Teil als Hinweis, Zufallszahl$"),
      line("^  4294967295$")}},
#ifdef _WIN32
    {splitWords("12 24 --flip " + SIX_LAID + " --hint=1 --seed=4294967295"), 0,
     {line("^Ein Teil mehr:$"),
      line("^datumstafel-cli 12 24 --flip \"--piece=Jan,Feb,Mär,Jul,Aug,Sep\" "
           "\"--piece=7,13,14,20,21\" .* --hint=2 --seed=4294967295$")}},
#else
    {splitWords("12 24 --flip " + SIX_LAID + " --hint=1 --seed=4294967295"), 0,
     {fits(), line("^Ein Teil mehr:$"),
      line("^  datumstafel-cli 12 24 --flip --piece=Jan,Feb,Mär,Jul,Aug,Sep \\\\$"),
      line("^    --piece=7,13,14,20,21 --piece=1,8,9,16,23 --piece=Mai,Jun,Nov,5,6 \\\\$"),
      line("^    --piece=2,3,10,17,18 --piece=15,22,29,30,31 --hint=2 --seed=4294967295$")}},
#endif
    // A list sets its boards side by side, as many as the width takes with three
    // blanks between two; where the width is not known, one under another.
    {"1 25 --flip --list --limit=4", 0,
     {fitsIn(93), line("^Lösung 1: {23}Lösung 2: {23}Lösung 3:$"), line("^Lösung 4:$"),
      line("^(│ D   D   D │ {19}){2}│ D   D   D │$"),
      line("^Die Teile mit der Vorderseite oben"), lineCount(42)}, NOTHING,
     {.environment = {{"COLUMNS", "93"}}}},
    {"1 25 --flip --list --limit=3", 0,
     {fitsIn(92), line("^Lösung 1: {23}Lösung 2:$"), line("^Lösung 3:$")}, NOTHING,
     {.environment = {{"COLUMNS", "92"}}}},
    {"1 25 --flip --list --limit=3", 0,
     {fitsIn(80), line("^Lösung 1: {23}Lösung 2:$"), line(ESCAPE)}, NOTHING,
     {.screen = Screen::TERMINAL, .terminalColumns = 80}},
    {"1 25 --flip --list --limit=2", 0,
     {fitsIn(60), line("^Lösung 1:$"), line("^Lösung 2:$")}, NOTHING,
     {.environment = {{"COLUMNS", "60"}}}},
    {"1 25 --flip --list --limit=2", 0, {fits(), line("^Lösung 1:$"), line("^Lösung 2:$")}},
    {"12 24 --flip --hint=1 --seed=9", 0, {line("^Ein Teil mehr: datumstafel-cli 12 24 --flip --hint=2 --seed=9$")}},
});
// clang-format on

}  // namespace

INSTANTIATE_TEST_SUITE_P(Terminal, CliCases, ::testing::ValuesIn(TERMINAL), caseName);
INSTANTIATE_TEST_SUITE_P(TerminalWidths, CliCases, ::testing::ValuesIn(named(widthRows())),
                         caseName);
INSTANTIATE_TEST_SUITE_P(TerminalShapes, CliCases, ::testing::ValuesIn(SHAPES), caseName);
