#include "cli/answers.h"

#include "cli/pieces.h"
#include "cli/year_table.h"
#include "engine/covers.h"
#include "engine/orientations.h"
#include "engine/platform.h"
#include "engine/puzzle.h"

#include <algorithm>
#include <bit>
#include <iterator>
#include <random>

namespace {

bool flips(std::uint16_t options) { return (options & OPTION_ALLOW_FLIP) != 0; }

bool anyLaid(const Question& question) { return question.laid.pieces != 0; }

std::uint32_t completionsOf(const Question& question, std::uint16_t options) {
    return completionCount(question.date, options, question.laid);
}

// The one way a step is timed: how long it took since start, noted under its step.
std::uint32_t tookSince(std::uint32_t start, std::vector<Timing>& timings, Step step) {
    const std::uint32_t elapsed = platformTickCount() - start;
    timings.push_back(Timing{step, elapsed});
    return elapsed;
}

// The engine's own search, which tells its time itself.
std::uint32_t searchedSince(std::uint32_t start) { return platformTickCount() - start; }

// The board of the pieces in shown at their places in the cover, those laid by the
// user and those turned over among them.
BoardCells boardOf(const Question& question, const Cover& cover, std::uint32_t shown,
                   std::uint32_t turned) {
    BoardCells board{};
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        if ((shown & (1u << piece)) != 0) {
            board.pieces[piece] = cellsOfPiece(piece, cover.placements[piece], question.options);
        }
    }
    board.laid = question.laid.pieces;
    board.turned = turned & shown;
    return board;
}

// The covers of every pair of the board, from the year's table.
void readYear(const Question& question, Answer& answer) {
    const std::uint32_t start = platformTickCount();
    readYearTable(question.options, answer.year);
    tookSince(start, answer.timings, Step::YEAR_READ);
}

NoCover noCoverOf(const Question& question) {
    NoCover facts{};
    if (!flips(question.options)) {
        facts.withFlip = completionsOf(
            question, static_cast<std::uint16_t>(question.options | OPTION_ALLOW_FLIP));
    }
    if (anyLaid(question)) {
        facts.leaving =
            liftingLeavesCovers(question.date, question.options, question.laid, facts.counts);
    }
    return facts;
}

// What every answer about one date knows besides its own: the laid pieces' cells, the
// year's place of a date without laid pieces, and without a cover what else there is.
void finish(const Question& question, Answer& answer) {
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        if ((question.laid.pieces & (1u << piece)) != 0) {
            answer.laidCells[piece] =
                cellsOfPiece(piece, question.laid.cover.placements[piece], question.options);
        }
    }
    if (!answer.found && !answer.solve.checked) {
        answer.noCover = noCoverOf(question);
    }
}

void rank(const Question& question, Answer& answer) {
    if (!anyLaid(question)) {
        answer.ranked = true;
        readYear(question, answer);
    }
}

void checkLaid(const Question& question, Answer& answer) {
    SolveAnswer& solve = answer.solve;
    const std::uint32_t start = platformTickCount();
    solve.place = placeInList(question.date, question.options, question.laid.cover);
    answer.elapsedMs = tookSince(start, answer.timings, Step::CHECKED);
    answer.found = solve.place.position != 0;
    solve.checked = true;
    solve.cover = question.laid.cover;
    solve.board = boardOf(question, solve.cover, ALL_PIECES,
                          piecesTurnedOver(solve.cover.placements, ALL_PIECES));
}

