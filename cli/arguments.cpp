#include "cli/arguments.h"

#include "cli/console.h"
#include "engine/options.h"

#include <string_view>

const char USAGE[] =
    "Aufruf: datumstafel-cli [--flip] [--reference | --count | --list [--limit=N]\n"
    "          | --hint[=N] [--seed=ZAHL] | --calendar] [--piece=ZELLEN]...\n"
    "          [--format=text|tsv] [--color=auto|always|never] [--debug]\n"
    "          [--png=DATEI | --svg=DATEI] [--size=PX] [--] [DATUM | --all]\n";

const char HELP[] =
    "Löst das Datumsrätsel: acht Teile bedecken die Tafel bis auf einen Monat und\n"
    "einen Tag.\n"
    "\n"
    "Das Datum (ohne Datum: heute, nach der lokalen Uhr):\n"
    "  MONAT TAG           Monat 1-12 und Tag 1-31, wie auf der Tafel: jeder Monat\n"
    "                      hat hier 31 Tage (2 30 ist das Feld Feb mit dem Feld 30)\n"
    "  Dez 24, 24 Dez      ein Monat mit Namen oder wie auf der Tafel abgekürzt, in\n"
    "                      jeder Schreibweise (dezember 24, mär 3), mit Tag 1-31\n"
    "  TT.MM., TT.MM.JJJJ  ein Tag des Kalenders, ohne Jahr im laufenden (24.12.)\n"
    "  JJJJ-MM-TT          ein Tag des Kalenders (2024-12-24)\n"
    "  heute, morgen, gestern\n"
    "  --all               jeder Monat mit jedem Tag, eine Zeile je Datum\n"
    "\n"
    "Optionen:\n"
    "  --flip              Teile dürfen umgedreht werden (Rückseiten erlauben)\n"
    "  --count             zählt die Lösungen; mit --all je Datum eine Zeile, dann\n"
    "                      die Summen über die Tafel und über die 366 Kalendertage\n"
    "  --list              zeigt jede Lösung, in der Reihenfolge der Suche\n"
    "  --limit=N           mit --list nur die ersten N Lösungen (1 bis 1000000)\n"
    "  --hint[=N]          ein Hinweis: N Teile (1 bis 8, ohne N eines) einer\n"
    "                      zufälligen Lösung, mit den Feldern, auf die sie gehören\n"
    "  --seed=ZAHL         mit --hint der Zufall (0 bis 4294967295): gleiche Zahl,\n"
    "                      gleicher Hinweis; ohne --seed gewählt und gezeigt\n"
    "  --calendar          das ganze Jahr, 1. Januar bis 31. Dezember: die Lösungen\n"
    "                      jedes Tages, gefärbt von schwer (wenige) bis leicht\n"
    "                      (viele), das Datum markiert, mit seinem Rang (Rang 1:\n"
    "                      die wenigsten), den schwersten und den leichtesten Tagen\n"
    "  --piece=ZELLEN      ein Teil, das schon liegt, mit den Zellen, die es\n"
    "                      bedeckt, wie auf der Tafel: Jan,Feb,Mär,Jul,Aug,Sep oder\n"
    "                      24,25,29,30,31; einmal je Teil. Lösen, --count, --list\n"
    "                      und --hint gelten dann den Lösungen mit diesen Teilen,\n"
    "                      die Tafel zeigt sie klein (a bis h)\n"
    "  --reference         löst mit der einfachen Suche statt der schnellen: gleiche\n"
    "                      Lösung, viel langsamer\n"
    "  --format=text       die Tafel als Text (Voreinstellung)\n"
    "  --format=tsv        für Skripte: Kopfzeile, dann eine Zeile je Datum oder\n"
    "                      Lösung, durch Tabs getrennt (siehe unten)\n"
    "  --color=WANN        Farben auto (am Terminal, außer bei NO_COLOR oder\n"
    "                      TERM=dumb), always oder never\n"
    "  --png=DATEI         dazu ein Bild als PNG: die Tafel, mit --list alle\n"
    "                      Lösungen, mit --calendar das Jahr; - ist die Ausgabe\n"
    "                      (der Text entfällt dann)\n"
    "  --svg=DATEI         das Bild als SVG\n"
    "  --size=PX           die Breite des Bildes, 32 bis 4096 Pixel (512)\n"
    "  --debug             Meldungen und Zeiten der Suche auf der Fehlerausgabe\n"
    "  -h, --help          diese Hilfe\n"
    "  --version           die Version\n"
    "  --                  Ende der Optionen\n"
    "\n"
    "Spalten von tsv: month day flip found A B C D E F G H ms calendar_day, mit\n"
    "--count month day flip count calendar_day, mit --calendar month day flip count\n"
    "rank. flip und found sind 0 oder 1, ms die Millisekunden; jedes Teil A-H steht\n"
    "als Spalte,Zeile,Lage, leer ohne Lösung (mit --hint auch leer, wo ein Teil weder\n"
    "liegt noch gezeigt wird); calendar_day ist 1 für einen Tag des Kalenders\n"
    "(29. Februar eingeschlossen); Tage gleich vieler Lösungen teilen den Rang\n"
    "(1, 2, 2, 4).\n"
    "\n"
    "Exit-Status: 0 jedes Datum gelöst, 1 keine Lösung für ein Datum, 2 falscher\n"
    "Aufruf, 3 die Ausgabe ließ sich nicht schreiben.\n";

