/*
 * Keeps the program's help as data and sets it as terminal text. helpSections gathers the tables
 * and paragraphs above it into sections; helpText prints the usage, then the sections meant for
 * --help, block by block through blockText, itemText and wrapped, which breaks the lines. The
 * manual page takes the same sections and breaks them its own way, so the texts carry no line
 * ends. Nothing is kept between calls: helpSections builds its strings anew each time.
 */
#include "cli/help.h"

#include "cli/request.h"
#include "cli/screen_text.h"
#include "cli/writer.h"
#include "engine/pieces.h"
#include "look/picture_sides.h"

#include <cstdint>
#include <string>
#include <string_view>

// helpText copies these lines unwrapped, so they are broken by hand. The manual page's synopsis
// joins the words from the first datumstafel-cli on, whatever blanks and line ends lie between,
// and would be empty without that name.
const char USAGE[] =
    "Aufruf: datumstafel-cli [--flip | --no-flip] [--reference | --count\n"
    "          | --list [--limit=N] | --hint[=N] [--seed=ZAHL] | --calendar\n"
    "          | --found | --card | --where=TEIL] [--piece=ZELLEN]... [--keep]\n"
    "          [--format=text|tsv] [--color=auto|always|never] [--debug]\n"
    "          [--png=DATEI | --svg=DATEI] [--size=PX] [--] [DATUM | --all]\n";

const char SUMMARY[] = "löst das Datumsrätsel im Terminal";

