#include "cli/tasks.h"

#include "cli/board_text.h"
#include "cli/completions.h"
#include "cli/console.h"
#include "cli/pictures.h"
#include "cli/pieces.h"
#include "cli/platform.h"
#include "cli/year.h"
#include "engine/covers.h"
#include "engine/orientations.h"
#include "engine/platform.h"
#include "engine/puzzle.h"
#include "look/piece_letters.h"
#include "picture/picture.h"

#include <algorithm>
#include <bit>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr char SOLVE_HEADER[] =
    "month\tday\tflip\tfound\tA\tB\tC\tD\tE\tF\tG\tH\tms\tcalendar_day\n";
constexpr char COUNT_HEADER[] = "month\tday\tflip\tcount\tcalendar_day\n";

PuzzleState puzzle;

// Text for a person goes to standard output unless the picture goes there.
bool textShown = true;

// What the command shows, as a picture, when --png or --svg asks for one.
Picture picture;

struct Outcome {
    bool found;
    std::uint32_t elapsedMs;
};

void print(std::string_view text) {
    if (textShown) {
        writeText(Stream::OUTPUT, text);
    }
}

bool wantsPicture(const Request& request) { return !request.picturePath.empty(); }

bool flips(std::uint16_t options) { return (options & OPTION_ALLOW_FLIP) != 0; }

std::string number(std::uint64_t value) { return std::to_string(value); }

std::string dateText(MonthDay date) {
    return number(static_cast<std::uint64_t>(date.day)) + ". " + MONTH_NAMES[date.month - 1];
}

// "24. Dezember" padded to one width, for the lines of --all.
std::string dateColumn(MonthDay date) {
    std::string text = (date.day < 10 ? " " : "") + dateText(date);
    std::size_t columns = 0;
    for (const char c : text) {
        columns += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return text + std::string(columns < 14 ? 14 - columns : 1, ' ');
}

const char* flipText(std::uint16_t options) {
    return flips(options) ? "mit Rückseiten" : "ohne Rückseiten";
}

std::uint32_t countOf(MonthDay date, std::uint16_t options) {
    std::uint32_t count = 0;
    countCovers(date.month, date.day, options, count);  // the date is checked already
    return count;
}

std::uint32_t countWithFlip(MonthDay date, std::uint16_t options) {
    return countOf(date, static_cast<std::uint16_t>(options | OPTION_ALLOW_FLIP));
}

bool anyLaid(const Request& request) { return request.laid.pieces != 0; }

int laidCount(const Request& request) { return std::popcount(request.laid.pieces); }

// "24. Dezember, ohne Rückseiten" and, with pieces laid, ", 2 Teile gelegt".
std::string heading(const Request& request) {
    std::string text = dateText(request.date) + ", " + flipText(request.options);
    if (anyLaid(request)) {
        text +=
            laidCount(request) == 1
                ? ", 1 Teil gelegt"
                : ", " + number(static_cast<std::uint64_t>(laidCount(request))) + " Teile gelegt";
    }
    return text;
}

std::uint32_t completionsOf(const Request& request, std::uint16_t options) {
    return completionCount(request.date, options, request.laid);
}

// After a date (with its laid pieces) without a cover: how many it has when pieces
// may be turned over.
std::string flipPointer(const Request& request) {
    if (flips(request.options)) {
        return "";
    }
    const std::uint32_t count =
        completionsOf(request, static_cast<std::uint16_t>(request.options | OPTION_ALLOW_FLIP));
    if (count == 0) {
        return "Auch mit --flip (Teile umgedreht) gibt es keine Lösung.\n";
    }
    return std::string("Mit --flip (Teile umgedreht) gibt es ") +
           (count == 1 ? "eine Lösung" : number(count) + " Lösungen") + ".\n";
}

// After laid pieces without a completion: which of them, lifted alone, leaves covers.
std::string liftAdvice(const Request& request) {
    if (!anyLaid(request)) {
        return "";
    }
    std::uint32_t counts[PIECE_COUNT];
    const std::uint32_t leaving =
        liftingLeavesCovers(request.date, request.options, request.laid, counts);
    if (leaving == 0) {
        return laidCount(request) == 1
                   ? "Auch ohne das gelegte Teil gibt es keine Lösung.\n"
                   : "Auch ohne eines der gelegten Teile gibt es keine Lösung.\n";
    }
    std::string text = laidCount(request) == 1
                           ? "Ohne das gelegte Teil gibt es Lösungen:\n"
                           : "Ohne eines dieser gelegten Teile gibt es Lösungen:\n";
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        if ((leaving & (1u << piece)) != 0) {
            const Placement& p = request.laid.cover.placements[piece];
            text += std::string("  ohne ") + pieceLetter(piece) +
                    " (--piece=" + pieceArgument(cellsOfPiece(piece, p, request.options)) +
                    "): " + coversText(counts[piece]) + "\n";
        }
    }
    return text;
}

