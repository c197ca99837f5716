#include "cli/board_text.h"

#include "cli/year.h"
#include "engine/orientations.h"
#include "look/board_labels.h"
#include "look/colors.h"
#include "look/piece_letters.h"
#include "look/rank_bands.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

constexpr int NO_COLOR = -1;
constexpr int DATE_COLOR = PIECE_COUNT;      // a framed date cell: no piece's colour
constexpr int BAND_COLORS = DATE_COLOR + 1;  // a numbered cell: BAND_COLORS + its part
constexpr int COLOR_COUNT = BAND_COLORS + RANK_BAND_COUNT;

// What a cell holds: a piece index, a label (its own region each) or nothing.
constexpr int OUTSIDE = -1;
constexpr int LABEL_REGION = 100;

// The escape sequences of each piece's colour, of a framed date cell and of the parts
// of a numbered board.
struct ColorSequences {
    std::string of[COLOR_COUNT];
};

// A line of the board as it is written: runs of text, each in a piece's colour or in
// none. A colour's sequence is written where its run starts, the reset where it ends;
// without colour every run is in none. The line is made in a buffer of its own and
// added to the text once it is finished.
struct Line {
    const ColorSequences* sequences = nullptr;  // none without colour
    int color = NO_COLOR;                       // the last run's
    std::size_t plainStart = 0;  // where the last run starts, when it is in no colour
    std::size_t size = 0;
    char text[1024];  // a line of the board is under 500 bytes with every colour in it
};

// The pieces of a line are a few bytes long, most of them known where they are put:
// copied in place there, without a call.
[[gnu::always_inline]] inline void add(Line& line, std::string_view text) {
    const std::size_t room = sizeof line.text - line.size;
    if (text.size() <= room) {
        std::memcpy(line.text + line.size, text.data(), text.size());
        line.size += text.size();
    } else {
        std::memcpy(line.text + line.size, text.data(), room);
        line.size += room;
    }
}

void switchColor(Line& line, int color) {
    add(line, line.color == NO_COLOR ? "" : "\x1b[0m");
    add(line, color == NO_COLOR ? "" : line.sequences->of[color]);
    line.color = color;
    line.plainStart = line.size;
}

[[gnu::always_inline]] inline void put(Line& line, int color, std::string_view text) {
    color = line.sequences == nullptr ? NO_COLOR : color;
    if (color != line.color) {
        switchColor(line, color);
    }
    add(line, text);
}

// The nearest of the sixteen basic colours to each piece colour, told apart as far as
// eight of them can be: the background and the letter's colour, as SGR numbers.
// clang-format off
constexpr int BASIC_COLORS[PIECE_COUNT][2] = {
    {41, 97},   // brown: red
    {106, 30},  // turquoise: bright cyan
    {45, 97},   // raspberry: magenta
    {43, 30},   // olive yellow: yellow
    {102, 30},  // green: bright green
    {103, 30},  // amber: bright yellow
    {104, 97},  // blue: bright blue
    {46, 30},   // sky blue: cyan
};
// clang-format on

}  // namespace

int paletteIndex(Rgb color) {
    const int channels[3] = {color.red, color.green, color.blue};
    const auto distance = [&](const int(&other)[3]) {
        int sum = 0;
        for (int i = 0; i < 3; ++i) {
            sum += (channels[i] - other[i]) * (channels[i] - other[i]);
        }
        return sum;
    };
    const auto level = [](int step) { return step == 0 ? 0 : 55 + 40 * step; };
    int cube[3];
    int steps[3];
    for (int i = 0; i < 3; ++i) {
        steps[i] = channels[i] < 48 ? 0 : channels[i] < 115 ? 1 : (channels[i] - 35) / 40;
        cube[i] = level(steps[i]);
    }
    const int mean = (channels[0] + channels[1] + channels[2]) / 3;
    const int step = mean < 8 ? 0 : mean > 238 ? 23 : (mean - 3) / 10;
    const int grey[3] = {8 + 10 * step, 8 + 10 * step, 8 + 10 * step};
    return distance(grey) < distance(cube) ? 232 + step
                                           : 16 + 36 * steps[0] + 6 * steps[1] + steps[2];
}

