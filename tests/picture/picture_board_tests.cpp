// A board's picture, read back: every pixel of the PNG against the board's geometry
// (base, cells of an eighth, margin of a sixteenth), and the SVG's shapes and labels.
#include "engine/covers.h"
#include "engine/orientations.h"
#include "engine/puzzle.h"
#include "look/board_geometry.h"
#include "look/board_labels.h"
#include "look/colors.h"
#include "look/piece_letters.h"
#include "picture/picture.h"
#include "tests/support/fake_platform.h"
#include "tests/support/picture_decode.h"
#include "tests/support/svg_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>
#include <set>

namespace {

Rgb pieceColor(int piece) { return PIECE_COLORS[piece]; }

std::string labelOf(int row, int column) {
    for (int month = 1; month <= MONTH_COUNT; ++month) {
        if (monthCell(month) == cellAt(row, column)) {
            return MONTH_LABELS[month - 1];
        }
    }
    for (int day = 1; day <= DAY_COUNT; ++day) {
        if (dayCell(day) == cellAt(row, column)) {
            return std::to_string(day);
        }
    }
    return {};
}

// What the board shows at a point given in the window's units: the base, a label
// cell (the date's or another), the line along an edge two free cells share or one
// where a piece meets another piece or a free cell (nearer than half a unit to it), a
// piece, or the frame of a laid piece: its dark band nearer than 2 units to any point
// outside the piece, its white band nearer than 3; each band at least a pixel wide.
// The frame lies over the lines.
enum class Kind { BASE, LABEL, DATE_LABEL, LINE, PIECE_LINE, PIECE, FRAME, FRAME_INNER };

struct Shown {
    Kind kind;
    int piece;  // for PIECE and FRAME
    int cell;   // the grid cell, for LABEL
    bool operator==(const Shown&) const = default;
};

int cellAtPoint(double u, double v) {
    const double x = u - MARGIN_UNITS;
    const double y = v - MARGIN_UNITS;
    if (x < 0 || y < 0 || x >= BOARD_UNITS || y >= BOARD_UNITS) {
        return -1;
    }
    const int cell =
        GRID_SIZE * static_cast<int>(y / CELL_UNITS) + static_cast<int>(x / CELL_UNITS);
    return (FULL_BOARD >> cell) & 1 ? cell : -1;
}

int pieceAtPoint(const PlacedBoard& board, double u, double v) {
    const int cell = cellAtPoint(u, v);
    for (int piece = 0; cell >= 0 && piece < PIECE_COUNT; ++piece) {
        if ((board.pieceCells[piece] >> cell) & 1) {
            return piece;
        }
    }
    return -1;
}

bool reaches(const PlacedBoard& board, double u, double v, int piece, double reach) {
    for (const double du : {-reach, reach}) {
        for (const double dv : {-reach, reach}) {
            if (pieceAtPoint(board, u + du, v + dv) != piece) {
                return true;
            }
        }
    }
    return false;
}

Shown shownAt(const PlacedBoard& board, Bitboard date, double pixel, double u, double v) {
    const int cell = cellAtPoint(u, v);
    if (cell < 0) {
        return Shown{Kind::BASE, -1, -1};
    }
    const int piece = pieceAtPoint(board, u, v);
    if (piece >= 0 && hasPiece(board.laid, piece)) {
        const double outer = std::max(2.0, pixel);
        if (reaches(board, u, v, piece, outer - 0.001)) {
            return Shown{Kind::FRAME, piece, -1};
        }
        if (reaches(board, u, v, piece, std::max(3.0, outer + pixel) - 0.001)) {
            return Shown{Kind::FRAME_INNER, piece, -1};
        }
    }
    constexpr double half = 0.499;
    for (const auto& [du, dv] : {std::pair{-half, 0.0}, std::pair{half, 0.0}, std::pair{0.0, -half},
                                 std::pair{0.0, half}}) {
        const int there = cellAtPoint(u + du, v + dv);
        if (there >= 0 && there != cell) {
            const int other = pieceAtPoint(board, u + du, v + dv);
            if (other != piece) {
                return Shown{Kind::PIECE_LINE, -1, -1};
            }
            if (piece < 0) {
                return Shown{Kind::LINE, -1, -1};
            }
        }
    }
    if (piece < 0) {
        return Shown{(date >> cell) & 1 ? Kind::DATE_LABEL : Kind::LABEL, -1, cell};
    }
    return Shown{Kind::PIECE, piece, cell};
}

// A channel between two others, both included.
bool between(std::uint8_t value, std::uint8_t a, std::uint8_t b) {
    return std::min(a, b) <= value && value <= std::max(a, b);
}

struct BoardCase {
    int month;
    int day;
    std::uint16_t options;
    int side;
    std::uint8_t laid;
    std::uint8_t shown;  // the pieces on the board; fewer than all as in a hint
};

void PrintTo(const BoardCase& c, std::ostream* out) {
    *out << c.day << "." << c.month << (c.options & OPTION_ALLOW_FLIP ? " flip" : "") << ", side "
         << c.side << ", laid 0x" << std::hex << int{c.laid} << ", shown 0x" << int{c.shown}
         << std::dec;
}

// Bands and lines of a unit or two are checked pixel by pixel only where a unit is
// several pixels: at 1024 pixels a unit is 4.
// clang-format off
const BoardCase BOARD_CASES[] = {
    {12, 22, OPTION_ALLOW_FLIP, 512,  0x00, 0xFF},   // the default side
    { 2,  4, 0,                 500,  0x00, 0xFF},   // cells of 62.5 pixels
    { 7,  2, OPTION_ALLOW_FLIP,  97,  0x81, 0xFF},   // an odd side, two pieces laid
    {12, 22, OPTION_ALLOW_FLIP, 512,  0xFF, 0xFF},   // every piece laid
    { 1,  1, OPTION_ALLOW_FLIP, PICTURE_MIN_SIDE, 0x00, 0xFF},
    { 1,  6, 0,                 256,  0x00, 0xFF},   // no cover: the labels alone
    { 1,  6, 0,                 1024, 0x00, 0xFF},   // lines between all free cells
    {12, 24, OPTION_ALLOW_FLIP, 1024, 0x01, 0x0B},   // a hint beside a laid piece
};
// clang-format on

PictureCaption captionOfCase(const BoardCase& c, bool solved) {
    PictureCaption caption{};
    caption.month = c.month;
    caption.day = c.day;
    caption.flip = (c.options & OPTION_ALLOW_FLIP) != 0;
    caption.subject = !solved           ? PictureSubject::NO_COVER
                      : c.shown == 0xFF ? PictureSubject::COVER
                                        : PictureSubject::HINT;
    caption.hintPieces = std::popcount(static_cast<unsigned>(c.shown & ~c.laid));
    return caption;
}

class PictureBoardTests : public ::testing::TestWithParam<BoardCase> {
protected:
    void SetUp() override {
        resetFakePlatform();
        const BoardCase& c = GetParam();
        PuzzleState state{};
        solved = solveDate(state, c.month, c.day, c.options);
        board = placedBoardOf(state.placements, c.shown, c.laid);
        board.turned = 0;  // the marks of turned pieces are PictureTurnedMarkTests'
        caption = captionOfCase(c, solved);
        date = monthCell(c.month) | dayCell(c.day);
    }
    bool solved = false;
    PlacedBoard board{};
    PictureCaption caption{};
    Bitboard date = 0;
};

TEST_P(PictureBoardTests, EveryPixelOfThePngShowsWhatLiesThere) {
    const int side = GetParam().side;
    const DecodedImage image = pngRoundTrip(drawBoard(board, caption, side));
    ASSERT_EQ(image.width, side);
    ASSERT_EQ(image.height, side + captionHeight(caption, side));

    // A pixel is checked where its neighbours one pixel away show the same: edges
    // may round either way by a pixel, but never more.
    const double unitsPerPixel = static_cast<double>(BASE_UNITS) / side;
    std::map<int, int> labelPixels;
    std::map<int, int> whitePixels;
    std::map<int, int> inkPixels;
    std::map<Kind, int> checkedOf;
    std::map<int, std::set<int>> letterCells;  // by piece, the cells with its letter
    std::map<int, int> letterInk;
    int pieceLine = 0;
    int lineGrey = 0;
    int checked = 0;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const double u = (x + 0.5) * unitsPerPixel;
            const double v = (y + 0.5) * unitsPerPixel;
            const auto at = [&](double pu, double pv) {
                return shownAt(board, date, unitsPerPixel, pu, pv);
            };
            const Shown shown = at(u, v);
            if (!(at(u - unitsPerPixel, v) == shown && at(u + unitsPerPixel, v) == shown &&
                  at(u, v - unitsPerPixel) == shown && at(u, v + unitsPerPixel) == shown)) {
                continue;
            }
            ++checked;
            ++checkedOf[shown.kind];
            const Rgb color = image.at(x, y);
            switch (shown.kind) {
            case Kind::BASE:
                ASSERT_EQ(color, BOARD_BASE_COLOR) << x << "," << y;
                break;
            case Kind::PIECE: {
                // The piece's colour, or in one of its cells its letter, smoothed.
                const Rgb own = pieceColor(shown.piece);
                const Rgb ink = pieceLetterColor(shown.piece);
                ASSERT_TRUE(between(color.red, own.red, ink.red) &&
                            between(color.green, own.green, ink.green) &&
                            between(color.blue, own.blue, ink.blue))
                    << x << "," << y << ": " << hexColor(color);
                if (color != own) {
                    letterCells[shown.piece].insert(shown.cell);
                    letterInk[shown.piece] += color == ink;
                }
                break;
            }
            case Kind::PIECE_LINE:
                ASSERT_EQ(color, PIECE_LINE_COLOR) << x << "," << y;
                ++pieceLine;
                break;
            case Kind::FRAME:
                ASSERT_EQ(color, LAID_FRAME_COLOR) << x << "," << y;
                break;
            case Kind::FRAME_INNER:
                ASSERT_EQ(color, LAID_FRAME_INNER_COLOR) << x << "," << y;
                break;
            case Kind::LINE:
                // The line's grey, or where a wide label reaches over it, its ink.
                ASSERT_TRUE(color.red == color.green && color.green == color.blue &&
                            color.red <= FREE_LINE_COLOR.red)
                    << x << "," << y << ": " << hexColor(color);
                lineGrey += color == FREE_LINE_COLOR;
                break;
            case Kind::LABEL:
                // Black text on white, smoothed: every pixel a grey.
                ASSERT_TRUE(color.red == color.green && color.green == color.blue) << x << "," << y;
                ++labelPixels[shown.cell];
                whitePixels[shown.cell] += color == RGB_WHITE;
                inkPixels[shown.cell] += color.red < 160;
                break;
            case Kind::DATE_LABEL:
                // White text on the date's ochre, smoothed: between the two.
                ASSERT_TRUE(color.red >= DATE_CELL_COLOR.red && color.red >= color.green &&
                            color.green >= color.blue)
                    << x << "," << y << ": " << hexColor(color);
                ++labelPixels[shown.cell];
                whitePixels[shown.cell] += color == DATE_CELL_COLOR;
                inkPixels[shown.cell] += color.blue > 128;
                break;
            }
        }
    }
    // At 4 pixels a cell, the pixel-wide lines between pieces leave fewer pixels whose
    // neighbours all show the same.
    EXPECT_GT(checked, side * side / (side >= 64 ? 2 : 3));
    // Where a unit is 4 pixels, the lines and the laid frame's bands are checked too.
    if (side >= 1024) {
        EXPECT_GT(2 * lineGrey, checkedOf[Kind::LINE]);
        EXPECT_GT(checkedOf[Kind::DATE_LABEL], 0);
        EXPECT_EQ(checkedOf[Kind::FRAME_INNER] > 0, GetParam().laid != 0);
        EXPECT_EQ(pieceLine > 0, board.pieceCells[0] != 0);
    }

    // Every piece carries its letter in one of its cells; from 256 pixels on it is
    // drawn in full ink somewhere.
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        if (board.pieceCells[piece] == 0) {
            EXPECT_EQ(letterCells.count(piece), 0u) << "piece " << piece;
            continue;
        }
        if (side >= 64) {
            EXPECT_EQ(letterCells[piece].size(), 1u) << "piece " << piece;
        }
        if (side >= 256) {
            EXPECT_GT(letterInk[piece], 0) << "piece " << piece;
        }
    }

    // The labels that show are the cells no piece covers, each mostly white (the
    // date's ochre) with ink.
    Bitboard covered = 0;
    for (const Bitboard cells : board.pieceCells) {
        covered |= cells;
    }
    const Bitboard open = FULL_BOARD & ~covered;
    EXPECT_EQ(cellCount(open) == 2, solved && GetParam().shown == 0xFF);
    for (int cell = 0; cell < 64; ++cell) {
        if (((open >> cell) & 1) == 0) {
            EXPECT_EQ(labelPixels.count(cell), 0u) << "cell " << cell;
            continue;
        }
        ASSERT_GT(labelPixels[cell], 0) << "cell " << cell;
        // A cell of a few pixels is all ink; from 8 pixels on the white shows.
        if (side >= 64) {
            EXPECT_GT(2 * whitePixels[cell], labelPixels[cell]) << "cell " << cell;
            EXPECT_GT(inkPixels[cell], 0) << "cell " << cell << ": no label drawn";
        }
    }
}

