// The solver's messages against arguments built to break them: escape sequences,
// carriage returns, bidirectional overrides, bytes that are no UTF-8, wide and
// combining characters, apostrophes, a megabyte of text, each in every place of a
// command line, then a seeded sweep of random command lines made of them. Whatever
// comes in, every line of standard error fits 80 columns as a terminal counts them and
// holds nothing that would steer the terminal.
#include "tests/cli/cli_case_support.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

constexpr CalendarDate DAY{2026, 12, 24};

std::string repeated(const std::string& text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i) {
        result += text;
    }
    return result;
}

const std::vector<std::string> NASTY = {
    "\x1b]0;Titel\a",                    // retitles the terminal
    "\x1b[2J\x1b[H",                     // clears the screen
    "Dez\r24 \x1b[1A",                   // writes over the line, moves up
    "abc\b\b\bXYZ",                      // backspaces
    std::string("\t\n\v\f\x00\x7f", 6),  // other C0 controls and DEL
    "\xc2\x9b"
    "31m\xc2\x9d"
    "0;x\xc2\x9c",  // C1: CSI, OSC, ST
    "\x9b"
    "31m",                                // the same as a lone byte: no UTF-8
    "\u202Egnp.exe",                      // right-to-left override
    "\u2066x\u2067y\u2068z\u2069\u202C",  // isolates, pop
    "\u200F\u061C\u2028\u2029",           // marks and separators
    repeated("\xff\xfe", 60),             // bytes that are no UTF-8
    "\xed\xa0\x80\xc0\xaf\xe2\x82",       // a surrogate, an overlong form, cut short
    repeated("日本語", 40),               // wide
    repeated("😀", 50),                    // wide emoji
    repeated("e\u0301", 100),             // combining marks
    "Jürgen's 'Tafel' und ''",            // apostrophes
    repeated("'", 30),
    repeated("…", 100),
    "\\e\\x1b\\u202E",          // escapes written by hand
    std::string(1 << 20, 'x'),  // a megabyte
};

// The places of an argument in a command line: "@" stands for it.
const std::vector<std::string> PLACES = {
    "@",
    "@ 24",
    "Dez @",
    "1 @",
    "1 2 @",
    "--@",
    "-@",
    "--format=@",
    "--color=@",
    "--list --limit=@ 1 1",
    "--hint --seed=@ 1 1",
    "--hint=@ 1 1",
    "--png=x.png --size=@ 1 1",
    "--piece=@ 12 24",
    "--piece=Jan,@ 12 24",
    "--piece=1,2,3,4,@ 12 24",
    "--all @",
    "-- @",
    "--calendar @",
    "--seed=@ 1 1",
    "--limit=@ 1 1",
    "--png=a.png --svg=@ 1 1",
    "--count --png=@ 1 1",
};

std::vector<std::string> placed(const std::string& place, const std::string& argument) {
    std::vector<std::string> words = wordsOf(place);
    for (std::string& word : words) {
        const std::size_t at = word.find('@');
        if (at != std::string::npos) {
            word.replace(at, 1, argument);
        }
    }
    return words;
}

std::string shownCommand(const std::vector<std::string>& words) {
    std::string command;
    for (const std::string& word : words) {
        command += " [" + printableText(word.substr(0, 60)) + "]";
    }
    return command;
}

// Every line of standard error fits and steers nothing; the empty string when so.
std::string faultsOf(const CliRun& run) {
    if (const std::string steering = steeringIn(run.messages); !steering.empty()) {
        return "could steer a terminal: " + steering;
    }
    for (const std::string& line : linesOf(run.messages)) {
        if (columnsOf(line) > 80) {
            return "a line of " + std::to_string(columnsOf(line)) + " columns: " + line;
        }
    }
    return "";
}

TEST(CliMessagesTests, EveryNastyArgumentInEveryPlace) {
    for (const std::string& place : PLACES) {
        for (const std::string& argument : NASTY) {
            const std::vector<std::string> words = placed(place, argument);
            const CliRun run = runWords(words, DAY);
            EXPECT_EQ(run.status, 2) << shownCommand(words) << "\n" << run.messages;
            EXPECT_EQ(faultsOf(run), "") << shownCommand(words);
        }
    }
}

// A picture whose name cannot be written names it in the same way.
TEST(CliMessagesTests, APictureNamedNastily) {
    for (const std::string& argument : NASTY) {
        const std::vector<std::string> words = {"1", "1", "--svg=/nicht-da/" + argument + ".svg"};
        const CliRun run = runWords(words, DAY);
        EXPECT_EQ(run.status, 3) << shownCommand(words);
        EXPECT_EQ(faultsOf(run), "") << shownCommand(words);
    }
}

// Random command lines of those arguments, of their pieces and of words the solver
// knows, in random order; the seed is fixed, so a failure comes back.
TEST(CliMessagesTests, ASweepOfRandomCommandLines) {
    const std::vector<std::string> known = {
        "--flip",
        "--count",
        "--list",
        "--hint",
        "--calendar",
        "--debug",
        "--format=tsv",
        "--color=never",
        "--limit=",
        "--seed=",
        "--piece=",
        "--size=",
        "--png=",
        "--",
        "1",
        "12",
        "24",
        "Dez",
        "24.12.",
        "31.02.",
        "=",
        "'",
        ",",
    };
    std::mt19937 random(20261224);
    const auto pick = [&random](std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
    };
    // A random part of a nasty argument, at most a few hundred bytes of it.
    const auto nastyPart = [&]() {
        const std::string& whole = NASTY[pick(NASTY.size() - 1)];  // not the megabyte
        const std::size_t start = whole.empty() ? 0 : pick(whole.size());
        return whole.substr(start, pick(300) + 1);
    };
    int refused = 0;
    for (int round = 0; round < 3000; ++round) {
        std::vector<std::string> words;
        const std::size_t count = pick(5) + 1;
        for (std::size_t i = 0; i < count; ++i) {
            switch (pick(3)) {
            case 0:
                words.push_back(nastyPart());
                break;
            case 1:
                words.push_back(known[pick(known.size())] + nastyPart());
                break;
            default:
                words.push_back(known[pick(known.size())]);
                break;
            }
        }
        for (std::string& word : words) {
            // A picture only ever into a folder that is not there, never onto standard
            // output or into the working folder.
            if (word.starts_with("--png=")) {
                word.insert(6, "/nicht-da/");
            }
        }
        const CliRun run = runWords(words, DAY);
        refused += run.status == 2 ? 1 : 0;
        ASSERT_EQ(faultsOf(run), "") << "round " << round << ":" << shownCommand(words);
    }
    EXPECT_GT(refused, 2000) << "the sweep should mostly reach the messages";
}

}  // namespace
