// The answers of datumstafel-cli. Each is computed from a question alone: no format,
// no colour, no words for a person and no printing. The writers (text, tsv, picture)
// read an answer and nothing else; they never go back to the engine.
#pragma once

#include "cli/board_text.h"
#include "cli/collection.h"
#include "cli/completions.h"
#include "cli/dates.h"
#include "cli/request.h"
#include "cli/year.h"
#include "engine/cover.h"
#include "engine/pieces.h"

#include <cstdint>
#include <vector>

// The steps an answer took, for --debug; the engine's own search tells its time itself.
enum class Step {
    CHECKED,
    COMPLETED,
    NOT_COMPLETED,
    COUNTED,
    LISTED,
    HINTED,
    YEAR_READ,
    PLACES_COUNTED
};

struct Timing {
    Step step;
    std::uint32_t ms;
};

// What is known of a date (with its laid pieces) without a cover: how many covers it
// has when pieces may be turned over, which laid piece, lifted alone, leaves some, and
// else the smallest sets of them that do; and the regions the laid pieces shut in.
struct NoCover {
    std::uint32_t withFlip;  // asked only without --flip
    std::uint32_t leaving;   // bits of the laid pieces whose lifting leaves covers
    std::uint32_t counts[PIECE_COUNT];
    std::vector<Lift> lifts;       // with leaving 0: the smallest sets to lift
    std::vector<Bitboard> shutIn;  // regions no cover of the pieces left can fill
};

// One date solved, or its laid pieces completed, or all eight laid checked.
struct SolveAnswer {
    bool checked;     // all eight were laid: found says whether they are a cover
    ListPlace place;  // and where it stands in the list
    Cover cover;      // the cover found, or the laid pieces where they lie
    // The pieces shown (all with a cover, else those laid) at their cells, those laid
    // by the user and those turned over.
    PlacedBoard board;
};

// Every cover of the date, or the first limit of them, in the order of the search.
struct ListAnswer {
    std::vector<Cover> covers;        // those listed
    std::vector<PlacedBoard> boards;  // boards[i]: the board of covers[i]
};

// Some pieces of a cover chosen at random, where they go, and how many covers hold
// them there.
struct HintAnswer {
    std::uint32_t seed;
    Hint hint;
    // The pieces laid and, with a cover, those of the hint at their cells, those turned
    // over among them, and the date's two cells.
    PlacedBoard board;
};

// The collection: what --keep did, the date's covers found (--found DATUM) or the
// year's (PROGRESS). A fault leaves the rest empty.
struct CollectionAnswer {
    CollectionFault fault;
    bool added;           // --keep: the cover was not kept before
    std::uint32_t found;  // the date's covers found, with the options
    std::uint32_t count;  // and all its covers
    // FOUND: the numbers of the covers found as --list counts them, the lowest first,
    // and their boards.
    std::vector<std::uint32_t> numbers;
    std::vector<PlacedBoard> boards;
    // PROGRESS: the covers found of every pair of the board, with the options.
    std::uint32_t foundOn[MONTH_COUNT][DAY_COUNT];
};

// The day's card: the board with the laid pieces alone and the date's two cells
// framed; the covers are the answer's count, the day's own from its year.
struct CardAnswer {
    PlacedBoard board;
};

// A place of the piece asked about with --where: the cells it covers there, whether it
// lies turned over, and how many covers (with the laid pieces) put it there.
struct WherePlace {
    Bitboard cells;
    bool turned;
    std::uint32_t count;
};

// Every place of the piece in some cover, the most covers first (places with as many
// in the order in which the search meets them), and for each cell of the board how
// many covers put the piece over it. The counts of the places add up to the answer's
// count: every cover puts the piece somewhere.
struct WhereAnswer {
    int piece;
    std::vector<WherePlace> places;
    std::uint32_t cellCounts[GRID_CELL_COUNT];  // by cell index, row * GRID_SIZE + column
    std::uint32_t most;                         // the largest of cellCounts
    PlacedBoard board;                          // the laid pieces, the date framed
};

// The answer to a question about one date, or about the year (--calendar).
struct Answer {
    Question question;
    Task task;            // the question's, but SOLVE for a hint with all eight laid: a check
    bool found;           // the date has a cover (with the laid pieces); the year: every day
    std::uint32_t count;  // COUNT, LIST, CARD, WHERE, SOLVE found: the covers of the date
    std::vector<Timing> timings;
    // The covers of every pair of the year: its rank for a date without laid pieces
    // (ranked), the year of --calendar and the day of a card.
    bool ranked;
    YearCounts year;
    NoCover noCover;                  // without a cover
    Bitboard laidCells[PIECE_COUNT];  // the cells of each laid piece, 0 for the others
    SolveAnswer solve;
    ListAnswer list;
    HintAnswer hint;
    CollectionAnswer collection;
    CardAnswer card;
    WhereAnswer where;
};

Answer answerOf(const Question& question);

// One date of --all: solved or counted.
struct DateAnswer {
    Task task;  // SOLVE or COUNT
    std::uint16_t options;
    MonthDay date;
    bool found;
    std::uint32_t count;     // from the year's table, whatever the task
    PlacedBoard board;       // SOLVE: the cover found, its pieces turned over
    int rank;                // COUNT: the date's rank in the year, 0 for no day of the calendar
    int band;                // and its part of the year (NO_COVER_BAND without a cover)
    std::uint32_t withFlip;  // without a cover and without --flip: the covers with it
    std::vector<Timing> timings;
};

// The date's answer, its rank from the year's counts of the question's options.
DateAnswer dateAnswerOf(MonthDay date, const Question& question, const YearCounts& year);

// Sums over the board's 372 pairs and over the 366 days of the calendar.
struct Totals {
    Task task;
    std::uint16_t options;
    std::uint64_t covers[2];  // [0] every pair, [1] the calendar days
    int covered[2];
    int uncovered[2];
};

void addTo(Totals& totals, const DateAnswer& answer);