namespace {

// Where a list's texts start in --help: two blanks, the term, blanks up to this column.
constexpr std::size_t TEXT_COLUMN = 22;

// Gives a std::string so that the texts below can join it with +; a literal plus a bare integer
// would move the pointer instead of adding digits.
std::string number(std::uint64_t value) { return std::to_string(value); }

// A header's names as a sentence names them: "month day flip count rank".
std::string columnNames(std::string_view header) {
    // Without a line end, find gives npos and the whole header is taken. A line end left in would
    // pass through wrapped as part of a word.
    std::string names(header.substr(0, header.find('\n')));
    for (char& c : names) {
        c = c == '\t' ? ' ' : c;
    }
    return names;
}

// An entry may have an empty text, as the one for heute, morgen and gestern does: itemText then
// prints the term alone.
std::vector<HelpItem> dateForms() {
    return {
        {"MONAT TAG",
         "Monat 1-12 und Tag 1-31, wie auf der Tafel: jeder Monat hat hier 31 Tage (2 30 ist die "
         "Zelle Feb mit der Zelle 30)"},
        {"Dez 24, 24 Dez",
         "ein Monat mit Namen (Dezember) oder wie auf der Tafel abgekürzt (Dez), dazu Mrz, Mar, "
         "Marz, Sept, Jän und Jänner, ä auch als ae (Maerz); groß oder klein, mit oder ohne "
         "Punkt; mit Tag 1-31, auch mit Punkt (24. Dezember) oder ohne Leerzeichen (24.Dez); auch "
         "englisch (dec 24, March 14)"},
        {"TT.MM., TT.MM.JJJJ",
         "ein Tag des Kalenders, ohne Jahr im laufenden (24.12., auch ohne letzten Punkt: 24.12)"},
        {"JJJJ-MM-TT", "ein Tag des Kalenders (2024-12-24)"},
        {"heute, morgen, gestern", ""},
        {"--all", "jeder Monat mit jedem Tag, eine Zeile je Datum mit seinen Lösungen"},
    };
}

// The manual page's roffTerm sets a word in capitals without small letters in italics and other
// words in bold: --limit=N gets a bold --limit and an italic N, so placeholders are best kept in
// capitals. Limits joined in through number follow their constants; figures written out, such as
// the 64 columns of --calendar, have to be kept in step by hand.
std::vector<HelpItem> options() {
    return {
        {"--flip",
         "Teile dürfen umgedreht werden (Rückseiten erlauben); Voreinstellung, wenn "
         "DATUMSTAFEL_FLIP=1 gesetzt ist (0 oder leer: nicht, jeder andere Wert ist ein Fehler)"},
        {"--no-flip",
         "Teile nie umgedreht, auch mit DATUMSTAFEL_FLIP=1; von --flip und --no-flip gilt das "
         "letzte"},
        {"--count",
         "zählt die Lösungen; mit --all je Datum eine Zeile, dann die Summen über die Tafel und "
         "über die 366 Kalendertage"},
        {"--list",
         "zeigt jede Lösung, in der Reihenfolge der Suche; nebeneinander, so viele die Breite "
         "fasst"},
        {"--limit=N", "mit --list nur die ersten N Lösungen (1 bis " + number(MAX_LIMIT) + ")"},
        {"--hint[=N]", "ein Hinweis: N Teile (1 bis " + number(PIECE_COUNT) +
                           ", ohne N eines) einer zufälligen Lösung, mit den Zellen, auf die sie "
                           "gehören"},
        {"--seed=ZAHL", "mit --hint der Zufall (0 bis " + number(MAX_SEED) +
                            "): gleiche Zahl, gleicher Hinweis; ohne --seed gewählt und gezeigt"},
        {"--calendar",
         "das ganze Jahr, 1. Januar bis 31. Dezember: die Lösungen jedes Tages, nach dem Rang in "
         "fünf gleich große Teile gefärbt (sehr schwer bis sehr leicht), das Datum markiert, mit "
         "seinem Rang (Rang 1: die wenigsten Lösungen), den Tagen ohne Lösung, den schwersten und "
         "den leichtesten; unter 64 Spalten (COLUMNS, sonst das Terminal) in zwei Hälften"},
        {"--card",
         "die Karte des Tages, ohne die Lösung zu verraten: Datum, Lösungen, Rang und Teil des "
         "Jahres, die Tafel mit dem Datum und nur den gelegten Teilen (mit --piece auch die "
         "Lösungen, die sie lassen); Exit-Status wie --count"},
        {"--where=TEIL",
         "wo das Teil (A bis H) in einer Lösung liegen kann: jede Stelle mit ihren Zellen, ob "
         "umgedreht, und wie viele Lösungen es dorthin legen, die meisten zuerst; dazu die Tafel "
         "mit diesen Zahlen je Zelle. Exit-Status 1: keine Stelle mehr"},
        {"--piece=ZELLEN",
         "ein Teil, das schon liegt, mit den Zellen, die es bedeckt, wie auf der Tafel: "
         "Jan,Feb,Mär,Jul,Aug,Sep oder 24,25,29,30,31; einmal je Teil. Lösen, --count, --list, "
         "--hint, --card und --where gelten dann den Lösungen mit diesen Teilen, die Tafel zeigt "
         "sie klein (a bis h). Ohne Lösung: die Zellen, die sie einschließen, und die wenigsten "
         "Teile, ohne die es Lösungen gibt"},
        {"--keep",
         "mit allen acht Teilen (--piece), richtig gelegt: nimmt die Lösung in die Sammlung auf "
         "und sagt, wie viele des Datums gefunden sind; eine Lösung zählt nur einmal"},
        {"--found",
         "die gefundenen Lösungen des Datums, mit ihren Nummern wie --list sie zählt (ohne --flip "
         "nur die ohne umgedrehtes Teil); ohne Datum der Stand des Jahres, mit --calendar je Tag "
         "gefunden/alle"},
        {"--reference",
         "löst mit der einfachen Suche statt der schnellen: gleiche Lösung, viel langsamer"},
        {"--format=text", "die Tafel als Text (Voreinstellung)"},
        {"--format=tsv",
         "für Skripte: Kopfzeile, dann eine Zeile je Datum oder Lösung, durch Tabs getrennt "
         "(siehe unten)"},
        {"--color=WANN",
         "Farben auto (am Terminal, außer bei NO_COLOR oder TERM=dumb oder vt100), always oder "
         "never; alle Farben bei COLORTERM=truecolor, 256 bei TERM=*-256color, sonst 16"},
        {"--png=DATEI",
         "dazu ein Bild als PNG: die Tafel, mit --list alle Lösungen, mit --calendar das Jahr, mit "
         "--card die Karte, mit --where die Zahlen als Wärmebild in den Farben des Jahres; - "
         "ist die Ausgabe (der Text entfällt dann; nicht auf ein Terminal)"},
        {"--svg=DATEI", "das Bild als SVG"},
        {"--size=PX", "die Breite des Bildes, " + number(PICTURE_MIN_SIDE) + " bis " +
                          number(PICTURE_MAX_SIDE) + " Pixel (" + number(PICTURE_DEFAULT_SIDE) +
                          "); das Jahr ist mindestens " + number(YEAR_PICTURE_MIN_SIDE) +
                          " Pixel breit"},
        {"--size=MMmm", "mit --svg die Breite auf Papier, " + number(PICTURE_MIN_MILLIMETRES) +
                            " bis " + number(PICTURE_MAX_MILLIMETRES) +
                            " mm (160mm: Zellen der Tafel von 20 mm); nicht mit --png"},
        {"--debug", "Meldungen und Zeiten der Suche auf der Fehlerausgabe"},
        {"-h, --help", "diese Hilfe (unter Windows auch /?)"},
        {"--version", "die Version"},
        {"--", "Ende der Optionen"},
    };
}

// Words are parted by single blanks, here as in the other texts: wrapped splits at each blank and
// would keep a double one as a gap.
constexpr char VALUES[] =
    "Ein Wert folgt nach = oder als nächstes Wort (--size=256 oder --size 256). Bei --hint, wo "
    "N fehlen darf, ist das nächste Wort N, wenn das Datum ohne es ganz ist (--hint 2 oder 1 25 "
    "--hint 2); sonst steht N nach = (Dez 2 --hint=2).";

// Where the collection lies.
constexpr char COLLECTION_PLACE[] =
    "Die Sammlung: die Datei sammlung.tsv, eine Zeile je Lösung mit dem Datum und den Zellen "
#ifdef _WIN32
    "jedes Teils, in %APPDATA%\\Datumstafel. "
#else
    "jedes Teils, in $XDG_DATA_HOME/datumstafel (ohne XDG_DATA_HOME in "
    "~/.local/share/datumstafel). "
#endif
    "Eine beschädigte oder fremde Datei bleibt, wie sie ist: --keep und --found nennen Datei und "
    "Zeile, mit Status 3.";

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
    "und count alle; mit --card ist count die Zahl der Lösungen (mit den gelegten Teilen), "
    "rank und band Rang und Teil des Jahres des Tages; mit --where ist cells die Zellen wie "
    "--piece sie nimmt, turned 1, wenn das Teil dort umgedreht liegt (sonst 0), count die "
    "Lösungen mit dem Teil dort. Die Zeiten stehen nur mit --debug, auf der Fehlerausgabe.";

// A renamed column shows up here through its header, but its explanation in TSV_MEANING has to be
// changed by hand, and a further header needs its own phrase.
std::string tsvColumns() {
    return "Spalten von tsv: " + columnNames(SOLVE_TSV_HEADER) + ", mit --hint " +
           columnNames(HINT_TSV_HEADER) + ", mit --count " + columnNames(COUNT_TSV_HEADER) +
           ", mit --calendar " + columnNames(YEAR_TSV_HEADER) + ", mit --keep " +
           columnNames(KEEP_TSV_HEADER) + ", mit --found " + columnNames(FOUND_TSV_HEADER) +
           ", mit --found ohne Datum " + columnNames(PROGRESS_TSV_HEADER) + ", mit --card " +
           columnNames(CARD_TSV_HEADER) + ", mit --where " + columnNames(WHERE_TSV_HEADER) + ". " +
           TSV_MEANING;
}

// The variables the program reads (cli/environment.h).
std::vector<HelpItem> variables() {
    // Only the manual page lists these, on any platform with both XDG_DATA_HOME and APPDATA,
    // though readEnvironment reads just one of the two.
    return {
        {"DATUMSTAFEL_FLIP",
         "1: Teile dürfen umgedreht werden, wie mit --flip; 0 oder leer: nicht; jeder andere Wert "
         "ist ein falscher Aufruf. --flip und --no-flip gehen ihr vor."},
        {"NO_COLOR", "nicht leer: keine Farben mit --color=auto."},
        {"TERM",
         "dumb oder vt100: keine Farben mit --color=auto; *-256color: die Palette von 256 Farben; "
         "sonst die 16 Grundfarben."},
        {"COLORTERM", "truecolor oder 24bit: jede Farbe, wie die Bilder sie haben."},
        {"COLUMNS",
         "die Breite des Terminals in Spalten, wenn das Terminal sie nicht selbst sagt oder sie "
         "anders sein soll: Text für Menschen bricht auf sie um (ab 40 Spalten), unter 64 zeigt "
         "--calendar das Jahr in zwei Hälften, --list setzt so viele Tafeln nebeneinander, wie "
         "sie fasst."},
        {"XDG_DATA_HOME",
         "der Ordner, in dem der Ordner datumstafel mit der Sammlung liegt, wenn es ein absoluter "
         "Pfad ist; sonst ~/.local/share (HOME)."},
        {"APPDATA",
         "unter Windows der Ordner, in dem der Ordner Datumstafel mit der Sammlung "
         "liegt."},
    };
}

// In --help blockText joins these entries with commas and adds the full stop, so a text must not
// bring its own.
std::vector<HelpItem> statuses() {
    return {
        {"0", "das Datum gelöst (mit --all und --calendar: alles gezeigt)"},
        {"1", "keine Lösung für das Datum"},
        {"2", "falscher Aufruf"},
        {"3",
         "die Ausgabe ließ sich nicht schreiben (oder die Sammlung nicht lesen oder "
         "schreiben)"},
    };
}

// For the manual page only. The command lines are plain text, so a renamed option has to be
// changed here too.
std::vector<HelpItem> examples() {
    return {
        {"datumstafel-cli", "Löst den heutigen Tag und zeigt die Tafel."},
        {"datumstafel-cli 24.12. --flip", "Löst den 24. Dezember; Teile dürfen umgedreht werden."},
        {"datumstafel-cli Dez 24 --hint=2", "Zeigt zwei Teile einer Lösung, wo sie hingehören."},
        {"datumstafel-cli --calendar --flip",
         "Das Jahr: jeder Tag mit der Zahl seiner Lösungen, nach Rang gefärbt."},
        {"datumstafel-cli 1 25 --list --png=januar.png",
         "Jede Lösung des 25. Januar, als Text und als ein Bild."},
        {"datumstafel-cli --all --count --format=tsv",
         "Die Zahl der Lösungen jedes Datums, für ein Skript."},
    };
}

// The words of a paragraph in lines of at most columns, as a terminal counts them: the
// first line starts with first, the others with as many blanks as first takes.
std::string wrapped(std::string_view paragraph, std::string_view first = "",
                    std::size_t columns = SCREEN_COLUMNS) {
    // Blanks for the columns of first, not for its bytes: an umlaut takes two bytes in UTF-8 but
    // one column.
    const std::string indent(columnsOf(first), ' ');
    std::string text;
    std::string line(first);
    // Whether the line still lacks a word; line itself cannot tell, as it may already hold first
    // or the indent.
    bool empty = true;
    std::size_t start = 0;
    while (start < paragraph.size()) {
        std::size_t end = paragraph.find(' ', start);
        end = end == std::string_view::npos ? paragraph.size() : end;
        const std::string_view word = paragraph.substr(start, end - start);
        // The 1 is the blank before the word. With columns at 80, a line of 70 takes a word of 9
        // (70 + 1 + 9 = 80) and breaks before one of 10. A word wider than the room stands alone
        // and sticks out; without the test of empty, a line of bare indent would come before it.
        if (!empty && columnsOf(line) + 1 + columnsOf(word) > columns) {
            text += line + "\n";
            line = indent;
            empty = true;
        }
        line += (empty ? "" : " ") + std::string(word);
        empty = false;
        start = end + 1;
    }
    // The last line is not in text yet. An empty paragraph still gives first and a line end, so
    // callers test for empty text beforehand.
    return text + line + "\n";
}

// An entry of a list: the term indented, its text beside it from TEXT_COLUMN on, or
// below it when the term reaches that far.
std::string itemText(const HelpItem& item) {
    const std::string term = "  " + item.term;
    // Without this, wrapped would leave trailing blanks after the term, or a line of blanks below
    // a long one.
    if (item.text.empty()) {
        return term + "\n";
    }
    // At least two blanks must part term and text. "TT.MM., TT.MM.JJJJ" has 18 columns, 20 with
    // its indent, and 20 + 2 is not past 22, so its text stands beside it; a term one column
    // longer gets its text below.
    if (columnsOf(term) + 2 > TEXT_COLUMN) {
        return term + "\n" + wrapped(item.text, std::string(TEXT_COLUMN, ' '));
    }
    // The test above leaves the term at most 20 columns, so the unsigned difference cannot wrap
    // round. The padded term is exactly TEXT_COLUMN wide, which makes wrapped align the further
    // lines under the text.
    return wrapped(item.text, term + std::string(TEXT_COLUMN - columnsOf(term), ' '));
}

std::string blockText(const HelpBlock& block, const std::string& heading) {
    if (block.itemsInSentence) {
        // Here the heading opens the sentence instead of standing above it: "Exit-Status: 0 das
        // Datum gelöst ..., 1 keine Lösung für das Datum, ...". It is built whole first, so that
        // lines can break anywhere between its words.
        std::string sentence = heading;
        for (std::size_t i = 0; i < block.items.size(); ++i) {
            sentence += (i == 0 ? " " : ", ") + block.items[i].term + " " + block.items[i].text;
        }
        return wrapped(sentence + ".");
    }
    std::string text = heading.empty() ? "" : heading + "\n";
    // A block that is a list alone has no text, and wrapped would turn that into a blank line
    // above the list.
    text += block.text.empty() ? "" : wrapped(block.text);
    for (const HelpItem& item : block.items) {
        text += itemText(item);
    }
    return text;
}

}  // namespace

