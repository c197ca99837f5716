// The terminal solver's answers held against each other: the year's counts and ranks
// against the counts of every date, headings against the year, hints against the
// covers their seed and their pieces give, laid pieces against the list of covers.
#include "cli/answers.h"
#include "cli/arguments.h"
#include "engine/options.h"
#include "tests/cli/cli_case_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Checks the solver against itself by two routes: answerOf and dateAnswerOf give structured
// answers, while runWords runs a whole command line and returns its status, output and messages.
// Small helpers turn printed text back into boards, letter counts and --piece words, so that what
// one command prints can be fed to the next or held against a structured answer. Tests that read a
// seed, a next command or a hint's pieces run the command that prints them first. The date here
// stands for today wherever a test passes no day of its own.
constexpr CalendarDate DAY{2026, 12, 24};

// The first 12 fields of a tsv line: the date, flip, found and the eight pieces,
// without the time.
std::string withoutTime(const std::vector<std::string>& fields) {
    std::string text;
    // The second bound lets a line of fewer than 12 fields through, joined as far as it goes, so a
    // short line shows up as a difference and not as a read past the end.
    for (std::size_t i = 0; i < 12 && i < fields.size(); ++i) {
        text += (i == 0 ? "" : "\t") + fields[i];
    }
    return text;
}

int count(const std::string& text, const std::string& part) {
    int found = 0;
    // The search resumes one byte after the last match, not behind it, so overlapping matches
    // count too: "aa" is found twice in "aaa".
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++found;
    }
    return found;
}

// The board of a text output: from its first line of box drawing to the blank line.
std::string boardOf(const std::string& output) {
    const std::size_t start = output.find("┌");
    const std::size_t end = output.find("\n\n", start);
    // Without a blank line after the board, end is npos and the length becomes huge, which substr
    // cuts to the end of the text. Without a board the result is empty, and letters then counts 0.
    return start == std::string::npos ? "" : output.substr(start, end - start);
}

// Piece letters in a board, upper case or lower case, as " X " in their cells, or as
// " X'" when the piece lies turned over.
int letters(const std::string& board, char first, char last) {
    int found = 0;
    // Starting at 1 and stopping one short of the end keeps both neighbours readable, also for an
    // empty board. The neighbours tell a piece from a label: the A of "Aug" is followed by a u and
    // does not count.
    for (std::size_t i = 1; i + 1 < board.size(); ++i) {
        if (board[i] >= first && board[i] <= last && board[i - 1] == ' ' &&
            (board[i + 1] == ' ' || board[i + 1] == '\'')) {
            ++found;
        }
    }
    return found;
}

// The first list is taken by value, so the caller's words stay as they were and the same list of
// pieces can be added to several commands.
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
            // Traced for "Lege C auf 6, 13, 19.": the text behind " auf " is "6, 13, 19.",
            // pop_back drops the full stop that the condition above has made sure of, and without
            // its blanks the rest gives "--piece=6,13,19".
            std::string cells = line.substr(line.find(" auf ") + std::string(" auf ").size());
            cells.pop_back();
            cells.erase(std::remove(cells.begin(), cells.end(), ' '), cells.end());
            pieces.push_back("--piece=" + cells);
        }
    }
    return pieces;
}

// A question about the year, or about one date of it.
Question questionOf(Task task, bool flip, MonthDay date = MonthDay{0, 0}) {
    // The braces set every field not named below to zero, so a question carries no laid pieces or
    // limits left to chance. The date 0/0 is for questions about the whole year.
    Question question{};
    question.task = task;
    question.options = flip ? OPTION_ALLOW_FLIP : 0;
    question.date = date;
    question.hintPieces = 1;
    return question;
}

