#include "cli/board_text.h"

#include "engine/covers.h"
#include "engine/options.h"
#include "engine/puzzle.h"
#include "look/colors.h"
#include "look/piece_letters.h"
#include "tests/cli/terminal_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

// The first cover of 25 January with turned-over pieces, as the engine finds it: G
// lies turned over.
constexpr char BOARD_OF_25_JANUARY[] =
    "┌───┬───────────┬───────┐\n"
    "│Jan│ A   A   A │ E   E │\n"
    "├───┤           ├───┐   │\n"
    "│ G'│ A   A   A │ C │ E │\n"
    "│   ├───────────┤   │   └───┐\n"
    "│ G'│ B   B   B │ C │ E   E │\n"
    "│   └───┐       │   └───┬───┤\n"
    "│ G'  G'│ B   B │ C   C │ F │\n"
    "│   ┌───┴───────┴───┐   │   │\n"
    "│ G'│ H   H   H   H │ C │ F │\n"
    "├───┤   ┌───┬───┬───┴───┘   │\n"
    "│ D │ H │ D │ 25│ F   F   F │\n"
    "│   └───┘   ├───┴───────────┘\n"
    "│ D   D   D │\n"
    "└───────────┘\n";

// The pieces as they are defined: the rectangle, then the pentominoes P N U Z V Y L.
constexpr char LEGEND[] =
    "Die Teile mit der Vorderseite oben (ohne --flip nie umgedreht):\n"
    "AAAAAA  BBBB      CCCCCC  DDDD  EEEE    FF      GG    HH\n"
    "AAAAAA  BBBBBB  CCCC      DD      EE    FF      GGGG  HH\n"
    "                          DDDD    EEEE  FFFFFF  GG    HH\n"
    "                                                GG    HHHH\n";

PlacedBoard solvedCells(int month, int day, std::uint16_t options) {
    static PuzzleState state;
    EXPECT_TRUE(solveDate(state, month, day, options));
    return placedBoardOf(state.placements, ALL_PIECES, 0);
}

// The text as lines of characters, so that a column is one character.
std::vector<std::u32string> linesOf(const std::string& text) {
    std::vector<std::u32string> lines(1);
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const std::size_t length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        auto code = static_cast<char32_t>(length == 1 ? byte : byte & (0xFF >> (length + 1)));
        for (std::size_t k = 1; k < length; ++k) {
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        i += length;
        if (code == U'\n') {
            lines.emplace_back();
        } else {
            lines.back() += code;
        }
    }
    lines.pop_back();  // after the last line feed
    return lines;
}

int pieceAt(const PlacedBoard& cells, int row, int column) {
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        if ((cells.pieceCells[piece] & cellAt(row, column)) != 0) {
            return piece;
        }
    }
    return -1;
}

TEST(CliBoardTests, KnownBoardAndLegend) {
    EXPECT_EQ(boardText(solvedCells(1, 25, OPTION_ALLOW_FLIP), ColorDepth::NONE),
              BOARD_OF_25_JANUARY);
    EXPECT_EQ(legendText(ColorDepth::NONE), LEGEND);
}

