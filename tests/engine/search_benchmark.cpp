// How long the searches take: every month with every day, without and with turned-over
// pieces, each solved by the plain search and by the engine's search, then every cover
// counted, date by date and for all dates in one walk, and listed, one drawn at random,
// the last one found by its index, and with four of its pieces laid the completions and
// the covers with one of them lifted. Prints the total, the median and the worst single
// answer of each, the cost of the first solve of each option word (which fills its
// tables), the size of the Windows program, the time of datumstafel-cli --calendar
// without and with turned-over pieces, the solver's common commands (pictures of 512
// and 4096 pixels among them) as processes against a bare process, the size of the
// large picture, and each against its goal. Timing belongs here,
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

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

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

// One run of a program as a process of its own, from its start to its end, its output
// thrown away: the milliseconds, negative when it could not be run or ended above 1.
double processMs(const std::vector<std::string>& words) {
    std::vector<char*> argv;
    for (const std::string& word : words) {
        argv.push_back(const_cast<char*>(word.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const Clock::time_point start = Clock::now();
    pid_t child = 0;
    int status = 0;
    const bool ran = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0 &&
                     waitpid(child, &status, 0) == child;
    const double ms = since(start);
    posix_spawn_file_actions_destroy(&actions);
    return ran && WIFEXITED(status) && WEXITSTATUS(status) <= 1 ? ms : -1;
}

// The median of some runs, which a busy machine moves less than their mean.
double medianProcessMs(const std::vector<std::string>& words, int runs) {
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        ms.push_back(processMs(words));
    }
    std::sort(ms.begin(), ms.end());
    return ms.front() < 0 ? -1 : ms[ms.size() / 2];
}

// A command's time against a bare process's: the two run in turn, and the median of
// the pairs' ratios is taken, so that a machine whose speed drifts while they run
// moves both sides of each pair alike. Negative when the command failed.
double medianTimesBare(const std::vector<std::string>& words, int runs) {
    std::vector<double> ratios;
    for (int i = 0; i < runs; ++i) {
        const double bare = processMs({"/bin/true"});
        const double ms = processMs(words);
        if (ms < 0 || bare <= 0) {
            return -1;
        }
        ratios.push_back(ms / bare);
    }
    std::sort(ratios.begin(), ratios.end());
    return ratios[ratios.size() / 2];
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

    // The solver's common commands, each as a whole process, against a process that
    // does nothing: what a person waits for is mostly the start of a process. The
    // pictures go to a folder of this run's own.
    const std::filesystem::path pictures =
        std::filesystem::temp_directory_path() /
        ("datumstafel-benchmark-" + std::to_string(static_cast<long>(getpid())));
    std::error_code pictureError;
    std::filesystem::create_directories(pictures, pictureError);
    const std::string smallPicture = "--png=" + (pictures / "board-512.png").string();
    const std::string largePicture = "--png=" + (pictures / "board-4096.png").string();
    struct Command {
        std::vector<std::string> words;
        double goal;  // times a bare process
    };
    const Command commands[] = {
        {{"1", "25", "--flip"}, 3},
        {{"12", "25"}, 3},
        {{"--calendar", "--flip"}, 1.5},
        {{"--all", "--count", "--flip"}, 3},
        {{"12", "25", "--flip", "--hint"}, 3},
        {{"1", "25", "--flip", "--list"}, 3},
        {{"1", "25", "--flip", smallPicture, "--size=512"}, 5},
        {{"1", "25", "--flip", largePicture, "--size=4096"}, 300},
    };
    const int runs = quick ? 3 : 21;
    const double bareMs = medianProcessMs({"/bin/true"}, runs);
    double timesBare[std::size(commands)];
    for (std::size_t i = 0; i < std::size(commands); ++i) {
        std::vector<std::string> words{CLI_PROGRAM};
        words.insert(words.end(), commands[i].words.begin(), commands[i].words.end());
        // A picture of 4096 takes a fifth of a second: fewer runs of it.
        timesBare[i] =
            medianTimesBare(words, commands[i].goal > 100 ? (runs + 1) / 4 * 2 + 1 : runs);
        if (timesBare[i] < 0) {
            std::printf("datumstafel-cli failed\n");
            ++differences;
        }
    }
    const std::uintmax_t largeBytes =
        std::filesystem::file_size(pictures / "board-4096.png", pictureError);
    const bool haveLarge = !pictureError;
    std::filesystem::remove_all(pictures, pictureError);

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
    std::printf("%-44s %8s   %s\n", "goals", "measured", "goal");
    if (noSize) {
        std::printf("%-44s %8s   <= 65536 bytes (cmake --build --preset windows)\n",
                    "datumstafel.exe", "not built");
    } else {
        std::printf("%-44s %8ju   <= 65536 bytes%s\n", "datumstafel.exe", programBytes,
                    programBytes <= 65536 ? "" : "  MISSED");
    }
    std::printf("%-44s %8.3f   <= 5 ms%s\n", "first solve without flip, tables filled",
                firstSolveMs, firstSolveMs <= 5 ? "" : "  MISSED");
    std::printf("%-44s %8.3f   (not a goal)\n", "first solve with flip, tables filled",
                firstFlipSolveMs);
    std::printf("%-44s %8.3f   <= 100 ms%s\n", "counting every cover at once, ms", allDatesMs,
                allDatesMs <= 100 ? "" : "  MISSED");
    std::printf("%-44s %8.3f   (not a goal)\n", "counting every cover date by date, ms",
                counting.total);
    std::printf("%-44s %8.3f   <= 1000 ms%s\n", "datumstafel-cli --calendar, both, ms",
                calendarBothMs, calendarBothMs <= 1000 ? "" : "  MISSED");
    std::printf("%-44s %8.3f   (not a goal)\n", "  of which with --flip, ms", calendarMs[1]);
    std::printf("%-44s %8.3f   (median of %d runs)\n", "a bare process (/bin/true), ms", bareMs,
                runs);
    std::printf("datumstafel-cli as a process, median of runs in turn with a bare one:\n");
    for (std::size_t i = 0; i < std::size(commands); ++i) {
        std::string name = " ";
        for (const std::string& word : commands[i].words) {
            // A picture is named by its kind alone: its path is this run's.
            name += " " + (word.rfind("--png=", 0) == 0 ? std::string("--png") : word);
        }
        const double times = timesBare[i];
        std::printf("%-44s %8.1f   <= %g times%s\n", (name + ", times bare").c_str(), times,
                    commands[i].goal, times <= commands[i].goal ? "" : "  MISSED");
    }
    if (haveLarge) {
        std::printf("%-44s %8ju   < 250000 bytes%s\n", "  the 4096 picture, bytes", largeBytes,
                    largeBytes < 250000 ? "" : "  MISSED");
    } else {
        std::printf("the 4096 picture was not written\n");
        ++differences;
    }
    std::printf("%-44s %8.0f   >= 500 times%s\n", "plain / engine over the sweep", ratio,
                ratio >= 500 || quick ? "" : "  MISSED");
    const double worstAnswer = std::max(
        {counting.worst, listing.worst, drawing.worst, lastByIndex.worst, laidPieces.worst});
    std::printf("%-44s %8.3f   <= 50 ms%s\n", "worst answer about one date, ms", worstAnswer,
                worstAnswer <= 50 ? "" : "  MISSED");
    if (differences != 0) {
        std::printf("%d combinations with different answers\n", differences);
        return 1;
    }
    return 0;
}
