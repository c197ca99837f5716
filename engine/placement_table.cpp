#include "engine/placement_table.h"

#include <cstddef>

namespace {

// Calls visit(piece, orientation index, row, column, cells) for every entry, in the
// order of the plain search, piece 0 first.
template <typename Visit>
constexpr void forEachBoardPlacement(const OrientationTable& table, Visit visit) {
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        for (int o = 0; o < ORIENTATION_COUNT; ++o) {
            const Orientation& entry = table[piece][o];
            if (!isUsable(entry)) {
                continue;
            }
            for (int row = 0; row + entry.height <= BOARD_SIZE; ++row) {
                for (int column = 0; column + entry.width <= BOARD_SIZE; ++column) {
                    const Bitboard cells = cellsAt(entry, row, column);
                    if ((cells & ~FULL_BOARD) == 0) {
                        visit(piece, o, row, column, cells);
                    }
                }
            }
        }
    }
}

// Calls visit(group) for every (cell, side, piece) group of an entry: each of its
// cells of which it covers exactly one neighbour, with the side of that neighbour.
// The walks look at these groups only on a cell with a single free neighbour, where
// an entry that also covers another neighbour of the cell never fits.
template <typename Visit>
constexpr void forEachSideGroup(Bitboard cells, int piece, Visit visit) {
    for (Bitboard left = cells; left != 0;) {
        const int cell = popLowestCell(left);
        int covered = 0;
        int coveredSide = 0;
        for (int side = 0; side < SIDE_COUNT; ++side) {
            if ((cells & neighbourOn(cell, side)) != 0) {
                ++covered;
                coveredSide = side;
            }
        }
        if (covered == 1) {
            visit((cell * SIDE_COUNT + coveredSide) * PIECE_COUNT + piece);
        }
    }
}

// The sizes of a table, worked out at compile time: its entries, its entries by
// covered side, and its largest group of one cell or of one cell and side.
struct TableSize {
    int entries;
    int sideEntries;
    int largestGroup;
};

constexpr TableSize tableSize(std::uint16_t options) {
    OrientationTable orientations{};
    buildOrientationTable(orientations, options);
    TableSize size{};
    int byCell[GRID_CELL_COUNT]{};
    int bySide[GRID_CELL_COUNT * SIDE_COUNT]{};
    forEachBoardPlacement(orientations, [&](int piece, int, int, int, Bitboard cells) {
        ++size.entries;
        ++byCell[lowestCell(cells)];
        forEachSideGroup(cells, piece, [&](int group) {
            ++size.sideEntries;
            ++bySide[group / PIECE_COUNT];
        });
    });
    for (const int n : byCell) {
        size.largestGroup = n > size.largestGroup ? n : size.largestGroup;
    }
    for (const int n : bySide) {
        size.largestGroup = n > size.largestGroup ? n : size.largestGroup;
    }
    return size;
}

constexpr TableSize WITH_FLIP_SIZE = tableSize(OPTION_ALLOW_FLIP);
constexpr TableSize WITHOUT_FLIP_SIZE = tableSize(0);

// 961 and 595 ways of laying the pieces; the indices fit their 16 bits; the walk's
// buffer for one group holds the largest.
static_assert(WITH_FLIP_SIZE.entries == 961 && WITHOUT_FLIP_SIZE.entries == 595);
static_assert(WITH_FLIP_SIZE.sideEntries == 1784 && WITHOUT_FLIP_SIZE.sideEntries == 1072);
static_assert(WITH_FLIP_SIZE.sideEntries < 0x10000);
static_assert(WITH_FLIP_SIZE.largestGroup == CELL_GROUP_CAPACITY &&
              WITHOUT_FLIP_SIZE.largestGroup <= CELL_GROUP_CAPACITY);

// A table and its arrays, of exactly the size of its option word's entries.
template <std::size_t ENTRIES, std::size_t SIDE_ENTRIES>
struct PlacementStore {
    bool filled;
    PlacementTable table;
    BoardPlacement byPiece[ENTRIES];
    Bitboard byPieceCells[ENTRIES];
    BoardPlacement byCell[ENTRIES];
    Bitboard byCellMask[ENTRIES];
    BoardPlacement onSide[SIDE_ENTRIES];
    Bitboard onSideMask[SIDE_ENTRIES];
    Bitboard byPieceMask[ENTRIES];
    std::uint16_t cellEntry[ENTRIES];
    std::uint16_t sideEntry[SIDE_ENTRIES];
};

// Turns counts per group (at start[g + 1]) into the start of each group.
void addUp(std::uint16_t* start, int groups) {
    for (int group = 0; group < groups; ++group) {
        start[group + 1] = static_cast<std::uint16_t>(start[group + 1] + start[group]);
    }
}

