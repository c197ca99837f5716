// The day's card (--card) and the places of a piece (--where=X), one row per command
// in the style of the solver's case table: the words and today's date, the exit status,
// and what standard output and standard error must hold; then what holds over several
// dates: a card shows no piece that was not laid, and the places of a piece add up to
// the date's covers.
#include "tests/cli/cli_case_table.h"

#include "look/colors.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// A board line that holds the letter of one of the pieces (" E ", " e'"), as a
// character class: "B-Hb-h" for all but A.
std::string letterOf(const std::string& pieces) { return "^[│├┌└»].*[│ ][" + pieces + "]['│ ]"; }

// clang-format off
const CaseTable CARD = named({
    // The card of a date: its covers and rank, the bare board with the date framed, no
    // legend of the pieces.
    {"1 25 --flip --card",
     0,
     {exact("25. Januar, mit Rückseiten: 216 Lösungen\n"
            "Rang 366 von 366 (1 = am schwersten): sehr leicht\n"
            "\n"
            "┌───┬───┬───┬───┬───┬───┐\n"
            "»Jan«Feb│Mär│Apr│Mai│Jun│\n"
            "├───┼───┼───┼───┼───┼───┤\n"
            "│Jul│Aug│Sep│Okt│Nov│Dez│\n"
            "├───┼───┼───┼───┼───┼───┼───┐\n"
            "│  1│  2│  3│  4│  5│  6│  7│\n"
            "├───┼───┼───┼───┼───┼───┼───┤\n"
            "│  8│  9│ 10│ 11│ 12│ 13│ 14│\n"
            "├───┼───┼───┼───┼───┼───┼───┤\n"
            "│ 15│ 16│ 17│ 18│ 19│ 20│ 21│\n"
            "├───┼───┼───┼───┼───┼───┼───┤\n"
            "│ 22│ 23│ 24» 25« 26│ 27│ 28│\n"
            "├───┼───┼───┼───┴───┴───┴───┘\n"
            "│ 29│ 30│ 31│\n"
            "└───┴───┴───┘\n"
            "\n"
            "Die Zellen des Datums, »Jan« und »25«, bleiben frei.\n")},
     NOTHING},
    // A day without a cover: --count's words and status, the board all the same.
    {"12 22 --card",
     1,
     {line(R"(^22\. Dezember, ohne Rückseiten: keine Lösung$)"),
      line(R"(^Rang 1 von 366 \(1 = am schwersten\): keine Lösung$)"),
      line(R"(^Mit --flip \(Teile umgedreht\) gibt es 49 Lösungen\.$)"), line("»Dez«"),
      noLine("Die Teile mit der Vorderseite")},
     NOTHING},
    {"2 30 --flip --card",
     0,
     {line(R"(^30\. Februar, mit Rückseiten: 34 Lösungen, kein Kalendertag$)"), noLine("^Rang")},
     NOTHING},
    // Laid pieces: the covers they leave of the day's, the day's rank, the laid piece
    // and no other.
    {"12 24 --card --piece=Jan,Feb,Mär,Jul,Aug,Sep",
     0,
     {fits(), line(R"(^24\. Dezember, ohne Rückseiten, 1 Teil gelegt: noch 1 von 3 Lösungen$)"),
      line(R"(^Rang 201 von 366 \(1 = am schwersten\): mittel$)"), line(R"(^│ a   a   a │Apr│)"),
      line("^Klein geschrieben"), noLine(letterOf("B-Hb-h"))},
     NOTHING},
    {"12 24 --card --piece=Jan,Feb,Mär,Jul,Aug,Sep --piece=15,22,29,30,31 --piece=14,20,21,27,28",
     1,
     {fits(), line(R"(: keine Lösung mehr von 3$)"),
      line(R"(^  ohne B \(--piece=14,20,21,27,28\): 1 Lösung$)"), line(R"(^│ f │ 16│)")},
     NOTHING},
    {"2 30 --flip --card --piece=Jan,Jul,Aug,Sep,Okt",
     0,
     {fits(), line(R"(^30\. Februar, mit Rückseiten, 1 Teil gelegt: noch 2 von 34 Lösungen$)"),
      line(R"(^Kein Kalendertag: ohne Rang\.$)"),
      line("^Umgedreht, mit der Rückseite oben: h'\\.$"), noLine(letterOf("A-Ga-g"))},
     NOTHING},
    // Its tsv: the covers, the rank and the part of the year; neither for a pair that
    // is no day of the calendar; with laid pieces their covers and the day's rank.
    {"1 25 --flip --card --format=tsv",
     0,
     {exact("month\tday\tflip\tcount\trank\tband\n1\t25\t1\t216\t366\t5\n")},
     NOTHING},
    {"12 22 --card --format=tsv",
     1,
     {exact("month\tday\tflip\tcount\trank\tband\n12\t22\t0\t0\t1\t0\n")},
     NOTHING},
    {"2 30 --flip --card --format=tsv",
     0,
     {exact("month\tday\tflip\tcount\trank\tband\n2\t30\t1\t34\t\t\n")},
     NOTHING},
    {"12 24 --card --piece=Jan,Feb,Mär,Jul,Aug,Sep --format=tsv",
     0,
     {exact("month\tday\tflip\tcount\trank\tband\n12\t24\t0\t1\t201\t3\n")},
     NOTHING},

    // Where a piece goes: each place with its cells, turned or not, and its covers, the
    // most first; then the board of the covers over each cell.
    {"1 25 --flip --where=E",
     0,
     {fits(), line(R"(^25\. Januar, mit Rückseiten: 216 Lösungen, E an 31 Stellen$)"),
      line(R"(^  1\. E auf Mai, Jun, Dez, 6, 7: 73 Lösungen$)"),
      line(R"(^  2\. E umgedreht auf 6, 7, 13, 19, 20: 14 Lösungen$)"),
      line(R"(^ 31\. E umgedreht auf Jul, 1, 2, 3, 10: 1 Lösung$)"), noLine(R"(^ 32\.)"),
      line(R"(^»Jan« 10│ 29│  9│ 78│ 82│$)"), line(R"(^│  4│ 18│ 23│ 25│ 23│ 21│ · │$)"),
      line(R"(^│  4│ 16│ 14» 25«  3│  2│  2│$)"),
      line(R"(^In jeder Zelle: wie viele Lösungen E )")},
     NOTHING},
    {"1 25 --flip --where=e --format=tsv",
     0,
     {line(R"(^month\tday\tflip\tpiece\tcells\tturned\tcount$)"),
      line(R"(^1\t25\t1\tE\tMai,Jun,Dez,6,7\t0\t73$)"),
      line(R"(^1\t25\t1\tE\t6,7,13,19,20\t1\t14$)")},
     NOTHING},
    // With a laid piece the places are those of its covers; the laid piece shows.
    {"12 24 --where=A --piece=16,17,18,23,25",
     0,
     {line(R"(^24\. Dezember, ohne Rückseiten, 1 Teil gelegt: 1 Lösung, A an 1 Stelle$)"),
      line(R"(^ 1\. A auf 19, 20, 21, 26, 27, 28: 1 Lösung$)"), line(R"(^│ · │ d » 24« d │  1│)")},
     NOTHING},
    // No place left: status 1, and in tsv the header alone.
    {"12 22 --where=E",
     1,
     {exact("22. Dezember, ohne Rückseiten: keine Lösung, E an keiner Stelle\n"
            "Mit --flip (Teile umgedreht) gibt es 49 Lösungen.\n")},
     NOTHING},
    {"12 22 --where=E --format=tsv",
     1,
     {exact("month\tday\tflip\tpiece\tcells\tturned\tcount\n")},
     NOTHING},

    // What does not go together, and a piece that is none or already lies.
    usage("1 25 --card --count", R"('--card' geht nicht mit '--count'\.$)"),
    usage("1 25 --calendar --card", R"('--card' geht nicht mit '--calendar'\.$)"),
    usage("--card --all", R"('--card' geht nicht mit '--all'\.$)"),
    usage("1 25 --card --reference", R"('--reference' geht nicht mit '--card'\.$)"),
    usage("1 25 --card --seed=3", R"('--seed=3' gilt nur zusammen mit '--hint'\.$)"),
    usage("1 25 --where=E --card", R"('--where=E' geht nicht mit '--card'\.$)"),
    usage("1 25 --where=e --hint", R"('--where=E' geht nicht mit '--hint'\.$)"),
    usage("1 25 --where=E --list", R"('--where=E' geht nicht mit '--list'\.$)"),
    usage("--where=E --all", R"('--where=E' geht nicht mit '--all'\.$)"),
    usage("1 25 --where=E --limit=3", R"('--limit=3' gilt nur zusammen mit '--list'\.$)"),
    usage("1 25 --where=Z", R"('--where' braucht ein Teil von A bis H, nicht 'Z'\.$)"),
    usage("1 25 --where=EE", R"('--where' braucht ein Teil von A bis H, nicht 'EE'\.$)"),
    usage("1 25 --where", R"(Zu '--where' fehlt der Wert, etwa --where=E\.$)"),
    usage("12 24 --where=A --piece=Jan,Feb,Mär,Jul,Aug,Sep",
          R"('--where=A' fragt nach einem Teil, das schon liegt\.$)"),
});
// clang-format on

}  // namespace

