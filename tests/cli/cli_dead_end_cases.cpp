// The case table's rows of laid pieces that leave no cover: the regions they shut in,
// which no cover can fill, and the pieces to lift, one or the fewest together.
#include "tests/cli/cli_case_table.h"

namespace {

// A row's words from a line made of the constants below.
Words words(const std::string& line) {
    Words split;
    split.list = wordsOf(line);
    return split;
}

// The P on the months' right: Jun is shut in.
const std::string JUN_SHUT = "1 25 --piece=Apr,Mai,Okt,Nov,Dez";
const std::string JUN_SHUT_TEXT =
    "25. Januar, ohne Rückseiten, 1 Teil gelegt: keine Lösung\n"
    "Jun ist eingeschlossen: keine Lösung kann die Zelle füllen.\n"
    "Auch mit --flip (Teile umgedreht) gibt es keine Lösung.\n"
    "Ohne das gelegte Teil gibt es Lösungen:\n"
    "  ohne B (--piece=Apr,Mai,Okt,Nov,Dez): 7 Lösungen\n";
const std::string JUN_LINE = "^Jun ist eingeschlossen: keine Lösung kann die Zelle füllen\\.$";

// Three regions, one of two cells and one of seven, whose line is broken before its
// end; no piece alone may be lifted, three together may.
const std::string THREE_REGIONS =
    "3 19 --piece=Mai,Jun,Dez,6,7 --piece=24,25,26,30,31 --piece=Jul,Aug,2,8,9 "
    "--piece=13,14,20,21,27,28 --piece=Sep,3,10,17,18";
const std::string THREE_REGIONS_TEXT =
    "19. März, ohne Rückseiten, 5 Teile gelegt: keine Lösung\n"
    "Jan und Feb sind eingeschlossen: keine Lösung kann die Zellen füllen.\n"
    "Apr, Okt, Nov, 4, 5, 11 und 12 sind eingeschlossen:\n"
    "keine Lösung kann die Zellen füllen.\n"
    "1 ist eingeschlossen: keine Lösung kann die Zelle füllen.\n"
    "Auch mit --flip (Teile umgedreht) gibt es keine Lösung.\n"
    "Auch ohne eines der gelegten Teile gibt es keine Lösung.\n"
    "Ohne drei von ihnen gibt es Lösungen:\n"
    "  ohne C (--piece=24,25,26,30,31), D (--piece=Jul,Aug,2,8,9) und\n"
    "    H (--piece=Sep,3,10,17,18): 1 Lösung\n";

// Two of five laid pieces lifted together leave a cover.
const std::string LIFT_TWO =
    "4 18 --piece=Jul,Aug,2,8,9 --piece=15,16,22,23,29 --piece=Nov,5,11,12,19 "
    "--piece=24,25,26,30,31 --piece=Mai,Jun,Dez,6,7";
const std::string LIFT_TWO_LINE =
    "^  ohne D \\(--piece=Jul,Aug,2,8,9\\) und G \\(--piece=Nov,5,11,12,19\\): 1 Lösung$";

// Four sets of three, each of which leaves covers, in the order of their letters.
const std::string FOUR_SETS =
    "11 19 --flip --piece=Jun,Dez,5,6,12 --piece=1,8,15,22,23 --piece=Jan,Feb,Aug,2,3 "
    "--piece=9,10,11,16,18";
const std::string FOUR_SETS_TEXT =
    "19. November, mit Rückseiten, 4 Teile gelegt: keine Lösung\n"
    "Mär, Apr, Mai, Sep, Okt und 4 sind eingeschlossen:\n"
    "keine Lösung kann die Zellen füllen.\n"
    "Jul ist eingeschlossen: keine Lösung kann die Zelle füllen.\n"
    "Auch ohne eines der gelegten Teile gibt es keine Lösung.\n"
    "Ohne drei von ihnen gibt es Lösungen:\n"
    "  ohne C (--piece=Jun,Dez,5,6,12), D (--piece=9,10,11,16,18) und\n"
    "    E (--piece=Jan,Feb,Aug,2,3): 1 Lösung\n"
    "  ohne C (--piece=Jun,Dez,5,6,12), D (--piece=9,10,11,16,18) und\n"
    "    H (--piece=1,8,15,22,23): 1 Lösung\n"
    "  ohne C (--piece=Jun,Dez,5,6,12), E (--piece=Jan,Feb,Aug,2,3) und\n"
    "    H (--piece=1,8,15,22,23): 1 Lösung\n"
    "  ohne D (--piece=9,10,11,16,18), E (--piece=Jan,Feb,Aug,2,3) und\n"
    "    H (--piece=1,8,15,22,23): 6 Lösungen\n";

// clang-format off
const CaseTable DEAD_ENDS = named({
    // The regions shut in, each named by its cells, before the pointer on --flip.
    {words(JUN_SHUT), 1, {exact(JUN_SHUT_TEXT)}},
    {words(THREE_REGIONS), 1, {exact(THREE_REGIONS_TEXT)}},
    // The other tasks say the same.
    {words(JUN_SHUT + " --count"), 1, {line(JUN_LINE), line("^  ohne B \\(--piece=Apr,Mai,Okt,Nov,Dez\\): 7 Lösungen$")}},
    {words(JUN_SHUT + " --list"), 1, {line(JUN_LINE)}},
    {words(JUN_SHUT + " --hint --seed=1"), 1, {line(JUN_LINE)}},
    {words(JUN_SHUT + " --flip"), 1,
     {line(JUN_LINE), line("^  ohne B \\(--piece=Apr,Mai,Okt,Nov,Dez\\): 216 Lösungen$"),
      noLine("--flip \\(Teile umgedreht\\)")}},
    // tsv keeps its columns: the line of a date without a cover.
    {words(JUN_SHUT + " --format=tsv"), 1,
     {exact("month\tday\tflip\tfound\tA\tB\tC\tD\tE\tF\tG\tH\tcalendar_day\tturned\n"
            "1\t25\t0\t0\t\t\t\t\t\t\t\t\t1\t\n")}},

    // No piece alone to lift: the fewest together, every set of them, in lines that
    // fit; all of them when nothing less will do; none when the date has no cover.
    {words(LIFT_TWO), 1,
     {line("^1 ist eingeschlossen: keine Lösung kann die Zelle füllen\\.$"),
      line("^Auch ohne eines der gelegten Teile gibt es keine Lösung\\.$"),
      line("^Ohne zwei von ihnen gibt es Lösungen:$"), line(LIFT_TWO_LINE), lineCount(6)}},
    {words(FOUR_SETS), 1, {exact(FOUR_SETS_TEXT)}},
    {"2 2 --flip --piece=4,5,6,7,14 --piece=22,23,29,30,31 --piece=15,16,17,24,25", 1,
     {exact("2. Februar, mit Rückseiten, 3 Teile gelegt: keine Lösung\n"
            "Auch ohne eines der gelegten Teile gibt es keine Lösung.\n"
            "Erst ohne alle gelegten Teile gibt es 45 Lösungen.\n")}},
    // 6 June has no cover without --flip. Mai and Dez are shut in; the 28 cells of the
    // rest of the board are not named, though they cannot be filled either.
    {"6 6 --piece=Apr,Okt,Nov,5,12 --piece=8,9,15,16,22,23", 1,
     {exact("6. Juni, ohne Rückseiten, 2 Teile gelegt: keine Lösung\n"
            "Mai ist eingeschlossen: keine Lösung kann die Zelle füllen.\n"
            "Dez ist eingeschlossen: keine Lösung kann die Zelle füllen.\n"
            "Auch mit --flip (Teile umgedreht) gibt es keine Lösung.\n"
            "Auch ohne eines der gelegten Teile gibt es keine Lösung.\n"
            "Auch ohne alle gelegten Teile gibt es keine Lösung.\n")}},
});
// clang-format on

}  // namespace

INSTANTIATE_TEST_SUITE_P(DeadEnds, CliCases, ::testing::ValuesIn(DEAD_ENDS), caseName);
