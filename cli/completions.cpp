#include "cli/completions.h"

#include "cli/year_table.h"
#include "engine/orientations.h"
#include "engine/random.h"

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

ListPlace placeInList(MonthDay date, std::uint16_t options, const Cover& cover) {
    ListPlace place{0, tableCount(date.month, date.day, options)};
    std::vector<Cover> covers(place.count);
    std::uint32_t listed = 0;
    listCovers(date.month, date.day, options, covers.data(), place.count, listed);
    for (std::uint32_t i = 0; i < listed; ++i) {
        if (!coverPrecedes(covers[i], cover) && !coverPrecedes(cover, covers[i])) {
            place.position = i + 1;
            break;
        }
    }
    return place;
}
