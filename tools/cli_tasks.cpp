/*
 * Carries out one parsed request of the command-line solver: it solves, counts or lists the covers
 * of one date, or goes through every month and day pair of the board. runRequest picks the task
 * function, which calls the engine, prints its result as German text or as tab-separated lines,
 * and returns an exit code telling whether a cover was found for all dates asked. The solving
 * tasks share one PuzzleState, so its placements have to be printed before the next solve. Listing
 * works on its own vector of covers and its own orientation table instead.
 */
#include "tools/cli_tasks.h"

#include "engine/covers.h"
#include "engine/orientations.h"
#include "engine/placement_table.h"
#include "engine/platform.h"
#include "engine/puzzle.h"
#include "engine/random.h"
#include "tools/cli_board.h"
#include "tools/cli_console.h"
#include "tools/cli_pieces.h"
#include "tools/cli_platform.h"

#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr char SOLVE_HEADER[] = "month\tday\tflip\tfound\tA\tB\tC\tD\tE\tF\tG\tH\tms\tcalendar_day\n";
constexpr char COUNT_HEADER[] = "month\tday\tflip\tcount\tcalendar_day\n";
constexpr int CALENDAR_DAY_COUNT = 366;

// Each solve works on this one state. After a solve that found a cover, its orientations and
// placements describe the board to print, until the next solve.
PuzzleState puzzle;

struct Outcome {
    bool found;
    std::uint32_t elapsedMs;
};

void print(std::string_view text) { writeText(Stream::OUTPUT, text); }

bool flips(std::uint16_t options) { return (options & OPTION_ALLOW_FLIP) != 0; }

std::string number(std::uint64_t value) { return std::to_string(value); }

// Months count from 1, while the name table is indexed from 0.
std::string dateText(MonthDay date) { return number(static_cast<std::uint64_t>(date.day)) + ". " + MONTH_NAMES[date.month - 1]; }

