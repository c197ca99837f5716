/*
 * Turns each --piece list into a bitmask of board cells, has the engine identify the piece that
 * fills exactly that mask, and adds it to the pieces laid so far. The lists are taken in order and
 * each is checked against those before it, so the first one at fault ends the reading with its
 * refusal, and the pieces gathered until then are dropped. The way back, from a mask to labels,
 * serves the messages here as well as callers.
 */
#include "cli/pieces.h"

#include "cli/dates.h"
#include "cli/decimal.h"
#include "engine/placement_table.h"
#include "look/board_labels.h"
#include "look/heading_text.h"
#include "look/piece_letters.h"

namespace {

constexpr char PIECE_EXAMPLE[] = "--piece=24,25,29,30,31";

constexpr char LABEL_ADVICE[] =
    "Die Zellen heißen wie auf der Tafel: Jan bis Dez und 1 bis 31, durch Kommas\n"
    "getrennt, etwa --piece=Jan,Feb,Mär,Jul,Aug,Sep.\n";

constexpr char SHAPE_ADVICE[] =
    "Ein Teil bedeckt 6 Zellen (A) oder 5 (B bis H), in seiner Form; die Formen\n"
    "zeigt die Legende unter jeder Tafel.\n";

std::string argumentOf(std::string_view list) { return quoted("--piece=" + std::string(list)); }

// Strips blanks only, no tabs, and returns a view into the caller's text, so it must not outlive
// that text.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

// The cell a label names, or 0: a month's abbreviation or name, or a day 1-31.
Bitboard cellNamed(std::string_view label) {
    // Month names are tried first; 0 from monthNamed means no month, and only then is the label
    // read as a number.
    if (const int month = monthNamed(label); month != 0) {
        return monthCell(month);
    }
    std::uint64_t day = 0;
    return readDecimal(label, 2, day) && day >= 1 && day <= DAY_COUNT
               ? dayCell(static_cast<int>(day))
               : 0;
}

// The cells count only when understood is true, the refusal only when it is false.
struct ListReading {
    bool understood;
    Bitboard cells;
    Refusal refusal;
};

ListReading readList(std::string_view list) {
    // A wholly blank list gets a message of its own; otherwise the loop below would complain about
    // a cell with an empty name.
    if (trimmed(list).empty()) {
        return ListReading{
            false, 0,
            Refusal{argumentOf(list) + " nennt keine Zelle, etwa " + PIECE_EXAMPLE + ".",
                    LABEL_ADVICE}};
    }
    Bitboard cells = 0;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = list.find(',', start);
        // For "24, 25" the first comma is at 2, giving "24"; the next search starts at 3, finds
        // none, and the rest, trimmed to "25", is the last label. After a trailing comma start
        // equals the list's length, which substr still accepts, giving an empty label.
        const std::string_view label = trimmed(list.substr(
            start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        const Bitboard cell = cellNamed(label);
        if (cell == 0) {
            return ListReading{
                false, 0,
                Refusal{"Die Zelle " + quoted(label) +
                            " gibt es nicht auf der Tafel: " + argumentOf(list) + ".",
                        LABEL_ADVICE}};
        }
        // Without this test the OR below would swallow a repeat, and "24,24,25" would pass as
        // "24,25". Cells are compared, not spellings, so a month written in two ways counts as
        // named twice.
        if ((cells & cell) != 0) {
            return ListReading{false, 0,
                               Refusal{"Die Zelle " + quoted(label) + " steht zweimal in " +
                                           argumentOf(list) + ".",
                                       ""}};
        }
        cells |= cell;
        if (comma == std::string_view::npos) {
            break;
        }
        start = comma + 1;
    }
    return ListReading{true, cells, {}};
}

PieceReading refused(std::string message, std::string advice) {
    return PieceReading{false, LaidPieces{}, Refusal{std::move(message), std::move(advice)}};
}

}  // namespace

namespace {

// The labels of the cells, lowest first, with the separator between them.
std::string labelsOf(Bitboard cells, const char* separator) {
    std::string text;
    // popLowestCell takes the cell out of the local mask, which ends the loop; an empty mask gives
    // an empty text.
    while (cells != 0) {
        const int cell = popLowestCell(cells);
        text += (text.empty() ? "" : separator) +
                labelText(labelAt(cell / GRID_SIZE, cell % GRID_SIZE));
    }
    return text;
}

}  // namespace

std::string cellsText(Bitboard cells) { return labelsOf(cells, ", "); }

std::string pieceArgument(Bitboard cells) { return labelsOf(cells, ","); }

PieceReading readLaidPieces(const std::vector<std::string_view>& lists, MonthDay date,
                            std::uint16_t options) {
    PieceReading reading{true, LaidPieces{}, {}};
    LaidPieces& laid = reading.laid;
    // Remembers the list that laid each piece, so that a second laying can quote the first; an
    // entry is read only once its piece is in laid.pieces.
    std::string_view listOfPiece[PIECE_COUNT];
    for (const std::string_view list : lists) {
        const ListReading cells = readList(list);
        if (!cells.understood) {
            return PieceReading{false, LaidPieces{}, cells.refusal};
        }
        BoardPlacement found{};
        switch (identifyPiece(cells.cells, options, found)) {
        case PieceMatch::NO_PIECE:
            return refused("Die Zellen " + argumentOf(list) + " bilden keines der Teile.",
                           SHAPE_ADVICE);
        case PieceMatch::NEEDS_FLIP:
            // The string is built from the letter first, since a char plus a literal would be
            // pointer arithmetic.
            return refused(std::string(1, pieceLetter(found.piece)) +
                               " umgedreht geht nur mit --flip: " + argumentOf(list) + ".",
                           "");
        case PieceMatch::FOUND:
            break;
        }
        const int piece = found.piece;
        // Comes before the test for shared cells: a piece laid twice on overlapping cells would
        // otherwise be reported as colliding with itself.
        if (hasPiece(laid.pieces, piece)) {
            return refused(std::string("Das Teil ") + pieceLetter(piece) +
                               " liegt schon: " + argumentOf(list) + ".",
                           "Gelegt ist es mit --piece=" + std::string(listOfPiece[piece]) + ".\n");
        }
        if (const Bitboard shared = laid.cells & cells.cells; shared != 0) {
            int other = 0;
            // Needs no bound: shared lies within laid.cells, the union of the laid pieces' cells,
            // so some laid piece must meet it. hasPiece rules out pieces not laid, whose
            // placements entry is only the default.
            while ((placementCells(other, laid.cover.placements[other]) & shared) == 0 ||
                   !hasPiece(laid.pieces, other)) {
                ++other;
            }
            return refused(std::string(1, pieceLetter(other)) + " und " + pieceLetter(piece) +
                               " liegen beide auf " + cellsText(shared) + ": " + argumentOf(list) +
                               ".",
                           "");
        }
        if (const Bitboard onDate = cells.cells & ~dateFreeCells(date.month, date.day);
            onDate != 0) {
            return refused(
                std::string(1, pieceLetter(piece)) + " liegt auf dem Datum (" + cellsText(onDate) +
                    "): " + argumentOf(list) + ".",
                "Die Zellen des Datums, " + dateText(date.month, date.day) + ", bleiben frei.\n");
        }
        // Reached only when every check has passed, so pieces, placements and cells grow together
        // and the laid pieces never overlap.
        laid.pieces |= 1u << piece;
        laid.cover.placements[piece] = found.placement;
        laid.cells |= cells.cells;
        listOfPiece[piece] = list;
    }
    return reading;
}
