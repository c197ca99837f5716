// Answers as tsv for a script: a header that names the columns, then a line each. The
// same question gives the same bytes: times are for --debug, not for tsv.
#include "cli/writer.h"

#include "cli/pieces.h"
#include "cli/year.h"
#include "cli/year_table.h"
#include "look/piece_letters.h"
#include "look/rank_bands.h"

#include <string>

const char SOLVE_TSV_HEADER[] =
    "month\tday\tflip\tfound\tA\tB\tC\tD\tE\tF\tG\tH\tcalendar_day\tturned\n";
const char HINT_TSV_HEADER[] =
    "month\tday\tflip\tfound\tA\tB\tC\tD\tE\tF\tG\tH\tcalendar_day\tturned\tseed\tremaining\n";
const char COUNT_TSV_HEADER[] = "month\tday\tflip\tcount\tcalendar_day\trank\tband\n";
const char YEAR_TSV_HEADER[] = "month\tday\tflip\tcount\trank\tband\n";
const char KEEP_TSV_HEADER[] = "month\tday\tflip\tnumber\tadded\tfound\tcount\n";
const char FOUND_TSV_HEADER[] = "month\tday\tflip\tnumber\tA\tB\tC\tD\tE\tF\tG\tH\tturned\n";
const char PROGRESS_TSV_HEADER[] = "month\tday\tflip\tfound\tcount\tcalendar_day\n";
const char CARD_TSV_HEADER[] = "month\tday\tflip\tcount\trank\tband\n";
const char WHERE_TSV_HEADER[] = "month\tday\tflip\tpiece\tcells\tturned\tcount\n";

namespace {

std::string number(std::uint64_t value) { return std::to_string(value); }

std::string tsvStart(MonthDay date, std::uint16_t options) {
    return number(static_cast<std::uint64_t>(date.month)) + "\t" +
           number(static_cast<std::uint64_t>(date.day)) + "\t" + (allowsFlip(options) ? "1" : "0");
}

const char* tsvCalendarDay(MonthDay date) { return isCalendarDay(date) ? "\t1" : "\t0"; }

// The letters of the pieces in a set, in the order of the board's legend: "EG".
std::string tsvLetters(PieceSet pieces) {
    std::string letters;
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        if (hasPiece(pieces, piece)) {
            letters += pieceLetter(piece);
        }
    }
    return letters;
}

// A solve line: each piece's cells as --piece takes them, the pieces not on the board
// (all without a cover) empty, then whether the date is a day of the calendar and the
// pieces turned over.
std::string solveLine(MonthDay date, std::uint16_t options, bool found, const PlacedBoard& board) {
    std::string line = tsvStart(date, options) + (found ? "\t1" : "\t0");
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        line += "\t" + (found ? pieceArgument(board.pieceCells[piece]) : std::string());
    }
    return line + tsvCalendarDay(date) + "\t" + tsvLetters(found ? board.turned : 0) + "\n";
}

// A day's rank and part of the year: the part 1 (sehr schwer) to 5 (sehr leicht), 0
// without a cover; both empty for a pair that is no day of the calendar.
std::string rankFields(MonthDay date, int rank, int band) {
    if (!isCalendarDay(date) || rank == 0) {
        return "\t\t";
    }
    return "\t" + number(static_cast<std::uint64_t>(rank)) + "\t" +
           number(static_cast<std::uint64_t>(band == NO_COVER_BAND ? 0 : band + 1));
}

std::string countLine(MonthDay date, std::uint16_t options, std::uint32_t count, int rank,
                      int band) {
    return tsvStart(date, options) + "\t" + number(count) + tsvCalendarDay(date) +
           rankFields(date, rank, band) + "\n";
}

// The 366 days of the calendar in their order, each with its covers, rank and part.
std::string yearTsv(const YearCounts& year, std::uint16_t options) {
    std::string text = YEAR_TSV_HEADER;
    for (int month = 1; month <= MONTH_COUNT; ++month) {
        for (int day = 1; day <= DAY_COUNT; ++day) {
            const MonthDay date{month, day};
            if (isCalendarDay(date)) {
                text += tsvStart(date, options) + "\t" + number(countOn(year, date)) +
                        rankFields(date, rankOn(year, date), bandOn(year, date)) + "\n";
            }
        }
    }
    return text;
}

std::string countTsv(const Answer& answer) {
    const Question& question = answer.question;
    const int rank = answer.ranked ? rankOn(answer.year, question.date) : 0;
    const int band = answer.ranked ? bandOn(answer.year, question.date) : 0;
    return COUNT_TSV_HEADER + countLine(question.date, question.options, answer.count, rank, band);
}

std::string listTsv(const Answer& answer) {
    std::string text = SOLVE_TSV_HEADER;
    for (const PlacedBoard& board : answer.list.boards) {
        text += solveLine(answer.question.date, answer.question.options, true, board);
    }
    return text;
}

