// Answers as text for a person: headings, boards and legends, in German.
#include "cli/writer.h"

#include "cli/board_text.h"
#include "cli/card_text.h"
#include "cli/pieces.h"
#include "cli/screen_text.h"
#include "cli/year.h"
#include "look/count_text.h"
#include "look/heading_text.h"
#include "look/piece_letters.h"

#include <algorithm>
#include <bit>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The width text for a person is made for: the terminal's, from 40 to 80 columns.
std::size_t textColumns(const Presentation& presentation) {
    const auto columns =
        static_cast<std::size_t>(presentation.columns > 0 ? presentation.columns : 0);
    return columns == 0 ? SCREEN_COLUMNS : std::clamp(columns, NARROWEST_COLUMNS, SCREEN_COLUMNS);
}

std::string number(std::uint64_t value) { return std::to_string(value); }

std::string dateText(MonthDay date) { return ::dateText(date.month, date.day); }

bool anyLaid(const Question& question) { return question.laid.pieces != 0; }

int laidCount(const Question& question) { return std::popcount(question.laid.pieces); }

// "24. Dezember, ohne Rückseiten" and, with pieces laid, ", 2 Teile gelegt".
std::string heading(const Question& question) {
    return headingText(question.date.month, question.date.day, allowsFlip(question.options),
                       laidCount(question));
}

// After a date (with its laid pieces) without a cover: how many it has when pieces
// may be turned over.
std::string flipPointer(const Answer& answer) {
    if (allowsFlip(answer.question.options)) {
        return "";
    }
    const std::uint32_t count = answer.noCover.withFlip;
    if (count == 0) {
        return "Auch mit --flip (Teile umgedreht) gibt es keine Lösung.\n";
    }
    return std::string("Mit --flip (Teile umgedreht) gibt es ") +
           (count == 1 ? "eine Lösung" : numberText(count) + " Lösungen") + ".\n";
}

// The parts joined by blanks in lines of up to 80 columns, the first after indent,
// the others after more; a line is broken only between two parts.
std::string wrapped(const std::vector<std::string>& parts, const std::string& indent,
                    const std::string& more) {
    std::string text = indent;
    std::size_t column = columnsOf(indent);
    bool first = true;
    for (const std::string& part : parts) {
        if (!first && column + 1 + columnsOf(part) > SCREEN_COLUMNS) {
            text += "\n" + more;
            column = columnsOf(more);
            first = true;
        }
        text += (first ? "" : " ") + part;
        column += (first ? 0 : 1) + columnsOf(part);
        first = false;
    }
    return text + "\n";
}

