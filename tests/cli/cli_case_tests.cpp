// The terminal solver as a whole, one row per command: its words and today's date,
// the exit status, and what it writes to standard output and to standard error, run
// in-process with the capturing console, natively and in the Windows build.
//
// Every row also holds to what is true of every command: standard error has no line
// that ends in a space or passes 80 columns (as a terminal counts them), and nothing
// that would steer a terminal; bad usage names the fault with the argument quoted in
// its first line, gives the usage, and prints nothing else.
#include "tests/cli/cli_case_support.h"

#include <gtest/gtest.h>

#include <filesystem>
// GCC 12 takes a member of std::regex's automaton for uninitialized at -O2 with the
// sanitizers (a false alarm inside the library).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>
#pragma GCC diagnostic pop
#include <string>
#include <vector>

#include <unistd.h>  // getpid, on Windows too

namespace {

struct Check {
    // FITS: no line ends in a space or passes 80 columns, as text for a person.
    enum Kind { EXACT, LINE, NO_LINE, LINE_COUNT, FITS } kind;
    std::string text;  // the text, a pattern for one line, or the number of lines
};

using Expect = std::vector<Check>;

Check exact(std::string text) { return Check{Check::EXACT, std::move(text)}; }
Check line(std::string pattern) { return Check{Check::LINE, std::move(pattern)}; }
Check noLine(std::string pattern) { return Check{Check::NO_LINE, std::move(pattern)}; }
Check lineCount(int count) { return Check{Check::LINE_COUNT, std::to_string(count)}; }
Check fits() { return Check{Check::FITS, {}}; }

const Expect NOTHING = {exact("")};

struct CliCase {
    std::vector<std::string> words;  // "{dir}" stands for a fresh folder of the row's own
    CalendarDate today;
    int status;
    Expect output;
    Expect messages;
    Screen screen = Screen::PIPE;
    std::string writes = {};  // a file the run leaves behind, in the words' spelling
    Environment environment = {};
};

constexpr CalendarDate DAY{2026, 12, 24};

const std::string WORKED =
    R"(^1\t1\t1\t1\t3,0,0\t0,5,0\t2,4,2\t0,3,3\t3,2,1\t2,0,0\t0,0,4\t5,2,4\t[0-9]+\t1\tGH$)";
const std::string UNCOVERED_1_6 = R"(^1\t6\t0\t0\t\t\t\t\t\t\t\t\t[0-9]+\t1\t$)";
const std::string POINTER_1_6 = R"(^Mit --flip \(Teile umgedreht\) gibt es 24 Lösungen\.$)";
const std::string SOLVE_HEADER =
    R"(^month\tday\tflip\tfound\tA\tB\tC\tD\tE\tF\tG\tH\tms\tcalendar_day\tturned$)";
const std::string COUNT_HEADER = R"(^month\tday\tflip\tcount\tcalendar_day$)";
const std::string HINT_2026 = R"(^1\t25\t1\t1\t0,2,0\t\t4,2,5\t\t\t3,0,1\t\t\t[0-9]+\t1\tC$)";
const std::string CHRISTMAS_EVE = R"(^24\. Dezember, ohne Rückseiten: gelöst, )";
const std::string MARCH_3 = R"(^3\. März, ohne Rückseiten: keine Lösung$)";
const std::string FIRST_RANK = R"(^Rang 1 von 366 \(1 = am schwersten\): keine Lösung$)";
const std::string ESCAPE = "\x1b\\[";
const std::string FLIPPED_1_1 = R"(^1\t1\t1\t1\t)";
const std::string UPRIGHT_1_1 = R"(^1\t1\t0\t1\t)";
const Environment FLIP_ON = {{"DATUMSTAFEL_FLIP", "1"}};

CliCase usage(std::vector<std::string> words, const std::string& message) {
    return CliCase{std::move(words), DAY, 2, NOTHING, {line("^datumstafel-cli: " + message)}};
}

CliCase usage(const std::string& words, const std::string& message) {
    return usage(wordsOf(words), message);
}

const std::vector<CliCase> CASES = {
    // Solving one date.
    {wordsOf("1 1 --flip --format=tsv"), DAY, 0, {line(WORKED), line(SOLVE_HEADER)}, NOTHING},
    {wordsOf("--format=tsv --flip 1 1"), DAY, 0, {line(WORKED)}, NOTHING},
    {wordsOf("1 6 --format=tsv"), DAY, 1, {line(UNCOVERED_1_6), lineCount(2)}, NOTHING},
    {wordsOf("11 3 --flip"),
     DAY,
     0,
     {fits(), line(R"(^3\. November, mit Rückseiten: gelöst, 75 Lösungen$)"),
      line(R"(^Rang 242 von 366 \(1 = am schwersten\): leicht$)"),
      noLine(R"([0-9] ?ms|Millisekunden)"), noLine("\x1b")},
     NOTHING},
    {wordsOf("1 6"),
     DAY,
     1,
     {line(R"(^6\. Januar, ohne Rückseiten: keine Lösung$)"), line(FIRST_RANK), line(POINTER_1_6)},
     NOTHING},
    {wordsOf("2 30 --flip"),
     DAY,
     0,
     {line(R"(^30\. Februar, mit Rückseiten: gelöst, 34 Lösungen, kein Kalendertag$)")},
     NOTHING},
    {wordsOf("4 31"),
     DAY,
     0,
     {line(R"(^31\. April, ohne Rückseiten: gelöst, 15 Lösungen, kein Kalendertag$)")},
     NOTHING},
    {wordsOf("1 1 --flip --format=tsv --debug"),
     DAY,
     0,
     {line(WORKED)},
     {line(R"(^Fertig nach [0-9]+ ms$)")}},
    {wordsOf("1 6 --format=tsv --debug"),
     DAY,
     1,
     {line(UNCOVERED_1_6)},
     {line(R"(^Keine Lösung nach [0-9]+ ms$)")}},
    // Without a cover: the one line on --flip and no board.
    {wordsOf("12 22"),
     DAY,
     1,
     {exact("22. Dezember, ohne Rückseiten: keine Lösung\n"
            "Rang 1 von 366 (1 = am schwersten): keine Lösung\n"
            "Mit --flip (Teile umgedreht) gibt es 49 Lösungen.\n")},
     NOTHING},

    // Dates as people write them (the whole table of forms is in the date tests).
    {wordsOf("12 24"), DAY, 0, {line(CHRISTMAS_EVE)}, NOTHING},
    {wordsOf("Dez 24"), DAY, 0, {line(CHRISTMAS_EVE)}, NOTHING},
    {wordsOf("24 Dez"), DAY, 0, {line(CHRISTMAS_EVE)}, NOTHING},
    {wordsOf("dezember 24"), DAY, 0, {line(CHRISTMAS_EVE)}, NOTHING},
    {wordsOf("24.12."), DAY, 0, {line(CHRISTMAS_EVE)}, NOTHING},
    {wordsOf("24.12.2026"), DAY, 0, {line(CHRISTMAS_EVE)}, NOTHING},
    {wordsOf("2026-12-24"), DAY, 0, {line(CHRISTMAS_EVE)}, NOTHING},
    {wordsOf("mär 3"), DAY, 1, {line(MARCH_3), line(FIRST_RANK)}, NOTHING},
    {wordsOf("MÄRZ 3"), DAY, 1, {line(MARCH_3)}, NOTHING},
    {{}, CalendarDate{2027, 3, 3}, 1, {line(MARCH_3)}, NOTHING},
    {{"heute"}, CalendarDate{2027, 3, 3}, 1, {line(MARCH_3)}, NOTHING},
    {{"morgen"}, CalendarDate{2027, 3, 2}, 1, {line(MARCH_3)}, NOTHING},
    {{"gestern"}, CalendarDate{2027, 3, 4}, 1, {line(MARCH_3)}, NOTHING},
    // One argument with blanks is its words, as a script passes "$datum".
    {{"24 Dez"}, DAY, 0, {line(CHRISTMAS_EVE)}, NOTHING},
    {{"24. Dezember"}, DAY, 0, {line(CHRISTMAS_EVE)}, NOTHING},
    {{" Dez  24 "}, DAY, 0, {line(CHRISTMAS_EVE)}, NOTHING},
    {{"1. Januar"}, DAY, 0, {line(R"(^1\. Januar, ohne Rückseiten: gelöst, )")}, NOTHING},
    {{"24.12"}, DAY, 0, {line(CHRISTMAS_EVE)}, NOTHING},
    {{"3.11"}, DAY, 0, {line(R"(^3\. November, ohne Rückseiten: gelöst, )")}, NOTHING},
    {wordsOf("Maerz 3"), DAY, 1, {line(MARCH_3)}, NOTHING},
    {wordsOf("3 Mrz."), DAY, 1, {line(MARCH_3)}, NOTHING},
    {wordsOf("Mär. 3"), DAY, 1, {line(MARCH_3)}, NOTHING},
    {{"31.02."},
     DAY,
     2,
     NOTHING,
     {line(R"(^datumstafel-cli: Den 31\. Februar gibt es 2026 nicht: '31\.02\.'\.$)"),
      line("^Die Zellen der Tafel: datumstafel-cli 2 31$")}},

    // An option that needs a value takes the next word too; --hint=N keeps its "=".
    {wordsOf("1 1 --flip --list --limit 3 --format tsv"),
     DAY,
     0,
     {lineCount(4), line(WORKED)},
     NOTHING},
    {wordsOf("1 25 --flip --hint=3 --seed 2026 --format tsv"), DAY, 0, {line(HINT_2026)}, NOTHING},
    {wordsOf("--piece 16,17,18,23,25 12 24"),
     DAY,
     0,
     {line("^24\\. Dezember, ohne Rückseiten, 1 Teil gelegt: gelöst$")},
     NOTHING},
    {wordsOf("--color always 11 3 --flip"), DAY, 0, {line(ESCAPE)}, NOTHING},
    {wordsOf("--svg {dir}/tafel.svg 1 1"),
     DAY,
     0,
     {line(R"(^1\. Januar)")},
     {line(R"(^datumstafel-cli: '.*' geschrieben, [0-9]+ × [0-9]+ Pixel\.$)")},
     Screen::PIPE,
     "{dir}/tafel.svg"},
    {wordsOf("1 1 --png {dir}/tafel.png --size 64"),
     DAY,
     0,
     {line(R"(^1\. Januar)")},
     {line(R"(^datumstafel-cli: '.*' geschrieben, [0-9]+ × [0-9]+ Pixel\.$)")},
     Screen::PIPE,
     "{dir}/tafel.png"},
    // A picture named with another kind's ending is written as asked, with a word.
    {wordsOf("1 1 --png {dir}/tafel.svg --size 64"), DAY, 0, {line(R"(^1\. Januar)")},
     {line(R"(^datumstafel-cli: '.*' wird ein PNG, trotz der Endung \.svg\.$)"),
      line(R"(^datumstafel-cli: '.*' geschrieben, [0-9]+ × [0-9]+ Pixel\.$)"), lineCount(2)},
     Screen::PIPE, "{dir}/tafel.svg"},
    {wordsOf("1 1 --svg {dir}/tafel.PNG"), DAY, 0, {line(R"(^1\. Januar)")},
     {line(R"(^datumstafel-cli: '.*' wird ein SVG, trotz der Endung \.PNG\.$)")},
     Screen::PIPE, "{dir}/tafel.PNG"},
    {wordsOf("1 1 --svg {dir}/tafel.SVG"), DAY, 0, {line(R"(^1\. Januar)")},
     {line(R"(geschrieben)"), lineCount(1)}, Screen::PIPE, "{dir}/tafel.SVG"},
    {wordsOf("1 1 --png {dir}/tafel.v2 --size 64"), DAY, 0, {line(R"(^1\. Januar)")},
     {line(R"(geschrieben)"), lineCount(1)}, Screen::PIPE, "{dir}/tafel.v2"},
    usage("--limit 3 1 1", R"('--limit 3' gilt nur zusammen mit '--list'\.$)"),
    // A number after a bare --hint is its count when the date is whole without it,
    // and refused when the date needs it as well.
    {wordsOf("--hint 3 1 1 --seed=5"), DAY, 0,
     {line(R"(^1\. Januar, ohne Rückseiten: 3 Teile als Hinweis, Zufallszahl 5$)")}, NOTHING},
    {wordsOf("1 25 --hint 2 --seed=1"), DAY, 0,
     {line(R"(^25\. Januar, ohne Rückseiten: 2 Teile als Hinweis, Zufallszahl 1$)")}, NOTHING},
    {wordsOf("--hint 2 --seed=1"), DAY, 0,
     {line(R"(^24\. Dezember, ohne Rückseiten: 2 Teile als Hinweis, Zufallszahl 1$)")}, NOTHING},
    {wordsOf("--hint 12 24 --seed=1"), DAY, 0,
     {line(R"(^24\. Dezember, ohne Rückseiten: 1 Teil als Hinweis, Zufallszahl 1$)")}, NOTHING},
    usage("Dez --hint 2", R"('--hint 2': ist 2 die Zahl der Teile oder der Tag\?$)"),
    usage("--hint 3 12", R"('--hint 3': ist 3 die Zahl der Teile oder der Tag\?$)"),
    // Options typed in a word processor, which makes a dash of "--".
    usage("–-flip 1 1", R"('–-flip' beginnt mit einem typografischen Strich statt '--'\.$)"),
    usage("−−flip 1 1", R"('−−flip' beginnt mit einem typografischen Strich statt '--'\.$)"),
    usage("1 1 —count", R"('—count' beginnt mit einem typografischen Strich statt '--'\.$)"),
    {wordsOf("1 1 –-flip"), DAY, 2, NOTHING, {line(R"(^Gemeint ist wohl --flip \()")}},
    // A picture's option followed by the date, not by the picture's name.
    usage("--png 12 24", R"(Zu '--png' fehlt der Name des Bildes; '12' gehört zum Datum\.$)"),
    usage("--svg dez 24", R"(Zu '--svg' fehlt der Name des Bildes; 'dez' gehört zum Datum\.$)"),
    usage("--png --flip 1 1",
          R"(Zu '--png' fehlt die Datei, etwa --png=tafel\.png oder --png=-\.$)"),
    usage("--hint --seed -1 1 1", R"('--seed' braucht 0 bis 4294967295, nicht '-1'\.$)"),
    usage("--format tsv --png - 1 1", R"('--format tsv' geht nicht mit '--png -'\.$)"),

    // Flipping: --flip and --no-flip, the last one counts; DATUMSTAFEL_FLIP=1 makes
    // it the default, 0 or empty not, and any other value is refused unless the
    // command line decides.
    {wordsOf("1 1 --no-flip --format=tsv"), DAY, 0, {line(UPRIGHT_1_1)}, NOTHING},
    {wordsOf("1 1 --flip --no-flip --format=tsv"), DAY, 0, {line(UPRIGHT_1_1)}, NOTHING},
    {wordsOf("1 1 --no-flip --flip --format=tsv"), DAY, 0, {line(FLIPPED_1_1)}, NOTHING},
    {wordsOf("1 1 --format=tsv"), DAY, 0, {line(WORKED)}, NOTHING, Screen::PIPE, "", FLIP_ON},
    {wordsOf("1 1 --no-flip --format=tsv"),
     DAY,
     0,
     {line(UPRIGHT_1_1)},
     NOTHING,
     Screen::PIPE,
     "",
     FLIP_ON},
    {wordsOf("1 1 --format=tsv"),
     DAY,
     0,
     {line(UPRIGHT_1_1)},
     NOTHING,
     Screen::PIPE,
     "",
     {{"DATUMSTAFEL_FLIP", "0"}}},
    {wordsOf("1 1 --format=tsv"),
     DAY,
     0,
     {line(UPRIGHT_1_1)},
     NOTHING,
     Screen::PIPE,
     "",
     {{"DATUMSTAFEL_FLIP", ""}}},
    {wordsOf("1 1"),
     DAY,
     2,
     NOTHING,
     {line(R"(^datumstafel-cli: Die Umgebung 'DATUMSTAFEL_FLIP=ja' ist nicht zu verstehen\.$)"),
      line("^DATUMSTAFEL_FLIP=1 erlaubt Rückseiten, 0 oder leer nicht; --flip und$")},
     Screen::PIPE,
     "",
     {{"DATUMSTAFEL_FLIP", "ja"}}},
    {wordsOf("1 1 --flip --format=tsv"),
     DAY,
     0,
     {line(FLIPPED_1_1)},
     NOTHING,
     Screen::PIPE,
     "",
     {{"DATUMSTAFEL_FLIP", "ja"}}},
    // The next hint's command keeps the choice where the default would change it.
    {wordsOf("1 25 --no-flip --hint --seed=1"),
     DAY,
     0,
     {line("^Ein Teil mehr: datumstafel-cli 1 25 --no-flip --hint=2 --seed=1$")},
     NOTHING,
     Screen::PIPE,
     "",
     FLIP_ON},
    {wordsOf("1 25 --hint --seed=1"),
     DAY,
     0,
     {line("^Ein Teil mehr: datumstafel-cli 1 25 --flip --hint=2 --seed=1$")},
     NOTHING,
     Screen::PIPE,
     "",
     FLIP_ON},
    {wordsOf("1 25 --no-flip --hint --seed=1"),
     DAY,
     0,
     {line("^Ein Teil mehr: datumstafel-cli 1 25 --hint=2 --seed=1$")},
     NOTHING},

    // Bad usage: one line naming the fault with the argument quoted, then the usage.
    usage("0 1", R"(Der Monat muss eine Zahl von 1 bis 12 sein, nicht '0'\.$)"),
    usage("13 1", R"(Der Monat muss eine Zahl von 1 bis 12 sein, nicht '13'\.$)"),
    usage("1 0", R"(Der Tag muss eine Zahl von 1 bis 31 sein, nicht '0'\.$)"),
    usage("1 32", R"(Der Tag muss eine Zahl von 1 bis 31 sein, nicht '32'\.$)"),
    usage("Dez 0", R"(Der Tag muss eine Zahl von 1 bis 31 sein, nicht '0'\.$)"),
    usage("x 5", R"(Das Datum 'x 5' ist nicht zu verstehen\.$)"),
    usage("5 1x", R"(Das Datum '5 1x' ist nicht zu verstehen\.$)"),
    usage(std::vector<std::string>{""}, R"(Das Datum '' ist nicht zu verstehen\.$)"),
    usage(std::vector<std::string>{" "}, R"(Das Datum ' ' ist nicht zu verstehen\.$)"),
    usage("7", R"(Zum Monat '7' fehlt der Tag\.$)"),
    usage("1 2 3", R"(Ein Datum ist ein oder zwei Wörter, nicht '1 2 3'\.$)"),
    usage(std::vector<std::string>{"1 2", "3"},
          R"(Ein Datum ist ein oder zwei Wörter, nicht '1 2 3'\.$)"),
    usage("-- --flip", R"(Das Datum '--flip' ist nicht zu verstehen\.$)"),
    usage("29.02.2023", R"(Den 29\. Februar gibt es 2023 nicht: '29\.02\.2023'\.$)"),
    usage("24.13.", R"('24\.13\.' ist kein Datum: Monate gehen von 1 bis 12\.$)"),
    usage("--foo", R"(Die Option '--foo' gibt es nicht\.$)"),
    usage("-x", R"(Die Option '-x' gibt es nicht\.$)"),
    usage("--all 1 2", R"('--all' geht nicht mit '1 2'\.$)"),
    usage("--format=xml", R"(Das Format 'xml' gibt es nicht, nur text und tsv\.$)"),
    usage("--format", R"(Zu '--format' fehlt der Wert, etwa --format=tsv\.$)"),
    usage("--color=bunt", R"(Die Farbwahl 'bunt' gibt es nicht, nur auto, always und never\.$)"),
    usage("--list --all", R"('--list' geht nicht mit '--all'\.$)"),
    usage("--count --list 1 1", R"('--count' geht nicht mit '--list'\.$)"),
    usage("--limit=3 1 1", R"('--limit=3' gilt nur zusammen mit '--list'\.$)"),
    usage("--list --limit=0 1 1", R"('--limit' braucht eine Zahl von 1 bis 1000000, nicht '0'\.$)"),
    usage("--list --limit=x 1 1", R"('--limit' braucht eine Zahl von 1 bis 1000000, nicht 'x'\.$)"),
    usage("--reference --count 1 1", R"('--reference' geht nicht mit '--count'\.$)"),
    usage("--reference --list 1 1", R"('--reference' geht nicht mit '--list'\.$)"),
    usage("--hint=0 1 1", R"('--hint' braucht eine Zahl von 1 bis 8, nicht '0'\.$)"),
    usage("--hint=9 1 1", R"('--hint' braucht eine Zahl von 1 bis 8, nicht '9'\.$)"),
    usage("--hint=zwei 1 1", R"('--hint' braucht eine Zahl von 1 bis 8, nicht 'zwei'\.$)"),
    usage("--hint --seed=4294967296 1 1",
          R"('--seed' braucht 0 bis 4294967295, nicht '4294967296'\.$)"),
    usage("--hint --seed=-1 1 1", R"('--seed' braucht 0 bis 4294967295, nicht '-1'\.$)"),
    usage("--seed=5 1 1", R"('--seed=5' gilt nur zusammen mit '--hint'\.$)"),
    usage("--hint --list 1 1", R"('--hint' geht nicht mit '--list'\.$)"),
    usage("--hint --all", R"('--hint' geht nicht mit '--all'\.$)"),
    usage("--piece=Foo,1 12 24",
          R"(Die Zelle 'Foo' gibt es nicht auf der Tafel: '--piece=Foo,1'\.$)"),
    usage("--piece=Jan,Jan 12 24", R"(Die Zelle 'Jan' steht zweimal in '--piece=Jan,Jan'\.$)"),
    usage("--piece=1,2,3,4,5 12 24",
          R"(Die Zellen '--piece=1,2,3,4,5' bilden keines der Teile\.$)"),
    usage("--piece=16,17,18,23,24 12 24",
          R"(B umgedreht geht nur mit --flip: '--piece=16,17,18,23,24'\.$)"),
    usage("--piece=Jan,Feb,Mär,Jul,Aug,Sep --piece=Apr,Mai,Jun,Okt,Nov,Dez 12 24",
          R"(Das Teil A liegt schon: '--piece=Apr,Mai,Jun,Okt,Nov,Dez'\.$)"),
    usage("--piece=16,17,18,23,25 --piece=1,8,9,16,23 12 24",
          R"(D und C liegen beide auf 16, 23: '--piece=1,8,9,16,23'\.$)"),
    usage("--piece=Jun,Dez,6,7,14 12 24",
          R"(C liegt auf dem Datum \(Dez\): '--piece=Jun,Dez,6,7,14'\.$)"),
    usage("--piece= 12 24", R"('--piece=' nennt keine Zelle, etwa --piece=24,25,29,30,31\.$)"),
    usage(std::vector<std::string>{"--piece= , ", "12", "24"},
          R"(Die Zelle '' gibt es nicht auf der Tafel: '--piece= , '\.$)"),
    usage("12 24 --piece", R"(Zu '--piece' fehlt der Wert, etwa --piece=24,25,29,30,31\.$)"),
    usage("--piece=1,2 --all", R"('--all' geht nicht mit '--piece=1,2'\.$)"),
    usage("--reference --piece=16,17,18,23,25 12 24",
          R"('--reference' geht nicht mit '--piece=16,17,18,23,25'\.$)"),
    usage("--piece=1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25 12 24",
          R"(Die Zellen '--piece=1,2,3,4,5,6,7,8,…' bilden keines der Teile\.$)"),
    usage("--reference --calendar", R"('--reference' geht nicht mit '--calendar'\.$)"),
    usage("--calendar --count", R"('--count' geht nicht mit '--calendar'\.$)"),
    usage("--list --calendar 1 1", R"('--list' geht nicht mit '--calendar'\.$)"),
    usage("--calendar --all", R"('--calendar' geht nicht mit '--all'\.$)"),
    usage("--calendar 31.02.", R"(Den 31\. Februar gibt es 2026 nicht: '31\.02\.'\.$)"),
    usage("1 1 --png", R"(Zu '--png' fehlt die Datei, etwa --png=tafel\.png oder --png=-\.$)"),
    usage("--svg= 1 1", R"(Zu '--svg' fehlt die Datei, etwa --svg=tafel\.svg oder --svg=-\.$)"),
    usage("--png=a.png --svg=b.svg 1 1", R"('--png=a\.png' geht nicht mit '--svg=b\.svg'\.$)"),
    usage("--count --png=a.png 1 1", R"('--png' geht nicht mit '--count'\.$)"),
    usage("--all --svg=a.svg", R"('--svg' geht nicht mit '--all'\.$)"),
    usage("--format=tsv --png=- 1 1", R"('--format=tsv' geht nicht mit '--png=-'\.$)"),
    usage("--size=300 1 1", R"('--size=300' gilt nur zusammen mit '--png' oder '--svg'\.$)"),
    // A picture onto a terminal is refused; into a pipe or a file it goes (cli_tests.sh).
    {wordsOf("1 1 --png=-"),
     DAY,
     2,
     NOTHING,
     {line(R"(^datumstafel-cli: '--png=-' schreibt das Bild nicht auf ein Terminal\.$)"),
      line(R"(^Das Bild in eine Datei: --png=tafel\.png, oder umgeleitet: --png=- > tafel\.png$)")},
     Screen::TERMINAL},
    {wordsOf("--calendar --flip --svg=- --size=800"),
     DAY,
     2,
     NOTHING,
     {line(R"(^datumstafel-cli: '--svg=-' schreibt das Bild nicht auf ein Terminal\.$)"),
      line(R"(^Das Bild in eine Datei: --svg=tafel\.svg, oder umgeleitet: --svg=- > tafel\.svg$)")},
     Screen::DUMB_TERMINAL},
    {wordsOf("--format=tsv --png=- 1 1"),
     DAY,
     2,
     NOTHING,
     {line(R"(^datumstafel-cli: '--format=tsv' geht nicht mit '--png=-'\.$)")},
     Screen::TERMINAL},
    usage("--png=a.png --size=31 1 1",
          R"('--size' braucht eine Zahl von 32 bis 4096, nicht '31'\.$)"),
    usage("--png=a.png --size=4097 1 1",
          R"('--size' braucht eine Zahl von 32 bis 4096, nicht '4097'\.$)"),
    usage("--png=a.png --size=2x 1 1",
          R"('--size' braucht eine Zahl von 32 bis 4096, nicht '2x'\.$)"),
    usage("--png=a.png 1 1 --size", R"(Zu '--size' fehlt der Wert, etwa --size=256\.$)"),
    usage("Dezember-der-vierundzwanzigste-im-Jahr-zweitausendvierundzwanzig-nach-Christus 24",
          R"(Das Datum 'Dezember-der-vierundzwanzi…' ist nicht zu verstehen\.$)"),
    // What would steer a terminal is written out; every quoted detail is cut as far as
    // the line needs, counted in the terminal's columns.
    usage(std::vector<std::string>{"--\x1b]0;Titel\a"},
          R"(Die Option '--\\e\]0;Titel\\x07' gibt es nicht\.$)"),
    usage(std::vector<std::string>{"1\r\x1b[2K\b"},
          R"(Das Datum '1\\r\\e\[2K\\x08' ist nicht zu verstehen\.$)"),
    usage(std::vector<std::string>{"--format=\u202Etxt\u2066"},
          R"(Das Format '\\u202Etxt\\u2066' gibt es nicht, nur text und tsv\.$)"),
    usage(std::vector<std::string>{"\xc2\x9b"
                                   "31m",
                                   "1"},
          R"(Das Datum '\\u009B31m 1' ist nicht zu verstehen\.$)"),
    usage(std::vector<std::string>{"Dez'ember", "24"},
          R"(Das Datum 'Dez\\x27ember 24' ist nicht zu verstehen\.$)"),
    usage(std::vector<std::string>{"\xff\x9b", "24"},
          "Das Datum '\uFFFD\uFFFD 24' ist nicht zu verstehen\\.$"),
    usage(std::vector<std::string>{"日本語日本語日本語日本語日本語日本語日本語日本語"},
          "Das Datum '日本語日本語日本語日本語日…' ist nicht zu verstehen\\.$"),
    usage(std::vector<std::string>{"--piece=Jan,x'" + std::string(100, 'y'), "12", "24"},
          R"(Die Zelle 'x\\x27y+…' gibt es nicht auf der Tafel: '--piece=[^']*…'\.$)"),
    {{"1", "1", "--png=/nicht-da/\x1b[2J" + std::string(200, 'x') + ".png"},
     DAY,
     3,
     {line(R"(^1\. Januar)")},
     {line(R"(^datumstafel-cli: Das Bild ließ sich nicht schreiben: '/nicht-da/\\e\[2Jx+…'\.$)")}},

    // Help, version and the end of the options.
    {{"--help"},
     DAY,
     0,
     {fits(), line("^Aufruf: datumstafel-cli"), line("^  -h, --help"), line("^  --version")},
     NOTHING},
    {{"-h"}, DAY, 0, {line("^Aufruf: datumstafel-cli")}, NOTHING},
    {{"--help"},
     DAY,
     0,
     {line("^  --no-flip "), line("DATUMSTAFEL_FLIP=1"), line("--size 256")},
     NOTHING},
// Windows programs give their help for /?; elsewhere it is a word of the date.
#ifdef _WIN32
    {{"/?"}, DAY, 0, {line("^Aufruf: datumstafel-cli"), line("^  -h, --help")}, NOTHING},
    {wordsOf("1 1 /?"), DAY, 0, {line("^Aufruf: datumstafel-cli")}, NOTHING},
#else
    usage(std::vector<std::string>{"/?"}, R"(Das Datum '/\?' ist nicht zu verstehen\.$)"),
#endif
    {{"--version"}, DAY, 0, {line(R"(^datumstafel-cli [0-9]+\.[0-9]+)"), lineCount(1)}, NOTHING},
    {wordsOf("--flip --format=tsv -- 1 1"), DAY, 0, {line(WORKED)}, NOTHING},

    // The board and its legend, and colours: never, always, and auto, which a
    // terminal gets unless TERM is dumb.
    {wordsOf("11 3 --flip"),
     DAY,
     0,
     {fits(), line("^Die Teile mit der Vorderseite oben"), line("^AAAAAA  BBBB"), line("Nov"),
      line("│ +3│")},
     NOTHING},
    {wordsOf("11 3 --flip --color=always"), DAY, 0, {line(ESCAPE)}, NOTHING},
    {wordsOf("11 3 --flip --color=never"), DAY, 0, {noLine("\x1b")}, NOTHING},
    {wordsOf("11 3 --flip --color=never"), DAY, 0, {noLine("\x1b")}, NOTHING, Screen::TERMINAL},
    {wordsOf("11 3 --flip"), DAY, 0, {line(ESCAPE)}, NOTHING, Screen::TERMINAL},
    {wordsOf("11 3 --flip"), DAY, 0, {noLine("\x1b")}, NOTHING, Screen::DUMB_TERMINAL},
    {wordsOf("11 3 --flip --color=always"), DAY, 0, {line(ESCAPE)}, NOTHING, Screen::DUMB_TERMINAL},
    {wordsOf("--calendar --flip"), DAY, 0, {noLine("\x1b")}, NOTHING, Screen::DUMB_TERMINAL},
    {wordsOf("--calendar --flip --color=always"), DAY, 0, {line(ESCAPE + "[0-9;]*48;2;")}, NOTHING},

    // Every month with every day.
    {{"--all"},
     DAY,
     1,
     {fits(), lineCount(374), line("^22\\. Dezember  keine Lösung, mit --flip 49 Lösungen$"),
      line(R"(^30\. Februar   gelöst \(kein Kalendertag\)$)"),
      line("^372 Tage der Tafel ohne Rückseiten: 311 gelöst, keine Lösung für 61 Tage$"),
      line("^366 Kalendertage ohne Rückseiten: 305 gelöst, keine Lösung für 61 Tage$")},
     NOTHING},
    {wordsOf("--all --format=tsv"), DAY, 1, {line(R"(^2\t30\t0\t1\t.*\t0\t$)")}, NOTHING},

    // The plain search gives the same cover.
    {wordsOf("1 1 --flip --format=tsv --reference"), DAY, 0, {line(WORKED)}, NOTHING},
    {wordsOf("1 6 --format=tsv --reference"), DAY, 1, {line(UNCOVERED_1_6)}, NOTHING},

    // Counting the covers of one date and of every date.
    {wordsOf("1 1 --flip --count --format=tsv"),
     DAY,
     0,
     {exact("month\tday\tflip\tcount\tcalendar_day\n1\t1\t1\t64\t1\n")},
     NOTHING},
    {wordsOf("1 1 --flip --count"),
     DAY,
     0,
     {exact("1. Januar, mit Rückseiten: 64 Lösungen\n"
            "Rang 203 von 366 (1 = am schwersten): mittel\n")},
     NOTHING},
    // The count's place in the year, as a solve has it: easier than four fifths of the
    // days, 25 December is in the last part.
    {wordsOf("12 25 --flip --count"),
     DAY,
     0,
     {exact("25. Dezember, mit Rückseiten: 92 Lösungen\n"
            "Rang 296 von 366 (1 = am schwersten): sehr leicht\n")},
     NOTHING},
    {wordsOf("12 25 --flip --count --format=tsv"),
     DAY,
     0,
     {exact("month\tday\tflip\tcount\tcalendar_day\n12\t25\t1\t92\t1\n")},
     NOTHING},
    {wordsOf("2 30 --flip --count"),
     DAY,
     0,
     {exact("30. Februar, mit Rückseiten: 34 Lösungen, kein Kalendertag\n")},
     NOTHING},
    {wordsOf("1 1 --flip --count --debug"),
     DAY,
     0,
     {line("^1\\. Januar, mit Rückseiten: 64 Lösungen$"), lineCount(2)},
     {line(R"(^Gezählt nach [0-9]+ ms$)")}},
    {wordsOf("1 6 --count"),
     DAY,
     1,
     {line(R"(^6\. Januar, ohne Rückseiten: keine Lösung$)"), line(FIRST_RANK), line(POINTER_1_6)},
     NOTHING},
    {wordsOf("--all --count"),
     DAY,
     1,
     {lineCount(374),
      line("^372 Tage der Tafel ohne Rückseiten: 1111 Lösungen, keine Lösung für 61 Tage$"),
      line("^366 Kalendertage ohne Rückseiten: 1059 Lösungen, keine Lösung für 61 Tage$")},
     NOTHING},
    {wordsOf("--all --count --flip"),
     DAY,
     0,
     {lineCount(374),
      line("^372 Tage der Tafel mit Rückseiten: 25\\.061 Lösungen, für jeden Tag mindestens eine$"),
      line("^366 Kalendertage mit Rückseiten: 24\\.405 Lösungen, für jeden Tag mindestens eine$")},
     NOTHING},

    // Listing; --limit cuts the list.
    {wordsOf("1 1 --flip --list --limit=3 --format=tsv"),
     DAY,
     0,
     {lineCount(4), line(WORKED)},
     NOTHING},
    {wordsOf("1 1 --flip --list"), DAY, 0, {line("^Lösung 64:$"), noLine("^Lösung 65:$")}, NOTHING},
    {wordsOf("1 1 --flip --list --limit=2 --debug"),
     DAY,
     0,
     {line(R"(^1\. Januar, mit Rückseiten: 64 Lösungen, die ersten 2$)")},
     {line(R"(^Aufgezählt nach [0-9]+ ms$)")}},
    {wordsOf("1 1 --flip --list --limit=1"),
     DAY,
     0,
     {line(R"(^1\. Januar, mit Rückseiten: 64 Lösungen, die erste$)")},
     NOTHING},
    {wordsOf("1 6 --list"),
     DAY,
     1,
     {line(R"(^6\. Januar, ohne Rückseiten: keine Lösung$)"), line(POINTER_1_6)},
     NOTHING},
    {wordsOf("1 6 --list --format=tsv"),
     DAY,
     1,
     {exact("month\tday\tflip\tfound\tA\tB\tC\tD\tE\tF\tG\tH\tms\tcalendar_day\tturned\n")},
     NOTHING},

    // Laid pieces: the answers are those of the completions.
    {wordsOf("12 24 --piece=16,17,18,23,25"),
     DAY,
     0,
     {fits(), line("^24\\. Dezember, ohne Rückseiten, 1 Teil gelegt: gelöst$"),
      line(R"(^Klein geschrieben \(a bis h\): die Teile, die schon liegen \(--piece\)\.$)")},
     NOTHING},
    {wordsOf("12 24 --piece=16,17,18,23,25 --count --format=tsv"),
     DAY,
     0,
     {line(R"(^12\t24\t0\t1\t1$)")},
     NOTHING},
    {wordsOf("12 24 --flip --count --piece=jan,feb,märz,JUL,Aug,sep"),
     DAY,
     0,
     {exact("24. Dezember, mit Rückseiten, 1 Teil gelegt: 6 Lösungen\n")},
     NOTHING},
    {wordsOf("12 24 --flip --piece=Jan,Feb,Mär,Jul,Aug,Sep --list --limit=2"),
     DAY,
     0,
     {line("^24\\. Dezember, mit Rückseiten, 1 Teil gelegt: 6 Lösungen, die ersten 2$")},
     NOTHING},
    // Without a completion: the pointer on --flip, and which laid piece to lift.
    {wordsOf("12 24 --piece=Jan,Feb,Mär,Jul,Aug,Sep --piece=15,22,29,30,31 "
             "--piece=14,20,21,27,28"),
     DAY,
     1,
     {exact("24. Dezember, ohne Rückseiten, 3 Teile gelegt: keine Lösung\n"
            "Auch mit --flip (Teile umgedreht) gibt es keine Lösung.\n"
            "Ohne eines dieser gelegten Teile gibt es Lösungen:\n"
            "  ohne B (--piece=14,20,21,27,28): 1 Lösung\n")},
     NOTHING},
    {wordsOf("12 24 --count --piece=Jan,Feb,Mär,Jul,Aug,Sep --piece=15,22,29,30,31"),
     DAY,
     0,
     {exact("24. Dezember, ohne Rückseiten, 2 Teile gelegt: 1 Lösung\n")},
     NOTHING},
    {wordsOf("12 24 --piece=Jan,Feb,Mär,Jul,Aug,Sep --piece=15,22,29,30,31 "
             "--piece=14,20,21,27,28 --format=tsv"),
     DAY,
     1,
     {line(R"(^12\t24\t0\t0(\t){9}[0-9]+\t1\t$)")},
     NOTHING},
    {wordsOf("1 6 --piece=Feb,Mär,Apr,Aug,Sep,Okt --count"),
     DAY,
     1,
     {exact("6. Januar, ohne Rückseiten, 1 Teil gelegt: keine Lösung\n"
            "Mit --flip (Teile umgedreht) gibt es 2 Lösungen.\n"
            "Auch ohne das gelegte Teil gibt es keine Lösung.\n")},
     NOTHING},

    // Hints: a seed gives the same pieces of the same cover on every platform.
    {wordsOf("1 25 --flip --hint=3 --seed=2026 --format=tsv"),
     DAY,
     0,
     {line(HINT_2026), line(SOLVE_HEADER)},
     NOTHING},
    {wordsOf("1 25 --flip --hint=3 --seed=2026"),
     DAY,
     0,
     {fits(), line("^25\\. Januar, mit Rückseiten: 3 Teile als Hinweis, Zufallszahl 2026$"),
      line("^Lege F auf Apr, Mai, Jun, Okt, 4\\.$"), line("^Lege A auf 1, 2, 3, 8, 9, 10\\.$"),
      line("^Lege C umgedreht auf 6, 13, 19, 20, 26\\.$"),
      line("^Mit F, A und C dort bleibt 1 von 216 Lösungen\\.$"),
      line("^Ein Teil mehr: datumstafel-cli 1 25 --flip --hint=4 --seed=2026$")},
     NOTHING},
    {wordsOf("12 24 --flip --piece=Jan,Feb,Mär,Jul,Aug,Sep --hint --seed=1"),
     DAY,
     0,
     {line("^24\\. Dezember, mit Rückseiten, 1 Teil gelegt: 1 Teil als Hinweis, Zufallszahl 1$"),
      line("^Ein Teil mehr: datumstafel-cli 12 24 --flip --piece=Jan,Feb,Mär,Jul,Aug,Sep "
           "--hint=2 --seed=1$")},
     NOTHING},
    // Asked for more pieces than are left: the whole cover, and no next command.
    {wordsOf("12 24 --flip --piece=Jan,Feb,Mär,Jul,Aug,Sep --hint=8 --seed=1"),
     DAY,
     0,
     {line("^24\\. Dezember, mit Rückseiten, 1 Teil gelegt: 7 Teile als Hinweis, Zufallszahl 1$"),
      line("^Damit liegen alle Teile\\.$"), noLine("^Ein Teil mehr"),
      line("^Die Zellen des Datums, »Dez« und »24«, bleiben frei\\.$")},
     NOTHING},
    {wordsOf("1 6 --hint"), DAY, 1, {line(POINTER_1_6)}, NOTHING},
    {wordsOf("1 6 --hint --seed=3 --format=tsv"), DAY, 1, {line(UNCOVERED_1_6)}, NOTHING},
    {wordsOf("5 5 --hint --format=tsv"),
     DAY,
     0,
     {line(SOLVE_HEADER)},
     {line(R"(^datumstafel-cli: Zufallszahl ([0-9]+), derselbe Hinweis mit --seed=\1$)")}},

    // A hint's board frames the date's two cells, among the others free (12 25 below),
    // and its legend says so; with colour they are pink. A solved board or a list
    // leaves only them free and frames none.
    {wordsOf("3 8 --flip --hint=1 --seed=7"),
     DAY,
     0,
     {line("^│Jan│Feb»Mär«Apr│ E   E │$"), line("^»  8«  9│ 10│ 11│ 12│ 13│ 14│$"),
      line("^Die Zellen des Datums, »Mär« und »8«, bleiben frei\\.$")},
     NOTHING},
    {wordsOf("12 25 --flip --hint=2 --seed=7 --color=always"),
     DAY,
     0,
     {line("Nov»" + ESCAPE + "30;48;2;255;200;210mDez" + ESCAPE + "0m«$"),
      line(" 24»" + ESCAPE + "30;48;2;255;200;210m 25" + ESCAPE + "0m« 26│")},
     NOTHING},

    // Pieces that lie turned over: said in hints, marked on the board and named under
    // its legend, listed last in tsv (of the pieces shown only), checked when laid.
    {wordsOf("12 25 --flip --hint=2 --seed=7"),
     DAY,
     0,
     {fits(), line("^Lege E umgedreht auf 6, 7, 13, 19, 20\\.$"),
      line("^Lege B auf 22, 23, 29, 30, 31\\.$"), line("^│  1│  2│  3│  4│  5│ E'  E'│$"),
      line("^│ B   B │ 24» 25« 26│ 27│ 28│$"), line("^│Jul│Aug│Sep│Okt│Nov»Dez«$"),
      line("^Umgedreht, mit der Rückseite oben: E'\\.$"),
      line("^Die Zellen des Datums, »Dez« und »25«, bleiben frei\\.$")},
     NOTHING},
    {wordsOf("12 25 --flip --hint=3 --seed=3 --format=tsv"),
     DAY,
     0,
     {line(SOLVE_HEADER), line(R"(^12\t25\t1\t1\t0,4,1\t3,0,6(\t){6}2,2,1\t[0-9]+\t1\tB$)")},
     NOTHING},
    {wordsOf("12 25 --flip"),
     DAY,
     0,
     {fits(), line("^│ F   F   F │ H'│ D   D │ G'│$"), noLine("»|«"),
      line("^Umgedreht, mit der Rückseite oben: B', C', E', G' und H'\\.$")},
     NOTHING},
    {wordsOf("12 25 --flip --format=tsv"), DAY, 0, {line(R"(\t1\tBCEGH$)")}, NOTHING},
    {wordsOf("12 25"),
     DAY,
     0,
     {line("^Die Teile mit"), noLine("'"), noLine("^Umgedreht")},
     NOTHING},
    {wordsOf("12 25 --flip --piece=6,7,13,19,20 --hint --seed=1"),
     DAY,
     0,
     {line("^│  1│  2│  3│  4│  5│ e'  e'│$"), line("^Klein geschrieben"),
      line("^Umgedreht, mit der Rückseite oben: e'"), noLine("^Lege E")},
     NOTHING},
    {wordsOf("1 25 --flip --list --limit=2"),
     DAY,
     0,
     {fits(), line("^│ G'│ A   A   A │ C │ E │$"), noLine("»|«|Zellen des Datums"),
      line("^Umgedreht, mit der Rückseite oben: jedes Teil mit ' \\(etwa E'\\)\\.$")},
     NOTHING},
    {wordsOf("1 25 --flip --list --limit=2 --format=tsv"),
     DAY,
     0,
     {lineCount(3), line(R"(^1\t25\t1\t1\t1,0,0\t.*\t1\tG$)")},
     NOTHING},
    {wordsOf("12 25 --flip --piece=Aug,Sep,3,4,5 --piece=6,7,14,21,28 --piece=12,13,19,20,26,27 "
             "--piece=2,9,10,11,18 --piece=8,15,22,23,29 --piece=Jan,Feb,Mär,Jul,1 "
             "--piece=Apr,Mai,Jun,Okt,Nov --piece=16,17,24,30,31"),
     DAY,
     0,
     {fits(), line("^25\\. Dezember, mit Rückseiten, 8 Teile gelegt: richtig gelöst$"),
      line("^Umgedreht, mit der Rückseite oben: b', c', e' und g'\\.$")},
     NOTHING},
    {wordsOf("12 25 --flip --format=tsv --piece=Aug,Sep,3,4,5 --piece=6,7,14,21,28 "
             "--piece=12,13,19,20,26,27 --piece=2,9,10,11,18 --piece=8,15,22,23,29 "
             "--piece=Jan,Feb,Mär,Jul,1 --piece=Apr,Mai,Jun,Okt,Nov --piece=16,17,24,30,31"),
     DAY,
     0,
     {line(R"(^12\t25\t1\t1\t.*\t1\tBCEG$)")},
     NOTHING},

    // The year at a glance.
    {wordsOf("--calendar --flip 12 22"),
     DAY,
     0,
     {fits(), line(R"(^Lösungen je Tag, mit Rückseiten: Rang 1 = am schwersten$)"),
      line(R"(^\* 22\. Dezember: 49 Lösungen, Rang 135 von 366, schwer$)"),
      line(R"(^Am schwersten \(7 Lösungen\): 6\. Oktober$)"),
      line(R"(^Am leichtesten \(216 Lösungen\): 25\. Januar$)"), noLine("\x1b")},
     NOTHING},
    {{"--calendar"},
     CalendarDate{2026, 12, 25},
     1,
     {fits(), line(R"(^\* 25\. Dezember: 1 Lösung, Rang 62 von 366, sehr schwer$)"),
      line(R"(^Ohne Lösung \(61 Tage\): 6\. Januar, .* und [0-9]+ weitere$)"),
      line(R"(^Am schwersten \(1 Lösung\): 10\. Januar, .* und [0-9]+ weitere$)"),
      noLine("^Am schwersten .*keine Lösung")},
     NOTHING},
    // A narrow terminal: below 64 columns the months in two blocks of six, the legend
    // in two halves; the width from COLUMNS, the full 80 without a number there.
    {wordsOf("--calendar --flip 8 24"),
     DAY,
     0,
     {fits(), line("^    Jan  Feb  Mär  Apr  Mai  Jun$"),
      line("^    Jul  Aug  Sep  Okt  Nov  Dez$"), line(R"(^24\.  48   21   24   26   14   31$)"),
      line(R"(^24\.  22   24\*  24   22   35   30$)"), lineCount(71)},
     NOTHING,
     Screen::PIPE,
     {},
     {{"COLUMNS", "63"}}},
    {wordsOf("--calendar --flip 8 24"),
     DAY,
     0,
     {line("^    Jan  Feb  Mär  Apr  Mai  Jun  Jul  Aug  Sep  Okt  Nov  Dez$"), lineCount(38)},
     NOTHING,
     Screen::PIPE,
     {},
     {{"COLUMNS", "64"}}},
    {wordsOf("--calendar --flip 8 24"),
     DAY,
     0,
     {line("^    Jan  Feb  Mär  Apr  Mai  Jun  Jul  Aug  Sep  Okt  Nov  Dez$"), lineCount(38)},
     NOTHING,
     Screen::PIPE,
     {},
     {{"COLUMNS", "40x"}}},
    {wordsOf("--calendar 8 24"),
     DAY,
     1,
     {line("^Farben: .* sehr schwer .* schwer .* mittel \x1b\\[0m$"),
      line("^ {8}\x1b.* leicht .* sehr leicht .* keine Lösung \x1b\\[0m$"), lineCount(74)},
     NOTHING,
     Screen::TERMINAL,
     {},
     {{"COLUMNS", "50"}}},
    {wordsOf("--calendar 8 24"),
     DAY,
     1,
     {line("^Farben: .* sehr schwer .* sehr leicht .* keine Lösung \x1b\\[0m$"), lineCount(40)},
     NOTHING,
     Screen::TERMINAL},
    {wordsOf("--calendar --flip --debug --png={dir}/debug.png"),
     DAY,
     0,
     {line(R"(^\* )")},
     {line(R"(^Jahrestabelle gelesen nach [0-9]+ ms$)")},
     Screen::PIPE,
     "{dir}/debug.png"},

    // Pictures: the file named as given, in folders and files with blanks and umlauts,
    // and named on standard error with its size.
    {wordsOf("1 1 --flip --png={dir}/tafel.png"),
     DAY,
     0,
     {line(R"(^1\. Januar, mit Rückseiten: gelöst)")},
     {line(R"(^datumstafel-cli: '.*' geschrieben, [0-9]+ × [0-9]+ Pixel\.$)")},
     Screen::PIPE,
     "{dir}/tafel.png"},
    {wordsOf("1 1 --flip --png={dir}/Tafel-März.png"),
     DAY,
     0,
     {line(R"(^1\. Januar, mit Rückseiten: gelöst)")},
     {line(R"(^datumstafel-cli: '.*' geschrieben, [0-9]+ × [0-9]+ Pixel\.$)")},
     Screen::PIPE,
     "{dir}/Tafel-März.png"},
    {{"1", "1", "--flip", "--svg={dir}/Mein Ordner/Tafel für Jan.svg"},
     DAY,
     0,
     {line(R"(^1\. Januar, mit Rückseiten: gelöst)")},
     {line(R"(^datumstafel-cli: '.*' geschrieben, [0-9]+ × [0-9]+ Pixel\.$)")},
     Screen::PIPE,
     "{dir}/Mein Ordner/Tafel für Jan.svg"},
    {{"1", "1", "--flip", "--svg={dir}/Mein Ordner/Tafel 1.svg"},
     DAY,
     0,
     {line(R"(^1\. Januar, mit Rückseiten: gelöst)")},
     {line(R"(^datumstafel-cli: '.*' geschrieben, [0-9]+ × [0-9]+ Pixel\.$)")},
     Screen::PIPE,
     "{dir}/Mein Ordner/Tafel 1.svg"},
    {{"--calendar", "--flip", "--png={dir}/Jahr ä ö ü/Übersicht 2026.png"},
     DAY,
     0,
     {line(R"(^\* 24\. Dezember: )")},
     {line(R"(^datumstafel-cli: '.*' geschrieben, [0-9]+ × [0-9]+ Pixel\.$)")},
     Screen::PIPE,
     "{dir}/Jahr ä ö ü/Übersicht 2026.png"},
    // A picture that cannot be written: status 3, the file named in quotes, and why.
    {wordsOf("1 1 --png=/nicht-da/tafel.png"),
     DAY,
     3,
     {line(R"(^1\. Januar)")},
     {exact("datumstafel-cli: Das Bild ließ sich nicht schreiben: '/nicht-da/tafel.png'.\n"
            "Den Ordner gibt es nicht.\n")}},
    {wordsOf("--calendar --svg={dir}"),
     DAY,
     3,
     {line(R"(^\* )")},
     {lineCount(2), line("^Das ist ein Ordner\\.$")}},
    {{"1", "1", "--svg={dir}/" + std::string(300, '0') + ".svg"},
     DAY,
     3,
     {line(R"(^1\. Januar)")},
     {lineCount(2), line("^Der Name ist zu lang\\.$")}},
};

// No line ends in a space, none passes 80 columns.
std::string unfit(const char* stream, const std::string& text) {
    for (const std::string& each : linesOf(text)) {
        if (!each.empty() && each.back() == ' ') {
            return std::string(stream) + " has a line that ends in a space: '" + each + "'\n";
        }
        if (columnsOf(each) > 80) {
            return std::string(stream) + " has a line wider than 80 columns: '" + each + "'\n";
        }
    }
    return "";
}

bool matchesSomeLine(const std::string& text, const std::string& pattern) {
    const std::regex expression(pattern);
    for (const std::string& each : linesOf(text)) {
        if (std::regex_search(each, expression)) {
            return true;
        }
    }
    return false;
}

// What of the checks the text fails, one line each; empty when it passes them all.
std::string failures(const char* stream, const std::string& text, const Expect& checks) {
    std::string found;
    for (const Check& check : checks) {
        switch (check.kind) {
        case Check::EXACT:
            if (text != check.text) {
                found += std::string(stream) + " is not exactly the text expected\n";
            }
            break;
        case Check::LINE:
            if (!matchesSomeLine(text, check.text)) {
                found += std::string(stream) + " lacks a line /" + check.text + "/\n";
            }
            break;
        case Check::NO_LINE:
            if (matchesSomeLine(text, check.text)) {
                found += std::string(stream) + " has a line /" + check.text + "/\n";
            }
            break;
        case Check::FITS:
            found += unfit(stream, text);
            break;
        case Check::LINE_COUNT:
            if (std::to_string(linesOf(text).size()) != check.text) {
                found += std::string(stream) + " has " + std::to_string(linesOf(text).size()) +
                         " lines, not " + check.text + "\n";
            }
            break;
        }
    }
    return found;
}

std::string commandOf(const std::vector<std::string>& words) {
    std::string command = "datumstafel-cli";
    for (const std::string& word : words) {
        command += " '" + word + "'";
    }
    return command;
}

class CliCases : public ::testing::TestWithParam<std::size_t> {
protected:
    // A folder of the row's own, in UTF-8 as the solver's words spell it.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("datumstafel-cli-" + std::to_string(getpid()) + "-" + std::to_string(GetParam()));
    // The folder as the solver's words spell it, in UTF-8.
    std::string dir() const {
        const std::u8string name = folder.u8string();
        return std::string(name.begin(), name.end());
    }
    // A picture goes into a folder that is there: the row's own, and the one it names
    // inside it.
    void SetUp() override {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        const std::string& writes = CASES[GetParam()].writes;
        if (!writes.empty()) {
            std::filesystem::create_directories(pathOfUtf8(replaced(writes, dir())).parent_path());
        }
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
};

TEST_P(CliCases, StatusAndStreams) {
    const CliCase& row = CASES[GetParam()];
    std::vector<std::string> words;
    for (const std::string& word : row.words) {
        words.push_back(replaced(word, dir()));
    }
    const CliRun result = runWords(words, row.today, row.screen, false, row.environment);

    std::string found = result.status == row.status
                            ? ""
                            : "status " + std::to_string(result.status) + ", not " +
                                  std::to_string(row.status) + "\n";
    found += failures("stdout", result.output, row.output);
    found += failures("stderr", result.messages, row.messages);
    found += unfit("stderr", result.messages);
    if (const std::string steering = steeringIn(result.messages); !steering.empty()) {
        found += "stderr could steer a terminal: " + steering + "\n";
    }
    if (row.status == 2) {
        found += failures("stderr", result.messages, {line("^Aufruf: datumstafel-cli")});
        const std::vector<std::string> lines = linesOf(result.messages);
        if (lines.empty() || lines[0].find('\'') == std::string::npos) {
            found += "stderr names no quoted detail in its first line\n";
        }
    }
    if (!row.writes.empty() && !std::filesystem::exists(pathOfUtf8(replaced(row.writes, dir())))) {
        found += "no file " + replaced(row.writes, dir()) + "\n";
    }
    if (found.empty()) {
        return;
    }
    const std::string report = commandOf(words) + "\n" + found + "--- stdout:\n" +
                               result.output.substr(0, 2000) + "--- stderr:\n" + result.messages;
    ADD_FAILURE() << report;
}

INSTANTIATE_TEST_SUITE_P(Rows, CliCases, ::testing::Range<std::size_t>(0, CASES.size()));

}  // namespace
