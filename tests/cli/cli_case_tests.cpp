// The terminal solver as a whole, one row per command (the tables are cli_cases_*.cpp):
// its words and today's date, the exit status, and what it writes to standard output
// and to standard error, run in-process with the capturing console, natively and in
// the Windows build.
//
// Every row also holds to what is true of every command: standard error has no line
// that ends in a space or passes 80 columns (as a terminal counts them), and nothing
// that would steer a terminal; bad usage names the fault with the argument quoted in
// its first line, gives the usage, and prints nothing else.
#include "tests/cli/cli_case_table.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <map>
// GCC 12 takes a member of std::regex's automaton for uninitialized at -O2 with the
// sanitizers (a false alarm inside the library).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>
#pragma GCC diagnostic pop
#include <string>
#include <vector>

#include <unistd.h>  // getpid, on Windows too

namespace {

// The letters of a name: ASCII letters and digits as they are, umlauts spelled out,
// anything else one underscore between words.
std::string nameOf(const std::string& text) {
    static const std::map<std::string, std::string> SPELLED = {
        {"ä", "ae"}, {"ö", "oe"}, {"ü", "ue"}, {"Ä", "Ae"}, {"Ö", "Oe"}, {"Ü", "Ue"}, {"ß", "ss"}};
    std::string name;
    bool gap = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        std::string letters;
        if (std::isalnum(byte) != 0 && byte < 0x80) {
            letters = text.substr(i, 1);
        } else if (i + 1 < text.size() && SPELLED.count(text.substr(i, 2)) != 0) {
            letters = SPELLED.at(text.substr(i, 2));
            ++i;
        }
        if (letters.empty()) {
            gap = !name.empty();
            continue;
        }
        if (gap) {
            name += '_';
            gap = false;
        }
        name += letters;
    }
    return name;
}

// No line ends in a space, none passes 80 columns.
std::string unfit(const char* stream, const std::string& text, std::size_t columns = 80) {
    for (const std::string& each : linesOf(text)) {
        if (!each.empty() && each.back() == ' ') {
            return std::string(stream) + " has a line that ends in a space: '" + each + "'\n";
        }
        // The colours' sequences take no room on the screen.
        std::string shown;
        for (std::size_t i = 0; i < each.size(); ++i) {
            if (each.compare(i, 2, "\x1b[") == 0 && each.find('m', i) != std::string::npos) {
                i = each.find('m', i);
            } else {
                shown += each[i];
            }
        }
        if (columnsOf(shown) > columns) {
            return std::string(stream) + " has a line wider than " + std::to_string(columns) +
                   " columns: '" + shown + "'\n";
        }
    }
    return "";
}

// Serves both LINE and NO_LINE, which differ only in what they make of the answer.
bool matchesSomeLine(const std::string& text, const std::string& pattern) {
    // Built once for all lines, in the default ECMAScript syntax; the row on a random seed needs
    // that for its \1, which demands the same number twice. A malformed pattern throws
    // std::regex_error here, at run time, and so shows up as a failure of its row rather than of
    // the build.
    const std::regex expression(pattern);
    // Taking the lines one by one makes ^ and $ the ends of a line and keeps a pattern from
    // reaching across two of them.
    for (const std::string& each : linesOf(text)) {
        // The expression works on bytes. A whole character such as × or » matches as its sequence
        // of bytes, but a dot takes a single byte, and a class like [»«] would match halves of
        // characters; hence the rows write »|« instead.
        if (std::regex_search(each, expression)) {
            return true;
        }
    }
    // Also the answer for empty text, which has no lines: LINE then fails and NO_LINE passes,
    // whatever the pattern.
    return false;
}

// What of the checks the text fails, one line each; empty when it passes them all.
std::string failures(const char* stream, const std::string& text, const Expect& checks) {
    std::string found;
    for (const Check& check : checks) {
        switch (check.kind) {
        case Check::EXACT:
            if (text != check.text) {
                found += std::string(stream) + " is not exactly the text expected\n";
            }
            break;
        case Check::LINE:
            if (!matchesSomeLine(text, check.text)) {
                found += std::string(stream) + " lacks a line /" + check.text + "/\n";
            }
            break;
        case Check::NO_LINE:
            if (matchesSomeLine(text, check.text)) {
                found += std::string(stream) + " has a line /" + check.text + "/\n";
            }
            break;
        case Check::FITS:
            found += unfit(stream, text, std::stoul(check.text));
            break;
        case Check::LINE_COUNT:
            if (std::to_string(linesOf(text).size()) != check.text) {
                found += std::string(stream) + " has " + std::to_string(linesOf(text).size()) +
                         " lines, not " + check.text + "\n";
            }
            break;
        }
    }
    return found;
}

