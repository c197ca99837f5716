// The collection of found covers (--keep, --found), one row per command, in-process
// natively and in the Windows build: the data folder is a fresh one of the row's own,
// handed in by the environment, with the collection's file as the row lays it there
// before the run; after it the file must hold what the row says, to the byte.
#include "tests/cli/cli_case_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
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

// The variable that names the data folder, and the collection's folder inside it.
#ifdef _WIN32
const std::string DATA_VARIABLE = "APPDATA";
const std::string COLLECTION = "{dir}\\Datumstafel\\sammlung.tsv";
#else
const std::string DATA_VARIABLE = "XDG_DATA_HOME";
const std::string COLLECTION = "{dir}/datumstafel/sammlung.tsv";
#endif

const std::string HEADER = "month\tday\tA\tB\tC\tD\tE\tF\tG\tH\n";

// Two covers of 25 January: one with every piece face up (3 of 7 without --flip, 84
// of 216 with it), one with B, C and E turned over (114 of 216).
const std::string FACE_UP_PIECES =
    "1 25 --piece=22,23,24,29,30,31 --piece=10,11,17,18,19 --piece=Nov,5,12,13,20 "
    "--piece=Mär,Apr,Okt,3,4 --piece=Mai,Jun,Dez,6,7 --piece=14,21,26,27,28 "
    "--piece=Feb,Aug,Sep,2,9 --piece=Jul,1,8,15,16";
const std::string FACE_UP =
    "1\t25\t22,23,24,29,30,31\t10,11,17,18,19\tNov,5,12,13,20\tMär,Apr,Okt,3,4\t"
    "Mai,Jun,Dez,6,7\t14,21,26,27,28\tFeb,Aug,Sep,2,9\tJul,1,8,15,16\n";
const std::string TURNED_PIECES =
    "1 25 --flip --piece=Jul,1,8,15,16 --piece=Feb,Mär,Sep,Okt,Nov --piece=22,23,24,29,30,31 "
    "--piece=4,5,11,17,18 --piece=12,13,19,26,27 --piece=Apr,Mai,Jun,Dez,6 "
    "--piece=Aug,2,3,9,10 --piece=7,14,20,21,28";
const std::string TURNED =
    "1\t25\t22,23,24,29,30,31\tAug,2,3,9,10\tFeb,Mär,Sep,Okt,Nov\t12,13,19,26,27\t"
    "4,5,11,17,18\tApr,Mai,Jun,Dez,6\t7,14,20,21,28\tJul,1,8,15,16\n";
// The same cover, its cells in another order and its line ended as on Windows.
const std::string TURNED_AGAIN =
    "1\t25\t31,30,29,24,23,22\t10,9,3,2,Aug\tNov,Okt,Sep,Mär,Feb\t27,26,19,13,12\t"
    "18,17,11,5,4\t6,Dez,Jun,Mai,Apr\t28,21,20,14,7\t16,15,8,1,Jul\r\n";

const std::string BOTH = HEADER + TURNED + FACE_UP;
const std::string PATH = "^'.*sammlung\\.tsv'$";  // the file named on a line of its own
const std::string UNREAD = "(unchanged)";  // the file stays as it was laid there

constexpr CalendarDate DAY{2026, 1, 25};

struct CollectionCase {
    std::string words;
    int status;
    std::vector<std::string> output;    // patterns, each for some line of standard output
    std::vector<std::string> messages;  // the same for standard error
    std::string before = {};            // the file laid there first; empty: none
    std::string after = UNREAD;         // what the file holds after the run
    Environment environment = {{DATA_VARIABLE, "{dir}"}};
};