namespace {

constexpr int LINE_COLUMNS = 80;
constexpr int MAX_LIMIT = 1'000'000;
constexpr std::uint64_t MAX_SEED = 0xFFFF'FFFF;

// Columns of UTF-8 text on a terminal: one per character.
std::size_t columnsOf(std::string_view text) {
    std::size_t columns = 0;
    for (const char c : text) {
        columns += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return columns;
}

// The line as it is, or with its last quoted detail (the word given, as a rule) cut
// short, ending in "…", so that the whole line fits in 80 columns.
std::string fitted(const std::string& line) {
    const std::size_t close = line.rfind('\'');
    const std::size_t open =
        close == std::string::npos || close == 0 ? std::string::npos : line.rfind('\'', close - 1);
    if (columnsOf(line) <= LINE_COLUMNS || open == std::string::npos) {
        return line;
    }
    const std::size_t excess = columnsOf(line) - LINE_COLUMNS + 1;  // one more for "…"
    std::string inside = line.substr(open + 1, close - open - 1);
    const std::size_t keep = columnsOf(inside) > excess ? columnsOf(inside) - excess : 0;
    std::size_t end = 0;  // the byte where character number keep starts
    for (std::size_t kept = 0; end < inside.size(); ++end) {
        if ((static_cast<unsigned char>(inside[end]) & 0xC0) != 0x80 && kept++ == keep) {
            break;
        }
    }
    return line.substr(0, open + 1) + inside.substr(0, end) + "…" + line.substr(close);
}

std::string quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

bool readLimit(std::string_view text, std::uint32_t& limit) {
    if (text.empty() || text.size() > 7) {
        return false;
    }
    std::uint32_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
        value = value * 10 + static_cast<std::uint32_t>(c - '0');
    }
    limit = value;
    return value >= 1 && value <= MAX_LIMIT;
}

// A whole number from 0 to max, of decimal digits alone.
bool readNumber(std::string_view text, std::uint64_t max, std::uint64_t& value) {
    if (text.empty() || text.size() > 20) {
        return false;
    }
    value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        if (value > max) {
            return false;
        }
    }
    return true;
}

bool isOption(std::string_view word) {
    // "-1" and "-" are words of a date (and then not understood), not options.
    return word.size() > 1 && word[0] == '-' && (word[1] < '0' || word[1] > '9');
}

}  // namespace

