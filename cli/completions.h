// The questions about a date with pieces already laid (--piece): its completions,
// the covers of the date that hold every laid piece where it lies; a hint taken from
// one of them at random; which laid piece, lifted, leaves covers again; and where a
// whole cover stands in the list of the date's covers.
//
// Without laid pieces the completions are all covers of the date. Nothing here
// prints; tasks says the answers.
#pragma once

#include "cli/pieces.h"
#include "date/calendar.h"
#include "engine/bitboard.h"
#include "engine/covers.h"

#include <cstdint>
#include <vector>

// The cells the pieces not laid yet have to cover.
Bitboard openCells(MonthDay date, const LaidPieces& laid);

// The pieces not laid yet, one bit per piece index.
PieceSet piecesLeft(const LaidPieces& laid);

// The number of completions.
std::uint32_t completionCount(MonthDay date, std::uint16_t options, const LaidPieces& laid);

// The first completion in the order of the search: the laid pieces where they lie,
// the others placed. False when there is none.
bool firstCompletion(MonthDay date, std::uint16_t options, const LaidPieces& laid, Cover& cover);

// A hint: a completion chosen at random, and its pieces not laid yet in a random
// order, of which the first ones are shown. The same seed gives the same completion
// and the same order on every platform, whatever the number of pieces shown, so that
// a hint of N + 1 pieces shows the N pieces of the hint of N and one more.
struct Hint {
    bool found;                 // false: the date has no completion
    Cover cover;                // the completion
    int order[PIECE_COUNT];     // the pieces not laid yet, in the order they are shown
    int orderCount;             // how many pieces there are in order
    int shownCount;             // the first shownCount of them are shown
    PieceSet shown;             // and as a set
    std::uint32_t completions;  // completions of the date
    std::uint32_t withShown;    // completions that hold the shown pieces where they lie
};

// The hint of up to wanted pieces (1-8; fewer when fewer are left) drawn with the seed.
Hint hintFor(MonthDay date, std::uint16_t options, const LaidPieces& laid, int wanted,
             std::uint32_t seed);

// For each laid piece, how many completions there are when it alone is lifted
// (counts[i] for piece i, 0 for pieces not laid); the bits of the pieces whose lifting
// leaves at least one.
PieceSet liftingLeavesCovers(MonthDay date, std::uint16_t options, const LaidPieces& laid,
                             std::uint32_t (&counts)[PIECE_COUNT]);

// A set of laid pieces whose lifting leaves completions, and how many.
struct Lift {
    PieceSet pieces;
    std::uint32_t count;
};

// When no laid piece lifted alone leaves a completion: every smallest set of laid
// pieces whose lifting leaves some (two pieces or more), in the order of their
// letters; empty when even lifting them all leaves none.
std::vector<Lift> smallestLifts(MonthDay date, std::uint16_t options, const LaidPieces& laid);

// The regions of the cells left open that the pieces not laid cannot fill, lowest
// first, each as its cells: what the laid pieces shut in. A region of more than half
// the open cells is the rest of the board: it is among them only when no other is.
std::vector<Bitboard> shutInRegions(MonthDay date, std::uint16_t options, const LaidPieces& laid);

// Where a cover of the date stands in the list of all its covers, as --list numbers
// them (from 1), and how many there are; position 0 when it is none of them.
struct ListPlace {
    std::uint32_t position;
    std::uint32_t count;
};

ListPlace placeInList(MonthDay date, std::uint16_t options, const Cover& cover);
