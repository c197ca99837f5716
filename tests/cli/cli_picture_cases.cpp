// The pictures the terminal solver writes, read back: each row runs the solver
// in-process, as the case table does, and reads its file (or its standard output)
// pixel by pixel through stb_image or element by element through the SVG reader. In
// the Windows build the files go through the UTF-16 names and the GDI font, so the
// pictures Windows users get are checked as closely as the native ones.
#include "tests/cli/cli_case_support.h"
#include "tests/support/picture_decode.h"
#include "tests/support/svg_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
// GCC 12 takes a member of std::regex's automaton for uninitialized at -O2 with the
// sanitizers (a false alarm inside the library).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>
#pragma GCC diagnostic pop
#include <set>
#include <string>
#include <vector>

#include <unistd.h>  // getpid, on Windows too

namespace {

constexpr CalendarDate DAY{2026, 12, 24};

// The colours the rows look for: piece A's brown, the date's ochre, the lines between
// free cells and those around pieces, the laid frame, the hardest and the easiest
// fifth of the year, and a day without a cover.
const std::string PIECE_A = "#64391e";
const std::string DATE_CELL = "#907000";
const std::string FREE_LINE = "#c0c0c0";
const std::string PIECE_LINE = "#303030";
const std::string WHITE = "#ffffff";
const std::string BLACK = "#000000";
const std::string HARDEST = "#440154";
const std::string EASIEST = "#fde725";
const std::string UNCOVERED = "#606060";

// A pixel 4 units into the board cell at (column, row), in a picture of side 512 (the
// board starts 16 units in, a cell is 32 units, 256 units are the side).
int cellPixel(int index, int side = 512) { return (16 + 32 * index + 4) * side / 256; }

struct Area {
    std::string fill;
    XmlRect rect;
    std::string title;
};

// A picture as the rows look at it: its size, the PNG's pixels, or the SVG's areas
// (each rectangle of each filled element, with the element's title) and its texts.
struct ShownPicture {
    int width = 0;  // in pixels: an SVG's viewBox
    int height = 0;
    std::string widthOnPaper;  // an SVG's width and height as it gives them: "120mm"
    std::string heightOnPaper;
    DecodedImage image;
    std::vector<Area> areas;
    std::vector<std::string> texts;

    std::string colourAt(int x, int y) const { return hexColor(image.at(x, y)); }

    // The pieces that carry a letter as their title, "A" or "A umgedreht", as letters.
    std::string letters(bool turnedOnly) const {
        std::set<char> found;
        const std::regex piece(turnedOnly ? "^[A-H] umgedreht$" : "^[A-H]( umgedreht)?$");
        for (const Area& area : areas) {
            if (std::regex_match(area.title, piece)) {
                found.insert(area.title[0]);
            }
        }
        return std::string(found.begin(), found.end());
    }

    const Area* titled(const std::string& title) const {
        for (const Area& area : areas) {
            if (area.title == title) {
                return &area;
            }
        }
        return nullptr;
    }

    // The texts that match the pattern, in order.
    std::vector<std::string> textsMatching(const char* pattern) const {
        std::vector<std::string> found;
        std::copy_if(texts.begin(), texts.end(), std::back_inserter(found),
                     [expression = std::regex(pattern)](const std::string& text) {
                         return std::regex_match(text, expression);
                     });
        return found;
    }

    // The boards of a sheet as columns and rows: the places of their grey bases.
    std::string grid() const {
        std::set<int> lefts;
        std::set<int> tops;
        for (const Area& area : areas) {
            if (area.fill == FREE_LINE && area.title.empty()) {
                lefts.insert(area.rect.left);
                tops.insert(area.rect.top);
            }
        }
        return std::to_string(lefts.size()) + " columns, " + std::to_string(tops.size()) + " rows";
    }