TEST(CliYearTests, CountsAndRanksAreThoseOfEveryDate) {
    for (const bool flip : {false, true}) {
        const Answer year = answerOf(questionOf(Task::CALENDAR, flip));
        // The year counts as found with flips and not without them: 61 dates have no cover without
        // flips and none lacks one with them, as EveryDateSolvedAndCounted checks.
        EXPECT_EQ(year.found, flip);
        std::vector<std::uint32_t> counts;  // of the calendar days, counted date by date
        for (int month = 1; month <= MONTH_COUNT; ++month) {
            for (int day = 1; day <= DAY_COUNT; ++day) {
                const MonthDay date{month, day};
                const DateAnswer counted =
                    dateAnswerOf(date, questionOf(Task::COUNT, flip, date), year.year);
                // Held for all 12 × 31 = 372 settings of the board, so also for those such as 30
                // February that no calendar has. Those have a count but no rank, which the next
                // check expects as 0.
                EXPECT_EQ(countOn(year.year, date), counted.count) << month << "/" << day;
                EXPECT_EQ(counted.rank, isCalendarDay(date) ? rankOn(year.year, date) : 0);
                if (isCalendarDay(date)) {
                    counts.push_back(counted.count);
                }
            }
        }
        ASSERT_EQ(counts.size(), 366u);
        std::uint64_t total = 0;
        int first = 0;
        // A second pass, because a rank depends on the counts of all 366 days and these are
        // complete only after the first.
        for (int month = 1; month <= MONTH_COUNT; ++month) {
            for (int day = 1; day <= DAY_COUNT; ++day) {
                const MonthDay date{month, day};
                if (!isCalendarDay(date)) {
                    continue;
                }
                const std::uint32_t covers = countOn(year.year, date);
                // A rank is one more than the number of days with fewer covers, so days with equal
                // counts share it: if three days have 0 covers, all three rank 1 and the next day
                // ranks 4.
                const auto fewer = std::count_if(counts.begin(), counts.end(),
                                                 [&](std::uint32_t c) { return c < covers; });
                EXPECT_EQ(rankOn(year.year, date), fewer + 1) << month << "/" << day;
                total += covers;
                first += rankOn(year.year, date) == 1 ? 1 : 0;
            }
        }
        // Sums over the 366 calendar days. EveryDateSolvedAndCounted expects 25061 and 1111 over
        // all 372 dates, so the six dates outside the calendar account for 656 covers with flips
        // and 52 without.
        EXPECT_EQ(total, flip ? 24405u : 1059u);
        // Without flips the 61 days that have no cover share rank 1; with flips a single day has
        // the fewest covers.
        EXPECT_EQ(first, flip ? 1 : 61);
    }
}

TEST(CliYearTests, EveryDateSolvedAndCounted) {
    struct Case {
        bool flip;
        int uncovered;
        std::uint64_t covers;
    };
    for (const Case& c : {Case{false, 61, 1111}, Case{true, 0, 25061}}) {
        const YearCounts year = answerOf(questionOf(Task::CALENDAR, c.flip)).year;
        Totals solved{};
        Totals counted{};
        for (int month = 1; month <= MONTH_COUNT; ++month) {
            for (int day = 1; day <= DAY_COUNT; ++day) {
                const MonthDay date{month, day};
                // Solving and counting answer the same date separately, so a date that one finds
                // solvable and the other counts as 0 is named by the check below, before the
                // totals are compared.
                const DateAnswer solve =
                    dateAnswerOf(date, questionOf(Task::SOLVE, c.flip, date), year);
                const DateAnswer count =
                    dateAnswerOf(date, questionOf(Task::COUNT, c.flip, date), year);
                EXPECT_EQ(solve.found, count.count != 0) << month << "/" << day;
                addTo(solved, solve);
                addTo(counted, count);
            }
        }
        EXPECT_EQ(solved.uncovered[0], c.uncovered);
        // Index 0 of the totals runs over all 372 dates, index 1 over the 366 calendar days.
        // Covered and uncovered must add up to these, so no date is lost or added twice.
        EXPECT_EQ(solved.covered[0] + solved.uncovered[0], 372);
        EXPECT_EQ(solved.covered[1] + solved.uncovered[1], 366);
        EXPECT_EQ(counted.covers[0], c.covers);
        EXPECT_EQ(counted.uncovered[0], c.uncovered);
    }
}

// The count and rank of a date in the year: "49 Lösungen" and "Rang 135 von 366".
struct YearPlace {
    std::string covers;
    std::string rank;
};