// Every entry of the piece order into its groups: by (lowest cell, piece) and by (cell,
// side, piece). Stable: first the size of each group, then each entry into its groups
// in the order of the plain search, which so stays the order within every group.
template <typename Store>
void distributeEntries(Store& s, PlacementTable& t) {
    for (int i = 0; i < t.count; ++i) {
        ++t.cellStart[lowestCell(s.byPieceCells[i]) * PIECE_COUNT + s.byPiece[i].piece + 1];
        forEachSideGroup(s.byPieceCells[i], s.byPiece[i].piece,
                         [&t](int group) { ++t.onSideStart[group + 1]; });
    }
    addUp(t.cellStart, CELL_GROUP_COUNT);
    addUp(t.onSideStart, SIDE_GROUP_COUNT);
    std::uint16_t cellFilled[CELL_GROUP_COUNT]{};
    std::uint16_t sideFilled[SIDE_GROUP_COUNT]{};
    for (int i = 0; i < t.count; ++i) {
        const BoardPlacement e = s.byPiece[i];
        const Bitboard mask = s.byPieceCells[i] | pieceBits(1u << e.piece);
        const int group = lowestCell(s.byPieceCells[i]) * PIECE_COUNT + e.piece;
        const int at = t.cellStart[group] + cellFilled[group]++;
        s.byCell[at] = e;
        s.byCellMask[at] = mask;
        s.byPieceMask[i] = mask;
        s.cellEntry[at] = static_cast<std::uint16_t>(i);
        forEachSideGroup(s.byPieceCells[i], e.piece, [&s, &t, &sideFilled, e, mask, i](int side) {
            const int onSideAt = t.onSideStart[side] + sideFilled[side]++;
            s.onSide[onSideAt] = e;
            s.onSideMask[onSideAt] = mask;
            s.sideEntry[onSideAt] = static_cast<std::uint16_t>(i);
        });
    }
    t.sideCount = t.onSideStart[SIDE_GROUP_COUNT];
}

// Each usable orientation's shape, for naming a region by its shape in one look-up.
void addShapes(PlacementTable& t) {
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        for (const Orientation& entry : t.orientations[piece]) {
            if (!isUsable(entry)) {
                continue;
            }
            const Bitboard key = shapeKey(entry.cells);
            std::uint32_t slot = hashSlot(key, SHAPE_SLOT_BITS);
            while (t.shapes[slot].key != 0) {
                slot = (slot + 1) & ((1u << SHAPE_SLOT_BITS) - 1);
            }
            t.shapes[slot] = PieceShape{key, piece};
        }
    }
}

template <typename Store>
const PlacementTable& filledTable(Store& s, std::uint16_t options) {
    if (s.filled) {
        return s.table;
    }
    PlacementTable& t = s.table;
    t.options = options;
    const OrientationTable& made = orientationTable(options);
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        for (int o = 0; o < ORIENTATION_COUNT; ++o) {
            t.orientations[piece][o] = made[piece][o];
        }
    }
    forEachBoardPlacement(
        t.orientations, [&s, &t](int piece, int o, int row, int column, Bitboard cells) {
            s.byPiece[t.count] = BoardPlacement{
                Placement{static_cast<std::int8_t>(column), static_cast<std::int8_t>(row),
                          static_cast<std::int8_t>(o)},
                static_cast<std::uint8_t>(piece)};
            s.byPieceCells[t.count++] = cells;
            ++t.pieceStart[piece + 1];
        });
    addUp(t.pieceStart, PIECE_COUNT);
    distributeEntries(s, t);
    addShapes(t);
    t.byPiece = s.byPiece;
    t.byPieceCells = s.byPieceCells;
    t.byCell = s.byCell;
    t.byCellMask = s.byCellMask;
    t.onSide = s.onSide;
    t.onSideMask = s.onSideMask;
    t.byPieceMask = s.byPieceMask;
    t.cellEntry = s.cellEntry;
    t.sideEntry = s.sideEntry;
    s.filled = true;
    return t;
}

// Zero until filled, in this one place. Not before main: the Windows program starts
// without the C runtime's start-up code, so no static initialiser of ours ever runs
// there. The program has one thread.
PlacementStore<static_cast<std::size_t>(WITH_FLIP_SIZE.entries),
               static_cast<std::size_t>(WITH_FLIP_SIZE.sideEntries)>
    withFlip;
PlacementStore<static_cast<std::size_t>(WITHOUT_FLIP_SIZE.entries),
               static_cast<std::size_t>(WITHOUT_FLIP_SIZE.sideEntries)>
    withoutFlip;

}  // namespace

const PlacementTable& placementTableFor(std::uint16_t options) {
    return allowsFlip(options) ? filledTable(withFlip, OPTION_ALLOW_FLIP)
                               : filledTable(withoutFlip, 0);
}

PieceMatch identifyPiece(Bitboard cells, std::uint16_t options, BoardPlacement& laid) {
    if (cells == 0 || (cells & ~FULL_BOARD) != 0) {
        return PieceMatch::NO_PIECE;
    }
    // Among all the orientations: an entry of 4-7 is one turned over that none of 0-3
    // repeats.
    const PlacementTable& all = placementTableFor(OPTION_ALLOW_FLIP);
    const std::uint16_t* group = &all.cellStart[lowestCell(cells) * PIECE_COUNT];
    for (int i = group[0]; i < group[PIECE_COUNT]; ++i) {
        if ((all.byCellMask[i] & FULL_BOARD) == cells) {
            const BoardPlacement& e = all.byCell[i];
            laid = e;
            const bool turnedOver = e.placement.orientation >= FIRST_TURNED_OVER;
            return turnedOver && !allowsFlip(options) ? PieceMatch::NEEDS_FLIP : PieceMatch::FOUND;
        }
    }
    return PieceMatch::NO_PIECE;
}
