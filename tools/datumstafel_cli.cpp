// datumstafel-cli: solves the date puzzle in a terminal, with the program's engine.
//
//   datumstafel-cli                  today's month and day (local clock)
//   datumstafel-cli MONAT TAG        that pair; every month accepts days 1-31
//   datumstafel-cli --all            every month 1-12 with every day 1-31
//   --flip                           pieces may be turned over
//   --format=tsv                     one tab-separated line per pair
//   --reference                      solve with the plain search instead of the engine's
//   --count                          the number of covers of the pair (or of every pair)
//   --list [--limit=N]               every cover of the pair (the first N), in search order
//
// Exit status: 0 when every pair asked for has a cover, 1 when one has none, 2 on
// bad usage (then nothing is solved).
#include "engine/covers.h"
#include "engine/orientations.h"
#include "engine/platform.h"
#include "engine/puzzle.h"
#include "tools/cli_platform.h"
#include "view/piece_colors.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string_view>
#include <vector>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace {

// These three values are the process's exit codes. The solve, count and list functions return the
// first two from main. Only a failed parse yields 2, before any search starts.
constexpr int EXIT_ALL_COVERED = 0;
constexpr int EXIT_SOME_UNCOVERED = 1;
constexpr int EXIT_USAGE = 2;

// Each entry must take exactly three columns on screen, because printBoard writes it into a
// three-column cell without padding it.
constexpr const char* MONTH_ABBREVIATIONS[MONTH_COUNT] = {
    "Jan", "Feb", "Mär", "Apr", "Mai", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dez",
};
constexpr const char* MONTH_NAMES[MONTH_COUNT] = {
    "Januar", "Februar", "März",      "April",   "Mai",      "Juni",
    "Juli",   "August",  "September", "Oktober", "November", "Dezember",
};

constexpr const char USAGE[] =
    "Aufruf: datumstafel-cli [--flip] [--format=text|tsv] [--debug] [--reference | --count |\n"
    "                        --list [--limit=N]] [MONAT TAG | --all]\n";

constexpr const char HELP[] =
    "Löst das Datumsrätsel: acht Teile bedecken die Tafel bis auf Monat und Tag.\n"
    "\n"
    "  (ohne Datum)     löst den heutigen Tag (lokale Uhr)\n"
    "  MONAT TAG        löst dieses Paar (Monat 1-12, Tag 1-31; jeder Monat hat 31 Tage)\n"
    "  --all            löst jeden Monat mit jedem Tag, eine Zeile je Paar\n"
    "  --flip           Teile dürfen umgedreht werden (Rückseiten erlauben)\n"
    "  --format=tsv     je Paar eine Zeile: Monat, Tag, Rückseiten (0/1), gefunden (0/1),\n"
    "                   je Teil A-H Spalte,Zeile,Lage, Millisekunden; durch Tabs getrennt\n"
    "  --format=text    die Tafel als Text (Voreinstellung)\n"
    "  --debug          die Meldungen der Suche auf der Standardfehlerausgabe\n"
    "  --reference      löst mit der einfachen Suche statt der schnellen (gleiche Lösung)\n"
    "  --count          zählt die Lösungen des Paares; mit --all je Paar eine Zeile und\n"
    "                   die Summe (tsv: Monat, Tag, Rückseiten, Anzahl; ohne Summe)\n"
    "  --list           zeigt jede Lösung des Paares in der Reihenfolge der Suche\n"
    "                   (tsv: je Lösung eine Zeile wie beim Lösen)\n"
    "  --limit=N        mit --list: nur die ersten N Lösungen\n"
    "  --help           diese Hilfe\n"
    "\n"
    "Exit-Status: 0 alle Paare gelöst, 1 ein Paar ohne Lösung, 2 falscher Aufruf.\n";

enum class Format { TEXT, TSV };

enum class Task { SOLVE, COUNT, LIST };