// For the failure report. The quotes show where each argument begins and ends: {"24 Dez"} appears
// as '24 Dez' and wordsOf("24 Dez") as '24' '24-style' separate words, while an empty argument
// stays visible as ''.
std::string commandOf(const std::vector<std::string>& words) {
    std::string command = "datumstafel-cli";
    for (const std::string& word : words) {
        command += " '" + word + "'";
    }
    return command;
}

}  // namespace

CaseTable named(CaseTable rows) {
    constexpr std::size_t LONGEST = 48;  // a long name is cut, and numbered if need be
    std::map<std::string, int> seen;
    for (CliCase& row : rows) {
        std::string text = "no words";
        if (!row.words.list.empty()) {
            text.clear();
            for (const std::string& word : row.words.list) {
                text += replaced(word, "") + " ";
            }
        }
        if (row.setting.screen == Screen::TERMINAL) {
            text += " on a terminal";
        } else if (row.setting.screen == Screen::DUMB_TERMINAL) {
            text += " on a dumb terminal";
        } else if (row.setting.screen == Screen::CONSOLE) {
            text += " on a console";
        } else if (row.setting.screen == Screen::ATTRIBUTE_CONSOLE) {
            text += " on an attribute console";
        }
        if (row.setting.terminalColumns != 0) {
            text += " of " + std::to_string(row.setting.terminalColumns) + " columns";
        }
        for (const auto& [variable, value] : row.setting.environment) {
            text += " with " + variable + " " + (value.empty() ? "empty" : value);
        }
        std::string name = nameOf(text);
        if (name.empty()) {
            name = "words_without_letters";
        }
        if (name.size() > LONGEST) {
            name = name.substr(0, LONGEST);
            while (name.back() == '_') {
                name.pop_back();
            }
        }
        const int count = ++seen[name];
        row.name = count == 1 ? name : name + "_" + std::to_string(count);
    }
    return rows;
}

std::string caseName(const ::testing::TestParamInfo<CliCase>& info) { return info.param.name; }

void PrintTo(const CliCase& row, std::ostream* out) { *out << commandOf(row.words.list); }

// A folder of the row's own, and the one the picture goes into inside it.
void CliCases::SetUp() {
    folder = std::filesystem::temp_directory_path() /
             ("datumstafel-cli-" + std::to_string(getpid()) + "-" + GetParam().name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string& writes = GetParam().setting.writes;
    if (!writes.empty()) {
        std::filesystem::create_directories(pathOfUtf8(replaced(writes, dir())).parent_path());
    }
}

void CliCases::TearDown() { std::filesystem::remove_all(folder); }

std::string CliCases::dir() const {
    const std::u8string name = folder.u8string();
    return std::string(name.begin(), name.end());
}

TEST_P(CliCases, StatusAndStreams) {
    const CliCase& row = GetParam();
    std::vector<std::string> words;
    for (const std::string& word : row.words.list) {
        words.push_back(replaced(word, dir()));
    }
    const CliRun result =
        runWords(words, row.setting.today, row.setting.screen, false, row.setting.environment,
                 false, row.setting.terminalColumns);

    std::string found = result.status == row.status
                            ? ""
                            : "status " + std::to_string(result.status) + ", not " +
                                  std::to_string(row.status) + "\n";
    found += failures("stdout", result.output, row.output);
    found += failures("stderr", result.messages, row.messages);
    found += unfit("stderr", result.messages);
    if (const std::string steering = steeringIn(result.messages); !steering.empty()) {
        found += "stderr could steer a terminal: " + steering + "\n";
    }
    if (row.status == 2) {
        found += failures("stderr", result.messages, {line("^Aufruf: datumstafel-cli")});
        const std::vector<std::string> lines = linesOf(result.messages);
        if (lines.empty() || lines[0].find('\'') == std::string::npos) {
            found += "stderr names no quoted detail in its first line\n";
        }
    }
    const std::string& writes = row.setting.writes;
    if (!writes.empty() && !std::filesystem::exists(pathOfUtf8(replaced(writes, dir())))) {
        found += "no file " + replaced(writes, dir()) + "\n";
    }
    if (found.empty()) {
        return;
    }
    const std::string report = commandOf(words) + "\n" + found + "--- stdout:\n" +
                               result.output.substr(0, 2000) + "--- stderr:\n" + result.messages;
    ADD_FAILURE() << report;
}
