#include "cli/tasks.h"

#include "cli/board_text.h"
#include "cli/completions.h"
#include "cli/console.h"
#include "cli/decimal.h"
#include "cli/pictures.h"
#include "cli/pieces.h"
#include "cli/platform.h"
#include "cli/shown_text.h"
#include "cli/year.h"
#include "cli/year_table.h"
#include "engine/covers.h"
#include "engine/orientations.h"
#include "engine/platform.h"
#include "engine/puzzle.h"
#include "look/heading_text.h"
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
    "month\tday\tflip\tfound\tA\tB\tC\tD\tE\tF\tG\tH\tms\tcalendar_day\tturned\n";
constexpr char COUNT_HEADER[] = "month\tday\tflip\tcount\tcalendar_day\n";

bool wantsPicture(const Request& request) { return !request.picturePath.empty(); }

bool flips(std::uint16_t options) { return (options & OPTION_ALLOW_FLIP) != 0; }

std::string number(std::uint64_t value) { return std::to_string(value); }

std::string dateText(MonthDay date) { return ::dateText(date.month, date.day); }

// "24. Dezember" padded to one width, for the lines of --all.
std::string dateColumn(MonthDay date) {
    const std::string text = (date.day < 10 ? " " : "") + dateText(date);
    const std::size_t columns = columnsOf(text);
    return text + std::string(columns < 14 ? 14 - columns : 1, ' ');
}

const char* flipText(std::uint16_t options) { return ::flipText(flips(options)); }

std::uint32_t countOf(MonthDay date, std::uint16_t options) {
    return tableCount(date.month, date.day, options);  // the date is checked already
}

std::uint32_t countWithFlip(MonthDay date, std::uint16_t options) {
    return countOf(date, static_cast<std::uint16_t>(options | OPTION_ALLOW_FLIP));
}

bool anyLaid(const Request& request) { return request.laid.pieces != 0; }

int laidCount(const Request& request) { return std::popcount(request.laid.pieces); }

// "24. Dezember, ohne Rückseiten" and, with pieces laid, ", 2 Teile gelegt".
std::string heading(const Request& request) {
    return headingText(request.date.month, request.date.day, flips(request.options),
                       laidCount(request));
}

std::uint32_t completionsOf(const Request& request, std::uint16_t options) {
    return completionCount(request.date, options, request.laid);
}

// What is known of a date (with its laid pieces) without a cover: how many covers it
// has when pieces may be turned over, and which laid piece, lifted alone, leaves some.
struct NoCover {
    std::uint32_t withFlip;  // asked only without --flip
    std::uint32_t leaving;   // bits of the laid pieces whose lifting leaves covers
    std::uint32_t counts[PIECE_COUNT];
};

NoCover noCoverOf(const Request& request) {
    NoCover facts{};
    if (!flips(request.options)) {
        facts.withFlip =
            completionsOf(request, static_cast<std::uint16_t>(request.options | OPTION_ALLOW_FLIP));
    }
    if (anyLaid(request)) {
        facts.leaving =
            liftingLeavesCovers(request.date, request.options, request.laid, facts.counts);
    }
    return facts;
}

// After a date (with its laid pieces) without a cover: how many it has when pieces
// may be turned over.
std::string flipPointer(const Request& request, const NoCover& facts) {
    if (flips(request.options)) {
        return "";
    }
    const std::uint32_t count = facts.withFlip;
    if (count == 0) {
        return "Auch mit --flip (Teile umgedreht) gibt es keine Lösung.\n";
    }
    return std::string("Mit --flip (Teile umgedreht) gibt es ") +
           (count == 1 ? "eine Lösung" : numberText(count) + " Lösungen") + ".\n";
}

// After laid pieces without a completion: which of them, lifted alone, leaves covers.
std::string liftAdvice(const Request& request, const NoCover& facts) {
    if (!anyLaid(request)) {
        return "";
    }
    const std::uint32_t leaving = facts.leaving;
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
                    " (--piece=" + pieceArgument(placementCells(piece, p)) +
                    "): " + coversText(facts.counts[piece]) + "\n";
        }
    }
    return text;
}

// What is said when the date, with the pieces laid, has no cover.
std::string noCoverText(const Request& request, const NoCover& facts) {
    return flipPointer(request, facts) + liftAdvice(request, facts);
}