// Cell (r, c) is drawn at line 2r + 1, columns 4c + 1 to 4c + 3; the line above it
// and the column left of it are its edges. Over every cover of a date: the edge
// between two cells is open exactly when one piece covers both, each piece cell
// shows its letter, marked when the piece lies turned over, and each free cell its
// label, and no line ends in a space.
TEST(CliBoardTests, PiecesJoinedLetteredAndLabelled) {
    Cover covers[64];
    std::uint32_t listed = 0;
    ASSERT_TRUE(listCovers(1, 1, OPTION_ALLOW_FLIP, covers, 64, listed));
    ASSERT_EQ(listed, 64u);
    int marked = 0;
    for (const Cover& cover : covers) {
        const PlacedBoard cells = placedBoardOf(cover.placements, ALL_PIECES, 0);
        const std::vector<std::u32string> lines = linesOf(boardText(cells, ColorDepth::NONE));
        ASSERT_EQ(lines.size(), 2u * BOARD_SIZE + 1);
        for (const std::u32string& line : lines) {
            EXPECT_NE(line.back(), U' ');
        }
        for (int row = 0; row < BOARD_SIZE; ++row) {
            for (int column = 0; column < BOARD_SIZE; ++column) {
                const CellLabel label = labelAt(row, column);
                if (label.kind == LabelKind::NONE) {
                    continue;
                }
                const auto textRow = static_cast<std::size_t>(2 * row + 1);
                const auto at = static_cast<std::size_t>(4 * column + 2);
                const std::u32string& line = lines[textRow];
                const int piece = pieceAt(cells, row, column);
                if (piece >= 0) {
                    const bool turned = isTurnedOver(piece, cover.placements[piece].orientation);
                    marked += turned ? 1 : 0;
                    EXPECT_EQ(line.substr(at - 1, 3),
                              std::u32string({U' ', static_cast<char32_t>(pieceLetter(piece)),
                                              turned ? U'\'' : U' '}));
                } else if (label.kind == LabelKind::MONTH) {
                    EXPECT_EQ(line.substr(at - 1, 3), U"Jan");
                } else {
                    EXPECT_EQ(line.substr(at - 1, 3), U"  1");
                }
                if (column > 0 && labelAt(row, column - 1).kind != LabelKind::NONE) {
                    const bool joined = piece >= 0 && pieceAt(cells, row, column - 1) == piece;
                    EXPECT_EQ(line[at - 2], joined ? U' ' : U'│') << row << "," << column;
                }
                if (row > 0 && labelAt(row - 1, column).kind != LabelKind::NONE) {
                    const bool joined = piece >= 0 && pieceAt(cells, row - 1, column) == piece;
                    EXPECT_EQ(lines[textRow - 1].substr(at - 1, 3), joined ? U"   " : U"───")
                        << row << "," << column;
                }
            }
        }
    }
    EXPECT_GT(marked, 0);  // the covers hold pieces turned over
}

// Colour changes only the look: without its escape sequences the text is the plain
// board. Full colour uses the pieces' own colours, the basic depth only SGR codes a
// console can show as attributes.
TEST(CliBoardTests, ColoursAddOnlyEscapeSequences) {
    const PlacedBoard cells = solvedCells(1, 25, OPTION_ALLOW_FLIP);
    const std::string full = boardText(cells, ColorDepth::FULL);
    const std::string basic = boardText(cells, ColorDepth::BASIC);
    EXPECT_EQ(withoutEscapes(full), BOARD_OF_25_JANUARY);
    EXPECT_EQ(withoutEscapes(basic), BOARD_OF_25_JANUARY);
    EXPECT_EQ(withoutEscapes(legendText(ColorDepth::FULL)), LEGEND);
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        const Rgb rgb = PIECE_COLORS[piece];
        const std::string sequence = "48;2;" + std::to_string(rgb.red) + ";" +
                                     std::to_string(rgb.green) + ";" + std::to_string(rgb.blue) +
                                     "m";
        EXPECT_NE(full.find(sequence), std::string::npos) << piece;
    }
    for (std::size_t at = basic.find('\x1b'); at != std::string::npos;
         at = basic.find('\x1b', at + 1)) {
        const std::string parameters = basic.substr(at + 2, basic.find('m', at) - at - 2);
        std::size_t start = 0;
        while (start <= parameters.size()) {
            const std::size_t end = parameters.find(';', start);
            int value = 0;
            for (std::size_t i = start; i < std::min(end, parameters.size()); ++i) {
                value = value * 10 + (parameters[i] - '0');
            }
            EXPECT_TRUE(value == 0 || (value >= 30 && value <= 37) ||
                        (value >= 40 && value <= 47) || (value >= 90 && value <= 97) ||
                        (value >= 100 && value <= 107))
                << parameters;
            start = end == std::string::npos ? parameters.size() + 1 : end + 1;
        }
    }
}

}  // namespace

