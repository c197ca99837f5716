// The case table's rows of the covers shown: the board and its colours, every date,
// counts, lists, laid pieces, hints and pieces turned over.
#include "tests/cli/cli_case_table.h"

namespace {

const std::string COUNT_1_1 =
    "1. Januar, mit Rückseiten: 64 Lösungen\n"
    "Rang 203 von 366 (1 = am schwersten): mittel\n";
const std::string COUNT_12_25 =
    "25. Dezember, mit Rückseiten: 92 Lösungen\n"
    "Rang 296 von 366 (1 = am schwersten): sehr leicht\n";
// Without a completion: the pointer on --flip, and which laid piece to lift.
const std::string LIFT_B =
    "24. Dezember, ohne Rückseiten, 3 Teile gelegt: keine Lösung\n"
    "Auch mit --flip (Teile umgedreht) gibt es keine Lösung.\n"
    "Ohne eines dieser gelegten Teile gibt es Lösungen:\n"
    "  ohne B (--piece=14,20,21,27,28): 1 Lösung\n";
const std::string NOT_EVEN_WITHOUT =
    "6. Januar, ohne Rückseiten, 1 Teil gelegt: keine Lösung\n"
    "Mit --flip (Teile umgedreht) gibt es 2 Lösungen.\n"
    "Auch ohne das gelegte Teil gibt es keine Lösung.\n";

// clang-format off
const CaseTable COVERS = named({
    // The board and its legend, and colours: never, always, and auto, which a
    // terminal gets unless TERM is dumb.
    {"11 3 --flip", 0,
     {fits(), line("^Die Teile mit der Vorderseite oben"), line("^AAAAAA  BBBB"), line("Nov"),
      line("│ +3│")}},
    {"11 3 --flip --color=always", 0, {line(ESCAPE)}},
    {"11 3 --flip --color=never", 0, {noLine("\x1b")}},
    {"11 3 --flip --color=never", 0, {noLine("\x1b")}, NOTHING, {.screen = Screen::TERMINAL}},
    {"11 3 --flip", 0, {line(ESCAPE)}, NOTHING, {.screen = Screen::TERMINAL}},
    {"11 3 --flip", 0, {noLine("\x1b")}, NOTHING, {.screen = Screen::DUMB_TERMINAL}},
    {"11 3 --flip --color=always", 0, {line(ESCAPE)}, NOTHING, {.screen = Screen::DUMB_TERMINAL}},
    {"--calendar --flip", 0, {noLine("\x1b")}, NOTHING, {.screen = Screen::DUMB_TERMINAL}},
    {"--calendar --flip --color=always", 0, {line(ESCAPE + "[0-9;]*48;2;")}, NOTHING,
     {.environment = {{"COLORTERM", "truecolor"}}}},

    // Every month with every day.
    {{"--all"}, 0,
     {fits(), lineCount(374), line("^22\\. Dezember    0 Lösungen, mit --flip 49 Lösungen$"),
      line(R"(^30\. Februar     2 Lösungen \(kein Kalendertag\)$)"),
      line(R"(^ 1\. Januar      2 Lösungen$)"), line(R"(^25\. Dezember    1 Lösung$)"),
      noLine("gelöst$"),
      line("^372 Tage der Tafel ohne Rückseiten: 311 gelöst, keine Lösung für 61 Tage$"),
      line("^366 Kalendertage ohne Rückseiten: 305 gelöst, keine Lösung für 61 Tage$")}},
    {"--all --format=tsv", 0, {line(R"(^2\t30\t0\t1\t.*\t0\t$)")}},

    // The plain search gives the same cover.
    {"1 1 --flip --format=tsv --reference", 0, {line(WORKED)}},
    {"1 6 --format=tsv --reference", 1, {line(UNCOVERED_1_6)}},

    // Counting the covers of one date and of every date.
    {"1 1 --flip --count --format=tsv", 0,
     {exact("month\tday\tflip\tcount\tcalendar_day\trank\tband\n1\t1\t1\t64\t1\t203\t3\n")}},
    {"1 1 --flip --count", 0, {exact(COUNT_1_1)}},
    // The count's place in the year, as a solve has it: easier than four fifths of the
    // days, 25 December is in the last part.
    {"12 25 --flip --count", 0, {exact(COUNT_12_25)}},
    {"12 25 --flip --count --format=tsv", 0,
     {exact("month\tday\tflip\tcount\tcalendar_day\trank\tband\n12\t25\t1\t92\t1\t296\t5\n")}},
    {"2 30 --flip --count", 0,
     {exact("30. Februar, mit Rückseiten: 34 Lösungen, kein Kalendertag\n")}},
    {"1 1 --flip --count --debug", 0,
     {line("^1\\. Januar, mit Rückseiten: 64 Lösungen$"), lineCount(2)},
     {line(R"(^Gezählt nach [0-9]+ ms$)")}},
    {"1 6 --count", 1,
     {line(R"(^6\. Januar, ohne Rückseiten: keine Lösung$)"), line(FIRST_RANK), line(POINTER_1_6)}},
    {"--all --count", 0,
     {lineCount(374),
      line("^372 Tage der Tafel ohne Rückseiten: 1111 Lösungen, keine Lösung für 61 Tage$"),
      line("^366 Kalendertage ohne Rückseiten: 1059 Lösungen, keine Lösung für 61 Tage$")}},
    {"--all --count --flip", 0,
     {fits(), lineCount(374),
      line("^372 Tage der Tafel mit Rückseiten: 25\\.061 Lösungen, mindestens eine je Tag$"),
      line("^366 Kalendertage mit Rückseiten: 24\\.405 Lösungen, mindestens eine je Tag$")}},

    // Listing; --limit cuts the list.
    {"1 1 --flip --list --limit=3 --format=tsv", 0, {lineCount(4), line(WORKED)}},
    {"1 1 --flip --list", 0, {line("^Lösung 64:$"), noLine("^Lösung 65:$")}},
    {"1 1 --flip --list --limit=2 --debug", 0,
     {line(R"(^1\. Januar, mit Rückseiten: 64 Lösungen, die ersten 2$)")},
     {line(R"(^Aufgezählt nach [0-9]+ ms$)")}},
    {"1 1 --flip --list --limit=1", 0,
     {line(R"(^1\. Januar, mit Rückseiten: 64 Lösungen, die erste$)")}},
    {"1 6 --list", 1, {line(R"(^6\. Januar, ohne Rückseiten: keine Lösung$)"), line(POINTER_1_6)}},
    {"1 6 --list --format=tsv", 1,
     {exact("month\tday\tflip\tfound\tA\tB\tC\tD\tE\tF\tG\tH\tcalendar_day\tturned\n")}},

    // Laid pieces: the answers are those of the completions.
    {"12 24 --piece=16,17,18,23,25", 0,
     {fits(), line("^24\\. Dezember, ohne Rückseiten, 1 Teil gelegt: gelöst$"),
      line(R"(^Klein geschrieben \(a bis h\): die Teile, die schon liegen \(--piece\)\.$)")}},
    {"12 24 --piece=16,17,18,23,25 --count --format=tsv", 0, {line(R"(^12\t24\t0\t1\t1\t\t$)")}},
    {"12 24 --flip --count --piece=jan,feb,märz,JUL,Aug,sep", 0,
     {exact("24. Dezember, mit Rückseiten, 1 Teil gelegt: 6 Lösungen\n")}},
    {"12 24 --flip --piece=Jan,Feb,Mär,Jul,Aug,Sep --list --limit=2", 0,
     {line("^24\\. Dezember, mit Rückseiten, 1 Teil gelegt: 6 Lösungen, die ersten 2$")}},
    // Without a completion: the pointer on --flip, and which laid piece to lift.
    {"12 24 --piece=Jan,Feb,Mär,Jul,Aug,Sep --piece=15,22,29,30,31 --piece=14,20,21,27,28", 1,
     {exact(LIFT_B)}},
    {"12 24 --count --piece=Jan,Feb,Mär,Jul,Aug,Sep --piece=15,22,29,30,31", 0,
     {exact("24. Dezember, ohne Rückseiten, 2 Teile gelegt: 1 Lösung\n")}},
    {"12 24 --piece=Jan,Feb,Mär,Jul,Aug,Sep --piece=15,22,29,30,31 --piece=14,20,21,27,28 "
     "--format=tsv", 1, {line(R"(^12\t24\t0\t0(\t){9}1\t$)")}},
    {"1 6 --piece=Feb,Mär,Apr,Aug,Sep,Okt --count", 1, {exact(NOT_EVEN_WITHOUT)}},

    // Hints: a seed gives the same pieces of the same cover on every platform.
    {"1 25 --flip --hint=3 --seed=2026 --format=tsv", 0, {line(HINT_2026), line(HINT_HEADER)}},
    {"1 25 --flip --hint=3 --seed=2026", 0,
     {fits(), line("^25\\. Januar, mit Rückseiten: 3 Teile als Hinweis, Zufallszahl 2026$"),
      line("^Lege F auf Apr, Mai, Jun, Okt, 4\\.$"), line("^Lege A auf 1, 2, 3, 8, 9, 10\\.$"),
      line("^Lege C umgedreht auf 6, 13, 19, 20, 26\\.$"),
      line("^Mit F, A und C dort bleibt 1 von 216 Lösungen\\.$"),
      line("^Ein Teil mehr: datumstafel-cli 1 25 --flip --hint=4 --seed=2026$")}},
    {"12 24 --flip --piece=Jan,Feb,Mär,Jul,Aug,Sep --hint --seed=1", 0,
     {line("^24\\. Dezember, mit Rückseiten, 1 Teil gelegt: 1 Teil als Hinweis, Zufallszahl 1$"),
      // Too long for a line beside its words: below them, as a Windows console can
      // paste it (the cells quoted for PowerShell) or a POSIX shell.
      line("^Ein Teil mehr:$"),
#ifdef _WIN32
      line("^datumstafel-cli 12 24 --flip \"--piece=Jan,Feb,Mär,Jul,Aug,Sep\" --hint=2 --seed=1$")}},
#else
      line("^  datumstafel-cli 12 24 --flip --piece=Jan,Feb,Mär,Jul,Aug,Sep --hint=2 --seed=1$")}},
#endif
    // Asked for more pieces than are left: the whole cover, and no next command.
    {"12 24 --flip --piece=Jan,Feb,Mär,Jul,Aug,Sep --hint=8 --seed=1", 0,
     {line("^24\\. Dezember, mit Rückseiten, 1 Teil gelegt: 7 Teile als Hinweis, Zufallszahl 1$"),
      line("^Damit liegen alle Teile\\.$"), noLine("^Ein Teil mehr"),
      line("^Die Zellen des Datums, »Dez« und »24«, bleiben frei\\.$")}},
    {"1 6 --hint", 1, {line(POINTER_1_6)}},
    {"1 6 --hint --seed=3 --format=tsv", 1, {line(R"(^1\t6\t0\t0(\t){9}1\t\t3\t$)")}},
    {"5 5 --hint --format=tsv", 0, {line(HINT_HEADER)},
     {line(R"(^datumstafel-cli: Zufallszahl ([0-9]+), derselbe Hinweis mit --seed=\1$)")}},