// The same pointer in short, for a line of --all, from the count with --flip.
std::string flipNote(std::uint16_t options, std::uint32_t withFlip) {
    return flips(options) ? "" : ", mit --flip " + coversText(withFlip);
}

std::string calendarNote(MonthDay date) { return isCalendarDay(date) ? "" : " (kein Kalendertag)"; }

std::string tsvStart(MonthDay date, std::uint16_t options) {
    return number(static_cast<std::uint64_t>(date.month)) + "\t" +
           number(static_cast<std::uint64_t>(date.day)) + "\t" + (flips(options) ? "1" : "0");
}

const char* tsvCalendarDay(MonthDay date) { return isCalendarDay(date) ? "\t1" : "\t0"; }

// The letters of the pieces in a set, in the order of the board's legend: "EG".
std::string tsvLetters(std::uint32_t pieces) {
    std::string letters;
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        if ((pieces & (1u << piece)) != 0) {
            letters += pieceLetter(piece);
        }
    }
    return letters;
}

// A solve line, ended by the pieces turned over; without a cover the eight placement
// fields and the last stay empty, and so do the fields of the pieces not shown.
std::string solveLine(MonthDay date, std::uint16_t options, bool found, std::uint32_t elapsedMs,
                      const Placement (&placements)[PIECE_COUNT], std::uint32_t turned,
                      std::uint32_t shown = ALL_PIECES) {
    std::string line = tsvStart(date, options) + (found ? "\t1" : "\t0");
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        const Placement& p = placements[piece];
        line += "\t";
        if (found && (shown & (1u << piece)) != 0) {
            line += number(static_cast<std::uint64_t>(p.column)) + "," +
                    number(static_cast<std::uint64_t>(p.row)) + "," +
                    number(static_cast<std::uint64_t>(p.orientation));
        }
    }
    return line + "\t" + number(elapsedMs) + tsvCalendarDay(date) + "\t" +
           tsvLetters(found ? turned & shown : 0) + "\n";
}

std::string countLine(MonthDay date, std::uint16_t options, std::uint32_t count) {
    return tsvStart(date, options) + "\t" + number(count) + tsvCalendarDay(date) + "\n";
}

ColorDepth textColor(const Request& request) {
    return request.format == Format::TEXT ? colorWanted(request.color) : ColorDepth::NONE;
}

// The one way a question is timed: how long it took, and with --debug a line that
// says so ("Gezählt nach 3 ms").
std::uint32_t tookSince(std::uint32_t start, const std::string& what) {
    const std::uint32_t elapsed = platformTickCount() - start;
    if (!what.empty()) {
        cliDebugLine(what + " nach " + number(elapsed) + " ms");
    }
    return elapsed;
}

// What a task gives the run: its exit status, its text for standard output, a line
// for standard error after it, and the picture of the answer when one is asked for.
struct Shown {
    int status;
    std::string text;
    std::string note;
    Picture picture;
};

int statusOf(bool covered) { return covered ? EXIT_ALL_COVERED : EXIT_SOME_UNCOVERED; }

// Under the legend of one board: the pieces that lie turned over, as the board marks
// them ("Umgedreht, mit der Rückseite oben: e' und G'.").
std::string turnedNote(const PlacedBoard& cells) {
    std::vector<std::string> names;
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        if ((cells.turned & (1u << piece)) != 0) {
            names.push_back(boardLetter(cells, piece));
        }
    }
    return names.empty() ? "" : "Umgedreht, mit der Rückseite oben: " + namesText(names) + ".\n";
}

// The board of the pieces in shown at their places in the cover, those laid by the
// user in lower case, those in turned marked and the cells in date framed, then the
// legend (and what lower case and the marks mean).
std::string boardAndLegend(const Request& request, const Cover& cover, std::uint32_t shown,
                           std::uint32_t turned, Bitboard date = 0) {
    PlacedBoard cells{};
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        if ((shown & (1u << piece)) != 0) {
            cells.pieceCells[piece] = placementCells(piece, cover.placements[piece]);
        }
    }
    cells.laid = request.laid.pieces;
    cells.turned = turned & shown;
    cells.date = date;
    const ColorDepth color = textColor(request);
    return boardText(cells, color) + "\n" + legendText(color) +
           (anyLaid(request) ? LAID_NOTE : "") + turnedNote(cells) + dateNote(cells);
}

