// The terminal solver's answers held against each other: the year's counts and ranks
// against the counts of every date, headings against the year, hints against the
// covers their seed and their pieces give, laid pieces against the list of covers.
#include "tests/cli/cli_case_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr CalendarDate DAY{2026, 12, 24};

// The first 12 fields of a tsv line: the date, flip, found and the eight pieces,
// without the time.
std::string withoutTime(const std::vector<std::string>& fields) {
    std::string text;
    for (std::size_t i = 0; i < 12 && i < fields.size(); ++i) {
        text += (i == 0 ? "" : "\t") + fields[i];
    }
    return text;
}

int count(const std::string& text, const std::string& part) {
    int found = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++found;
    }
    return found;
}

// The board of a text output: from its first line of box drawing to the blank line.
std::string boardOf(const std::string& output) {
    const std::size_t start = output.find("┌");
    const std::size_t end = output.find("\n\n", start);
    return start == std::string::npos ? "" : output.substr(start, end - start);
}

// Piece letters in a board, upper case or lower case, as " X " in their cells, or as
// " X'" when the piece lies turned over.
int letters(const std::string& board, char first, char last) {
    int found = 0;
    for (std::size_t i = 1; i + 1 < board.size(); ++i) {
        if (board[i] >= first && board[i] <= last && board[i - 1] == ' ' &&
            (board[i + 1] == ' ' || board[i + 1] == '\'')) {
            ++found;
        }
    }
    return found;
}

std::vector<std::string> with(std::vector<std::string> words,
                              const std::vector<std::string>& more) {
    words.insert(words.end(), more.begin(), more.end());
    return words;
}

// The --piece words that lay the pieces a hint text names ("Lege C auf 6, 13, 19.",
// "Lege E umgedreht auf 6, 7, 13, 19, 20.").
std::vector<std::string> piecesOfHint(const std::string& output) {
    std::vector<std::string> pieces;
    for (const std::string& line : linesOf(output)) {
        if (line.starts_with("Lege ") && line.ends_with(".")) {
            std::string cells = line.substr(line.find(" auf ") + std::string(" auf ").size());
            cells.pop_back();
            cells.erase(std::remove(cells.begin(), cells.end(), ' '), cells.end());
            pieces.push_back("--piece=" + cells);
        }
    }
    return pieces;
}

TEST(CliYearTests, CountsAndRanksAreThoseOfEveryDate) {
    for (const bool flip : {false, true}) {
        const std::vector<std::string> flipWord =
            flip ? std::vector<std::string>{"--flip"} : std::vector<std::string>{};
        const CliRun year = runWords(with({"--calendar", "--format=tsv"}, flipWord), DAY);
        const CliRun all = runWords(with({"--all", "--count", "--format=tsv"}, flipWord), DAY);
        EXPECT_EQ(year.status, flip ? 0 : 1);
        EXPECT_EQ(linesOf(year.output)[0], "month\tday\tflip\tcount\trank");
        std::map<std::string, std::string> counts;  // of the calendar days in --all
        for (const auto& row : tsvRows(all.output)) {
            if (row[4] == "1") {
                counts[row[0] + "/" + row[1]] = row[3];
            }
        }
        const auto days = tsvRows(year.output);
        ASSERT_EQ(days.size(), 366u);
        std::uint64_t total = 0;
        int first = 0;
        for (const auto& day : days) {
            int fewer = 0;
            for (const auto& other : days) {
                fewer += std::stoul(other[3]) < std::stoul(day[3]) ? 1 : 0;
            }
            EXPECT_EQ(counts[day[0] + "/" + day[1]], day[3]) << day[0] << "/" << day[1];
            EXPECT_EQ(day[4], std::to_string(fewer + 1)) << day[0] << "/" << day[1];
            EXPECT_EQ(day[2], flip ? "1" : "0");
            counts.erase(day[0] + "/" + day[1]);
            total += std::stoul(day[3]);
            first += day[4] == "1" ? 1 : 0;
        }
        EXPECT_TRUE(counts.empty()) << "calendar days of --all missing from the year";
        EXPECT_EQ(total, flip ? 24405u : 1059u);
        EXPECT_EQ(first, flip ? 1 : 61);
        EXPECT_NE(year.output.find("\n2\t29\t"), std::string::npos);
        EXPECT_EQ(year.output.find("\n2\t30\t"), std::string::npos);
    }
}