// "24. Dezember" padded to one width, for the lines of --all.
std::string dateColumn(MonthDay date) {
    // One-digit days get a leading space so that the full stops line up under each other.
    std::string text = (date.day < 10 ? " " : "") + dateText(date);
    std::size_t columns = 0;
    for (const char c : text) {
        // Counts characters, not bytes: UTF-8 continuation bytes have the form 10xxxxxx and are
        // skipped, so an "ä" takes one column although it is two bytes long.
        columns += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    // Pads to 14 columns: "24. Dezember" has 12 and gets two spaces. A text of 14 or more still
    // gets one, so the next word never touches it.
    return text + std::string(columns < 14 ? 14 - columns : 1, ' ');
}

const char* flipText(std::uint16_t options) { return flips(options) ? "mit Rückseiten" : "ohne Rückseiten"; }

// The one way of saying how many covers there are: "keine Lösung", "1 Lösung", ...
std::string coversText(std::uint64_t count) {
    return count == 0 ? "keine Lösung" : count == 1 ? "1 Lösung" : number(count) + " Lösungen";
}

std::uint32_t countOf(MonthDay date, std::uint16_t options) {
    std::uint32_t count = 0;
    countCovers(date.month, date.day, options, count);  // the date is checked already
    return count;
}

std::uint32_t countWithFlip(MonthDay date, std::uint16_t options) {
    return countOf(date, static_cast<std::uint16_t>(options | OPTION_ALLOW_FLIP));
}

// The cells the pieces not laid yet have to cover, and those pieces.
Bitboard openCells(const Request& request) {
    // Laid pieces take their cells out of the area to cover; piecesLeft takes out the same pieces,
    // and the two must be used together.
    return dateFreeCells(request.date.month, request.date.day) & ~request.laid.cells;
}

// One bit per piece, with piece i at 1u << i, as printSolveLine tests it.
std::uint32_t piecesLeft(const Request& request) { return ALL_PIECES & ~request.laid.pieces; }

// The covers of the date that hold the laid pieces where they lie: all of its covers
// when none is laid.
std::uint32_t completionsOf(const Request& request, std::uint16_t options) {
    std::uint32_t count = 0;
    countCoversOf(openCells(request), piecesLeft(request), options, count);
    return count;
}

// After a date (with its laid pieces) without a cover: how many it has when pieces
// may be turned over.
std::string flipPointer(const Request& request) {
    // With flipping already allowed there is no wider search to point to, so the text is empty.
    if (flips(request.options)) {
        return "";
    }
    // Counts again with the flip bit added and the other options unchanged.
    const std::uint32_t count = completionsOf(request, static_cast<std::uint16_t>(request.options | OPTION_ALLOW_FLIP));
    if (count == 0) {
        return "Auch mit --flip (Teile umgedreht) gibt es keine Lösung.\n";
    }
    return std::string("Mit --flip (Teile umgedreht) gibt es ") + (count == 1 ? "eine Lösung" : number(count) + " Lösungen") +
           ".\n";
}

// The same pointer in short, for a line of --all.
std::string flipNote(MonthDay date, std::uint16_t options) {
    // Runs a full count for the date, so each uncovered line of a run without flipping costs a
    // second search.
    return flips(options) ? "" : ", mit --flip " + coversText(countWithFlip(date, options));
}

std::string calendarNote(MonthDay date) { return isCalendarDay(date) ? "" : " (kein Kalendertag)"; }

std::string tsvStart(MonthDay date, std::uint16_t options) {
    return number(static_cast<std::uint64_t>(date.month)) + "\t" + number(static_cast<std::uint64_t>(date.day)) + "\t" +
           (flips(options) ? "1" : "0");
}

// Holds the last field together with the line end, so it has to close every tsv line.
const char* tsvCalendarDay(MonthDay date) { return isCalendarDay(date) ? "\t1\n" : "\t0\n"; }

// A solve line; without a cover the eight placement fields stay empty, and so do
// those of the pieces not shown.
void printSolveLine(MonthDay date, std::uint16_t options, const Outcome& outcome,
                    const Placement (&placements)[PIECE_COUNT], std::uint32_t shown = ALL_PIECES) {
    std::string line = tsvStart(date, options) + (outcome.found ? "\t1" : "\t0");
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        const Placement& p = placements[piece];
        // The tab is written even for an empty field, which keeps every line in step with the
        // columns of SOLVE_HEADER.
        line += "\t";
        if (outcome.found && (shown & (1u << piece)) != 0) {
            // Column comes before row: a piece at column 3, row 0 in orientation 2 is written as
            // "3,0,2".
            line += number(static_cast<std::uint64_t>(p.column)) + "," + number(static_cast<std::uint64_t>(p.row)) + "," +
                    number(static_cast<std::uint64_t>(p.orientation));
        }
    }
    print(line + "\t" + number(outcome.elapsedMs) + tsvCalendarDay(date));
}

void printCountLine(MonthDay date, std::uint16_t options, std::uint32_t count) {
    print(tsvStart(date, options) + "\t" + number(count) + tsvCalendarDay(date));
}

ColorDepth textColor(const Request& request) {
    // Tab-separated output stays uncoloured whatever colour setting the request has.
    return request.format == Format::TEXT ? colorWanted(request.color) : ColorDepth::NONE;
}

Outcome solve(MonthDay date, const Request& request) {
    const std::uint32_t start = platformTickCount();
    // The reference option hands searchPlacements to the solver explicitly; both calls leave their
    // result in the shared puzzle.
    const bool found = request.reference
                           ? solveDateUsing(puzzle, date.month, date.day, request.options, searchPlacements)
                           : solveDate(puzzle, date.month, date.day, request.options);
    // Unsigned subtraction stays right when the 32-bit tick count wraps once: from 0xFFFFFFF0 to
    // 0x00000010 is 32 ms.
    return Outcome{found, platformTickCount() - start};
}

int solveOne(const Request& request) {
    const Outcome outcome = solve(request.date, request);
    if (request.format == Format::TSV) {
        print(SOLVE_HEADER);
        printSolveLine(request.date, request.options, outcome, puzzle.placements);
    } else {
        // Without a cover the placements the search left are no board to show.
        print(dateText(request.date) + ", " + flipText(request.options) + ": " +
              (outcome.found ? "gelöst\n" : "keine Lösung\n" + flipPointer(request.date, request.options)));
        if (outcome.found) {
            const ColorDepth color = textColor(request);
            print("\n" + boardText(coveredCells(puzzle.orientations, puzzle.placements), color) + "\n" +
                  legendText(color));
        }
    }
    return outcome.found ? EXIT_ALL_COVERED : EXIT_SOME_UNCOVERED;
}