    std::vector<std::string> lastTexts(std::size_t count) const {
        return std::vector<std::string>(
            texts.end() - static_cast<std::ptrdiff_t>(std::min(count, texts.size())), texts.end());
    }
};

// Reads PNG or SVG bytes; false with the reason in the test's log when they are neither.
bool readPicture(const std::string& bytes, ShownPicture& shown) {
    if (bytes.rfind("\x89PNG", 0) == 0) {
        if (!decodePng(bytes, shown.image)) {
            ADD_FAILURE() << "no PNG that stb_image reads";
            return false;
        }
        shown.width = shown.image.width;
        shown.height = shown.image.height;
        return true;
    }
    XmlElement svg;
    std::string error;
    if (!readXml(bytes, svg, error)) {
        ADD_FAILURE() << "no well-formed SVG: " << error;
        return false;
    }
    // The viewBox is in pixels, whatever the width and height are given in.
    const std::vector<std::string> box = wordsOf(svg.attribute("viewBox"));
    if (box.size() != 4 || box[0] != "0" || box[1] != "0") {
        ADD_FAILURE() << "a viewBox other than 0 0 W H: " << svg.attribute("viewBox");
        return false;
    }
    shown.width = std::atoi(box[2].c_str());
    shown.height = std::atoi(box[3].c_str());
    shown.widthOnPaper = svg.attribute("width");
    shown.heightOnPaper = svg.attribute("height");
    std::vector<const XmlElement*> elements;
    collectElements(svg, elements);
    for (const XmlElement* element : elements) {
        if (element->name == "text") {
            shown.texts.push_back(element->text);
            continue;
        }
        std::vector<XmlRect> rects;
        if (!readRects(*element, rects)) {
            ADD_FAILURE() << "a path of other than rectangles: " << element->attribute("d");
            return false;
        }
        std::string title;
        for (const XmlElement& child : element->children) {
            title = child.name == "title" ? child.text : title;
        }
        for (const XmlRect& rect : rects) {
            shown.areas.push_back(Area{element->attribute("fill"), rect, title});
        }
    }
    return true;
}

struct PictureCase {
    std::string command;  // split at its blanks; "{dir}" is the row's own folder
    int status;
    std::string file;  // in the command's spelling
    int width;
    int height;
    std::function<void(const ShownPicture&)> shows;
};

// The date's two cells of an SVG, as the areas of its ochre.
std::vector<XmlRect> dateCells(const ShownPicture& shown) {
    std::vector<XmlRect> cells;
    for (const Area& area : shown.areas) {
        if (area.fill == DATE_CELL) {
            cells.push_back(area.rect);
        }
    }
    return cells;
}

const std::vector<PictureCase> CASES = {
    // A board: A brown in its cell, the date ochre, the lines around the board grey; the
    // caption's band of 38 units and the line naming turned pieces below it.
    {"1 1 --flip --png={dir}/tafel.png", 0, "{dir}/tafel.png", 512, 618,
     [](const ShownPicture& shown) {
         EXPECT_EQ(shown.colourAt(cellPixel(3), cellPixel(0)), PIECE_A);
         EXPECT_EQ(shown.colourAt(cellPixel(0), cellPixel(0)), DATE_CELL);
         EXPECT_EQ(shown.colourAt(2, 2), FREE_LINE);
     }},
    {"1 1 --flip --png={dir}/klein.png --size=200", 0, "{dir}/klein.png", 200, 241,
     [](const ShownPicture& shown) {
         EXPECT_EQ(shown.colourAt(cellPixel(3, 200), cellPixel(0, 200)), PIECE_A);
     }},
    // Narrower than 200 pixels a caption could not be read: the board alone, its
    // pieces' letters its last texts.
    {"1 1 --flip --svg={dir}/klein.svg --size=199", 0, "{dir}/klein.svg", 199, 199,
     [](const ShownPicture& shown) {
         EXPECT_EQ(shown.textsMatching("^.* Rückseiten$"), std::vector<std::string>{});
         EXPECT_EQ(shown.lastTexts(1), std::vector<std::string>{"H'"});
     }},
    // The board's caption counts the covers it is one of.
    {"1 1 --flip --svg={dir}/tafel.svg", 0, "{dir}/tafel.svg", 512, 618,
     [](const ShownPicture& shown) {
         EXPECT_EQ(shown.lastTexts(3),
                   (std::vector<std::string>{"1. Januar, mit Rückseiten", "eine von 64 Lösungen",
                                             "umgedreht: G' und H'"}));
     }},
    {"1 10 --svg={dir}/tafel.svg", 0, "{dir}/tafel.svg", 512, 588,
     [](const ShownPicture& shown) {
         EXPECT_EQ(shown.lastTexts(1), std::vector<std::string>{"die einzige Lösung"});
     }},
    {"1 10 --list --svg={dir}/liste.svg", 0, "{dir}/liste.svg", 0, 0,
     [](const ShownPicture& shown) {
         EXPECT_EQ(shown.lastTexts(1), std::vector<std::string>{"die einzige Lösung"});
     }},
    // With a laid piece, the covers it leaves.
    {"12 24 --flip --piece=Jan,Feb,Mär,Jul,Aug,Sep --svg={dir}/tafel.svg", 0, "{dir}/tafel.svg",
     512, 0,
     [](const ShownPicture& shown) {
         EXPECT_EQ(shown.textsMatching("^eine .*"),
                   std::vector<std::string>{"eine von 6 Lösungen"});
     }},
    // A date without a cover: the cells white, the date's two ochre, grey lines between
    // free cells; no piece turned, so the band is 38 units.
    {"1 6 --png={dir}/ohne.png", 1, "{dir}/ohne.png", 512, 588,
     [](const ShownPicture& shown) {
         EXPECT_EQ(shown.colourAt(cellPixel(3), cellPixel(0)), WHITE);
         EXPECT_EQ(shown.colourAt(cellPixel(2), cellPixel(6)), WHITE);
         EXPECT_EQ(shown.colourAt(cellPixel(6), cellPixel(3)), WHITE);
         EXPECT_EQ(shown.colourAt(cellPixel(0), cellPixel(0)), DATE_CELL);
         EXPECT_EQ(shown.colourAt(cellPixel(5), cellPixel(2)), DATE_CELL);
         EXPECT_EQ(shown.colourAt((16 + 32 * 4) * 2, cellPixel(3)), FREE_LINE);
     }},
    {"1 6 --svg={dir}/ohne.svg", 1, "{dir}/ohne.svg", 512, 588,
     [](const ShownPicture& shown) {
         EXPECT_EQ(shown.lastTexts(2),
                   (std::vector<std::string>{"6. Januar, ohne Rückseiten", "keine Lösung"}));
     }},
    // The SVG of a board: the eight pieces, G and H turned, each with its letter and
    // lines parting them, A over the cell the PNG shows in its colour.
    {"1 1 --flip --svg={dir}/tafel.svg", 0, "{dir}/tafel.svg", 512, 618,
     [](const ShownPicture& shown) {
         EXPECT_EQ(shown.letters(false), "ABCDEFGH");
         EXPECT_EQ(shown.letters(true), "GH");
         EXPECT_EQ(shown.textsMatching("^[A-H]'?$"),
                   (std::vector<std::string>{"A", "B", "C", "D", "E", "F", "G'", "H'"}));
         EXPECT_NE(std::count_if(shown.areas.begin(), shown.areas.end(),
                                 [](const Area& area) { return area.fill == PIECE_LINE; }),
                   0);
         const int x = cellPixel(3);
         const int y = cellPixel(0);
         bool found = false;
         for (const Area& area : shown.areas) {
             found = found || (area.title == "A" && area.fill == PIECE_A && area.rect.left <= x &&
                               x < area.rect.right && area.rect.top <= y && y < area.rect.bottom);
         }
         EXPECT_TRUE(found) << "no area of A over its cell";
     }},
    // A sheet: its boards numbered as --list numbers them, the caption saying how many
    // of how many.
    {"1 1 --flip --list --limit=4 --svg={dir}/liste.svg", 0, "{dir}/liste.svg", 0, 0,
     [](const ShownPicture& shown) {
         EXPECT_EQ(shown.textsMatching("^Lösung [0-9]+$"),
                   (std::vector<std::string>{"Lösung 1", "Lösung 2", "Lösung 3", "Lösung 4"}));
         EXPECT_EQ(shown.lastTexts(3), (std::vector<std::string>{
                                           "1. Januar, mit Rückseiten", "64 Lösungen, die ersten 4",
                                           "umgedreht: jedes Teil mit ' (etwa E')"}));
     }},
    // A sheet's boards in the fewest columns that hold them in as many rows: 1, 4 and 9
    // boards in 1, 2 and 3 columns.
    {"1 1 --flip --list --limit=1 --svg={dir}/eins.svg", 0, "{dir}/eins.svg", 0, 0,
     [](const ShownPicture& shown) { EXPECT_EQ(shown.grid(), "1 columns, 1 rows"); }},
    {"1 1 --flip --list --limit=4 --svg={dir}/vier.svg", 0, "{dir}/vier.svg", 0, 0,
     [](const ShownPicture& shown) { EXPECT_EQ(shown.grid(), "2 columns, 2 rows"); }},
    {"1 1 --flip --list --limit=9 --svg={dir}/neun.svg", 0, "{dir}/neun.svg", 0, 0,
     [](const ShownPicture& shown) { EXPECT_EQ(shown.grid(), "3 columns, 3 rows"); }},
    // The year: a square for each of the 366 days, the hardest fifth dark purple, the
    // easiest light yellow, the marked day framed by four black bars inside its square.
    {"--calendar --flip 12 22 --svg={dir}/jahr.svg --size=800", 0, "{dir}/jahr.svg", 800, 0,
     [](const ShownPicture& shown) {
         int days = 0;
         for (const Area& area : shown.areas) {
             days +=
                 std::regex_match(area.title, std::regex("^[0-9]+\\. [^:]+: [0-9.]+ Lösungen?$"));
         }
         EXPECT_EQ(days, 366);
         ASSERT_NE(shown.titled("6. Okt: 7 Lösungen"), nullptr);
         EXPECT_EQ(shown.titled("6. Okt: 7 Lösungen")->fill, HARDEST);
         ASSERT_NE(shown.titled("25. Jan: 216 Lösungen"), nullptr);
         EXPECT_EQ(shown.titled("25. Jan: 216 Lösungen")->fill, EASIEST);
         const Area* marked = shown.titled("22. Dez: 49 Lösungen");
         ASSERT_NE(marked, nullptr);
         int bars = 0;
         for (const Area& area : shown.areas) {
             bars += area.title == "markierter Tag" && area.fill == BLACK &&
                     area.rect.left >= marked->rect.left && area.rect.right <= marked->rect.right &&
                     area.rect.top >= marked->rect.top && area.rect.bottom <= marked->rect.bottom;
         }
         EXPECT_EQ(bars, 4);
     }},
    // A day without a cover is grey in the year.
    {"--calendar 12 22 --svg={dir}/jahr.svg", 0, "{dir}/jahr.svg", 0, 0,
     [](const ShownPicture& shown) {
         ASSERT_NE(shown.titled("22. Dez: keine Lösung"), nullptr);
         EXPECT_EQ(shown.titled("22. Dez: keine Lösung")->fill, UNCOVERED);
     }},
    // A hint with a laid piece: the laid one framed in black, the colour within, the
    // caption naming the laid piece, the hint and the turned pieces it shows.
    {"12 24 --flip --piece=Jan,Feb,Mär,Jul,Aug,Sep --hint=2 --seed=1 --png={dir}/hinweis.png", 0,
     "{dir}/hinweis.png", 512, 618,
     [](const ShownPicture& shown) {
         EXPECT_EQ(shown.colourAt(33, cellPixel(0)), BLACK);
         EXPECT_EQ(shown.colourAt(cellPixel(0), cellPixel(0)), PIECE_A);
     }},
    {"12 24 --flip --piece=Jan,Feb,Mär,Jul,Aug,Sep --hint=2 --seed=1 --svg={dir}/hinweis.svg", 0,
     "{dir}/hinweis.svg", 512, 618,
     [](const ShownPicture& shown) {
         EXPECT_EQ(shown.letters(false), "ABC");
         EXPECT_NE(std::count_if(shown.areas.begin(), shown.areas.end(),
                                 [](const Area& area) { return area.fill == BLACK; }),
                   0);
         EXPECT_EQ(shown.lastTexts(3),
                   (std::vector<std::string>{"24. Dezember, mit Rückseiten, 1 Teil gelegt",
                                             "Hinweis: 2 Teile", "umgedreht: B' und C'"}));
     }},
    // Laid pieces: three that no cover completes show alone, one that a cover completes
    // shows with the seven others.
    {"12 24 --piece=Jan,Feb,Mär,Jul,Aug,Sep --piece=15,22,29,30,31 --piece=14,20,21,27,28 "
     "--svg={dir}/a.svg",
     1, "{dir}/a.svg", 0, 0,
     [](const ShownPicture& shown) { EXPECT_EQ(shown.letters(false), "ABF"); }},
    {"12 24 --piece=16,17,18,23,25 --svg={dir}/a.svg", 0, "{dir}/a.svg", 0, 0,
     [](const ShownPicture& shown) { EXPECT_EQ(shown.letters(false), "ABCDEFGH"); }},
    // Printed at true size: the width on paper asked for, the height in the pixels'
    // proportion (120 × 541 / 448), the viewBox in pixels at 96 to the inch rounded to
    // a multiple of 16, so that a cell is an eighth of the width: 56 pixels, 15 mm.
    {"1 25 --flip --svg={dir}/karte.svg --size=120mm", 0, "{dir}/karte.svg", 448, 541,
     [](const ShownPicture& shown) {
         EXPECT_EQ(shown.widthOnPaper, "120mm");
         EXPECT_EQ(shown.heightOnPaper, "144.91mm");
         const std::vector<XmlRect> cells = dateCells(shown);
         ASSERT_EQ(cells.size(), 2u);
         for (const XmlRect& cell : cells) {
             EXPECT_EQ(cell.right - cell.left, 56);
             EXPECT_EQ(cell.bottom - cell.top, 56);
         }
     }},
    // Cells of 20 mm, as some wooden boards have them; and the value as the next word.
    {"12 25 --svg {dir}/karte.svg --size 160mm", 0, "{dir}/karte.svg", 608, 698,
     [](const ShownPicture& shown) {
         EXPECT_EQ(shown.widthOnPaper, "160mm");
         EXPECT_EQ(shown.heightOnPaper, "183.68mm");
         for (const XmlRect& cell : dateCells(shown)) {
             EXPECT_EQ(cell.right - cell.left, 76);
         }
     }},
    // A size in pixels stays in pixels.
    {"12 25 --svg={dir}/pixel.svg --size=320", 0, "{dir}/pixel.svg", 320, 368,
     [](const ShownPicture& shown) {
         EXPECT_EQ(shown.widthOnPaper, "320");
         EXPECT_EQ(shown.heightOnPaper, "368");
     }},
    // The year on an A4 page's width.
    {"--calendar --flip --svg={dir}/jahr.svg --size=210mm", 0, "{dir}/jahr.svg", 800, 0,
     [](const ShownPicture& shown) { EXPECT_EQ(shown.widthOnPaper, "210mm"); }},
    // The one turned piece of a hint carries its mark, and the caption's third line
    // names it.
    {"12 25 --flip --hint=2 --seed=7 --svg={dir}/umgedreht.svg", 0, "{dir}/umgedreht.svg", 512, 618,
     [](const ShownPicture& shown) {
         EXPECT_EQ(shown.textsMatching("^[A-H]'$"), std::vector<std::string>{"E'"});
         EXPECT_EQ(shown.lastTexts(1), std::vector<std::string>{"umgedreht: E'"});
     }},

    // The day's card (--card) and the places of a piece (--where).
    // A card shows no piece: no area of a piece's letter, no piece's colour; the date
    // ochre, the caption with the covers and the rank.
    {"1 25 --flip --card --svg={dir}/karte.svg", 0, "{dir}/karte.svg", 512, 588,
     [](const ShownPicture& shown) {
         EXPECT_EQ(shown.letters(false), "");
         for (const Area& area : shown.areas) {
             EXPECT_TRUE(area.fill == WHITE || area.fill == DATE_CELL || area.fill == FREE_LINE)
                 << area.fill;
         }
         EXPECT_EQ(shown.lastTexts(2),
                   (std::vector<std::string>{"25. Januar, mit Rückseiten",
                                             "216 Lösungen, Rang 366 von 366, sehr leicht"}));
     }},
    // With a laid piece: it alone, framed, the other cells white, the date ochre.
    {"12 24 --card --piece=Jan,Feb,Mär,Jul,Aug,Sep --png={dir}/karte.png", 0, "{dir}/karte.png",
     512, 588,
     [](const ShownPicture& shown) {
         EXPECT_EQ(shown.colourAt(cellPixel(0), cellPixel(0)), PIECE_A);
         EXPECT_EQ(shown.colourAt(cellPixel(3), cellPixel(0)), WHITE);
         EXPECT_EQ(shown.colourAt(cellPixel(5), cellPixel(2)), WHITE);
         EXPECT_EQ(shown.colourAt(cellPixel(2), cellPixel(5)), DATE_CELL);
     }},
    {"12 24 --card --piece=Jan,Feb,Mär,Jul,Aug,Sep --svg={dir}/karte.svg", 0, "{dir}/karte.svg",
     512, 588,
     [](const ShownPicture& shown) {
         EXPECT_EQ(shown.letters(false), "A");
         EXPECT_EQ(shown.lastTexts(2),
                   (std::vector<std::string>{"24. Dezember, ohne Rückseiten, 1 Teil gelegt",
                                             "noch 1 von 3 Lösungen, mittel"}));
     }},
    // The places of E as a heat map: each free cell its covers, in the year's colours,
    // the most the lightest, few the darkest; a cell E never covers white; no piece.
    {"1 25 --flip --where=E --svg={dir}/wo.svg", 0, "{dir}/wo.svg", 512, 588,
     [](const ShownPicture& shown) {
         EXPECT_EQ(shown.letters(false), "");
         ASSERT_NE(shown.titled("7: 95"), nullptr);
         EXPECT_EQ(shown.titled("7: 95")->fill, EASIEST);
         ASSERT_NE(shown.titled("Feb: 10"), nullptr);
         EXPECT_EQ(shown.titled("Feb: 10")->fill, HARDEST);
         ASSERT_NE(shown.titled("21: 0"), nullptr);
         EXPECT_EQ(shown.titled("21: 0")->fill, WHITE);
         EXPECT_EQ(shown.lastTexts(2), (std::vector<std::string>{"25. Januar, mit Rückseiten",
                                                                 "216 Lösungen, E an 31 Stellen"}));
     }},
    {"1 25 --flip --where=E --png={dir}/wo.png", 0, "{dir}/wo.png", 512, 588,
     [](const ShownPicture& shown) {
         EXPECT_EQ(shown.colourAt(cellPixel(6), cellPixel(2)), EASIEST);  // 7
         EXPECT_EQ(shown.colourAt(cellPixel(1), cellPixel(0)), HARDEST);  // Feb
         EXPECT_EQ(shown.colourAt(cellPixel(0), cellPixel(0)), DATE_CELL);
     }},
    // No place left: the board of labels, status 1.
    {"12 22 --where=E --svg={dir}/wo.svg", 1, "{dir}/wo.svg", 512, 588,
     [](const ShownPicture& shown) {
         EXPECT_EQ(shown.lastTexts(2),
                   (std::vector<std::string>{"22. Dezember, ohne Rückseiten",
                                             "keine Lösung, E an keiner Stelle"}));
     }},
};

std::string contentsOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A folder of the test's own (a picture on standard output would go past the capturing
// console, so every picture goes into a file), emptied before and removed after.
class PictureFolder {
public:
    explicit PictureFolder(const std::string& name)
        : folder(std::filesystem::temp_directory_path() /
                 ("datumstafel-pictures-" + std::to_string(getpid()) + "-" + name)) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    ~PictureFolder() { std::filesystem::remove_all(folder); }
    PictureFolder(const PictureFolder&) = delete;
    PictureFolder& operator=(const PictureFolder&) = delete;

