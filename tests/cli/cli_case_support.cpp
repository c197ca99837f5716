#include "tests/cli/cli_case_support.h"

#include "cli/run.h"
#include "tests/cli/capture_console.h"

CliRun runWords(const std::vector<std::string>& words, const CalendarDate& today, Screen screen,
                bool outputFails, const Environment& environment) {
    resetCaptureConsole();
    captureConsole.environment = environment;
    captureConsole.terminal = screen != Screen::PIPE;
    captureConsole.colors = ColorDepth::FULL;
    captureConsole.outputFails = outputFails;
    if (screen != Screen::PIPE) {
        captureConsole.environment.emplace_back(
            "TERM", screen == Screen::DUMB_TERMINAL ? "dumb" : "xterm-256color");
    }
    const int status = runCli(words, today);
    return CliRun{status, captureConsole.output, captureConsole.messages};
}

std::vector<std::string> wordsOf(const std::string& line) {
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start < line.size()) {
        std::size_t end = line.find(' ', start);
        end = end == std::string::npos ? line.size() : end;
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
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::size_t columnsOf(const std::string& text) {
    std::size_t columns = 0;
    for (const char c : text) {
        columns += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return columns;
}

std::filesystem::path pathOfUtf8(const std::string& text) {
    return std::filesystem::path(
        std::u8string(reinterpret_cast<const char8_t*>(text.data()), text.size()));
}

std::vector<std::vector<std::string>> tsvRows(const std::string& output) {
    std::vector<std::vector<std::string>> rows;
    const std::vector<std::string> lines = linesOf(output);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::vector<std::string> fields;
        std::size_t start = 0;
        for (;;) {
            const std::size_t end = lines[i].find('\t', start);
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
