// The case table's rows of the year at a glance and of the pictures written.
#include "tests/cli/cli_case_table.h"

namespace {

const std::string NO_FOLDER =
    "datumstafel-cli: Das Bild ließ sich nicht schreiben: '/nicht-da/tafel.png'.\n"
    "Den Ordner gibt es nicht.\n";

// clang-format off
const CaseTable YEAR_AND_PICTURES = named({
    // The year at a glance.
    {"--calendar --flip 12 22", 0,
     {fits(), line(R"(^Lösungen je Tag, mit Rückseiten: Rang 1 = am schwersten$)"),
      line(R"(^\* 22\. Dezember: 49 Lösungen, Rang 135 von 366, schwer$)"),
      line(R"(^Am schwersten \(7 Lösungen\): 6\. Oktober$)"),
      line(R"(^Am leichtesten \(216 Lösungen\): 25\. Januar$)"), noLine("\x1b")}},
    {{"--calendar"}, 0,
     {fits(), line(R"(^\* 25\. Dezember: 1 Lösung, Rang 62 von 366, sehr schwer$)"),
      line(R"(^Ohne Lösung \(61 Tage\): 6\. Januar, .* und [0-9]+ weitere$)"),
      line(R"(^Am schwersten \(1 Lösung\): 10\. Januar, .* und [0-9]+ weitere$)"),
      noLine("^Am schwersten .*keine Lösung")}, NOTHING, {.today = {2026, 12, 25}}},
    // A narrow terminal: below 64 columns the months in two blocks of six, the legend
    // in two halves; the width from COLUMNS, the full 80 without a number there.
    {"--calendar --flip 8 24", 0,
     {fits(), line("^    Jan  Feb  Mär  Apr  Mai  Jun$"),
      line("^    Jul  Aug  Sep  Okt  Nov  Dez$"), line(R"(^24\.  48   21   24   26   14   31$)"),
      line(R"(^24\.  22   24\*  24   22   35   30$)"), lineCount(71)}, NOTHING,
     {.environment = {{"COLUMNS", "63"}}}},
    {"--calendar --flip 8 24", 0,
     {line("^    Jan  Feb  Mär  Apr  Mai  Jun  Jul  Aug  Sep  Okt  Nov  Dez$"), lineCount(38)},
     NOTHING, {.environment = {{"COLUMNS", "64"}}}},
    {"--calendar --flip 8 24", 0,
     {line("^    Jan  Feb  Mär  Apr  Mai  Jun  Jul  Aug  Sep  Okt  Nov  Dez$"), lineCount(38)},
     NOTHING, {.environment = {{"COLUMNS", "40x"}}}},
    {"--calendar 8 24", 0,
     {line("^Farben: .* sehr schwer .* schwer .* mittel \x1b\\[0m$"),
      line("^ {8}\x1b.* leicht .* sehr leicht .* keine Lösung \x1b\\[0m$"), lineCount(76)}, NOTHING,
     {.screen = Screen::TERMINAL, .environment = {{"COLUMNS", "50"}}}},
    {"--calendar 8 24", 0,
     {line("^Farben: .* sehr schwer .* sehr leicht .* keine Lösung \x1b\\[0m$"), lineCount(40)},
     NOTHING, {.screen = Screen::TERMINAL}},
    {"--calendar --flip --debug --png={dir}/debug.png", 0, {line(R"(^\* )")},
     {line(R"(^Jahrestabelle gelesen nach [0-9]+ ms$)")}, {.writes = "{dir}/debug.png"}},

    // Pictures: the file named as given, in folders and files with blanks and umlauts,
    // and named on standard error with its size.
    {"1 1 --flip --png={dir}/tafel.png", 0, {line(R"(^1\. Januar, mit Rückseiten: gelöst)")},
     {line(WRITTEN)}, {.writes = "{dir}/tafel.png"}},
    {"1 1 --flip --png={dir}/Tafel-März.png", 0, {line(R"(^1\. Januar, mit Rückseiten: gelöst)")},
     {line(WRITTEN)}, {.writes = "{dir}/Tafel-März.png"}},
    {{"1", "1", "--flip", "--svg={dir}/Mein Ordner/Tafel für Jan.svg"}, 0,
     {line(R"(^1\. Januar, mit Rückseiten: gelöst)")}, {line(WRITTEN)},
     {.writes = "{dir}/Mein Ordner/Tafel für Jan.svg"}},
    {{"1", "1", "--flip", "--svg={dir}/Mein Ordner/Tafel 1.svg"}, 0,
     {line(R"(^1\. Januar, mit Rückseiten: gelöst)")}, {line(WRITTEN)},
     {.writes = "{dir}/Mein Ordner/Tafel 1.svg"}},
    {{"--calendar", "--flip", "--png={dir}/Jahr ä ö ü/Übersicht 2026.png"}, 0,
     {line(R"(^\* 24\. Dezember: )")}, {line(WRITTEN)},
     {.writes = "{dir}/Jahr ä ö ü/Übersicht 2026.png"}},
    // A picture that cannot be written: status 3, the file named in quotes, and why.
    {"1 1 --png=/nicht-da/tafel.png", 3, {line(R"(^1\. Januar)")}, {exact(NO_FOLDER)}},
    {"--calendar --svg={dir}", 3, {line(R"(^\* )")},
     {lineCount(2), line("^Das ist ein Ordner\\.$")}},
    {{"1", "1", "--svg={dir}/" + std::string(300, '0') + ".svg"}, 3, {line(R"(^1\. Januar)")},
     {lineCount(2), line("^Der Name ist zu lang\\.$")}},
});
// clang-format on

}  // namespace

INSTANTIATE_TEST_SUITE_P(YearAndPictures, CliCases, ::testing::ValuesIn(YEAR_AND_PICTURES),
                         caseName);