// Takes the count and rank from the structured answer, not from printed text, so headings and the
// calendar are compared with something they did not print themselves. The year is worked out anew
// at each call, and month and day must be decimal numbers, or std::stoi throws.
YearPlace placeInYear(const std::string& month, const std::string& day, bool flip) {
    const Answer year = answerOf(questionOf(Task::CALENDAR, flip));
    const MonthDay date{std::stoi(month), std::stoi(day)};
    const std::uint32_t covers = countOn(year.year, date);
    return YearPlace{covers == 0   ? "keine Lösung"
                     : covers == 1 ? "1 Lösung"
                                   : std::to_string(covers) + " Lösungen",
                     "Rang " + std::to_string(rankOn(year.year, date)) + " von 366"};
}

// The first line of a heading gives the count of the year's tsv, the second its rank.
TEST(CliYearTests, HeadingsGiveTheYearsCountAndRank) {
    for (const char* words : {"1 1 --flip", "12 22 --flip", "12 22", "2 29", "10 6 --flip"}) {
        const std::vector<std::string> date = wordsOf(words);
        // A third word is taken to be --flip. A row with another option would need a different
        // test here, or its expected count would be that of the year with flips.
        const bool flip = date.size() > 2;
        const YearPlace place = placeInYear(date[0], date[1], flip);
        const std::vector<std::string> lines = linesOf(runWords(date, DAY).output);
        ASSERT_GE(lines.size(), 2u);
        // A day without a cover has no "gelöst" in its heading: "12 22" ends with ": keine
        // Lösung", "12 22 --flip" with ": gelöst, 49 Lösungen".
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
        EXPECT_EQ(year.status, 0);
        // The line break put before both texts ties the match to the start of a line, and lets the
        // first line of the output match as well.
        EXPECT_NE(("\n" + year.output).find("\n" + wanted), std::string::npos) << wanted << "\n"
                                                                               << year.output;
        // Two stars: the one that opens the line looked for above and the one behind the day's
        // count in the table.
        EXPECT_EQ(count(year.output, "*"), 2) << today.month << "/" << today.day;
    }
}

TEST(CliYearTests, TheMarkedDayStandsInItsColumn) {
    const CliRun year = runWords(wordsOf("--calendar --flip 12 22"), DAY);
    int dayLines = 0;
    bool marked = false;
    for (const std::string& line : linesOf(year.output)) {
        // Counts the table's lines " 1. " to "31. ". The length is tested first because the four
        // characters after it are read by index.
        dayLines += line.size() > 4 && line[2] == '.' && line[3] == ' ' &&
                            (line[0] == ' ' || (line[0] >= '0' && line[0] <= '9'))
                        ? 1
                        : 0;
        if (line.starts_with("22.") && line.ends_with("  49*")) {
            // The line opens with the three characters "22." and closes with the five of "  49*",
            // leaving 55 columns between them and 63 in all. A star that pushed the line wider
            // would fail here.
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
        // The numbers must give the same bytes as no date at all, so the output cannot tell how
        // the day was given. 29 February is tried in a leap year, as today has to be a real date.
        const CliRun numbers =
            runWords({std::to_string(today.month), std::to_string(today.day)}, today);
        EXPECT_EQ(none.output, named.output);
        EXPECT_EQ(none.output, numbers.output);
        EXPECT_EQ(none.status, numbers.status);
    }
}

TEST(CliBoardTests, EveryPieceCellShowsItsLetter) {
    const CliRun solved = runWords(wordsOf("11 3 --flip"), DAY);
    // The board has 12 months and 31 days, 43 cells. Two stay open for the date, so the eight
    // pieces cover 41.
    EXPECT_EQ(letters(boardOf(solved.output), 'A', 'H'), 41);
    const CliRun laid = runWords(wordsOf("12 24 --piece=16,17,18,23,25"), DAY);
    // A laid piece appears in lower case and the pieces the solver adds in upper case: 5 cells of
    // d and 36 of the others make the 41 again.
    EXPECT_EQ(letters(boardOf(laid.output), 'd', 'd'), 5);
    EXPECT_EQ(letters(boardOf(laid.output), 'A', 'H'), 36);
}

// Compares piece by piece at the same index, so two covers are the same only if each piece has the
// same column, row and orientation in both. Nothing else a cover may hold is looked at.
bool samePlacements(const Cover& a, const Cover& b) {
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        const Placement& p = a.placements[piece];
        const Placement& q = b.placements[piece];
        if (p.column != q.column || p.row != q.row || p.orientation != q.orientation) {
            return false;
        }
    }
    return true;
}

