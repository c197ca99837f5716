#include "engine/covers.h"

#include "engine/cover_walk.h"
#include "engine/least_placement.h"
#include "engine/regions.h"

namespace {

// True when the cells, five or six of them, are exactly one placement of a piece left.
// A region's cells are all board cells, so a piece of its shape lies there.
bool isPieceLeft(const PlacementTable& table, Bitboard cells, std::uint32_t pieces) {
    const int piece = pieceOfShape(table, cells);
    return piece >= 0 && (pieces & (1u << piece)) != 0;
}

}  // namespace

bool regionFits(const PlacementTable& table, Bitboard region, std::uint32_t pieces) {
    if (region == 0) {
        return true;
    }
    const int size = cellCount(region);
    if (size < PENTOMINO_CELLS) {
        return false;
    }
    if (size <= RECTANGLE_CELLS) {
        return isPieceLeft(table, region, pieces);
    }
    const int beyondFives = size % PENTOMINO_CELLS;
    return beyondFives == 0 || ((pieces & (1u << RECTANGLE_PIECE)) != 0 &&
                                beyondFives == RECTANGLE_CELLS % PENTOMINO_CELLS);
}

bool regionsFit(const PlacementTable& table, Bitboard freeCells, std::uint32_t pieces) {
    // A free cell without a free neighbour first: it costs no flood fill.
    if ((freeCells & ~neighbours(freeCells)) != 0) {
        return false;
    }
    while (freeCells != 0) {
        const Bitboard region = regionOf(lowestBit(freeCells), freeCells);
        if (!regionFits(table, region, pieces)) {
            return false;
        }
        freeCells &= ~region;
    }
    return true;
}

bool regionsFrom(const PlacementTable& table, Bitboard region, Bitboard freeCells,
                 std::uint32_t pieces) {
    for (;;) {
        if (!regionFits(table, region, pieces)) {
            return false;
        }
        freeCells &= ~region;
        if (freeCells == 0) {
            return true;
        }
        region = regionOf(lowestBit(freeCells), freeCells);
    }
}

bool restFits(const PlacementTable& table, Bitboard freeCells, std::uint32_t pieces,
              bool& oneRegion) {
    oneRegion = false;
    if ((freeCells & ~neighbours(freeCells)) != 0) {
        return false;
    }
    const Bitboard region = regionOf(lowestBit(freeCells), freeCells);
    if (region == freeCells) {
        oneRegion = true;
        return oneRegionFits(table, region, pieces);
    }
    return regionsFrom(table, region, freeCells, pieces);
}

namespace {

constexpr std::uint32_t piecesIn(Bitboard open) {
    return static_cast<std::uint32_t>(open >> PIECE_BIT_SHIFT);
}

// Puts the cover just completed into the sorted buffer, unless it is full and the
// cover comes after all of it.
void keepCover(CoverWalk& w) {
    Cover cover{};
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        cover.placements[piece] = w.chosen[piece];
    }
    std::uint32_t at = w.kept;
    if (at == w.capacity) {
        if (at == 0 || !coverPrecedes(cover, w.covers[at - 1])) {
            return;
        }
        --at;  // the last one drops out
    } else {
        ++w.kept;
    }
    for (; at > 0 && coverPrecedes(cover, w.covers[at - 1]); --at) {
        w.covers[at] = w.covers[at - 1];
    }
    w.covers[at] = cover;
    if (w.kept == w.capacity) {
        w.bounded = true;
        for (int piece = 0; piece < PIECE_COUNT; ++piece) {
            w.boundRank[piece] = placementRank(w.covers[w.kept - 1].placements[piece]);
        }
    }
}

// With two pieces left, the number of ways they cover the free cells, looked up.
// False when the look-up cannot tell: the free cells are not one region, so the two
// pieces do not touch.
bool lookUpLastTwo(CoverWalk& w, Bitboard open) {
    const Bitboard freeCells = open & FULL_BOARD;
    int row = 0;
    int column = 0;
    const Bitboard key = movedToCorner(freeCells, row, column) | (open & ~FULL_BOARD);
    const PairCover* entry = findPairCover(*w.pairs, key);
    if (entry == nullptr) {
        // A region made of two pieces has them touching, and so would be in the table.
        return regionOf(lowestBit(freeCells), freeCells) == freeCells;
    }
    w.count += entry->count;
    return true;
}

}  // namespace

