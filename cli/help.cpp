#include "cli/help.h"

#include "cli/request.h"
#include "cli/shown_text.h"
#include "cli/writer.h"
#include "engine/pieces.h"
#include "look/picture_sides.h"

#include <string>
#include <string_view>

const char USAGE[] =
    "Aufruf: datumstafel-cli [--flip | --no-flip] [--reference | --count\n"
    "          | --list [--limit=N] | --hint[=N] [--seed=ZAHL] | --calendar\n"
    "          | --found] [--piece=ZELLEN]... [--keep] [--format=text|tsv]\n"
    "          [--color=auto|always|never]\n"
    "          [--debug] [--png=DATEI | --svg=DATEI] [--size=PX] [--] [DATUM | --all]\n";

namespace {

constexpr char HELP_OPTIONS[] =
    "Löst das Datumsrätsel: acht Teile bedecken die Tafel bis auf einen Monat und\n"
    "einen Tag.\n"
    "\n"
    "Das Datum (ohne Datum: heute, nach der lokalen Uhr), in Wörtern oder in einem\n"
    "Argument (\"24 Dez\" wie 24 Dez):\n"
    "  MONAT TAG           Monat 1-12 und Tag 1-31, wie auf der Tafel: jeder Monat\n"
    "                      hat hier 31 Tage (2 30 ist die Zelle Feb mit der Zelle 30)\n"
    "  Dez 24, 24 Dez      ein Monat mit Namen (Dezember) oder wie auf der Tafel\n"
    "                      abgekürzt (Dez), dazu Mrz, Mar, Marz, Sept, Jän und\n"
    "                      Jänner, ä auch als ae (Maerz); groß oder klein, mit oder\n"
    "                      ohne Punkt; mit Tag 1-31, auch mit Punkt (24. Dezember)\n"
    "                      oder ohne Leerzeichen (24.Dez); auch englisch (dec 24,\n"
    "                      March 14)\n"
    "  TT.MM., TT.MM.JJJJ  ein Tag des Kalenders, ohne Jahr im laufenden (24.12.,\n"
    "                      auch ohne letzten Punkt: 24.12)\n"
    "  JJJJ-MM-TT          ein Tag des Kalenders (2024-12-24)\n"
    "  heute, morgen, gestern\n"
    "  --all               jeder Monat mit jedem Tag, eine Zeile je Datum mit seinen\n"
    "                      Lösungen\n"
    "\n"
    "Optionen:\n"
    "  --flip              Teile dürfen umgedreht werden (Rückseiten erlauben);\n"
    "                      Voreinstellung, wenn DATUMSTAFEL_FLIP=1 gesetzt ist (0\n"
    "                      oder leer: nicht, jeder andere Wert ist ein Fehler)\n"
    "  --no-flip           Teile nie umgedreht, auch mit DATUMSTAFEL_FLIP=1; von\n"
    "                      --flip und --no-flip gilt das letzte\n"
    "  --count             zählt die Lösungen; mit --all je Datum eine Zeile, dann\n"
    "                      die Summen über die Tafel und über die 366 Kalendertage\n"
    "  --list              zeigt jede Lösung, in der Reihenfolge der Suche;\n"
    "                      nebeneinander, so viele die Breite fasst\n"
    "  --limit=N           mit --list nur die ersten N Lösungen (1 bis {limit})\n"
    "  --hint[=N]          ein Hinweis: N Teile (1 bis {pieces}, ohne N eines) einer\n"
    "                      zufälligen Lösung, mit den Zellen, auf die sie gehören\n"
    "  --seed=ZAHL         mit --hint der Zufall (0 bis {seed}): gleiche Zahl,\n"
    "                      gleicher Hinweis; ohne --seed gewählt und gezeigt\n"
    "  --calendar          das ganze Jahr, 1. Januar bis 31. Dezember: die Lösungen\n"
    "                      jedes Tages, nach dem Rang in fünf gleich große Teile\n"
    "                      gefärbt (sehr schwer bis sehr leicht), das Datum markiert,\n"
    "                      mit seinem Rang (Rang 1: die wenigsten Lösungen), den\n"
    "                      Tagen ohne Lösung, den schwersten und den leichtesten;\n"
    "                      unter 64 Spalten (COLUMNS, sonst das Terminal) in zwei\n"
    "                      Hälften\n"
    "  --piece=ZELLEN      ein Teil, das schon liegt, mit den Zellen, die es\n"
    "                      bedeckt, wie auf der Tafel: Jan,Feb,Mär,Jul,Aug,Sep oder\n"
    "                      24,25,29,30,31; einmal je Teil. Lösen, --count, --list\n"
    "                      und --hint gelten dann den Lösungen mit diesen Teilen,\n"
    "                      die Tafel zeigt sie klein (a bis h)\n"
    "  --keep              mit allen acht Teilen (--piece), richtig gelegt: nimmt die\n"
    "                      Lösung in die Sammlung auf und sagt, wie viele des Datums\n"
    "                      gefunden sind; eine Lösung zählt nur einmal\n"
    "  --found             die gefundenen Lösungen des Datums, mit ihren Nummern wie\n"
    "                      --list sie zählt (ohne --flip nur die ohne umgedrehtes\n"
    "                      Teil); ohne Datum der Stand des Jahres, mit --calendar\n"
    "                      je Tag gefunden/alle\n"
    "  --reference         löst mit der einfachen Suche statt der schnellen: gleiche\n"
    "                      Lösung, viel langsamer\n"
    "  --format=text       die Tafel als Text (Voreinstellung)\n"
    "  --format=tsv        für Skripte: Kopfzeile, dann eine Zeile je Datum oder\n"
    "                      Lösung, durch Tabs getrennt (siehe unten)\n"
    "  --color=WANN        Farben auto (am Terminal, außer bei NO_COLOR oder\n"
    "                      TERM=dumb oder vt100), always oder never; alle Farben\n"
    "                      bei COLORTERM=truecolor, 256 bei TERM=*-256color, sonst 16\n"
    "  --png=DATEI         dazu ein Bild als PNG: die Tafel, mit --list alle\n"
    "                      Lösungen, mit --calendar das Jahr; - ist die Ausgabe\n"
    "                      (der Text entfällt dann; nicht auf ein Terminal)\n"
    "  --svg=DATEI         das Bild als SVG\n"
    "  --size=PX           die Breite des Bildes, {smallest} bis {largest} Pixel ({usual});\n"
    "                      das Jahr ist mindestens {year} Pixel breit\n"
    "  --debug             Meldungen und Zeiten der Suche auf der Fehlerausgabe\n"
    "  -h, --help          diese Hilfe (unter Windows auch /?)\n"
    "  --version           die Version\n"
    "  --                  Ende der Optionen\n"
    "\n"
    "Ein Wert folgt nach = oder als nächstes Wort (--size=256 oder --size 256). Bei\n"
    "--hint, wo N fehlen darf, ist das nächste Wort N, wenn das Datum ohne es ganz\n"
    "ist (--hint 2 oder 1 25 --hint 2); sonst steht N nach = (Dez 2 --hint=2).\n"
    "\n";

// What the columns of tsv mean, below their names.
constexpr char TSV_MEANING[] =
    "flip und found sind 0 oder 1; jedes Teil A-H steht mit seinen Zellen wie bei "
    "--piece (Jan,Feb,Mär,Jul,Aug,Sep), leer ohne Lösung (mit --hint auch leer, wo ein Teil "
    "weder liegt noch gezeigt wird); calendar_day ist 1 für einen Tag des Kalenders "
    "(29. Februar eingeschlossen); turned nennt die Teile, die umgedreht liegen (etwa EG, "
    "leer ohne); seed ist die Zufallszahl eines Hinweises, remaining die Zahl der Lösungen "
    "mit seinen Teilen; rank ist der Rang des Tages (1 = am schwersten, Tage gleich vieler "
    "Lösungen teilen ihn: 1, 2, 2, 4), band sein Teil des Jahres von 1 (sehr schwer) bis 5 "
    "(sehr leicht), 0 ohne Lösung; beide sind leer für ein Paar, das kein Kalendertag ist, "
    "und mit gelegten Teilen. Mit --keep ist number die Nummer wie in --list (0: keine "
    "Lösung), added 1 für eine neu aufgenommene, found die gefundenen Lösungen des Datums "
    "und count alle. Die Zeiten stehen nur mit --debug, auf der Fehlerausgabe.";

// Where the collection lies.
constexpr char COLLECTION_PLACE[] =
    "Die Sammlung: die Datei sammlung.tsv, eine Zeile je Lösung mit dem Datum und\n"
#ifdef _WIN32
    "den Zellen jedes Teils, in %APPDATA%\\Datumstafel. Eine beschädigte oder fremde\n"
    "Datei bleibt, wie sie ist: --keep und --found nennen Datei und Zeile, mit\n"
    "Status 3.\n"
#else
    "den Zellen jedes Teils, in $XDG_DATA_HOME/datumstafel (ohne XDG_DATA_HOME in\n"
    "~/.local/share/datumstafel). Eine beschädigte oder fremde Datei bleibt, wie sie\n"
    "ist: --keep und --found nennen Datei und Zeile, mit Status 3.\n"
#endif
    "\n";

constexpr char HELP_END[] =
    "Exit-Status: 0 das Datum gelöst (mit --all und --calendar: alles gezeigt), 1\n"
    "keine Lösung für das Datum, 2 falscher Aufruf, 3 die Ausgabe ließ sich nicht\n"
    "schreiben (oder die Sammlung nicht lesen oder schreiben).\n";

// The text with each {name} replaced by its value.
std::string filled(std::string text, std::string_view name, std::uint64_t value) {
    const std::string mark = "{" + std::string(name) + "}";
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at)) {
        text.replace(at, mark.size(), std::to_string(value));
    }
    return text;
}