// parseArguments fills this by position in one braced initialiser, so a field added or moved here
// has to be added or moved there too.
struct Request {
    bool all;
    bool help;
    std::uint16_t options;
    Format format;
    int month;  // 0: today
    // Set together with month: after a successful parse either both are 0 or both are in range.
    int day;
    Task task;
    bool reference;      // solve with the plain search
    std::uint32_t limit; // --list: at most this many covers; 0 for all
};

// When found is false, the placements left in the puzzle are no cover, so a printer has to look at
// this flag first.
struct Outcome {
    bool found;
    std::uint32_t elapsedMs;
};

// Shared by solving and printing: each solve overwrites it, so a result must be printed before the
// next pair is solved. Counting and listing do not touch it.
PuzzleState puzzle;

// The result is false in every case, so that parseArguments can report and fail in one return
// statement. The detail goes out with an explicit length because a string_view need not end in a
// null.
bool usageError(const char* message, std::string_view detail) {
    std::fprintf(stderr, "datumstafel-cli: %s: %.*s\n", message, static_cast<int>(detail.size()),
                 detail.data());
    std::fputs(USAGE, stderr);
    std::fputs("Mehr mit: datumstafel-cli --help\n", stderr);
    return false;
}

// A whole number in [low, high], and nothing else in the text.
bool parseNumber(std::string_view text, int low, int high, int& value) {
    const char* end = text.data() + text.size();
    // from_chars skips no blanks and accepts no plus sign. It stops at the first character that
    // does not belong to the number, so "4x" parses as 4 but leaves next before end and is
    // refused.
    const auto [next, error] = std::from_chars(text.data(), end, value);
    // A number outside the range has already been stored by now: "13" as a month leaves 13 in
    // value and returns false. Callers must not use value after a failure.
    return error == std::errc{} && next == end && value >= low && value <= high;
}

// Works in two passes: the loop only collects what was given, and the combinations are checked
// after it, so the order of the options does not matter. Repeated options are accepted, and for
// --format and --limit the last one wins.
bool parseArguments(int argc, char** argv, Request& request) {
    request = Request{false, false, 0, Format::TEXT, 0, 0, Task::SOLVE, false, 0};
    bool counting = false;
    bool listing = false;
    // Keeps the whole option text, both to quote it in a message and to tell whether --limit was
    // given; empty means it was not.
    std::string_view limitArgument;
    std::string_view dateArguments[2];
    int dateCount = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            request.help = true;
        } else if (argument == "--all") {
            request.all = true;
        } else if (argument == "--flip") {
            request.options |= OPTION_ALLOW_FLIP;
        } else if (argument == "--debug") {
            // This switch is not part of the request; it takes effect here, through a variable
            // declared outside this program's own code.
            cliShowDebugOutput = true;
        } else if (argument == "--format=tsv") {
            request.format = Format::TSV;
        } else if (argument == "--format=text") {
            request.format = Format::TEXT;
        } else if (argument == "--reference") {
            request.reference = true;
        } else if (argument == "--count") {
            counting = true;
        } else if (argument == "--list") {
            listing = true;
        } else if (argument.starts_with("--limit=")) {
            limitArgument = argument;
            int limit = 0;
            // The 8 skips "--limit=". Zero is refused because request.limit uses 0 for "all
            // covers".
            if (!parseNumber(argument.substr(8), 1, 1'000'000, limit)) {
                return usageError("--limit braucht eine Zahl von 1 bis 1000000", argument);
            }
            request.limit = static_cast<std::uint32_t>(limit);
        } else if (argument.starts_with("--format=")) {
            // Reached only by values other than tsv and text, since those two are matched in full
            // further up. This prefix test has to stay below them.
            return usageError("unbekanntes Format (erlaubt: text, tsv)", argument.substr(9));
        } else if (argument.starts_with("--") || (argument.starts_with("-") && argument.size() > 1 &&
                                                   (argument[1] < '0' || argument[1] > '9'))) {
            // A dash followed by a digit does not end up here but counts as a date argument. So
            // "-3 5" is answered with the message about the month's range, not with "unknown
            // option".
            return usageError("unbekannte Option", argument);
        } else if (dateCount == 2) {
            return usageError("zu viele Argumente", argument);
        } else {
            dateArguments[dateCount++] = argument;
        }
    }
    // Help wins over contradictory combinations and bad dates, which are checked below. An unknown
    // option, a bad limit or a third date argument has already failed inside the loop.
    if (request.help) {
        return true;
    }
    if (counting && listing) {
        return usageError("--count und --list schließen einander aus", "--list");
    }
    if (request.reference && (counting || listing)) {
        return usageError("--reference gilt nur für das Lösen, nicht mit", counting ? "--count" : "--list");
    }
    if (listing && request.all) {
        return usageError("--list zeigt die Lösungen eines Paares, nicht mit", "--all");
    }
    if (!limitArgument.empty() && !listing) {
        return usageError("--limit gilt nur mit --list", limitArgument);
    }
    request.task = counting ? Task::COUNT : listing ? Task::LIST : Task::SOLVE;
    // Checked before the clash with --all, so "--all 5" is reported as a month without a day. With
    // no date argument at all, month stays 0 and main takes today's date.
    if (dateCount == 1) {
        return usageError("Monat ohne Tag", dateArguments[0]);
    }
    if (dateCount == 2) {
        if (request.all) {
            return usageError("--all und ein Datum schließen einander aus", dateArguments[0]);
        }
        // The lower bound of 1 also keeps a typed 0 from being taken for "today".
        if (!parseNumber(dateArguments[0], 1, MONTH_COUNT, request.month)) {
            return usageError("Monat muss eine Zahl von 1 bis 12 sein", dateArguments[0]);
        }
        if (!parseNumber(dateArguments[1], 1, DAY_COUNT, request.day)) {
            return usageError("Tag muss eine Zahl von 1 bis 31 sein", dateArguments[1]);
        }
    }
    return true;
}

