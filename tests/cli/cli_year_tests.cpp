// The year at a glance: the table of the year against each date counted live, ranks with
// shared places, the calendar as text for a person and as tsv.
#include "cli/picture_writer.h"
#include "cli/year.h"

#include "cli/dates.h"
#include "cli/writer.h"
#include "engine/covers.h"
#include "engine/options.h"
#include "look/board_labels.h"
#include "look/rank_bands.h"
#include "tests/cli/terminal_text.h"
#include "tests/support/date_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr std::uint16_t BOTH_OPTIONS[] = {0, OPTION_ALLOW_FLIP};

// The year of the engine, counted once for each option word.
const YearCounts& engineYear(std::uint16_t options) {
    static YearCounts years[2];
    static bool counted[2] = {false, false};
    const int which = options != 0 ? 1 : 0;
    if (!counted[which]) {
        readYearTable(options, years[which]);
        counted[which] = true;
    }
    return years[which];
}

// A small year to see the ranks in: every day has 50 covers but for five, and three
// pairs that are no days of the calendar have fewer covers than any day.
YearCounts tiesYear() {
    YearCounts year;
    for (auto& month : year.counts) {
        std::fill(std::begin(month), std::end(month), 50u);
    }
    year.counts[0][0] = 0;   // 1 January
    year.counts[0][1] = 7;   // 2 January
    year.counts[0][2] = 7;   // 3 January
    year.counts[1][28] = 7;  // 29 February
    year.counts[0][3] = 9;   // 4 January
    year.counts[1][29] = 0;  // 30 February
    year.counts[1][30] = 1;  // 31 February
    year.counts[3][30] = 3;  // 31 April
    rankYear(year);
    return year;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::size_t columnsOf(const std::string& line) {
    return static_cast<std::size_t>(std::count_if(line.begin(), line.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// The grid line of a day: "%2d." and five columns per month, of which the first four
// hold the count and the fifth the mark.
std::string gridLine(const std::string& text, int day) {
    const std::vector<std::string> lines = linesOf(withoutEscapes(text));
    return lines.at(static_cast<std::size_t>(2 + day));
}

std::string cellOf(const std::string& line, int month) {
    const std::size_t at = 3 + 5 * static_cast<std::size_t>(month - 1);
    return at < line.size() ? line.substr(at, 5) : "";
}

TEST(CliCalendarTests, CountsAreEachDatesOwnCount) {
    for (const std::uint16_t options : BOTH_OPTIONS) {
        const YearCounts& year = engineYear(options);
        for (int month = 1; month <= MONTH_COUNT; ++month) {
            for (int day = 1; day <= DAY_COUNT; ++day) {
                std::uint32_t expected = 0;
                ASSERT_TRUE(countCovers(month, day, options, expected));
                EXPECT_EQ(countOn(year, MonthDay{month, day}), expected)
                    << dateText(month, day, options);
            }
        }
    }
}

// A day's rank is its place in the 366 counts sorted from the fewest: the place of the
// first day with its count. Without turned-over pieces the 61 days without a cover
// share rank 1.
TEST(CliCalendarTests, RanksArePlacesAmongTheSortedCountsOfTheCalendarDays) {
    for (const std::uint16_t options : BOTH_OPTIONS) {
        const YearCounts& year = engineYear(options);
        std::vector<std::uint32_t> sorted;
        for (int month = 1; month <= MONTH_COUNT; ++month) {
            for (int day = 1; day <= DAY_COUNT; ++day) {
                if (isCalendarDay(MonthDay{month, day})) {
                    sorted.push_back(countOn(year, MonthDay{month, day}));
                }
            }
        }
        ASSERT_EQ(sorted.size(), static_cast<std::size_t>(CALENDAR_DAY_COUNT));
        std::sort(sorted.begin(), sorted.end());
        int firstPlaces = 0;
        for (int month = 1; month <= MONTH_COUNT; ++month) {
            for (int day = 1; day <= DAY_COUNT; ++day) {
                const MonthDay date{month, day};
                if (!isCalendarDay(date)) {
                    continue;
                }
                const auto place =
                    std::lower_bound(sorted.begin(), sorted.end(), countOn(year, date)) -
                    sorted.begin();
                EXPECT_EQ(rankOn(year, date), place + 1) << dateText(month, day, options);
                firstPlaces += rankOn(year, date) == 1 ? 1 : 0;
            }
        }
        EXPECT_EQ(firstPlaces, options == 0 ? 61 : 1);
    }
    EXPECT_EQ(yearPlaceText(engineYear(OPTION_ALLOW_FLIP), MonthDay{12, 22}),
              "49 Lösungen, Rang 135 von 366, schwer");
    EXPECT_EQ(yearPlaceText(engineYear(OPTION_ALLOW_FLIP), MonthDay{1, 25}),
              "216 Lösungen, Rang 366 von 366, sehr leicht");
    EXPECT_EQ(yearPlaceText(engineYear(0), MonthDay{12, 22}), "keine Lösung, Rang 1 von 366");
}

// The days with a cover in the order of their counts, cut into five parts of about
// 73 days each (with turned-over pieces; 61 each of the 305 without), a smaller count
// never in a later part than a larger; the days without a cover in none of them.
// 25 December, easier than four fifths of the days with turned-over pieces, is in the
// last.
TEST(CliCalendarTests, BandsAreFifthsOfTheDaysWithACover) {
    for (const std::uint16_t options : BOTH_OPTIONS) {
        const YearCounts& year = engineYear(options);
        const int covered = CALENDAR_DAY_COUNT - uncoveredDays(year);
        std::vector<std::pair<std::uint32_t, int>> countAndBand;
        int days[RANK_BAND_COUNT] = {};
        for (int month = 1; month <= MONTH_COUNT; ++month) {
            for (int day = 1; day <= DAY_COUNT; ++day) {
                const MonthDay date{month, day};
                if (!isCalendarDay(date)) {
                    continue;
                }
                const int band = bandOn(year, date);
                if (countOn(year, date) == 0) {
                    EXPECT_EQ(band, NO_COVER_BAND) << dateText(month, day, options);
                    continue;
                }
                ASSERT_GE(band, 0);
                ASSERT_LT(band, RANK_BAND_COUNT);
                ++days[band];
                countAndBand.emplace_back(countOn(year, date), band);
            }
        }
        std::sort(countAndBand.begin(), countAndBand.end());
        int largestTie = 1;
        int tie = 1;
        for (std::size_t i = 1; i < countAndBand.size(); ++i) {
            EXPECT_GE(countAndBand[i].second, countAndBand[i - 1].second)
                << countAndBand[i].first << " covers, options " << options;
            tie = countAndBand[i].first == countAndBand[i - 1].first ? tie + 1 : 1;
            largestTie = std::max(largestTie, tie);
        }
        for (int band = 0; band < RANK_BAND_COUNT; ++band) {
            // Ties move a boundary by at most a group (the 69 days of one cover without
            // turned-over pieces fill the first part beyond its fifth).
            EXPECT_LE(std::abs(days[band] - covered / RANK_BAND_COUNT), largestTie)
                << "part " << band << " options " << options;
        }
    }
    EXPECT_EQ(bandOn(engineYear(OPTION_ALLOW_FLIP), MonthDay{12, 25}), RANK_BAND_COUNT - 1);
    EXPECT_EQ(bandOn(engineYear(OPTION_ALLOW_FLIP), MonthDay{10, 6}), 0);
}

struct RankCase {
    MonthDay date;
    int rank;  // 0: no day of the calendar
    const char* place;
    const char* heading;
};

void PrintTo(const RankCase& c, std::ostream* out) { *out << c.date.month << "/" << c.date.day; }

class CliCalendarRankTest : public ::testing::TestWithParam<RankCase> {};

// Equal counts share the lowest rank of their group and the next count skips the
// places they take, and they share the part of that rank (here even the 361 days of
// the most covers); pairs that are no days of the calendar neither take a place nor
// have one. A heading gives the place on a line of its own that says which way the
// ranks run.
TEST_P(CliCalendarRankTest, TiesShareTheLowestPlace) {
    const YearCounts year = tiesYear();
    const RankCase& c = GetParam();
    if (c.rank != 0) {
        EXPECT_EQ(rankOn(year, c.date), c.rank);
    }
    EXPECT_EQ(yearPlaceText(year, c.date), c.place);
    EXPECT_EQ(headingPlaceText(year, c.date), c.heading);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Year, CliCalendarRankTest, ::testing::Values(
    RankCase{{1, 1}, 1, "keine Lösung, Rang 1 von 366",
             "keine Lösung\nRang 1 von 366 (1 = am schwersten): keine Lösung"},
    RankCase{{1, 2}, 2, "7 Lösungen, Rang 2 von 366, sehr schwer",
             "7 Lösungen\nRang 2 von 366 (1 = am schwersten): sehr schwer"},
    RankCase{{1, 3}, 2, "7 Lösungen, Rang 2 von 366, sehr schwer",
             "7 Lösungen\nRang 2 von 366 (1 = am schwersten): sehr schwer"},
    RankCase{{2, 29}, 2, "7 Lösungen, Rang 2 von 366, sehr schwer",
             "7 Lösungen\nRang 2 von 366 (1 = am schwersten): sehr schwer"},
    RankCase{{1, 4}, 5, "9 Lösungen, Rang 5 von 366, sehr schwer",
             "9 Lösungen\nRang 5 von 366 (1 = am schwersten): sehr schwer"},
    RankCase{{12, 31}, 6, "50 Lösungen, Rang 6 von 366, sehr schwer",
             "50 Lösungen\nRang 6 von 366 (1 = am schwersten): sehr schwer"},
    RankCase{{2, 30}, 0, "keine Lösung, kein Kalendertag", "keine Lösung, kein Kalendertag"},
    RankCase{{2, 31}, 0, "1 Lösung, kein Kalendertag", "1 Lösung, kein Kalendertag"},
    RankCase{{4, 31}, 0, "3 Lösungen, kein Kalendertag", "3 Lösungen, kein Kalendertag"}));
// clang-format on

TEST(CliCalendarTests, RankOfACountNoDayHas) {
    const YearCounts year = tiesYear();
    EXPECT_EQ(rankOfCount(year, 0), 1);
    EXPECT_EQ(rankOfCount(year, 8), 5);
    EXPECT_EQ(rankOfCount(year, 51), CALENDAR_DAY_COUNT + 1);
    EXPECT_EQ(uncoveredDays(year), 1);
    EXPECT_EQ(uncoveredDays(engineYear(0)), 61);
    EXPECT_EQ(uncoveredDays(engineYear(OPTION_ALLOW_FLIP)), 0);
}

// A header and the 366 days in the order of the year, 29 February among them and the
// other pairs left out, each "month day flip count rank band".
TEST(CliCalendarTests, TsvHasAHeaderAndALinePerDayOfTheYear) {
    for (const std::uint16_t options : BOTH_OPTIONS) {
        Answer answer{};
        answer.task = Task::CALENDAR;
        answer.question.options = options;
        answer.year = tiesYear();
        const std::vector<std::string> lines =
            linesOf(TSV_WRITER.answer(answer, Presentation{}).output);
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(1 + CALENDAR_DAY_COUNT));
        EXPECT_EQ(lines[0], "month\tday\tflip\tcount\trank\tband");
        const std::string flip = options != 0 ? "1" : "0";
        EXPECT_EQ(lines[1], "1\t1\t" + flip + "\t0\t1\t0");
        EXPECT_EQ(lines[2], "1\t2\t" + flip + "\t7\t2\t1");
        EXPECT_EQ(lines[4], "1\t4\t" + flip + "\t9\t5\t1");
        EXPECT_EQ(lines[60], "2\t29\t" + flip + "\t7\t2\t1");
        EXPECT_EQ(lines[61], "3\t1\t" + flip + "\t50\t6\t1");
        EXPECT_EQ(lines[366], "12\t31\t" + flip + "\t50\t6\t1");
        for (const std::string& line : lines) {
            EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 5) << line;
            EXPECT_NE(line.rfind("2\t30\t", 0), 0u);
        }
    }
}

// Each day's count stands in its month's column on its day's line, the marked day
// alone followed by '*', the pairs that are no days of the calendar blank; below, the
// ends of the year and the marked day's rank.
TEST(CliCalendarTests, TextShowsEachDayInItsMonthsColumn) {
    const YearCounts year = engineYear(OPTION_ALLOW_FLIP);
    const std::string text =
        yearText(year, OPTION_ALLOW_FLIP, MonthDay{12, 22}, ColorDepth::NONE, 0);
    for (int day = 1; day <= DAY_COUNT; ++day) {
        const std::string line = gridLine(text, day);
        EXPECT_EQ(line.substr(0, 3), (day < 10 ? " " : "") + std::to_string(day) + ".");
        for (int month = 1; month <= MONTH_COUNT; ++month) {
            const MonthDay date{month, day};
            const std::string cell = cellOf(line, month);
            if (!isCalendarDay(date)) {
                EXPECT_EQ(cell.find_first_not_of(' '), std::string::npos) << month << "/" << day;
                continue;
            }
            EXPECT_EQ(std::stoul(cell.substr(0, 4)), countOn(year, date)) << month << "/" << day;
            EXPECT_EQ(cell.size() > 4 && cell[4] == '*', month == 12 && day == 22)
                << month << "/" << day;
        }
    }
    const std::vector<std::string> lines = linesOf(text);
    EXPECT_EQ(lines[0], "Lösungen je Tag, mit Rückseiten: Rang 1 = am schwersten");
    EXPECT_EQ(lines[2], "    Jan  Feb  Mär  Apr  Mai  Jun  Jul  Aug  Sep  Okt  Nov  Dez");
    EXPECT_EQ(lines[lines.size() - 3], "Am schwersten (7 Lösungen): 6. Oktober");
    EXPECT_EQ(lines[lines.size() - 2], "Am leichtesten (216 Lösungen): 25. Januar");
    EXPECT_EQ(lines.back(), "* 22. Dezember: 49 Lösungen, Rang 135 von 366, schwer");
}

// The ends name as many days as fit in 80 columns and count the rest; the days
// without a cover have a line of their own, and the hardest are those with the fewest
// covers. A marked pair that is no day of the calendar is marked nowhere in the grid.
TEST(CliCalendarTests, TextNamesTheEndsOfTheYear) {
    const std::string text = yearText(tiesYear(), 0, MonthDay{2, 30}, ColorDepth::NONE, 0);
    const std::vector<std::string> lines = linesOf(text);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[lines.size() - 4], "Ohne Lösung (1 Tag): 1. Januar");
    EXPECT_EQ(lines[lines.size() - 3],
              "Am schwersten (7 Lösungen): 2. Januar, 3. Januar, 29. Februar");
    const std::string& easiest = lines[lines.size() - 2];
    EXPECT_EQ(easiest.rfind("Am leichtesten (50 Lösungen): 5. Januar, 6. Januar, ", 0), 0u)
        << easiest;
    const std::size_t others = easiest.rfind(" und ");
    ASSERT_NE(others, std::string::npos) << easiest;
    const int named = static_cast<int>(std::count(easiest.begin(), easiest.end(), ',')) + 1;
    EXPECT_EQ(easiest.substr(others), " und " + std::to_string(361 - named) + " weitere")
        << easiest;
    EXPECT_LE(columnsOf(easiest), 80u);
    EXPECT_GT(columnsOf(easiest), 60u) << "no more days would fit";
    EXPECT_EQ(lines.back(), "30. Februar: keine Lösung, kein Kalendertag");
    EXPECT_EQ(withoutEscapes(text).find('*'), std::string::npos);

    EXPECT_EQ(linesOf(yearText(tiesYear(), 0, MonthDay{0, 0}, ColorDepth::NONE, 0)).back(),
              easiest);
    const std::vector<std::string> engine =
        linesOf(yearText(engineYear(0), 0, MonthDay{0, 0}, ColorDepth::NONE, 0));
    EXPECT_EQ(engine[engine.size() - 3],
              "Ohne Lösung (61 Tage): 6. Januar, 8. Februar, 18. Februar und 58 weitere");
}

struct DepthCase {
    ColorDepth depth;
    std::uint16_t options;
    MonthDay marked;
    int columns;
    std::vector<std::string> legend;  // its lines without escapes; none without colour
};

const std::string ALL_PARTS = "Farben:  sehr schwer   schwer   mittel   leicht   sehr leicht ";
const std::string FIRST_HALF = "Farben:  sehr schwer   schwer   mittel ";

void PrintTo(const DepthCase& c, std::ostream* out) {
    *out << "depth " << static_cast<int>(c.depth) << " options " << c.options << " marked "
         << c.marked.month << "/" << c.marked.day << " columns " << c.columns;
}

class CliCalendarTextTest : public ::testing::TestWithParam<DepthCase> {};

// Colour changes only the look: without escape sequences the text is the plain one
// with the lines of the colours' meaning added, on one line where it fits and in two
// halves where not. Every line fits in the columns (80 at most), and none ends in a
// space (a coloured one may end in a coloured space).
TEST_P(CliCalendarTextTest, ColoursAddOnlyEscapesAndTheirLegend) {
    const DepthCase& c = GetParam();
    const YearCounts& year = engineYear(c.options);
    const std::string plain = yearText(year, c.options, c.marked, ColorDepth::NONE, c.columns);
    const std::string coloured = yearText(year, c.options, c.marked, c.depth, c.columns);
    std::vector<std::string> lines = linesOf(withoutEscapes(coloured));
    const auto legend = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.rfind("Farben: ", 0) == 0;
    });
    if (c.legend.empty()) {
        EXPECT_EQ(legend, lines.end());
    } else {
        ASSERT_GE(lines.end() - legend, static_cast<std::ptrdiff_t>(c.legend.size()));
        EXPECT_EQ(
            std::vector<std::string>(legend, legend + static_cast<std::ptrdiff_t>(c.legend.size())),
            c.legend);
        lines.erase(legend, legend + static_cast<std::ptrdiff_t>(c.legend.size()));
    }
    EXPECT_EQ(lines, linesOf(plain));
    const std::size_t width =
        c.columns == 0 || c.columns > 80 ? 80u : static_cast<std::size_t>(c.columns);
    for (const std::string& line : linesOf(coloured)) {
        EXPECT_LE(columnsOf(withoutEscapes(line)), width) << line;
        EXPECT_TRUE(line.empty() || line.back() != ' ') << line;
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Depths, CliCalendarTextTest, ::testing::Values(
    DepthCase{ColorDepth::NONE, 0, {12, 22}, 0, {}},
    DepthCase{ColorDepth::BASIC, 0, {2, 30}, 0, {ALL_PARTS + "  keine Lösung "}},
    DepthCase{ColorDepth::FULL, 0, {0, 0}, 120, {ALL_PARTS + "  keine Lösung "}},
    DepthCase{ColorDepth::FULL, 0, {12, 22}, 63,
              {FIRST_HALF, "         leicht   sehr leicht   keine Lösung "}},
    DepthCase{ColorDepth::NONE, OPTION_ALLOW_FLIP, {2, 29}, 0, {}},
    DepthCase{ColorDepth::BASIC, OPTION_ALLOW_FLIP, {12, 31}, 0, {ALL_PARTS}},
    DepthCase{ColorDepth::FULL, OPTION_ALLOW_FLIP, {1, 1}, 64, {ALL_PARTS}},
    DepthCase{ColorDepth::BASIC, OPTION_ALLOW_FLIP, {1, 1}, 62,
              {FIRST_HALF, "         leicht   sehr leicht "}}));