// The picture's caption: the date, turning over, and what the picture shows.
PictureCaption captionOf(const Request& request, PictureShows shows) {
    PictureCaption caption{};
    caption.month = request.date.month;
    caption.day = request.date.day;
    caption.flip = flips(request.options);
    caption.shows = shows;
    return caption;
}

// When a picture is asked for: the board of the pieces in pieces at their places in
// the cover, those laid by the user framed and those in turned marked, with its
// caption (which names the turned ones) and, for a cover checked against the list,
// its number there. Without any piece it shows the labels alone, as after a search
// that found no cover.
Picture boardPicture(const Request& request, const Cover& cover, std::uint32_t pieces,
                     std::uint32_t turned, PictureCaption caption, std::uint32_t position = 0) {
    if (!wantsPicture(request)) {
        return Picture{};
    }
    PlacedBoard board = placedBoardOf(cover.placements, ALL_PIECES, request.laid.pieces);
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        if ((pieces & (1u << piece)) == 0) {
            board.pieceCells[piece] = 0;
        }
    }
    board.number = position;
    board.turned = turned & pieces;
    caption.turnedPieces = board.turned;
    return drawBoard(board, caption, request.pictureSide);
}

// The covers of every pair of the board, for the rank of a date and the calendar.
void timedYear(std::uint16_t options, YearCounts& year) {
    const std::uint32_t start = platformTickCount();
    countYear(options, year);
    tookSince(start, "Das Jahr gezählt");
}

// One date solved, or its laid pieces completed, or all eight laid checked.
struct SolveAnswer {
    bool found;
    Cover cover;      // the cover found, or the laid pieces where they lie
    bool checked;     // all eight were laid: found says whether they are a cover
    ListPlace place;  // and where it stands in the list
    // Of the pieces shown (all with a cover, else those laid), those turned over.
    std::uint32_t turned;
    std::uint32_t elapsedMs;
    std::string yearPlace;  // for text without laid pieces: "49 Lösungen\nRang 135 ..."
    NoCover noCover;        // for text without a cover
};

SolveAnswer checkAnswer(const Request& request) {
    SolveAnswer answer{};
    const std::uint32_t start = platformTickCount();
    answer.place = placeInList(request.date, request.options, request.laid.cover);
    answer.elapsedMs = tookSince(start, "Geprüft");
    answer.found = answer.place.position != 0;
    answer.checked = true;
    answer.cover = request.laid.cover;
    answer.turned = piecesTurnedOver(answer.cover.placements, ALL_PIECES);
    return answer;
}

SolveAnswer solveAnswer(const Request& request) {
    if (request.laid.pieces == ALL_PIECES) {
        return checkAnswer(request);
    }
    SolveAnswer answer{};
    const std::uint32_t start = platformTickCount();
    if (anyLaid(request)) {
        answer.found = firstCompletion(request.date, request.options, request.laid, answer.cover);
        answer.elapsedMs = tookSince(start, answer.found ? "Fertig" : "Keine Lösung");
    } else {
        PuzzleState puzzle;
        const MonthDay date = request.date;
        answer.found = request.reference ? solveDateUsing(puzzle, date.month, date.day,
                                                          request.options, searchPlacements)
                                         : solveDate(puzzle, date.month, date.day, request.options);
        answer.elapsedMs = tookSince(start, "");  // the engine says it itself
        std::copy(std::begin(puzzle.placements), std::end(puzzle.placements),
                  answer.cover.placements);
    }
    if (!answer.found) {
        // The placements the search left are no board to show; the laid pieces are.
        answer.cover = request.laid.cover;
    }
    answer.turned =
        piecesTurnedOver(answer.cover.placements, answer.found ? ALL_PIECES : request.laid.pieces);
    if (request.format == Format::TEXT) {
        if (!anyLaid(request)) {
            YearCounts year;
            timedYear(request.options, year);
            answer.yearPlace = headingPlaceText(year, request.date);
        }
        if (!answer.found) {
            answer.noCover = noCoverOf(request);
        }
    }
    return answer;
}