void walkCovers(CoverWalk& w, Bitboard open) { walkCoversIn(w, open, false); }

void walkCoversIn(CoverWalk& w, Bitboard open, bool oneRegion) {
    const Bitboard freeCells = open & FULL_BOARD;
    if (freeCells == 0) {
        ++w.count;
        if (w.goal == WalkGoal::FIND_ONE) {
            w.done = true;
        } else if (w.goal == WalkGoal::KEEP_FIRST) {
            keepCover(w);
        }
        return;
    }
    // Counting takes the last two pieces from the two-piece table. Listing needs every
    // cover in its own order; and a search for one cover walks them too: as quick as
    // the look-up, whose slots, spread over a quarter or half a megabyte, are seldom in
    // the cache when a single search starts.
    if (w.goal == WalkGoal::COUNT && cellCount(open & ~FULL_BOARD) == 2 && lookUpLastTwo(w, open)) {
        return;
    }
    // With a full buffer, the pieces before the first one left are where they stay in
    // every cover below: a cover can only come before the buffer's last one if they
    // come before its pieces, or are its pieces and the first piece left goes no later
    // than in it.
    int limitedPiece = -1;
    int rankLimit = 0;
    if (w.bounded) {
        const int firstLeft = lowestPiece(piecesIn(open));
        int piece = 0;
        for (; piece < firstLeft; ++piece) {
            const int rank = placementRank(w.chosen[piece]);
            if (rank != w.boundRank[piece]) {
                if (rank > w.boundRank[piece]) {
                    return;
                }
                break;
            }
        }
        if (piece == firstLeft) {
            limitedPiece = firstLeft;
            rankLimit = w.boundRank[firstLeft];
        }
    }
    const PlacementTable& table = *w.table;
    NextEntries next;
    findNextEntries(table, open, next);
    for (int k = 0; k < next.count; ++k) {
        const int i = next.fitting[k];
        const BoardPlacement& e = next.entries[i];
        if (e.piece == limitedPiece && placementRank(e.placement) > rankLimit) {
            continue;
        }
        const Bitboard rest = open & ~next.masks[i];
        bool restIsOne = false;
        if (!restFitsAfter(table, rest & FULL_BOARD, piecesIn(rest), next.masks[i] & FULL_BOARD,
                           oneRegion, restIsOne)) {
            continue;
        }
        w.chosen[e.piece] = e.placement;
        walkCoversIn(w, rest, restIsOne);
        if (w.done) {
            return;
        }
    }
}

CoverWalk startWalk(const PlacementTable& table, WalkGoal goal) {
    CoverWalk w{};
    w.table = &table;
    w.pairs = goal == WalkGoal::COUNT ? &pairTableFor(table) : nullptr;
    w.goal = goal;
    return w;
}

bool coverPrecedes(const Cover& a, const Cover& b) {
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        const int rankA = placementRank(a.placements[piece]);
        const int rankB = placementRank(b.placements[piece]);
        if (rankA != rankB) {
            return rankA < rankB;
        }
    }
    return false;
}

bool coverExists(const PlacementTable& table, Bitboard freeCells, std::uint32_t pieces) {
    Cover cover{};
    return findCover(table, freeCells, pieces, cover);
}

bool findCover(const PlacementTable& table, Bitboard freeCells, std::uint32_t pieces,
               Cover& cover) {
    CoverWalk w = startWalk(table, WalkGoal::FIND_ONE);
    walkCovers(w, freeCells | pieceBits(pieces));
    if (!w.done) {
        return false;
    }
    for (std::uint32_t left = pieces; left != 0;) {
        const int placed = popLowestPiece(left);
        cover.placements[placed] = w.chosen[placed];
    }
    return true;
}

