#include "cli/completions.h"

#include "cli/year_table.h"
#include "engine/orientations.h"
#include "engine/random.h"
#include "engine/regions.h"

#include <algorithm>
#include <bit>
#include <vector>

Bitboard openCells(MonthDay date, const LaidPieces& laid) {
    return dateFreeCells(date.month, date.day) & ~laid.cells;
}

PieceSet piecesLeft(const LaidPieces& laid) { return ALL_PIECES & ~laid.pieces; }

std::uint32_t completionCount(MonthDay date, std::uint16_t options, const LaidPieces& laid) {
    if (laid.pieces == 0) {
        return tableCount(date.month, date.day, options);
    }
    std::uint32_t count = 0;
    countCoversOf(openCells(date, laid), piecesLeft(laid), options, count);
    return count;
}

bool firstCompletion(MonthDay date, std::uint16_t options, const LaidPieces& laid, Cover& cover) {
    // The laid placements go in first because the search is given only the pieces left. The
    // caller's cover is therefore overwritten even when the result is false.
    cover = laid.cover;
    return firstCoverOf(openCells(date, laid), piecesLeft(laid), options, cover);
}

Hint hintFor(MonthDay date, std::uint16_t options, const LaidPieces& laid, int wanted,
             std::uint32_t seed) {
    Hint hint{};
    hint.cover = laid.cover;
    const Bitboard open = openCells(date, laid);
    const PieceSet left = piecesLeft(laid);
    SplitMix64 random = seededRandom(seed);
    // A cover drawn at random, as the engine's randomCoverOf draws it, from a count that
    // the year's table gives when no piece is laid, and that is counted only once.
    hint.completions = completionCount(date, options, laid);
    hint.found = hint.completions != 0 &&
                 coverAtIndexOf(open, left, options,
                                static_cast<std::uint32_t>(randomBelow(random, hint.completions)),
                                hint.cover);
    if (!hint.found) {
        return hint;
    }
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        if (hasPiece(left, piece)) {
            hint.order[hint.orderCount++] = piece;
        }
    }
    // Every order alike: each place in turn takes one of the pieces not placed yet.
    for (int i = 0; i + 1 < hint.orderCount; ++i) {
        const int j = i + static_cast<int>(
                              randomBelow(random, static_cast<std::uint64_t>(hint.orderCount - i)));
        const int kept = hint.order[i];
        hint.order[i] = hint.order[j];
        hint.order[j] = kept;
    }
    hint.shownCount = wanted < hint.orderCount ? wanted : hint.orderCount;
    Bitboard shownCells = 0;
    for (int i = 0; i < hint.shownCount; ++i) {
        const int piece = hint.order[i];
        hint.shown |= 1u << piece;
        shownCells |= placementCells(piece, hint.cover.placements[piece]);
    }
    countCoversOf(open & ~shownCells, left & ~hint.shown, options, hint.withShown);
    return hint;
}

PieceSet liftingLeavesCovers(MonthDay date, std::uint16_t options, const LaidPieces& laid,
                             std::uint32_t (&counts)[PIECE_COUNT]) {
    PieceSet leaving = 0;
    const Bitboard open = openCells(date, laid);
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        counts[piece] = 0;
        if (!hasPiece(laid.pieces, piece)) {
            continue;
        }
        const Bitboard cells = placementCells(piece, laid.cover.placements[piece]);
        countCoversOf(open | cells, piecesLeft(laid) | (1u << piece), options, counts[piece]);
        leaving |= counts[piece] != 0 ? 1u << piece : 0;
    }
    return leaving;
}

std::vector<Lift> smallestLifts(MonthDay date, std::uint16_t options, const LaidPieces& laid) {
    std::vector<Lift> lifts;
    if (tableCount(date.month, date.day, options) == 0) {
        return lifts;  // the date alone has none
    }
    const Bitboard open = openCells(date, laid);
    const int laidCount = std::popcount(laid.pieces);
    for (int size = 2; size <= laidCount && lifts.empty(); ++size) {
        // Every set of that many laid pieces: the subsets of the laid ones.
        for (PieceSet lifted = laid.pieces; lifted != 0; lifted = (lifted - 1) & laid.pieces) {
            if (std::popcount(lifted) != size) {
                continue;
            }
            Bitboard cells = 0;
            for (PieceSet rest = lifted; rest != 0;) {
                const int piece = popLowestPiece(rest);
                cells |= placementCells(piece, laid.cover.placements[piece]);
            }
            std::uint32_t count = 0;
            countCoversOf(open | cells, piecesLeft(laid) | lifted, options, count);
            if (count != 0) {
                lifts.push_back(Lift{lifted, count});
            }
        }
    }
    // In the order of the letters: the set with the first piece that only one of two
    // holds comes first.
    std::sort(lifts.begin(), lifts.end(), [](const Lift& a, const Lift& b) {
        const PieceSet differ = a.pieces ^ b.pieces;
        return differ != 0 && hasPiece(a.pieces, lowestPiece(differ));
    });
    return lifts;
}

std::vector<Bitboard> shutInRegions(MonthDay date, std::uint16_t options, const LaidPieces& laid) {
    const Bitboard open = openCells(date, laid);
    Bitboard regions[MOST_REGIONS];
    const int count = unfillableRegions(placementTableFor(options), open, piecesLeft(laid), regions,
                                        MOST_REGIONS);
    std::vector<Bitboard> shutIn(regions, regions + count);
    // A region of more than half the open cells is the rest of the board, not shut in:
    // when smaller ones are ruled out, it is so by their cells, and they are named.
    if (shutIn.size() > 1) {
        std::erase_if(shutIn,
                      [open](Bitboard region) { return 2 * cellCount(region) > cellCount(open); });
    }
    return shutIn;
}

ListPlace placeInList(MonthDay date, std::uint16_t options, const Cover& cover) {
    ListPlace place{0, tableCount(date.month, date.day, options)};
    std::vector<Cover> covers(place.count);
    std::uint32_t listed = 0;
    listCovers(date.month, date.day, options, covers.data(), place.count, listed);
    for (std::uint32_t i = 0; i < listed; ++i) {
        // Two covers count as equal when neither precedes the other. A match at i = 2 gives
        // position 3; without a match the position stays 0.
        if (!coverPrecedes(covers[i], cover) && !coverPrecedes(cover, covers[i])) {
            place.position = i + 1;
            break;
        }
    }
    return place;
}