// A hint's line: the pieces laid and shown, the seed it was drawn with, and how many
// covers hold them where they lie (empty without a cover).
Written hintTsv(const Answer& answer) {
    const Question& question = answer.question;
    const HintAnswer& hint = answer.hint;
    std::string line = solveLine(question.date, question.options, answer.found, hint.board);
    line.pop_back();
    line += "\t" + number(hint.seed) + "\t" +
            (answer.found ? number(hint.hint.withShown) : std::string()) + "\n";
    Written written{HINT_TSV_HEADER + line, ""};
    if (!question.seeded) {
        written.note = "datumstafel-cli: Zufallszahl " + number(hint.seed) +
                       ", derselbe Hinweis mit --seed=" + number(hint.seed) + "\n";
    }
    return written;
}

// --keep: the check's number in the list (0 for no cover), whether the cover is new
// in the collection, and how many of the date's covers are found now, of how many.
Written keepTsv(const Answer& answer) {
    const Question& question = answer.question;
    const CollectionAnswer& collection = answer.collection;
    const bool kept = answer.found && collection.fault.kind == CollectionFault::NONE;
    return Written{KEEP_TSV_HEADER + tsvStart(question.date, question.options) + "\t" +
                       number(answer.solve.place.position) + "\t" + (collection.added ? "1" : "0") +
                       "\t" + (kept ? number(collection.found) : "") + "\t" +
                       number(answer.solve.place.count) + "\n",
                   collectionNote(answer)};
}

// A line per cover found, by its number, with each piece's cells as --piece takes
// them and the pieces turned over.
Written foundTsv(const Answer& answer) {
    const Question& question = answer.question;
    const CollectionAnswer& collection = answer.collection;
    if (collection.fault.kind != CollectionFault::NONE) {
        return Written{"", collectionNote(answer)};
    }
    std::string text = FOUND_TSV_HEADER;
    for (std::size_t i = 0; i < collection.numbers.size(); ++i) {
        const PlacedBoard& board = collection.boards[i];
        text += tsvStart(question.date, question.options) + "\t" + number(collection.numbers[i]);
        for (const Bitboard cells : board.pieceCells) {
            text += "\t" + pieceArgument(cells);
        }
        text += "\t" + tsvLetters(board.turned) + "\n";
    }
    return Written{text, ""};
}

// Every pair of the board with its covers found and all its covers.
Written progressTsv(const Answer& answer) {
    const Question& question = answer.question;
    const CollectionAnswer& collection = answer.collection;
    if (collection.fault.kind != CollectionFault::NONE) {
        return Written{"", collectionNote(answer)};
    }
    std::string text = PROGRESS_TSV_HEADER;
    for (int month = 1; month <= MONTH_COUNT; ++month) {
        for (int day = 1; day <= DAY_COUNT; ++day) {
            const MonthDay date{month, day};
            text += tsvStart(date, question.options) + "\t" +
                    number(collection.foundOn[month - 1][day - 1]) + "\t" +
                    number(countOn(answer.year, date)) + tsvCalendarDay(date) + "\n";
        }
    }
    return Written{text, ""};
}

// The card's line: the covers (with the laid pieces), the day's rank and its part of
// the year; both empty for a pair that is no day of the calendar.
std::string cardTsv(const Answer& answer) {
    const MonthDay date = answer.question.date;
    return CARD_TSV_HEADER + tsvStart(date, answer.question.options) + "\t" + number(answer.count) +
           rankFields(date, isCalendarDay(date) ? rankOn(answer.year, date) : 0,
                      bandOn(answer.year, date)) +
           "\n";
}

// A line for each place of the piece, its cells as --piece takes them.
std::string whereTsv(const Answer& answer) {
    const Question& question = answer.question;
    std::string text = WHERE_TSV_HEADER;
    for (const WherePlace& place : answer.where.places) {
        text += tsvStart(question.date, question.options) + "\t" + pieceLetter(answer.where.piece) +
                "\t" + pieceArgument(place.cells) + (place.turned ? "\t1\t" : "\t0\t") +
                number(place.count) + "\n";
    }
    return text;
}

Written answerTsv(const Answer& answer, const Presentation&) {
    const Question& question = answer.question;
    switch (answer.task) {
    case Task::COUNT:
        return Written{countTsv(answer), ""};
    case Task::LIST:
        return Written{listTsv(answer), ""};
    case Task::HINT:
        return hintTsv(answer);
    case Task::CALENDAR:
        return Written{yearTsv(answer.year, question.options), ""};
    case Task::FOUND:
        return foundTsv(answer);
    case Task::PROGRESS:
        return progressTsv(answer);
    case Task::CARD:
        return Written{cardTsv(answer), ""};
    case Task::WHERE:
        return Written{whereTsv(answer), ""};
    case Task::SOLVE:
        break;
    }
    if (question.keep) {
        return keepTsv(answer);
    }
    return Written{SOLVE_TSV_HEADER +
                       solveLine(question.date, question.options, answer.found, answer.solve.board),
                   ""};
}

std::string allStart(Task task) {
    return task == Task::COUNT ? COUNT_TSV_HEADER : SOLVE_TSV_HEADER;
}

std::string allDate(const DateAnswer& answer) {
    return answer.task == Task::COUNT
               ? countLine(answer.date, answer.options, answer.count, answer.rank, answer.band)
               : solveLine(answer.date, answer.options, answer.found, answer.board);
}

std::string allEnd(const Totals&) { return ""; }

}  // namespace

const Writer TSV_WRITER{answerTsv, allStart, allDate, allEnd};