// The words of a sentence, to be wrapped.
std::vector<std::string> wordsIn(const std::string& sentence) {
    std::vector<std::string> words;
    for (std::size_t start = 0; start < sentence.size();) {
        const std::size_t end = std::min(sentence.find(' ', start), sentence.size());
        words.push_back(sentence.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

// After laid pieces without a completion: the regions they shut in, which no cover
// of the pieces left can fill ("Jun ist eingeschlossen: ...").
std::string shutInText(const Answer& answer) {
    std::string text;
    for (Bitboard region : answer.noCover.shutIn) {
        std::vector<std::string> labels;
        while (region != 0) {
            labels.push_back(cellsText(popLowestBit(region)));
        }
        const bool one = labels.size() == 1;
        std::vector<std::string> parts =
            wordsIn(namesText(labels) + (one ? " ist" : " sind") + " eingeschlossen:");
        parts.push_back(std::string("keine Lösung kann die ") + (one ? "Zelle" : "Zellen") +
                        " füllen.");
        text += wrapped(parts, "", "");
    }
    return text;
}

// "zwei" to "sieben": how many laid pieces (2-7) are lifted together.
std::string countWord(int count) {
    static const char* const WORDS[PIECE_COUNT + 1] = {"",     "eines", "zwei",   "drei", "vier",
                                                       "fünf", "sechs", "sieben", "acht"};
    return WORDS[count];
}

// With no single laid piece to lift: the smallest sets that leave covers, each piece
// with its cells ("  ohne B (--piece=...) und E (--piece=...): 3 Lösungen").
std::string liftSetsText(const Answer& answer) {
    const std::vector<Lift>& lifts = answer.noCover.lifts;
    if (lifts.empty()) {
        return "Auch ohne alle gelegten Teile gibt es keine Lösung.\n";
    }
    if (lifts[0].pieces == answer.question.laid.pieces) {
        const std::uint32_t count = lifts[0].count;
        return "Erst ohne alle gelegten Teile gibt es " +
               (count == 1 ? std::string("eine Lösung") : numberText(count) + " Lösungen") + ".\n";
    }
    std::string text =
        "Ohne " + countWord(std::popcount(lifts[0].pieces)) + " von ihnen gibt es Lösungen:\n";
    for (const Lift& lift : lifts) {
        // "B (...), C (...) und E (...)": a piece and its cells are never parted.
        std::vector<std::string> parts{"ohne"};
        for (PieceSet rest = lift.pieces; rest != 0;) {
            const int piece = popLowestPiece(rest);
            const int after = std::popcount(rest);
            parts.push_back(std::string(1, pieceLetter(piece)) + " (--piece=" +
                            pieceArgument(answer.laidCells[piece]) + ")" + (after > 1 ? "," : ""));
            if (after == 1) {
                parts.push_back("und");
            }
        }
        parts.back() += ":";
        parts.push_back(coversText(lift.count));
        text += wrapped(parts, "  ", "    ");
    }
    return text;
}

// After laid pieces without a completion: which of them, lifted alone, leaves covers,
// and else which of them lifted together.
std::string liftAdvice(const Answer& answer) {
    const Question& question = answer.question;
    if (!anyLaid(question)) {
        return "";
    }
    const std::uint32_t leaving = answer.noCover.leaving;
    if (leaving == 0) {
        return laidCount(question) == 1
                   ? "Auch ohne das gelegte Teil gibt es keine Lösung.\n"
                   : "Auch ohne eines der gelegten Teile gibt es keine Lösung.\n" +
                         liftSetsText(answer);
    }
    std::string text = laidCount(question) == 1
                           ? "Ohne das gelegte Teil gibt es Lösungen:\n"
                           : "Ohne eines dieser gelegten Teile gibt es Lösungen:\n";
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        if ((leaving & (1u << piece)) != 0) {
            text += std::string("  ohne ") + pieceLetter(piece) +
                    " (--piece=" + pieceArgument(answer.laidCells[piece]) +
                    "): " + coversText(answer.noCover.counts[piece]) + "\n";
        }
    }
    return text;
}

// What is said when the date, with the pieces laid, has no cover.
std::string noCoverText(const Answer& answer) {
    return shutInText(answer) + flipPointer(answer) + liftAdvice(answer);
}

// Under the legend of one board: the pieces that lie turned over, as the board marks
// them ("Umgedreht, mit der Rückseite oben: e' und G'.").
std::string turnedNote(const PlacedBoard& cells) {
    std::vector<std::string> names;
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        if ((cells.turned & (1u << piece)) != 0) {
            names.push_back(boardLetter(cells, piece));
        }
    }
    return names.empty() ? "" : "Umgedreht, mit der Rückseite oben: " + namesText(names) + ".\n";
}

// The board, then the legend (and what lower case, the marks and the frame mean).
std::string boardAndLegend(const Question& question, const PlacedBoard& board, ColorDepth color,
                           std::size_t columns) {
    return boardText(board, color) + "\n" + legendText(color, columns) +
           (anyLaid(question) ? LAID_NOTE : "") + turnedNote(board) + dateNote(board);
}

// The date's covers and, without laid pieces, its place in the year.
std::string placeText(const Answer& answer) {
    return answer.ranked ? headingPlaceText(answer.year, answer.question.date)
                         : coversText(answer.count);
}

// "3 von 64 Lösungen gefunden", "keine von 64 Lösungen gefunden".
std::string foundText(std::uint32_t found, std::uint32_t count) {
    return (found == 0 ? std::string("keine") : numberText(found)) + " von " + coversText(count) +
           " gefunden";
}

// After a check with --keep: what became of the cover, and how many of the date's
// are found now.
std::string keptText(const Answer& answer) {
    const CollectionAnswer& collection = answer.collection;
    if (!answer.question.keep || collection.fault.kind != CollectionFault::NONE) {
        return "";
    }
    if (!answer.found) {
        return "Nicht in die Sammlung aufgenommen.\n";
    }
    return std::string(collection.added ? "In die Sammlung aufgenommen: "
                                        : "Schon in der Sammlung: ") +
           foundText(collection.found, collection.count) + ".\n";
}

std::string solveText(const Answer& answer, ColorDepth color, std::size_t columns) {
    const Question& question = answer.question;
    const SolveAnswer& solve = answer.solve;
    if (solve.checked) {
        return answer.found ? heading(question) + ": richtig gelöst\nDas ist Lösung " +
                                  numberText(solve.place.position) + " von " +
                                  numberText(solve.place.count) + ", wie --list sie zählt.\n" +
                                  keptText(answer) + "\n" +
                                  boardAndLegend(question, solve.board, color, columns)
                            : heading(question) + ": keine Lösung\n" + keptText(answer);
    }
    // With pieces laid the covers are theirs, not the date's: no place in the year.
    const std::string result = !answer.ranked
                                   ? (answer.found ? "gelöst" : "keine Lösung")
                                   : (answer.found ? "gelöst, " : "") + placeText(answer);
    if (!answer.found) {
        return heading(question) + ": " + result + "\n" + noCoverText(answer);
    }
    return heading(question) + ": " + result + "\n\n" +
           boardAndLegend(question, solve.board, color, columns);
}

std::string countText(const Answer& answer) {
    return heading(answer.question) + ": " + placeText(answer) + "\n" +
           (answer.count == 0 ? noCoverText(answer) : "");
}

// The lines of a text that ends in a line feed, without their line feeds.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// The columns a line takes on the screen, its colours' escape sequences none.
std::size_t shownColumns(std::string_view line) {
    std::string shown;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const std::size_t end =
            line.compare(i, 2, "\x1b[") == 0 ? line.find('m', i) : std::string_view::npos;
        if (end != std::string_view::npos) {
            i = end;
        } else {
            shown += line[i];
        }
    }
    return columnsOf(shown);
}