// The rectangles of a filled element of the SVG; fails the test for any other shape.
std::vector<XmlRect> rectsOf(const XmlElement& e) {
    std::vector<XmlRect> rects;
    EXPECT_TRUE(readRects(e, rects)) << e.attribute("d");
    return rects;
}

// How many of the rectangles hold the point.
int covering(const std::vector<XmlRect>& rects, double x, double y) {
    int count = 0;
    for (const XmlRect& r : rects) {
        count += r.left <= x && x < r.right && r.top <= y && y < r.bottom;
    }
    return count;
}

// The board's SVG, read once for each of its properties below.
class PictureBoardSvgTests : public PictureBoardTests {
protected:
    void SetUp() override {
        PictureBoardTests::SetUp();
        side = GetParam().side;
        height = side + captionHeight(caption, side);
        cell = side / 8.0;
        std::string error;
        ASSERT_TRUE(readXml(encodeSvg(drawBoard(board, caption, side)), svg, error)) << error;
        ASSERT_EQ(svg.name, "svg");
        collectElements(svg, elements);
        for (const XmlElement* e : elements) {
            if (e->name == "text") {
                texts.push_back(e);
            }
        }
    }
    // The centre of a cell in pixels: the margin is half a cell.
    std::pair<double, double> cellCentre(int row, int column) const {
        return std::pair{(column + 1) * cell, (row + 1) * cell};
    }
    // The shapes filled in the colour.
    std::vector<const XmlElement*> filled(const std::string& fill) const {
        std::vector<const XmlElement*> shapes;
        for (const XmlElement* e : elements) {
            if ((e->name == "rect" || e->name == "path") && e->attribute("fill") == fill) {
                shapes.push_back(e);
            }
        }
        return shapes;
    }
    bool isOpen(Bitboard c) const {
        return (FULL_BOARD & c) != 0 &&
               std::none_of(std::begin(board.pieceCells), std::end(board.pieceCells),
                            [c](Bitboard p) { return (p & c) != 0; });
    }
    int side = 0;
    int height = 0;
    double cell = 0;
    XmlElement svg;
    std::vector<const XmlElement*> elements;
    std::vector<const XmlElement*> texts;
};

