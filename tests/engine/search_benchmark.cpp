// How long the searches take: every month with every day, without and with turned-over
// pieces, each solved by the plain search and by the engine's search, then every cover
// counted, date by date and for all dates in one walk, and listed, one drawn at random,
// the last one found by its index, and with four of its pieces laid the completions and
// the covers with one of them lifted. Prints the total, the median and the worst single
// answer of each, the cost of the first solve of each option word (which fills its
// tables), the size of the Windows program, the time of datumstafel-cli --calendar
// without and with turned-over pieces, and each against its goal. Timing belongs here,
// not in the tests: the machines they run on are shared and noisy.
//
//   search_benchmark          all 744 combinations
//   search_benchmark --quick  month 1 with days 1-3 only, to see that it runs
#include "engine/covers.h"
#include "engine/date_counts.h"
#include "engine/fast_search.h"
#include "engine/placement_table.h"
#include "engine/platform.h"
#include "engine/puzzle.h"
#include "tests/support/same_bytes.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/wait.h>

// The debugger messages of 1,488 solves would drown the table.
std::uint32_t platformTickCount() { return 0; }
void platformDebugOutput(const char*) {}

namespace {

using Clock = std::chrono::steady_clock;

struct Timing {
    std::vector<double> ms;  // one per combination, in sweep order
    double total;
    double median;
    double worst;
    std::size_t worstAt;
};

struct Combination {
    int month;
    int day;
    std::uint16_t options;
};

void summarize(Timing& t) {
    t.total = 0;
    t.worst = 0;
    t.worstAt = 0;
    for (std::size_t i = 0; i < t.ms.size(); ++i) {
        t.total += t.ms[i];
        if (t.ms[i] > t.worst) {
            t.worst = t.ms[i];
            t.worstAt = i;
        }
    }
    std::vector<double> sorted = t.ms;
    std::sort(sorted.begin(), sorted.end());
    t.median = sorted.empty() ? 0 : sorted[sorted.size() / 2];
}

double since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The year as a person asks for it: datumstafel-cli --calendar as a process of its
// own, from its start to its end, the text thrown away. Negative when it failed
// (it ends with 1 when some day has no cover, as without turned-over pieces).
double calendarCommandMs(const char* options) {
    const std::string command =
        std::string("'") + CLI_PROGRAM + "' --calendar --color=never " + options + " >/dev/null";
    const Clock::time_point start = Clock::now();
    const int status = std::system(command.c_str());
    const double ms = since(start);
    return WIFEXITED(status) && WEXITSTATUS(status) <= 1 ? ms : -1;
}

void printRow(const char* name, const Timing& t, const std::vector<Combination>& dates) {
    const Combination& w = dates[t.worstAt];
    std::printf("%-16s %12.3f %12.4f %12.4f   %d/%d%s\n", name, t.total, t.median, t.worst, w.month,
                w.day, w.options != 0 ? " flip" : "");
}

}  // namespace