// What is said when the date, with the pieces laid, has no cover.
std::string noCoverText(const Request& request) {
    return flipPointer(request) + liftAdvice(request);
}

// The same pointer in short, for a line of --all.
std::string flipNote(MonthDay date, std::uint16_t options) {
    return flips(options) ? "" : ", mit --flip " + coversText(countWithFlip(date, options));
}

std::string calendarNote(MonthDay date) { return isCalendarDay(date) ? "" : " (kein Kalendertag)"; }

std::string tsvStart(MonthDay date, std::uint16_t options) {
    return number(static_cast<std::uint64_t>(date.month)) + "\t" +
           number(static_cast<std::uint64_t>(date.day)) + "\t" + (flips(options) ? "1" : "0");
}

const char* tsvCalendarDay(MonthDay date) { return isCalendarDay(date) ? "\t1\n" : "\t0\n"; }

// A solve line; without a cover the eight placement fields stay empty, and so do
// those of the pieces not shown.
void printSolveLine(MonthDay date, std::uint16_t options, const Outcome& outcome,
                    const Placement (&placements)[PIECE_COUNT], std::uint32_t shown = ALL_PIECES) {
    std::string line = tsvStart(date, options) + (outcome.found ? "\t1" : "\t0");
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        const Placement& p = placements[piece];
        line += "\t";
        if (outcome.found && (shown & (1u << piece)) != 0) {
            line += number(static_cast<std::uint64_t>(p.column)) + "," +
                    number(static_cast<std::uint64_t>(p.row)) + "," +
                    number(static_cast<std::uint64_t>(p.orientation));
        }
    }
    print(line + "\t" + number(outcome.elapsedMs) + tsvCalendarDay(date));
}

void printCountLine(MonthDay date, std::uint16_t options, std::uint32_t count) {
    print(tsvStart(date, options) + "\t" + number(count) + tsvCalendarDay(date));
}

ColorDepth textColor(const Request& request) {
    return request.format == Format::TEXT ? colorWanted(request.color) : ColorDepth::NONE;
}

Outcome solve(MonthDay date, const Request& request) {
    const std::uint32_t start = platformTickCount();
    const bool found = request.reference ? solveDateUsing(puzzle, date.month, date.day,
                                                          request.options, searchPlacements)
                                         : solveDate(puzzle, date.month, date.day, request.options);
    return Outcome{found, platformTickCount() - start};
}

// The board of the pieces in shown at their places in the cover, those laid by the
// user in lower case, then the legend (and what lower case means).
std::string boardAndLegend(const Request& request, const Cover& cover, std::uint32_t shown) {
    BoardCells cells{};
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        if ((shown & (1u << piece)) != 0) {
            cells.pieces[piece] = cellsOfPiece(piece, cover.placements[piece], request.options);
        }
    }
    cells.laid = request.laid.pieces;
    const ColorDepth color = textColor(request);
    return boardText(cells, color) + "\n" + legendText(color) + (anyLaid(request) ? LAID_NOTE : "");
}

// When a picture is asked for: the board of the pieces in pieces at their places in
// the cover, those laid by the user framed. Without any piece it shows the labels
// alone, as after a search that found no cover.
void drawShown(const Request& request, const Cover& cover, std::uint32_t pieces) {
    if (!wantsPicture(request)) {
        return;
    }
    BoardPicture board = boardOfCover(cover, static_cast<std::uint8_t>(request.laid.pieces));
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        if ((pieces & (1u << piece)) == 0) {
            board.pieceCells[piece] = 0;
        }
    }
    picture = drawBoard(board, request.pictureSide);
}

// The covers of every pair of the board, for the rank of a date and the calendar.
void timedYear(std::uint16_t options, YearCounts& year) {
    const std::uint32_t start = platformTickCount();
    countYear(options, year);
    cliDebugLine("Das Jahr gezählt nach " + number(platformTickCount() - start) + " ms");
}

