#include "cli/debug_output.h"

#include "cli/console.h"

#include <string>

bool cliShowDebugOutput = false;

namespace {

// Windows-1252 at 0x80-0x9F, where it differs from Latin-1; 0 for the unused bytes.
constexpr char16_t WINDOWS_1252_HIGH[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// The engine's messages are Windows-1252, the text the debugger of the window
// program expects; a terminal wants UTF-8.
std::string utf8FromWindows1252(const char* text) {
    std::string result;
    for (; *text != '\0'; ++text) {
        const auto byte = static_cast<unsigned char>(*text);
        char32_t code = byte;
        if (byte >= 0x80 && byte < 0xA0) {
            code = WINDOWS_1252_HIGH[byte - 0x80] != 0 ? WINDOWS_1252_HIGH[byte - 0x80] : U'\uFFFD';
        }
        if (code < 0x80) {
            result += static_cast<char>(code);
        } else if (code < 0x800) {
            result += static_cast<char>(0xC0 | (code >> 6));
            result += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            result += static_cast<char>(0xE0 | (code >> 12));
            result += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            result += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return result;
}

}  // namespace

void cliEngineMessage(const char* text) {
    if (cliShowDebugOutput) {
        writeText(Stream::MESSAGES, utf8FromWindows1252(text));
    }
}