int main(int argc, char** argv) {
    const bool quick = argc > 1 && std::strcmp(argv[1], "--quick") == 0;
    std::vector<Combination> dates;
    for (const std::uint16_t options : {std::uint16_t{0}, OPTION_ALLOW_FLIP}) {
        for (int month = 1; month <= (quick ? 1 : MONTH_COUNT); ++month) {
            for (int day = 1; day <= (quick ? 3 : DAY_COUNT); ++day) {
                dates.push_back({month, day, options});
            }
        }
    }

    // The engine fills the tables of an option word at its first solve with it; that
    // is timed on its own, once for each, as a program's first solve pays it.
    Clock::time_point warmUp = Clock::now();
    PuzzleState first{};
    solveDate(first, 1, 1, 0);
    const double firstSolveMs = since(warmUp);
    warmUp = Clock::now();
    solveDate(first, 1, 1, OPTION_ALLOW_FLIP);
    const double firstFlipSolveMs = since(warmUp);

    Timing plain{};
    Timing fast{};
    Timing counting{};
    Timing listing{};
    Timing drawing{};
    Timing lastByIndex{};
    Timing laidPieces{};
    int differences = 0;
    std::uint64_t covers = 0;
    for (const Combination& c : dates) {
        PuzzleState a{};
        PuzzleState b{};
        Clock::time_point start = Clock::now();
        const bool foundPlain = solveDateUsing(a, c.month, c.day, c.options, searchPlacements);
        plain.ms.push_back(since(start));

        start = Clock::now();
        const bool foundFast = solveDate(b, c.month, c.day, c.options);
        fast.ms.push_back(since(start));

        std::uint32_t count = 0;
        start = Clock::now();
        countCovers(c.month, c.day, c.options, count);
        counting.ms.push_back(since(start));
        covers += count;

        std::vector<Cover> all(count);
        std::uint32_t listed = 0;
        start = Clock::now();
        listCovers(c.month, c.day, c.options, all.data(), count, listed);
        listing.ms.push_back(since(start));

        const Bitboard freeCells = dateFreeCells(c.month, c.day);
        SplitMix64 random = seededRandom(static_cast<std::uint64_t>(c.month * 100 + c.day));
        Cover drawn{};
        start = Clock::now();
        randomCoverOf(freeCells, ALL_PIECES, c.options, random, drawn);
        drawing.ms.push_back(since(start));

        Cover last{};
        start = Clock::now();
        const bool haveLast =
            count > 0 && coverAtIndexOf(freeCells, ALL_PIECES, c.options, count - 1, last);
        lastByIndex.ms.push_back(since(start));
        if (count > 0 && (!haveLast || !sameBytes(last, all[count - 1]))) {
            std::printf("the last cover by index is not the last listed for %d/%d options %u\n",
                        c.month, c.day, c.options);
            ++differences;
        }

        // Pieces 1, 3, 5 and 7 laid where the last cover has them: their completions,
        // and the covers left with each of them lifted in turn. A date without a cover
        // has nothing to lay, and takes no time.
        constexpr std::uint32_t LAID = 0b10101010;
        const OrientationTable& orientations = placementTableFor(c.options).orientations;
        Bitboard pieceCells[PIECE_COUNT] = {};
        Bitboard laidCells = 0;
        for (int piece = 1; haveLast && piece < PIECE_COUNT; piece += 2) {
            const Placement& p = last.placements[piece];
            pieceCells[piece] = cellsAt(orientations[piece][p.orientation], p.row, p.column);
            laidCells |= pieceCells[piece];
        }
        start = Clock::now();
        if (haveLast) {
            std::uint32_t completions = 0;
            countCoversOf(freeCells & ~laidCells, ALL_PIECES & ~LAID, c.options, completions);
            for (int lifted = 1; lifted < PIECE_COUNT; lifted += 2) {
                std::uint32_t left = 0;
                countCoversOf((freeCells & ~laidCells) | pieceCells[lifted],
                              (ALL_PIECES & ~LAID) | (1u << lifted), c.options, left);
            }
        }
        laidPieces.ms.push_back(since(start));

        if (foundPlain != foundFast || !sameBytes(a, b) || foundFast != (count > 0)) {
            std::printf("different answers for %d/%d options %u\n", c.month, c.day, c.options);
            ++differences;
        }
    }
    summarize(plain);
    summarize(fast);
    summarize(counting);
    summarize(listing);
    summarize(drawing);
    summarize(lastByIndex);
    summarize(laidPieces);

    // Every date of both option words at once: one walk for each option word.
    static std::uint32_t allDates[2][MONTH_COUNT][DAY_COUNT];
    const Clock::time_point allStart = Clock::now();
    countCoversOfAllDates(0, allDates[0]);
    countCoversOfAllDates(OPTION_ALLOW_FLIP, allDates[1]);
    const double allDatesMs = since(allStart);
    for (std::size_t i = 0; i < dates.size(); ++i) {
        const Combination& c = dates[i];
        std::uint32_t count = 0;
        countCovers(c.month, c.day, c.options, count);
        if (allDates[c.options != 0 ? 1 : 0][c.month - 1][c.day - 1] != count) {
            std::printf("different counts for %d/%d options %u\n", c.month, c.day, c.options);
            ++differences;
        }
    }

    const double calendarMs[2] = {calendarCommandMs(""), calendarCommandMs("--flip")};
    const double calendarBothMs = calendarMs[0] + calendarMs[1];
    if (calendarMs[0] < 0 || calendarMs[1] < 0) {
        std::printf("datumstafel-cli --calendar failed\n");
        ++differences;
    }

    std::printf(
        "%zu combinations (months 1-%d, days 1-%d, without and with turned-over pieces)\n\n",
        dates.size(), quick ? 1 : MONTH_COUNT, quick ? 3 : DAY_COUNT);
    std::printf("%-16s %12s %12s %12s   %s\n", "", "total ms", "median ms", "worst ms", "worst at");
    printRow("plain search", plain, dates);
    printRow("engine search", fast, dates);
    printRow("counting by date", counting, dates);
    std::printf("%-16s %12.3f   (all 744 in one walk for each option word)\n", "counting at once",
                allDatesMs);
    printRow("listing covers", listing, dates);
    printRow("random cover", drawing, dates);
    printRow("last by index", lastByIndex, dates);
    printRow("4 laid, 4 lifts", laidPieces, dates);
    const double ratio = plain.total / fast.total;
    std::printf("\nplain / engine: %.0f times over the whole sweep, %.0f times at the median\n",
                ratio, plain.median / fast.median);
    std::printf("covers counted: %llu\n\n", static_cast<unsigned long long>(covers));

    std::error_code noSize;
    const std::uintmax_t programBytes = std::filesystem::file_size(WINDOWS_PROGRAM, noSize);
    std::printf("%-40s %12s   %s\n", "goals", "measured", "goal");
    if (noSize) {
        std::printf("%-40s %12s   <= 65536 bytes (cmake --build --preset windows)\n",
                    "datumstafel.exe", "not built");
    } else {
        std::printf("%-40s %12ju   <= 65536 bytes%s\n", "datumstafel.exe", programBytes,
                    programBytes <= 65536 ? "" : "  MISSED");
    }
    std::printf("%-40s %12.3f   <= 5 ms%s\n", "first solve without flip, tables filled",
                firstSolveMs, firstSolveMs <= 5 ? "" : "  MISSED");
    std::printf("%-40s %12.3f   (not a goal)\n", "first solve with flip, tables filled",
                firstFlipSolveMs);
    std::printf("%-40s %12.3f   <= 100 ms%s\n", "counting every cover at once, ms", allDatesMs,
                allDatesMs <= 100 ? "" : "  MISSED");
    std::printf("%-40s %12.3f   (not a goal)\n", "counting every cover date by date, ms",
                counting.total);
    std::printf("%-40s %12.3f   <= 1000 ms%s\n", "datumstafel-cli --calendar, both, ms",
                calendarBothMs, calendarBothMs <= 1000 ? "" : "  MISSED");
    std::printf("%-40s %12.3f   (not a goal)\n", "  of which with --flip, ms", calendarMs[1]);
    std::printf("%-40s %12.0f   >= 500 times%s\n", "plain / engine over the sweep", ratio,
                ratio >= 500 || quick ? "" : "  MISSED");
    const double worstAnswer = std::max(
        {counting.worst, listing.worst, drawing.worst, lastByIndex.worst, laidPieces.worst});
    std::printf("%-40s %12.3f   <= 50 ms%s\n", "worst answer about one date, ms", worstAnswer,
                worstAnswer <= 50 ? "" : "  MISSED");
    if (differences != 0) {
        std::printf("%d combinations with different answers\n", differences);
        return 1;
    }
    return 0;
}
