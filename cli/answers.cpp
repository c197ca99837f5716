/*
 * Turns a question into a filled answer: answerOf picks a function by task, which does the work
 * and notes its timings. Tasks about one date's board then pass through finish, which adds the
 * laid cells and, without a cover, the facts from noCoverOf; the calendar, found and progress
 * tasks return before it. The functions build on one shared Answer, so order matters: rank fills
 * the year's table that solve then counts from. dateAnswerOf is the shorter path for a single
 * date, with a year table supplied by its caller, and addTo sums such answers.
 */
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

bool anyLaid(const Question& question) { return question.laid.pieces != 0; }

// The options come separately from the question's own, so that noCoverOf can count the same laid
// pieces with turning over allowed.
std::uint32_t completionsOf(const Question& question, std::uint16_t options) {
    return completionCount(question.date, options, question.laid);
}

// The one way a step is timed: how long it took since start, noted under its step.
std::uint32_t tookSince(std::uint32_t start, std::vector<Timing>& timings, Step step) {
    // The unsigned difference stays right when the 32-bit count wraps: from 0xFFFFFFF0 to 0x10 is
    // 0x20, that is 32.
    const std::uint32_t elapsed = platformTickCount() - start;
    timings.push_back(Timing{step, elapsed});
    return elapsed;
}

// The first cover of a date by the engine's search, or with --reference the plain
// one; the engine tells its time itself.
bool searchDate(const Question& question, MonthDay date, Cover& cover) {
    PuzzleState puzzle;
    const bool found =
        question.reference
            ? solveDateUsing(puzzle, date.month, date.day, question.options, searchPlacements)
            : solveDate(puzzle, date.month, date.day, question.options);
    // Copied whether or not a cover was found; only a true result makes these placements a cover.
    std::copy(std::begin(puzzle.placements), std::end(puzzle.placements), cover.placements);
    return found;
}

// The board of the pieces in shown at their places in the cover, those laid by the
// user and those turned over among them.
PlacedBoard boardOf(const Question& question, const Cover& cover, PieceSet shown) {
    return placedBoardOf(cover.placements, shown, question.laid.pieces);
}

// The covers of every pair of the board, from the year's table.
void readYear(const Question& question, Answer& answer) {
    const std::uint32_t start = platformTickCount();
    readYearTable(question.options, answer.year);
    tookSince(start, answer.timings, Step::YEAR_READ);
}

// Each fact is worked out only where it can apply, and the others keep their initial values:
// withFlip only if turning over was not allowed already, the rest only if pieces are laid.
NoCover noCoverOf(const Question& question) {
    NoCover facts{};
    if (!allowsFlip(question.options)) {
        facts.withFlip = completionsOf(
            question, static_cast<std::uint16_t>(question.options | OPTION_ALLOW_FLIP));
    }
    if (anyLaid(question)) {
        facts.leaving =
            liftingLeavesCovers(question.date, question.options, question.laid, facts.counts);
        // The search for the smallest lifts runs only when liftingLeavesCovers answers 0.
        if (facts.leaving == 0) {
            facts.lifts = smallestLifts(question.date, question.options, question.laid);
        }
        facts.shutIn = shutInRegions(question.date, question.options, question.laid);
    }
    return facts;
}

// What every answer about one date knows besides its own: the laid pieces' cells, the
// year's place of a date without laid pieces, and without a cover what else there is.
void finish(const Question& question, Answer& answer) {
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        if ((question.laid.pieces & (1u << piece)) != 0) {
            answer.laidCells[piece] = placementCells(piece, question.laid.cover.placements[piece]);
        }
    }
    // A checked answer is left out: there all pieces were laid, and not found means that this
    // cover is not in the date's list, not that the date has none.
    if (!answer.found && !answer.solve.checked) {
        answer.noCover = noCoverOf(question);
    }
}

// The year's table counts covers of dates without laid pieces, so a question with some laid gets
// no rank. The ranked flag also tells solve that answer.year is filled and may be read.
void rank(const Question& question, Answer& answer) {
    if (!anyLaid(question)) {
        answer.ranked = true;
        readYear(question, answer);
    }
}

// The data folder the question names, or the fault that it names none.
bool dataFolderOf(const Question& question, Answer& answer) {
    // On false the caller must stop before it touches the folder; the fault is already in the
    // answer.
    if (question.dataFolder.empty()) {
        answer.collection.fault =
            CollectionFault{CollectionFault::NO_PLACE, "", 0, question.noDataFolder};
        return false;
    }
    return true;
}

