#include "cli/manual_page.h"

#include "cli/help.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// The longest input line roff's linters accept without a word.
constexpr std::size_t INPUT_LINE_BYTES = 80;

bool isWordByte(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c >= 0x80;
}

// The character that starts at text[at], and how many bytes it takes; U+FFFD for a byte
// that starts no UTF-8 character.
char32_t characterAt(std::string_view text, std::size_t at, std::size_t& length) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    const std::size_t size = lead < 0x80         ? 1
                             : lead >> 5 == 0x6  ? 2
                             : lead >> 4 == 0xE  ? 3
                             : lead >> 3 == 0x1E ? 4
                                                 : 0;
    if (size == 0 || at + size > text.size()) {
        length = 1;
        return U'\uFFFD';
    }
    char32_t c = size == 1 ? lead : lead & (0x7Fu >> size);
    for (std::size_t i = 1; i < size; ++i) {
        if (byte(at + i) >> 6 != 0x2) {
            length = 1;
            return U'\uFFFD';
        }
        c = c << 6 | (byte(at + i) & 0x3Fu);
    }
    length = size;
    return c;
}

// Whether roff would take the end of this input line for the end of a sentence: a full
// stop, question or exclamation mark, then perhaps closing brackets, quotes and
// changes of font.
bool endsSentence(std::string_view line) {
    while (!line.empty()) {
        if (line.size() >= 3 && line[line.size() - 3] == '\\' && line[line.size() - 2] == 'f') {
            line.remove_suffix(3);
        } else if (std::string_view(")]\"'*").find(line.back()) != std::string_view::npos) {
            line.remove_suffix(1);
        } else {
            break;
        }
    }
    return !line.empty() && std::string_view(".?!").find(line.back()) != std::string_view::npos;
}

// The words of the usage after "Aufruf:", in one line.
std::string synopsis() {
    const std::string_view usage = USAGE;
    std::string words;
    std::size_t start = usage.find("datumstafel-cli");
    while (start < usage.size()) {
        const std::size_t end = std::min(usage.find_first_of(" \n", start), usage.size());
        if (end > start) {
            words += (words.empty() ? "" : " ") + std::string(usage.substr(start, end - start));
        }
        start = end + 1;
    }
    return words;
}

// One input line as it is, made safe to start with anything.
std::string roffLine(std::string_view text) {
    const bool request = !text.empty() && (text.front() == '.' || text.front() == '\'');
    return (request ? "\\&" : "") + std::string(text) + "\n";
}

std::string sectionLine(const std::string& name) {
    return ".SH " +
           (name.find(' ') != std::string::npos ? "\"" + roffText(name) + "\"" : roffText(name)) +
           "\n";
}

std::string sectionText(const HelpSection& section) {
    std::string text = sectionLine(section.name);
    bool first = true;
    for (const HelpBlock& block : section.blocks) {
        if (!block.text.empty()) {
            text += (first ? "" : ".PP\n") + roffLines(roffText(block.text));
            first = false;
        }
        for (const HelpItem& item : block.items) {
            // The tag is the one input line after .TP.
            text += ".TP\n" + roffLine(roffTerm(item.term)) + roffLines(roffText(item.text));
            first = false;
        }
    }
    return text;
}

}  // namespace

std::string roffText(std::string_view text) {
    std::string roff;
    for (std::size_t at = 0, length = 0; at < text.size(); at += length) {
        const char32_t c = characterAt(text, at, length);
        if (c == '\\') {
            roff += "\\e";
        } else if (c == '-') {
            roff += "\\-";
        } else if (c < 0x80) {
            roff += static_cast<char>(c);
        } else {
            char escape[16];
            std::snprintf(escape, sizeof escape, "\\[u%04X]", static_cast<unsigned>(c));
            roff += escape;
        }
    }
    return roff;
}

std::string roffTerm(std::string_view term) {
    std::string roff;
    char font = 'R';
    const auto set = [&](char wanted) {
        if (wanted != font) {
            roff += std::string("\\f") + wanted;
            font = wanted;
        }
    };
    std::size_t at = 0;
    while (at < term.size()) {
        std::size_t end = at;
        while (end < term.size() && (isWordByte(static_cast<unsigned char>(term[end])) ||
                                     (term[end] == '.' && end > at && end + 1 < term.size() &&
                                      isWordByte(static_cast<unsigned char>(term[end + 1]))))) {
            ++end;
        }
        if (end == at) {
            while (end < term.size() && !isWordByte(static_cast<unsigned char>(term[end]))) {
                ++end;
            }
            // Blanks keep the font; signs are upright.
            const std::string_view signs = term.substr(at, end - at);
            if (signs.find_first_not_of(' ') != std::string_view::npos) {
                set('R');
            }
            roff += roffText(signs);
        } else {
            const std::string_view word = term.substr(at, end - at);
            bool capitals = false;
            bool small = false;
            for (const char c : word) {
                capitals = capitals || (c >= 'A' && c <= 'Z');
                small = small || (c >= 'a' && c <= 'z');
            }
            set(capitals && !small ? 'I' : 'B');
            roff += roffText(word);
        }
        at = end;
    }
    set('R');
    return roff;
}

std::string roffLines(std::string_view text) {
    std::string lines;
    std::string line;
    const auto finish = [&] {
        if (line.empty()) {
            return;
        }
        if (line.front() == '.' || line.front() == '\'') {
            line.insert(0, "\\&");
        }
        lines += line + (endsSentence(line) ? "\\&\n" : "\n");
        line.clear();
    };
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        const std::string_view word = text.substr(start, end - start);
        start = end + 1;
        if (word.empty()) {
            continue;
        }
        // Room for the \& before and after.
        if (!line.empty() && line.size() + 1 + word.size() + 4 > INPUT_LINE_BYTES) {
            finish();
        }
        line += (line.empty() ? "" : " ") + std::string(word);
    }
    finish();
    return lines;
}

std::string manualPage(std::string_view date, std::string_view version) {
    std::string page =
        ".\\\" The manual page of datumstafel-cli, written by tools/make_manual_page from\n"
        ".\\\" the help in cli/help.cpp: edit the help, not this page.\n";
    page += ".TH DATUMSTAFEL\\-CLI 1 " + std::string(date) + " \"Datumstafel " +
            std::string(version) + "\" \"Benutzerbefehle\"\n";
    // The page is German, and roff would break its words by English rules; without
    // breaking words, lines set flush left read better than spread ones in a narrow
    // terminal.
    page += ".nh\n.ad l\n";
    page += sectionLine("NAME") + "datumstafel\\-cli \\- " + roffText(SUMMARY) + "\n";
    page += sectionLine("ÜBERSICHT") + roffLines(roffTerm(synopsis()));
    for (const HelpSection& section : helpSections()) {
        page += sectionText(section);
    }
    return page;
}
