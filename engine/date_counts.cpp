#include "engine/date_counts.h"

#include "engine/cover_walk.h"
#include "engine/regions.h"

namespace {

constexpr Bitboard MONTH_CELLS = FULL_BOARD & (ROW_0 | (ROW_0 << GRID_SIZE));
constexpr Bitboard DAY_CELLS = FULL_BOARD & ~MONTH_CELLS;

// The holes still to choose, one bit each.
constexpr unsigned MONTH_HOLE = 1;
constexpr unsigned DAY_HOLE = 2;
constexpr unsigned BOTH_HOLES = MONTH_HOLE | DAY_HOLE;

constexpr int piecesLeft(Bitboard open) { return cellCount(open & ~FULL_BOARD); }

// True when the region fits once one of the hole cells is taken out of it.
bool fitsWithHoleIn(const PlacementTable& table, Bitboard region, Bitboard holeCells,
                    PieceSet pieces) {
    if (holeCells == 0) {
        return false;
    }
    if (cellCount(region) > RECTANGLE_CELLS + 1) {
        return regionFits(table, region & ~lowestBit(holeCells), pieces);  // only its size counts
    }
    while (holeCells != 0) {
        if (regionFits(table, region & ~popLowestBit(holeCells), pieces)) {
            return true;
        }
    }
    return false;
}

// True when the region fits once a month cell and a day cell are taken out of it.
bool fitsWithBothHoles(const PlacementTable& table, Bitboard region, PieceSet pieces) {
    Bitboard months = region & MONTH_CELLS;
    const Bitboard days = region & DAY_CELLS;
    if (months == 0 || days == 0) {
        return false;
    }
    if (cellCount(region) > RECTANGLE_CELLS + 2) {
        return regionFits(table, region & ~lowestBit(months) & ~lowestBit(days), pieces);
    }
    while (months != 0) {
        if (fitsWithHoleIn(table, region & ~popLowestBit(months), days, pieces)) {
            return true;
        }
    }
    return false;
}

// regionsFit with holes still to choose: false when the regions cannot all fit with
// each hole in one of them. A region that fits as it is takes none.
bool regionsFitWithHoles(const PlacementTable& table, Bitboard freeCells, PieceSet pieces,
                         unsigned pending) {
    unsigned taken = 0;
    while (freeCells != 0) {
        const Bitboard region = regionOf(lowestBit(freeCells), freeCells);
        freeCells &= ~region;
        if (regionFits(table, region, pieces)) {
            continue;
        }
        const unsigned left = pending & ~taken;
        const bool byMonth =
            (left & MONTH_HOLE) != 0 && fitsWithHoleIn(table, region, region & MONTH_CELLS, pieces);
        const bool byDay =
            (left & DAY_HOLE) != 0 && fitsWithHoleIn(table, region, region & DAY_CELLS, pieces);
        if (byMonth && byDay) {
            // Either hole will do: the regions after it decide which is left for them.
            return freeCells == 0 || regionsFitWithHoles(table, freeCells, pieces, MONTH_HOLE) ||
                   regionsFitWithHoles(table, freeCells, pieces, DAY_HOLE);
        }
        if (byMonth) {
            taken |= MONTH_HOLE;
        } else if (byDay) {
            taken |= DAY_HOLE;
        } else if (left == BOTH_HOLES && fitsWithBothHoles(table, region, pieces)) {
            taken = BOTH_HOLES;
        } else {
            return false;
        }
    }
    return true;
}

// Walks below a state met before add up as they did then: once both holes are chosen,
// the number of covers of the rest; once the month is, the numbers for each day.
// Each is kept in a slot of its own by the state's word, and a later state that lands
// on the same slot takes it over.
struct KnownCount {
    Bitboard open;
    std::uint32_t count;
};

struct KnownDays {
    Bitboard open;
    std::uint32_t counts[DAY_COUNT];
};

constexpr int KNOWN_COUNT_BITS = 16;
constexpr int KNOWN_DAYS_BITS = 13;
// Below three pieces left, the walks are shorter than the look-up.
constexpr int FEWEST_PIECES_KEPT = 3;

// Emptied at the start of every count: the placement table may differ.
KnownCount knownCounts[1u << KNOWN_COUNT_BITS];
KnownDays knownDays[1u << KNOWN_DAYS_BITS];

struct DateWalk {
    const PlacementTable* table;
    std::uint32_t (*counts)[DAY_COUNT];
    std::uint32_t* days;  // where the counts of the days add up, once the month is chosen
    int day;              // once chosen
    CoverWalk rest;       // counts the covers below both holes
};

// The month or day on a cell.
int numberAt(Bitboard cell) {
    const int at = lowestCell(cell);
    return labelAt(at / GRID_SIZE, at % GRID_SIZE).number;
}

std::uint32_t coversOfRest(DateWalk& d, Bitboard open) {
    KnownCount* known = nullptr;
    if (piecesLeft(open) >= FEWEST_PIECES_KEPT) {
        known = &knownCounts[hashSlot(open, KNOWN_COUNT_BITS)];
        if (known->open == open) {
            return known->count;
        }
    }
    d.rest.count = 0;
    walkCovers(d.rest, open);
    if (known != nullptr) {
        known->open = open;
        known->count = d.rest.count;
    }
    return d.rest.count;
}

void walkDates(DateWalk& d, Bitboard open, unsigned pending);

// Keeps the cell free as the hole of its kind, if that is still to choose, and walks
// on below.
void takeHole(DateWalk& d, Bitboard open, unsigned pending, Bitboard cell) {
    const unsigned kind = (cell & MONTH_CELLS) != 0 ? MONTH_HOLE : DAY_HOLE;
    const Bitboard rest = open & ~cell;
    if ((pending & kind) == 0 ||
        !regionsFitWithHoles(*d.table, rest & FULL_BOARD, piecesIn(rest), pending & ~kind)) {
        return;
    }
    if (kind == MONTH_HOLE) {
        std::uint32_t* const days = d.days;
        d.days = d.counts[numberAt(cell) - 1];
        walkDates(d, rest, pending & ~kind);
        d.days = days;
    } else {
        const int day = d.day;
        d.day = numberAt(cell);
        walkDates(d, rest, pending & ~kind);
        d.day = day;
    }
}

// The free cells with at most one free neighbour.
constexpr Bitboard loneCells(Bitboard freeCells) {
    const Bitboard left = freeCells << 1;
    const Bitboard right = freeCells >> 1;
    const Bitboard above = freeCells << GRID_SIZE;
    const Bitboard below = freeCells >> GRID_SIZE;
    const Bitboard atLeastTwo =
        (left & right) | ((left | right) & (above | below)) | (above & below);
    return freeCells & ~atLeastTwo;
}

// As in the exact-cover walk, the next cell is a free cell with a single free
// neighbour, or else the lowest free cell; it is a hole or the piece laid on it has
// it as its lowest cell or covers its neighbour. A cell without a free neighbour can
// only be a hole.
void branch(DateWalk& d, Bitboard open, unsigned pending) {
    const Bitboard freeCells = open & FULL_BOARD;
    const Bitboard lone = loneCells(freeCells);
    const Bitboard isolated = lone & ~neighbours(freeCells);
    if (isolated != 0) {
        takeHole(d, open, pending, lowestBit(isolated));
        return;
    }
    const bool atDeadEnd = lone != 0;
    const Bitboard next = lowestBit(atDeadEnd ? lone : freeCells);
    takeHole(d, open, pending, next);
    const int cell = lowestCell(next);
    const PlacementTable& table = *d.table;
    const std::uint16_t* group = &table.cellStart[cell * PIECE_COUNT];
    const Bitboard* masks = table.byCellMask;
    if (atDeadEnd) {
        group = deadEndGroup(table, cell, freeCells);
        masks = table.onSideMask;
    }
    for (PieceSet left = piecesIn(open); left != 0;) {
        const int piece = popLowestPiece(left);
        for (int i = group[piece]; i < group[piece + 1]; ++i) {
            if ((masks[i] & ~open) != 0) {
                continue;
            }
            const Bitboard rest = open & ~masks[i];
            if (regionsFitWithHoles(table, rest & FULL_BOARD, piecesIn(rest), pending)) {
                walkDates(d, rest, pending);
            }
        }
    }
}

void walkDates(DateWalk& d, Bitboard open, unsigned pending) {
    if (pending == 0) {
        d.days[d.day - 1] += coversOfRest(d, open);
        return;
    }
    if (pending != DAY_HOLE || piecesLeft(open) < FEWEST_PIECES_KEPT) {
        branch(d, open, pending);
        return;
    }
    KnownDays& known = knownDays[hashSlot(open, KNOWN_DAYS_BITS)];
    if (known.open != open) {
        std::uint32_t* const days = d.days;
        std::uint32_t below[DAY_COUNT] = {};
        d.days = below;
        branch(d, open, pending);
        d.days = days;
        known.open = open;
        for (int i = 0; i < DAY_COUNT; ++i) {
            known.counts[i] = below[i];
        }
    }
    for (int i = 0; i < DAY_COUNT; ++i) {
        d.days[i] += known.counts[i];
    }
}

}  // namespace

void countCoversOfAllDates(std::uint16_t options, std::uint32_t (&counts)[MONTH_COUNT][DAY_COUNT]) {
    for (auto& days : counts) {
        for (std::uint32_t& count : days) {
            count = 0;
        }
    }
    for (KnownCount& known : knownCounts) {
        known.open = 0;
    }
    for (KnownDays& known : knownDays) {
        known.open = 0;
    }
    const PlacementTable& table = placementTableFor(options);
    DateWalk d{&table, counts, nullptr, 0, startWalk(table, WalkGoal::COUNT)};
    walkDates(d, FULL_BOARD | pieceBits(ALL_PIECES), BOTH_HOLES);
}
