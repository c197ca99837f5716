#include "cli/screen_text.h"

#include <algorithm>
#include <vector>

namespace {

struct Range {
    char32_t first;
    char32_t last;
};

// East Asian wide and fullwidth characters, and the emoji that terminals draw two
// columns wide; a range that holds a few narrow characters among wide ones is taken
// whole, since a character counted too wide only makes a line a little shorter.
constexpr Range WIDE[] = {
    {0x1100, 0x115F},   {0x231A, 0x231B},   {0x2329, 0x232A},   {0x23E9, 0x23F3},
    {0x25FD, 0x25FE},   {0x2614, 0x2615},   {0x2648, 0x2653},   {0x267F, 0x26FF},
    {0x2705, 0x27BF},   {0x2B1B, 0x2B1C},   {0x2B50, 0x2B55},   {0x2E80, 0x303E},
    {0x3040, 0xA4CF},   {0xA960, 0xA97F},   {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},
    {0xFE10, 0xFE19},   {0xFE30, 0xFE6F},   {0xFF00, 0xFF60},   {0xFFE0, 0xFFE6},
    {0x16FE0, 0x18CFF}, {0x1AFF0, 0x1B2FF}, {0x1F004, 0x1F004}, {0x1F0CF, 0x1F0CF},
    {0x1F18E, 0x1F18E}, {0x1F191, 0x1F19A}, {0x1F200, 0x1F2FF}, {0x1F300, 0x1F64F},
    {0x1F680, 0x1F6FF}, {0x1F7E0, 0x1F7EB}, {0x1F900, 0x1FAFF}, {0x20000, 0x2FFFD},
    {0x30000, 0x3FFFD},
};

// Combining marks and the characters of no width (zero-width space and joiners,
// variation selectors, the byte order mark), which a terminal puts on the character
// before them. Only those every terminal draws so: counted too narrow, a line could
// pass the screen.
constexpr Range NO_WIDTH[] = {
    {0x0300, 0x036F}, {0x0483, 0x0489},   {0x0591, 0x05BD}, {0x05BF, 0x05BF}, {0x05C1, 0x05C2},
    {0x05C4, 0x05C5}, {0x05C7, 0x05C7},   {0x0610, 0x061A}, {0x064B, 0x065F}, {0x0670, 0x0670},
    {0x06D6, 0x06DC}, {0x06DF, 0x06E4},   {0x06E7, 0x06E8}, {0x06EA, 0x06ED}, {0x0E31, 0x0E31},
    {0x0E34, 0x0E3A}, {0x0E47, 0x0E4E},   {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF}, {0x200B, 0x200D},
    {0x20D0, 0x20FF}, {0x302A, 0x302D},   {0x3099, 0x309A}, {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F},
    {0xFEFF, 0xFEFF}, {0xE0100, 0xE01EF},
};

// Beyond the C0 and C1 controls: the marks and overrides of the direction of text,
// and the separators of lines and paragraphs.
constexpr Range STEERING[] = {
    {0x061C, 0x061C},
    {0x200E, 0x200F},
    {0x2028, 0x202E},
    {0x2066, 0x2069},
};

constexpr char REPLACEMENT[] = "\xEF\xBF\xBD";  // U+FFFD
constexpr char ELLIPSIS[] = "…";

template <std::size_t N>
bool within(const Range (&ranges)[N], char32_t code) {
    return std::any_of(std::begin(ranges), std::end(ranges),
                       [code](const Range& r) { return code >= r.first && code <= r.last; });
}

// One character of UTF-8 at the start of a text: its code and its bytes; no bytes
// when the text starts with a byte that begins no character (a stray continuation,
// an overlong form, a surrogate, a sequence cut short, a code beyond U+10FFFF).
struct Decoded {
    char32_t code;
    std::size_t length;
};

Decoded decodedAt(std::string_view text, std::size_t at) {
    const auto first = static_cast<unsigned char>(text[at]);
    if (first < 0x80) {
        return Decoded{first, 1};
    }
    // The length from the first byte; a code that would fit in fewer bytes is an
    // overlong form.
    const std::size_t length = first >= 0xC2 && first <= 0xDF   ? 2
                               : (first & 0xF0) == 0xE0         ? 3
                               : first >= 0xF0 && first <= 0xF4 ? 4
                                                                : 0;
    constexpr char32_t LEAST[] = {0, 0, 0x80, 0x800, 0x10000};
    if (length == 0 || text.size() - at < length) {
        return Decoded{0, 0};
    }
    char32_t code = first & (0xFFu >> (length + 1));
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) {
            return Decoded{0, 0};
        }
        code = (code << 6) | (next & 0x3Fu);
    }
    if (code < LEAST[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return Decoded{0, 0};
    }
    return Decoded{code, length};
}