// On the sixteen colours of a console the date's cells take a background that none of
// the pieces beside them has, nor any part of a heat map, in neither brightness: 45
// and 105 are both magenta.
TEST(CliBoardTests, TheBasicDateColourIsNoPiecesNorAPartsColour) {
    PlacedBoard cells = solvedCells(1, 25, OPTION_ALLOW_FLIP);
    cells.date = monthCell(1) | dayCell(25);
    CellNumbers numbers{};
    for (std::uint32_t count = 1; count <= 5; ++count) {
        numbers.counts[count] = count;  // Feb to Jun, one in each part up to 5
    }
    numbers.most = 5;
    PlacedBoard open{};
    open.date = cells.date;
    const std::string text =
        boardText(cells, ColorDepth::BASIC) + numberedBoardText(open, numbers, ColorDepth::BASIC);
    // The background of each coloured run ("\x1b[INK;BACKGROUNDm...\x1b[0m"), by what
    // the run shows.
    std::set<std::string> dateColours;
    std::set<std::string> otherColours;
    for (std::size_t at = text.find("\x1b["); at != std::string::npos;
         at = text.find("\x1b[", at + 1)) {
        const std::size_t end = text.find('m', at);
        const std::string parameters = text.substr(at + 2, end - at - 2);
        if (parameters == "0") {
            continue;
        }
        const std::string background = parameters.substr(parameters.size() - 1);  // its hue
        const std::string shown = text.substr(end + 1, text.find('\x1b', end) - end - 1);
        ((shown == "Jan" || shown == " 25") ? dateColours : otherColours).insert(background);
    }
    ASSERT_EQ(dateColours.size(), 1u);
    EXPECT_GE(otherColours.size(), 6u);  // the pieces' and parts' hues
    EXPECT_EQ(otherColours.count(*dateColours.begin()), 0u) << *dateColours.begin();
}

// Pieces the user laid keep their places, lines and marks and show their letters in
// lower case; the other pieces keep theirs in upper case.
TEST(CliBoardTests, LaidPiecesInLowerCase) {
    PlacedBoard cells = solvedCells(1, 25, OPTION_ALLOW_FLIP);
    cells.laid = 0b1010001;  // A, E and G, which lies turned over
    std::string expected = BOARD_OF_25_JANUARY;
    std::replace(expected.begin(), expected.end(), 'A', 'a');
    std::replace(expected.begin(), expected.end(), 'E', 'e');
    std::replace(expected.begin(), expected.end(), 'G', 'g');
    EXPECT_EQ(boardText(cells, ColorDepth::NONE), expected);
    EXPECT_EQ(withoutEscapes(boardText(cells, ColorDepth::FULL)), expected);
}

// A hint shows some pieces only: the cells of the others keep their labels, each a
// cell of its own.
TEST(CliBoardTests, PiecesNotShownLeaveTheirLabels) {
    PlacedBoard cells = solvedCells(1, 25, OPTION_ALLOW_FLIP);
    for (int piece = 1; piece < PIECE_COUNT; ++piece) {
        if (piece != 5) {  // A and F stay
            cells.pieceCells[piece] = 0;
        }
    }
    cells.laid = 0b1;
    EXPECT_EQ(boardText(cells, ColorDepth::NONE),
              "┌───┬───────────┬───┬───┐\n"
              "│Jan│ a   a   a │Mai│Jun│\n"
              "├───┤           ├───┼───┤\n"
              "│Jul│ a   a   a │Nov│Dez│\n"
              "├───┼───┬───┬───┼───┼───┼───┐\n"
              "│  1│  2│  3│  4│  5│  6│  7│\n"
              "├───┼───┼───┼───┼───┼───┼───┤\n"
              "│  8│  9│ 10│ 11│ 12│ 13│ F │\n"
              "├───┼───┼───┼───┼───┼───┤   │\n"
              "│ 15│ 16│ 17│ 18│ 19│ 20│ F │\n"
              "├───┼───┼───┼───┼───┴───┘   │\n"
              "│ 22│ 23│ 24│ 25│ F   F   F │\n"
              "├───┼───┼───┼───┴───────────┘\n"
              "│ 29│ 30│ 31│\n"
              "└───┴───┴───┘\n");
}