// The date's covers and its place among the days of the year: "49 Lösungen, Rang 135
// von 366".
std::string yearPlace(const Request& request) {
    YearCounts year;
    timedYear(request.options, year);
    return yearPlaceText(year, request.date);
}

// All eight pieces laid: they cover the board but the date, so they are a cover,
// and it is said which one.
int checkSolution(const Request& request) {
    const std::uint32_t start = platformTickCount();
    const ListPlace place = placeInList(request.date, request.options, request.laid.cover);
    const Outcome outcome{place.position != 0, platformTickCount() - start};
    cliDebugLine("Geprüft nach " + number(outcome.elapsedMs) + " ms");
    drawShown(request, request.laid.cover, request.laid.pieces);
    if (request.format == Format::TSV) {
        print(SOLVE_HEADER);
        printSolveLine(request.date, request.options, outcome, request.laid.cover.placements);
    } else if (outcome.found) {
        print(heading(request) + ": richtig gelöst\nDas ist Lösung " + number(place.position) +
              " von " + number(place.count) + ", wie --list sie zählt.\n\n" +
              boardAndLegend(request, request.laid.cover, ALL_PIECES));
    } else {
        print(heading(request) + ": keine Lösung\n");
    }
    return outcome.found ? EXIT_ALL_COVERED : EXIT_SOME_UNCOVERED;
}

int solveOne(const Request& request) {
    if (request.laid.pieces == ALL_PIECES) {
        return checkSolution(request);
    }
    Cover cover{};
    Outcome outcome{};
    if (anyLaid(request)) {
        const std::uint32_t start = platformTickCount();
        outcome.found = firstCompletion(request.date, request.options, request.laid, cover);
        outcome.elapsedMs = platformTickCount() - start;
        cliDebugLine(std::string(outcome.found ? "Fertig" : "Keine Lösung") + " nach " +
                     number(outcome.elapsedMs) + " ms");
    } else {
        outcome = solve(request.date, request);
        std::copy(std::begin(puzzle.placements), std::end(puzzle.placements), cover.placements);
    }
    // Without a cover the placements the search left are no board to show; the laid
    // pieces are.
    drawShown(request, outcome.found ? cover : request.laid.cover,
              outcome.found ? ALL_PIECES : request.laid.pieces);
    if (request.format == Format::TSV) {
        print(SOLVE_HEADER);
        printSolveLine(request.date, request.options, outcome, cover.placements);
    } else {
        // With pieces laid the covers are theirs, not the date's: no place in the year.
        const std::string result = anyLaid(request)
                                       ? (outcome.found ? "gelöst" : "keine Lösung")
                                       : (outcome.found ? "gelöst, " : "") + yearPlace(request);
        print(heading(request) + ": " + result + "\n" +
              (outcome.found ? "" : noCoverText(request)));
        if (outcome.found) {
            print("\n" + boardAndLegend(request, cover, ALL_PIECES));
        }
    }
    return outcome.found ? EXIT_ALL_COVERED : EXIT_SOME_UNCOVERED;
}

// "C", "C und E", "C, E und A".
std::string lettersText(const int* pieces, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += (i == 0           ? ""
                 : i + 1 == count ? " und "
                                  : ", ") +
                std::string(1, pieceLetter(pieces[i]));
    }
    return text;
}

// The command that shows one piece more of the same cover.
std::string nextHintCommand(const Request& request, int pieces, std::uint32_t seed) {
    std::string command = "datumstafel-cli " +
                          number(static_cast<std::uint64_t>(request.date.month)) + " " +
                          number(static_cast<std::uint64_t>(request.date.day)) +
                          (flips(request.options) ? " --flip" : "");
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        if ((request.laid.pieces & (1u << piece)) != 0) {
            command +=
                " --piece=" + pieceArgument(cellsOfPiece(
                                  piece, request.laid.cover.placements[piece], request.options));
        }
    }
    return command + " --hint=" + number(static_cast<std::uint64_t>(pieces)) +
           " --seed=" + number(seed);
}

// A seed of its own for each run without --seed.
std::uint32_t freshSeed() {
    std::random_device device;
    return static_cast<std::uint32_t>(device() ^ (platformTickCount() * 0x9E3779B9u));
}