void today(int& month, int& day) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    // The Windows function takes the result first and the time second; the POSIX one below takes
    // them the other way round.
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    // tm_mon counts from 0, so February arrives as 1 and becomes 2. tm_mday already counts from 1.
    month = local.tm_mon + 1;
    day = local.tm_mday;
}

// A non-empty NO_COLOR overrules everything else. Otherwise colours go only to a terminal, so that
// redirected output contains no escape sequences.
bool colorWanted() {
    const char* noColor = std::getenv("NO_COLOR");
    if (noColor != nullptr && noColor[0] != '\0') {
        return false;
    }
#ifdef _WIN32
    if (!_isatty(_fileno(stdout))) {
        return false;
    }
    // Colours need the console's escape sequences switched on.
    const HANDLE console = GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    // The current mode is read first so that the new flag is added to it and the other flags stay.
    // If either call fails, the board is printed with plain letters.
    return GetConsoleMode(console, &mode) != 0 &&
           SetConsoleMode(console, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;
#else
    return isatty(STDOUT_FILENO) != 0;
#endif
}

// Both searches work on the shared puzzle, and the callers print from it afterwards.
Outcome solve(int month, int day, const Request& request) {
    // The difference is taken in unsigned 32-bit arithmetic, so it stays right even if the tick
    // count wraps round to 0 during the solve.
    const std::uint32_t start = platformTickCount();
    const bool found = request.reference
                           ? solveDateUsing(puzzle, month, day, request.options, searchPlacements)
                           : solveDate(puzzle, month, day, request.options);
    return Outcome{found, platformTickCount() - start};
}

// Which piece covers each cell of the 7 x 7 box; -1 for none.
void pieceMap(const PuzzleState& state, bool found, int (&owner)[BOARD_SIZE][BOARD_SIZE]) {
    // Every cell is reset before the test of found, so that after a failed search printBoard sees
    // no pieces and shows all the labels.
    for (auto& row : owner) {
        for (int& cell : row) {
            cell = -1;
        }
    }
    if (!found) {
        return;  // placements after a failed search are no cover
    }
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        const Placement& p = state.placements[piece];
        // The mask is relative to the placement's corner. With row 2 and column 3, the bit at (1,
        // 0) marks board cell (3, 3).
        const Bitboard cells = state.orientations[piece][p.orientation].cells;
        for (int r = 0; r < GRID_SIZE; ++r) {
            for (int c = 0; c < GRID_SIZE; ++c) {
                if ((cells & cellAt(r, c)) != 0) {
                    // The index is not tested: it relies on a real cover, whose cells all lie on
                    // the board.
                    owner[p.row + r][p.column + c] = piece;
                }
            }
        }
    }
}