// clang-format on

// The months of a narrow terminal: one block of twelve from 64 columns on, below it
// two blocks of six, January to June and July to December, each day's count in its
// month's column on its day's line, the marked day in its block alone.
TEST(CliCalendarTests, NarrowTerminalsGetTheMonthsInTwoBlocks) {
    const YearCounts& year = engineYear(OPTION_ALLOW_FLIP);
    for (const int columns : {0, 64, 63, 40}) {
        const std::vector<std::string> lines =
            linesOf(yearText(year, OPTION_ALLOW_FLIP, MonthDay{8, 24}, ColorDepth::NONE, columns));
        const bool halves = columns != 0 && columns < 64;
        const int blocks = halves ? 2 : 1;
        const int perBlock = MONTH_COUNT / blocks;
        for (int block = 0; block < blocks; ++block) {
            const std::size_t header = 2 + static_cast<std::size_t>(block) * (DAY_COUNT + 2);
            std::string labels = "   ";
            for (int month = 1 + block * perBlock; month <= (block + 1) * perBlock; ++month) {
                labels += std::string(" ") + MONTH_LABELS[month - 1] + " ";
            }
            EXPECT_EQ(lines.at(header) + " ", labels) << columns;
            for (int day = 1; day <= DAY_COUNT; ++day) {
                const std::string& line = lines.at(header + static_cast<std::size_t>(day));
                if (halves) {
                    EXPECT_LE(columnsOf(line), 33u) << line;
                }
                for (int i = 1; i <= perBlock; ++i) {
                    const MonthDay date{block * perBlock + i, day};
                    if (isCalendarDay(date)) {
                        const std::string cell = cellOf(line, i);
                        EXPECT_EQ(std::stoul(cell.substr(0, 4)), countOn(year, date));
                        EXPECT_EQ(cell.size() > 4 && cell[4] == '*', date.month == 8 && day == 24);
                    }
                }
            }
        }
        EXPECT_EQ(lines.at(2 + static_cast<std::size_t>(blocks) * (DAY_COUNT + 2) - 1), "")
            << columns;
    }
}