void messageLine(const std::string& message) {
    writeText(Stream::MESSAGES, fitted("datumstafel-cli: " + message) + "\n");
}

void usageError(const std::string& message, const std::string& advice) {
    writeText(Stream::MESSAGES, fitted("datumstafel-cli: " + message) + "\n" + advice + USAGE +
                                    "Mehr mit: datumstafel-cli --help\n");
}

ColorDepth colorWanted(ColorChoice choice) {
    if (choice == ColorChoice::NEVER) {
        return ColorDepth::NONE;
    }
    if (choice == ColorChoice::ALWAYS) {
        return outputIsTerminal() ? terminalColors() : ColorDepth::FULL;
    }
    const char* noColor = environmentValue("NO_COLOR");
    const char* term = environmentValue("TERM");
    const bool refused = (noColor != nullptr && noColor[0] != '\0') ||
                         (term != nullptr && std::string_view(term) == "dumb");
    return refused ? ColorDepth::NONE : terminalColors();
}

Parsed parseArguments(const std::vector<std::string>& words, const CalendarDate& today,
                      Request& request) {
    request = Request{};
    request.hintPieces = 1;
    request.pictureFormat = PictureFormat::PNG;
    request.pictureSide = PICTURE_DEFAULT_SIDE;
    bool help = false;
    bool version = false;
    bool counting = false;
    bool listing = false;
    bool hinting = false;
    bool calendar = false;
    std::string limitWord;
    std::string seedWord;
    std::vector<std::string_view> pieceLists;
    std::string pictureWord;
    std::string sizeWord;
    std::vector<std::string_view> dateWords;
    bool optionsEnded = false;
    for (const std::string& word : words) {
        const std::string_view argument = word;
        if (optionsEnded || !isOption(argument)) {
            dateWords.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            help = true;
        } else if (argument == "--version") {
            version = true;
        } else if (argument == "--all") {
            request.all = true;
        } else if (argument == "--flip") {
            request.options |= OPTION_ALLOW_FLIP;
        } else if (argument == "--debug") {
            request.debug = true;
        } else if (argument == "--reference") {
            request.reference = true;
        } else if (argument == "--count") {
            counting = true;
        } else if (argument == "--list") {
            listing = true;
        } else if (argument == "--calendar") {
            calendar = true;
        } else if ((argument.starts_with("--png=") || argument.starts_with("--svg=")) &&
                   argument.size() > 6) {
            if (!pictureWord.empty()) {
                usageError("Ein Bild je Aufruf: " + quoted(pictureWord) + " und " +
                           quoted(argument) + ".");
                return Parsed::USAGE_ERROR;
            }
            pictureWord = argument;
            request.picturePath = argument.substr(6);
            request.pictureFormat =
                argument.starts_with("--png=") ? PictureFormat::PNG : PictureFormat::SVG;
        } else if (argument.starts_with("--size=")) {
            std::uint64_t side = 0;
            if (!readNumber(argument.substr(7), PICTURE_MAX_SIDE, side) ||
                side < PICTURE_MIN_SIDE) {
                usageError("'--size' braucht eine Zahl von " + std::to_string(PICTURE_MIN_SIDE) +
                           " bis " + std::to_string(PICTURE_MAX_SIDE) + ", nicht " +
                           quoted(argument.substr(7)) + ".");
                return Parsed::USAGE_ERROR;
            }
            request.pictureSide = static_cast<int>(side);
            sizeWord = argument;
        } else if (argument == "--format=tsv" || argument == "--format=text") {
            request.format = argument == "--format=tsv" ? Format::TSV : Format::TEXT;
        } else if (argument.starts_with("--format=")) {
            usageError("Das Format " + quoted(argument.substr(9)) +
                       " gibt es nicht, nur text und tsv.");
            return Parsed::USAGE_ERROR;
        } else if (argument.starts_with("--color=")) {
            const std::string_view when = argument.substr(8);
            if (when == "auto" || when == "always" || when == "never") {
                request.color = when == "auto"     ? ColorChoice::AUTO
                                : when == "always" ? ColorChoice::ALWAYS
                                                   : ColorChoice::NEVER;
            } else {
                usageError("Die Farbwahl " + quoted(when) +
                           " gibt es nicht, nur auto, always und never.");
                return Parsed::USAGE_ERROR;
            }
        } else if (argument.starts_with("--limit=")) {
            if (!readLimit(argument.substr(8), request.limit)) {
                usageError("'--limit' braucht eine Zahl von 1 bis 1000000, nicht " +
                           quoted(argument.substr(8)) + ".");
                return Parsed::USAGE_ERROR;
            }
            limitWord = argument;
        } else if (argument == "--hint" || argument.starts_with("--hint=")) {
            std::uint64_t pieces = 1;
            if (argument != "--hint" &&
                (!readNumber(argument.substr(7), PIECE_COUNT, pieces) || pieces == 0)) {
                usageError("'--hint' braucht eine Zahl von 1 bis 8, nicht " +
                           quoted(argument.substr(7)) + ".");
                return Parsed::USAGE_ERROR;
            }
            hinting = true;
            request.hintPieces = static_cast<int>(pieces);
        } else if (argument.starts_with("--seed=")) {
            std::uint64_t seed = 0;
            if (!readNumber(argument.substr(7), MAX_SEED, seed)) {
                usageError("'--seed' braucht 0 bis 4294967295, nicht " +
                           quoted(argument.substr(7)) + ".");
                return Parsed::USAGE_ERROR;
            }
            request.seeded = true;
            request.seed = static_cast<std::uint32_t>(seed);
            seedWord = argument;
        } else if (argument.starts_with("--piece=")) {
            pieceLists.push_back(argument.substr(8));
        } else if (argument == "--format" || argument == "--color" || argument == "--limit" ||
                   argument == "--seed" || argument == "--piece" || argument == "--size") {
            usageError("Zu " + quoted(argument) + " fehlt der Wert, etwa " + std::string(argument) +
                       (argument == "--format"  ? "=tsv."
                        : argument == "--color" ? "=never."
                        : argument == "--seed"  ? "=42."
                        : argument == "--piece" ? "=24,25,29,30,31."
                        : argument == "--size"  ? "=256."
                                                : "=10."));
            return Parsed::USAGE_ERROR;
        } else if (argument == "--png" || argument == "--svg" || argument == "--png=" ||
                   argument == "--svg=") {
            const std::string name = std::string(argument.substr(0, 5));
            usageError("Zu " + quoted(name) + " fehlt die Datei, etwa " + name +
                           (name == "--png" ? "=tafel.png" : "=tafel.svg") + " oder " + name +
                           "=-.",
                       "Mit - geht das Bild auf die Standardausgabe.\n");
            return Parsed::USAGE_ERROR;
        } else {
            usageError("Die Option " + quoted(argument) + " gibt es nicht.");
            return Parsed::USAGE_ERROR;
        }
    }
    if (help || version) {
        return help ? Parsed::HELP : Parsed::VERSION;
    }
    if (counting + listing + calendar > 1) {
        usageError(quoted(counting ? "--count" : "--list") + " und " +
                   quoted(calendar ? "--calendar" : "--list") + " gehen nicht zusammen.");
        return Parsed::USAGE_ERROR;
    }
    if (hinting && (counting || listing || calendar)) {
        usageError("'--hint' und " +
                   quoted(counting  ? "--count"
                          : listing ? "--list"
                                    : "--calendar") +
                   " gehen nicht zusammen.");
        return Parsed::USAGE_ERROR;
    }
    const char* task = counting   ? "--count"
                       : listing  ? "--list"
                       : hinting  ? "--hint"
                       : calendar ? "--calendar"
                                  : nullptr;
    if (request.reference && task != nullptr) {
        usageError("'--reference' gilt nur für das Lösen, nicht mit " + quoted(task) + ".");
        return Parsed::USAGE_ERROR;
    }
    if (calendar && request.all) {
        usageError("'--calendar' zeigt das ganze Jahr; '--all' passt nicht dazu.");
        return Parsed::USAGE_ERROR;
    }
    if (calendar && !pieceLists.empty()) {
        usageError(
            "'--calendar' geht nicht mit " + quoted("--piece=" + std::string(pieceLists[0])) + ".",
            "Gelegte Teile gehören zu einem Datum, nicht zum ganzen Jahr.\n");
        return Parsed::USAGE_ERROR;
    }
    if (!pictureWord.empty() && (counting || request.all)) {
        usageError(
            quoted(pictureWord.substr(0, 5)) + " geht nicht mit " +
                quoted(counting ? "--count" : "--all") + ".",
            "Ein Bild zeigt eine Lösung, mit --list die Lösungen, mit --calendar das Jahr.\n");
        return Parsed::USAGE_ERROR;
    }
    if (!sizeWord.empty() && pictureWord.empty()) {
        usageError(quoted(sizeWord) + " gilt nur zusammen mit '--png' oder '--svg'.");
        return Parsed::USAGE_ERROR;
    }
    if (request.picturePath == "-" && request.format == Format::TSV) {
        usageError("'--format=tsv' und " + quoted(pictureWord) +
                   " wollen beide die Standardausgabe.");
        return Parsed::USAGE_ERROR;
    }
    if (request.reference && !pieceLists.empty()) {
        usageError(
            "'--reference' geht nicht mit " + quoted("--piece=" + std::string(pieceLists[0])) + ".",
            "Die einfache Suche löst nur ein Datum ohne gelegte Teile.\n");
        return Parsed::USAGE_ERROR;
    }
    if ((listing || hinting) && request.all) {
        usageError(quoted(listing ? "--list" : "--hint") +
                   " geht nur mit einem Datum, nicht mit '--all'.");
        return Parsed::USAGE_ERROR;
    }
    if (!pieceLists.empty() && request.all) {
        usageError(
            "'--all' geht nicht mit " + quoted("--piece=" + std::string(pieceLists[0])) + ".",
            "Gelegte Teile gehören zu einem Datum.\n");
        return Parsed::USAGE_ERROR;
    }
    if (!limitWord.empty() && !listing) {
        usageError(quoted(limitWord) + " gilt nur zusammen mit '--list'.");
        return Parsed::USAGE_ERROR;
    }
    if (!seedWord.empty() && !hinting) {
        usageError(quoted(seedWord) + " gilt nur zusammen mit '--hint'.");
        return Parsed::USAGE_ERROR;
    }
    request.task = counting   ? Task::COUNT
                   : listing  ? Task::LIST
                   : hinting  ? Task::HINT
                   : calendar ? Task::CALENDAR
                              : Task::SOLVE;
    if (request.all) {
        if (!dateWords.empty()) {
            std::string date;
            for (const std::string_view word : dateWords) {
                date += (date.empty() ? "" : " ") + std::string(word);
            }
            usageError("'--all' löst jeden Tag; das Datum " + quoted(date) + " passt nicht dazu.");
            return Parsed::USAGE_ERROR;
        }
        return Parsed::RUN;
    }
    const DateReading reading = readDate(dateWords, today);
    if (!reading.understood) {
        usageError(reading.message, reading.advice);
        return Parsed::USAGE_ERROR;
    }
    request.date = reading.date;
    const PieceReading pieces = readLaidPieces(pieceLists, request.date, request.options);
    if (!pieces.understood) {
        usageError(pieces.message, pieces.advice);
        return Parsed::USAGE_ERROR;
    }
    request.laid = pieces.laid;
    return Parsed::RUN;
}
