#include "cli/board_text.h"

#include "cli/year.h"
#include "engine/orientations.h"
#include "look/board_labels.h"
#include "look/colors.h"
#include "look/piece_letters.h"
#include "look/rank_bands.h"

#include <cstdio>
#include <string_view>
#include <vector>

namespace {

constexpr int NO_COLOR = -1;
constexpr int DATE_COLOR = PIECE_COUNT;  // a framed date cell: no piece's colour
constexpr int BAND_COLORS = 200;         // a numbered cell: BAND_COLORS + its part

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

std::string backgroundSequence(Rgb background) {
    char sequence[40];
    std::snprintf(sequence, sizeof sequence, "\x1b[%d;48;2;%d;%d;%dm",
                  inkOn(background) == RGB_BLACK ? 30 : 97, background.red, background.green,
                  background.blue);
    return sequence;
}

namespace {

// The pictures' ochre, or on the basic depth white on grey (bright black): a colour no
// piece has, nor any part of the heat map.
std::string dateSequence(ColorDepth depth) {
    return depth == ColorDepth::BASIC ? "\x1b[97;100m" : backgroundSequence(DATE_CELL_COLOR);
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
    return backgroundSequence(PIECE_COLORS[piece]);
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

void putCell(Line& line, const PlacedBoard& cells, const CellNumbers* numbers, int row,
             int column) {
    const int region = regionAt(cells, row, column);
    if (isPiece(region)) {
        const std::string letter = boardLetter(cells, region);
        put(line, region, " " + letter + (letter.size() == 1 ? " " : ""));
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
                putCell(labels, cells, numbers, row, column);
            }
        }
        text += finish(labels, depth);
    }
    return text;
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

std::string legendText(ColorDepth depth) {
    const OrientationTable& table = orientationTable(0);
    int height = 0;
    for (const auto& row : table) {
        height = row[0].height > height ? row[0].height : height;
    }
    std::string text = "Die Teile mit der Vorderseite oben (ohne --flip nie umgedreht):\n";
    for (int row = 0; row < height; ++row) {
        Line line;
        for (int piece = 0; piece < PIECE_COUNT; ++piece) {
            const Orientation& shape = table[piece][0];  // face up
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
    return text;
}