TEST_P(PictureBoardSvgTests, IsThePicturesSize) {
    EXPECT_EQ(svg.number("width"), side);
    EXPECT_EQ(svg.number("height"), height);
    EXPECT_EQ(svg.attribute("viewBox"),
              "0 0 " + std::to_string(side) + " " + std::to_string(height));
}

// The grey base spans the board, the caption's white band, if any, the rest.
TEST_P(PictureBoardSvgTests, HasTheBaseAndTheCaptionsBand) {
    bool base = false;
    bool band = false;
    for (const XmlElement* e : elements) {
        base = base || (e->name == "rect" && e->attribute("fill") == hexColor(BOARD_BASE_COLOR) &&
                        e->number("x") == 0 && e->number("y") == 0 && e->number("width") == side &&
                        e->number("height") == side);
        band = band || (e->name == "rect" && e->attribute("fill") == "#ffffff" &&
                        e->number("x") == 0 && e->number("y") == side &&
                        e->number("width") == side && e->number("height") == height - side);
    }
    EXPECT_TRUE(base);
    EXPECT_EQ(band, side >= CAPTION_MIN_SIDE);
}

// One shape per piece, in its colour and titled with its letter: it covers the centres
// of its cells, once each, and of no other cell; its edges lie on the cells' edges.
TEST_P(PictureBoardSvgTests, HasOneShapePerPieceOnItsCells) {
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        SCOPED_TRACE("piece " + std::to_string(piece));
        const std::vector<const XmlElement*> shapes = filled(hexColor(pieceColor(piece)));
        if (board.pieceCells[piece] == 0) {
            EXPECT_TRUE(shapes.empty());
            continue;
        }
        ASSERT_EQ(shapes.size(), 1u);
        const std::vector<XmlRect> rects = rectsOf(*shapes.front());
        for (const XmlRect& r : rects) {
            for (const int edge : {r.left, r.top, r.right, r.bottom}) {
                const double lines = (edge - cell / 2) / cell;
                EXPECT_NEAR(lines, std::round(lines), 1.0 / cell);
            }
        }
        for (int row = 0; row < BOARD_SIZE; ++row) {
            for (int column = 0; column < BOARD_SIZE; ++column) {
                const auto [x, y] = cellCentre(row, column);
                const int expected = (board.pieceCells[piece] & cellAt(row, column)) != 0;
                EXPECT_EQ(covering(rects, x, y), expected) << "at " << row << "," << column;
            }
        }
        ASSERT_EQ(shapes.front()->children.size(), 1u);
        EXPECT_EQ(shapes.front()->children.front().text, std::string(1, pieceLetter(piece)));
    }
}