// The order here is the order in both outputs. Within a block, {"", options()} is a bare list,
// {VALUES, {}} a bare paragraph, and a third value of true asks for the one-sentence form.
// Sections with inHelp false reach the manual page only.
std::vector<HelpSection> helpSections() {
    return {
        {"BESCHREIBUNG",
         "",
         true,
         {{"Löst das Datumsrätsel: acht Teile bedecken die Tafel bis auf einen Monat und einen "
           "Tag.",
           {}},
          {"Das Datum (ohne Datum: heute, nach der lokalen Uhr), in Wörtern oder in einem "
           "Argument (\"24 Dez\" wie 24 Dez):",
           dateForms()}}},
        {"OPTIONEN", "Optionen:", true, {{"", options()}, {VALUES, {}}}},
        {"DATEIEN", "", true, {{COLLECTION_PLACE, {}}}},
        {"AUSGABE", "", true, {{tsvColumns(), {}}}},
        {"UMGEBUNG", "", false, {{"", variables()}}},
        {"EXIT-STATUS", "Exit-Status:", true, {{"", statuses(), true}}},
        {"BEISPIELE", "", false, {{"", examples()}}},
        {"SIEHE AUCH",
         "",
         false,
         {{"datumstafel.exe, das Programm mit Fenster für Windows, löst dasselbe Rätsel mit "
           "derselben Suche; README.md in den Quellen beschreibt beide.",
           {}}}},
    };
}

std::string helpText() {
    std::string text = USAGE;
    for (const HelpSection& section : helpSections()) {
        if (!section.inHelp) {
            continue;
        }
        for (std::size_t i = 0; i < section.blocks.size(); ++i) {
            // USAGE and each block end with a line end, so the one put in front makes a blank
            // line. The heading goes to the first block alone: "Optionen:" stands above the list,
            // and the VALUES paragraph after it has none.
            text += "\n" + blockText(section.blocks[i], i == 0 ? section.heading : "");
        }
    }
    return text;
}