    // The command run with "{dir}" standing for the folder, in UTF-8 as the solver's
    // words spell it; then the picture it wrote into FILE there, read back.
    CliRun run(const std::string& command) const {
        std::vector<std::string> words = wordsOf(command);
        for (std::string& word : words) {
            word = replaced(word, dir());
        }
        return runWords(words, DAY);
    }
    bool read(const std::string& file, ShownPicture& shown) const {
        return readPicture(contentsOf(pathOfUtf8(replaced(file, dir()))), shown);
    }

private:
    std::filesystem::path folder;
    std::string dir() const {
        const std::u8string name = folder.u8string();
        return std::string(name.begin(), name.end());
    }
};

class PictureCases : public ::testing::TestWithParam<std::size_t> {};

TEST_P(PictureCases, ReadBack) {
    const PictureCase& row = CASES[GetParam()];
    SCOPED_TRACE("datumstafel-cli " + row.command);
    const PictureFolder folder("row-" + std::to_string(GetParam()));
    const CliRun result = folder.run(row.command);
    ASSERT_EQ(result.status, row.status) << result.messages;
    ShownPicture shown;
    ASSERT_TRUE(folder.read(row.file, shown));
    if (row.width != 0) {
        EXPECT_EQ(shown.width, row.width);
    }
    if (row.height != 0) {
        EXPECT_EQ(shown.height, row.height);
    }
    row.shows(shown);
}

INSTANTIATE_TEST_SUITE_P(Rows, PictureCases, ::testing::Range<std::size_t>(0, CASES.size()));

// The PNG of the year shows, in the middle of a day's square, the colour the SVG gives
// that day.
TEST(PictureAgreement, YearPngAsItsSvg) {
    const PictureFolder folder("year");
    ASSERT_EQ(folder.run("--calendar --flip 12 22 --svg={dir}/jahr.svg --size=800").status, 0);
    ASSERT_EQ(folder.run("--calendar --flip 12 22 --png={dir}/jahr.png --size=800").status, 0);
    ShownPicture vector;
    ShownPicture pixels;
    ASSERT_TRUE(folder.read("{dir}/jahr.svg", vector));
    ASSERT_TRUE(folder.read("{dir}/jahr.png", pixels));
    EXPECT_EQ(pixels.width, vector.width);
    EXPECT_EQ(pixels.height, vector.height);
    for (const char* day : {"6. Okt: 7 Lösungen", "25. Jan: 216 Lösungen", "3. Mär: 39 Lösungen"}) {
        const Area* square = vector.titled(day);
        ASSERT_NE(square, nullptr) << day;
        EXPECT_EQ(pixels.colourAt((square->rect.left + square->rect.right) / 2,
                                  (square->rect.top + square->rect.bottom) / 2),
                  square->fill)
            << day;
    }
}

// A hint's picture shows the pieces of its tsv line and no others.
TEST(PictureAgreement, HintShowsItsTsvPieces) {
    const std::string hint = "12 24 --flip --piece=Jan,Feb,Mär,Jul,Aug,Sep --hint=2 --seed=1";
    const PictureFolder folder("hint");
    const auto rows = tsvRows(folder.run(hint + " --format=tsv").output);
    ASSERT_EQ(rows.size(), 1u);
    std::string listed;
    for (std::size_t piece = 0; piece < 8; ++piece) {
        listed += rows[0].at(4 + piece).empty() ? "" : std::string(1, "ABCDEFGH"[piece]);
    }
    ShownPicture shown;
    ASSERT_EQ(folder.run(hint + " --svg={dir}/hinweis.svg").status, 0);
    ASSERT_TRUE(folder.read("{dir}/hinweis.svg", shown));
    EXPECT_EQ(shown.letters(false), listed);
    EXPECT_EQ(listed.size(), 3u);
}

// The heat map of --where gives each cell the covers of the places over it, as its tsv
// lists them, for a piece turned over and not and with a piece laid.
TEST(PictureAgreement, WhereMapAddsUpItsTsvPlaces) {
    const PictureFolder folder("where");
    for (const std::string command : {"1 25 --flip --where=E", "12 24 --where=C",
                                      "12 24 --flip --where=H --piece=Jan,Feb,Mär,Jul,Aug,Sep"}) {
        SCOPED_TRACE(command);
        std::map<std::string, int> covers;  // by label
        for (const auto& row : tsvRows(folder.run(command + " --format=tsv").output)) {
            for (std::size_t start = 0; start <= row.at(4).size();) {
                const std::size_t end = std::min(row[4].find(',', start), row[4].size());
                covers[row[4].substr(start, end - start)] += std::stoi(row.at(6));
                start = end + 1;
            }
        }
        ASSERT_FALSE(covers.empty());
        ASSERT_EQ(folder.run(command + " --svg={dir}/wo.svg").status, 0);
        ShownPicture shown;
        ASSERT_TRUE(folder.read("{dir}/wo.svg", shown));
        std::map<std::string, int> drawn;
        const std::regex numbered("^(.+): ([0-9]+)$");
        for (const Area& area : shown.areas) {
            std::smatch match;
            if (std::regex_match(area.title, match, numbered) && match[2] != "0") {
                drawn[match[1]] = std::stoi(match[2]);
            }
        }
        EXPECT_EQ(drawn, covers);
    }
}

}  // namespace