// A header's names as a sentence names them: "month day flip count rank".
std::string columnNames(std::string_view header) {
    std::string names(header.substr(0, header.find('\n')));
    for (char& c : names) {
        c = c == '\t' ? ' ' : c;
    }
    return names;
}

// The words of a paragraph in lines of at most columns, as a terminal counts them.
std::string wrapped(std::string_view paragraph, std::size_t columns) {
    std::string text;
    std::string line;
    std::size_t start = 0;
    while (start < paragraph.size()) {
        std::size_t end = paragraph.find(' ', start);
        end = end == std::string_view::npos ? paragraph.size() : end;
        const std::string_view word = paragraph.substr(start, end - start);
        if (!line.empty() && columnsOf(line) + 1 + columnsOf(word) > columns) {
            text += line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + std::string(word);
        start = end + 1;
    }
    return text + line + "\n";
}

}  // namespace

std::string helpText() {
    std::string options = HELP_OPTIONS;
    options = filled(options, "limit", MAX_LIMIT);
    options = filled(options, "seed", MAX_SEED);
    options = filled(options, "pieces", PIECE_COUNT);
    options = filled(options, "smallest", PICTURE_MIN_SIDE);
    options = filled(options, "largest", PICTURE_MAX_SIDE);
    options = filled(options, "usual", PICTURE_DEFAULT_SIDE);
    options = filled(options, "year", YEAR_PICTURE_MIN_SIDE);
    const std::string columns =
        "Spalten von tsv: " + columnNames(SOLVE_TSV_HEADER) + ", mit --hint " +
        columnNames(HINT_TSV_HEADER) + ", mit --count " + columnNames(COUNT_TSV_HEADER) +
        ", mit --calendar " + columnNames(YEAR_TSV_HEADER) + ", mit --keep " +
        columnNames(KEEP_TSV_HEADER) + ", mit --found " + columnNames(FOUND_TSV_HEADER) +
        ", mit --found ohne Datum " + columnNames(PROGRESS_TSV_HEADER) + ". " + TSV_MEANING;
    return std::string(USAGE) + "\n" + options + COLLECTION_PLACE +
           wrapped(columns, SCREEN_COLUMNS) + "\n" + HELP_END;
}
