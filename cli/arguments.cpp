#include "cli/arguments.h"

#include "cli/collection.h"
#include "cli/console.h"
#include "cli/decimal.h"
#include "cli/help.h"
#include "cli/screen_text.h"
#include "engine/options.h"
#include "look/picture_sides.h"
#include "look/piece_letters.h"

#include <algorithm>
#include <bit>
#include <string_view>

namespace {

// The number is stored before its range is checked, so a false return can leave a refused value
// such as 0 in limit. A caller has to stop on false, as readLimitWord does.
bool readLimit(std::string_view text, std::uint32_t& limit) {
    std::uint64_t value = 0;
    if (!readDecimal(text, 7, value)) {
        return false;
    }
    limit = static_cast<std::uint32_t>(value);
    return value >= 1 && value <= MAX_LIMIT;
}

// A whole number from 0 to max, of decimal digits alone.
bool readNumber(std::string_view text, std::uint64_t max, std::uint64_t& value) {
    // 20 is the number of digits in 18446744073709551615, the largest 64-bit value. The narrower
    // bound is max, and it is compared only after the reading has succeeded.
    return readDecimal(text, 20, value) && value <= max;
}

// Besides sorting the words, this decides whether an option may take the next word as its value.
// In "--size -5" the -5 is taken and then refused as a size, and in "--png -" the dash is taken as
// the file. "--" counts as an option too, which is why readWords looks for it before calling
// readOption.
bool isOption(std::string_view word) {
    // "-1" and "-" are words of a date (and then not understood), not options.
    return word.size() > 1 && word[0] == '-' && (word[1] < '0' || word[1] > '9');
}

// What the words say so far: the request, and what the rules between the options
// look at.
struct Parsing {
    Request request;
    bool help;
    bool version;
    bool counting;
    bool listing;
    bool hinting;
    bool calendar;
    bool finding;
    bool card;
    int flipGiven;          // the last of --flip (1) and --no-flip (-1); 0: neither
    std::string limitWord;  // the words as given, for the messages
    std::string formatWord;
    std::string seedWord;
    std::string pictureWord;
    std::string sizeWord;
    std::string whereWord;
    std::vector<std::string_view> pieceLists;
    std::vector<std::string_view> dateWords;
    ColorChoice color;
    // A bare --hint followed by a number of pieces (--hint 2): where that number
    // stands among the date words, or -1. It is the hint's when the date is whole
    // without it.
    int hintNumberAt;
};

// A value reader: false, with the refusal, when the value (after "=", or the next
// word) is not one the option takes. word is the option and its value as given.
using ValueReader = bool (*)(std::string_view value, std::string_view word, Parsing& parsing,
                             Refusal& refusal);

// The two functions together decide what may follow the name. With alone only, a value is refused;
// with value only, it is required and may be the next word; with both, it is optional and accepted
// only after "=".
struct OptionRow {
    const char* name;
    void (*alone)(Parsing& parsing);  // the option without a value; nullptr: it needs one
    ValueReader value;                // the option with a value; nullptr: none
    const char* example;              // the value named when it is missing
};

// The result is false without exception, so a reader can store the refusal and fail in one return
// statement.
bool refuse(Refusal& refusal, std::string message, std::string advice = "") {
    refusal = Refusal{std::move(message), std::move(advice)};
    return false;
}

// The one wording of two things that do not go together.
std::string notWith(std::string_view first, std::string_view second) {
    return quoted(first) + " geht nicht mit " + quoted(second) + ".";
}

bool readPicture(std::string_view value, std::string_view word, Parsing& parsing,
                 Refusal& refusal) {
    const std::string name(word.substr(0, 5));
    if (value.empty()) {
        return refuse(refusal,
                      "Zu " + quoted(name) + " fehlt die Datei, etwa " + name +
                          (name == "--png" ? "=tafel.png" : "=tafel.svg") + " oder " + name + "=-.",
                      "Mit - geht das Bild auf die Standardausgabe.\n");
    }
    if (!parsing.pictureWord.empty()) {
        return refuse(refusal, notWith(parsing.pictureWord, word), "Ein Bild je Aufruf.\n");
    }
    // "--png 12 24": the next word is the date's, and the picture has no name.
    if (word.find(' ') != std::string_view::npos && (isDigits(value) || monthNamed(value) != 0)) {
        return refuse(refusal,
                      "Zu " + quoted(name) + " fehlt der Name des Bildes; " + quoted(value) +
                          " gehört zum Datum.",
                      "Der Name folgt " + name + " mit =: " + name +
                          (name == "--png" ? "=tafel.png" : "=tafel.svg") +
                          ", das Datum danach.\n");
    }
    parsing.pictureWord = word;
    parsing.request.presentation.picturePath = value;
    parsing.request.presentation.pictureKind =
        name == "--png" ? PictureKind::PNG : PictureKind::SVG;
    return true;
}

// A width on paper, for an SVG: "120mm".
bool readMillimetres(std::string_view value, std::string_view word, Parsing& parsing,
                     Refusal& refusal) {
    std::uint64_t millimetres = 0;
    if (!readNumber(value.substr(0, value.size() - 2), PICTURE_MAX_MILLIMETRES, millimetres) ||
        millimetres < PICTURE_MIN_MILLIMETRES) {
        return refuse(refusal, "'--size' braucht " + std::to_string(PICTURE_MIN_MILLIMETRES) +
                                   "mm bis " + std::to_string(PICTURE_MAX_MILLIMETRES) +
                                   "mm, nicht " + quoted(value) + ".");
    }
    Presentation& presentation = parsing.request.presentation;
    presentation.pictureMillimetres = static_cast<int>(millimetres);
    presentation.pictureSide = pictureSideOfMillimetres(presentation.pictureMillimetres);
    parsing.sizeWord = word;
    return true;
}

bool readSize(std::string_view value, std::string_view word, Parsing& parsing, Refusal& refusal) {
    if (value.size() > 2 && value.substr(value.size() - 2) == "mm") {
        return readMillimetres(value, word, parsing, refusal);
    }
    parsing.request.presentation.pictureMillimetres = 0;
    std::uint64_t side = 0;
    if (!readNumber(value, PICTURE_MAX_SIDE, side) || side < PICTURE_MIN_SIDE) {
        return refuse(refusal, "'--size' braucht eine Zahl von " +
                                   std::to_string(PICTURE_MIN_SIDE) + " bis " +
                                   std::to_string(PICTURE_MAX_SIDE) + ", nicht " + quoted(value) +
                                   ".");
    }
    parsing.request.presentation.pictureSide = static_cast<int>(side);
    parsing.sizeWord = word;
    return true;
}

bool readFormat(std::string_view value, std::string_view word, Parsing& parsing, Refusal& refusal) {
    if (value != "tsv" && value != "text") {
        return refuse(refusal, "Das Format " + quoted(value) + " gibt es nicht, nur text und tsv.");
    }
    parsing.request.presentation.format = value == "tsv" ? Format::TSV : Format::TEXT;
    parsing.formatWord = word;
    return true;
}

bool readColor(std::string_view value, std::string_view, Parsing& parsing, Refusal& refusal) {
    if (value != "auto" && value != "always" && value != "never") {
        return refuse(refusal, "Die Farbwahl " + quoted(value) +
                                   " gibt es nicht, nur auto, always und never.");
    }
    parsing.color = value == "auto"     ? ColorChoice::AUTO
                    : value == "always" ? ColorChoice::ALWAYS
                                        : ColorChoice::NEVER;
    return true;
}

bool readLimitWord(std::string_view value, std::string_view word, Parsing& parsing,
                   Refusal& refusal) {
    if (!readLimit(value, parsing.request.question.limit)) {
        return refuse(refusal, "'--limit' braucht eine Zahl von 1 bis " +
                                   std::to_string(MAX_LIMIT) + ", nicht " + quoted(value) + ".");
    }
    parsing.limitWord = word;
    return true;
}

bool readHint(std::string_view value, std::string_view, Parsing& parsing, Refusal& refusal) {
    std::uint64_t pieces = 0;
    if (!readNumber(value, PIECE_COUNT, pieces) || pieces == 0) {
        return refuse(refusal, "'--hint' braucht eine Zahl von 1 bis " +
                                   std::to_string(PIECE_COUNT) + ", nicht " + quoted(value) + ".");
    }
    parsing.hinting = true;
    parsing.request.question.hintPieces = static_cast<int>(pieces);
    return true;
}

bool readSeed(std::string_view value, std::string_view word, Parsing& parsing, Refusal& refusal) {
    std::uint64_t seed = 0;
    if (!readNumber(value, MAX_SEED, seed)) {
        return refuse(refusal, "'--seed' braucht 0 bis " + std::to_string(MAX_SEED) + ", nicht " +
                                   quoted(value) + ".");
    }
    parsing.request.question.seeded = true;
    parsing.request.question.seed = static_cast<std::uint32_t>(seed);
    parsing.seedWord = word;
    return true;
}

// A piece by its letter, in either case.
bool readWhere(std::string_view value, std::string_view, Parsing& parsing, Refusal& refusal) {
    const std::string_view letters = PIECE_LETTERS;
    const char given = value.size() == 1 ? value[0] : '\0';
    const char letter = given >= 'a' && given <= 'z' ? static_cast<char>(given - 'a' + 'A') : given;
    const std::size_t piece = letter == '\0' ? std::string_view::npos : letters.find(letter);
    if (piece == std::string_view::npos) {
        return refuse(refusal,
                      "'--where' braucht ein Teil von A bis H, nicht " + quoted(value) + ".");
    }
    parsing.request.question.wherePiece = static_cast<int>(piece);
    parsing.whereWord = "--where=" + std::string(1, letter);
    return true;
}

// Takes any text, even the empty one of "--piece=", and adds it to the list instead of replacing
// an earlier one. What is wrong with a list is thus reported after the conflicts and the date.
bool readPiece(std::string_view value, std::string_view, Parsing& parsing, Refusal&) {
    parsing.pieceLists.push_back(value);  // read with the date, once it is known
    return true;
}

// clang-format off
constexpr OptionRow OPTIONS[] = {
    {"--help",      [](Parsing& p) { p.help = true; },                      nullptr, nullptr},
    {"-h",          [](Parsing& p) { p.help = true; },                      nullptr, nullptr},
    {"--version",   [](Parsing& p) { p.version = true; },                   nullptr, nullptr},
    {"--all",       [](Parsing& p) { p.request.question.all = true; },               nullptr, nullptr},
    {"--flip",      [](Parsing& p) { p.flipGiven = 1; },                    nullptr, nullptr},
    {"--no-flip",   [](Parsing& p) { p.flipGiven = -1; },                   nullptr, nullptr},
    {"--debug",     [](Parsing& p) { p.request.presentation.debug = true; },             nullptr, nullptr},
    {"--reference", [](Parsing& p) { p.request.question.reference = true; },         nullptr, nullptr},
    {"--count",     [](Parsing& p) { p.counting = true; },                  nullptr, nullptr},
    {"--list",      [](Parsing& p) { p.listing = true; },                   nullptr, nullptr},
    {"--calendar",  [](Parsing& p) { p.calendar = true; },                  nullptr, nullptr},
    {"--keep",      [](Parsing& p) { p.request.question.keep = true; },     nullptr, nullptr},
    {"--found",     [](Parsing& p) { p.finding = true; },                   nullptr, nullptr},
    {"--card",      [](Parsing& p) { p.card = true; },                      nullptr, nullptr},
    {"--hint",      [](Parsing& p) { p.hinting = true; p.request.question.hintPieces = 1; }, readHint, nullptr},
    {"--png",       nullptr, readPicture,   nullptr},
    {"--svg",       nullptr, readPicture,   nullptr},
    {"--size",      nullptr, readSize,      "256"},
    {"--format",    nullptr, readFormat,    "tsv"},
    {"--color",     nullptr, readColor,     "never"},
    {"--limit",     nullptr, readLimitWord, "10"},
    {"--seed",      nullptr, readSeed,      "42"},
    {"--piece",     nullptr, readPiece,     "24,25,29,30,31"},
    {"--where",     nullptr, readWhere,     "E"},
};
// clang-format on

// One option word: a name alone, or a name, "=" and a value. An option that needs a
// value takes the next word when it has none; next is nullptr at the end, and
// tookNext says whether it was taken.
bool readOption(std::string_view word, const std::string* next, bool& tookNext, Parsing& parsing,
                Refusal& refusal) {
    // Without "=" the position is npos and the substring below is the whole word. With several,
    // the first one splits: "--png=a=b.png" has the value "a=b.png".
    const std::size_t equals = word.find('=');
    const std::string_view name = word.substr(0, equals);
    tookNext = false;
    for (const OptionRow& row : OPTIONS) {
        // An option that takes no value but is given one, such as --flip=1, matches no row. It
        // falls through to the last message, which quotes it whole as unknown.
        if (name != row.name || (equals != std::string_view::npos && row.value == nullptr)) {
            continue;
        }
        // What follows "=" is the value even when it is empty: in "--size= 256" readSize gets an
        // empty text, and 256 is left to the date.
        if (equals != std::string_view::npos) {
            return row.value(word.substr(equals + 1), word, parsing, refusal);
        }
        // This comes before the look at the next word, so "--hint 3" asks for one piece and leaves
        // the 3 to the date.
        if (row.alone != nullptr) {
            row.alone(parsing);
            return true;
        }
        // A word that looks like an option is not taken, so "--size --list" reports a missing
        // value. A file name that begins with a dash and a letter therefore has to follow "=".
        if (next != nullptr && !isOption(*next)) {
            tookNext = true;
            // The joined word is a temporary that ends with this statement. A reader that keeps it
            // must copy it into a string, as sizeWord does; the value may be kept as a view
            // because it points into the next word itself.
            return row.value(*next, std::string(word) + " " + *next, parsing, refusal);
        }
        // Of the options that need a value, only --png and --svg have no example. The empty value
        // lets readPicture word the message about the missing file, the same one that "--png="
        // gets.
        if (row.example == nullptr) {
            return row.value("", word, parsing, refusal);
        }
        return refuse(refusal, "Zu " + quoted(name) + " fehlt der Wert, etwa " + std::string(name) +
                                   "=" + row.example + ".");
    }
    return refuse(refusal, "Die Option " + quoted(word) + " gibt es nicht.");
}

// The task named first among those given, for the messages.
std::string taskWord(const Parsing& p) {
    return p.counting             ? "--count"
           : p.listing            ? "--list"
           : p.hinting            ? "--hint"
           : p.finding            ? "--found"
           : p.card               ? "--card"
           : !p.whereWord.empty() ? p.whereWord
                                  : "--calendar";
}

// A task that --keep does not go with: all but solving (the check of eight pieces).
bool keepsWithout(const Parsing& p) {
    return p.counting || p.listing || p.hinting || p.calendar || p.finding || p.card ||
           !p.whereWord.empty();
}

// The first task given but the card and the question where a piece goes, for the
// messages that refuse one of those with another.
std::string otherTask(const Parsing& p) {
    return p.counting  ? "--count"
           : p.listing ? "--list"
           : p.hinting ? "--hint"
           : p.finding ? "--found"
                       : "--calendar";
}

bool otherTaskGiven(const Parsing& p) {
    return p.counting || p.listing || p.hinting || p.calendar || p.finding;
}

// Needs at least one entry in pieceLists. The option is put together again with "=", even where
// the list was given as a separate word.
std::string firstPiece(const Parsing& p) { return "--piece=" + std::string(p.pieceLists[0]); }

// Whether a picture of the format goes to standard output, and that is a terminal:
// its bytes would be noise there, and might steer it.
bool onTerminal(const Parsing& p, PictureKind kind) {
    return p.request.presentation.picturePath == "-" &&
           p.request.presentation.pictureKind == kind && outputIsTerminal();
}

std::string pictureOnTerminal(const Parsing& p) {
    return quoted(p.pictureWord) + " schreibt das Bild nicht auf ein Terminal.";
}

// Two options, or an option and the date, that do not go together: when it holds,
// the message (one wording for all, by notWith) and the advice that says why.
struct ConflictRow {
    // message is called only after holds has answered true, and some rows depend on that:
    // firstPiece reads the first list without checking that there is one.
    bool (*holds)(const Parsing& p);
    std::string (*message)(const Parsing& p);
    const char* advice;
};

constexpr char ONE_TASK[] =
    "Je Aufruf eine Aufgabe: lösen, --count, --list, --hint, --calendar, --found,\n"
    "--card oder --where.\n";
constexpr char KEEP_ONE[] =
    "--keep nimmt eine Lösung auf, die acht gelegte Teile (--piece) richtig zeigen.\n";
constexpr char PLAIN_SEARCH[] = "Die einfache Suche löst nur ein Datum, ohne gelegte Teile.\n";
constexpr char ONE_DATE[] =
    "--list, --hint, --card und --where gelten einem Datum, nicht jedem Tag.\n";

// clang-format off
const ConflictRow CONFLICTS[] = {
    {[](const Parsing& p) { return p.counting + p.listing + p.calendar > 1; },
     [](const Parsing& p) { return notWith(p.counting ? "--count" : "--list",
                                           p.calendar ? "--calendar" : "--list"); }, ONE_TASK},
    {[](const Parsing& p) { return p.hinting && (p.counting || p.listing || p.calendar); },
     [](const Parsing& p) { return notWith("--hint", p.counting  ? "--count"
                                                     : p.listing ? "--list"
                                                                 : "--calendar"); }, ONE_TASK},
    {[](const Parsing& p) { return p.finding && (p.counting || p.listing || p.hinting); },
     [](const Parsing& p) { return notWith("--found", taskWord(p)); }, ONE_TASK},
    {[](const Parsing& p) { return p.card && otherTaskGiven(p); },
     [](const Parsing& p) { return notWith("--card", otherTask(p)); }, ONE_TASK},
    {[](const Parsing& p) { return !p.whereWord.empty() && (p.card || otherTaskGiven(p)); },
     [](const Parsing& p) { return notWith(p.whereWord, p.card ? "--card" : otherTask(p)); },
     ONE_TASK},
    {[](const Parsing& p) { return p.request.question.keep && keepsWithout(p); },
     [](const Parsing& p) { return notWith("--keep", taskWord(p)); }, KEEP_ONE},
    {[](const Parsing& p) { return p.request.question.keep && p.request.question.all; },
     [](const Parsing&) { return notWith("--keep", "--all"); }, KEEP_ONE},
    {[](const Parsing& p) { return p.finding && p.request.question.all; },
     [](const Parsing&) { return notWith("--found", "--all"); },
     "--found allein zeigt das ganze Jahr.\n"},
    {[](const Parsing& p) { return p.finding && !p.pieceLists.empty(); },
     [](const Parsing& p) { return notWith("--found", firstPiece(p)); },
     "--found zeigt die gefundenen Lösungen eines Datums oder des Jahres.\n"},
    {[](const Parsing& p) { return p.finding && !p.pictureWord.empty(); },
     [](const Parsing& p) { return notWith(p.pictureWord.substr(0, 5), "--found"); },
     "Die gefundenen Lösungen zeigt --found als Text oder tsv.\n"},
    {[](const Parsing& p) { return p.request.question.reference &&
                                   (otherTaskGiven(p) || p.card || !p.whereWord.empty() ||
                                    p.request.question.keep); },
     [](const Parsing& p) { return notWith("--reference", otherTaskGiven(p) || p.card ||
                                                              !p.whereWord.empty()
                                                          ? taskWord(p)
                                                          : "--keep"); }, PLAIN_SEARCH},
    {[](const Parsing& p) { return p.calendar && p.request.question.all; },
     [](const Parsing&) { return notWith("--calendar", "--all"); },
     "--calendar zeigt schon das ganze Jahr.\n"},
    {[](const Parsing& p) { return p.calendar && !p.pieceLists.empty(); },
     [](const Parsing& p) { return notWith("--calendar", firstPiece(p)); },
     "Gelegte Teile gehören zu einem Datum, nicht zum ganzen Jahr.\n"},
    {[](const Parsing& p) { return !p.pictureWord.empty() && (p.counting || p.request.question.all); },
     [](const Parsing& p) { return notWith(p.pictureWord.substr(0, 5),
                                           p.counting ? "--count" : "--all"); },
     "Ein Bild zeigt eine Lösung, mit --list die Lösungen, mit --calendar das Jahr.\n"},
    {[](const Parsing& p) { return !p.sizeWord.empty() && p.pictureWord.empty(); },
     [](const Parsing& p) { return quoted(p.sizeWord) + " gilt nur zusammen mit '--png' oder '--svg'."; }, ""},
    {[](const Parsing& p) { return p.request.presentation.pictureMillimetres != 0 &&
                                   p.request.presentation.pictureKind == PictureKind::PNG &&
                                   !p.pictureWord.empty(); },
     [](const Parsing& p) { return notWith(p.sizeWord, p.pictureWord); },
     "Ein PNG hat Pixel und kein Maß auf Papier (--size=PX); für Millimeter --svg.\n"},
    {[](const Parsing& p) { return p.request.presentation.picturePath == "-" && p.request.presentation.format == Format::TSV; },
     [](const Parsing& p) { return notWith(p.formatWord, p.pictureWord); },
     "Beide schreiben auf die Standardausgabe.\n"},
    {[](const Parsing& p) { return p.request.question.reference && !p.pieceLists.empty(); },
     [](const Parsing& p) { return notWith("--reference", firstPiece(p)); }, PLAIN_SEARCH},
    {[](const Parsing& p) { return (p.listing || p.hinting || p.card || !p.whereWord.empty()) &&
                                   p.request.question.all; },
     [](const Parsing& p) { return notWith(taskWord(p), "--all"); }, ONE_DATE},
    {[](const Parsing& p) { return !p.pieceLists.empty() && p.request.question.all; },
     [](const Parsing& p) { return notWith("--all", firstPiece(p)); },
     "Gelegte Teile gehören zu einem Datum.\n"},
    {[](const Parsing& p) { return !p.limitWord.empty() && !p.listing; },
     [](const Parsing& p) { return quoted(p.limitWord) + " gilt nur zusammen mit '--list'."; }, ""},
    {[](const Parsing& p) { return !p.seedWord.empty() && !p.hinting; },
     [](const Parsing& p) { return quoted(p.seedWord) + " gilt nur zusammen mit '--hint'."; }, ""},
    {[](const Parsing& p) { return p.request.question.all && !p.dateWords.empty(); },
     [](const Parsing& p) {
         std::string date;
         for (const std::string_view word : p.dateWords) {
             date += (date.empty() ? "" : " ") + std::string(word);
         }
         return notWith("--all", date);
     }, "--all löst jeden Tag und nimmt kein Datum.\n"},
    {[](const Parsing& p) { return onTerminal(p, PictureKind::PNG); }, pictureOnTerminal,
     "Das Bild in eine Datei: --png=tafel.png, oder umgeleitet: --png=- > tafel.png\n"},
    {[](const Parsing& p) { return onTerminal(p, PictureKind::SVG); }, pictureOnTerminal,
     "Das Bild in eine Datei: --svg=tafel.svg, oder umgeleitet: --svg=- > tafel.svg\n"},
};
// clang-format on

// The dashes a word processor puts where -- was typed: the hyphen, the non-breaking
// hyphen, the figure dash, the en and em dash, the horizontal bar and the minus sign,
// and the small and full-width hyphen-minus, in UTF-8.
constexpr std::string_view TYPOGRAPHIC_DASHES[] = {
    "\u2010", "\u2011", "\u2012", "\u2013", "\u2014", "\u2015", "\u2212", "\uFE63", "\uFF0D",
};

// The length of the dash the text starts with, ASCII or typographic; 0 for none.
std::size_t leadingDash(std::string_view text, bool& typographic) {
    if (text.starts_with('-')) {
        return 1;
    }
    for (const std::string_view dash : TYPOGRAPHIC_DASHES) {
        if (text.starts_with(dash)) {
            typographic = true;
            return dash.size();
        }
    }
    return 0;
}

// The word without its leading dashes, of either kind; whether one was typographic.
std::string_view undashed(std::string_view word, bool& typographic) {
    typographic = false;
    for (std::size_t length = leadingDash(word, typographic); length != 0;
         length = leadingDash(word, typographic)) {
        word.remove_prefix(length);
    }
    return word;
}

// An option typed with a word processor's dash: –-flip, −−flip, —flip.
bool typographicDashed(std::string_view word) {
    bool typographic = false;
    const std::string_view rest = undashed(word, typographic);
    return typographic && !rest.empty() &&
           ((rest[0] >= 'a' && rest[0] <= 'z') || (rest[0] >= 'A' && rest[0] <= 'Z'));
}

// The option such a word means: "--flip".
std::string meantOption(std::string_view word) {
    bool typographic = false;
    return "--" + std::string(undashed(word, typographic));
}

// A number of pieces a hint may show, 1-8, as a word of its own.
bool isPieceCount(std::string_view word) {
    std::uint64_t pieces = 0;
    return readNumber(word, PIECE_COUNT, pieces) && pieces != 0;
}

// The words one by one: options through the table, the rest are the date's.
bool readWords(const std::vector<std::string>& words, Parsing& parsing, Refusal& refusal) {
    bool optionsEnded = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        bool tookNext = false;
        if (!optionsEnded && typographicDashed(word)) {
            return refuse(refusal,
                          quoted(word) + " beginnt mit einem typografischen Strich statt '--'.",
                          "Gemeint ist wohl " + meantOption(word) +
                              " (Textprogramme machen aus -- gern einen langen Strich).\n");
        }
        if (!optionsEnded && word == "--hint" && i + 1 < words.size() &&
            isPieceCount(words[i + 1])) {
            parsing.hintNumberAt = static_cast<int>(parsing.dateWords.size());
        }
        if (optionsEnded || !isOption(word)) {
#ifdef _WIN32
            if (!optionsEnded && word == "/?") {  // the help, as Windows programs give it
                parsing.help = true;
                continue;
            }
#endif
            parsing.dateWords.push_back(word);
        } else if (word == "--") {
            optionsEnded = true;
        } else if (!readOption(word, i + 1 < words.size() ? &words[i + 1] : nullptr, tookNext,
                               parsing, refusal)) {
            return false;
        }
        i += tookNext ? 1 : 0;
    }
    return true;
}