// A laid piece's frame lies inside its cells; a piece not laid has none.
TEST_P(PictureBoardSvgTests, FramesEachLaidPieceInsideItsCells) {
    const std::vector<const XmlElement*> frames = filled(hexColor(LAID_FRAME_COLOR));
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        if (board.pieceCells[piece] == 0) {
            continue;
        }
        bool framed = false;
        for (const XmlElement* e : frames) {
            for (const XmlRect& r : e->name == "path" ? rectsOf(*e) : std::vector<XmlRect>{}) {
                const auto column = static_cast<int>(((r.left + r.right) / 2.0 - cell / 2) / cell);
                const auto row = static_cast<int>(((r.top + r.bottom) / 2.0 - cell / 2) / cell);
                framed = framed || (board.pieceCells[piece] & cellAt(row, column)) != 0;
            }
        }
        EXPECT_EQ(framed, hasPiece(GetParam().laid, piece)) << "piece " << piece;
    }
}

// Each open cell: a white square (the date's ochre) and its label, centred in it,
// black on white and white on ochre.
TEST_P(PictureBoardSvgTests, ShowsEachOpenCellsLabelOnWhite) {
    for (int row = 0; row < BOARD_SIZE; ++row) {
        for (int column = 0; column < BOARD_SIZE; ++column) {
            const Bitboard c = cellAt(row, column);
            if (!isOpen(c)) {
                continue;
            }
            const auto [x, y] = cellCentre(row, column);
            const Rgb ground = (date & c) != 0 ? DATE_CELL_COLOR : RGB_WHITE;
            const std::string fill = hexColor(ground);
            int white = 0;
            for (const XmlElement* e : elements) {
                white += e->name == "rect" && e->attribute("fill") == fill &&
                         covering(rectsOf(*e), x, y) == 1;
            }
            EXPECT_EQ(white, 1) << row << "," << column;
            int found = 0;
            for (const XmlElement* t : texts) {
                if (std::abs(t->decimal("x") - x) < 0.01 &&
                    std::abs(t->decimal("y") - y) < cell / 2) {
                    ++found;
                    EXPECT_EQ(t->text, labelOf(row, column));
                    EXPECT_EQ(t->attribute("text-anchor"), "middle");
                    EXPECT_EQ(t->attribute("fill"),
                              hexColor(ground == RGB_WHITE ? RGB_BLACK : RGB_WHITE));
                }
            }
            EXPECT_EQ(found, 1) << row << "," << column;
        }
    }
}

