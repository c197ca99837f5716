// The year at a glance: the table of the year against each date counted live, ranks with
// shared places, the calendar as text for a person and as tsv.
#include "cli/year.h"

#include "cli/dates.h"
#include "engine/covers.h"
#include "engine/options.h"
#include "tests/cli/terminal_text.h"
#include "tests/support/date_text.h"

#include <gtest/gtest.h>

#include <algorithm>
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
        countYear(options, years[which]);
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
              "49 Lösungen, Rang 135 von 366");
    EXPECT_EQ(yearPlaceText(engineYear(OPTION_ALLOW_FLIP), MonthDay{1, 25}),
              "216 Lösungen, Rang 366 von 366");
    EXPECT_EQ(yearPlaceText(engineYear(0), MonthDay{12, 22}), "keine Lösung, Rang 1 von 366");
}

struct RankCase {
    MonthDay date;
    int rank;  // 0: no day of the calendar
    const char* place;
};

void PrintTo(const RankCase& c, std::ostream* out) { *out << c.date.month << "/" << c.date.day; }

class CliCalendarRankTest : public ::testing::TestWithParam<RankCase> {};

// Equal counts share the lowest rank of their group and the next count skips the
// places they take; pairs that are no days of the calendar neither take a place nor
// have one.
TEST_P(CliCalendarRankTest, TiesShareTheLowestPlace) {
    const YearCounts year = tiesYear();
    const RankCase& c = GetParam();
    if (c.rank != 0) {
        EXPECT_EQ(rankOn(year, c.date), c.rank);
    }
    EXPECT_EQ(yearPlaceText(year, c.date), c.place);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Year, CliCalendarRankTest, ::testing::Values(
    RankCase{{1, 1}, 1, "keine Lösung, Rang 1 von 366"},
    RankCase{{1, 2}, 2, "7 Lösungen, Rang 2 von 366"},
    RankCase{{1, 3}, 2, "7 Lösungen, Rang 2 von 366"},
    RankCase{{2, 29}, 2, "7 Lösungen, Rang 2 von 366"},
    RankCase{{1, 4}, 5, "9 Lösungen, Rang 5 von 366"},
    RankCase{{12, 31}, 6, "50 Lösungen, Rang 6 von 366"},
    RankCase{{2, 30}, 0, "keine Lösung, kein Kalendertag"},
    RankCase{{2, 31}, 0, "1 Lösung, kein Kalendertag"},
    RankCase{{4, 31}, 0, "3 Lösungen, kein Kalendertag"}));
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
// other pairs left out, each "month day flip count rank".
TEST(CliCalendarTests, TsvHasAHeaderAndALinePerDayOfTheYear) {
    for (const std::uint16_t options : BOTH_OPTIONS) {
        const std::vector<std::string> lines = linesOf(calendarTsv(tiesYear(), options));
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(1 + CALENDAR_DAY_COUNT));
        EXPECT_EQ(lines[0], "month\tday\tflip\tcount\trank");
        const std::string flip = options != 0 ? "1" : "0";
        EXPECT_EQ(lines[1], "1\t1\t" + flip + "\t0\t1");
        EXPECT_EQ(lines[2], "1\t2\t" + flip + "\t7\t2");
        EXPECT_EQ(lines[4], "1\t4\t" + flip + "\t9\t5");
        EXPECT_EQ(lines[60], "2\t29\t" + flip + "\t7\t2");
        EXPECT_EQ(lines[61], "3\t1\t" + flip + "\t50\t6");
        EXPECT_EQ(lines[366], "12\t31\t" + flip + "\t50\t6");
        for (const std::string& line : lines) {
            EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 4) << line;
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
        calendarText(year, OPTION_ALLOW_FLIP, MonthDay{12, 22}, ColorDepth::NONE);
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
    EXPECT_EQ(lines[0], "Lösungen je Tag, mit Rückseiten: wenige sind schwer, viele leicht");
    EXPECT_EQ(lines[2], "    Jan  Feb  Mär  Apr  Mai  Jun  Jul  Aug  Sep  Okt  Nov  Dez");
    EXPECT_EQ(lines[lines.size() - 3], "Am schwersten (7 Lösungen): 6. Oktober");
    EXPECT_EQ(lines[lines.size() - 2], "Am leichtesten (216 Lösungen): 25. Januar");
    EXPECT_EQ(lines.back(), "* 22. Dezember: 49 Lösungen, Rang 135 von 366");
}

// The ends name as many days as fit in 80 columns and count the rest; without a
// cover on some day the hardest day that has one is named too. A marked pair that is
// no day of the calendar is marked nowhere in the grid.
TEST(CliCalendarTests, TextNamesTheEndsOfTheYear) {
    const std::string text = calendarText(tiesYear(), 0, MonthDay{2, 30}, ColorDepth::NONE);
    const std::vector<std::string> lines = linesOf(text);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[lines.size() - 4], "Am schwersten (keine Lösung): 1. Januar");
    EXPECT_EQ(lines[lines.size() - 3],
              "Am schwersten lösbar (7 Lösungen): 2. Januar, 3. Januar, 29. Februar");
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

    EXPECT_EQ(linesOf(calendarText(tiesYear(), 0, MonthDay{0, 0}, ColorDepth::NONE)).back(),
              easiest);
}

struct DepthCase {
    ColorDepth depth;
    std::uint16_t options;
    MonthDay marked;
};

void PrintTo(const DepthCase& c, std::ostream* out) {
    *out << "depth " << static_cast<int>(c.depth) << " options " << c.options << " marked "
         << c.marked.month << "/" << c.marked.day;
}

class CliCalendarTextTest : public ::testing::TestWithParam<DepthCase> {};