// A framed date, wherever its two cells lie: the lines beside each are » and «, the
// label stays where it was, and nothing else changes; with colour only the labels are
// tinted, dark ochre or, on the basic depth, grey.
TEST(CliBoardTests, TheDateIsFramedInPlace) {
    const PlacedBoard open{};
    const std::vector<std::u32string> plain = linesOf(boardText(open, ColorDepth::NONE));
    for (int month = 1; month <= MONTH_COUNT; ++month) {
        for (int day = 1; day <= DAY_COUNT; ++day) {
            SCOPED_TRACE(std::to_string(day) + "." + std::to_string(month));
            PlacedBoard cells{};
            cells.date = monthCell(month) | dayCell(day);
            const std::string text = boardText(cells, ColorDepth::NONE);
            std::vector<std::u32string> lines = linesOf(text);
            ASSERT_EQ(lines.size(), plain.size());
            for (const Bitboard cell : {monthCell(month), dayCell(day)}) {
                const int index = std::countr_zero(cell);
                std::u32string& line = lines[static_cast<std::size_t>(2 * (index / GRID_SIZE) + 1)];
                const auto at = static_cast<std::size_t>(4 * (index % GRID_SIZE));
                EXPECT_EQ(line[at], U'»');
                EXPECT_EQ(line[at + 4], U'«');
                line[at] = U'│';
                line[at + 4] = U'│';
            }
            EXPECT_EQ(lines, plain);
            EXPECT_EQ(withoutEscapes(boardText(cells, ColorDepth::FULL)), text);
            EXPECT_EQ(withoutEscapes(boardText(cells, ColorDepth::BASIC)), text);
        }
    }
    PlacedBoard cells{};
    cells.date = monthCell(12) | dayCell(24);
    const std::string full = boardText(cells, ColorDepth::FULL);
    EXPECT_NE(full.find("»\x1b[97;48;2;144;112;0mDez\x1b[0m«"), std::string::npos);
    EXPECT_NE(full.find("»\x1b[97;48;2;144;112;0m 24\x1b[0m«"), std::string::npos);
    EXPECT_NE(boardText(cells, ColorDepth::BASIC).find("»\x1b[97;100m 24\x1b[0m«"),
              std::string::npos);
    EXPECT_EQ(dateNote(cells), "Die Zellen des Datums, »Dez« und »24«, bleiben frei.\n");
    EXPECT_EQ(dateNote(open), "");
}

// The palette of 256: the cube's corners and levels, a grey that only the ramp has, the
// a pale pink, the date's ochre, and every piece's colour on a cube colour or grey no farther than
// a step of the cube from it.
TEST(CliBoardTests, PaletteTakesTheNearestColour) {
    struct Case {
        Rgb color;
        int index;
    };
    const Case cases[] = {
        {{0, 0, 0}, 16},        {{255, 255, 255}, 231}, {{255, 0, 0}, 196}, {{95, 135, 175}, 67},
        {{47, 115, 154}, 30},   {{128, 128, 128}, 244}, {{8, 8, 8}, 232},   {{238, 238, 238}, 255},
        {{255, 200, 210}, 224}, {{144, 112, 0}, 94},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(paletteIndex(c.color), c.index)
            << int{c.color.red} << "," << int{c.color.green} << "," << int{c.color.blue};
    }
    const auto channelsOf = [](int index) {
        if (index >= 232) {
            const int grey = 8 + 10 * (index - 232);
            return std::vector<int>{grey, grey, grey};
        }
        const auto level = [](int step) { return step == 0 ? 0 : 55 + 40 * step; };
        const int cube = index - 16;
        return std::vector<int>{level(cube / 36), level(cube / 6 % 6), level(cube % 6)};
    };
    for (const Rgb& color : PIECE_COLORS) {
        const std::vector<int> near = channelsOf(paletteIndex(color));
        EXPECT_LE(std::abs(near[0] - color.red), 40);
        EXPECT_LE(std::abs(near[1] - color.green), 40);
        EXPECT_LE(std::abs(near[2] - color.blue), 40);
    }
    EXPECT_EQ(backgroundSequence(Rgb{255, 200, 210}, ColorDepth::PALETTE), "\x1b[30;48;5;224m");
}
