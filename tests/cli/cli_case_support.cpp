/*
 * Runs the solver in-process on a capturing console and takes its text apart for checks. A run
 * sets up the one global console, gathers the environment, calls the solver and copies out what
 * was recorded, so runs must follow one another and not overlap. The other functions keep no
 * state: they split command lines and output, look for bytes that would disturb a terminal, and
 * turn texts into paths or folder names.
 */
#include "tests/cli/cli_case_support.h"

#include "cli/console.h"
#include "cli/run.h"
#include "tests/cli/capture_console.h"

CliRun runWords(const std::vector<std::string>& words, const CalendarDate& today, Screen screen,
                bool outputFails, const Environment& environment, bool readerGone,
                int terminalColumns) {
    // Comes before the settings below, since the console is shared and would otherwise carry over
    // what an earlier run left.
    resetCaptureConsole();
    Environment variables = environment;
    captureConsole.terminal = screen != Screen::PIPE;
    captureConsole.colors = screen == Screen::CONSOLE             ? ScreenColors::ANY
                            : screen == Screen::ATTRIBUTE_CONSOLE ? ScreenColors::ATTRIBUTES
                                                                  : ScreenColors::NAMED;
    captureConsole.columns = terminalColumns;
    captureConsole.outputFails = outputFails;
    captureConsole.readerGone = readerGone;
    if (screen == Screen::TERMINAL || screen == Screen::DUMB_TERMINAL) {
        // Appended last, so a TERM that the caller passes in the environment wins over this one.
        variables.emplace_back("TERM", screen == Screen::DUMB_TERMINAL ? "dumb" : "xterm-256color");
    }
    // The first of two values of one name counts, as in a process's environment.
    CliEnvironment seen{};
    // Walks backwards so that the first entry of a name is written last: TERM=a, TERM=b stores b,
    // then a.
    for (auto it = variables.rbegin(); it != variables.rend(); ++it) {
        const auto& [name, value] = *it;
        // A name not listed here is dropped without a word; a variable newly read by the solver
        // needs its own branch.
        std::string* slot = name == "DATUMSTAFEL_FLIP" ? &seen.flip
                            : name == "NO_COLOR"       ? &seen.noColor
                            : name == "TERM"           ? &seen.term
                            : name == "COLORTERM"      ? &seen.colorTerm
                            : name == "COLUMNS"        ? &seen.columns
                            : name == "XDG_DATA_HOME"  ? &seen.dataHome
                            : name == "HOME"           ? &seen.home
                            : name == "APPDATA"        ? &seen.appData
                                                       : nullptr;
        if (slot != nullptr) {
            *slot = value;
        }
    }
    // The :: reaches the function that the parameter of the same name hides.
    seen.terminalColumns = ::terminalColumns();  // as the program reads its environment
    const int status = runCli(words, today, seen);
    return CliRun{status, captureConsole.output, captureConsole.messages};
}

std::vector<std::string> wordsOf(const std::string& line) {
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start < line.size()) {
        std::size_t end = line.find(' ', start);
        end = end == std::string::npos ? line.size() : end;
        // Skips the empty word between two neighbouring blanks, or at a leading one.
        if (end > start) {
            words.push_back(line.substr(start, end - start));
        }
        start = end + 1;
    }
    return words;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        end = end == std::string::npos ? text.size() : end;
        // Empty lines are kept, but a final line feed opens no further line: "a\n\nb\n" gives "a",
        // "", "b".
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::string steeringIn(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const std::string where = " at byte " + std::to_string(i);
        // A tab counts as a control byte too, so tsv output does not pass.
        if ((byte < 0x20 && byte != '\n') || byte == 0x7F) {
            return "control byte " + std::to_string(byte) + where;
        }
        // The length of the character from its first byte, then its code.
        const std::size_t length = byte < 0x80                   ? 1
                                   : byte >= 0xC2 && byte < 0xE0 ? 2
                                   : byte >= 0xE0 && byte < 0xF0 ? 3
                                   : byte >= 0xF0 && byte < 0xF5 ? 4
                                                                 : 0;
        // Length 0 means a byte that cannot begin a character; the second test keeps the loop
        // below inside the text.
        if (length == 0 || i + length > text.size()) {
            return "no UTF-8" + where;
        }
        // Keeps the payload bits of the first byte: for "ä" (C3 A4) 0xC3 & 0x1F is 3, and 3 << 6 |
        // 0x24 gives 0xE4.
        char32_t code = byte & (0xFFu >> (length == 1 ? 0 : length + 1));
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return "no UTF-8" + where;
            }
            code = (code << 6) | (next & 0x3Fu);
        }
        // The smallest code that needs each length, so overlong forms fail: E0 80 80 decodes to 0,
        // below 0x800.
        constexpr char32_t LEAST[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < LEAST[length] || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000)) {
            return "no UTF-8" + where;
        }
        if ((code >= 0x80 && code < 0xA0) || code == 0x061C || code == 0x200E || code == 0x200F ||
            (code >= 0x2028 && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069)) {
            return "character " + std::to_string(code) + where;
        }
        i += length;
    }
    return "";
}

std::filesystem::path pathOfUtf8(const std::string& text) {
    // char8_t marks the bytes as UTF-8; plain char would be read in the system's own encoding on
    // Windows.
    return std::filesystem::path(
        std::u8string(reinterpret_cast<const char8_t*>(text.data()), text.size()));
}

std::vector<std::vector<std::string>> tsvRows(const std::string& output) {
    std::vector<std::vector<std::string>> rows;
    const std::vector<std::string> lines = linesOf(output);
    // Starts below the header, so empty output or a header alone gives no rows.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::vector<std::string> fields;
        std::size_t start = 0;
        for (;;) {
            const std::size_t end = lines[i].find('\t', start);
            // Without a further tab substr cuts at the line's end, so an empty last field is kept:
            // "1\t" gives "1" and "".
            fields.push_back(lines[i].substr(start, end - start));
            if (end == std::string::npos) {
                break;
            }
            start = end + 1;
        }
        rows.push_back(fields);
    }
    return rows;
}

std::string replaced(std::string text, const std::string& folder) {
    const std::string mark = "{dir}";
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at)) {
        text.replace(at, mark.size(), folder);
        // Steps over the inserted folder; one that itself held the mark would otherwise be
        // replaced forever.
        at += folder.size();
    }
    return text;
}
