// The rows of the terminal solver's case table: its words, the exit status, and what
// it writes to standard output and to standard error, run in-process with the
// capturing console (cli_case_tests.cpp runs them). Each theme's rows are a table of
// their own (cli_cases_*.cpp); a row is named after its words.
#pragma once

#include "tests/cli/cli_case_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

struct Check {
    // FITS: no line ends in a space or passes 80 columns (or the number in text), as
    // text for a person, its colours' escape sequences taking none.
    enum Kind { EXACT, LINE, NO_LINE, LINE_COUNT, FITS } kind;
    std::string text;  // the text, a pattern for one line, or the number of lines
};

using Expect = std::vector<Check>;

inline Check exact(std::string text) { return Check{Check::EXACT, std::move(text)}; }
inline Check line(std::string pattern) { return Check{Check::LINE, std::move(pattern)}; }
inline Check noLine(std::string pattern) { return Check{Check::NO_LINE, std::move(pattern)}; }
inline Check lineCount(int count) { return Check{Check::LINE_COUNT, std::to_string(count)}; }
inline Check fits() { return Check{Check::FITS, "80"}; }
inline Check fitsIn(int columns) { return Check{Check::FITS, std::to_string(columns)}; }

inline const Expect NOTHING = {exact("")};

// A row's words: "1 1 --flip" is split at its blanks, {"24 Dez"} is taken word for word
// (one argument with a blank, as a script passes "$datum"). "{dir}" stands for a fresh
// folder of the row's own.
struct Words {
    std::vector<std::string> list;
    Words() = default;
    Words(const char* line) : list(wordsOf(line)) {}
    Words(std::initializer_list<std::string> each) : list(each) {}
};

constexpr CalendarDate DAY{2026, 12, 24};

// What few rows need: another today, a terminal, variables of the environment, a file
// the run leaves behind (in the words' spelling).
struct Setting {
    CalendarDate today = DAY;
    Screen screen = Screen::PIPE;
    Environment environment = {};
    std::string writes = {};
    int terminalColumns = 0;  // the width the screen reports, when it is no pipe
};

struct CliCase {
    Words words;
    int status;
    Expect output = NOTHING;
    Expect messages = NOTHING;
    Setting setting = {};
    std::string name = {};  // given by named()
};

using CaseTable = std::vector<CliCase>;

// The rows, each named after its words (and its screen and environment, where a
// row has them), made unique by a number where two rows share their words.
CaseTable named(CaseTable rows);

// The gtest name of a row: the name named() gave it.
std::string caseName(const ::testing::TestParamInfo<CliCase>& info);

// A row as gtest shows it: its command line.
void PrintTo(const CliCase& row, std::ostream* out);

// Bad usage: status 2, nothing on standard output, and the fault's line.
inline CliCase usage(Words words, const std::string& message) {
    return CliCase{std::move(words), 2, NOTHING, {line("^datumstafel-cli: " + message)}};
}

class CliCases : public ::testing::TestWithParam<CliCase> {
protected:
    void SetUp() override;
    void TearDown() override;
    // The row's folder as the solver's words spell it, in UTF-8.
    std::string dir() const;

private:
    std::filesystem::path folder;
};

// The patterns and texts that rows of more than one theme share.
inline const std::string WORKED =
    R"(^1\t1\t1\t1\tApr,Mai,Jun,Okt,Nov,Dez\t22,23,29,30,31\t19,20,24,25,26\t8,10,15,16,17\t)"
    R"(6,11,12,13,18\tMär,Sep,3,4,5\tFeb,Jul,Aug,2,9\t7,14,21,27,28\t1\tGH$)";
inline const std::string UNCOVERED_1_6 = R"(^1\t6\t0\t0\t\t\t\t\t\t\t\t\t1\t$)";
inline const std::string POINTER_1_6 = R"(^Mit --flip \(Teile umgedreht\) gibt es 24 Lösungen\.$)";
inline const std::string SOLVE_HEADER =
    R"(^month\tday\tflip\tfound\tA\tB\tC\tD\tE\tF\tG\tH\tcalendar_day\tturned$)";
inline const std::string HINT_HEADER =
    R"(^month\tday\tflip\tfound\tA\tB\tC\tD\tE\tF\tG\tH\tcalendar_day\tturned\tseed\tremaining$)";
inline const std::string HINT_2026 =
    R"(^1\t25\t1\t1\t1,2,3,8,9,10\t\t6,13,19,20,26\t\t\tApr,Mai,Jun,Okt,4\t\t\t1\tC\t2026\t1$)";
inline const std::string FIRST_RANK = R"(^Rang 1 von 366 \(1 = am schwersten\): keine Lösung$)";
inline const std::string ESCAPE = "\x1b\\[";
inline const std::string WRITTEN =
    R"(^datumstafel-cli: '.*' geschrieben, [0-9]+ × [0-9]+ Pixel\.$)";