// Each cell is three columns wide: a piece letter, or the cell's own label.
void printBoard(const PuzzleState& state, bool found, bool color) {
    int owner[BOARD_SIZE][BOARD_SIZE];
    pieceMap(state, found, owner);
    for (int r = 0; r < BOARD_SIZE; ++r) {
        for (int c = 0; c < BOARD_SIZE; ++c) {
            std::fputs(c == 0 ? "" : " ", stdout);
            const int piece = owner[r][c];
            // This test must come before the label branches. Column 6 of row 1 would give month
            // index 1 * 6 + 6 = 12, one past the table. The blanks keep the columns aligned.
            if ((FULL_BOARD & cellAt(r, c)) == 0) {
                std::fputs("   ", stdout);
            } else if (piece >= 0) {
                const char letter = static_cast<char>('A' + piece);
                if (color) {
                    const std::uint32_t rgb = PIECE_COLORS[piece];
                    // The weights add up to 1000, so the result runs from 0 to 255000 and 128000
                    // is about the middle. Pure red gives 255 * 299 = 76245 and gets a white
                    // letter; white gives 255000 and gets a black one.
                    const int brightness = colorRed(rgb) * 299 + colorGreen(rgb) * 587 + colorBlue(rgb) * 114;
                    // The first sequence sets the background as 24-bit red, green and blue, the
                    // second the letter's colour. The reset after each cell keeps the gap between
                    // cells uncoloured.
                    std::printf("\x1b[48;2;%d;%d;%dm\x1b[%dm %c \x1b[0m", colorRed(rgb), colorGreen(rgb),
                                colorBlue(rgb), brightness > 128000 ? 30 : 97, letter);
                } else {
                    std::printf(" %c ", letter);
                }
            } else if (r < 2) {
                // Six months to a row: row 1, column 2 gives index 8, "Sep".
                std::fputs(MONTH_ABBREVIATIONS[r * 6 + c], stdout);
            } else {
                // Days start in row 2, seven to a row: row 3, column 0 gives 8, and row 6, column
                // 2 gives 31.
                std::printf("%3d", (r - 2) * 7 + c + 1);
            }
        }
        std::fputs("\n", stdout);
    }
}

// The placements are written even when found is 0, so that every line has the same number of
// fields. A reader must check the fourth field before using them. Within a piece's field the
// column comes before the row.
void printTsvLine(int month, int day, std::uint16_t options, const Outcome& outcome,
                  const Placement (&placements)[PIECE_COUNT]) {
    std::printf("%d\t%d\t%d\t%d", month, day, (options & OPTION_ALLOW_FLIP) != 0 ? 1 : 0,
                outcome.found ? 1 : 0);
    for (const Placement& p : placements) {
        std::printf("\t%d,%d,%d", p.column, p.row, p.orientation);
    }
    std::printf("\t%u\n", static_cast<unsigned>(outcome.elapsedMs));
}

const char* flipText(std::uint16_t options) {
    return (options & OPTION_ALLOW_FLIP) != 0 ? "mit Rückseiten" : "ohne Rückseiten";
}

int solveOne(const Request& request, int month, int day) {
    const Outcome outcome = solve(month, day, request);
    if (request.format == Format::TSV) {
        printTsvLine(month, day, request.options, outcome, puzzle.placements);
    } else {
        std::printf("%d. %s, %s: %s (%u ms)\n\n", day, MONTH_NAMES[month - 1], flipText(request.options),
                    outcome.found ? "gelöst" : "keine Lösung", static_cast<unsigned>(outcome.elapsedMs));
        printBoard(puzzle, outcome.found, colorWanted());
    }
    return outcome.found ? EXIT_ALL_COVERED : EXIT_SOME_UNCOVERED;
}