TEST(CliListTests, TheFirstCoverListedIsTheOneSolved) {
    const Answer listed = answerOf(questionOf(Task::LIST, false, MonthDay{1, 1}));
    const Answer solved = answerOf(questionOf(Task::SOLVE, false, MonthDay{1, 1}));
    // Has to be an ASSERT, since the lines below read the first two covers. 1 January has exactly
    // two without flips.
    ASSERT_EQ(listed.list.covers.size(), 2u);
    EXPECT_TRUE(samePlacements(listed.list.covers[0], solved.solve.cover));
    EXPECT_FALSE(samePlacements(listed.list.covers[0], listed.list.covers[1]));
}

// The question of the words, as the command line reads it.
Question questionOfWords(const std::string& line) {
    Request request{};
    Refusal refusal;
    // An EXPECT, because GoogleTest's fatal assertions work only in functions that return void.
    // After a refusal the test therefore goes on with whatever question the request holds, and the
    // message gives the refused line and the reason.
    EXPECT_EQ(parseArguments(wordsOf(line), DAY, CliEnvironment{}, request, refusal), Parsed::RUN)
        << line << ": " << refusal.message;
    return request.question;
}

TEST(CliLaidTests, CompletionsAreCoversOfTheDateWithThePiecesLaid) {
    const Answer all = answerOf(questionOfWords("12 24 --list"));
    const Answer completed = answerOf(questionOfWords("12 24 --piece=16,17,18,23,25"));
    ASSERT_TRUE(completed.found);
    // Placements are indexed by letter, A at 0, so 3 is D. Its cells 16, 17, 18, 23 and 25 begin
    // in the second column of the fifth row, which counted from 0 is column 1, row 4.
    const Placement d = completed.solve.cover.placements[3];
    EXPECT_EQ(std::vector<int>({d.column, d.row, d.orientation}), std::vector<int>({1, 4, 1}));
    // Exactly one match means both that the completed board is in the full list and that the list
    // does not repeat it.
    EXPECT_EQ(
        std::count_if(all.list.covers.begin(), all.list.covers.end(),
                      [&](const Cover& c) { return samePlacements(c, completed.solve.cover); }),
        1);

    const Answer withA =
        answerOf(questionOfWords("12 24 --flip --piece=Jan,Feb,Mär,Jul,Aug,Sep --list"));
    ASSERT_EQ(withA.list.covers.size(), 6u);
    for (std::size_t i = 0; i < withA.list.covers.size(); ++i) {
        const Placement a = withA.list.covers[i].placements[0];
        EXPECT_EQ(std::vector<int>({a.column, a.row, a.orientation}), std::vector<int>({0, 0, 0}));
        // Compares each cover with those before it, which takes every pair once: six covers make
        // 15 comparisons.
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_FALSE(samePlacements(withA.list.covers[i], withA.list.covers[j]))
                << i << " " << j;
        }
    }
    const CliRun twoListed =
        runWords(wordsOf("12 24 --flip --piece=Jan,Feb,Mär,Jul,Aug,Sep --list --limit=2"), DAY);
    // A covers six cells and two boards are listed, so 12 cells show its lower case letter.
    EXPECT_EQ(count(twoListed.output, " a "), 12);
}