// Boards under their titles ("Lösung 3:"), side by side as many as fit in columns with
// three blanks between two, or one under another where columns is 0 (the width is
// not known). Each row of boards comes after a blank line.
std::string boardsText(const std::vector<std::string>& titles,
                       const std::vector<PlacedBoard>& boards, ColorDepth color,
                       std::size_t columns) {
    constexpr std::size_t GAP = 3;
    std::vector<std::vector<std::string>> lines;
    std::size_t width = 0;
    for (const PlacedBoard& board : boards) {
        lines.push_back(linesOf(boardText(board, color)));
        for (const std::string& line : lines.back()) {
            width = std::max(width, shownColumns(line));
        }
    }
    const std::size_t perRow =
        columns == 0 ? 1 : std::max<std::size_t>(1, (columns + GAP) / (width + GAP));
    std::string text;
    for (std::size_t first = 0; first < boards.size(); first += perRow) {
        const std::size_t last = std::min(boards.size(), first + perRow);
        // A line of each board in the row: each but the last padded to the board's width.
        const auto row = [&](const auto& lineOf, std::size_t count) {
            for (std::size_t i = 0; i < count; ++i) {
                std::string line;
                for (std::size_t k = first; k < last; ++k) {
                    const std::string part = lineOf(k, i);
                    line += part;
                    if (k + 1 < last) {
                        line += std::string(width + GAP - shownColumns(part), ' ');
                    }
                }
                const std::size_t end = line.find_last_not_of(' ');
                text += line.substr(0, end == std::string::npos ? 0 : end + 1) + "\n";
            }
        };
        text += "\n";
        row([&](std::size_t k, std::size_t) { return titles[k]; }, 1);
        std::size_t height = 0;
        for (std::size_t k = first; k < last; ++k) {
            height = std::max(height, lines[k].size());
        }
        row([&](std::size_t k, std::size_t i) { return i < lines[k].size() ? lines[k][i] : ""; },
            height);
    }
    return text;
}