// Each piece's letter in one of its cells, in the ink that reads on its colour.
TEST_P(PictureBoardSvgTests, ShowsEachPiecesLetterInOneOfItsCells) {
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        if (board.pieceCells[piece] == 0) {
            continue;
        }
        int found = 0;
        for (const XmlElement* t : texts) {
            const auto column = static_cast<int>((t->decimal("x") - cell / 2) / cell);
            const auto row = static_cast<int>((t->decimal("y") - cell / 2) / cell);
            if (t->text == std::string(1, pieceLetter(piece)) && t->decimal("y") < side &&
                (board.pieceCells[piece] & cellAt(row, column)) != 0) {
                ++found;
                EXPECT_EQ(t->attribute("fill"), hexColor(pieceLetterColor(piece)));
            }
        }
        EXPECT_EQ(found, 1) << "piece " << piece;
    }
}

// Besides the open cells' labels and the pieces' letters, the texts are the caption's
// two lines below the board, where it is wide enough for them.
TEST_P(PictureBoardSvgTests, HasTheCaptionsTwoLinesBelowTheBoard) {
    int labels = 0;
    for (int row = 0; row < BOARD_SIZE; ++row) {
        for (int column = 0; column < BOARD_SIZE; ++column) {
            labels += isOpen(cellAt(row, column));
        }
    }
    int letters = 0;
    for (const Bitboard cells : board.pieceCells) {
        letters += cells != 0;
    }
    if (side < CAPTION_MIN_SIDE) {
        EXPECT_EQ(static_cast<int>(texts.size()), labels + letters);
        return;
    }
    ASSERT_EQ(static_cast<int>(texts.size()), labels + letters + 2);
    EXPECT_EQ(texts[texts.size() - 2]->text, captionHeading(caption, board.laid));
    EXPECT_EQ(texts.back()->text, captionSubject(caption, 1));
    for (const XmlElement* t : {texts[texts.size() - 2], texts.back()}) {
        EXPECT_GT(t->decimal("y"), side);
        EXPECT_LT(t->decimal("y"), height);
    }
}

INSTANTIATE_TEST_SUITE_P(Dates, PictureBoardTests, ::testing::ValuesIn(BOARD_CASES));
INSTANTIATE_TEST_SUITE_P(Dates, PictureBoardSvgTests, ::testing::ValuesIn(BOARD_CASES));

TEST(PictureBoardOfStateTests, TakesEachPieceAtItsPlacement) {
    resetFakePlatform();
    PuzzleState state{};
    ASSERT_TRUE(solveDate(state, 3, 17, OPTION_ALLOW_FLIP));
    const PlacedBoard board = placedBoardOf(state.placements, ALL_PIECES, 0x24);
    EXPECT_EQ(board.laid, 0x24);
    Bitboard all = 0;
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        const Placement& p = state.placements[piece];
        const Orientation& o = state.orientations[piece][p.orientation];
        // Cell by cell: bit (r, c) of the entry lies at row p.row + r, column p.column + c.
        Bitboard expected = 0;
        for (int r = 0; r < GRID_SIZE; ++r) {
            for (int c = 0; c < GRID_SIZE; ++c) {
                if ((o.cells & cellAt(r, c)) != 0) {
                    expected |= cellAt(p.row + r, p.column + c);
                }
            }
        }
        EXPECT_EQ(board.pieceCells[piece], expected) << "piece " << piece;
        all |= expected;
    }
    EXPECT_EQ(all, FULL_BOARD & ~monthCell(3) & ~dayCell(17));
}

TEST(PictureBoardOfStateTests, ASearchWithoutCoverLeavesNoPiece) {
    resetFakePlatform();
    PuzzleState state{};
    ASSERT_FALSE(solveDate(state, 1, 6, 0));
    const PlacedBoard board = placedBoardOf(state.placements, ALL_PIECES, 0);
    for (const Bitboard cells : board.pieceCells) {
        EXPECT_EQ(cells, 0u);
    }
}