std::string backgroundSequence(Rgb background, ColorDepth depth) {
    char sequence[40];
    const int ink = inkOn(background) == RGB_BLACK ? 30 : 97;
    if (depth == ColorDepth::PALETTE) {
        std::snprintf(sequence, sizeof sequence, "\x1b[%d;48;5;%dm", ink, paletteIndex(background));
    } else {
        std::snprintf(sequence, sizeof sequence, "\x1b[%d;48;2;%d;%d;%dm", ink, background.red,
                      background.green, background.blue);
    }
    return sequence;
}

namespace {

// The pictures' ochre, or on the basic depth white on grey (bright black): a colour no
// piece has, nor any part of the heat map.
std::string dateSequence(ColorDepth depth) {
    return depth == ColorDepth::BASIC ? "\x1b[97;100m" : backgroundSequence(DATE_CELL_COLOR, depth);
}

std::string colorSequence(int piece, ColorDepth depth) {
    if (piece == DATE_COLOR) {
        return dateSequence(depth);
    }
    if (piece >= BAND_COLORS) {
        return bandSequence(piece - BAND_COLORS, depth);
    }
    char sequence[40];
    if (depth == ColorDepth::BASIC) {
        std::snprintf(sequence, sizeof sequence, "\x1b[%d;%dm", BASIC_COLORS[piece][1],
                      BASIC_COLORS[piece][0]);
        return sequence;
    }
    return backgroundSequence(PIECE_COLORS[piece], depth);
}

// The sequences of a colour depth, made at its first board and kept.
const ColorSequences* colorSequences(ColorDepth depth) {
    static ColorSequences made;
    static ColorDepth madeFor = ColorDepth::NONE;
    if (depth == ColorDepth::NONE) {
        return nullptr;
    }
    if (madeFor != depth) {
        for (int color = 0; color < COLOR_COUNT; ++color) {
            made.of[color] = colorSequence(color, depth);
        }
        madeFor = depth;
    }
    return &made;
}

// The line ended and added to text: trailing blanks dropped, the last colour switched
// off, a line feed.
void finish(Line& line, std::string& text) {
    if (line.color != NO_COLOR) {
        add(line, "\x1b[0m");
    } else {
        while (line.size > line.plainStart && line.text[line.size - 1] == ' ') {
            --line.size;
        }
    }
    add(line, "\n");
    text.append(line.text, line.size);
}

// What each cell of the box holds, with a ring of cells outside it, made once a board.
struct Regions {
    int at[BOARD_SIZE + 2][BOARD_SIZE + 2];
};

Regions regionsOf(const PlacedBoard& cells) {
    Regions regions{};
    for (int row = -1; row <= BOARD_SIZE; ++row) {
        for (int column = -1; column <= BOARD_SIZE; ++column) {
            regions.at[row + 1][column + 1] = labelAt(row, column).kind == LabelKind::NONE
                                                  ? OUTSIDE
                                                  : LABEL_REGION + row * BOARD_SIZE + column;
        }
    }
    // The pieces last to first, so that a cell two pieces would cover is the first's.
    for (int piece = PIECE_COUNT - 1; piece >= 0; --piece) {
        for (Bitboard rest = cells.pieceCells[piece] & FULL_BOARD; rest != 0; rest &= rest - 1) {
            const int cell = std::countr_zero(rest);
            regions.at[cell / GRID_SIZE + 1][cell % GRID_SIZE + 1] = piece;
        }
    }
    return regions;
}

int regionAt(const Regions& regions, int row, int column) {
    return regions.at[row + 1][column + 1];
}

// A piece's letter, in lower case when it was laid by the user.
char letterOf(const PlacedBoard& cells, int piece) {
    return hasPiece(cells.laid, piece) ? laidPieceLetter(piece) : pieceLetter(piece);
}

bool isTurned(const PlacedBoard& cells, int piece) { return hasPiece(cells.turned, piece); }

bool isPiece(int region) { return region >= 0 && region < PIECE_COUNT; }

// The label of a board cell, three characters wide, numbers to the right.
std::string paddedLabel(int row, int column) {
    const std::string text = labelText(labelAt(row, column));
    return text.size() < 3 ? std::string(3 - text.size(), ' ') + text : text;
}

// Box-drawing characters by the lines that meet at a corner: up, right, down, left.
constexpr std::string_view CORNERS[16] = {
    " ", "╵", "╶", "└", "╷", "│", "┌", "├", "╴", "┘", "─", "┴", "┐", "┤", "┬", "┼",
};

// The corner between the cells (row - 1, column - 1) and (row, column).
void putCorner(Line& line, const Regions& regions, int row, int column) {
    const int upLeft = regionAt(regions, row - 1, column - 1);
    const int upRight = regionAt(regions, row - 1, column);
    const int downLeft = regionAt(regions, row, column - 1);
    const int downRight = regionAt(regions, row, column);
    const int lines = (upLeft != upRight ? 1 : 0) | (upRight != downRight ? 2 : 0) |
                      (downLeft != downRight ? 4 : 0) | (upLeft != downLeft ? 8 : 0);
    if (lines == 0 && isPiece(upLeft)) {
        put(line, upLeft, " ");
    } else {
        // Every corner but the empty one is a character of three bytes.
        put(line, NO_COLOR, lines == 0 ? " " : std::string_view(CORNERS[lines].data(), 3));
    }
}

// The edge between the cell above and the cell below, three characters wide.
void putRowEdge(Line& line, const Regions& regions, int row, int column) {
    const int up = regionAt(regions, row - 1, column);
    const int down = regionAt(regions, row, column);
    if (up != down) {
        put(line, NO_COLOR, "───");
    } else {
        put(line, isPiece(up) ? up : NO_COLOR, "   ");
    }
}

bool isDate(const PlacedBoard& cells, int row, int column) {
    return row >= 0 && column >= 0 && row < GRID_SIZE && column < GRID_SIZE &&
           (cells.date & cellAt(row, column)) != 0;
}

// The line left of a cell; beside a framed date cell » or «. The month and the day
// never lie in one row, so no line stands between two of them.
void putColumnEdge(Line& line, const PlacedBoard& cells, const Regions& regions, int row,
                   int column) {
    const int left = regionAt(regions, row, column - 1);
    const int right = regionAt(regions, row, column);
    if (isDate(cells, row, column)) {
        put(line, NO_COLOR, "»");
    } else if (isDate(cells, row, column - 1)) {
        put(line, NO_COLOR, "«");
    } else if (left != right) {
        put(line, NO_COLOR, "│");
    } else {
        put(line, isPiece(left) ? left : NO_COLOR, " ");
    }
}

// A cell's number, three characters wide, to the right; a dot in the middle for 0.
void putNumber(Line& line, const CellNumbers& numbers, int row, int column) {
    const std::uint32_t count = numbers.counts[row * GRID_SIZE + column];
    if (count == 0) {
        put(line, NO_COLOR, " · ");
        return;
    }
    const std::string text = std::to_string(count);
    put(line, BAND_COLORS + heatBand(count, numbers.most),
        text.size() < 3 ? std::string(3 - text.size(), ' ') + text : text);
}

void putCell(Line& line, const PlacedBoard& cells, const Regions& regions,
             const CellNumbers* numbers, int row, int column) {
    const int region = regionAt(regions, row, column);
    if (isPiece(region)) {
        const char text[] = {' ', letterOf(cells, region), isTurned(cells, region) ? '\'' : ' '};
        put(line, region, std::string_view(text, sizeof text));
    } else if (region == OUTSIDE) {
        put(line, NO_COLOR, "   ");
    } else if (isDate(cells, row, column)) {
        put(line, DATE_COLOR, paddedLabel(row, column));
    } else if (numbers != nullptr) {
        putNumber(line, *numbers, row, column);
    } else {
        put(line, NO_COLOR, paddedLabel(row, column));
    }
}

// The board, with numbers in its free cells when there are some.
std::string boardLines(const PlacedBoard& cells, const CellNumbers* numbers, ColorDepth depth) {
    const ColorSequences* sequences = colorSequences(depth);
    const Regions regions = regionsOf(cells);
    std::string text;
    text.reserve(sequences == nullptr ? 1024 : 4096);
    for (int row = 0; row <= BOARD_SIZE; ++row) {
        Line edges;
        edges.sequences = sequences;
        for (int column = 0; column <= BOARD_SIZE; ++column) {
            putCorner(edges, regions, row, column);
            if (column < BOARD_SIZE) {
                putRowEdge(edges, regions, row, column);
            }
        }
        finish(edges, text);
        if (row == BOARD_SIZE) {
            break;
        }
        Line labels;
        labels.sequences = sequences;
        for (int column = 0; column <= BOARD_SIZE; ++column) {
            putColumnEdge(labels, cells, regions, row, column);
            if (column < BOARD_SIZE) {
                putCell(labels, cells, regions, numbers, row, column);
            }
        }
        finish(labels, text);
    }
    return text;
}

}  // namespace