const std::vector<CollectionCase> CASES = {
    // Keeping: a first cover makes the folder and the file, a new one is added at the
    // end, a cover kept before counts once, however its cells are written.
    {FACE_UP_PIECES + " --keep", 0,
     {"^Das ist Lösung 3 von 7, wie --list sie zählt\\.$",
      "^In die Sammlung aufgenommen: 1 von 7 Lösungen gefunden\\.$"},
     {"^$"}, "", HEADER + FACE_UP},
    {TURNED_PIECES + " --keep", 0,
     {"^In die Sammlung aufgenommen: 2 von 216 Lösungen gefunden\\.$"},
     {"^$"}, HEADER + FACE_UP, HEADER + FACE_UP + TURNED},
    {TURNED_PIECES + " --keep", 0,
     {"^Schon in der Sammlung: 1 von 216 Lösungen gefunden\\.$"},
     {"^$"}, HEADER + TURNED_AGAIN},
    // Without --flip the turned-over cover is not one of the date's.
    {FACE_UP_PIECES + " --keep", 0,
     {"^In die Sammlung aufgenommen: 1 von 7 Lösungen gefunden\\.$"},
     {"^$"}, HEADER + TURNED, HEADER + TURNED + FACE_UP},
    // A last line without its line feed gets one before the new line.
    {FACE_UP_PIECES + " --keep", 0, {}, {"^$"}, HEADER + TURNED.substr(0, TURNED.size() - 1),
     HEADER + TURNED + FACE_UP},
    {FACE_UP_PIECES + " --keep --format=tsv", 0,
     {"^month\tday\tflip\tnumber\tadded\tfound\tcount$", "^1\t25\t0\t3\t1\t1\t7$"},
     {"^$"}, "", HEADER + FACE_UP},
    {TURNED_PIECES + " --keep --format=tsv", 0, {"^1\t25\t1\t114\t0\t2\t216$"}, {"^$"}, BOTH},

    // The covers found of a date, by their numbers as --list counts them; without
    // --flip only those with every piece face up, numbered so.
    {"1 25 --flip --found", 0,
     {"^25\\. Januar, mit Rückseiten: 2 von 216 Lösungen gefunden$",
      "^Ihre Nummern, wie --list zählt: 84 und 114$", "^Lösung 84:$", "^Lösung 114:$"},
     {"^$"}, BOTH + TURNED_AGAIN},
    {"1 25 --found", 0,
     {"^25\\. Januar, ohne Rückseiten: 1 von 7 Lösungen gefunden$",
      "^Ihre Nummer, wie --list zählt: 3$", "^Lösung 3:$"},
     {"^$"}, BOTH},
    {"1 25 --flip --found --format=tsv", 0,
     {"^month\tday\tflip\tnumber\tA\tB\tC\tD\tE\tF\tG\tH\tturned$",
      "^1\t25\t1\t84\t22,23,24,29,30,31\t10,11,17,18,19\t.*\tJul,1,8,15,16\t$",
      "^1\t25\t1\t114\t22,23,24,29,30,31\tAug,2,3,9,10\t.*\tBCE$"},
     {"^$"}, BOTH},
    {"1 25 --found", 0,
     {"^25\\. Januar, ohne Rückseiten: keine von 7 Lösungen gefunden$",
      "^Mit --keep kommt eine richtig gelegte Lösung in die Sammlung\\.$"},
     {"^$"}},
    {"1 6 --found", 1,
     {"^6\\. Januar, ohne Rückseiten: keine Lösung$",
      "^Mit --flip \\(Teile umgedreht\\) gibt es 24 Lösungen\\.$"},
     {"^$"}, BOTH},
    // The year's progress, as a list and as the calendar.
    {"--found --flip", 0,
     {"^Gefunden, mit Rückseiten: 2 von 24\\.405 Lösungen des Jahres$", "^an 1 von 366 Tagen$",
      "^25\\. Januar +2 von 216$"},
     {"^$"}, BOTH},
    {"--found --format=tsv", 0,
     {"^month\tday\tflip\tfound\tcount\tcalendar_day$", "^1\t25\t0\t1\t7\t1$",
      "^2\t30\t0\t0\t[0-9]+\t0$"},
     {"^$"}, BOTH},
    {"--calendar --found --flip", 0,
     {"^Gefundene Lösungen je Tag, mit Rückseiten: gefunden/alle$",
      "^25\\.   2/216\\* ", "^\\* 25\\. Januar: 2 von 216 Lösungen gefunden$"},
     {"^$"}, BOTH},

    // A file that is not the collection, or a damaged one, is refused and left as it is.
    {FACE_UP_PIECES + " --keep", 3, {"^Das ist Lösung 3 von 7"},
     {"^datumstafel-cli: Diese Datei ist keine Sammlung \\(Zeile 1\\):$", PATH,
      "^Nichts aufgenommen; die Datei bleibt, wie sie ist\\.$"},
     "month\tday\tA\tB\tC\tD\tE\tF\tG\tH\tnote\n"},
    {"1 25 --found", 3, {"^$"}, {"ist keine Sammlung \\(Zeile 1\\):$"}, " "},
    {"--found", 3, {"^$"}, {"ist keine Sammlung \\(Zeile 1\\):$"}, "\n"},
    {FACE_UP_PIECES + " --keep", 3, {},
     {"^datumstafel-cli: Die Sammlung ist in Zeile 3 beschädigt:$", PATH,
      "^Sie hat 3 Spalten statt 10\\.$"},
     HEADER + TURNED + "1\t25\t1,2\n" + TURNED},
    {"1 25 --found", 3, {}, {"in Zeile 2 beschädigt", "^Der Monat ist keine Zahl von 1 bis 12\\.$",
                             "^Die Datei bleibt, wie sie ist\\.$"},
     HEADER + "13" + TURNED.substr(1)},
    {"1 25 --found", 3, {}, {"in Zeile 2 beschädigt", "^Der Tag ist keine Zahl von 1 bis 31\\.$"},
     HEADER + "1\t+5" + TURNED.substr(4)},
    {"1 25 --found", 3, {}, {"in Zeile 3 beschädigt", "^Sie ist leer\\.$"}, HEADER + TURNED + "\n"},
    // Cells that are another piece's, that lie on the date, or on another piece.
    {"1 25 --found", 3, {}, {"^Die Zellen in Spalte A sind nicht das Teil A\\.$"},
     HEADER + "1\t25\tAug,2,3,9,10\t22,23,24,29,30,31" + TURNED.substr(35)},
    {"1 24 --found", 3, {}, {"^Die Zellen in Spalte A sind nicht das Teil A neben dem Datum\\.$"},
     HEADER + "1\t24" + TURNED.substr(4)},
    {"1 25 --found", 3, {}, {"^B liegt auf einem anderen Teil\\.$"},
     HEADER + "1\t25\t22,23,24,29,30,31\t16,23,24,30,31" + TURNED.substr(35)},

    // A data folder that cannot be made, or that the environment does not name.
    {FACE_UP_PIECES + " --keep", 3, {"^Das ist Lösung 3 von 7"},
     {"^datumstafel-cli: Der Ordner der Sammlung ließ sich nicht anlegen:$",
      "^'.*sammlung\\.tsv.Datumstafel'$|^'.*sammlung\\.tsv/datumstafel'$",
      "^Nichts aufgenommen\\.$"},
     "", UNREAD, {{DATA_VARIABLE, "{dir}/sammlung.tsv"}}},
    {FACE_UP_PIECES + " --keep", 3, {},
     {"^datumstafel-cli: Die Sammlung hat keinen Ordner\\.$", "^Nichts aufgenommen\\.$"}, "",
     UNREAD, {}},
    {"--found", 3, {"^$"}, {"^datumstafel-cli: Die Sammlung hat keinen Ordner\\.$"}, "", UNREAD, {}},

    // What --keep and --found do not go with.
    {"1 25 --keep --piece=22,23,24,29,30,31", 2,
     {"^$"}, {"^datumstafel-cli: '--keep' braucht alle acht Teile mit --piece, nicht 1\\.$"}},
    {FACE_UP_PIECES + " --keep --hint", 2, {"^$"}, {"'--keep' geht nicht mit '--hint'"}},
    {"1 25 --keep --count", 2, {"^$"}, {"'--keep' geht nicht mit '--count'"}},
    {"--keep --all", 2, {"^$"}, {"'--keep' geht nicht mit '--all'"}},
    {"--found --list", 2, {"^$"}, {"'--found' geht nicht mit '--list'"}},
    {"--found --all", 2, {"^$"}, {"'--found' geht nicht mit '--all'"}},
    {"1 25 --found --piece=22,23,24,29,30,31", 2, {"^$"}, {"'--found' geht nicht mit '--piece="}},
    {"1 25 --found --svg={dir}/x.svg", 2, {"^$"}, {"'--svg' geht nicht mit '--found'"}},
    {"1 25 --found --reference", 2, {"^$"}, {"'--reference' geht nicht mit '--found'"}},
};