std::uint32_t foundCount(const std::vector<KeptCover>& covers, MonthDay date,
                         std::uint16_t options) {
    return static_cast<std::uint32_t>(foundOn(covers, date, options).size());
}

// A cover checked right into the collection, and how many of the date's are kept now.
void keep(const Question& question, Answer& answer) {
    CollectionAnswer& collection = answer.collection;
    if (!dataFolderOf(question, answer)) {
        return;
    }
    std::vector<KeptCover> covers;
    collection.fault =
        keepCover(question.dataFolder, keptCoverOf(question.date, question.laid.cover),
                  collection.added, covers);
    // The two numbers are set only after keepCover succeeded, since they are taken from the covers
    // it handed back. The total needs no new count: checkLaid has already stored it with the
    // place.
    if (collection.fault.kind == CollectionFault::NONE) {
        collection.found = foundCount(covers, question.date, question.options);
        collection.count = answer.solve.place.count;
    }
}

// Looks the laid cover up in the date's list instead of searching. Position 0 means it is not
// there; any other position makes the answer found, and only then may the cover go into the
// collection.
void checkLaid(const Question& question, Answer& answer) {
    SolveAnswer& solve = answer.solve;
    const std::uint32_t start = platformTickCount();
    solve.place = placeInList(question.date, question.options, question.laid.cover);
    tookSince(start, answer.timings, Step::CHECKED);
    answer.found = solve.place.position != 0;
    // Set for a wrong cover too: it is what keeps finish from calling noCoverOf.
    solve.checked = true;
    solve.cover = question.laid.cover;
    solve.board = boardOf(question, solve.cover, ALL_PIECES);
    if (question.keep && answer.found) {
        keep(question, answer);
    }
}

// Takes one of three ways: all pieces laid are checked, some laid are completed, and none laid
// starts the search for the date. The task is set here because hint also comes this way when
// nothing is left to hint at, and its answer is then a solve answer.
void solve(const Question& question, Answer& answer) {
    answer.task = Task::SOLVE;
    if (question.laid.pieces == ALL_PIECES) {
        checkLaid(question, answer);
        return;
    }
    SolveAnswer& solve = answer.solve;
    // Used only for the completion below; the search for a bare date adds no timing here.
    const std::uint32_t start = platformTickCount();
    if (anyLaid(question)) {
        answer.found = firstCompletion(question.date, question.options, question.laid, solve.cover);
        tookSince(start, answer.timings, answer.found ? Step::COMPLETED : Step::NOT_COMPLETED);
    } else {
        answer.found = searchDate(question, question.date, solve.cover);
    }
    if (!answer.found) {
        // The placements the search left are no board to show; the laid pieces are.
        solve.cover = question.laid.cover;
    }
    // Without a cover only the laid pieces are drawn: with pieces 0 and 2 laid, shown is binary
    // 101.
    const std::uint32_t shown = answer.found ? ALL_PIECES : question.laid.pieces;
    solve.board = boardOf(question, solve.cover, shown);
    // Must come before the count below, which reads the year's table when rank has filled it and
    // walks the completions otherwise.
    rank(question, answer);
    if (answer.found) {
        answer.count = answer.ranked ? countOn(answer.year, question.date)
                                     : completionsOf(question, question.options);
    }
}

// The count is timed before rank runs, so reading the year's table does not add to its time. The
// card task starts from this function as well.
void count(const Question& question, Answer& answer) {
    const std::uint32_t start = platformTickCount();
    answer.count = completionsOf(question, question.options);
    tookSince(start, answer.timings, Step::COUNTED);
    answer.found = answer.count != 0;
    rank(question, answer);
}

void list(const Question& question, Answer& answer) {
    ListAnswer& list = answer.list;
    const std::uint32_t start = platformTickCount();
    // This is the full number, even if the limit cuts the list shorter.
    answer.count = completionsOf(question, question.options);
    answer.found = answer.count != 0;
    // A limit of 0 means no limit. With 64 covers, a limit of 10 gives 10, while 0 or 100 gives
    // 64.
    const std::uint32_t wanted =
        question.limit != 0 && question.limit < answer.count ? question.limit : answer.count;
    // The room must exist before the walk, which writes through a bare pointer and is told the
    // capacity; afterwards the vector is cut to what was really written.
    list.covers.resize(wanted);
    std::uint32_t listed = 0;
    listCoversOf(openCells(question.date, question.laid), piecesLeft(question.laid),
                 question.options, question.laid.cover, list.covers.data(), wanted, listed);
    list.covers.resize(listed);
    for (const Cover& cover : list.covers) {
        list.boards.push_back(boardOf(question, cover, ALL_PIECES));
    }
    tookSince(start, answer.timings, Step::LISTED);
}