// The boards of a list, side by side as the terminal's width allows.
std::string listText(const Answer& answer, ColorDepth color, const Presentation& presentation) {
    const Question& question = answer.question;
    const std::size_t columns = textColumns(presentation);
    const std::vector<PlacedBoard>& boards = answer.list.boards;
    const auto listed = static_cast<std::uint32_t>(boards.size());
    std::string text = heading(question) + ": " + coversText(answer.count);
    if (listed == 1 && answer.count > 1) {
        text += ", die erste";
    } else if (listed < answer.count) {
        text += ", die ersten " + numberText(listed);
    }
    text = wrappedText(text + "\n" + (answer.count == 0 ? noCoverText(answer) : ""), columns);
    std::uint32_t anyTurned = 0;
    std::vector<std::string> titles;
    for (std::uint32_t i = 0; i < listed; ++i) {
        anyTurned |= boards[i].turned;
        titles.push_back("Lösung " + numberText(i + 1) + ":");
    }
    text += boardsText(titles, boards, color,
                       static_cast<std::size_t>(std::max(presentation.columns, 0)));
    if (listed > 0) {
        text +=
            "\n" + wrappedText(legendText(color, columns) + (anyLaid(question) ? LAID_NOTE : "") +
                                   (anyTurned != 0 ? TURNED_NOTE : ""),
                               columns);
    }
    return text;
}

// The letters of the pieces in turn: "C, E und A".
std::string lettersText(const int* pieces, int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        names.emplace_back(1, pieceLetter(pieces[i]));
    }
    return namesText(names);
}

// The command that shows one piece more of the same cover, as its words.
std::vector<std::string> nextHintWords(const Answer& answer, int pieces) {
    const Question& question = answer.question;
    std::vector<std::string> words{"datumstafel-cli",
                                   number(static_cast<std::uint64_t>(question.date.month)),
                                   number(static_cast<std::uint64_t>(question.date.day))};
    if (allowsFlip(question.options)) {
        words.emplace_back("--flip");
    } else if (question.flipDefault) {
        words.emplace_back("--no-flip");
    }
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        if ((question.laid.pieces & (1u << piece)) != 0) {
#ifdef _WIN32
            // PowerShell would take the commas for a list of its own.
            words.push_back("\"--piece=" + pieceArgument(answer.laidCells[piece]) + "\"");
#else
            words.push_back("--piece=" + pieceArgument(answer.laidCells[piece]));
#endif
        }
    }
    words.push_back("--hint=" + number(static_cast<std::uint64_t>(pieces)));
    words.push_back("--seed=" + number(answer.hint.seed));
    return words;
}

// "Ein Teil mehr: " and the command, on one line where it fits in columns. Otherwise
// the command comes below, in lines a POSIX shell joins again (each but the last
// ending in " \"), so that it still works when pasted. A Windows console has no
// continuation that both cmd and PowerShell take: there the command stays one line
// of its own, which the console wraps and copies whole.
std::string nextHintText(const Answer& answer, int pieces, std::size_t columns) {
    const std::vector<std::string> words = nextHintWords(answer, pieces);
    std::string command;
    for (const std::string& word : words) {
        command += (command.empty() ? "" : " ") + word;
    }
    const std::string start = "Ein Teil mehr:";
    if (columnsOf(start) + 1 + columnsOf(command) <= columns) {
        return start + " " + command + "\n";
    }
#ifdef _WIN32
    return start + "\n" + command + "\n";
#else
    std::string text = start + "\n  " + words[0];
    std::size_t column = 2 + columnsOf(words[0]);
    for (std::size_t i = 1; i < words.size(); ++i) {
        // Room for the word and, unless it is the last, the " \" after it.
        const std::size_t after = i + 1 < words.size() ? 2 : 0;
        if (column + 1 + columnsOf(words[i]) + after > columns) {
            text += " \\\n    ";
            column = 4;
        } else {
            text += " ";
            ++column;
        }
        text += words[i];
        column += columnsOf(words[i]);
    }
    return text + "\n";
#endif
}