void solve(const Question& question, Answer& answer) {
    answer.task = Task::SOLVE;
    if (question.laid.pieces == ALL_PIECES) {
        checkLaid(question, answer);
        return;
    }
    SolveAnswer& solve = answer.solve;
    const std::uint32_t start = platformTickCount();
    if (anyLaid(question)) {
        answer.found = firstCompletion(question.date, question.options, question.laid, solve.cover);
        answer.elapsedMs =
            tookSince(start, answer.timings, answer.found ? Step::COMPLETED : Step::NOT_COMPLETED);
    } else {
        PuzzleState puzzle;
        const MonthDay date = question.date;
        answer.found =
            question.reference
                ? solveDateUsing(puzzle, date.month, date.day, question.options, searchPlacements)
                : solveDate(puzzle, date.month, date.day, question.options);
        answer.elapsedMs = searchedSince(start);
        std::copy(std::begin(puzzle.placements), std::end(puzzle.placements),
                  solve.cover.placements);
    }
    if (!answer.found) {
        // The placements the search left are no board to show; the laid pieces are.
        solve.cover = question.laid.cover;
    }
    const std::uint32_t shown = answer.found ? ALL_PIECES : question.laid.pieces;
    solve.board =
        boardOf(question, solve.cover, shown, piecesTurnedOver(solve.cover.placements, shown));
    rank(question, answer);
}

void count(const Question& question, Answer& answer) {
    const std::uint32_t start = platformTickCount();
    answer.count = completionsOf(question, question.options);
    answer.elapsedMs = tookSince(start, answer.timings, Step::COUNTED);
    answer.found = answer.count != 0;
    rank(question, answer);
}

void list(const Question& question, Answer& answer) {
    ListAnswer& list = answer.list;
    const std::uint32_t start = platformTickCount();
    answer.count = completionsOf(question, question.options);
    answer.found = answer.count != 0;
    const std::uint32_t wanted =
        question.limit != 0 && question.limit < answer.count ? question.limit : answer.count;
    list.covers.resize(wanted);
    std::uint32_t listed = 0;
    listCoversOf(openCells(question.date, question.laid), piecesLeft(question.laid),
                 question.options, question.laid.cover, list.covers.data(), wanted, listed);
    list.covers.resize(listed);
    for (const Cover& cover : list.covers) {
        list.boards.push_back(
            boardOf(question, cover, ALL_PIECES, piecesTurnedOver(cover.placements, ALL_PIECES)));
    }
    answer.elapsedMs = tookSince(start, answer.timings, Step::LISTED);
}

// A seed of its own for each run without --seed.
std::uint32_t freshSeed() {
    std::random_device device;
    return static_cast<std::uint32_t>(device() ^ (platformTickCount() * 0x9E3779B9u));
}

void hint(const Question& question, Answer& answer) {
    if (question.laid.pieces == ALL_PIECES) {
        solve(question, answer);  // all eight laid: they are checked
        return;
    }
    HintAnswer& hint = answer.hint;
    hint.seed = question.seeded ? question.seed : freshSeed();
    const std::uint32_t start = platformTickCount();
    hint.hint =
        hintFor(question.date, question.options, question.laid, question.hintPieces, hint.seed);
    answer.elapsedMs = tookSince(start, answer.timings, Step::HINTED);
    answer.found = hint.hint.found;
    const std::uint32_t shown = question.laid.pieces | (answer.found ? hint.hint.shown : 0u);
    const Cover& cover = answer.found ? hint.hint.cover : question.laid.cover;
    hint.board = boardOf(question, cover, shown, piecesTurnedOver(cover.placements, shown));
    // Other cells are free as well: the date's two are framed.
    hint.board.date = monthCell(question.date.month) | dayCell(question.date.day);
}

// The board with the laid pieces alone, and the date's two cells framed among the
// other free ones.
BoardCells laidBoard(const Question& question) {
    const std::uint32_t laid = question.laid.pieces;
    BoardCells board = boardOf(question, question.laid.cover, laid,
                               piecesTurnedOver(question.laid.cover.placements, laid));
    board.date = monthCell(question.date.month) | dayCell(question.date.day);
    return board;
}

void card(const Question& question, Answer& answer) {
    count(question, answer);
    if (anyLaid(question)) {
        readYear(question, answer);  // the day's own covers and rank, beside the count
    }
    answer.card.board = laidBoard(question);
}