bool findFirstCover(const PlacementTable& table, Bitboard freeCells, std::uint32_t pieces,
                    Cover& cover) {
    // known: a cover with the pieces chosen so far where they lie, once there is one.
    // The answer for a piece never lies after its place in known, so the placements
    // after it are never tried, and reaching it needs no test. Below each placement of
    // the first piece, one walk asks for the cover with the second piece at its least
    // place: on the first placement that has a cover, that place is the second piece's
    // answer, and none of its placements before it is tried either.
    Cover known{};
    bool haveKnown = false;
    int settled = -1;  // the piece whose place in known is its answer
    Cover first{};
    for (std::uint32_t left = pieces; left != 0;) {
        const int piece = popLowestPiece(left);  // left: the pieces after it
        const int knownRank = haveKnown ? placementRank(known.placements[piece]) : -1;
        int chosen = -1;
        for (int i = table.pieceStart[piece]; i < table.pieceStart[piece + 1]; ++i) {
            const Placement& p = table.byPiece[i].placement;
            if (placementRank(p) == knownRank) {
                chosen = i;
                break;
            }
            if (piece == settled) {
                continue;
            }
            const Bitboard cells = table.byPieceCells[i];
            const Bitboard rest = freeCells & ~cells;
            if ((cells & ~freeCells) != 0 || !regionsFit(table, rest, left)) {
                continue;
            }
            const bool covered = !haveKnown && left != 0
                                     ? findLeastPlacementCover(table, rest, left, lowestPiece(left),
                                                               PLACEMENT_RANK_END, known)
                                     : findCover(table, rest, left, known);
            if (covered) {
                settled = haveKnown ? -1 : lowestPiece(left);
                known.placements[piece] = p;
                haveKnown = true;
                chosen = i;
                break;
            }
        }
        if (chosen < 0) {
            // Only the first piece can get here: every later one has its place in known.
            return false;
        }
        first.placements[piece] = table.byPiece[chosen].placement;
        freeCells &= ~table.byPieceCells[chosen];
    }
    if (freeCells != 0) {
        return false;  // no pieces asked for, and cells left
    }
    for (std::uint32_t left = pieces; left != 0;) {
        const int piece = popLowestPiece(left);
        cover.placements[piece] = first.placements[piece];
    }
    return true;
}

namespace {

constexpr int cellsOfPieces(std::uint32_t pieces) {
    int cells = 0;
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        if ((pieces & (1u << piece)) != 0) {
            cells += cellCount(PIECE_SHAPES[piece]);
        }
    }
    return cells;
}

// True for a question the walk can take: board cells and pieces alone.
constexpr bool isQuestion(Bitboard freeCells, std::uint32_t pieces) {
    return (freeCells & ~FULL_BOARD) == 0 && (pieces & ~ALL_PIECES) == 0;
}

// The walk never lays more pieces than fill the cells, but it would end a cover with
// pieces still left over: so a question whose sizes differ is answered before it.
constexpr bool sizesMatch(Bitboard freeCells, std::uint32_t pieces) {
    return cellCount(freeCells) == cellsOfPieces(pieces);
}

std::uint32_t countWith(const PlacementTable& table, Bitboard freeCells, std::uint32_t pieces) {
    CoverWalk w = startWalk(table, WalkGoal::COUNT);
    walkCovers(w, freeCells | pieceBits(pieces));
    return w.count;
}

}  // namespace

bool countCoversOf(Bitboard freeCells, std::uint32_t pieces, std::uint16_t options,
                   std::uint32_t& count) {
    if (!isQuestion(freeCells, pieces)) {
        return false;
    }
    count = sizesMatch(freeCells, pieces) ? countWith(placementTableFor(options), freeCells, pieces)
                                          : 0;
    return true;
}

bool listCoversOf(Bitboard freeCells, std::uint32_t pieces, std::uint16_t options,
                  const Cover& laid, Cover* covers, std::uint32_t capacity, std::uint32_t& listed) {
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

bool firstCoverOf(Bitboard freeCells, std::uint32_t pieces, std::uint16_t options, Cover& cover) {
    return isQuestion(freeCells, pieces) && sizesMatch(freeCells, pieces) &&
           findFirstCover(placementTableFor(options), freeCells, pieces, cover);
}

bool coverAtIndexOf(Bitboard freeCells, std::uint32_t pieces, std::uint16_t options,
                    std::uint32_t index, Cover& cover) {
    if (!isQuestion(freeCells, pieces) || !sizesMatch(freeCells, pieces)) {
        return false;
    }
    // Piece by piece, the covers below each placement in order, until the one that
    // holds the cover sought; then on with the index among its own.
    const PlacementTable& table = placementTableFor(options);
    Cover found{};
    for (std::uint32_t left = pieces; left != 0;) {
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
    for (std::uint32_t left = pieces; left != 0;) {
        const int piece = popLowestPiece(left);
        cover.placements[piece] = found.placements[piece];
    }
    return true;
}

bool randomCoverOf(Bitboard freeCells, std::uint32_t pieces, std::uint16_t options,
                   SplitMix64& random, Cover& cover) {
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