TEST(CliHintTests, ASeedGivesTheSameHintAndItsNextCommandOneMore) {
    const std::vector<std::string> words = wordsOf("1 25 --flip --hint=3 --seed=2026");
    const CliRun hint = runWords(words, DAY);
    EXPECT_EQ(runWords(words, DAY).output, hint.output);
    // The three hinted pieces cover 16 cells between them. They count in upper case because none
    // of them was laid with --piece.
    EXPECT_EQ(letters(boardOf(hint.output), 'A', 'H'), 16);

    const std::string next = linesOf(hint.output).back();
    const std::string prefix = "Ein Teil mehr: datumstafel-cli ";
    ASSERT_TRUE(next.starts_with(prefix)) << next;
    // The rest of the line behind the prefix is run as it was printed, which shows that a user can
    // copy the command and get a working one.
    const CliRun more = runWords(wordsOf(next.substr(prefix.size())), DAY);
    const std::vector<std::string> shown = piecesOfHint(hint.output);
    const std::vector<std::string> shownMore = piecesOfHint(more.output);
    EXPECT_EQ(more.status, 0);
    ASSERT_EQ(shownMore.size(), 4u);
    // The first three pieces must be the same and in the same order, so asking for one more adds a
    // piece and never moves an earlier one. The size check above keeps begin() + 3 in range.
    EXPECT_EQ(std::vector<std::string>(shownMore.begin(), shownMore.begin() + 3), shown);

    // Laid where the hint says, the pieces leave the covers it counted.
    const CliRun laid = runWords(with(wordsOf("1 25 --flip --count"), shown), DAY);
    EXPECT_EQ(laid.output, "25. Januar, mit Rückseiten, 3 Teile gelegt: 1 Lösung\n");
}

TEST(CliHintTests, ADrawnSeedIsShownAndGivesTheSameHintAgain) {
    const CliRun drawn = runWords(wordsOf("5 5 --hint=2"), DAY);
    const std::string line = linesOf(drawn.output)[0];
    // The seed is the last word of the first line. It differs from run to run, so it has to be
    // read from the output before the hint can be asked for again.
    const std::string seed = line.substr(line.rfind(' ') + 1);
    ASSERT_TRUE(line.find(": 2 Teile als Hinweis, Zufallszahl ") != std::string::npos) << line;
    EXPECT_EQ(runWords(wordsOf("5 5 --hint=2 --seed=" + seed), DAY).output, drawn.output);

    const CliRun tsv = runWords(wordsOf("5 5 --hint --format=tsv"), DAY);
    const std::string start = "datumstafel-cli: Zufallszahl ";
    ASSERT_TRUE(tsv.messages.starts_with(start)) << tsv.messages;
    // In tsv the seed goes to standard error, between this opening and the first comma, and so
    // stays out of the table. Once --seed names it, nothing is reported, as the empty messages
    // below show.
    const std::string tsvSeed =
        tsv.messages.substr(start.size(), tsv.messages.find(',') - start.size());
    const CliRun again = runWords(wordsOf("5 5 --hint --format=tsv --seed=" + tsvSeed), DAY);
    EXPECT_EQ(again.messages, "");
    EXPECT_EQ(withoutTime(tsvRows(again.output)[0]), withoutTime(tsvRows(tsv.output)[0]));
}