std::string solveText(const Request& request, const SolveAnswer& answer) {
    if (request.format == Format::TSV) {
        return SOLVE_HEADER + solveLine(request.date, request.options, answer.found,
                                        answer.elapsedMs, answer.cover.placements, answer.turned);
    }
    if (answer.checked) {
        return answer.found ? heading(request) + ": richtig gelöst\nDas ist Lösung " +
                                  numberText(answer.place.position) + " von " +
                                  numberText(answer.place.count) + ", wie --list sie zählt.\n\n" +
                                  boardAndLegend(request, answer.cover, ALL_PIECES, answer.turned)
                            : heading(request) + ": keine Lösung\n";
    }
    // With pieces laid the covers are theirs, not the date's: no place in the year.
    const std::string result = anyLaid(request)
                                   ? (answer.found ? "gelöst" : "keine Lösung")
                                   : (answer.found ? "gelöst, " : "") + answer.yearPlace;
    if (!answer.found) {
        return heading(request) + ": " + result + "\n" + noCoverText(request, answer.noCover);
    }
    return heading(request) + ": " + result + "\n\n" +
           boardAndLegend(request, answer.cover, ALL_PIECES, answer.turned);
}

Picture solvePicture(const Request& request, const SolveAnswer& answer) {
    if (answer.checked) {
        PictureCaption caption =
            captionOf(request, answer.found ? PictureShows::CHECKED : PictureShows::NO_COVER);
        caption.covers = answer.place.count;
        caption.position = answer.place.position;
        return boardPicture(request, answer.cover, request.laid.pieces, answer.turned, caption,
                            answer.place.position);
    }
    return boardPicture(
        request, answer.cover, answer.found ? ALL_PIECES : request.laid.pieces, answer.turned,
        captionOf(request, answer.found ? PictureShows::COVER : PictureShows::NO_COVER));
}

Shown solveOne(const Request& request) {
    const SolveAnswer answer = solveAnswer(request);
    return Shown{statusOf(answer.found), solveText(request, answer), "",
                 solvePicture(request, answer)};
}

// The letters of the pieces in turn: "C, E und A".
std::string lettersText(const int* pieces, int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        names.emplace_back(1, pieceLetter(pieces[i]));
    }
    return namesText(names);
}