// Sums over the board's 372 pairs and over the 366 days of the calendar.
struct Totals {
    std::uint64_t covers[2];  // [0] every pair, [1] the calendar days
    int covered[2];
    int uncovered[2];
};

// Adds one date to part 0 and, if it is a calendar day, to part 1 as well. 30 February therefore
// counts only among the 372 pairs. The covers are summed in 64 bits, as the total of many 32-bit
// counts may not fit in 32.
void addTo(Totals& totals, MonthDay date, std::uint64_t covers, bool covered) {
    for (int part = 0; part < 2; ++part) {
        if (part == 1 && !isCalendarDay(date)) {
            break;
        }
        totals.covers[part] += covers;
        totals.covered[part] += covered ? 1 : 0;
        totals.uncovered[part] += covered ? 0 : 1;
    }
}

std::string daysText(int count) { return count == 1 ? "1 Tag" : number(static_cast<std::uint64_t>(count)) + " Tage"; }

// "372 Tage der Tafel ohne Rückseiten: " and "366 Kalendertage ohne Rückseiten: ".
std::string totalStart(int part, std::uint16_t options) {
    return std::string(part == 0 ? "372 Tage der Tafel " : "366 Kalendertage ") + flipText(options) + ": ";
}

int solveAll(const Request& request) {
    Totals totals{};
    if (request.format == Format::TSV) {
        print(SOLVE_HEADER);
    }
    for (int month = 1; month <= MONTH_COUNT; ++month) {
        for (int day = 1; day <= DAY_COUNT; ++day) {
            const MonthDay date{month, day};
            const Outcome outcome = solve(date, request);
            // A solve stops at whether a cover exists and gives no number of them, so 0 is added
            // and the summary below uses only the covered and uncovered days.
            addTo(totals, date, 0, outcome.found);
            if (request.format == Format::TSV) {
                printSolveLine(date, request.options, outcome, puzzle.placements);
            } else {
                print(dateColumn(date) + (outcome.found ? "gelöst" : "keine Lösung" + flipNote(date, request.options)) +
                      calendarNote(date) + "\n");
            }
        }
    }
    // The two summary lines are for text only; tab-separated output holds nothing but the header
    // and one line per date. With 7 uncovered pairs the first reads "365 gelöst, keine Lösung für
    // 7 Tage".
    if (request.format == Format::TEXT) {
        for (int part = 0; part < 2; ++part) {
            print(totalStart(part, request.options) +
                  (totals.uncovered[part] == 0 ? std::string("jeder gelöst")
                                               : number(static_cast<std::uint64_t>(totals.covered[part])) +
                                                     " gelöst, keine Lösung für " + daysText(totals.uncovered[part])) +
                  "\n");
        }
    }
    // Judged by part 0: a single uncovered pair that is no calendar day is enough for
    // EXIT_SOME_UNCOVERED, even when all calendar days are solved.
    return totals.uncovered[0] == 0 ? EXIT_ALL_COVERED : EXIT_SOME_UNCOVERED;
}

// Wraps countOf with a timing message for the debug output; the count itself is passed on
// unchanged.
std::uint32_t timedCount(MonthDay date, std::uint16_t options) {
    const std::uint32_t start = platformTickCount();
    const std::uint32_t count = countOf(date, options);
    cliDebugLine("Gezählt nach " + number(platformTickCount() - start) + " ms");
    return count;
}

int countOne(const Request& request) {
    const std::uint32_t count = timedCount(request.date, request.options);
    if (request.format == Format::TSV) {
        print(COUNT_HEADER);
        printCountLine(request.date, request.options, count);
    } else {
        print(dateText(request.date) + ", " + flipText(request.options) + ": " + coversText(count) + "\n" +
              (count == 0 ? flipPointer(request.date, request.options) : ""));
    }
    return count != 0 ? EXIT_ALL_COVERED : EXIT_SOME_UNCOVERED;
}

