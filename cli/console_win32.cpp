// The streams of a Windows console program: a console gets UTF-16 through
// WriteConsoleW, with escape sequences switched on, or with the basic colours as
// console attributes where the console keeps the sequences as characters; a pipe or
// a file gets the UTF-8 bytes with Windows line ends.
#include "cli/console_streams.h"

#include <windows.h>
#include <cstdlib>

namespace {

struct StreamHandle {
    HANDLE handle;
    bool console;
};

struct Streams {
    StreamHandle handles[2];
    DWORD error;        // of the last failed write to standard output
    ScreenColors colors;  // what standard output shows
    DWORD formerMode;   // of the console of standard output
    bool modeChanged;
    WORD formerAttributes;
    bool attributesChanged;
};

Streams streams;

StreamHandle& handleOf(Stream stream) { return streams.handles[stream == Stream::OUTPUT ? 0 : 1]; }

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
bool writeInParts(Stream stream, const Unit* units, std::size_t count, Write write) {
    std::size_t done = 0;
    while (done < count) {
        DWORD written = 0;
        if (write(units + done, static_cast<DWORD>(count - done), &written) == 0 || written == 0) {
            if (stream == Stream::OUTPUT) {
                streams.error = GetLastError();
            }
            return false;
        }
        done += written;
    }
    return true;
}

bool writeWide(Stream stream, std::string_view text) {
    const int size = static_cast<int>(text.size());
    const int wide = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
    std::wstring buffer(static_cast<std::size_t>(wide), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, buffer.data(), wide);
    const HANDLE handle = handleOf(stream).handle;
    return writeInParts(stream, buffer.data(), buffer.size(),
                        [&](const wchar_t* part, DWORD length, DWORD* written) {
                            return WriteConsoleW(handle, part, length, written, nullptr);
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
            attributes = streams.formerAttributes;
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
bool writeWithAttributes(std::string_view text) {
    WORD attributes = streams.formerAttributes;
    while (!text.empty()) {
        const std::size_t escape = text.find("\x1b[");
        if (escape != 0) {
            if (!writeWide(Stream::OUTPUT, text.substr(0, escape))) {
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
        SetConsoleTextAttribute(streams.handles[0].handle, attributes);
        streams.attributesChanged = true;
        text.remove_prefix(end + 1);
    }
    return true;
}

}  // namespace

void openStreams() {
    streams = Streams{};
    StreamHandle& out = streams.handles[0];
    StreamHandle& err = streams.handles[1];
    out.handle = GetStdHandle(STD_OUTPUT_HANDLE);
    err.handle = GetStdHandle(STD_ERROR_HANDLE);
    out.console = isConsole(out.handle);
    err.console = isConsole(err.handle);
    if (!out.console) {
        streams.colors = ScreenColors::NONE;
        return;
    }
    CONSOLE_SCREEN_BUFFER_INFO info{};
    streams.formerAttributes =
        GetConsoleScreenBufferInfo(out.handle, &info) != 0 ? info.wAttributes : 0x07;
    GetConsoleMode(out.handle, &streams.formerMode);
    const DWORD mode =
        streams.formerMode | ENABLE_PROCESSED_OUTPUT | ENABLE_VIRTUAL_TERMINAL_PROCESSING;
    const bool escapes = mode == streams.formerMode || SetConsoleMode(out.handle, mode) != 0;
    streams.modeChanged = escapes && mode != streams.formerMode;
    streams.colors = escapes && !isWine() ? ScreenColors::ANY : ScreenColors::ATTRIBUTES;
}

// A console gets UTF-16; a pipe or a file the UTF-8 bytes, with Windows line ends.
bool writeStream(Stream stream, std::string_view text) {
    const StreamHandle& target = handleOf(stream);
    if (target.handle == nullptr || target.handle == INVALID_HANDLE_VALUE) {
        if (stream == Stream::OUTPUT) {
            streams.error = ERROR_INVALID_HANDLE;
        }
        return false;
    }
    if (target.console) {
        return stream == Stream::OUTPUT && streams.colors == ScreenColors::ATTRIBUTES
                   ? writeWithAttributes(text)
                   : writeWide(stream, text);
    }
    std::string bytes;
    bytes.reserve(text.size() + text.size() / 32);
    for (const char c : text) {
        if (c == '\n') {
            bytes += '\r';
        }
        bytes += c;
    }
    return writeInParts(stream, bytes.data(), bytes.size(),
                        [&](const char* part, DWORD length, DWORD* written) {
                            return WriteFile(target.handle, part, length, written, nullptr);
                        });
}

void closeStreams() {
    const HANDLE out = streams.handles[0].handle;
    if (streams.attributesChanged) {
        SetConsoleTextAttribute(out, streams.formerAttributes);
    }
    if (streams.modeChanged) {
        SetConsoleMode(out, streams.formerMode);
    }
}

std::string streamFault() {
    switch (streams.error) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return "Kein Platz mehr auf dem Datenträger.";
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA:
    case ERROR_PIPE_NOT_CONNECTED:  // the reader went away before the first write
        return "Der Empfänger hat die Leitung geschlossen.";
    case ERROR_INVALID_HANDLE:
        return "Keine Standardausgabe.";
    default:
        return "Windows-Fehler " + std::to_string(streams.error) + ".";
    }
}

bool streamReaderGone() {
    return streams.error == ERROR_BROKEN_PIPE || streams.error == ERROR_NO_DATA ||
           streams.error == ERROR_PIPE_NOT_CONNECTED;
}

bool streamIsTerminal() { return streams.handles[0].console; }

ScreenColors streamColors() { return streams.colors; }

// The console window's width, not its buffer's, which is often far wider.
int streamColumns() {
    const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (!isConsole(out) || GetConsoleScreenBufferInfo(out, &info) == 0) {
        return 0;
    }
    return info.srWindow.Right - info.srWindow.Left + 1;
}

// wmain's arguments, which the C run-time splits from the UTF-16 command line.
std::vector<std::string> argumentWords(int argc, wchar_t** argv) {
    std::vector<std::string> words;
    for (int i = 1; i < argc; ++i) {
        const int length = lstrlenW(argv[i]);
        const int size =
            WideCharToMultiByte(CP_UTF8, 0, argv[i], length, nullptr, 0, nullptr, nullptr);
        std::string word(static_cast<std::size_t>(size), '\0');
        WideCharToMultiByte(CP_UTF8, 0, argv[i], length, word.data(), size, nullptr, nullptr);
        words.push_back(word);
    }
    return words;
}
