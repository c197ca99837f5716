#include "cli/console.h"

#include <cerrno>
#include <cstring>

#ifdef _WIN32
#include <windows.h>

#include <shellapi.h>
#else
#include <unistd.h>
#include <csignal>
#endif

namespace {

constexpr std::size_t FLUSH_SIZE = 16 * 1024;

struct StreamState {
    std::string pending;
    bool failed;
#ifdef _WIN32
    HANDLE handle;
    bool console;
    DWORD error;
#else
    int descriptor;
    int error;
#endif
};

struct Console {
    StreamState streams[2];
    ColorDepth colors;  // what standard output shows
#ifdef _WIN32
    DWORD formerMode;  // of the console of standard output
    bool modeChanged;
    WORD formerAttributes;
    bool attributesChanged;
#endif
};

Console console;

StreamState& stateOf(Stream stream) { return console.streams[stream == Stream::OUTPUT ? 0 : 1]; }

#ifdef _WIN32

bool isConsole(HANDLE handle) {
    DWORD mode = 0;
    return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
           GetFileType(handle) == FILE_TYPE_CHAR && GetConsoleMode(handle, &mode) != 0;
}

// Wine's console accepts ENABLE_VIRTUAL_TERMINAL_PROCESSING but stores the escape
// sequences as characters, which then wrap lines and reach the terminal cut apart.
bool isWine() {
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

// Writes count units by as many calls of write (a Windows write function over the
// stream's handle) as it takes; false, with the error kept, when one fails or writes
// nothing.
template <typename Unit, typename Write>
bool writeInParts(StreamState& state, const Unit* units, std::size_t count, Write write) {
    std::size_t done = 0;
    while (done < count) {
        DWORD written = 0;
        if (write(units + done, static_cast<DWORD>(count - done), &written) == 0 || written == 0) {
            state.error = GetLastError();
            return false;
        }
        done += written;
    }
    return true;
}

bool writeWide(StreamState& state, std::string_view text) {
    const int size = static_cast<int>(text.size());
    const int wide = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
    std::wstring buffer(static_cast<std::size_t>(wide), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, buffer.data(), wide);
    return writeInParts(state, buffer.data(), buffer.size(),
                        [&](const wchar_t* part, DWORD length, DWORD* written) {
                            return WriteConsoleW(state.handle, part, length, written, nullptr);
                        });
}

// SGR parameters as console attributes: 0 the former colours, 30-37 and 90-97 the
// text, 40-47 and 100-107 the background. ANSI counts red, green, blue from bit 0,
// the console blue, green, red.
WORD attributesOf(std::string_view parameters, WORD attributes) {
    std::size_t start = 0;
    while (start <= parameters.size()) {
        std::size_t end = parameters.find(';', start);
        end = end == std::string_view::npos ? parameters.size() : end;
        int value = 0;
        for (std::size_t i = start; i < end; ++i) {
            value = value * 10 + (parameters[i] - '0');
        }
        const auto basic = [](int ansi, bool bright) {
            return static_cast<WORD>(((ansi & 1) << 2) | (ansi & 2) | ((ansi & 4) >> 2) |
                                     (bright ? 8 : 0));
        };
        if (value == 0) {
            attributes = console.formerAttributes;
        } else if ((value >= 30 && value <= 37) || (value >= 90 && value <= 97)) {
            attributes = static_cast<WORD>((attributes & ~0x0F) | basic(value % 10, value >= 90));
        } else if ((value >= 40 && value <= 47) || (value >= 100 && value <= 107)) {
            attributes =
                static_cast<WORD>((attributes & ~0xF0) | (basic(value % 10, value >= 100) << 4));
        }
        start = end + 1;
    }
    return attributes;
}

// For a console without escape processing: the text between sequences is written,
// each SGR sequence becomes the console's text attributes.
bool writeWithAttributes(StreamState& state, std::string_view text) {
    WORD attributes = console.formerAttributes;
    while (!text.empty()) {
        const std::size_t escape = text.find("\x1b[");
        if (escape != 0) {
            if (!writeWide(state, text.substr(0, escape))) {
                return false;
            }
            if (escape == std::string_view::npos) {
                break;
            }
            text.remove_prefix(escape);
        }
        const std::size_t end = text.find('m');
        if (end == std::string_view::npos) {
            break;  // never written by the solver
        }
        attributes = attributesOf(text.substr(2, end - 2), attributes);
        SetConsoleTextAttribute(state.handle, attributes);
        console.attributesChanged = true;
        text.remove_prefix(end + 1);
    }
    return true;
}

// A console gets UTF-16; a pipe or a file the UTF-8 bytes, with Windows line ends.
bool writeAll(StreamState& state, std::string_view text) {
    if (state.handle == nullptr || state.handle == INVALID_HANDLE_VALUE) {
        state.error = ERROR_INVALID_HANDLE;
        return false;
    }
    if (state.console) {
        return &state == &console.streams[0] && console.colors == ColorDepth::BASIC
                   ? writeWithAttributes(state, text)
                   : writeWide(state, text);
    }
    std::string bytes;
    bytes.reserve(text.size() + text.size() / 32);
    for (const char c : text) {
        if (c == '\n') {
            bytes += '\r';
        }
        bytes += c;
    }
    return writeInParts(state, bytes.data(), bytes.size(),
                        [&](const char* part, DWORD length, DWORD* written) {
                            return WriteFile(state.handle, part, length, written, nullptr);
                        });
}

void openWindowsConsole() {
    StreamState& out = console.streams[0];
    StreamState& err = console.streams[1];
    out.handle = GetStdHandle(STD_OUTPUT_HANDLE);
    err.handle = GetStdHandle(STD_ERROR_HANDLE);
    out.console = isConsole(out.handle);
    err.console = isConsole(err.handle);
    if (!out.console) {
        console.colors = ColorDepth::NONE;
        return;
    }
    CONSOLE_SCREEN_BUFFER_INFO info{};
    console.formerAttributes =
        GetConsoleScreenBufferInfo(out.handle, &info) != 0 ? info.wAttributes : 0x07;
    GetConsoleMode(out.handle, &console.formerMode);
    const DWORD mode =
        console.formerMode | ENABLE_PROCESSED_OUTPUT | ENABLE_VIRTUAL_TERMINAL_PROCESSING;
    const bool escapes = mode == console.formerMode || SetConsoleMode(out.handle, mode) != 0;
    console.modeChanged = escapes && mode != console.formerMode;
    console.colors = escapes && !isWine() ? ColorDepth::FULL : ColorDepth::BASIC;
}

#else

bool writeAll(StreamState& state, std::string_view text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t written = ::write(state.descriptor, text.data() + done, text.size() - done);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            state.error = written < 0 ? errno : ENOSPC;
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    return true;
}

#endif

}  // namespace

void openConsole() {
    console = Console{};
#ifdef _WIN32
    openWindowsConsole();
#else
    // A reader that went away makes write fail with EPIPE, which is then reported.
    std::signal(SIGPIPE, SIG_IGN);
    console.streams[0].descriptor = STDOUT_FILENO;
    console.streams[1].descriptor = STDERR_FILENO;
    console.colors = isatty(STDOUT_FILENO) != 0 ? ColorDepth::FULL : ColorDepth::NONE;
#endif
}

void flushStream(Stream stream) {
    StreamState& state = stateOf(stream);
    if (!state.failed && !state.pending.empty() && !writeAll(state, state.pending)) {
        state.failed = true;
    }
    state.pending.clear();
}

void writeText(Stream stream, std::string_view text) {
    StreamState& state = stateOf(stream);
    if (state.failed) {
        return;  // the rest could only be written out of order
    }
    state.pending += text;
    if (stream == Stream::MESSAGES) {
        // Messages come out in their place among the text already written.
        flushStream(Stream::OUTPUT);
        flushStream(Stream::MESSAGES);
    } else if (state.pending.size() >= FLUSH_SIZE) {
        flushStream(Stream::OUTPUT);
    }
}

bool closeConsole() {
    flushStream(Stream::OUTPUT);
    flushStream(Stream::MESSAGES);
#ifdef _WIN32
    const HANDLE out = console.streams[0].handle;
    if (console.attributesChanged) {
        SetConsoleTextAttribute(out, console.formerAttributes);
    }
    if (console.modeChanged) {
        SetConsoleMode(out, console.formerMode);
    }
#endif
    return !console.streams[0].failed;
}

std::string outputFault() {
    const auto error = console.streams[0].error;
#ifdef _WIN32
    switch (error) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return "kein Platz mehr auf dem Datenträger";
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA:
        return "der Empfänger hat die Leitung geschlossen";
    case ERROR_INVALID_HANDLE:
        return "keine Standardausgabe";
    default:
        return "Windows-Fehler " + std::to_string(error);
    }
#else
    switch (error) {
    case ENOSPC:
        return "kein Platz mehr auf dem Datenträger";
    case EPIPE:
        return "der Empfänger hat die Leitung geschlossen";
    case EBADF:
        return "keine Standardausgabe";
    default:
        return "Systemfehler " + std::to_string(error) + ", " + std::strerror(error);
    }
#endif
}

bool outputIsTerminal() {
#ifdef _WIN32
    return console.streams[0].console;
#else
    return isatty(STDOUT_FILENO) != 0;
#endif
}

ColorDepth terminalColors() { return console.colors; }

std::vector<std::string> argumentWords(int argc, char** argv) {
    std::vector<std::string> words;
#ifdef _WIN32
    (void)argc;
    (void)argv;
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    for (int i = 1; wide != nullptr && i < count; ++i) {
        const int length = lstrlenW(wide[i]);
        const int size =
            WideCharToMultiByte(CP_UTF8, 0, wide[i], length, nullptr, 0, nullptr, nullptr);
        std::string word(static_cast<std::size_t>(size), '\0');
        WideCharToMultiByte(CP_UTF8, 0, wide[i], length, word.data(), size, nullptr, nullptr);
        words.push_back(word);
    }
    LocalFree(wide);
#else
    for (int i = 1; i < argc; ++i) {
        words.emplace_back(argv[i]);
    }
#endif
    return words;
}