#ifndef _WIN32
// Natively: XDG_DATA_HOME only when it is an absolute path, else ~/.local/share.
const std::vector<CollectionCase> NATIVE_CASES = {
    {FACE_UP_PIECES + " --keep", 0, {"^In die Sammlung aufgenommen"}, {"^$"}, "", UNREAD,
     {{"XDG_DATA_HOME", "relative"}, {"HOME", "{dir}/home"}}},
};
#endif

bool matchesSomeLine(const std::string& text, const std::string& pattern) {
    const std::regex expression(pattern);
    const std::vector<std::string> lines = linesOf(text);
    if (lines.empty()) {
        return std::regex_search("", expression);
    }
    for (const std::string& each : lines) {
        if (std::regex_search(each, expression)) {
            return true;
        }
    }
    return false;
}

// Each pattern for some line; for a person (fits) no line ends in a space or passes
// 80 columns.
std::string failures(const char* stream, const std::string& text,
                     const std::vector<std::string>& patterns, bool fits = true) {
    std::string found;
    for (const std::string& pattern : patterns) {
        if (pattern == "^$" ? !text.empty() : !matchesSomeLine(text, pattern)) {
            found += std::string(stream) + " lacks a line /" + pattern + "/\n";
        }
    }
    for (const std::string& each : linesOf(fits ? text : "")) {
        if ((!each.empty() && each.back() == ' ') || columnsOf(each) > 80) {
            found += std::string(stream) + " has a line that does not fit: '" + each + "'\n";
        }
    }
    return found;
}