Task taskOf(const Parsing& p) {
    if (p.finding) {
        return p.calendar || p.dateWords.empty() ? Task::PROGRESS : Task::FOUND;
    }
    return p.counting             ? Task::COUNT
           : p.listing            ? Task::LIST
           : p.hinting            ? Task::HINT
           : p.calendar           ? Task::CALENDAR
           : p.card               ? Task::CARD
           : !p.whereWord.empty() ? Task::WHERE
                                  : Task::SOLVE;
}

// --hint 2: the number is the hint's when the date is whole without it. When the date
// needs it (Dez --hint 2), the words say two things, and are refused.
bool takeHintNumber(Parsing& parsing, const CalendarDate& today, Refusal& refusal) {
    if (parsing.hintNumberAt < 0) {
        return true;
    }
    const auto at = static_cast<std::size_t>(parsing.hintNumberAt);
    const std::string_view number = parsing.dateWords[at];
    std::vector<std::string_view> without = parsing.dateWords;
    without.erase(without.begin() + parsing.hintNumberAt);
    if (readDate(without, today).understood) {
        std::uint64_t pieces = 0;
        readNumber(number, PIECE_COUNT, pieces);
        parsing.request.question.hintPieces = static_cast<int>(pieces);
        parsing.dateWords = without;
        return true;
    }
    if (!readDate(parsing.dateWords, today).understood) {
        return true;  // the date is wrong either way: its reader says why
    }
    std::string date;
    for (const std::string_view word : parsing.dateWords) {
        date += (date.empty() ? "" : " ") + std::string(word);
    }
    return refuse(
        refusal,
        quoted("--hint " + std::string(number)) + ": ist " + std::string(number) +
            " die Zahl der Teile oder der Tag?",
        "So viele Teile: --hint=" + std::string(number) + ", der Tag: " + date + " --hint\n");
}

