// A board's picture, read back: every pixel of the PNG against the board's geometry
// (base, cells of an eighth, margin of a sixteenth), and the SVG's shapes and labels.
#include "engine/covers.h"
#include "engine/puzzle.h"
#include "look/board_geometry.h"
#include "look/board_labels.h"
#include "look/piece_colors.h"
#include "look/piece_letters.h"
#include "picture/picture.h"
#include "tests/picture/picture_decode.h"
#include "tests/picture/svg_reader.h"
#include "tests/support/fake_platform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>

namespace {

PictureColor pieceColor(int piece) {
    return PictureColor{static_cast<std::uint8_t>(colorRed(PIECE_COLORS[piece])),
                        static_cast<std::uint8_t>(colorGreen(PIECE_COLORS[piece])),
                        static_cast<std::uint8_t>(colorBlue(PIECE_COLORS[piece]))};
}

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
// cell, a piece, or the frame of a laid piece (the part of it nearer than 2 units to
// any point outside it).
enum class Kind { BASE, LABEL, PIECE, FRAME };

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

int pieceAtPoint(const BoardPicture& board, double u, double v) {
    const int cell = cellAtPoint(u, v);
    for (int piece = 0; cell >= 0 && piece < PIECE_COUNT; ++piece) {
        if ((board.pieceCells[piece] >> cell) & 1) {
            return piece;
        }
    }
    return -1;
}

Shown shownAt(const BoardPicture& board, double u, double v) {
    const int cell = cellAtPoint(u, v);
    if (cell < 0) {
        return Shown{Kind::BASE, -1, -1};
    }
    const int piece = pieceAtPoint(board, u, v);
    if (piece < 0) {
        return Shown{Kind::LABEL, -1, cell};
    }
    if ((board.laidPieces >> piece) & 1) {
        constexpr double reach = 1.999;
        for (const double du : {-reach, reach}) {
            for (const double dv : {-reach, reach}) {
                if (pieceAtPoint(board, u + du, v + dv) != piece) {
                    return Shown{Kind::FRAME, piece, -1};
                }
            }
        }
    }
    return Shown{Kind::PIECE, piece, -1};
}

struct BoardCase {
    int month;
    int day;
    std::uint16_t options;
    int side;
    std::uint8_t laid;
};

void PrintTo(const BoardCase& c, std::ostream* out) {
    *out << c.day << "." << c.month << (c.options & OPTION_ALLOW_FLIP ? " flip" : "") << ", side "
         << c.side << ", laid 0x" << std::hex << int{c.laid} << std::dec;
}

// clang-format off
const BoardCase BOARD_CASES[] = {
    {12, 22, OPTION_ALLOW_FLIP, 512, 0x00},   // the default side
    { 2,  4, 0,                 500, 0x00},   // cells of 62.5 pixels
    { 7,  2, OPTION_ALLOW_FLIP,  97, 0x81},   // an odd side, two pieces laid
    {12, 22, OPTION_ALLOW_FLIP, 512, 0xFF},   // every piece laid
    { 1,  1, OPTION_ALLOW_FLIP, PICTURE_MIN_SIDE, 0x00},
    { 1,  6, 0,                 256, 0x00},   // no cover: the labels alone
};
// clang-format on

class PictureBoardTests : public ::testing::TestWithParam<BoardCase> {
protected:
    void SetUp() override {
        resetFakePlatform();
        const BoardCase& c = GetParam();
        PuzzleState state{};
        solved = solveDate(state, c.month, c.day, c.options);
        board = boardOfState(state, c.laid);
    }
    bool solved = false;
    BoardPicture board{};
};

TEST_P(PictureBoardTests, EveryPixelOfThePngShowsWhatLiesThere) {
    const int side = GetParam().side;
    const DecodedImage image = pngRoundTrip(drawBoard(board, side));
    ASSERT_EQ(image.width, side);
    ASSERT_EQ(image.height, side);

    // A pixel is checked where its neighbours one pixel away show the same: edges
    // may round either way by a pixel, but never more.
    const double unitsPerPixel = static_cast<double>(BASE_UNITS) / side;
    std::map<int, int> labelPixels;
    std::map<int, int> whitePixels;
    std::map<int, int> inkPixels;
    int checked = 0;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const double u = (x + 0.5) * unitsPerPixel;
            const double v = (y + 0.5) * unitsPerPixel;
            const Shown shown = shownAt(board, u, v);
            if (!(shownAt(board, u - unitsPerPixel, v) == shown &&
                  shownAt(board, u + unitsPerPixel, v) == shown &&
                  shownAt(board, u, v - unitsPerPixel) == shown &&
                  shownAt(board, u, v + unitsPerPixel) == shown)) {
                continue;
            }
            ++checked;
            const PictureColor color = image.at(x, y);
            switch (shown.kind) {
            case Kind::BASE:
                ASSERT_EQ(color, BOARD_BASE_COLOR) << x << "," << y;
                break;
            case Kind::PIECE:
                ASSERT_EQ(color, pieceColor(shown.piece)) << x << "," << y;
                break;
            case Kind::FRAME:
                ASSERT_EQ(color, LAID_FRAME_COLOR) << x << "," << y;
                break;
            case Kind::LABEL:
                // Black text on white, smoothed: every pixel a grey.
                ASSERT_TRUE(color.red == color.green && color.green == color.blue) << x << "," << y;
                ++labelPixels[shown.cell];
                whitePixels[shown.cell] += color == PICTURE_WHITE;
                inkPixels[shown.cell] += color.red < 160;
                break;
            }
        }
    }
    EXPECT_GT(checked, side * side / 2);

    // The labels that show are the cells no piece covers, each mostly white with ink.
    Bitboard covered = 0;
    for (const Bitboard cells : board.pieceCells) {
        covered |= cells;
    }
    const Bitboard open = FULL_BOARD & ~covered;
    EXPECT_EQ(cellCount(open), solved ? 2 : BOARD_CELL_COUNT);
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

