#include "engine/covers.h"

#include "engine/cover_walk.h"
#include "engine/first_cover.h"
#include "engine/regions.h"

namespace {

constexpr int cellsOfPieces(PieceSet pieces) {
    int cells = 0;
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        if (hasPiece(pieces, piece)) {
            cells += cellCount(PIECE_SHAPES[piece]);
        }
    }
    return cells;
}

// True for a question the walk can take: board cells and pieces alone.
constexpr bool isQuestion(Bitboard freeCells, PieceSet pieces) {
    return (freeCells & ~FULL_BOARD) == 0 && (pieces & ~ALL_PIECES) == 0;
}

// The walk never lays more pieces than fill the cells, but it would end a cover with
// pieces still left over: so a question whose sizes differ is answered before it.
constexpr bool sizesMatch(Bitboard freeCells, PieceSet pieces) {
    return cellCount(freeCells) == cellsOfPieces(pieces);
}

std::uint32_t countWith(const PlacementTable& table, Bitboard freeCells, PieceSet pieces) {
    CoverWalk w = startWalk(table, WalkGoal::COUNT);
    walkCovers(w, freeCells | pieceBits(pieces));
    return w.count;
}

}  // namespace

bool countCoversOf(Bitboard freeCells, PieceSet pieces, std::uint16_t options,
                   std::uint32_t& count) {
    if (!isQuestion(freeCells, pieces)) {
        return false;
    }
    count = sizesMatch(freeCells, pieces) ? countWith(placementTableFor(options), freeCells, pieces)
                                          : 0;
    return true;
}

bool listCoversOf(Bitboard freeCells, PieceSet pieces, std::uint16_t options, const Cover& laid,
                  Cover* covers, std::uint32_t capacity, std::uint32_t& listed) {
    if (!isQuestion(freeCells, pieces)) {
        return false;
    }
    CoverWalk w = startWalk(placementTableFor(options), WalkGoal::KEEP_FIRST);
    w.covers = covers;
    w.capacity = capacity;
    // The walk never moves the pieces not asked for: every cover it keeps has them as
    // laid, and they compare alike.
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        w.chosen[piece] = laid.placements[piece];
    }
    if (capacity != 0 && sizesMatch(freeCells, pieces)) {
        walkCovers(w, freeCells | pieceBits(pieces));
    }
    listed = w.kept;
    return true;
}

bool firstCoverOf(Bitboard freeCells, PieceSet pieces, std::uint16_t options, Cover& cover) {
    return isQuestion(freeCells, pieces) && sizesMatch(freeCells, pieces) &&
           findFirstCover(placementTableFor(options), freeCells, pieces, cover);
}

bool coverAtIndexOf(Bitboard freeCells, PieceSet pieces, std::uint16_t options, std::uint32_t index,
                    Cover& cover) {
    if (!isQuestion(freeCells, pieces) || !sizesMatch(freeCells, pieces)) {
        return false;
    }
    // Piece by piece, the covers below each placement in order, until the one that
    // holds the cover sought; then on with the index among its own.
    const PlacementTable& table = placementTableFor(options);
    Cover found{};
    for (PieceSet left = pieces; left != 0;) {
        const int piece = popLowestPiece(left);  // left: the pieces after it
        int chosen = -1;
        for (int i = table.pieceStart[piece]; i < table.pieceStart[piece + 1] && chosen < 0; ++i) {
            const Bitboard cells = table.byPieceCells[i];
            const Bitboard rest = freeCells & ~cells;
            if ((cells & ~freeCells) != 0 || !regionsFit(table, rest, left)) {
                continue;
            }
            const std::uint32_t below = countWith(table, rest, left);
            if (index < below) {
                chosen = i;
            } else {
                index -= below;
            }
        }
        if (chosen < 0) {
            return false;
        }
        found.placements[piece] = table.byPiece[chosen].placement;
        freeCells &= ~table.byPieceCells[chosen];
    }
    if (index != 0) {
        return false;  // no pieces asked for: the one cover is at index 0
    }
    copyPlacements(cover, found.placements, pieces);
    return true;
}

bool randomCoverOf(Bitboard freeCells, PieceSet pieces, std::uint16_t options, SplitMix64& random,
                   Cover& cover) {
    std::uint32_t count = 0;
    if (!countCoversOf(freeCells, pieces, options, count) || count == 0) {
        return false;
    }
    const auto index = static_cast<std::uint32_t>(randomBelow(random, count));
    return coverAtIndexOf(freeCells, pieces, options, index, cover);
}

bool countCovers(std::int32_t month, std::int32_t day, std::uint16_t options,
                 std::uint32_t& count) {
    return isBoardDate(month, day) &&
           countCoversOf(dateFreeCells(month, day), ALL_PIECES, options, count);
}

bool listCovers(std::int32_t month, std::int32_t day, std::uint16_t options, Cover* covers,
                std::uint32_t capacity, std::uint32_t& listed) {
    return isBoardDate(month, day) && listCoversOf(dateFreeCells(month, day), ALL_PIECES, options,
                                                   Cover{}, covers, capacity, listed);
}
