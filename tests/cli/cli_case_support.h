// Runs of the whole terminal solver in-process, for the case table and the tests that
// compare two runs: the words and today's date go in, the status and what the
// capturing console recorded come out.
#pragma once

#include "cli/dates.h"
#include "cli/screen_text.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

// What standard output is: a pipe; a terminal with TERM=xterm-256color, or with
// TERM=dumb (the colours as their names say); a Windows console that processes escape
// sequences (any colour), or one that takes the basic colours as attributes.
enum class Screen { PIPE, TERMINAL, DUMB_TERMINAL, CONSOLE, ATTRIBUTE_CONSOLE };

struct CliRun {
    int status;
    std::string output;
    std::string messages;
};

// Variables of the environment the run sees, name and value; it sees no other.
using Environment = std::vector<std::pair<std::string, std::string>>;

// With outputFails every write to standard output fails, as on a full disk, or with
// readerGone too as into a pipe whose reader went away. A screen other than a pipe
// reports terminalColumns as its width (0: none).
CliRun runWords(const std::vector<std::string>& words, const CalendarDate& today,
                Screen screen = Screen::PIPE, bool outputFails = false,
                const Environment& environment = {}, bool readerGone = false,
                int terminalColumns = 0);

// The words of a command line split at its blanks: "1 1 --flip".
std::vector<std::string> wordsOf(const std::string& line);

// The lines of a text, without their line feeds.
std::vector<std::string> linesOf(const std::string& text);

// What in the text would steer a terminal, told for a failing test: a control byte
// other than a line feed, a byte that is no UTF-8, a C1 control or a character that
// sets the direction of text; empty when there is none. (Its columns: columnsOf, in
// cli/screen_text.h.)
std::string steeringIn(const std::string& text);

// The text with every "{dir}" in it replaced by folder: a row's words name its folder so.
std::string replaced(std::string text, const std::string& folder);

// A path given as UTF-8, as the solver takes it from its words.
std::filesystem::path pathOfUtf8(const std::string& text);

// The lines of tsv output below the header, each split at its tabs.
std::vector<std::vector<std::string>> tsvRows(const std::string& output);