// Colour changes only the look: without escape sequences the text is the plain one
// with a line of the colours' meaning added. Every line fits in 80 columns, and none
// ends in a space (a coloured one may end in a coloured space).
TEST_P(CliCalendarTextTest, ColoursAddOnlyEscapesAndTheirLegend) {
    const DepthCase& c = GetParam();
    const YearCounts& year = engineYear(c.options);
    const std::string plain = calendarText(year, c.options, c.marked, ColorDepth::NONE);
    const std::string coloured = calendarText(year, c.options, c.marked, c.depth);
    std::vector<std::string> lines = linesOf(withoutEscapes(coloured));
    const auto legend = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.rfind("Farben: ", 0) == 0;
    });
    if (c.depth == ColorDepth::NONE) {
        EXPECT_EQ(legend, lines.end());
    } else {
        ASSERT_NE(legend, lines.end());
        EXPECT_EQ(*legend, c.options == 0 ? "Farben:  schwer   mittel   leicht   keine Lösung "
                                          : "Farben:  schwer   mittel   leicht ");
        lines.erase(legend);
    }
    EXPECT_EQ(lines, linesOf(plain));
    for (const std::string& line : linesOf(coloured)) {
        EXPECT_LE(columnsOf(withoutEscapes(line)), 80u) << line;
        EXPECT_TRUE(line.empty() || line.back() != ' ') << line;
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Depths, CliCalendarTextTest, ::testing::Values(
    DepthCase{ColorDepth::NONE, 0, {12, 22}},
    DepthCase{ColorDepth::BASIC, 0, {2, 30}},
    DepthCase{ColorDepth::FULL, 0, {0, 0}},
    DepthCase{ColorDepth::NONE, OPTION_ALLOW_FLIP, {2, 29}},
    DepthCase{ColorDepth::BASIC, OPTION_ALLOW_FLIP, {12, 31}},
    DepthCase{ColorDepth::FULL, OPTION_ALLOW_FLIP, {1, 1}}));
// clang-format on

// The escape sequence just before a day's count.
std::string sequenceOf(const std::string& text, int month, int day) {
    const std::vector<std::string> lines = linesOf(text);
    const std::string& line = lines.at(static_cast<std::size_t>(2 + day));
    std::size_t at = line.find('.') + 1;
    for (int m = 1; m < month; ++m) {
        at = line.find("\x1b[0m", at) + 4;
    }
    const std::size_t start = line.find('\x1b', at);
    return line.substr(start, line.find('m', start) - start + 1);
}

// Full colour is the heat map's: the hardest day in its red, the easiest in its green,
// a day without a cover in grey; the basic depth gives red, yellow and green and for
// no cover grey, in SGR codes a console can show as attributes.
TEST(CliCalendarTests, ColoursRunFromHardToEasy) {
    const YearCounts& flipYear = engineYear(OPTION_ALLOW_FLIP);
    const std::string full =
        calendarText(flipYear, OPTION_ALLOW_FLIP, MonthDay{0, 0}, ColorDepth::FULL);
    const auto rgb = [](PictureColor color) {
        return ";48;2;" + std::to_string(color.red) + ";" + std::to_string(color.green) + ";" +
               std::to_string(color.blue) + "m";
    };
    EXPECT_NE(sequenceOf(full, 10, 6).find(rgb(heatColor(7, 7, 216))),
              std::string::npos);  // the fewest
    EXPECT_NE(sequenceOf(full, 1, 25).find(rgb(heatColor(216, 7, 216))),
              std::string::npos);  // the most
    EXPECT_NE(heatColor(7, 7, 216), heatColor(216, 7, 216));

    const std::string none = calendarText(engineYear(0), 0, MonthDay{0, 0}, ColorDepth::FULL);
    EXPECT_NE(sequenceOf(none, 12, 22).find(rgb(NO_COVER_COLOR)), std::string::npos);

    const std::string basic =
        calendarText(flipYear, OPTION_ALLOW_FLIP, MonthDay{0, 0}, ColorDepth::BASIC);
    EXPECT_EQ(sequenceOf(basic, 10, 6), "\x1b[97;41m");
    EXPECT_EQ(sequenceOf(basic, 1, 25), "\x1b[30;42m");
    EXPECT_EQ(sequenceOf(calendarText(engineYear(0), 0, MonthDay{0, 0}, ColorDepth::BASIC), 12, 22),
              "\x1b[97;100m");
}

// The heat map gets the counts of the days, the other pairs left out, and the marked
// day when it is one.
TEST(CliCalendarTests, PictureHoldsTheDaysAndTheMarkedDay) {
    const YearCounts year = tiesYear();
    const CalendarPicture picture = calendarPicture(year, OPTION_ALLOW_FLIP, MonthDay{2, 29});
    for (int month = 1; month <= MONTH_COUNT; ++month) {
        for (int day = 1; day <= DAY_COUNT; ++day) {
            const MonthDay date{month, day};
            EXPECT_EQ(
                picture.counts[month - 1][day - 1],
                isCalendarDay(date) ? static_cast<int>(countOn(year, date)) : CALENDAR_NO_DATE);
        }
    }
    EXPECT_EQ(picture.todayMonth, 2);
    EXPECT_EQ(picture.todayDay, 29);
    EXPECT_EQ(picture.title, "Lösungen je Tag, mit Rückseiten");
    EXPECT_EQ(calendarPicture(year, 0, MonthDay{2, 30}).todayMonth, 0);
    EXPECT_EQ(calendarPicture(year, 0, MonthDay{0, 0}).title, "Lösungen je Tag, ohne Rückseiten");
}

}  // namespace