// The command that shows one piece more of the same cover.
std::string nextHintCommand(const Request& request, int pieces, std::uint32_t seed) {
    std::string command = "datumstafel-cli " +
                          number(static_cast<std::uint64_t>(request.date.month)) + " " +
                          number(static_cast<std::uint64_t>(request.date.day)) +
                          (flips(request.options) ? " --flip"
                           : request.flipDefault  ? " --no-flip"
                                                  : "");
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        if ((request.laid.pieces & (1u << piece)) != 0) {
            command += " --piece=" +
                       pieceArgument(placementCells(piece, request.laid.cover.placements[piece]));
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
struct HintAnswer {
    std::uint32_t seed;
    Hint hint;
    // Of the pieces shown (those laid and, with a cover, those of the hint), those
    // turned over.
    std::uint32_t turned;
    std::uint32_t elapsedMs;
    NoCover noCover;  // for text without a cover
};

HintAnswer hintAnswer(const Request& request) {
    HintAnswer answer{};
    answer.seed = request.seeded ? request.seed : freshSeed();
    const std::uint32_t start = platformTickCount();
    answer.hint =
        hintFor(request.date, request.options, request.laid, request.hintPieces, answer.seed);
    answer.elapsedMs = tookSince(start, "Hinweis");
    answer.turned = answer.hint.found
                        ? piecesTurnedOver(answer.hint.cover.placements,
                                           request.laid.pieces | answer.hint.shown)
                        : piecesTurnedOver(request.laid.cover.placements, request.laid.pieces);
    if (request.format == Format::TEXT && !answer.hint.found) {
        answer.noCover = noCoverOf(request);
    }
    return answer;
}

std::string hintText(const Request& request, const HintAnswer& answer) {
    const Hint& hint = answer.hint;
    if (!hint.found) {
        return heading(request) + ": keine Lösung\n" + noCoverText(request, answer.noCover);
    }
    std::string text = heading(request) + ": " + piecesText(hint.shownCount) +
                       " als Hinweis, Zufallszahl " + number(answer.seed) + "\n";
    for (int i = 0; i < hint.shownCount; ++i) {
        const int piece = hint.order[i];
        const bool turned = (answer.turned & (1u << piece)) != 0;
        text += std::string("Lege ") + pieceLetter(piece) + (turned ? " umgedreht auf " : " auf ") +
                cellsText(placementCells(piece, hint.cover.placements[piece])) + ".\n";
    }
    const std::string letters = lettersText(hint.order, hint.shownCount);
    if (hint.completions == 1) {
        text += "Es gibt nur diese eine Lösung.\n";
    } else if (hint.withShown == hint.completions) {
        text += "Mit " + letters + " dort bleiben alle " + coversText(hint.completions) + ".\n";
    } else {
        text += "Mit " + letters + " dort " + (hint.withShown == 1 ? "bleibt " : "bleiben ") +
                numberText(hint.withShown) + " von " + coversText(hint.completions) + ".\n";
    }
    // Other cells are free as well: the date's two are framed.
    text +=
        "\n" + boardAndLegend(request, hint.cover, request.laid.pieces | hint.shown, answer.turned,
                              monthCell(request.date.month) | dayCell(request.date.day));
    return text + (hint.shownCount < hint.orderCount
                       ? "\nEin Teil mehr: " +
                             nextHintCommand(request, hint.shownCount + 1, answer.seed) + "\n"
                       : "\nDamit liegen alle Teile.\n");
}

Shown hintOne(const Request& request) {
    if (request.laid.pieces == ALL_PIECES) {
        return solveOne(request);  // all eight laid: they are checked
    }
    const HintAnswer answer = hintAnswer(request);
    const Hint& hint = answer.hint;
    PictureCaption caption =
        captionOf(request, hint.found ? PictureShows::HINT : PictureShows::NO_COVER);
    caption.hintPieces = hint.shownCount;
    Shown shown{
        statusOf(hint.found), "", "",
        boardPicture(request, hint.found ? hint.cover : request.laid.cover,
                     request.laid.pieces | (hint.found ? hint.shown : 0u), answer.turned, caption)};
    if (request.format == Format::TSV) {
        shown.text = SOLVE_HEADER + solveLine(request.date, request.options, hint.found,
                                              answer.elapsedMs, hint.cover.placements,
                                              answer.turned, request.laid.pieces | hint.shown);
        if (!request.seeded) {
            shown.note = "datumstafel-cli: Zufallszahl " + number(answer.seed) +
                         ", derselbe Hinweis mit --seed=" + number(answer.seed) + "\n";
        }
    } else {
        shown.text = hintText(request, answer);
    }
    return shown;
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
    return count == 1 ? "1 Tag" : numberText(static_cast<std::uint64_t>(count)) + " Tage";
}

// "372 Tage der Tafel ohne Rückseiten: " and "366 Kalendertage ohne Rückseiten: ".
std::string totalStart(int part, std::uint16_t options) {
    return std::string(part == 0 ? "372 Tage der Tafel " : "366 Kalendertage ") +
           flipText(options) + ": ";
}

// One date of --all: solved or counted, and without a cover its count with --flip
// for a person.
struct DateAnswer {
    MonthDay date;
    bool found;
    std::uint32_t count;  // --count
    Placement placements[PIECE_COUNT];
    std::uint32_t turned;  // with a cover: the pieces turned over
    std::uint32_t elapsedMs;
    std::uint32_t withFlip;
};

DateAnswer dateAnswer(MonthDay date, const Request& request) {
    DateAnswer answer{};
    answer.date = date;
    const std::uint32_t start = platformTickCount();
    if (request.task == Task::COUNT) {
        answer.count = countOf(date, request.options);
        answer.found = answer.count != 0;
        answer.elapsedMs = tookSince(start, "Gezählt");
    } else {
        PuzzleState puzzle;
        answer.found = request.reference ? solveDateUsing(puzzle, date.month, date.day,
                                                          request.options, searchPlacements)
                                         : solveDate(puzzle, date.month, date.day, request.options);
        answer.elapsedMs = tookSince(start, "");
        std::copy(std::begin(puzzle.placements), std::end(puzzle.placements), answer.placements);
        answer.turned = answer.found ? piecesTurnedOver(answer.placements, ALL_PIECES) : 0;
    }
    if (request.format == Format::TEXT && !answer.found && !flips(request.options)) {
        answer.withFlip = countWithFlip(date, request.options);
    }
    return answer;
}

std::string dateLine(const Request& request, const DateAnswer& answer) {
    const MonthDay date = answer.date;
    const bool counting = request.task == Task::COUNT;
    if (request.format == Format::TSV) {
        return counting ? countLine(date, request.options, answer.count)
                        : solveLine(date, request.options, answer.found, answer.elapsedMs,
                                    answer.placements, answer.turned);
    }
    const std::string note = answer.found ? "" : flipNote(request.options, answer.withFlip);
    return dateColumn(date) +
           (counting ? coversText(answer.count) + note
                     : (answer.found ? "gelöst" : "keine Lösung" + note)) +
           calendarNote(date) + "\n";
}

std::string totalsText(const Request& request, const Totals& totals) {
    std::string text;
    for (int part = 0; part < 2; ++part) {
        const bool every = totals.uncovered[part] == 0;
        const std::string uncovered = "keine Lösung für " + daysText(totals.uncovered[part]);
        text += totalStart(part, request.options) +
                (request.task == Task::COUNT
                     ? coversText(totals.covers[part]) + ", " +
                           (every ? std::string("für jeden Tag mindestens eine") : uncovered)
                     : (every ? std::string("jeder gelöst")
                              : numberText(static_cast<std::uint64_t>(totals.covered[part])) +
                                    " gelöst, " + uncovered)) +
                "\n";
    }
    return text;
}

// Every month with every day: each date answered and written in turn, then the sums.
Shown allDates(const Request& request, void (*write)(std::string_view text)) {
    Totals totals{};
    write(request.format == Format::TSV
              ? (request.task == Task::COUNT ? COUNT_HEADER : SOLVE_HEADER)
              : "");
    // Once standard output takes nothing more (a reader gone, a full disk), the rest
    // would be answered for no one.
    for (int month = 1; month <= MONTH_COUNT && !outputFailed(); ++month) {
        for (int day = 1; day <= DAY_COUNT && !outputFailed(); ++day) {
            const DateAnswer answer = dateAnswer(MonthDay{month, day}, request);
            addTo(totals, answer.date, answer.count, answer.found);
            write(dateLine(request, answer));
        }
    }
    const std::string sums = request.format == Format::TEXT ? totalsText(request, totals) : "";
    return Shown{statusOf(totals.uncovered[0] == 0), sums, "", Picture{}};
}

// The covers of one date (with its laid pieces), counted.
struct CountAnswer {
    std::uint32_t count;
    std::string yearPlace;  // for text without laid pieces, as a solve has it
    NoCover noCover;        // for text without a cover
};

Shown countOne(const Request& request) {
    CountAnswer answer{};
    const std::uint32_t start = platformTickCount();
    answer.count = completionsOf(request, request.options);
    tookSince(start, "Gezählt");
    if (request.format == Format::TEXT && answer.count == 0) {
        answer.noCover = noCoverOf(request);
    }
    answer.yearPlace = coversText(answer.count);
    if (request.format == Format::TEXT && !anyLaid(request)) {
        YearCounts year;
        timedYear(request.options, year);
        answer.yearPlace = headingPlaceText(year, request.date);
    }
    const std::string text =
        request.format == Format::TSV
            ? COUNT_HEADER + countLine(request.date, request.options, answer.count)
            : heading(request) + ": " + answer.yearPlace + "\n" +
                  (answer.count == 0 ? noCoverText(request, answer.noCover) : "");
    return Shown{statusOf(answer.count != 0), text, "", Picture{}};
}

// Every cover of the date, or the first request.limit of them, in the order of the
// search.
struct ListAnswer {
    std::uint32_t count;
    std::vector<Cover> covers;          // those listed
    std::vector<std::uint32_t> turned;  // turned[i]: the pieces of covers[i] turned over
    std::uint32_t elapsedMs;
    NoCover noCover;  // for text without a cover
};

ListAnswer listAnswer(const Request& request) {
    ListAnswer answer{};
    const std::uint32_t start = platformTickCount();
    answer.count = completionsOf(request, request.options);
    const std::uint32_t wanted =
        request.limit != 0 && request.limit < answer.count ? request.limit : answer.count;
    answer.covers.resize(wanted);
    std::uint32_t listed = 0;
    listCoversOf(openCells(request.date, request.laid), piecesLeft(request.laid), request.options,
                 request.laid.cover, answer.covers.data(), wanted, listed);
    answer.covers.resize(listed);
    for (const Cover& cover : answer.covers) {
        answer.turned.push_back(piecesTurnedOver(cover.placements, ALL_PIECES));
    }
    answer.elapsedMs = tookSince(start, "Aufgezählt");
    if (request.format == Format::TEXT && answer.count == 0) {
        answer.noCover = noCoverOf(request);
    }
    return answer;
}

// One board after another, or one tsv line each in the layout of a solve.
std::string listText(const Request& request, const ListAnswer& answer) {
    const std::uint32_t listed = static_cast<std::uint32_t>(answer.covers.size());
    if (request.format == Format::TSV) {
        std::string text = SOLVE_HEADER;
        for (std::uint32_t i = 0; i < listed; ++i) {
            text += solveLine(request.date, request.options, true, answer.elapsedMs,
                              answer.covers[i].placements, answer.turned[i]);
        }
        return text;
    }
    std::string text = heading(request) + ": " + coversText(answer.count);
    if (listed == 1 && answer.count > 1) {
        text += ", die erste";
    } else if (listed < answer.count) {
        text += ", die ersten " + numberText(listed);
    }
    text += "\n" + (answer.count == 0 ? noCoverText(request, answer.noCover) : "");
    const ColorDepth color = textColor(request);
    std::uint32_t anyTurned = 0;
    for (std::uint32_t i = 0; i < listed; ++i) {
        PlacedBoard cells = placedBoardOf(answer.covers[i].placements, ALL_PIECES, 0);
        cells.laid = request.laid.pieces;
        cells.turned = answer.turned[i];
        anyTurned |= answer.turned[i];
        text += "\nLösung " + numberText(i + 1) + ":\n" + boardText(cells, color);
    }
    if (listed > 0) {
        text += "\n" + legendText(color) + (anyLaid(request) ? LAID_NOTE : "") +
                (anyTurned != 0 ? TURNED_NOTE : "");
    }
    return text;
}

Shown listOne(const Request& request) {
    const ListAnswer answer = listAnswer(request);
    Shown shown{statusOf(answer.count != 0), listText(request, answer), "", Picture{}};
    if (wantsPicture(request)) {
        std::vector<PlacedBoard> boards;
        PictureCaption caption = captionOf(request, PictureShows::COVERS);
        for (std::size_t i = 0; i < answer.covers.size(); ++i) {
            boards.push_back(
                placedBoardOf(answer.covers[i].placements, ALL_PIECES, request.laid.pieces));
            boards.back().number = static_cast<std::uint32_t>(i + 1);
            boards.back().turned = answer.turned[i];
            caption.turnedPieces |= boards.back().turned;
        }
        caption.covers = answer.count;
        shown.picture = drawSheet(boards, caption, request.pictureSide);
    }
    return shown;
}

// The width COLUMNS gives the text, 0 when it is not set or no number.
int terminalColumns() {
    const char* value = environmentValue("COLUMNS");
    std::uint64_t columns = 0;
    return value != nullptr && readDecimal(value, 5, columns) ? static_cast<int>(columns) : 0;
}

// The whole year: every day's covers and rank, marked at the date.
Shown showCalendar(const Request& request) {
    YearCounts year;
    timedYear(request.options, year);
    Shown shown{statusOf(uncoveredDays(year) == 0),
                request.format == Format::TSV ? calendarTsv(year, request.options)
                                              : calendarText(year, request.options, request.date,
                                                             textColor(request), terminalColumns()),
                "", Picture{}};
    if (wantsPicture(request)) {
        shown.picture =
            drawCalendar(calendarPicture(year, request.options, request.date), request.pictureSide);
    }
    return shown;
}

void writeOutput(std::string_view text) { writeText(Stream::OUTPUT, text); }

void writeNothing(std::string_view) {}

Shown runTask(const Request& request, void (*write)(std::string_view text)) {
    if (request.all) {
        return allDates(request, write);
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
    // Text for a person goes to standard output unless the picture goes there.
    const auto write = request.picturePath != "-" ? writeOutput : writeNothing;
    const Shown shown = runTask(request, write);
    write(shown.text);
    if (!shown.note.empty()) {
        writeText(Stream::MESSAGES, shown.note);
    }
    if (wantsPicture(request) &&
        !writeShownPicture(shown.picture, request.pictureFormat, request.picturePath)) {
        return EXIT_NOT_WRITTEN;
    }
    return shown.status;
}