struct CoverCase {
    int month;
    int day;
    std::uint16_t options;
};

// clang-format off
const CoverCase COVER_CASES[] = {
    {12, 22, OPTION_ALLOW_FLIP},
    { 2,  4, 0},                  // without turning over
    { 7, 31, 0},
};
// clang-format on

// The listed covers drawn as boards: the first is the board the solver finds, each
// lays the eight pieces on the date's free cells without overlap, and no two agree.
TEST(PictureBoardOfCoverTests, DrawsEachListedCoverOnTheDatesFreeCells) {
    for (const CoverCase& c : COVER_CASES) {
        SCOPED_TRACE(std::to_string(c.day) + "." + std::to_string(c.month));
        resetFakePlatform();
        PuzzleState state{};
        ASSERT_TRUE(solveDate(state, c.month, c.day, c.options));
        Cover covers[16];
        std::uint32_t listed = 0;
        ASSERT_TRUE(listCovers(c.month, c.day, c.options, covers, 16, listed));
        ASSERT_GE(listed, 2u);

        std::vector<PlacedBoard> boards;
        for (std::uint32_t i = 0; i < listed; ++i) {
            boards.push_back(placedBoardOf(covers[i].placements, ALL_PIECES, 0x03));
            const PlacedBoard& board = boards.back();
            EXPECT_EQ(board.laid, 0x03);
            Bitboard all = 0;
            for (int piece = 0; piece < PIECE_COUNT; ++piece) {
                const Bitboard cells = board.pieceCells[piece];
                EXPECT_EQ(cellCount(cells), std::popcount(PIECE_SHAPES[piece]))
                    << "piece " << piece;
                EXPECT_EQ(all & cells, 0u) << "cover " << i << ": pieces overlap";
                all |= cells;
            }
            EXPECT_EQ(all, FULL_BOARD & ~monthCell(c.month) & ~dayCell(c.day)) << "cover " << i;
            for (std::size_t j = 0; j + 1 < boards.size(); ++j) {
                EXPECT_FALSE(std::equal(std::begin(board.pieceCells), std::end(board.pieceCells),
                                        std::begin(boards[j].pieceCells)))
                    << "covers " << j << " and " << i;
            }
        }
        const PlacedBoard solved = placedBoardOf(state.placements, ALL_PIECES, 0x03);
        EXPECT_TRUE(std::equal(std::begin(solved.pieceCells), std::end(solved.pieceCells),
                               std::begin(boards.front().pieceCells)));
    }
}

struct CaptionCase {
    PictureSubject subject;
    int hintPieces;
    std::uint64_t covers;
    std::uint32_t position;
    std::size_t shownCovers;
    const char* text;
};

// The second line says what the picture shows, and of how many covers: one of them
// ("eine von 92"), the only one, or a cover not counted; a list that shows fewer
// covers than there are says how many, as the list's heading does.
TEST(PictureCaptionTests, SaysWhatThePictureShows) {
    // clang-format off
    const CaptionCase cases[] = {
        {PictureSubject::COVER,    0,  0, 0,  1, "eine Lösung"},
        {PictureSubject::COVER,    0, 92, 0,  1, "eine von 92 Lösungen"},
        {PictureSubject::COVER,    0,  1, 0,  1, "die einzige Lösung"},
        {PictureSubject::COVER,    0, 25061, 0, 1, "eine von 25.061 Lösungen"},
        {PictureSubject::HINT,     1,  0, 0,  1, "Hinweis: 1 Teil"},
        {PictureSubject::HINT,     3,  0, 0,  1, "Hinweis: 3 Teile"},
        {PictureSubject::COVERS,   0, 64, 0,  4, "64 Lösungen, die ersten 4"},
        {PictureSubject::COVERS,   0, 64, 0,  1, "64 Lösungen, die erste"},
        {PictureSubject::COVERS,   0, 49, 0, 49, "49 Lösungen"},
        {PictureSubject::COVERS,   0,  1, 0,  1, "die einzige Lösung"},
        {PictureSubject::COVERS,   0,  0, 0,  0, "keine Lösung"},
        {PictureSubject::CHECKED,  0, 49, 3,  1, "richtig gelöst: Lösung 3 von 49"},
        {PictureSubject::CHECKED,  0,  1, 1,  1, "richtig gelöst: die einzige Lösung"},
        {PictureSubject::NO_COVER, 0,  0, 0,  1, "keine Lösung"},
    };
    // clang-format on
    for (const CaptionCase& c : cases) {
        const PictureCaption caption{12, 24, true, c.subject, c.hintPieces, c.covers, c.position};
        EXPECT_EQ(captionSubject(caption, c.shownCovers), c.text);
        EXPECT_EQ(captionHeading(caption, 0), "24. Dezember, mit Rückseiten");
    }
    const PictureCaption withLaid{9, 30, false, PictureSubject::HINT, 1, 0, 0};
    EXPECT_EQ(captionHeading(withLaid, 0x7F), "30. September, ohne Rückseiten, 7 Teile gelegt");
}