TEST(CliYearTests, EveryDateSolvedAndCounted) {
    struct Case {
        bool flip;
        int status;
        int uncovered;
        std::uint64_t covers;
    };
    for (const Case& c : {Case{false, 1, 61, 1111}, Case{true, 0, 0, 25061}}) {
        const std::vector<std::string> flipWord =
            c.flip ? std::vector<std::string>{"--flip"} : std::vector<std::string>{};
        const CliRun solved = runWords(with({"--all", "--format=tsv"}, flipWord), DAY);
        EXPECT_EQ(solved.status, c.status);
        int uncovered = 0;
        int calendarDays = 0;
        int empty = 0;
        const auto rows = tsvRows(solved.output);
        EXPECT_EQ(rows.size(), 372u);
        for (const auto& row : rows) {
            uncovered += row[3] == "0" ? 1 : 0;
            calendarDays += row[13] == "1" ? 1 : 0;
            empty += row[3] == "0" && withoutTime(row).ends_with("\t\t\t\t\t\t\t\t") ? 1 : 0;
        }
        EXPECT_EQ(uncovered, c.uncovered);
        EXPECT_EQ(calendarDays, 366);
        EXPECT_EQ(empty, c.uncovered);

        const CliRun counted = runWords(with({"--all", "--count", "--format=tsv"}, flipWord), DAY);
        EXPECT_EQ(counted.status, c.status);
        std::uint64_t covers = 0;
        int zero = 0;
        for (const auto& row : tsvRows(counted.output)) {
            covers += std::stoul(row[3]);
            zero += row[3] == "0" ? 1 : 0;
        }
        EXPECT_EQ(tsvRows(counted.output).size(), 372u);
        EXPECT_EQ(covers, c.covers);
        EXPECT_EQ(zero, c.uncovered);
    }
}

// The count and rank of a date in the year's tsv: "49 Lösungen" and "Rang 135".
struct YearPlace {
    std::string covers;
    std::string rank;
};

YearPlace placeInYear(const std::string& month, const std::string& day, bool flip) {
    const CliRun year = runWords(
        flip ? wordsOf("--calendar --format=tsv --flip") : wordsOf("--calendar --format=tsv"), DAY);
    for (const auto& row : tsvRows(year.output)) {
        if (row[0] == month && row[1] == day) {
            return YearPlace{row[3] == "0"   ? "keine Lösung"
                             : row[3] == "1" ? "1 Lösung"
                                             : row[3] + " Lösungen",
                             "Rang " + row[4] + " von 366"};
        }
    }
    return YearPlace{"no day of the year", ""};
}

// The first line of a heading gives the count of the year's tsv, the second its rank.
TEST(CliYearTests, HeadingsGiveTheYearsCountAndRank) {
    for (const char* words : {"1 1 --flip", "12 22 --flip", "12 22", "2 29", "10 6 --flip"}) {
        const std::vector<std::string> date = wordsOf(words);
        const bool flip = date.size() > 2;
        const YearPlace place = placeInYear(date[0], date[1], flip);
        const std::vector<std::string> lines = linesOf(runWords(date, DAY).output);
        ASSERT_GE(lines.size(), 2u);
        const std::string wanted =
            place.covers.starts_with("keine") ? place.covers : "gelöst, " + place.covers;
        EXPECT_TRUE(lines[0].ends_with(": " + wanted)) << words << ": " << lines[0];
        EXPECT_TRUE(lines[1].starts_with(place.rank + " (1 = am schwersten): "))
            << words << ": " << lines[1];
    }
}