// The colours a terminal's names promise: any colour where COLORTERM says truecolor or
// 24bit, xterm's palette of 256 for a TERM that ends in -256color, else the basic 16.
ColorDepth namedColors(const CliEnvironment& environment) {
    const std::string_view term = environment.term;
    const std::string_view suffix = "-256color";
    if (environment.colorTerm == "truecolor" || environment.colorTerm == "24bit") {
        return ColorDepth::FULL;
    }
    return term.size() > suffix.size() && term.substr(term.size() - suffix.size()) == suffix
               ? ColorDepth::PALETTE
               : ColorDepth::BASIC;
}

// The colours of text for a person, by the choice, the screen and the environment:
// auto means a terminal, with NO_COLOR unset or empty and TERM other than dumb and
// vt100; always means colours even in a pipe. How many, a Windows console says itself
// (the basic colours as attributes, or any colour through escape sequences); anywhere
// else the terminal's names do.
ColorDepth colorsOf(ColorChoice choice, const CliEnvironment& environment) {
    if (choice == ColorChoice::NEVER) {
        return ColorDepth::NONE;
    }
    const ScreenColors screen = terminalColors();
    const bool refused = screen == ScreenColors::NONE || !environment.noColor.empty() ||
                         environment.term == "dumb" || environment.term == "vt100";
    if (choice == ColorChoice::AUTO && refused) {
        return ColorDepth::NONE;
    }
    switch (screen) {
    case ScreenColors::ATTRIBUTES:
        return ColorDepth::BASIC;
    case ScreenColors::ANY:
        return ColorDepth::FULL;
    case ScreenColors::NONE:
    case ScreenColors::NAMED:
        break;
    }
    return namedColors(environment);
}