INSTANTIATE_TEST_SUITE_P(Card, CliCases, ::testing::ValuesIn(CARD), caseName);

namespace {

// The escape sequence of a piece's colour on a terminal of all colours.
std::string pieceSequence(int piece) {
    const Rgb rgb = PIECE_COLORS[piece];
    return "48;2;" + std::to_string(rgb.red) + ";" + std::to_string(rgb.green) + ";" +
           std::to_string(rgb.blue) + "m";
}

// On a coloured terminal a card shows the colours of the laid pieces and of no other,
// for dates with a cover and without, with pieces laid and without.
TEST(CardShowsOnlyLaidPieces, NoOtherColourNorLetter) {
    struct Row {
        const char* command;
        unsigned laid;  // bit i: piece i
    };
    const Row rows[] = {
        {"1 25 --flip --card --color=always", 0},
        {"12 22 --card --color=always", 0},
        {"12 24 --card --color=always --piece=Jan,Feb,Mär,Jul,Aug,Sep", 1u << 0},
        {"12 24 --flip --card --color=always --piece=Jan,Feb,Mär,Jul,Aug,Sep "
         "--piece=15,22,29,30,31 --piece=14,20,21,27,28",
         (1u << 0) | (1u << 1) | (1u << 5)},
    };
    for (const Row& row : rows) {
        const CliRun result = runWords(wordsOf(row.command), DAY, Screen::TERMINAL, false,
                                       {{"COLORTERM", "truecolor"}});
        for (int piece = 0; piece < 8; ++piece) {
            const bool laid = ((row.laid >> piece) & 1) != 0;
            EXPECT_EQ(result.output.find(pieceSequence(piece)) != std::string::npos, laid)
                << row.command << ": piece "
                << "ABCDEFGH"[piece];
        }
    }
}

// Every cover puts the piece somewhere: the places' covers add up to the date's, for
// every piece, with and without turning over and with a piece laid; and the covers
// the board gives a cell are those of the places over it.
TEST(WherePlaces, AddUpToTheDatesCovers) {
    const char* dates[] = {"1 25 --flip", "10 6 --flip", "12 24", "2 30 --flip",
                           "12 24 --flip --piece=Jan,Feb,Mär,Jul,Aug,Sep"};
    for (const char* date : dates) {
        const auto count =
            tsvRows(runWords(wordsOf(std::string(date) + " --count --format=tsv"), DAY).output);
        ASSERT_EQ(count.size(), 1u) << date;
        for (const char piece : std::string("ABCDEFGH")) {
            if (piece == 'A' && std::string(date).find("--piece") != std::string::npos) {
                continue;  // A lies there
            }
            const std::string command = std::string(date) + " --where=" + piece + " --format=tsv";
            const CliRun result = runWords(wordsOf(command), DAY);
            EXPECT_EQ(result.status, 0) << command;
            unsigned long sum = 0;
            unsigned long before = ~0ul;
            for (const std::vector<std::string>& row : tsvRows(result.output)) {
                ASSERT_EQ(row.size(), 7u) << command;
                EXPECT_EQ(row[3], std::string(1, piece)) << command;
                const unsigned long covers = std::stoul(row[6]);
                EXPECT_LE(covers, before) << command << ": the most covers first";
                before = covers;
                sum += covers;
            }
            EXPECT_EQ(std::to_string(sum), count[0][3]) << command;
        }
    }
}

}  // namespace