// The escape sequence just before a day's count.
std::string sequenceOf(const std::string& text, int month, int day) {
    const std::vector<std::string> lines = linesOf(text);
    const std::string& line = lines.at(static_cast<std::size_t>(2 + day));
    std::size_t at = line.find('.') + 1;
    for (int m = 1; m < month; ++m) {
        at = isCalendarDay(MonthDay{m, day}) ? line.find("\x1b[0m", at) + 4 : at;
    }
    const std::size_t start = line.find('\x1b', at);
    return line.substr(start, line.find('m', start) - start + 1);
}

// Full colour is the picture's: each day in the colour of its part, a day without a
// cover in grey. The basic depth gives the five parts five backgrounds of their own
// (blue, bright blue, cyan, bright cyan, bright yellow) and no cover grey, in SGR codes
// a console can show as attributes.
TEST(CliCalendarTests, ColoursAreThoseOfTheBands) {
    const YearCounts& flipYear = engineYear(OPTION_ALLOW_FLIP);
    const std::string full =
        yearText(flipYear, OPTION_ALLOW_FLIP, MonthDay{0, 0}, ColorDepth::FULL, 0);
    const auto rgb = [](Rgb color) {
        return ";48;2;" + std::to_string(color.red) + ";" + std::to_string(color.green) + ";" +
               std::to_string(color.blue) + "m";
    };
    const std::string basic =
        yearText(flipYear, OPTION_ALLOW_FLIP, MonthDay{0, 0}, ColorDepth::BASIC, 0);
    std::vector<std::string> basicOfBand(RANK_BAND_COUNT);
    for (int month = 1; month <= MONTH_COUNT; ++month) {
        for (int day = 1; day <= DAY_COUNT; ++day) {
            if (!isCalendarDay(MonthDay{month, day})) {
                continue;
            }
            const int band = bandOn(flipYear, MonthDay{month, day});
            EXPECT_NE(sequenceOf(full, month, day).find(rgb(RANK_BAND_COLORS[band])),
                      std::string::npos)
                << month << "/" << day;
            if (basicOfBand[static_cast<std::size_t>(band)].empty()) {
                basicOfBand[static_cast<std::size_t>(band)] = sequenceOf(basic, month, day);
            }
            EXPECT_EQ(sequenceOf(basic, month, day), basicOfBand[static_cast<std::size_t>(band)]);
        }
    }
    EXPECT_EQ(basicOfBand, (std::vector<std::string>{"\x1b[97;44m", "\x1b[97;104m", "\x1b[30;46m",
                                                     "\x1b[30;106m", "\x1b[30;103m"}));

    const std::string none = yearText(engineYear(0), 0, MonthDay{0, 0}, ColorDepth::FULL, 0);
    EXPECT_NE(sequenceOf(none, 12, 22).find(rgb(NO_COVER_COLOR)), std::string::npos);
    EXPECT_EQ(sequenceOf(yearText(engineYear(0), 0, MonthDay{0, 0}, ColorDepth::BASIC, 0), 12, 22),
              "\x1b[97;100m");
}