// Some pieces of a cover chosen at random, where they go, and how many covers hold
// them there.
int hintOne(const Request& request) {
    if (request.laid.pieces == ALL_PIECES) {
        return checkSolution(request);
    }
    const std::uint32_t seed = request.seeded ? request.seed : freshSeed();
    const std::uint32_t start = platformTickCount();
    const Hint hint =
        hintFor(request.date, request.options, request.laid, request.hintPieces, seed);
    const Outcome outcome{hint.found, platformTickCount() - start};
    cliDebugLine("Hinweis nach " + number(outcome.elapsedMs) + " ms");
    drawShown(request, hint.found ? hint.cover : request.laid.cover,
              request.laid.pieces | (hint.found ? hint.shown : 0u));
    if (request.format == Format::TSV) {
        print(SOLVE_HEADER);
        printSolveLine(request.date, request.options, outcome, hint.cover.placements,
                       request.laid.pieces | hint.shown);
        if (!request.seeded) {
            writeText(Stream::MESSAGES, "datumstafel-cli: Zufallszahl " + number(seed) +
                                            ", derselbe Hinweis mit --seed=" + number(seed) + "\n");
        }
        return outcome.found ? EXIT_ALL_COVERED : EXIT_SOME_UNCOVERED;
    }
    if (!hint.found) {
        print(heading(request) + ": keine Lösung\n" + noCoverText(request));
        return EXIT_SOME_UNCOVERED;
    }
    std::string text = heading(request) + ": ein Hinweis, Zufallszahl " + number(seed) + "\n";
    for (int i = 0; i < hint.shownCount; ++i) {
        const int piece = hint.order[i];
        text += std::string("Lege ") + pieceLetter(piece) + " auf " +
                cellsText(cellsOfPiece(piece, hint.cover.placements[piece], request.options)) +
                ".\n";
    }
    const std::string letters = lettersText(hint.order, hint.shownCount);
    if (hint.completions == 1) {
        text += "Es gibt nur diese eine Lösung.\n";
    } else if (hint.withShown == hint.completions) {
        text += "Mit " + letters + " dort bleiben alle " + coversText(hint.completions) + ".\n";
    } else {
        text += "Mit " + letters + " dort " + (hint.withShown == 1 ? "bleibt " : "bleiben ") +
                number(hint.withShown) + " von " + coversText(hint.completions) + ".\n";
    }
    print(text + "\n" + boardAndLegend(request, hint.cover, request.laid.pieces | hint.shown));
    if (hint.shownCount < hint.orderCount) {
        print("\nEin Teil mehr: " + nextHintCommand(request, hint.shownCount + 1, seed) + "\n");
    } else {
        print("\nDamit liegen alle Teile.\n");
    }
    return EXIT_ALL_COVERED;
}

// Sums over the board's 372 pairs and over the 366 days of the calendar.
struct Totals {
    std::uint64_t covers[2];  // [0] every pair, [1] the calendar days
    int covered[2];
    int uncovered[2];
};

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

std::string daysText(int count) {
    return count == 1 ? "1 Tag" : number(static_cast<std::uint64_t>(count)) + " Tage";
}

// "372 Tage der Tafel ohne Rückseiten: " and "366 Kalendertage ohne Rückseiten: ".
std::string totalStart(int part, std::uint16_t options) {
    return std::string(part == 0 ? "372 Tage der Tafel " : "366 Kalendertage ") +
           flipText(options) + ": ";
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
            addTo(totals, date, 0, outcome.found);
            if (request.format == Format::TSV) {
                printSolveLine(date, request.options, outcome, puzzle.placements);
            } else {
                print(
                    dateColumn(date) +
                    (outcome.found ? "gelöst" : "keine Lösung" + flipNote(date, request.options)) +
                    calendarNote(date) + "\n");
            }
        }
    }
    if (request.format == Format::TEXT) {
        for (int part = 0; part < 2; ++part) {
            print(totalStart(part, request.options) +
                  (totals.uncovered[part] == 0
                       ? std::string("jeder gelöst")
                       : number(static_cast<std::uint64_t>(totals.covered[part])) +
                             " gelöst, keine Lösung für " + daysText(totals.uncovered[part])) +
                  "\n");
        }
    }
    return totals.uncovered[0] == 0 ? EXIT_ALL_COVERED : EXIT_SOME_UNCOVERED;
}

std::uint32_t timedCount(MonthDay date, std::uint16_t options) {
    const std::uint32_t start = platformTickCount();
    const std::uint32_t count = countOf(date, options);
    cliDebugLine("Gezählt nach " + number(platformTickCount() - start) + " ms");
    return count;
}