std::string contentOf(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

class CollectionCases : public ::testing::TestWithParam<std::size_t> {
protected:
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("datumstafel-collection-" + std::to_string(getpid()) + "-" + std::to_string(GetParam()));
    std::string dir() const {
        const std::u8string name = folder.u8string();
        return std::string(name.begin(), name.end());
    }
    void SetUp() override {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    void runRow(const CollectionCase& row) {
        const std::filesystem::path file = pathOfUtf8(replaced(COLLECTION, dir()));
        if (!row.before.empty()) {
            std::filesystem::create_directories(file.parent_path());
            std::ofstream(file, std::ios::binary) << row.before;
        }
        // A plain file where a row's data folder says there is none.
        std::ofstream(folder / "sammlung.tsv", std::ios::binary) << "";
        std::vector<std::string> words;
        for (const std::string& word : wordsOf(row.words)) {
            words.push_back(replaced(word, dir()));
        }
        Environment environment;
        for (const auto& [name, value] : row.environment) {
            environment.emplace_back(name, replaced(value, dir()));
        }
        const CliRun result = runWords(words, DAY, Screen::PIPE, false, environment);

        std::string found = result.status == row.status
                                ? ""
                                : "status " + std::to_string(result.status) + ", not " +
                                      std::to_string(row.status) + "\n";
        found += failures("stdout", result.output, row.output,
                          row.words.find("--format=tsv") == std::string::npos);
        found += failures("stderr", result.messages, row.messages);
        const std::string after = row.after == UNREAD ? row.before : row.after;
        if (!after.empty() || std::filesystem::exists(file)) {
            if (contentOf(file) != after) {
                found += "the collection holds:\n" + contentOf(file) + "--- not:\n" + after;
            }
        }
        if (found.empty()) {
            return;
        }
        ADD_FAILURE() << row.words << "\n"
                      << found << "--- stdout:\n"
                      << result.output.substr(0, 2000) << "--- stderr:\n"
                      << result.messages;
    }
};

TEST_P(CollectionCases, StatusStreamsAndFile) { runRow(CASES[GetParam()]); }

INSTANTIATE_TEST_SUITE_P(Rows, CollectionCases, ::testing::Range<std::size_t>(0, CASES.size()));

#ifndef _WIN32
class NativeCollectionCases : public CollectionCases {};

TEST_P(NativeCollectionCases, StatusStreamsAndFile) {
    runRow(NATIVE_CASES[GetParam()]);
    EXPECT_EQ(contentOf(folder / "home/.local/share/datumstafel/sammlung.tsv"), HEADER + FACE_UP);
}

INSTANTIATE_TEST_SUITE_P(Rows, NativeCollectionCases,
                         ::testing::Range<std::size_t>(0, NATIVE_CASES.size()));
#endif

}  // namespace
