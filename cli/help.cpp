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
    "          | --card | --where=TEIL] [--piece=ZELLEN]... [--format=text|tsv]\n"
    "          [--color=auto|always|never] [--debug] [--png=DATEI | --svg=DATEI]\n"
    "          [--size=PX] [--] [DATUM | --all]\n";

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
    "  TT.MM., TT.MM.JJJJ  ein Tag des Kalenders, ohne Jahr im laufenden (24.12.,\n"
    "                      auch ohne letzten Punkt: 24.12)\n"
    "  JJJJ-MM-TT          ein Tag des Kalenders (2024-12-24)\n"
    "  heute, morgen, gestern\n"
    "  --all               jeder Monat mit jedem Tag, eine Zeile je Datum\n"
    "\n"
    "Optionen:\n"
    "  --flip              Teile dürfen umgedreht werden (Rückseiten erlauben);\n"
    "                      Voreinstellung, wenn DATUMSTAFEL_FLIP=1 gesetzt ist (0\n"
    "                      oder leer: nicht, jeder andere Wert ist ein Fehler)\n"
    "  --no-flip           Teile nie umgedreht, auch mit DATUMSTAFEL_FLIP=1; von\n"
    "                      --flip und --no-flip gilt das letzte\n"
    "  --count             zählt die Lösungen; mit --all je Datum eine Zeile, dann\n"
    "                      die Summen über die Tafel und über die 366 Kalendertage\n"
    "  --list              zeigt jede Lösung, in der Reihenfolge der Suche\n"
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
    "                      unter 64 Spalten (COLUMNS) in zwei Hälften\n"
    "  --card              die Karte des Tages, ohne die Lösung zu verraten: Datum,\n"
    "                      Lösungen, Rang und Teil des Jahres, die Tafel mit dem\n"
    "                      Datum und nur den gelegten Teilen (mit --piece auch die\n"
    "                      Lösungen, die sie lassen); Exit-Status wie --count\n"
    "  --where=TEIL        wo das Teil (A bis H) in einer Lösung liegen kann: jede\n"
    "                      Stelle mit ihren Zellen, ob umgedreht, und wie viele\n"
    "                      Lösungen es dorthin legen, die meisten zuerst; dazu die\n"
    "                      Tafel mit diesen Zahlen je Zelle. Exit-Status 1: keine\n"
    "                      Stelle mehr\n"
    "  --piece=ZELLEN      ein Teil, das schon liegt, mit den Zellen, die es\n"
    "                      bedeckt, wie auf der Tafel: Jan,Feb,Mär,Jul,Aug,Sep oder\n"
    "                      24,25,29,30,31; einmal je Teil. Lösen, --count, --list,\n"
    "                      --hint, --card und --where gelten dann den Lösungen mit\n"
    "                      diesen Teilen, die Tafel zeigt sie klein (a bis h)\n"
    "  --reference         löst mit der einfachen Suche statt der schnellen: gleiche\n"
    "                      Lösung, viel langsamer\n"
    "  --format=text       die Tafel als Text (Voreinstellung)\n"
    "  --format=tsv        für Skripte: Kopfzeile, dann eine Zeile je Datum oder\n"
    "                      Lösung, durch Tabs getrennt (siehe unten)\n"
    "  --color=WANN        Farben auto (am Terminal, außer bei NO_COLOR oder\n"
    "                      TERM=dumb), always oder never\n"
    "  --png=DATEI         dazu ein Bild als PNG: die Tafel, mit --list alle\n"
    "                      Lösungen, mit --calendar das Jahr, mit --card die Karte,\n"
    "                      mit --where die Zahlen als Wärmebild in den Farben des\n"
    "                      Jahres; - ist die Ausgabe (der Text entfällt dann; nicht\n"
    "                      auf ein Terminal)\n"
    "  --svg=DATEI         das Bild als SVG\n"
    "  --size=PX           die Breite des Bildes, {smallest} bis {largest} Pixel ({usual})\n"
    "  --debug             Meldungen und Zeiten der Suche auf der Fehlerausgabe\n"
    "  -h, --help          diese Hilfe (unter Windows auch /?)\n"
    "  --version           die Version\n"
    "  --                  Ende der Optionen\n"
    "\n"
    "Ein Wert folgt nach = oder als nächstes Wort (--size=256 oder --size 256), nur\n"
    "bei --hint=N, wo N fehlen darf, allein nach =.\n"
    "\n";

// What the columns of tsv mean, below their names.
constexpr char TSV_MEANING[] =
    "flip und found sind 0 oder 1, ms die Millisekunden; jedes Teil A-H steht als "
    "Spalte,Zeile,Lage, leer ohne Lösung (mit --hint auch leer, wo ein Teil weder liegt "
    "noch gezeigt wird); calendar_day ist 1 für einen Tag des Kalenders (29. Februar "
    "eingeschlossen); turned nennt die Teile, die umgedreht liegen (etwa EG, leer ohne); "
    "Tage gleich vieler Lösungen teilen den Rang (1, 2, 2, 4); mit --card ist count die Zahl "
    "der Lösungen (mit den gelegten Teilen), rank und band Rang und Teil des Jahres des Tages "
    "(leer, wenn er kein Kalendertag ist); mit --where ist cells die Zellen wie --piece sie "
    "nimmt, turned 1, wenn das Teil dort umgedreht liegt (sonst 0), count die Lösungen mit dem "
    "Teil dort.";

constexpr char HELP_END[] =
    "Exit-Status: 0 jedes Datum gelöst, 1 keine Lösung für ein Datum, 2 falscher\n"
    "Aufruf, 3 die Ausgabe ließ sich nicht schreiben.\n";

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
    const std::string columns = "Spalten von tsv: " + columnNames(SOLVE_TSV_HEADER) +
                                ", mit --count " + columnNames(COUNT_TSV_HEADER) +
                                ", mit --calendar " + columnNames(YEAR_TSV_HEADER) +
                                ", mit --card " + columnNames(CARD_TSV_HEADER) + ", mit --where " +
                                columnNames(WHERE_TSV_HEADER) + ". " + TSV_MEANING;
    return std::string(USAGE) + "\n" + options + wrapped(columns, SCREEN_COLUMNS) + "\n" + HELP_END;
}