std::string hintText(const Answer& answer, ColorDepth color, std::size_t columns) {
    const Question& question = answer.question;
    const Hint& hint = answer.hint.hint;
    if (!hint.found) {
        return wrappedText(heading(question) + ": keine Lösung\n" + noCoverText(answer), columns);
    }
    const PlacedBoard& board = answer.hint.board;
    std::string text = heading(question) + ": " + piecesText(hint.shownCount) +
                       " als Hinweis, Zufallszahl " + number(answer.hint.seed) + "\n";
    for (int i = 0; i < hint.shownCount; ++i) {
        const int piece = hint.order[i];
        const bool turned = (board.turned & (1u << piece)) != 0;
        text += std::string("Lege ") + pieceLetter(piece) + (turned ? " umgedreht auf " : " auf ") +
                cellsText(board.pieceCells[piece]) + ".\n";
    }
    const std::string letters = lettersText(hint.order, hint.shownCount);
    if (hint.completions == 1) {
        text += "Es gibt nur diese eine Lösung.\n";
    } else if (hint.withShown == hint.completions) {
        text += "Mit " + letters + " dort bleiben alle " + coversText(hint.completions) + ".\n";
    } else {
        text += "Mit " + letters + " dort " + (hint.withShown == 1 ? "bleibt " : "bleiben ") +
                numberText(hint.withShown) + " von " + coversText(hint.completions) + ".\n";
    }
    text += "\n" + boardAndLegend(question, board, color, columns);
    return wrappedText(text, columns) + "\n" +
           (hint.shownCount < hint.orderCount ? nextHintText(answer, hint.shownCount + 1, columns)
                                              : "Damit liegen alle Teile.\n");
}

// The numbers after start, joined by ", " and "und", in lines of up to 80 columns
// that go on below start's end.
std::string numbersText(const std::string& start, const std::vector<std::uint32_t>& numbers) {
    std::string text = start;
    std::size_t column = columnsOf(start);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const std::string word = numberText(numbers[i]) + (i + 2 < numbers.size() ? "," : "");
        const std::string gap = i == 0 ? " " : i + 1 == numbers.size() ? " und " : " ";
        if (column + gap.size() + word.size() > SCREEN_COLUMNS) {
            text += "\n  ";
            column = 2;
            text += i + 1 == numbers.size() ? "und " : "";
            column += i + 1 == numbers.size() ? 4u : 0u;
        } else {
            text += gap;
            column += gap.size();
        }
        text += word;
        column += word.size();
    }
    return text + "\n";
}

// The covers of a date found: their numbers in the list, then their boards.
std::string foundDateText(const Answer& answer, ColorDepth color) {
    const Question& question = answer.question;
    const CollectionAnswer& collection = answer.collection;
    if (collection.fault.kind != CollectionFault::NONE) {
        return "";
    }
    if (answer.count == 0) {
        return heading(question) + ": keine Lösung\n" + flipPointer(answer);
    }
    std::string text = heading(question) + ": " + foundText(collection.found, answer.count) + "\n";
    if (collection.numbers.empty()) {
        return text + "Mit --keep kommt eine richtig gelegte Lösung in die Sammlung.\n";
    }
    text += numbersText(collection.numbers.size() == 1 ? "Ihre Nummer, wie --list zählt:"
                                                       : "Ihre Nummern, wie --list zählt:",
                        collection.numbers);
    std::uint32_t anyTurned = 0;
    for (std::size_t i = 0; i < collection.boards.size(); ++i) {
        anyTurned |= collection.boards[i].turned;
        text += "\nLösung " + numberText(collection.numbers[i]) + ":\n" +
                boardText(collection.boards[i], color);
    }
    return text + "\n" + legendText(color) + (anyTurned != 0 ? TURNED_NOTE : "");
}

std::string progressAnswerText(const Answer& answer, const Presentation& presentation) {
    const Question& question = answer.question;
    if (answer.collection.fault.kind != CollectionFault::NONE) {
        return "";
    }
    return presentation.calendar
               ? foundYearText(answer.year, answer.collection.foundOn, question.options,
                               question.date)
               : progressText(answer.year, answer.collection.foundOn, question.options);
}

// The day without its answer: the covers and the day's rank, then the board with the
// laid pieces alone and the date framed. No legend: it would show the pieces not laid.
std::string cardText(const Answer& answer, ColorDepth color) {
    const Question& question = answer.question;
    std::string text = heading(question) + ": ";
    if (!anyLaid(question)) {
        text += headingPlaceText(answer.year, question.date) + "\n";
    } else {
        const std::string rank = rankLineText(answer.year, question.date);
        text += coversLeftText(answer.count, countOn(answer.year, question.date)) +
                (rank.empty() ? "\nKein Kalendertag: ohne Rang.\n" : "\n" + rank + "\n");
    }
    if (!answer.found) {
        text += noCoverText(answer);
    }
    const PlacedBoard& board = answer.card.board;
    return text + "\n" + boardText(board, color) + "\n" + (anyLaid(question) ? LAID_NOTE : "") +
           turnedNote(board) + dateNote(board);
}

