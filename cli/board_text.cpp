#include "cli/board_text.h"

#include "engine/orientations.h"
#include "look/board_labels.h"
#include "look/colors.h"
#include "look/piece_letters.h"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <vector>

namespace {

constexpr int NO_COLOR = -1;
constexpr int DATE_COLOR = PIECE_COUNT;  // a framed date cell: no piece's colour

// What a cell holds: a piece index, a label (its own region each) or nothing.
constexpr int OUTSIDE = -1;
constexpr int LABEL_REGION = 100;

// One line of the picture: runs of text, each in a piece's colour or in none.
struct Run {
    int color;
    std::string text;
};

using Line = std::vector<Run>;

void put(Line& line, int color, std::string_view text) {
    if (!line.empty() && line.back().color == color) {
        line.back().text += text;
    } else {
        line.push_back(Run{color, std::string(text)});
    }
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
    const auto distance = [&](const int (&other)[3]) {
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

// Black on the pictures' pale pink, or on the basic bright magenta, which no piece has.
std::string dateSequence(ColorDepth depth) {
    return depth == ColorDepth::BASIC ? "\x1b[30;105m" : backgroundSequence(DATE_CELL_COLOR, depth);
}

std::string colorSequence(int piece, ColorDepth depth) {
    if (piece == DATE_COLOR) {
        return dateSequence(depth);
    }
    char sequence[40];
    if (depth == ColorDepth::BASIC) {
        std::snprintf(sequence, sizeof sequence, "\x1b[%d;%dm", BASIC_COLORS[piece][1],
                      BASIC_COLORS[piece][0]);
        return sequence;
    }
    return backgroundSequence(PIECE_COLORS[piece], depth);
}

// The line as text: trailing blanks dropped, colours switched on and off around runs.
std::string finish(Line line, ColorDepth depth) {
    if (depth == ColorDepth::NONE) {
        for (Run& run : line) {
            run.color = NO_COLOR;
        }
    }
    while (!line.empty() && line.back().color == NO_COLOR) {
        std::string& text = line.back().text;
        const std::size_t end = text.find_last_not_of(' ');
        if (end != std::string::npos) {
            text.erase(end + 1);
            break;
        }
        line.pop_back();
    }
    std::string text;
    for (const Run& run : line) {
        if (run.color == NO_COLOR) {
            text += run.text;
        } else {
            text += colorSequence(run.color, depth) + run.text + "\x1b[0m";
        }
    }
    return text + "\n";
}

int regionAt(const PlacedBoard& cells, int row, int column) {
    if (labelAt(row, column).kind == LabelKind::NONE) {
        return OUTSIDE;
    }
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        if ((cells.pieceCells[piece] & cellAt(row, column)) != 0) {
            return piece;
        }
    }
    return LABEL_REGION + row * BOARD_SIZE + column;
}

bool isPiece(int region) { return region >= 0 && region < PIECE_COUNT; }

// The label of a board cell, three characters wide, numbers to the right.
std::string paddedLabel(int row, int column) {
    const std::string text = labelText(labelAt(row, column));
    return text.size() < 3 ? std::string(3 - text.size(), ' ') + text : text;
}

// Box-drawing characters by the lines that meet at a corner: up, right, down, left.
constexpr const char* CORNERS[16] = {
    " ", "╵", "╶", "└", "╷", "│", "┌", "├", "╴", "┘", "─", "┴", "┐", "┤", "┬", "┼",
};

// The corner between the cells (row - 1, column - 1) and (row, column).
void putCorner(Line& line, const PlacedBoard& cells, int row, int column) {
    const int upLeft = regionAt(cells, row - 1, column - 1);
    const int upRight = regionAt(cells, row - 1, column);
    const int downLeft = regionAt(cells, row, column - 1);
    const int downRight = regionAt(cells, row, column);
    const int lines = (upLeft != upRight ? 1 : 0) | (upRight != downRight ? 2 : 0) |
                      (downLeft != downRight ? 4 : 0) | (upLeft != downLeft ? 8 : 0);
    if (lines == 0 && isPiece(upLeft)) {
        put(line, upLeft, " ");
    } else {
        put(line, NO_COLOR, CORNERS[lines]);
    }
}

// The edge between the cell above and the cell below, three characters wide.
void putRowEdge(Line& line, const PlacedBoard& cells, int row, int column) {
    const int up = regionAt(cells, row - 1, column);
    const int down = regionAt(cells, row, column);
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
void putColumnEdge(Line& line, const PlacedBoard& cells, int row, int column) {
    const int left = regionAt(cells, row, column - 1);
    const int right = regionAt(cells, row, column);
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

void putCell(Line& line, const PlacedBoard& cells, int row, int column) {
    const int region = regionAt(cells, row, column);
    if (isPiece(region)) {
        const std::string letter = boardLetter(cells, region);
        put(line, region, " " + letter + (letter.size() == 1 ? " " : ""));
    } else if (region == OUTSIDE) {
        put(line, NO_COLOR, "   ");
    } else {
        put(line, isDate(cells, row, column) ? DATE_COLOR : NO_COLOR, paddedLabel(row, column));
    }
}

}  // namespace

const char LAID_NOTE[] = "Klein geschrieben (a bis h): die Teile, die schon liegen (--piece).\n";

const char TURNED_NOTE[] = "Umgedreht, mit der Rückseite oben: jedes Teil mit ' (etwa E').\n";

std::string boardLetter(const PlacedBoard& cells, int piece) {
    const bool laid = hasPiece(cells.laid, piece);
    const bool turned = hasPiece(cells.turned, piece);
    return std::string(1, laid ? laidPieceLetter(piece) : pieceLetter(piece)) + (turned ? "'" : "");
}

std::string boardText(const PlacedBoard& cells, ColorDepth depth) {
    std::string text;
    for (int row = 0; row <= BOARD_SIZE; ++row) {
        Line edges;
        for (int column = 0; column <= BOARD_SIZE; ++column) {
            putCorner(edges, cells, row, column);
            if (column < BOARD_SIZE) {
                putRowEdge(edges, cells, row, column);
            }
        }
        text += finish(edges, depth);
        if (row == BOARD_SIZE) {
            break;
        }
        Line labels;
        for (int column = 0; column <= BOARD_SIZE; ++column) {
            putColumnEdge(labels, cells, row, column);
            if (column < BOARD_SIZE) {
                putCell(labels, cells, row, column);
            }
        }
        text += finish(labels, depth);
    }
    return text;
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
            for (int piece = first; piece < PIECE_COUNT && piece < first + static_cast<int>(perBlock);
                 ++piece) {
                width += 2 * static_cast<std::size_t>(table[piece][0].width) + 2;
            }
            widest = width - 2 > widest ? width - 2 : widest;
        }
        if (widest <= columns) {
            break;
        }
    }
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
            text += finish(line, depth);
        }
    }
    return text;
}