TEST_P(PictureBoardTests, TheSvgHasTheBaseTheLabelsAndOneShapePerPiece) {
    const int side = GetParam().side;
    XmlElement svg;
    std::string error;
    ASSERT_TRUE(readXml(encodeSvg(drawBoard(board, side)), svg, error)) << error;
    ASSERT_EQ(svg.name, "svg");
    EXPECT_EQ(svg.number("width"), side);
    EXPECT_EQ(svg.number("height"), side);
    EXPECT_EQ(svg.attribute("viewBox"), "0 0 " + std::to_string(side) + " " + std::to_string(side));

    std::vector<const XmlElement*> elements;
    collectElements(svg, elements);
    const double cell = side / 8.0;
    const auto cellCentre = [cell](int row, int column) {
        return std::pair{(column + 1) * cell, (row + 1) * cell};  // margin of half a cell
    };
    const auto rectsOf = [](const XmlElement& e) {
        std::vector<XmlRect> rects;
        if (e.name == "rect") {
            const int x = e.number("x");
            const int y = e.number("y");
            rects.push_back(XmlRect{x, y, x + e.number("width"), y + e.number("height")});
        } else {
            EXPECT_TRUE(readRectPath(e.attribute("d"), rects)) << e.attribute("d");
        }
        return rects;
    };
    const auto covers = [](const std::vector<XmlRect>& rects, double x, double y) {
        int count = 0;
        for (const XmlRect& r : rects) {
            count += r.left <= x && x < r.right && r.top <= y && y < r.bottom;
        }
        return count;
    };

    // The grey base spans the whole picture.
    bool base = false;
    for (const XmlElement* e : elements) {
        base = base || (e->name == "rect" && e->attribute("fill") == hexColor(BOARD_BASE_COLOR) &&
                        e->number("x") == 0 && e->number("y") == 0 && e->number("width") == side &&
                        e->number("height") == side);
    }
    EXPECT_TRUE(base);

    // One shape per piece, in its colour: it covers the centres of its cells, once
    // each, and of no other cell; its edges lie on the cells' edges.
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        std::vector<const XmlElement*> shapes;
        for (const XmlElement* e : elements) {
            if ((e->name == "rect" || e->name == "path") &&
                e->attribute("fill") == hexColor(pieceColor(piece))) {
                shapes.push_back(e);
            }
        }
        if (board.pieceCells[piece] == 0) {
            EXPECT_TRUE(shapes.empty()) << "piece " << piece;
            continue;
        }
        ASSERT_EQ(shapes.size(), 1u) << "piece " << piece;
        const std::vector<XmlRect> rects = rectsOf(*shapes.front());
        for (const XmlRect& r : rects) {
            for (const int edge : {r.left, r.top, r.right, r.bottom}) {
                const double lines = (edge - cell / 2) / cell;
                EXPECT_NEAR(lines, std::round(lines), 1.0 / cell) << "piece " << piece;
            }
        }
        for (int row = 0; row < BOARD_SIZE; ++row) {
            for (int column = 0; column < BOARD_SIZE; ++column) {
                const auto [x, y] = cellCentre(row, column);
                const int expected = (board.pieceCells[piece] & cellAt(row, column)) != 0;
                EXPECT_EQ(covers(rects, x, y), expected)
                    << "piece " << piece << " at " << row << "," << column;
            }
        }
        ASSERT_EQ(shapes.front()->children.size(), 1u);
        EXPECT_EQ(shapes.front()->children.front().text, std::string(1, pieceLetter(piece)));

        // A laid piece's frame lies inside its cells.
        std::vector<XmlRect> frame;
        for (const XmlElement* e : elements) {
            if (e->name == "path" && e->attribute("fill") == hexColor(LAID_FRAME_COLOR)) {
                for (const XmlRect& r : rectsOf(*e)) {
                    const auto column =
                        static_cast<int>(((r.left + r.right) / 2.0 - cell / 2) / cell);
                    const auto row = static_cast<int>(((r.top + r.bottom) / 2.0 - cell / 2) / cell);
                    if ((board.pieceCells[piece] & cellAt(row, column)) != 0) {
                        frame.push_back(r);
                    }
                }
            }
        }
        EXPECT_EQ(!frame.empty(), ((GetParam().laid >> piece) & 1) != 0) << "piece " << piece;
    }

    // Each open cell: a white square and its label, centred in it.
    std::vector<const XmlElement*> texts;
    for (const XmlElement* e : elements) {
        if (e->name == "text") {
            texts.push_back(e);
        }
    }
    int labels = 0;
    for (int row = 0; row < BOARD_SIZE; ++row) {
        for (int column = 0; column < BOARD_SIZE; ++column) {
            const Bitboard c = cellAt(row, column);
            if ((FULL_BOARD & c) == 0 ||
                std::any_of(std::begin(board.pieceCells), std::end(board.pieceCells),
                            [c](Bitboard p) { return (p & c) != 0; })) {
                continue;
            }
            ++labels;
            const auto [x, y] = cellCentre(row, column);
            int white = 0;
            for (const XmlElement* e : elements) {
                white += e->name == "rect" && e->attribute("fill") == "#ffffff" &&
                         covers(rectsOf(*e), x, y) == 1;
            }
            EXPECT_EQ(white, 1) << row << "," << column;
            int found = 0;
            for (const XmlElement* t : texts) {
                if (std::abs(t->decimal("x") - x) < 0.01 &&
                    std::abs(t->decimal("y") - y) < cell / 2) {
                    ++found;
                    EXPECT_EQ(t->text, labelOf(row, column));
                    EXPECT_EQ(t->attribute("text-anchor"), "middle");
                    EXPECT_EQ(t->attribute("fill"), "#000000");
                }
            }
            EXPECT_EQ(found, 1) << row << "," << column;
        }
    }
    EXPECT_EQ(static_cast<int>(texts.size()), labels);
}

INSTANTIATE_TEST_SUITE_P(Dates, PictureBoardTests, ::testing::ValuesIn(BOARD_CASES));

TEST(PictureBoardOfStateTests, TakesEachPieceAtItsPlacement) {
    resetFakePlatform();
    PuzzleState state{};
    ASSERT_TRUE(solveDate(state, 3, 17, OPTION_ALLOW_FLIP));
    const BoardPicture board = boardOfState(state, 0x24);
    EXPECT_EQ(board.laidPieces, 0x24);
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
    const BoardPicture board = boardOfState(state, 0);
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

        std::vector<BoardPicture> boards;
        for (std::uint32_t i = 0; i < listed; ++i) {
            boards.push_back(boardOfCover(covers[i], 0x03));
            const BoardPicture& board = boards.back();
            EXPECT_EQ(board.laidPieces, 0x03);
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
        const BoardPicture solved = boardOfState(state, 0x03);
        EXPECT_TRUE(std::equal(std::begin(solved.pieceCells), std::end(solved.pieceCells),
                               std::begin(boards.front().pieceCells)));
    }
}

}  // namespace