// Where the piece can lie: each place with its cells and its covers, then the board
// with the covers that put the piece over each cell.
std::string whereText(const Answer& answer, ColorDepth color) {
    const Question& question = answer.question;
    const WhereAnswer& where = answer.where;
    const char letter = pieceLetter(where.piece);
    if (!answer.found) {
        return heading(question) + ": keine Lösung, " + placesText(where.piece, 0) + "\n" +
               noCoverText(answer);
    }
    std::string text = heading(question) + ": " + coversText(answer.count) + ", " +
                       placesText(where.piece, where.places.size()) + "\n\n";
    const std::size_t width = number(where.places.size()).size();
    for (std::size_t i = 0; i < where.places.size(); ++i) {
        const WherePlace& place = where.places[i];
        const std::string index = number(i + 1);
        text += std::string(width - index.size() + 1, ' ') + index + ". " + letter +
                (place.turned ? " umgedreht auf " : " auf ") + cellsText(place.cells) + ": " +
                coversText(place.count) + "\n";
    }
    CellNumbers numbers{};
    std::copy(std::begin(where.cellCounts), std::end(where.cellCounts), numbers.counts);
    numbers.most = where.most;
    return text + "\n" + numberedBoardText(where.board, numbers, color) + "\n" +
           "In jeder Zelle: wie viele Lösungen " + letter + " über sie legen (· keine).\n" +
           (anyLaid(question) ? LAID_NOTE : "") + turnedNote(where.board) + dateNote(where.board);
}

Written answerText(const Answer& answer, const Presentation& presentation) {
    const ColorDepth color = presentation.colors;
    const std::size_t columns = textColumns(presentation);
    const auto fitted = [&](const std::string& text) { return wrappedText(text, columns); };
    switch (answer.task) {
    case Task::COUNT:
        return Written{fitted(countText(answer)), ""};
    case Task::LIST:
        return Written{listText(answer, color, presentation), ""};
    case Task::HINT:
        return Written{hintText(answer, color, columns), ""};
    case Task::CALENDAR:
        return Written{fitted(yearText(answer.year, answer.question.options, answer.question.date,
                                       color, presentation.columns)),
                       ""};
    case Task::FOUND:
        return Written{fitted(foundDateText(answer, color)), collectionNote(answer)};
    case Task::PROGRESS:
        return Written{fitted(progressAnswerText(answer, presentation)), collectionNote(answer)};
    case Task::CARD:
        return Written{fitted(cardText(answer, color)), ""};
    case Task::WHERE:
        return Written{fitted(whereText(answer, color)), ""};
    case Task::SOLVE:
        break;
    }
    return Written{fitted(solveText(answer, color, columns)), collectionNote(answer)};
}

std::string allStart(Task) { return ""; }

// "24. Dezember" padded to one width, for the lines of --all.
std::string dateColumn(MonthDay date) {
    const std::string text = (date.day < 10 ? " " : "") + dateText(date);
    const std::size_t columns = columnsOf(text);
    return text + std::string(columns < 14 ? 14 - columns : 1, ' ');
}

// The pointer to --flip in short, for a line of --all.
std::string flipNote(std::uint16_t options, std::uint32_t withFlip) {
    return allowsFlip(options) ? "" : ", mit --flip " + coversText(withFlip);
}

std::string calendarNote(MonthDay date) { return isCalendarDay(date) ? "" : " (kein Kalendertag)"; }

// A date's covers, right-aligned under the others': "  0 Lösungen", "216 Lösungen".
std::string countColumn(std::uint32_t count) {
    const std::string digits = numberText(count);
    return std::string(digits.size() < 3 ? 3 - digits.size() : 0, ' ') + digits +
           (count == 1 ? " Lösung" : " Lösungen");
}

std::string allDate(const DateAnswer& answer) {
    const std::string note = answer.found ? "" : flipNote(answer.options, answer.withFlip);
    return dateColumn(answer.date) + countColumn(answer.count) + note + calendarNote(answer.date) +
           "\n";
}