// The width of the text: COLUMNS when it is a number, else what the terminal reports;
// 0 when neither says.
int columnsOf(const CliEnvironment& environment) {
    std::uint64_t columns = 0;
    return readDecimal(environment.columns, 5, columns) ? static_cast<int>(columns)
                                                        : environment.terminalColumns;
}

}  // namespace

void messageLine(const std::string& message) { writeText(Stream::MESSAGES, messageText(message)); }

void usageError(const Refusal& refusal) {
    writeText(Stream::MESSAGES, messageText(refusal.message, refusal.advice) + USAGE +
                                    "Mehr mit: datumstafel-cli --help\n");
}

Parsed parseArguments(const std::vector<std::string>& words, const CalendarDate& today,
                      const CliEnvironment& environment, Request& request, Refusal& refusal) {
    Parsing parsing{};
    parsing.hintNumberAt = -1;
    parsing.request.question.hintPieces = 1;
    parsing.request.presentation.pictureKind = PictureKind::PNG;
    parsing.request.presentation.pictureSide = PICTURE_DEFAULT_SIDE;
    if (!readWords(words, parsing, refusal)) {
        return Parsed::USAGE_ERROR;
    }
    if (parsing.help || parsing.version) {
        return parsing.help ? Parsed::HELP : Parsed::VERSION;
    }
    const std::string_view flipValue = environment.flip;
    if (parsing.flipGiven == 0 && flipValue != "" && flipValue != "0" && flipValue != "1") {
        refusal = Refusal{"Die Umgebung " + quoted("DATUMSTAFEL_FLIP=" + std::string(flipValue)) +
                              " ist nicht zu verstehen.",
                          "DATUMSTAFEL_FLIP=1 erlaubt Rückseiten, 0 oder leer nicht; --flip und\n"
                          "--no-flip gehen der Umgebung vor.\n"};
        return Parsed::USAGE_ERROR;
    }
    parsing.request.question.flipDefault = flipValue == "1";
    if (parsing.flipGiven > 0 || (parsing.flipGiven == 0 && parsing.request.question.flipDefault)) {
        parsing.request.question.options |= OPTION_ALLOW_FLIP;
    }
    for (const ConflictRow& row : CONFLICTS) {
        if (row.holds(parsing)) {
            refusal = Refusal{row.message(parsing), row.advice};
            return Parsed::USAGE_ERROR;
        }
    }
    if (!takeHintNumber(parsing, today, refusal)) {
        return Parsed::USAGE_ERROR;
    }
    request = parsing.request;
    request.question.task = taskOf(parsing);
    request.presentation.colors = request.presentation.format == Format::TEXT
                                      ? colorsOf(parsing.color, environment)
                                      : ColorDepth::NONE;
    request.presentation.columns = columnsOf(environment);
    request.presentation.calendar = parsing.calendar;
    if (parsing.request.question.keep || parsing.finding) {
        request.question.dataFolder = collectionFolder(environment, request.question.noDataFolder);
    }
    if (request.question.all) {
        return Parsed::RUN;
    }
    const DateReading reading = readDate(parsing.dateWords, today);
    if (!reading.understood) {
        refusal = reading.refusal;
        return Parsed::USAGE_ERROR;
    }
    request.question.date = reading.date;
    const PieceReading pieces =
        readLaidPieces(parsing.pieceLists, request.question.date, request.question.options);
    if (!pieces.understood) {
        refusal = pieces.refusal;
        return Parsed::USAGE_ERROR;
    }
    request.question.laid = pieces.laid;
    if (request.question.keep && pieces.laid.pieces != ALL_PIECES) {
        refusal = Refusal{"'--keep' braucht alle acht Teile mit --piece, nicht " +
                              std::to_string(std::popcount(pieces.laid.pieces)) + ".",
                          KEEP_ONE};
        return Parsed::USAGE_ERROR;
    }
    const int where = request.question.wherePiece;
    if (request.question.task == Task::WHERE && hasPiece(pieces.laid.pieces, where)) {
        refusal = Refusal{quoted(parsing.whereWord) + " fragt nach einem Teil, das schon liegt.",
                          std::string("Wo ") + pieceLetter(where) +
                              " sonst liegen kann, zeigt --where ohne sein --piece.\n"};
        return Parsed::USAGE_ERROR;
    }
    return Parsed::RUN;
}