struct TurnedCaptionCase {
    PictureSubject subject;
    std::uint8_t turned;
    const char* text;
};

// The third line names the pieces turned over, in the legend's order and marked as
// on the board; a sheet's boards differ, so it says how they are marked.
TEST(PictureCaptionTests, NamesThePiecesTurnedOver) {
    // clang-format off
    const TurnedCaptionCase cases[] = {
        {PictureSubject::COVER,   0x00, ""},
        {PictureSubject::COVER,   0x10, "umgedreht: E'"},
        {PictureSubject::HINT,    0x50, "umgedreht: E' und G'"},
        {PictureSubject::CHECKED, 0xD6, "umgedreht: B', C', E', G' und H'"},
        {PictureSubject::COVERS,  0x02, "umgedreht: jedes Teil mit ' (etwa E')"},
        {PictureSubject::COVERS,  0x00, ""},
    };
    // clang-format on
    for (const TurnedCaptionCase& c : cases) {
        PictureCaption caption{12, 25, true, c.subject, 2, 92, 1};
        caption.turnedPieces = c.turned;
        EXPECT_EQ(captionTurned(caption), c.text);
        PictureCaption upright = caption;
        upright.turnedPieces = 0;
        EXPECT_EQ(captionHeight(caption, 512) > captionHeight(upright, 512), c.turned != 0);
    }
}

// The longest heading a caption has, a long second line and the longest third, stay
// clear of the picture's right margin, at the default side and at the smallest that
// has a caption.
TEST(PictureCaptionTests, TheLongestLinesFitThePicture) {
    PlacedBoard board{};
    board.laid = 0x7F;
    PictureCaption caption{9, 30, false, PictureSubject::CHECKED, 0, 1000, 1000};
    caption.turnedPieces = 0xD6;  // B, C, E, G and H: all that have a mirror image
    PictureCaption sheet = caption;
    sheet.subject = PictureSubject::COVERS;
    for (const auto& [side, shown] :
         {std::pair{PICTURE_DEFAULT_SIDE, caption}, std::pair{CAPTION_MIN_SIDE, caption},
          std::pair{PICTURE_DEFAULT_SIDE, sheet}}) {
        SCOPED_TRACE(side);
        SCOPED_TRACE(captionTurned(shown));
        const DecodedImage image = pngRoundTrip(drawBoard(board, shown, side));
        const int margin = side * MARGIN_UNITS / BASE_UNITS;
        int ink = 0;
        for (int y = side; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                const bool inked = image.at(x, y) != RGB_WHITE;
                ink += inked;
                if (x >= image.width - margin / 2) {
                    ASSERT_FALSE(inked) << x << "," << y;
                }
            }
        }
        EXPECT_GT(ink, 0);
    }
}

// Below CAPTION_MIN_SIDE a board or a sheet has no caption: the picture ends with the
// board, and its only texts are the board's.
TEST(PictureCaptionTests, LeftOutWhereItCannotBeRead) {
    PlacedBoard board{};
    const PictureCaption caption{12, 24, true, PictureSubject::NO_COVER, 0, 0, 0};
    for (const int side : {PICTURE_MIN_SIDE, CAPTION_MIN_SIDE - 1, CAPTION_MIN_SIDE}) {
        SCOPED_TRACE(side);
        const bool captioned = side >= CAPTION_MIN_SIDE;
        const Picture picture = drawBoard(board, caption, side);
        EXPECT_EQ(picture.height > side, captioned);
        EXPECT_EQ(picture.texts.size(), 43u + (captioned ? 2u : 0u));
        const Picture sheet = drawSheet({board, board}, caption, side);
        EXPECT_EQ(sheet.texts.size(), 2 * 43u + (captioned ? 2u : 0u));
    }
}

// Contrast as the web's accessibility guidelines reckon it, from relative luminance.
double luminance(Rgb color) {
    const auto linear = [](std::uint8_t channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.red) + 0.7152 * linear(color.green) + 0.0722 * linear(color.blue);
}

double contrast(Rgb a, Rgb b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// On every piece one of the laid frame's two bands stands out at least as far as
// text must from its ground (4.5 : 1); the dark band alone does not on the brown.
TEST(PictureLaidFrameTests, StandsOutOnEveryPiece) {
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        const Rgb color = pieceColor(piece);
        EXPECT_GE(
            std::max(contrast(color, LAID_FRAME_COLOR), contrast(color, LAID_FRAME_INNER_COLOR)),
            4.5)
            << "piece " << pieceLetter(piece);
    }
    EXPECT_LT(contrast(pieceColor(0), LAID_FRAME_COLOR), 3.0);
}

// The mark of a turned-over piece reads on its colour as text must (4.5 : 1).
TEST(PictureTurnedMarkTests, StandsOutOnEveryPiece) {
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        EXPECT_GE(contrast(pieceColor(piece), pieceLetterColor(piece)), 4.5)
            << "piece " << pieceLetter(piece);
    }
}

