// The case table's rows of solving one date: the dates as people write them, the
// options that take a value, flipping and its default, and the help.
#include "tests/cli/cli_case_table.h"

namespace {

const std::string CHRISTMAS_EVE = R"(^24\. Dezember, ohne Rückseiten: gelöst, )";
const std::string MARCH_3 = R"(^3\. März, ohne Rückseiten: keine Lösung$)";
const std::string FLIPPED_1_1 = R"(^1\t1\t1\t1\t)";
const std::string UPRIGHT_1_1 = R"(^1\t1\t0\t1\t)";
const Environment FLIP_ON = {{"DATUMSTAFEL_FLIP", "1"}};

const std::string UNCOVERED_12_22 =
    "22. Dezember, ohne Rückseiten: keine Lösung\n"
    "Rang 1 von 366 (1 = am schwersten): keine Lösung\n"
    "Mit --flip (Teile umgedreht) gibt es 49 Lösungen.\n";

// clang-format off
const CaseTable SOLVING = named({
    // Solving one date.
    {"1 1 --flip --format=tsv", 0, {line(WORKED), line(SOLVE_HEADER)}},
    {"--format=tsv --flip 1 1", 0, {line(WORKED)}},
    {"1 6 --format=tsv", 1, {line(UNCOVERED_1_6), lineCount(2)}},
    {"11 3 --flip", 0,
     {fits(), line(R"(^3\. November, mit Rückseiten: gelöst, 75 Lösungen$)"),
      line(R"(^Rang 242 von 366 \(1 = am schwersten\): leicht$)"),
      noLine(R"([0-9] ?ms|Millisekunden)"), noLine("\x1b")}},
    {"1 6", 1,
     {line(R"(^6\. Januar, ohne Rückseiten: keine Lösung$)"), line(FIRST_RANK), line(POINTER_1_6)}},
    {"2 30 --flip", 0,
     {line(R"(^30\. Februar, mit Rückseiten: gelöst, 34 Lösungen, kein Kalendertag$)")}},
    {"4 31", 0, {line(R"(^31\. April, ohne Rückseiten: gelöst, 15 Lösungen, kein Kalendertag$)")}},
    {"1 1 --flip --format=tsv --debug", 0, {line(WORKED)}, {line(R"(^Fertig nach [0-9]+ ms$)")}},
    {"1 6 --format=tsv --debug", 1, {line(UNCOVERED_1_6)},
     {line(R"(^Keine Lösung nach [0-9]+ ms$)")}},
    // Without a cover: the one line on --flip and no board.
    {"12 22", 1, {exact(UNCOVERED_12_22)}},

    // Dates as people write them (the whole table of forms is in the date tests).
    {"12 24", 0, {line(CHRISTMAS_EVE)}},
    {"Dez 24", 0, {line(CHRISTMAS_EVE)}},
    {"24 Dez", 0, {line(CHRISTMAS_EVE)}},
    {"dezember 24", 0, {line(CHRISTMAS_EVE)}},
    {"24.12.", 0, {line(CHRISTMAS_EVE)}},
    {"24.12.2026", 0, {line(CHRISTMAS_EVE)}},
    {"2026-12-24", 0, {line(CHRISTMAS_EVE)}},
    {"mär 3", 1, {line(MARCH_3), line(FIRST_RANK)}},
    {"MÄRZ 3", 1, {line(MARCH_3)}},
    {{}, 1, {line(MARCH_3)}, NOTHING, {.today = {2027, 3, 3}}},
    {{"heute"}, 1, {line(MARCH_3)}, NOTHING, {.today = {2027, 3, 3}}},
    {{"morgen"}, 1, {line(MARCH_3)}, NOTHING, {.today = {2027, 3, 2}}},
    {{"gestern"}, 1, {line(MARCH_3)}, NOTHING, {.today = {2027, 3, 4}}},
    // One argument with blanks is its words, as a script passes "$datum".
    {{"24 Dez"}, 0, {line(CHRISTMAS_EVE)}},
    {{"24. Dezember"}, 0, {line(CHRISTMAS_EVE)}},
    {{" Dez  24 "}, 0, {line(CHRISTMAS_EVE)}},
    {{"1. Januar"}, 0, {line(R"(^1\. Januar, ohne Rückseiten: gelöst, )")}},
    {{"24.12"}, 0, {line(CHRISTMAS_EVE)}},
    {{"3.11"}, 0, {line(R"(^3\. November, ohne Rückseiten: gelöst, )")}},
    {"Maerz 3", 1, {line(MARCH_3)}},
    {"3 Mrz.", 1, {line(MARCH_3)}},
    {"Mär. 3", 1, {line(MARCH_3)}},
    {{"31.02."}, 2, NOTHING,
     {line(R"(^datumstafel-cli: Den 31\. Februar gibt es 2026 nicht: '31\.02\.'\.$)"),
      line("^Die Zellen der Tafel: datumstafel-cli 2 31$")}},

    // An option that needs a value takes the next word too; --hint takes it when it
    // is a number of pieces and the date is whole without it.
    {"1 1 --flip --list --limit 3 --format tsv", 0, {lineCount(4), line(WORKED)}},
    {"1 25 --flip --hint=3 --seed 2026 --format tsv", 0, {line(HINT_2026)}},
    {"--piece 16,17,18,23,25 12 24", 0,
     {line("^24\\. Dezember, ohne Rückseiten, 1 Teil gelegt: gelöst$")}},
    {"--color always 11 3 --flip", 0, {line(ESCAPE)}},
    {"--svg {dir}/tafel.svg 1 1", 0, {line(R"(^1\. Januar)")}, {line(WRITTEN)},
     {.writes = "{dir}/tafel.svg"}},
    {"1 1 --png {dir}/tafel.png --size 64", 0, {line(R"(^1\. Januar)")}, {line(WRITTEN)},
     {.writes = "{dir}/tafel.png"}},
    usage("--limit 3 1 1", R"('--limit 3' gilt nur zusammen mit '--list'\.$)"),
    {"--hint 3 1 1 --seed=5", 0,
     {line(R"(^1\. Januar, ohne Rückseiten: 3 Teile als Hinweis, Zufallszahl 5$)")}},
    {"1 25 --hint 2 --seed=1", 0,
     {line(R"(^25\. Januar, ohne Rückseiten: 2 Teile als Hinweis, Zufallszahl 1$)")}},
    {"--hint 2 --seed=1", 0,
     {line(R"(^24\. Dezember, ohne Rückseiten: 2 Teile als Hinweis, Zufallszahl 1$)")}},
    {"--hint 12 24 --seed=1", 0,
     {line(R"(^24\. Dezember, ohne Rückseiten: 1 Teil als Hinweis, Zufallszahl 1$)")}},
    usage("Dez --hint 2", R"('--hint 2': ist 2 die Zahl der Teile oder der Tag\?$)"),
    usage("--hint 3 12", R"('--hint 3': ist 3 die Zahl der Teile oder der Tag\?$)"),
    // Options typed in a word processor, which makes a dash of "--".
    usage("–-flip 1 1", R"('–-flip' beginnt mit einem typografischen Strich statt '--'\.$)"),
    usage("−−flip 1 1", R"('−−flip' beginnt mit einem typografischen Strich statt '--'\.$)"),
    usage("1 1 —count", R"('—count' beginnt mit einem typografischen Strich statt '--'\.$)"),
    {"1 1 –-flip", 2, NOTHING, {line(R"(^Gemeint ist wohl --flip \()")}},
    // A picture's option followed by the date, not by the picture's name.
    usage("--png 12 24", R"(Zu '--png' fehlt der Name des Bildes; '12' gehört zum Datum\.$)"),
    usage("--svg dez 24", R"(Zu '--svg' fehlt der Name des Bildes; 'dez' gehört zum Datum\.$)"),
    // A picture named with another kind's ending is written as asked, with a word.
    {"1 1 --png {dir}/tafel.svg --size 64", 0, {line(R"(^1\. Januar)")},
     {line(R"(^datumstafel-cli: '.*' wird ein PNG, trotz der Endung \.svg\.$)"), line(WRITTEN),
      lineCount(2)},
     {.writes = "{dir}/tafel.svg"}},
    {"1 1 --svg {dir}/tafel.PNG", 0, {line(R"(^1\. Januar)")},
     {line(R"(^datumstafel-cli: '.*' wird ein SVG, trotz der Endung \.PNG\.$)")},
     {.writes = "{dir}/tafel.PNG"}},
    {"1 1 --svg {dir}/tafel.SVG", 0, {line(R"(^1\. Januar)")}, {line(WRITTEN), lineCount(1)},
     {.writes = "{dir}/tafel.SVG"}},
    {"1 1 --png {dir}/tafel.v2 --size 64", 0, {line(R"(^1\. Januar)")},
     {line(WRITTEN), lineCount(1)}, {.writes = "{dir}/tafel.v2"}},
    usage("--png --flip 1 1",
          R"(Zu '--png' fehlt die Datei, etwa --png=tafel\.png oder --png=-\.$)"),
    usage("--hint --seed -1 1 1", R"('--seed' braucht 0 bis 4294967295, nicht '-1'\.$)"),
    usage("--format tsv --png - 1 1", R"('--format tsv' geht nicht mit '--png -'\.$)"),

    // Flipping: --flip and --no-flip, the last one counts; DATUMSTAFEL_FLIP=1 makes
    // it the default, 0 or empty not, and any other value is refused unless the
    // command line decides.
    {"1 1 --no-flip --format=tsv", 0, {line(UPRIGHT_1_1)}},
    {"1 1 --flip --no-flip --format=tsv", 0, {line(UPRIGHT_1_1)}},
    {"1 1 --no-flip --flip --format=tsv", 0, {line(FLIPPED_1_1)}},
    {"1 1 --format=tsv", 0, {line(WORKED)}, NOTHING, {.environment = FLIP_ON}},
    {"1 1 --no-flip --format=tsv", 0, {line(UPRIGHT_1_1)}, NOTHING, {.environment = FLIP_ON}},
    {"1 1 --format=tsv", 0, {line(UPRIGHT_1_1)}, NOTHING,
     {.environment = {{"DATUMSTAFEL_FLIP", "0"}}}},
    {"1 1 --format=tsv", 0, {line(UPRIGHT_1_1)}, NOTHING,
     {.environment = {{"DATUMSTAFEL_FLIP", ""}}}},
    {"1 1", 2, NOTHING,
     {line(R"(^datumstafel-cli: Die Umgebung 'DATUMSTAFEL_FLIP=ja' ist nicht zu verstehen\.$)"),
      line("^DATUMSTAFEL_FLIP=1 erlaubt Rückseiten, 0 oder leer nicht; --flip und$")},
     {.environment = {{"DATUMSTAFEL_FLIP", "ja"}}}},
    {"1 1 --flip --format=tsv", 0, {line(FLIPPED_1_1)}, NOTHING,
     {.environment = {{"DATUMSTAFEL_FLIP", "ja"}}}},
    // The next hint's command keeps the choice where the default would change it.
    {"1 25 --no-flip --hint --seed=1", 0,
     {line("^Ein Teil mehr: datumstafel-cli 1 25 --no-flip --hint=2 --seed=1$")}, NOTHING,
     {.environment = FLIP_ON}},
    {"1 25 --hint --seed=1", 0,
     {line("^Ein Teil mehr: datumstafel-cli 1 25 --flip --hint=2 --seed=1$")}, NOTHING,
     {.environment = FLIP_ON}},
    {"1 25 --no-flip --hint --seed=1", 0,
     {line("^Ein Teil mehr: datumstafel-cli 1 25 --hint=2 --seed=1$")}},


    // Help, version and the end of the options.
    {{"--help"}, 0,
     {fits(), line("^Aufruf: datumstafel-cli"), line("^  -h, --help"), line("^  --version")}},
    {{"-h"}, 0, {line("^Aufruf: datumstafel-cli")}},
    {{"--help"}, 0, {line("^  --no-flip "), line("DATUMSTAFEL_FLIP=1"), line("--size 256")}},
    // Windows programs give their help for /?; elsewhere it is a word of the date.
#ifdef _WIN32
    {{"/?"}, 0, {line("^Aufruf: datumstafel-cli"), line("^  -h, --help")}},
    {"1 1 /?", 0, {line("^Aufruf: datumstafel-cli")}},
#else
    usage({"/?"}, R"(Das Datum '/\?' ist nicht zu verstehen\.$)"),
#endif
    {{"--version"}, 0, {line(R"(^datumstafel-cli [0-9]+\.[0-9]+)"), lineCount(1)}},
    {"--flip --format=tsv -- 1 1", 0, {line(WORKED)}},
});
// clang-format on

}  // namespace

INSTANTIATE_TEST_SUITE_P(Solving, CliCases, ::testing::ValuesIn(SOLVING), caseName);