// A seed of its own for each run without --seed.
std::uint32_t freshSeed() {
    // The standard allows random_device to repeat the same sequence in each run; the tick count
    // mixed in still changes the seed from one tick to another.
    std::random_device device;
    return static_cast<std::uint32_t>(device() ^ (platformTickCount() * 0x9E3779B9u));
}

void hint(const Question& question, Answer& answer) {
    if (question.laid.pieces == ALL_PIECES) {
        solve(question, answer);  // all eight laid: they are checked
        return;
    }
    HintAnswer& hint = answer.hint;
    // The seed used goes into the answer in both cases, so a drawn one is known afterwards too.
    hint.seed = question.seeded ? question.seed : freshSeed();
    const std::uint32_t start = platformTickCount();
    hint.hint =
        hintFor(question.date, question.options, question.laid, question.hintPieces, hint.seed);
    tookSince(start, answer.timings, Step::HINTED);
    answer.found = hint.hint.found;
    // The laid pieces stay in view beside the hinted ones: laid 00000011 and hinted 00000100 give
    // 00000111. Without a hint the laid pieces stand alone, at the user's own places.
    const std::uint32_t shown = question.laid.pieces | (answer.found ? hint.hint.shown : 0u);
    const Cover& cover = answer.found ? hint.hint.cover : question.laid.cover;
    hint.board = boardOf(question, cover, shown);
    // Other cells are free as well: the date's two are framed.
    hint.board.date = monthCell(question.date.month) | dayCell(question.date.day);
}

// The date's covers in the collection by their numbers in the list, with their boards.
void found(const Question& question, Answer& answer) {
    CollectionAnswer& collection = answer.collection;
    const MonthDay date = question.date;
    // Counted for the bare date: pieces laid in the question do not lower this number.
    answer.count = tableCount(date.month, date.day, question.options);
    answer.found = answer.count != 0;
    collection.count = answer.count;
    if (!answer.found) {
        // Done here because answerOf returns from this task without calling finish.
        answer.noCover = noCoverOf(question);
    }
    std::vector<KeptCover> covers;
    // The order of the two tests matters: without a folder name the right side is not evaluated,
    // so nothing is read and the fault already noted stays.
    if (!dataFolderOf(question, answer) ||
        (collection.fault = readKept(question.dataFolder, covers)).kind != CollectionFault::NONE) {
        return;
    }
    const std::uint32_t start = platformTickCount();
    std::vector<std::pair<std::uint32_t, Cover>> numbered;
    for (const KeptCover& kept : foundOn(covers, date, question.options)) {
        Cover cover;
        placementsOf(kept, question.options, cover);
        numbered.emplace_back(placeInList(date, question.options, cover).position, cover);
    }
    // Compares the numbers alone, as the covers themselves have no order here.
    std::sort(numbered.begin(), numbered.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [number, cover] : numbered) {
        collection.numbers.push_back(number);
        collection.boards.push_back(boardOf(question, cover, ALL_PIECES));
    }
    collection.found = static_cast<std::uint32_t>(numbered.size());
    tookSince(start, answer.timings, Step::LISTED);
}

// The covers found of every pair, beside the year's table.
void progress(const Question& question, Answer& answer) {
    CollectionAnswer& collection = answer.collection;
    // Set whatever follows: this task has no date that could lack a cover. The year's table is
    // read before the folder is tried, so a fault there still leaves the year's counts in the
    // answer.
    answer.found = true;
    readYear(question, answer);
    std::vector<KeptCover> covers;
    if (!dataFolderOf(question, answer) ||
        (collection.fault = readKept(question.dataFolder, covers)).kind != CollectionFault::NONE) {
        return;
    }
    std::vector<KeptCover> counted;
    for (const KeptCover& cover : covers) {
        // A cover kept twice counts once. Each is compared with those counted so far, so the work
        // grows with the square of the collection.
        const bool again = std::any_of(counted.begin(), counted.end(), [&](const KeptCover& each) {
            return sameCover(each, cover);
        });
        // With turning over not allowed, only covers with all pieces face up count.
        if (!again && (allowsFlip(question.options) || faceUp(cover))) {
            counted.push_back(cover);
            // Months and days count from 1, the table from 0: 31 January goes to [0][30].
            ++collection.foundOn[cover.date.month - 1][cover.date.day - 1];
        }
    }
}