// Every cover listed in one walk, and each one's place of the piece counted: the
// covers of one date are at most a few hundred, as the year's table says, and those
// with pieces laid are some of them.
void where(const Question& question, Answer& answer) {
    WhereAnswer& where = answer.where;
    where.piece = question.wherePiece;
    const std::uint32_t bit = 1u << where.piece;
    const std::uint32_t start = platformTickCount();
    std::vector<Cover> covers(tableCount(question.date.month, question.date.day, question.options));
    std::uint32_t listed = 0;
    listCoversOf(openCells(question.date, question.laid), piecesLeft(question.laid),
                 question.options, question.laid.cover, covers.data(),
                 static_cast<std::uint32_t>(covers.size()), listed);
    answer.count = listed;
    answer.found = listed != 0;
    for (std::uint32_t i = 0; i < listed; ++i) {
        const Cover& cover = covers[i];
        const Bitboard cells =
            cellsOfPiece(where.piece, cover.placements[where.piece], question.options);
        const auto place =
            std::find_if(where.places.begin(), where.places.end(),
                         [cells](const WherePlace& known) { return known.cells == cells; });
        if (place != where.places.end()) {
            ++place->count;
        } else {
            where.places.push_back(
                WherePlace{cells, (piecesTurnedOver(cover.placements, bit) & bit) != 0, 1});
        }
        for (Bitboard rest = cells; rest != 0;) {
            where.most = std::max(where.most, ++where.cellCounts[popLowestCell(rest)]);
        }
    }
    std::stable_sort(where.places.begin(), where.places.end(),
                     [](const WherePlace& a, const WherePlace& b) { return a.count > b.count; });
    answer.elapsedMs = tookSince(start, answer.timings, Step::PLACES_COUNTED);
    where.board = laidBoard(question);
}

void year(const Question& question, Answer& answer) {
    readYear(question, answer);
    answer.found = uncoveredDays(answer.year) == 0;
}

}  // namespace

Answer answerOf(const Question& question) {
    Answer answer{};
    answer.question = question;
    answer.task = question.task;
    switch (question.task) {
    case Task::SOLVE:
        solve(question, answer);
        break;
    case Task::COUNT:
        count(question, answer);
        break;
    case Task::LIST:
        list(question, answer);
        break;
    case Task::HINT:
        hint(question, answer);
        break;
    case Task::CARD:
        card(question, answer);
        break;
    case Task::WHERE:
        where(question, answer);
        break;
    case Task::CALENDAR:
        year(question, answer);
        return answer;
    }
    finish(question, answer);
    return answer;
}

DateAnswer dateAnswerOf(MonthDay date, const Question& question) {
    DateAnswer answer{};
    answer.task = question.task == Task::COUNT ? Task::COUNT : Task::SOLVE;
    answer.options = question.options;
    answer.date = date;
    const std::uint32_t start = platformTickCount();
    if (answer.task == Task::COUNT) {
        answer.count = tableCount(date.month, date.day, question.options);
        answer.found = answer.count != 0;
        answer.elapsedMs = tookSince(start, answer.timings, Step::COUNTED);
    } else {
        PuzzleState puzzle;
        answer.found =
            question.reference
                ? solveDateUsing(puzzle, date.month, date.day, question.options, searchPlacements)
                : solveDate(puzzle, date.month, date.day, question.options);
        answer.elapsedMs = searchedSince(start);
        std::copy(std::begin(puzzle.placements), std::end(puzzle.placements),
                  answer.cover.placements);
        answer.turned = answer.found ? piecesTurnedOver(answer.cover.placements, ALL_PIECES) : 0;
    }
    if (!answer.found && !flips(question.options)) {
        answer.withFlip = tableCount(
            date.month, date.day, static_cast<std::uint16_t>(question.options | OPTION_ALLOW_FLIP));
    }
    return answer;
}

void addTo(Totals& totals, const DateAnswer& answer) {
    for (int part = 0; part < 2; ++part) {
        if (part == 1 && !isCalendarDay(answer.date)) {
            break;
        }
        totals.covers[part] += answer.count;
        totals.covered[part] += answer.found ? 1 : 0;
        totals.uncovered[part] += answer.found ? 0 : 1;
    }
}
