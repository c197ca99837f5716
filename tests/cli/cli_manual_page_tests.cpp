#include "cli/manual_page.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct RoffCase {
    std::string text;
    std::string roff;
};

// What roff would read otherwise: a backslash starts an escape, a plain - may be set
// as a hyphen, and a character outside ASCII depends on how the page is read.
TEST(CliManualPageTests, EscapesWhatRoffWouldReadOtherwise) {
    const RoffCase cases[] = {
        {"Dez 24", "Dez 24"},
        {"%APPDATA%\\Datumstafel", "%APPDATA%\\eDatumstafel"},
        {"1-12, --flip", "1\\-12, \\-\\-flip"},
        {"Mär, groß, …", "M\\[u00E4]r, gro\\[u00DF], \\[u2026]"},
        {"😀", "\\[u1F600]"},
        {"a\xff"
         "b",
         "a\\[uFFFD]b"},
        {"\"24 Dez\" .TH 'x", "\"24 Dez\" .TH 'x"},  // only where a line starts (roffLines)
    };
    for (const RoffCase& c : cases) {
        EXPECT_EQ(roffText(c.text), c.roff) << c.text;
    }
}

// Words in bold as they are typed, those in capitals in italics as what the reader puts
// in, the signs between them upright; a font is set once for words in a row.
TEST(CliManualPageTests, SetsATermsWordsInTheirFonts) {
    const RoffCase cases[] = {
        {"--flip", "\\fB\\-\\-flip\\fR"},
        {"--hint[=N]", "\\fB\\-\\-hint\\fR[=\\fIN\\fR]"},
        {"--format=text", "\\fB\\-\\-format\\fR=\\fBtext\\fR"},
        {"-h, --help", "\\fB\\-h\\fR, \\fB\\-\\-help\\fR"},
        {"--", "\\fB\\-\\-\\fR"},
        {"[--piece=ZELLEN]...", "[\\fB\\-\\-piece\\fR=\\fIZELLEN\\fR]..."},
        {"TT.MM., TT.MM.JJJJ", "\\fITT.MM\\fR., \\fITT.MM.JJJJ\\fR"},
        {"MONAT TAG", "\\fIMONAT TAG\\fR"},
        {"Dez 24, 24 Dez", "\\fBDez 24\\fR, \\fB24 Dez\\fR"},
        {"datumstafel-cli 24.12. --flip", "\\fBdatumstafel\\-cli 24.12\\fR. \\fB\\-\\-flip\\fR"},
        {"DATUMSTAFEL_FLIP", "\\fIDATUMSTAFEL_FLIP\\fR"},
    };
    for (const RoffCase& c : cases) {
        EXPECT_EQ(roffTerm(c.text), c.roff) << c.text;
    }
}

// Input lines of at most 80 bytes, broken between words; none starts as a request
// would, and none ends as a sentence would unless it says it does not.
TEST(CliManualPageTests, BreaksTextIntoSafeInputLines) {
    // Words that leave room on their line for a short one, or not.
    const std::string filler(70, 'x');
    const std::string full(74, 'x');
    const RoffCase cases[] = {
        {"eins zwei", "eins zwei\n"},
        {"", ""},
        {full + " .TH drei", full + "\n\\&.TH drei\n"},
        {full + " 'x drei", full + "\n\\&'x drei\n"},
        {filler + " (24. Dezember)", filler + " (24.\\&\nDezember)\n"},
        {filler + " ein Satz. Noch", filler + " ein\nSatz. Noch\n"},
        {"Ende (sagt \\fB\\-\\-flip\\fR.)", "Ende (sagt \\fB\\-\\-flip\\fR.)\\&\n"},
        {"Ende?", "Ende?\\&\n"},
        {std::string(90, 'w') + " x", std::string(90, 'w') + "\nx\n"},
    };
    for (const RoffCase& c : cases) {
        EXPECT_EQ(roffLines(c.text), c.roff) << c.text;
    }
}

}  // namespace