TEST(CliHintTests, HintsWithPiecesLaidShowThemToo) {
    const CliRun one =
        runWords(wordsOf("12 24 --flip --piece=Jan,Feb,Mär,Jul,Aug,Sep --hint --seed=1"), DAY);
    // The text tells only what is new: the laid piece gets no "Lege" line, though its six cells
    // are on the board in lower case.
    EXPECT_EQ(piecesOfHint(one.output).size(), 1u);
    EXPECT_EQ(count(one.output, " a "), 6);
    const CliRun all =
        runWords(wordsOf("12 24 --flip --piece=Jan,Feb,Mär,Jul,Aug,Sep --hint=8 --seed=1"), DAY);
    // With one piece already laid, seven are left to hint at, so asking for eight gives seven and
    // no error.
    EXPECT_EQ(piecesOfHint(all.output).size(), 7u);
    const auto two =
        tsvRows(runWords(wordsOf("12 24 --flip --piece=Jan,Feb,Mär,Jul,Aug,Sep --hint=2 --seed=1 "
                                 "--format=tsv"),
                         DAY)
                    .output);
    ASSERT_EQ(two.size(), 1u);
    EXPECT_EQ(two[0][4], "Jan,Feb,Mär,Jul,Aug,Sep");
    int placed = 0;
    // Fields 4 to 11 are the pieces A to H, empty where a piece is not shown. The laid A and two
    // hinted pieces make 3.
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
    // std::stoul reads the digits and stops at the blank before "von". The number counts from 1,
    // hence place - 1 in the list below.
    const std::size_t place = std::stoul(second.substr(start.size()));
    // All 41 cells are in lower case, as every piece was laid and the solver added none.
    EXPECT_EQ(letters(boardOf(checked.output), 'a', 'h'), 41);

    const auto listed = tsvRows(runWords(wordsOf("1 1 --flip --list --format=tsv"), DAY).output);
    const auto asTsv =
        tsvRows(runWords(with(wordsOf("1 1 --flip --format=tsv"), pieces), DAY).output);
    ASSERT_GE(listed.size(), place);
    ASSERT_EQ(asTsv.size(), 1u);
    EXPECT_EQ(withoutTime(asTsv[0]), withoutTime(listed[place - 1]));
    // Eight laid pieces leave one cover, the board itself. Rank and band stay empty although 1
    // January is a calendar day, because pieces are laid.
    EXPECT_EQ(runWords(with(wordsOf("1 1 --flip --count --format=tsv"), pieces), DAY).output,
              "month\tday\tflip\tcount\tcalendar_day\trank\tband\n1\t1\t1\t1\t1\t\t\n");
}

// Standard output that takes nothing, as a full disk: status 3 and, on standard
// error, what failed and why, whatever the command would have ended with.
TEST(CliOutputTests, OutputThatCannotBeWrittenEndsWithStatusThree) {
    for (const char* words : {"1 1", "1 6", "--all --format=tsv", "--help"}) {
        // The fourth argument makes standard output fail. "1 6" would end with status 1 for a day
        // without a cover, and the failed write takes precedence over that.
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
        // Each answered date writes one such message, so two mean that the second date was still
        // answered and no third. Going through the whole year would give 372.
        EXPECT_EQ(count(run.messages, "Fertig nach "), 2) << run.messages;
    }
}

// A reader that went away early (... | head -3) took what it wanted: the status is 3
// as for a full disk, and standard error stays empty.
TEST(CliOutputTests, AReaderThatWentAwayIsToldNothing) {
    for (const char* words : {"1 1", "1 6", "--all --format=tsv", "1 25 --flip --list", "--help"}) {
        // The last argument makes the failure that of a reader that has gone. The same commands on
        // a full disk print two lines of explanation, so the empty messages here depend on telling
        // the two failures apart.
        const CliRun run = runWords(wordsOf(words), DAY, Screen::PIPE, true, {}, true);
        EXPECT_EQ(run.status, 3) << words;
        EXPECT_EQ(run.output, "") << words;
        EXPECT_EQ(run.messages, "") << words;
    }
}

}  // namespace

namespace {

// tsv is an interface: the same command gives the same bytes, with no time in them.
TEST(CliTsvTests, TheSameCommandGivesTheSameBytes) {
    for (const char* words :
         {"--all --flip --format=tsv", "--all --count --format=tsv",
          "1 25 --flip --list --format=tsv", "1 25 --flip --hint=3 --seed=7 --format=tsv",
          "--calendar --flip --format=tsv", "12 24 --piece=Jan,Feb,Mär,Jul,Aug,Sep --format=tsv"}) {
        const CliRun first = runWords(wordsOf(words), DAY);
        const CliRun second = runWords(wordsOf(words), DAY);
        EXPECT_EQ(first.output, second.output) << words;
        // Two fast runs could show the same time by chance, so the heading is searched for a
        // column of times as well. The tabs added at both ends let "ms" match as a whole name in
        // the first or last place too.
        EXPECT_EQ(("\t" + linesOf(first.output).at(0) + "\t").find("\tms\t"), std::string::npos)
            << words;
    }
}

}  // namespace