// The day marked without a date is today: on a day without a cover, one with one
// cover, one with many, 29 February of a leap year and the last day of the year.
TEST(CliYearTests, TodayIsMarkedWithItsCountAndRank) {
    constexpr const char* MONTHS[] = {"Januar",    "Februar", "März",     "April",
                                      "Mai",       "Juni",    "Juli",     "August",
                                      "September", "Oktober", "November", "Dezember"};
    for (const CalendarDate today :
         {CalendarDate{2026, 1, 6}, CalendarDate{2026, 12, 25}, CalendarDate{2026, 12, 24},
          CalendarDate{2028, 2, 29}, CalendarDate{2026, 12, 31}}) {
        const CliRun year = runWords({"--calendar"}, today);
        const YearPlace place =
            placeInYear(std::to_string(today.month), std::to_string(today.day), false);
        const std::string wanted = "* " + std::to_string(today.day) + ". " +
                                   MONTHS[today.month - 1] + ": " + place.covers + ", " +
                                   place.rank;
        EXPECT_EQ(year.status, 1);
        EXPECT_NE(("\n" + year.output).find("\n" + wanted), std::string::npos) << wanted << "\n"
                                                                               << year.output;
        EXPECT_EQ(count(year.output, "*"), 2) << today.month << "/" << today.day;
    }
}

TEST(CliYearTests, TheMarkedDayStandsInItsColumn) {
    const CliRun year = runWords(wordsOf("--calendar --flip 12 22"), DAY);
    int dayLines = 0;
    bool marked = false;
    for (const std::string& line : linesOf(year.output)) {
        dayLines += line.size() > 4 && line[2] == '.' && line[3] == ' ' &&
                            (line[0] == ' ' || (line[0] >= '0' && line[0] <= '9'))
                        ? 1
                        : 0;
        if (line.starts_with("22.") && line.ends_with("  49*")) {
            marked = columnsOf(line) == 3 + 55 + 5;
        }
    }
    EXPECT_EQ(dayLines, 31);
    EXPECT_TRUE(marked) << year.output;
    EXPECT_EQ(count(year.output, "*"), 2);
}

TEST(CliDayTests, WithoutADateTheDayIsToday) {
    for (const CalendarDate today : {CalendarDate{2026, 12, 24}, CalendarDate{2028, 2, 29},
                                     CalendarDate{2026, 12, 31}, CalendarDate{2027, 1, 1}}) {
        const CliRun none = runWords({}, today);
        const CliRun named = runWords({"heute"}, today);
        const CliRun numbers =
            runWords({std::to_string(today.month), std::to_string(today.day)}, today);
        EXPECT_EQ(none.output, named.output);
        EXPECT_EQ(none.output, numbers.output);
        EXPECT_EQ(none.status, numbers.status);
    }
}

TEST(CliBoardTests, EveryPieceCellShowsItsLetter) {
    const CliRun solved = runWords(wordsOf("11 3 --flip"), DAY);
    EXPECT_EQ(letters(boardOf(solved.output), 'A', 'H'), 41);
    const CliRun laid = runWords(wordsOf("12 24 --piece=16,17,18,23,25"), DAY);
    EXPECT_EQ(letters(boardOf(laid.output), 'd', 'd'), 5);
    EXPECT_EQ(letters(boardOf(laid.output), 'A', 'H'), 36);
}

TEST(CliListTests, TheFirstCoverListedIsTheOneSolved) {
    const auto listed = tsvRows(runWords(wordsOf("1 1 --list --format=tsv"), DAY).output);
    const auto solved = tsvRows(runWords(wordsOf("1 1 --format=tsv"), DAY).output);
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(withoutTime(listed[0]), withoutTime(solved[0]));
    EXPECT_NE(withoutTime(listed[0]), withoutTime(listed[1]));
}