    // A hint's board frames the date's two cells, among the others free (12 25 below),
    // and its legend says so; with colour they are ochre. A solved board or a list
    // leaves only them free and frames none.
    {"3 8 --flip --hint=1 --seed=7", 0,
     {line("^│Jan│Feb»Mär«Apr│ E   E │$"), line("^»  8«  9│ 10│ 11│ 12│ 13│ 14│$"),
      line("^Die Zellen des Datums, »Mär« und »8«, bleiben frei\\.$")}},
    {"12 25 --flip --hint=2 --seed=7 --color=always", 0,
     {line("Nov»" + ESCAPE + "97;48;2;144;112;0mDez" + ESCAPE + "0m«$"),
      line(" 24»" + ESCAPE + "97;48;2;144;112;0m 25" + ESCAPE + "0m« 26│")}, NOTHING,
     {.environment = {{"COLORTERM", "truecolor"}}}},

    // Pieces that lie turned over: said in hints, marked on the board and named under
    // its legend, listed last in tsv (of the pieces shown only), checked when laid.
    {"12 25 --flip --hint=2 --seed=7", 0,
     {fits(), line("^Lege E umgedreht auf 6, 7, 13, 19, 20\\.$"),
      line("^Lege B auf 22, 23, 29, 30, 31\\.$"), line("^│  1│  2│  3│  4│  5│ E'  E'│$"),
      line("^│ B   B │ 24» 25« 26│ 27│ 28│$"), line("^│Jul│Aug│Sep│Okt│Nov»Dez«$"),
      line("^Umgedreht, mit der Rückseite oben: E'\\.$"),
      line("^Die Zellen des Datums, »Dez« und »25«, bleiben frei\\.$")}},
    {"12 25 --flip --hint=3 --seed=3 --format=tsv", 0,
     {line(HINT_HEADER), line(R"(^12\t25\t1\t1\t15,16,22,23,29,30\tApr,Mai,Jun,Okt,Nov(\t){6}3,4,5,6,10\t1\tB\t3\t1$)")}},
    {"12 25 --flip", 0,
     {fits(), line("^│ F   F   F │ H'│ D   D │ G'│$"), noLine("»|«"),
      line("^Umgedreht, mit der Rückseite oben: B', C', E', G' und H'\\.$")}},
    {"12 25 --flip --format=tsv", 0, {line(R"(\t1\tBCEGH$)")}},
    // Without a cover no piece is shown, so none is named turned, laid ones neither.
    {"12 25 --flip --piece=6,7,13,19,20 --piece=Jan,Feb,Mär,Jul,Aug,Sep --format=tsv", 1,
     {line(R"(^12\t25\t1\t0(\t){9}1\t$)")}},
    {"12 25", 0, {line("^Die Teile mit"), noLine("'"), noLine("^Umgedreht")}},
    {"12 25 --flip --piece=6,7,13,19,20 --hint --seed=1", 0,
     {line("^│  1│  2│  3│  4│  5│ e'  e'│$"), line("^Klein geschrieben"),
      line("^Umgedreht, mit der Rückseite oben: e'"), noLine("^Lege E")}},
    {"1 25 --flip --list --limit=2", 0,
     {fits(), line("^│ G'│ A   A   A │ C │ E │$"), noLine("»|«|Zellen des Datums"),
      line("^Umgedreht, mit der Rückseite oben: jedes Teil mit ' \\(etwa E'\\)\\.$")}},
    {"1 25 --flip --list --limit=2 --format=tsv", 0,
     {lineCount(3), line(R"(^1\t25\t1\t1\tFeb,Mär,Apr,Aug,Sep,Okt\t.*\t1\tG$)")}},
    {"12 25 --flip --piece=Aug,Sep,3,4,5 --piece=6,7,14,21,28 --piece=12,13,19,20,26,27 "
     "--piece=2,9,10,11,18 --piece=8,15,22,23,29 --piece=Jan,Feb,Mär,Jul,1 "
     "--piece=Apr,Mai,Jun,Okt,Nov --piece=16,17,24,30,31", 0,
     {fits(), line("^25\\. Dezember, mit Rückseiten, 8 Teile gelegt: richtig gelöst$"),
      line("^Umgedreht, mit der Rückseite oben: b', c', e' und g'\\.$")}},
    {"12 25 --flip --format=tsv --piece=Aug,Sep,3,4,5 --piece=6,7,14,21,28 "
     "--piece=12,13,19,20,26,27 --piece=2,9,10,11,18 --piece=8,15,22,23,29 "
     "--piece=Jan,Feb,Mär,Jul,1 --piece=Apr,Mai,Jun,Okt,Nov --piece=16,17,24,30,31", 0, {line(R"(^12\t25\t1\t1\t.*\t1\tBCEG$)")}},
});
// clang-format on

}  // namespace

INSTANTIATE_TEST_SUITE_P(Covers, CliCases, ::testing::ValuesIn(COVERS), caseName);