const char LAID_NOTE[] = "Klein geschrieben (a bis h): die Teile, die schon liegen (--piece).\n";

const char TURNED_NOTE[] = "Umgedreht, mit der Rückseite oben: jedes Teil mit ' (etwa E').\n";

std::string boardLetter(const PlacedBoard& cells, int piece) {
    return std::string(1, letterOf(cells, piece)) + (isTurned(cells, piece) ? "'" : "");
}

std::string boardText(const PlacedBoard& cells, ColorDepth depth) {
    return boardLines(cells, nullptr, depth);
}

std::string numberedBoardText(const PlacedBoard& cells, const CellNumbers& numbers,
                              ColorDepth depth) {
    return boardLines(cells, &numbers, depth);
}

std::string dateNote(const PlacedBoard& cells) {
    std::string labels;
    for (int row = 0; row < BOARD_SIZE; ++row) {
        for (int column = 0; column < BOARD_SIZE; ++column) {
            if (isDate(cells, row, column)) {
                labels += (labels.empty() ? "»" : " und »") + labelText(labelAt(row, column)) + "«";
            }
        }
    }
    return labels.empty() ? "" : "Die Zellen des Datums, " + labels + ", bleiben frei.\n";
}

std::string legendText(ColorDepth depth, std::size_t columns) {
    const OrientationTable& table = orientationTable(0);  // face up
    // The pieces side by side, in as few blocks of about as many each as fit in columns.
    std::size_t perBlock = PIECE_COUNT;
    for (std::size_t blocks = 1; blocks <= PIECE_COUNT; ++blocks) {
        perBlock = (PIECE_COUNT + blocks - 1) / blocks;
        std::size_t widest = 0;
        for (int first = 0; first < PIECE_COUNT; first += static_cast<int>(perBlock)) {
            std::size_t width = 0;
            for (int piece = first;
                 piece < PIECE_COUNT && piece < first + static_cast<int>(perBlock); ++piece) {
                width += 2 * static_cast<std::size_t>(table[piece][0].width) + 2;
            }
            widest = width - 2 > widest ? width - 2 : widest;
        }
        if (widest <= columns) {
            break;
        }
    }
    const ColorSequences* sequences = colorSequences(depth);
    std::string text = "Die Teile mit der Vorderseite oben (ohne --flip nie umgedreht):\n";
    for (int first = 0; first < PIECE_COUNT; first += static_cast<int>(perBlock)) {
        const int last = std::min(PIECE_COUNT, first + static_cast<int>(perBlock));
        int height = 0;
        for (int piece = first; piece < last; ++piece) {
            height = std::max(height, table[piece][0].height);
        }
        text += first == 0 ? "" : "\n";
        for (int row = 0; row < height; ++row) {
            Line line;
            line.sequences = sequences;
            for (int piece = first; piece < last; ++piece) {
                const Orientation& shape = table[piece][0];
                for (int column = 0; column < shape.width; ++column) {
                    const char letter = pieceLetter(piece);
                    const char cell[3] = {letter, letter, '\0'};
                    if ((shape.cells & cellAt(row, column)) != 0) {
                        put(line, piece, cell);
                    } else {
                        put(line, NO_COLOR, "  ");
                    }
                }
                put(line, NO_COLOR, "  ");
            }
            finish(line, text);
        }
    }
    return text;
}