// The heat map gets the counts of the days, the other pairs left out, and the marked
// day when it is one, with its words for the legend.
TEST(CliCalendarTests, PictureHoldsTheDaysAndTheMarkedDay) {
    const YearCounts year = tiesYear();
    const YearPicture picture = yearPicture(year, OPTION_ALLOW_FLIP, MonthDay{2, 29});
    for (int month = 1; month <= MONTH_COUNT; ++month) {
        for (int day = 1; day <= DAY_COUNT; ++day) {
            const MonthDay date{month, day};
            EXPECT_EQ(picture.counts[month - 1][day - 1],
                      isCalendarDay(date) ? static_cast<int>(countOn(year, date)) : YEAR_NO_DATE);
        }
    }
    EXPECT_EQ(picture.todayMonth, 2);
    EXPECT_EQ(picture.todayDay, 29);
    EXPECT_EQ(picture.title, "Lösungen je Tag, mit Rückseiten");
    EXPECT_EQ(picture.markText, "29. Februar: 7 Lösungen, Rang 2 von 366, sehr schwer");
    EXPECT_EQ(yearPicture(year, 0, MonthDay{2, 30}).todayMonth, 0);
    EXPECT_EQ(yearPicture(year, 0, MonthDay{0, 0}).title, "Lösungen je Tag, ohne Rückseiten");
}

}  // namespace