// Each pair is printed straight after its solve, because the next solve reuses the puzzle. A pair
// without a cover does not stop the run; it only changes the exit status.
int solveAll(const Request& request) {
    int uncovered = 0;
    std::uint32_t totalMs = 0;
    for (int month = 1; month <= MONTH_COUNT; ++month) {
        for (int day = 1; day <= DAY_COUNT; ++day) {
            const Outcome outcome = solve(month, day, request);
            uncovered += outcome.found ? 0 : 1;
            // Adds up the solving times alone; the time spent printing is not in the sum.
            totalMs += outcome.elapsedMs;
            if (request.format == Format::TSV) {
                printTsvLine(month, day, request.options, outcome, puzzle.placements);
            } else {
                std::printf("%2d. %-9s %s (%u ms)\n", day, MONTH_NAMES[month - 1],
                            outcome.found ? "gelöst" : "keine Lösung", static_cast<unsigned>(outcome.elapsedMs));
            }
        }
    }
    // Only the text format gets a closing line, so that tsv output stays at exactly one line per
    // pair.
    if (request.format == Format::TEXT) {
        std::printf("%d Paare %s: %d gelöst, %d ohne Lösung (%u ms)\n", MONTH_COUNT * DAY_COUNT,
                    flipText(request.options), MONTH_COUNT * DAY_COUNT - uncovered, uncovered,
                    static_cast<unsigned>(totalMs));
    }
    return uncovered == 0 ? EXIT_ALL_COVERED : EXIT_SOME_UNCOVERED;
}

const char* coversText(std::uint32_t count) { return count == 1 ? "Lösung" : "Lösungen"; }

// Month and day reach this from the parser's range checks, the local clock or the loops of
// countAll.
std::uint32_t countOf(int month, int day, std::uint16_t options) {
    std::uint32_t count = 0;
    countCovers(month, day, options, count);  // month and day are checked already
    return count;
}

int countOne(const Request& request, int month, int day) {
    const std::uint32_t count = countOf(month, day, request.options);
    if (request.format == Format::TSV) {
        std::printf("%d\t%d\t%d\t%u\n", month, day, (request.options & OPTION_ALLOW_FLIP) != 0 ? 1 : 0,
                    static_cast<unsigned>(count));
    } else {
        std::printf("%d. %s, %s: %u %s\n", day, MONTH_NAMES[month - 1], flipText(request.options),
                    static_cast<unsigned>(count), coversText(count));
    }
    return count != 0 ? EXIT_ALL_COVERED : EXIT_SOME_UNCOVERED;
}

int countAll(const Request& request) {
    int uncovered = 0;
    // 64 bits wide, because the sum of 372 counts of 32 bits each may not fit in 32.
    std::uint64_t total = 0;
    for (int month = 1; month <= MONTH_COUNT; ++month) {
        for (int day = 1; day <= DAY_COUNT; ++day) {
            const std::uint32_t count = countOf(month, day, request.options);
            uncovered += count == 0 ? 1 : 0;
            total += count;
            if (request.format == Format::TSV) {
                std::printf("%d\t%d\t%d\t%u\n", month, day,
                            (request.options & OPTION_ALLOW_FLIP) != 0 ? 1 : 0, static_cast<unsigned>(count));
            } else {
                std::printf("%2d. %-9s %u %s\n", day, MONTH_NAMES[month - 1], static_cast<unsigned>(count),
                            coversText(count));
            }
        }
    }
    if (request.format == Format::TEXT) {
        std::printf("%d Paare %s: %llu Lösungen, %d Paare ohne Lösung\n", MONTH_COUNT * DAY_COUNT,
                    flipText(request.options), static_cast<unsigned long long>(total), uncovered);
    }
    return uncovered == 0 ? EXIT_ALL_COVERED : EXIT_SOME_UNCOVERED;
}