TEST(CliLaidTests, CompletionsAreCoversOfTheDateWithThePiecesLaid) {
    std::set<std::string> covers;
    for (const auto& row : tsvRows(runWords(wordsOf("12 24 --list --format=tsv"), DAY).output)) {
        covers.insert(withoutTime(row));
    }
    const auto completed =
        tsvRows(runWords(wordsOf("12 24 --piece=16,17,18,23,25 --format=tsv"), DAY).output);
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0][7], "1,4,1");
    EXPECT_EQ(covers.count(withoutTime(completed[0])), 1u);

    const CliRun withA =
        runWords(wordsOf("12 24 --flip --piece=Jan,Feb,Mär,Jul,Aug,Sep --list --format=tsv"), DAY);
    std::set<std::string> distinct;
    for (const auto& row : tsvRows(withA.output)) {
        EXPECT_EQ(row[4], "0,0,0");
        distinct.insert(withoutTime(row));
    }
    EXPECT_EQ(tsvRows(withA.output).size(), 6u);
    EXPECT_EQ(distinct.size(), 6u);
    const CliRun twoListed =
        runWords(wordsOf("12 24 --flip --piece=Jan,Feb,Mär,Jul,Aug,Sep --list --limit=2"), DAY);
    EXPECT_EQ(count(twoListed.output, " a "), 12);
}

TEST(CliHintTests, ASeedGivesTheSameHintAndItsNextCommandOneMore) {
    const std::vector<std::string> words = wordsOf("1 25 --flip --hint=3 --seed=2026");
    const CliRun hint = runWords(words, DAY);
    EXPECT_EQ(runWords(words, DAY).output, hint.output);
    EXPECT_EQ(letters(boardOf(hint.output), 'A', 'H'), 16);

    const std::string next = linesOf(hint.output).back();
    const std::string prefix = "Ein Teil mehr: datumstafel-cli ";
    ASSERT_TRUE(next.starts_with(prefix)) << next;
    const CliRun more = runWords(wordsOf(next.substr(prefix.size())), DAY);
    const std::vector<std::string> shown = piecesOfHint(hint.output);
    const std::vector<std::string> shownMore = piecesOfHint(more.output);
    EXPECT_EQ(more.status, 0);
    ASSERT_EQ(shownMore.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(shownMore.begin(), shownMore.begin() + 3), shown);

    // Laid where the hint says, the pieces leave the covers it counted.
    const CliRun laid = runWords(with(wordsOf("1 25 --flip --count"), shown), DAY);
    EXPECT_EQ(laid.output, "25. Januar, mit Rückseiten, 3 Teile gelegt: 1 Lösung\n");
}

TEST(CliHintTests, ADrawnSeedIsShownAndGivesTheSameHintAgain) {
    const CliRun drawn = runWords(wordsOf("5 5 --hint=2"), DAY);
    const std::string line = linesOf(drawn.output)[0];
    const std::string seed = line.substr(line.rfind(' ') + 1);
    ASSERT_TRUE(line.find(": 2 Teile als Hinweis, Zufallszahl ") != std::string::npos) << line;
    EXPECT_EQ(runWords(wordsOf("5 5 --hint=2 --seed=" + seed), DAY).output, drawn.output);

    const CliRun tsv = runWords(wordsOf("5 5 --hint --format=tsv"), DAY);
    const std::string start = "datumstafel-cli: Zufallszahl ";
    ASSERT_TRUE(tsv.messages.starts_with(start)) << tsv.messages;
    const std::string tsvSeed =
        tsv.messages.substr(start.size(), tsv.messages.find(',') - start.size());
    const CliRun again = runWords(wordsOf("5 5 --hint --format=tsv --seed=" + tsvSeed), DAY);
    EXPECT_EQ(again.messages, "");
    EXPECT_EQ(withoutTime(tsvRows(again.output)[0]), withoutTime(tsvRows(tsv.output)[0]));
}

TEST(CliHintTests, HintsWithPiecesLaidShowThemToo) {
    const CliRun one =
        runWords(wordsOf("12 24 --flip --piece=Jan,Feb,Mär,Jul,Aug,Sep --hint --seed=1"), DAY);
    EXPECT_EQ(piecesOfHint(one.output).size(), 1u);
    EXPECT_EQ(count(one.output, " a "), 6);
    const CliRun all =
        runWords(wordsOf("12 24 --flip --piece=Jan,Feb,Mär,Jul,Aug,Sep --hint=8 --seed=1"), DAY);
    EXPECT_EQ(piecesOfHint(all.output).size(), 7u);
    const auto two =
        tsvRows(runWords(wordsOf("12 24 --flip --piece=Jan,Feb,Mär,Jul,Aug,Sep --hint=2 --seed=1 "
                                 "--format=tsv"),
                         DAY)
                    .output);
    ASSERT_EQ(two.size(), 1u);
    EXPECT_EQ(two[0][4], "0,0,0");
    int placed = 0;
    for (std::size_t i = 4; i < 12; ++i) {
        placed += two[0][i].empty() ? 0 : 1;
    }
    EXPECT_EQ(placed, 3);
}