struct TurnedCase {
    int month;
    int day;
    std::uint8_t shown;  // the pieces on the board
    std::uint8_t laid;
};

// With turning over, 25 December's first cover has B, C, E, G and H turned over and
// 1 January's G and H.
// clang-format off
const TurnedCase TURNED_CASES[] = {
    {12, 25, 0xFF, 0x00},  // a cover: five marks
    {12, 25, 0x15, 0x01},  // a hint of C and E beside the laid A: the others unmarked
    { 1,  1, 0xFF, 0x40},  // G laid: its mark inside its frame
};
// clang-format on

// Each turned-over piece on the board, and only those, carries "E'" in one of its
// cells, in its mark colour, in the SVG and in the PNG; its tooltip says so; the
// caption's third line names them.
TEST(PictureTurnedMarkTests, MarksEachPieceTurnedOverAndNamesThem) {
    constexpr int side = PICTURE_DEFAULT_SIDE;
    constexpr int cell = side / 8;  // the base is 8 cells wide, margins included
    for (const TurnedCase& c : TURNED_CASES) {
        SCOPED_TRACE(std::to_string(c.day) + "." + std::to_string(c.month));
        resetFakePlatform();
        PuzzleState state{};
        ASSERT_TRUE(solveDate(state, c.month, c.day, OPTION_ALLOW_FLIP));
        PlacedBoard board = placedBoardOf(state.placements, ALL_PIECES, c.laid);
        const std::uint32_t turned = piecesTurnedOver(state.placements, ALL_PIECES);
        board.turned = turned;  // shown or not
        for (int piece = 0; piece < PIECE_COUNT; ++piece) {
            if (!hasPiece(c.shown, piece)) {
                board.pieceCells[piece] = 0;
            }
        }
        PictureCaption caption{c.month, c.day, true, PictureSubject::HINT, 2, 0, 0};
        caption.turnedPieces = static_cast<std::uint8_t>(turned & c.shown);
        ASSERT_NE(caption.turnedPieces, 0);
        const Picture picture = drawBoard(board, caption, side);
        ASSERT_EQ(picture.height, side + captionHeight(caption, side));

        XmlElement svg;
        std::string error;
        ASSERT_TRUE(readXml(encodeSvg(picture), svg, error)) << error;
        std::vector<const XmlElement*> elements;
        collectElements(svg, elements);
        const DecodedImage image = pngRoundTrip(picture);
        for (int piece = 0; piece < PIECE_COUNT; ++piece) {
            SCOPED_TRACE(pieceLetter(piece));
            const bool marked = board.pieceCells[piece] != 0 && hasPiece(turned, piece);
            const std::string mark = std::string(1, pieceLetter(piece)) + "'";
            std::vector<const XmlElement*> marks;
            for (const XmlElement* e : elements) {
                if (e->name == "text" && e->text == mark) {
                    marks.push_back(e);
                }
                if (e->name == "title" && e->text[0] == pieceLetter(piece)) {
                    EXPECT_EQ(e->text,
                              marked ? mark.substr(0, 1) + " umgedreht" : mark.substr(0, 1));
                }
            }
            ASSERT_EQ(marks.size(), marked ? 1u : 0u);
            if (!marked) {
                continue;
            }
            // Centred across one of the piece's cells, its baseline within it.
            const double x = marks.front()->decimal("x");
            const double y = marks.front()->decimal("y");
            const int column = static_cast<int>(x / cell - 0.5);
            const int row = static_cast<int>(y / cell - 0.5);
            EXPECT_NEAR(x, (column + 1) * cell, 0.01);
            ASSERT_NE(board.pieceCells[piece] & cellAt(row, column), 0u) << row << "," << column;
            EXPECT_EQ(marks.front()->attribute("fill"), hexColor(pieceLetterColor(piece)));
            // The PNG: the mark's ink in that cell, the piece's colour around it.
            int ink = 0;
            const int left = cell / 2 + column * cell;
            const int top = cell / 2 + row * cell;
            for (int py = top + cell / 8; py < top + cell - cell / 8; ++py) {
                for (int px = left + cell / 8; px < left + cell - cell / 8; ++px) {
                    ink += image.at(px, py) == pieceLetterColor(piece);
                }
            }
            EXPECT_GT(ink, cell * cell / 50);
            EXPECT_EQ(image.at(left + cell / 8, top + cell / 8), pieceColor(piece));
        }
        std::vector<const XmlElement*> texts;
        for (const XmlElement* e : elements) {
            if (e->name == "text") {
                texts.push_back(e);
            }
        }
        EXPECT_EQ(texts.back()->text, captionTurned(caption));
        EXPECT_GT(texts.back()->decimal("y"), texts[texts.size() - 2]->decimal("y"));
        EXPECT_LT(texts.back()->decimal("y"), picture.height);
    }
}

}  // namespace
