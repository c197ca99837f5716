#include "cli/screen_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ShownCase {
    std::string text;
    std::string shown;
};

// Each kind of character that would steer a terminal, and each kind of byte that is
// no UTF-8, among plain text that stays as it is.
TEST(CliShownTextTests, WritesOutWhatWouldSteerATerminal) {
    const ShownCase cases[] = {
        {"Dez 24", "Dez 24"},
        {"März, Jürgen, 日本, 😀, e\u0301, …", "März, Jürgen, 日本, 😀, e\u0301, …"},
        {"--\x1b]0;Titel\a", "--\\e]0;Titel\\x07"},
        {"1\r2\n3\t4", "1\\r2\\n3\\t4"},
        {"ab\b\bXY", "ab\\x08\\x08XY"},
        {std::string("\x00\x01\x1f", 3), "\\x00\\x01\\x1F"},
        {"\x7f", "\\x7F"},
        {"\xc2\x9b"
         "31m \xc2\x80 \xc2\x9f",
         "\\u009B31m \\u0080 \\u009F"},
        {"\u202Egnp.exe", "\\u202Egnp.exe"},
        {"\u202A\u202B\u202C\u202D", "\\u202A\\u202B\\u202C\\u202D"},
        {"\u2066x\u2067y\u2068z\u2069", "\\u2066x\\u2067y\\u2068z\\u2069"},
        {"\u200E\u200F\u061C\u2028\u2029", "\\u200E\\u200F\\u061C\\u2028\\u2029"},
        // Bytes that are no UTF-8: each becomes one U+FFFD.
        {"a\xff"
         "b",
         "a\uFFFDb"},
        {"\x9b"
         "31m",
         "\uFFFD31m"},
        {"\xc0\xaf", "\uFFFD\uFFFD"},                      // an overlong '/'
        {"\xed\xa0\x80", "\uFFFD\uFFFD\uFFFD"},            // a surrogate
        {"\xf4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
        {"x\xe2\x82", "x\uFFFD\uFFFD"},                    // cut short at the end
        {"\xe2\x82x", "\uFFFD\uFFFDx"},                    // cut short before a character
        // Text shown already stays as it is.
        {"\\e]0;Titel\\x07 \\u202E \uFFFD", "\\e]0;Titel\\x07 \\u202E \uFFFD"},
    };
    for (const ShownCase& c : cases) {
        EXPECT_EQ(printableText(c.text), c.shown) << c.shown;
        EXPECT_EQ(printableText(printableText(c.text)), c.shown) << c.shown;
    }
}

TEST(CliShownTextTests, AQuotedDetailHoldsNoApostrophe) {
    EXPECT_EQ(detailText("Jürgen's 'Tafel'"), "Jürgen\\x27s \\x27Tafel\\x27");
    EXPECT_EQ(detailText("a\x1b"), "a\\e");
    EXPECT_EQ(printableText("Jürgen's"), "Jürgen's");
}

struct ColumnsCase {
    std::string text;
    std::size_t columns;
};

TEST(CliShownTextTests, CountsColumnsAsATerminalShowsThem) {
    const ColumnsCase cases[] = {
        {"", 0},
        {"Dez 24", 6},
        {"März Übersicht", 14},
        {"┌───┬", 5},
        {"…", 1},
        {"\uFFFD", 1},
        {"a\xff"
         "b",
         3},                          // a byte that is no UTF-8 shows as U+FFFD
        {"\x80\x80\x80", 3},          // so does each stray continuation byte
        {"日本語", 6},                // CJK ideographs
        {"한국", 4},                  // Hangul syllables
        {"ｶﾀｶﾅ", 4},                  // halfwidth forms stay narrow
        {"ＡＢ", 4},                  // fullwidth forms
        {"😀🎉", 4},                    // emoji
        {"e\u0301a\u0308", 2},        // combining marks
        {"a\u200Db\uFEFF\uFE0F", 2},  // joiner, byte order mark, variation selector
        {"\x1b[31m", 4},              // a control character takes none
    };
    for (const ColumnsCase& c : cases) {
        EXPECT_EQ(columnsOf(c.text), c.columns) << c.text;
    }
}

struct FitCase {
    std::string line;
    std::size_t columns;
    std::string fitted;
};

TEST(CliShownTextTests, CutsQuotedDetailsUntilTheLineFits) {
    const FitCase cases[] = {
        // A line that fits stays, one column short or exact.
        {"Das Datum 'x 5' ist nicht zu verstehen.", 40, "Das Datum 'x 5' ist nicht zu verstehen."},
        {"Das Datum 'x 5' ist nicht zu verstehen.", 39, "Das Datum 'x 5' ist nicht zu verstehen."},
        // One detail: cut to the exact width, ending in "…".
        {"Das Datum 'abcdefghij' passt nicht.", 30, "Das Datum 'abcd…' passt nicht."},
        // Two details: the longer is cut first, then both to the same width...
        {"'abcdefghijklmnop' und 'abc'.", 20, "'abcdef…' und 'abc'."},
        {"'abcdefghijklmnop' und 'abcdef'.", 19, "'abc…' und 'abc…'."},
        // ...and the first is cut as well as the last.
        {"'abcdefghijkl' und 'xy'", 16, "'abcd…' und 'xy'"},
        // A wide character that would pass the width is left out whole.
        {"'日本語日本語' ist nichts.", 22, "'日本語…' ist nichts."},
        {"'日本語日本語' ist nichts.", 20, "'日本…' ist nichts."},
        // An escape is kept or cut off whole.
        {"'ab\\u202Ecd' und mehr", 18, "'ab…' und mehr"},
        {"'ab\\u202Ecd' und mehr", 20, "'ab\\u202E…' und mehr"},
        {"'\\e\\e\\e\\e' und mehr", 17, "'\\e\\e…' und mehr"},
        // Without a detail, or when the details alone cannot make it fit, the end goes.
        {"Ein Ratschlag, der viel zu lang ist.", 20, "Ein Ratschlag, der …"},
        {"Sehr viel Text vor 'abc' und danach.", 20, "Sehr viel Text vor …"},
        // An apostrophe without its pair is no detail.
        {"'abcdefghij' und '", 14, "'abcde…' und '"},
    };
    for (const FitCase& c : cases) {
        const std::string fitted = fittedLine(c.line, c.columns);
        EXPECT_EQ(fitted, c.fitted) << c.line;
        EXPECT_LE(columnsOf(fitted), c.columns) << c.line;
    }
}

// A megabyte of a detail is cut at once, to the width and not a column less.
TEST(CliShownTextTests, FitsAHugeDetailExactly) {
    const std::string line = "Die Option '--" + std::string(1 << 20, 'x') + "' gibt es nicht.";
    const std::string fitted = fittedLine(line);
    EXPECT_EQ(columnsOf(fitted), SCREEN_COLUMNS);
    EXPECT_TRUE(fitted.ends_with("xx…' gibt es nicht.")) << fitted;
}

// Lines wider than their columns break between words, going on two columns further
// in than they start; a day's number stays with its month, a line in colour and a
// word wider than the line stay whole.
TEST(CliShownTextTests, WrapsLinesBetweenWords) {
    struct WrapCase {
        std::string text;
        std::size_t columns;
        std::string wrapped;
    };
    const WrapCase cases[] = {
        {"Kurz genug.\n", 11, "Kurz genug.\n"},
        {"eins zwei drei vier\n", 10, "eins zwei\n  drei\n  vier\n"},
        {"  ohne B (--piece=14,20,21,27,28): 1 Lösung\n", 40,
         "  ohne B (--piece=14,20,21,27,28): 1\n    Lösung\n"},
        {"Am leichtesten: 25. Januar\n", 20, "Am leichtesten:\n  25. Januar\n"},
        {"Übermäßig große Äpfel\n", 16, "Übermäßig große\n  Äpfel\n"},
        {"\x1b[30;41m sehr lang und bunt \x1b[0m\n", 10,
         "\x1b[30;41m sehr lang und bunt \x1b[0m\n"},
        {"ein --piece=Jan,Feb,Mär,Jul,Aug,Sep\n", 12, "ein\n  --piece=Jan,Feb,Mär,Jul,Aug,Sep\n"},
        {"ohne Zeilenende am Schluss", 12, "ohne\n  Zeilenende\n  am Schluss"},
        {"zwei\n\nZeilen\n", 4, "zwei\n\nZeilen\n"},
    };
    for (const WrapCase& c : cases) {
        EXPECT_EQ(wrappedText(c.text, c.columns), c.wrapped) << c.text;
    }
}

}  // namespace
