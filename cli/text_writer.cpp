// Answers as text for a person: headings, boards and legends, in German.
#include "cli/writer.h"

#include "cli/board_text.h"
#include "cli/pieces.h"
#include "cli/shown_text.h"
#include "cli/year.h"
#include "look/count_text.h"
#include "look/heading_text.h"
#include "look/piece_letters.h"

#include <bit>
#include <string>
#include <vector>

namespace {

bool flips(std::uint16_t options) { return (options & OPTION_ALLOW_FLIP) != 0; }

std::string number(std::uint64_t value) { return std::to_string(value); }

std::string dateText(MonthDay date) { return ::dateText(date.month, date.day); }

bool anyLaid(const Question& question) { return question.laid.pieces != 0; }

int laidCount(const Question& question) { return std::popcount(question.laid.pieces); }

// "24. Dezember, ohne Rückseiten" and, with pieces laid, ", 2 Teile gelegt".
std::string heading(const Question& question) {
    return headingText(question.date.month, question.date.day, flips(question.options),
                       laidCount(question));
}

// After a date (with its laid pieces) without a cover: how many it has when pieces
// may be turned over.
std::string flipPointer(const Answer& answer) {
    if (flips(answer.question.options)) {
        return "";
    }
    const std::uint32_t count = answer.noCover.withFlip;
    if (count == 0) {
        return "Auch mit --flip (Teile umgedreht) gibt es keine Lösung.\n";
    }
    return std::string("Mit --flip (Teile umgedreht) gibt es ") +
           (count == 1 ? "eine Lösung" : numberText(count) + " Lösungen") + ".\n";
}

// After laid pieces without a completion: which of them, lifted alone, leaves covers.
std::string liftAdvice(const Answer& answer) {
    const Question& question = answer.question;
    if (!anyLaid(question)) {
        return "";
    }
    const std::uint32_t leaving = answer.noCover.leaving;
    if (leaving == 0) {
        return laidCount(question) == 1
                   ? "Auch ohne das gelegte Teil gibt es keine Lösung.\n"
                   : "Auch ohne eines der gelegten Teile gibt es keine Lösung.\n";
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
std::string noCoverText(const Answer& answer) { return flipPointer(answer) + liftAdvice(answer); }

// Under the legend of one board: the pieces that lie turned over, as the board marks
// them ("Umgedreht, mit der Rückseite oben: e' und G'.").
std::string turnedNote(const BoardCells& cells) {
    std::vector<std::string> names;
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        if ((cells.turned & (1u << piece)) != 0) {
            names.push_back(boardLetter(cells, piece));
        }
    }
    return names.empty() ? "" : "Umgedreht, mit der Rückseite oben: " + namesText(names) + ".\n";
}

// The board, then the legend (and what lower case, the marks and the frame mean).
std::string boardAndLegend(const Question& question, const BoardCells& board, ColorDepth color) {
    return boardText(board, color) + "\n" + legendText(color) +
           (anyLaid(question) ? LAID_NOTE : "") + turnedNote(board) + dateNote(board);
}

// The date's covers and, without laid pieces, its place in the year.
std::string placeText(const Answer& answer) {
    return answer.ranked ? headingPlaceText(answer.year, answer.question.date)
                         : coversText(answer.count);
}

std::string solveText(const Answer& answer, ColorDepth color) {
    const Question& question = answer.question;
    const SolveAnswer& solve = answer.solve;
    if (solve.checked) {
        return answer.found ? heading(question) + ": richtig gelöst\nDas ist Lösung " +
                                  numberText(solve.place.position) + " von " +
                                  numberText(solve.place.count) + ", wie --list sie zählt.\n\n" +
                                  boardAndLegend(question, solve.board, color)
                            : heading(question) + ": keine Lösung\n";
    }
    // With pieces laid the covers are theirs, not the date's: no place in the year.
    const std::string result = !answer.ranked
                                   ? (answer.found ? "gelöst" : "keine Lösung")
                                   : (answer.found ? "gelöst, " : "") + placeText(answer);
    if (!answer.found) {
        return heading(question) + ": " + result + "\n" + noCoverText(answer);
    }
    return heading(question) + ": " + result + "\n\n" +
           boardAndLegend(question, solve.board, color);
}

std::string countText(const Answer& answer) {
    return heading(answer.question) + ": " + placeText(answer) + "\n" +
           (answer.count == 0 ? noCoverText(answer) : "");
}

// One board after another.
std::string listText(const Answer& answer, ColorDepth color) {
    const Question& question = answer.question;
    const std::vector<BoardCells>& boards = answer.list.boards;
    const auto listed = static_cast<std::uint32_t>(boards.size());
    std::string text = heading(question) + ": " + coversText(answer.count);
    if (listed == 1 && answer.count > 1) {
        text += ", die erste";
    } else if (listed < answer.count) {
        text += ", die ersten " + numberText(listed);
    }
    text += "\n" + (answer.count == 0 ? noCoverText(answer) : "");
    std::uint32_t anyTurned = 0;
    for (std::uint32_t i = 0; i < listed; ++i) {
        anyTurned |= boards[i].turned;
        const std::string board = boardText(boards[i], color);
        if (i == 0) {
            // Room for all boards, as long as the first: one buffer, not one doubling
            // after another.
            text.reserve(text.size() + listed * (board.size() + 32) + 1024);
        }
        text += "\nLösung " + numberText(i + 1) + ":\n";
        text += board;
    }
    if (listed > 0) {
        text += "\n" + legendText(color) + (anyLaid(question) ? LAID_NOTE : "") +
                (anyTurned != 0 ? TURNED_NOTE : "");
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

// The command that shows one piece more of the same cover.
std::string nextHintCommand(const Answer& answer, int pieces) {
    const Question& question = answer.question;
    std::string command = "datumstafel-cli " +
                          number(static_cast<std::uint64_t>(question.date.month)) + " " +
                          number(static_cast<std::uint64_t>(question.date.day)) +
                          (flips(question.options) ? " --flip"
                           : question.flipDefault  ? " --no-flip"
                                                   : "");
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        if ((question.laid.pieces & (1u << piece)) != 0) {
            command += " --piece=" + pieceArgument(answer.laidCells[piece]);
        }
    }
    return command + " --hint=" + number(static_cast<std::uint64_t>(pieces)) +
           " --seed=" + number(answer.hint.seed);
}

std::string hintText(const Answer& answer, ColorDepth color) {
    const Question& question = answer.question;
    const Hint& hint = answer.hint.hint;
    if (!hint.found) {
        return heading(question) + ": keine Lösung\n" + noCoverText(answer);
    }
    const BoardCells& board = answer.hint.board;
    std::string text = heading(question) + ": " + piecesText(hint.shownCount) +
                       " als Hinweis, Zufallszahl " + number(answer.hint.seed) + "\n";
    for (int i = 0; i < hint.shownCount; ++i) {
        const int piece = hint.order[i];
        const bool turned = (board.turned & (1u << piece)) != 0;
        text += std::string("Lege ") + pieceLetter(piece) + (turned ? " umgedreht auf " : " auf ") +
                cellsText(board.pieces[piece]) + ".\n";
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
    text += "\n" + boardAndLegend(question, board, color);
    return text + (hint.shownCount < hint.orderCount
                       ? "\nEin Teil mehr: " + nextHintCommand(answer, hint.shownCount + 1) + "\n"
                       : "\nDamit liegen alle Teile.\n");
}

Written answerText(const Answer& answer, const Presentation& presentation) {
    const ColorDepth color = presentation.colors;
    switch (answer.task) {
    case Task::COUNT:
        return Written{countText(answer), ""};
    case Task::LIST:
        return Written{listText(answer, color), ""};
    case Task::HINT:
        return Written{hintText(answer, color), ""};
    case Task::CALENDAR:
        return Written{calendarText(answer.year, answer.question.options, answer.question.date,
                                    color, presentation.columns),
                       ""};
    case Task::SOLVE:
        break;
    }
    return Written{solveText(answer, color), ""};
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
    return flips(options) ? "" : ", mit --flip " + coversText(withFlip);
}

std::string calendarNote(MonthDay date) { return isCalendarDay(date) ? "" : " (kein Kalendertag)"; }

std::string allDate(const DateAnswer& answer) {
    const std::string note = answer.found ? "" : flipNote(answer.options, answer.withFlip);
    return dateColumn(answer.date) +
           (answer.task == Task::COUNT ? coversText(answer.count) + note
                                       : (answer.found ? "gelöst" : "keine Lösung" + note)) +
           calendarNote(answer.date) + "\n";
}

std::string daysText(int count) {
    return count == 1 ? "1 Tag" : numberText(static_cast<std::uint64_t>(count)) + " Tage";
}

// "372 Tage der Tafel ohne Rückseiten: " and "366 Kalendertage ohne Rückseiten: ".
std::string totalStart(int part, std::uint16_t options) {
    return std::string(part == 0 ? "372 Tage der Tafel " : "366 Kalendertage ") +
           flipText(flips(options)) + ": ";
}

std::string allEnd(const Totals& totals) {
    std::string text;
    for (int part = 0; part < 2; ++part) {
        const bool every = totals.uncovered[part] == 0;
        const std::string uncovered = "keine Lösung für " + daysText(totals.uncovered[part]);
        text += totalStart(part, totals.options) +
                (totals.task == Task::COUNT
                     ? coversText(totals.covers[part]) + ", " +
                           (every ? std::string("für jeden Tag mindestens eine") : uncovered)
                     : (every ? std::string("jeder gelöst")
                              : numberText(static_cast<std::uint64_t>(totals.covered[part])) +
                                    " gelöst, " + uncovered)) +
                "\n";
    }
    return text;
}

}  // namespace

const Writer TEXT_WRITER{answerText, allStart, allDate, allEnd};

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
        }
        text += std::string(step) + " nach " + number(timing.ms) + " ms\n";
    }
    return text;
}