// Every cover of the pair, or the first request.limit of them, in the order of the
// search: one board after another, or one tsv line each in the layout of a solve.
int listOne(const Request& request, int month, int day) {
    const std::uint32_t start = platformTickCount();
    // Counting first gives the exact size for the vector. It also means that the heading can name
    // the full number of covers when a limit cuts the list short.
    const std::uint32_t count = countOf(month, day, request.options);
    // With 50 covers, a limit of 3 gives 3, a limit of 100 gives 50, and 0 (no limit) gives 50.
    const std::uint32_t wanted = request.limit != 0 && request.limit < count ? request.limit : count;
    std::vector<Cover> covers(wanted);
    std::uint32_t listed = 0;
    listCovers(month, day, request.options, covers.data(), wanted, listed);
    // The time covers counting and listing together, so every tsv line of the list carries the
    // same value. found is simply true, as a line is printed only for a cover; with none, the loop
    // below does not run.
    const Outcome outcome{true, platformTickCount() - start};

    // A cover brings only its placements, whose orientation numbers are indexes into these tables.
    // They must therefore be built with the same options as the search, or the numbers would pick
    // other shapes. Once is enough for all covers.
    PuzzleState shown{};
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        buildOrientations(shown.orientations[piece], PIECE_SHAPES[piece], request.options);
    }
    if (request.format == Format::TEXT) {
        std::printf("%d. %s, %s: %u %s", day, MONTH_NAMES[month - 1], flipText(request.options),
                    static_cast<unsigned>(count), coversText(count));
        // One shown out of several reads "die erste", three out of fifty "die ersten 3". When all
        // are shown, neither branch applies and nothing is added.
        if (listed == 1 && count > 1) {
            std::fputs(", die erste", stdout);
        } else if (listed < count) {
            std::printf(", die ersten %u", static_cast<unsigned>(listed));
        }
        std::printf(" (%u ms)\n", static_cast<unsigned>(outcome.elapsedMs));
    }
    // Asked once for all boards, and not at all for tsv, so that the console's mode is left alone
    // there.
    const bool color = request.format == Format::TEXT && colorWanted();
    for (std::uint32_t i = 0; i < listed; ++i) {
        for (int piece = 0; piece < PIECE_COUNT; ++piece) {
            shown.placements[piece] = covers[i].placements[piece];
        }
        if (request.format == Format::TSV) {
            printTsvLine(month, day, request.options, outcome, shown.placements);
        } else {
            std::printf("\nLösung %u:\n", static_cast<unsigned>(i + 1));
            printBoard(shown, true, color);
        }
    }
    // Depends on the full count, not on how many were listed.
    return count != 0 ? EXIT_ALL_COVERED : EXIT_SOME_UNCOVERED;
}

}  // namespace

// Parses first, then hands over to one function per task, whose return value becomes the exit
// status.
int main(int argc, char** argv) {
#ifdef _WIN32
    // Must come before the first output, as even the usage messages contain umlauts in UTF-8.
    SetConsoleOutputCP(CP_UTF8);
#endif
    Request request;
    if (!parseArguments(argc, argv, request)) {
        return EXIT_USAGE;
    }
    if (request.help) {
        // Help that was asked for goes to standard output; after an error the usage text goes to
        // standard error.
        std::fputs(USAGE, stdout);
        std::fputs(HELP, stdout);
        return EXIT_ALL_COVERED;
    }
    if (request.all) {
        // Two cases are enough, because the parser refuses --list together with --all.
        return request.task == Task::COUNT ? countAll(request) : solveAll(request);
    }
    int month = request.month;
    int day = request.day;
    if (month == 0) {
        today(month, day);
    }
    switch (request.task) {
    case Task::COUNT:
        return countOne(request, month, day);
    case Task::LIST:
        return listOne(request, month, day);
    case Task::SOLVE:
        break;
    }
    return solveOne(request, month, day);
}