int countAll(const Request& request) {
    Totals totals{};
    if (request.format == Format::TSV) {
        print(COUNT_HEADER);
    }
    for (int month = 1; month <= MONTH_COUNT; ++month) {
        for (int day = 1; day <= DAY_COUNT; ++day) {
            const MonthDay date{month, day};
            const std::uint32_t count = timedCount(date, request.options);
            // Here the number of covers also decides whether the date is covered, so one search
            // feeds all three sums.
            addTo(totals, date, count, count != 0);
            if (request.format == Format::TSV) {
                printCountLine(date, request.options, count);
            } else {
                print(dateColumn(date) + coversText(count) + (count == 0 ? flipNote(date, request.options) : "") +
                      calendarNote(date) + "\n");
            }
        }
    }
    if (request.format == Format::TEXT) {
        for (int part = 0; part < 2; ++part) {
            print(totalStart(part, request.options) + number(totals.covers[part]) + " Lösungen, " +
                  (totals.uncovered[part] == 0 ? std::string("für jeden Tag mindestens eine")
                                               : "keine Lösung für " + daysText(totals.uncovered[part])) +
                  "\n");
        }
    }
    return totals.uncovered[0] == 0 ? EXIT_ALL_COVERED : EXIT_SOME_UNCOVERED;
}

// Every cover of the date, or the first request.limit of them, in the order of the
// search: one board after another, or one tsv line each in the layout of a solve.
int listOne(const Request& request) {
    const std::uint32_t start = platformTickCount();
    const std::uint32_t count = countOf(request.date, request.options);
    // A limit of 0 means no limit. With 50 covers, a limit of 5 gives 5 and a limit of 80 gives
    // 50.
    const std::uint32_t wanted = request.limit != 0 && request.limit < count ? request.limit : count;
    // The count has to come first because listCovers writes into this buffer, which is sized once
    // and does not grow.
    std::vector<Cover> covers(wanted);
    std::uint32_t listed = 0;
    listCovers(request.date.month, request.date.day, request.options, covers.data(), wanted, listed);
    // Covers both the count and the listing. Every tsv line repeats this one time, and found is
    // fixed at true because lines are printed only for covers that exist.
    const Outcome outcome{true, platformTickCount() - start};
    cliDebugLine("Aufgezählt nach " + number(outcome.elapsedMs) + " ms");

    OrientationTable table;
    // A placement holds only an orientation number, so the table has to be built with the same
    // options as the search for the numbers to pick the right shapes.
    buildOrientationTable(table, request.options);
    const ColorDepth color = textColor(request);
    if (request.format == Format::TSV) {
        print(SOLVE_HEADER);
    } else {
        std::string heading = dateText(request.date) + ", " + flipText(request.options) + ": " + coversText(count);
        // Says that the list is cut short: "die erste" for one of several covers, "die ersten 5"
        // for five of 50, and nothing when all are shown.
        if (listed == 1 && count > 1) {
            heading += ", die erste";
        } else if (listed < count) {
            heading += ", die ersten " + number(listed);
        }
        print(heading + "\n" + (count == 0 ? flipPointer(request.date, request.options) : ""));
    }
    for (std::uint32_t i = 0; i < listed; ++i) {
        if (request.format == Format::TSV) {
            printSolveLine(request.date, request.options, outcome, covers[i].placements);
        } else {
            print("\nLösung " + number(i + 1) + ":\n" + boardText(coveredCells(table, covers[i].placements), color));
        }
    }
    // The legend is the same for every board, so it appears once at the end, and not at all when
    // no board was printed.
    if (request.format == Format::TEXT && listed > 0) {
        print("\n" + legendText(color));
    }
    return count != 0 ? EXIT_ALL_COVERED : EXIT_SOME_UNCOVERED;
}

}  // namespace

int runRequest(const Request& request) {
    // Across all dates only COUNT has a function of its own; any other task solves each date.
    if (request.all) {
        return request.task == Task::COUNT ? countAll(request) : solveAll(request);
    }
    switch (request.task) {
    case Task::COUNT:
        return countOne(request);
    case Task::LIST:
        return listOne(request);
    case Task::SOLVE:
        break;
    }
    return solveOne(request);
}