// The board with the laid pieces alone, and the date's two cells framed among the
// other free ones.
PlacedBoard laidBoard(const Question& question) {
    const PieceSet laid = question.laid.pieces;
    PlacedBoard board = boardOf(question, question.laid.cover, laid);
    board.date = monthCell(question.date.month) | dayCell(question.date.day);
    return board;
}

void card(const Question& question, Answer& answer) {
    count(question, answer);
    // With nothing laid, count has already read the year through rank; this reads it in the other
    // case, so it is read once either way.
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
    // The bare date's count is room enough, since laid pieces can only reduce the covers; no
    // counting walk is needed first.
    std::vector<Cover> covers(tableCount(question.date.month, question.date.day, question.options));
    std::uint32_t listed = 0;
    listCoversOf(openCells(question.date, question.laid), piecesLeft(question.laid),
                 question.options, question.laid.cover, covers.data(),
                 static_cast<std::uint32_t>(covers.size()), listed);
    answer.count = listed;
    answer.found = listed != 0;
    for (std::uint32_t i = 0; i < listed; ++i) {
        const Cover& cover = covers[i];
        const Bitboard cells = placementCells(where.piece, cover.placements[where.piece]);
        // Places are told apart by the cells they take, not by placement number. The turned-over
        // mark is therefore that of the first cover with those cells.
        const auto place =
            std::find_if(where.places.begin(), where.places.end(),
                         [cells](const WherePlace& known) { return known.cells == cells; });
        if (place != where.places.end()) {
            ++place->count;
        } else {
            where.places.push_back(
                WherePlace{cells, (piecesTurnedOver(cover.placements, bit) & bit) != 0, 1});
        }
        // Adds this cover to each cell the piece takes and keeps the highest count. If one place
        // occurs in 2 covers and another in 1, a cell they share reaches 3.
        for (Bitboard rest = cells; rest != 0;) {
            where.most = std::max(where.most, ++where.cellCounts[popLowestCell(rest)]);
        }
    }
    // Most frequent places first; the stable sort leaves equal counts in the order they were first
    // met.
    std::stable_sort(where.places.begin(), where.places.end(),
                     [](const WherePlace& a, const WherePlace& b) { return a.count > b.count; });
    tookSince(start, answer.timings, Step::PLACES_COUNTED);
    where.board = laidBoard(question);
}

void year(const Question& question, Answer& answer) {
    readYear(question, answer);
    // Found means here that no day of the year is left without a cover.
    answer.found = uncoveredDays(answer.year) == 0;
}

}  // namespace

Answer answerOf(const Question& question) {
    Answer answer{};
    answer.question = question;
    // Only a first value: solve sets the task again, which changes it for a hint with all pieces
    // laid.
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
        // Skips finish, which would take an uncovered day somewhere in the year for a question's
        // date without a cover.
        return answer;
    case Task::FOUND:
        found(question, answer);
        return answer;
    case Task::PROGRESS:
        progress(question, answer);
        return answer;
    }
    finish(question, answer);
    return answer;
}

// Takes the year's table from the caller, so a run over many dates need not read it for each. Any
// task other than the count is answered as a solve.
DateAnswer dateAnswerOf(MonthDay date, const Question& question, const YearCounts& year) {
    DateAnswer answer{};
    answer.task = question.task == Task::COUNT ? Task::COUNT : Task::SOLVE;
    answer.options = question.options;
    answer.date = date;
    const std::uint32_t start = platformTickCount();
    answer.count = tableCount(date.month, date.day, question.options);
    if (answer.task == Task::COUNT) {
        answer.found = answer.count != 0;
        tookSince(start, answer.timings, Step::COUNTED);
        // A pair such as 31 April is on the board but not in the calendar: it gets rank 0, though
        // its band is still looked up.
        answer.rank = isCalendarDay(date) ? rankOn(year, date) : 0;
        answer.band = bandOn(year, date);
    } else {
        Cover cover{};
        answer.found = searchDate(question, date, cover);
        if (answer.found) {
            // Without a cover the board keeps its initial value, since the search's placements
            // then mean nothing.
            answer.board = boardOf(question, cover, ALL_PIECES);
        }
    }
    if (!answer.found && !allowsFlip(question.options)) {
        answer.withFlip = tableCount(
            date.month, date.day, static_cast<std::uint16_t>(question.options | OPTION_ALLOW_FLIP));
    }
    return answer;
}

// Part 0 sums every pair given, part 1 only calendar days. 31 April with 5 covers adds 5 to part 0
// and then leaves the loop; 30 April adds to both.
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