bool steers(char32_t code) {
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) || within(STEERING, code);
}

std::size_t widthOf(char32_t code) {
    return steers(code) || within(NO_WIDTH, code) ? 0 : within(WIDE, code) ? 2 : 1;
}

std::string escapeOf(char32_t code) {
    switch (code) {
    case U'\t':
        return "\\t";
    case U'\n':
        return "\\n";
    case U'\r':
        return "\\r";
    case 0x1B:
        return "\\e";
    default:
        break;
    }
    constexpr char HEX[] = "0123456789ABCDEF";
    std::string escape = code < 0x80 ? "\\x" : "\\u";
    for (int shift = code < 0x80 ? 4 : 12; shift >= 0; shift -= 4) {
        escape += HEX[(code >> shift) & 0xF];
    }
    return escape;
}

std::string shown(std::string_view text, bool apostrophes) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const Decoded c = decodedAt(text, at);
        if (c.length == 0) {
            result += REPLACEMENT;
            at += 1;
            continue;
        }
        if (steers(c.code) || (apostrophes && c.code == U'\'')) {
            result += escapeOf(c.code);
        } else {
            result.append(text, at, c.length);
        }
        at += c.length;
    }
    return result;
}

bool isHex(std::string_view text, std::size_t at, std::size_t count) {
    if (text.size() - at < count) {
        return false;
    }
    for (std::size_t i = at; i < at + count; ++i) {
        const char c = text[i];
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) {
            return false;
        }
    }
    return true;
}

// The bytes of the next part that a cut keeps or drops whole: an escape of
// printableText, one character, or one byte that is no UTF-8.
std::size_t unitAt(std::string_view text, std::size_t at) {
    if (text[at] == '\\' && at + 1 < text.size()) {
        const char kind = text[at + 1];
        if (kind == 't' || kind == 'n' || kind == 'r' || kind == 'e') {
            return 2;
        }
        if (kind == 'x' && isHex(text, at + 2, 2)) {
            return 4;
        }
        if (kind == 'u' && isHex(text, at + 2, 4)) {
            return 6;
        }
    }
    const std::size_t length = decodedAt(text, at).length;
    return length == 0 ? 1 : length;
}

// The text cut to at most columns, "…" included; columns is one at least.
std::string cutTo(std::string_view text, std::size_t columns) {
    std::size_t end = 0;
    for (std::size_t kept = 0; end < text.size();) {
        const std::size_t length = unitAt(text, end);
        const std::size_t width = columnsOf(text.substr(end, length));
        if (kept + width > columns - 1) {
            break;
        }
        kept += width;
        end += length;
    }
    return std::string(text.substr(0, end)) + ELLIPSIS;
}

// The byte ranges inside each pair of apostrophes: the first with the second, the
// third with the fourth, and so on.
struct Detail {
    std::size_t start;
    std::size_t end;
    std::size_t columns;
};

std::vector<Detail> detailsOf(std::string_view line) {
    std::vector<Detail> details;
    std::size_t open = line.find('\'');
    while (open != std::string_view::npos) {
        const std::size_t close = line.find('\'', open + 1);
        if (close == std::string_view::npos) {
            break;
        }
        details.push_back(
            Detail{open + 1, close, columnsOf(line.substr(open + 1, close - open - 1))});
        open = line.find('\'', close + 1);
    }
    return details;
}

}  // namespace

std::string printableText(std::string_view text) { return shown(text, false); }

std::string detailText(std::string_view text) { return shown(text, true); }