TEST(CliLaidTests, EightPiecesLaidAreCheckedAndFoundInTheList) {
    const std::vector<std::string> pieces =
        piecesOfHint(runWords(wordsOf("1 1 --flip --hint=8 --seed=9"), DAY).output);
    ASSERT_EQ(pieces.size(), 8u);
    const CliRun checked = runWords(with(wordsOf("1 1 --flip"), pieces), DAY);
    EXPECT_EQ(checked.status, 0);
    EXPECT_EQ(linesOf(checked.output)[0],
              "1. Januar, mit Rückseiten, 8 Teile gelegt: richtig gelöst");
    const std::string second = linesOf(checked.output)[1];
    const std::string start = "Das ist Lösung ";
    ASSERT_TRUE(second.starts_with(start) && second.ends_with(" von 64, wie --list sie zählt."))
        << second;
    const std::size_t place = std::stoul(second.substr(start.size()));
    EXPECT_EQ(letters(boardOf(checked.output), 'a', 'h'), 41);

    const auto listed = tsvRows(runWords(wordsOf("1 1 --flip --list --format=tsv"), DAY).output);
    const auto asTsv =
        tsvRows(runWords(with(wordsOf("1 1 --flip --format=tsv"), pieces), DAY).output);
    ASSERT_GE(listed.size(), place);
    ASSERT_EQ(asTsv.size(), 1u);
    EXPECT_EQ(withoutTime(asTsv[0]), withoutTime(listed[place - 1]));
    EXPECT_EQ(runWords(with(wordsOf("1 1 --flip --count --format=tsv"), pieces), DAY).output,
              "month\tday\tflip\tcount\tcalendar_day\n1\t1\t1\t1\t1\n");
}

// Standard output that takes nothing, as a full disk: status 3 and, on standard
// error, what failed and why, whatever the command would have ended with.
TEST(CliOutputTests, OutputThatCannotBeWrittenEndsWithStatusThree) {
    for (const char* words : {"1 1", "1 6", "--all --format=tsv", "--help"}) {
        const CliRun run = runWords(wordsOf(words), DAY, Screen::PIPE, true);
        EXPECT_EQ(run.status, 3) << words;
        EXPECT_EQ(run.output, "") << words;
        EXPECT_EQ(run.messages,
                  "datumstafel-cli: Die Ausgabe ließ sich nicht schreiben.\n"
                  "Kein Platz mehr auf dem Datenträger.\n")
            << words;
    }
}

// --all stops at the first write that fails, not after the 372 dates: with --debug each
// date's message on standard error pushes the lines before it out, so the first line
// fails at the second date, and no date after it is answered for no one.
TEST(CliOutputTests, AllStopsAtTheFirstWriteThatFails) {
    for (const bool readerGone : {false, true}) {
        const CliRun run =
            runWords(wordsOf("--all --debug"), DAY, Screen::PIPE, true, {}, readerGone);
        EXPECT_EQ(run.status, 3);
        EXPECT_EQ(count(run.messages, "Fertig nach "), 2) << run.messages;
    }
}

// A reader that went away early (... | head -3) took what it wanted: the status is 3
// as for a full disk, and standard error stays empty.
TEST(CliOutputTests, AReaderThatWentAwayIsToldNothing) {
    for (const char* words : {"1 1", "1 6", "--all --format=tsv", "1 25 --flip --list", "--help"}) {
        const CliRun run = runWords(wordsOf(words), DAY, Screen::PIPE, true, {}, true);
        EXPECT_EQ(run.status, 3) << words;
        EXPECT_EQ(run.output, "") << words;
        EXPECT_EQ(run.messages, "") << words;
    }
}

}  // namespace