std::string daysText(int count) {
    return count == 1 ? "1 Tag" : numberText(static_cast<std::uint64_t>(count)) + " Tage";
}

// "372 Tage der Tafel ohne Rückseiten: " and "366 Kalendertage ohne Rückseiten: ".
std::string totalStart(int part, std::uint16_t options) {
    return std::string(part == 0 ? "372 Tage der Tafel " : "366 Kalendertage ") +
           flipText(allowsFlip(options)) + ": ";
}

std::string allEnd(const Totals& totals) {
    std::string text;
    for (int part = 0; part < 2; ++part) {
        const bool every = totals.uncovered[part] == 0;
        const std::string uncovered = "keine Lösung für " + daysText(totals.uncovered[part]);
        text += totalStart(part, totals.options) +
                (totals.task == Task::COUNT
                     ? coversText(totals.covers[part]) + ", " +
                           (every ? std::string("mindestens eine je Tag") : uncovered)
                     : (every ? std::string("jeder gelöst")
                              : numberText(static_cast<std::uint64_t>(totals.covered[part])) +
                                    " gelöst, " + uncovered)) +
                "\n";
    }
    return wrappedText(text, SCREEN_COLUMNS);
}

}  // namespace

const Writer TEXT_WRITER{answerText, allStart, allDate, allEnd};

std::string collectionNote(const Answer& answer) {
    const CollectionFault& fault = answer.collection.fault;
    const std::string kept =
        answer.question.keep ? "Nichts aufgenommen; die Sammlung bleibt, wie sie ist.\n" : "";
    const std::string left = answer.question.keep
                                 ? "Nichts aufgenommen; die Datei bleibt, wie sie ist.\n"
                                 : "Die Datei bleibt, wie sie ist.\n";
    // The folder or file on a line of its own below what went wrong: a long path
    // is cut in its middle there, not the message.
    const std::string path = quoted(fault.path) + "\n";
    const std::string reason = fault.reason.empty() ? "" : fault.reason + "\n";
    const std::string line = std::to_string(fault.line);
    switch (fault.kind) {
    case CollectionFault::NONE:
        break;
    case CollectionFault::NO_PLACE:
        return messageText("Die Sammlung hat keinen Ordner.",
                           reason + (answer.question.keep ? "Nichts aufgenommen.\n" : ""));
    case CollectionFault::FOLDER:
        return messageText("Der Ordner der Sammlung ließ sich nicht anlegen:",
                           path + reason + (answer.question.keep ? "Nichts aufgenommen.\n" : ""));
    case CollectionFault::READ:
        return messageText("Die Sammlung ließ sich nicht lesen:", path + reason + kept);
    case CollectionFault::WRITE:
        return messageText("Die Sammlung ließ sich nicht schreiben:", path + reason + kept);
    case CollectionFault::DAMAGED:
        return messageText("Die Sammlung ist in Zeile " + line + " beschädigt:",
                           path + reason + left);
    case CollectionFault::FOREIGN:
        return messageText("Diese Datei ist keine Sammlung (Zeile " + line + "):",
                           path +
                               "Die erste Zeile einer Sammlung nennt ihre Spalten: month, day,\n"
                               "A bis H, durch Tabulatoren getrennt.\n" +
                               left);
    }
    return "";
}

std::string timingLines(const std::vector<Timing>& timings) {
    std::string text;
    for (const Timing& timing : timings) {
        const char* step = "";
        switch (timing.step) {
        case Step::CHECKED:
            step = "Geprüft";
            break;
        case Step::COMPLETED:
            step = "Fertig";
            break;
        case Step::NOT_COMPLETED:
            step = "Keine Lösung";
            break;
        case Step::COUNTED:
            step = "Gezählt";
            break;
        case Step::LISTED:
            step = "Aufgezählt";
            break;
        case Step::HINTED:
            step = "Hinweis";
            break;
        case Step::YEAR_READ:
            step = "Jahrestabelle gelesen";
            break;
        case Step::PLACES_COUNTED:
            step = "Stellen gezählt";
            break;
        }
        text += std::string(step) + " nach " + number(timing.ms) + " ms\n";
    }
    return text;
}
