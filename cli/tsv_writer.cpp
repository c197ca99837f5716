// Answers as tsv for a script: a header that names the columns, then a line each.
#include "cli/writer.h"

#include "cli/pieces.h"
#include "cli/year.h"
#include "look/piece_letters.h"
#include "look/rank_bands.h"

#include <string>

const char SOLVE_TSV_HEADER[] =
    "month\tday\tflip\tfound\tA\tB\tC\tD\tE\tF\tG\tH\tms\tcalendar_day\tturned\n";
const char COUNT_TSV_HEADER[] = "month\tday\tflip\tcount\tcalendar_day\n";
const char YEAR_TSV_HEADER[] = "month\tday\tflip\tcount\trank\n";
const char CARD_TSV_HEADER[] = "month\tday\tflip\tcount\trank\tband\n";
const char WHERE_TSV_HEADER[] = "month\tday\tflip\tpiece\tcells\tturned\tcount\n";

namespace {

bool flips(std::uint16_t options) { return (options & OPTION_ALLOW_FLIP) != 0; }

std::string number(std::uint64_t value) { return std::to_string(value); }

std::string tsvStart(MonthDay date, std::uint16_t options) {
    return number(static_cast<std::uint64_t>(date.month)) + "\t" +
           number(static_cast<std::uint64_t>(date.day)) + "\t" + (flips(options) ? "1" : "0");
}

const char* tsvCalendarDay(MonthDay date) { return isCalendarDay(date) ? "\t1" : "\t0"; }

// The letters of the pieces in a set, in the order of the board's legend: "EG".
std::string tsvLetters(std::uint32_t pieces) {
    std::string letters;
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        if ((pieces & (1u << piece)) != 0) {
            letters += pieceLetter(piece);
        }
    }
    return letters;
}

// A solve line, ended by the pieces turned over; without a cover the eight placement
// fields and the last stay empty, and so do the fields of the pieces not shown.
std::string solveLine(MonthDay date, std::uint16_t options, bool found, std::uint32_t elapsedMs,
                      const Placement (&placements)[PIECE_COUNT], std::uint32_t turned,
                      std::uint32_t shown = ALL_PIECES) {
    std::string line = tsvStart(date, options) + (found ? "\t1" : "\t0");
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        const Placement& p = placements[piece];
        line += "\t";
        if (found && (shown & (1u << piece)) != 0) {
            line += number(static_cast<std::uint64_t>(p.column)) + "," +
                    number(static_cast<std::uint64_t>(p.row)) + "," +
                    number(static_cast<std::uint64_t>(p.orientation));
        }
    }
    return line + "\t" + number(elapsedMs) + tsvCalendarDay(date) + "\t" +
           tsvLetters(found ? turned & shown : 0) + "\n";
}

std::string countLine(MonthDay date, std::uint16_t options, std::uint32_t count) {
    return tsvStart(date, options) + "\t" + number(count) + tsvCalendarDay(date) + "\n";
}

// The 366 days of the calendar in their order, each with its covers and rank.
std::string yearTsv(const YearCounts& year, std::uint16_t options) {
    std::string text = YEAR_TSV_HEADER;
    for (int month = 1; month <= MONTH_COUNT; ++month) {
        for (int day = 1; day <= DAY_COUNT; ++day) {
            const MonthDay date{month, day};
            if (isCalendarDay(date)) {
                text += tsvStart(date, options) + "\t" + number(countOn(year, date)) + "\t" +
                        number(static_cast<std::uint64_t>(rankOn(year, date))) + "\n";
            }
        }
    }
    return text;
}

std::string listTsv(const Answer& answer) {
    std::string text = SOLVE_TSV_HEADER;
    const ListAnswer& list = answer.list;
    for (std::size_t i = 0; i < list.covers.size(); ++i) {
        text += solveLine(answer.question.date, answer.question.options, true, answer.elapsedMs,
                          list.covers[i].placements, list.boards[i].turned);
    }
    return text;
}

Written hintTsv(const Answer& answer) {
    const Question& question = answer.question;
    const HintAnswer& hint = answer.hint;
    Written written{
        SOLVE_TSV_HEADER + solveLine(question.date, question.options, answer.found,
                                     answer.elapsedMs, hint.hint.cover.placements,
                                     hint.board.turned, question.laid.pieces | hint.hint.shown),
        ""};
    if (!question.seeded) {
        written.note = "datumstafel-cli: Zufallszahl " + number(hint.seed) +
                       ", derselbe Hinweis mit --seed=" + number(hint.seed) + "\n";
    }
    return written;
}

// The card's line: the covers (with the laid pieces), the day's rank and its part of
// the year; both empty for a pair that is no day of the calendar.
std::string cardTsv(const Answer& answer) {
    const MonthDay date = answer.question.date;
    const bool day = isCalendarDay(date);
    return CARD_TSV_HEADER + tsvStart(date, answer.question.options) + "\t" + number(answer.count) +
           "\t" + (day ? number(static_cast<std::uint64_t>(rankOn(answer.year, date))) : "") +
           "\t" + (day ? rankBandName(bandOn(answer.year, date)) : "") + "\n";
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
        return Written{COUNT_TSV_HEADER + countLine(question.date, question.options, answer.count),
                       ""};
    case Task::LIST:
        return Written{listTsv(answer), ""};
    case Task::HINT:
        return hintTsv(answer);
    case Task::CALENDAR:
        return Written{yearTsv(answer.year, question.options), ""};
    case Task::CARD:
        return Written{cardTsv(answer), ""};
    case Task::WHERE:
        return Written{whereTsv(answer), ""};
    case Task::SOLVE:
        break;
    }
    return Written{SOLVE_TSV_HEADER + solveLine(question.date, question.options, answer.found,
                                                answer.elapsedMs, answer.solve.cover.placements,
                                                answer.solve.board.turned),
                   ""};
}

std::string allStart(Task task) {
    return task == Task::COUNT ? COUNT_TSV_HEADER : SOLVE_TSV_HEADER;
}

std::string allDate(const DateAnswer& answer) {
    return answer.task == Task::COUNT
               ? countLine(answer.date, answer.options, answer.count)
               : solveLine(answer.date, answer.options, answer.found, answer.elapsedMs,
                           answer.cover.placements, answer.turned);
}

std::string allEnd(const Totals&) { return ""; }

}  // namespace

const Writer TSV_WRITER{answerTsv, allStart, allDate, allEnd};