std::size_t columnsOf(std::string_view text) {
    std::size_t columns = 0;
    for (std::size_t at = 0; at < text.size();) {
        const Decoded c = decodedAt(text, at);
        columns += c.length == 0 ? 1 : widthOf(c.code);
        at += c.length == 0 ? 1 : c.length;
    }
    return columns;
}

std::string fittedLine(std::string_view line, std::size_t columns) {
    const std::size_t total = columnsOf(line);
    if (total <= columns) {
        return std::string(line);
    }
    const std::vector<Detail> details = detailsOf(line);
    std::size_t fixed = total;
    std::size_t widest = 0;
    for (const Detail& d : details) {
        fixed -= d.columns;
        widest = std::max(widest, d.columns);
    }
    // The width to which every longer detail is cut: the largest with which the line
    // fits, found by halving, as the line's width grows with it.
    const auto widthWith = [&](std::size_t most) {
        std::size_t width = fixed;
        for (const Detail& d : details) {
            width += std::min(d.columns, most);
        }
        return width;
    };
    std::size_t most = details.empty() ? 0 : 1;
    if (most == 1 && widthWith(1) <= columns) {
        std::size_t low = 1;
        std::size_t high = widest;  // the whole line, which does not fit
        while (high - low > 1) {
            const std::size_t middle = low + (high - low) / 2;
            (widthWith(middle) <= columns ? low : high) = middle;
        }
        most = low;
    }
    std::string fitted;
    std::size_t copied = 0;
    for (const Detail& d : details) {
        if (d.columns > most) {
            fitted.append(line, copied, d.start - copied);
            fitted += cutTo(line.substr(d.start, d.end - d.start), most);
            copied = d.end;
        }
    }
    fitted.append(line, copied);
    return columnsOf(fitted) <= columns ? fitted : cutTo(fitted, columns);
}

std::string messageText(std::string_view message, std::string_view rest) {
    std::string text = fittedLine(printableText("datumstafel-cli: " + std::string(message))) + "\n";
    for (std::size_t start = 0; start < rest.size();) {
        const std::size_t end = std::min(rest.find('\n', start), rest.size());
        text += fittedLine(printableText(rest.substr(start, end - start))) + "\n";
        start = end + 1;
    }
    return text;
}

namespace {

// A day's number as a word of its own: "25." ("1." to "31.").
bool isDayNumber(std::string_view word) {
    return word.size() >= 2 && word.size() <= 3 && word.back() == '.' &&
           std::all_of(word.begin(), word.end() - 1, [](char c) { return c >= '0' && c <= '9'; });
}

std::string wrappedLine(std::string_view line, std::size_t columns) {
    if (line.find('\x1b') != std::string_view::npos || columnsOf(line) <= columns) {
        return std::string(line);
    }
    const std::size_t indent = std::min(line.find_first_not_of(' '), line.size());
    // The words, a day's number joined to the word after it.
    std::vector<std::string> words;
    bool joinNext = false;
    for (std::size_t start = indent; start < line.size();) {
        std::size_t end = line.find(' ', start);
        end = end == std::string_view::npos ? line.size() : end;
        const std::string_view word = line.substr(start, end - start);
        if (!word.empty()) {
            if (joinNext) {
                words.back() += " " + std::string(word);
            } else {
                words.emplace_back(word);
            }
            joinNext = isDayNumber(word);
        }
        start = end + 1;
    }
    std::string text(indent, ' ');
    std::size_t column = indent;
    bool lineStart = true;
    for (const std::string& word : words) {
        const std::size_t width = columnsOf(word);
        if (!lineStart && column + 1 + width > columns) {
            text += "\n" + std::string(indent + 2, ' ');
            column = indent + 2;
            lineStart = true;
        }
        if (!lineStart) {
            text += ' ';
            ++column;
        }
        text += word;
        column += width;
        lineStart = false;
    }
    return text;
}

}  // namespace

std::string wrappedText(std::string_view text, std::size_t columns) {
    std::string result;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        const bool ended = end != std::string_view::npos;
        end = ended ? end : text.size();
        result += wrappedLine(text.substr(start, end - start), columns);
        result += ended ? "\n" : "";
        start = end + 1;
    }
    return result;
}