int countOne(const Request& request) {
    const std::uint32_t start = platformTickCount();
    const std::uint32_t count = completionsOf(request, request.options);
    cliDebugLine("Gezählt nach " + number(platformTickCount() - start) + " ms");
    if (request.format == Format::TSV) {
        print(COUNT_HEADER);
        printCountLine(request.date, request.options, count);
    } else {
        print(heading(request) + ": " + coversText(count) + "\n" +
              (count == 0 ? noCoverText(request) : ""));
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
            addTo(totals, date, count, count != 0);
            if (request.format == Format::TSV) {
                printCountLine(date, request.options, count);
            } else {
                print(dateColumn(date) + coversText(count) +
                      (count == 0 ? flipNote(date, request.options) : "") + calendarNote(date) +
                      "\n");
            }
        }
    }
    if (request.format == Format::TEXT) {
        for (int part = 0; part < 2; ++part) {
            print(totalStart(part, request.options) + number(totals.covers[part]) + " Lösungen, " +
                  (totals.uncovered[part] == 0
                       ? std::string("für jeden Tag mindestens eine")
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
    const std::uint32_t count = completionsOf(request, request.options);
    const std::uint32_t wanted =
        request.limit != 0 && request.limit < count ? request.limit : count;
    std::vector<Cover> covers(wanted);
    std::uint32_t listed = 0;
    listCoversOf(openCells(request.date, request.laid), piecesLeft(request.laid), request.options,
                 request.laid.cover, covers.data(), wanted, listed);
    const Outcome outcome{true, platformTickCount() - start};
    cliDebugLine("Aufgezählt nach " + number(outcome.elapsedMs) + " ms");

    if (wantsPicture(request)) {
        std::vector<BoardPicture> boards;
        for (std::uint32_t i = 0; i < listed; ++i) {
            boards.push_back(
                boardOfCover(covers[i], static_cast<std::uint8_t>(request.laid.pieces)));
        }
        picture = drawSheet(boards, request.pictureSide);
    }

    OrientationTable table;
    buildOrientationTable(table, request.options);
    const ColorDepth color = textColor(request);
    if (request.format == Format::TSV) {
        print(SOLVE_HEADER);
    } else {
        std::string title = heading(request) + ": " + coversText(count);
        if (listed == 1 && count > 1) {
            title += ", die erste";
        } else if (listed < count) {
            title += ", die ersten " + number(listed);
        }
        print(title + "\n" + (count == 0 ? noCoverText(request) : ""));
    }
    for (std::uint32_t i = 0; i < listed; ++i) {
        if (request.format == Format::TSV) {
            printSolveLine(request.date, request.options, outcome, covers[i].placements);
        } else {
            BoardCells cells = coveredCells(table, covers[i].placements);
            cells.laid = request.laid.pieces;
            print("\nLösung " + number(i + 1) + ":\n" + boardText(cells, color));
        }
    }
    if (request.format == Format::TEXT && listed > 0) {
        print("\n" + legendText(color) + (anyLaid(request) ? LAID_NOTE : ""));
    }
    return count != 0 ? EXIT_ALL_COVERED : EXIT_SOME_UNCOVERED;
}

// The whole year: every day's covers and rank, marked at the date.
int showCalendar(const Request& request) {
    YearCounts year;
    timedYear(request.options, year);
    if (request.format == Format::TSV) {
        print(calendarTsv(year, request.options));
    } else {
        print(calendarText(year, request.options, request.date, textColor(request)));
    }
    if (wantsPicture(request)) {
        picture =
            drawCalendar(calendarPicture(year, request.options, request.date), request.pictureSide);
    }
    return uncoveredDays(year) == 0 ? EXIT_ALL_COVERED : EXIT_SOME_UNCOVERED;
}

int runTask(const Request& request) {
    if (request.all) {
        return request.task == Task::COUNT ? countAll(request) : solveAll(request);
    }
    switch (request.task) {
    case Task::COUNT:
        return countOne(request);
    case Task::LIST:
        return listOne(request);
    case Task::HINT:
        return hintOne(request);
    case Task::CALENDAR:
        return showCalendar(request);
    case Task::SOLVE:
        break;
    }
    return solveOne(request);
}

}  // namespace

int runRequest(const Request& request) {
    textShown = request.picturePath != "-";
    const int status = runTask(request);
    if (wantsPicture(request) &&
        !writeShownPicture(picture, request.pictureFormat, request.picturePath)) {
        return EXIT_NOT_WRITTEN;
    }
    return status;
}
