#include "engine/orientations.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The table with turned-over pieces allowed, as drawn: rows top first, # a cell,
// rows separated by /; "=k" is an entry disabled as a repeat of entry k.
// clang-format off
const char* const DRAWN[PIECE_COUNT][ORIENTATION_COUNT] = {
    {"###/###", "##/##/##", "=0", "=1", "=0", "=1", "=0", "=1"},
    {"##./###", "##/##/#.", "###/.##", ".#/##/##", ".##/###", "#./##/##", "###/##.", "##/##/.#"},
    {".###/##..", "#./##/.#/.#", "..##/###.", "#./#./##/.#",
     "###./..##", ".#/.#/##/#.", "##../.###", ".#/##/#./#."},
    {"##/#./##", "###/#.#", "##/.#/##", "#.#/###", "=2", "=3", "=0", "=1"},
    {"##./.#./.##", "..#/###/#..", "=0", "=1", ".##/.#./##.", "#../###/..#", "=4", "=5"},
    {"#../#../###", "###/#../#..", "###/..#/..#", "..#/..#/###", "=3", "=0", "=1", "=2"},
    {"#./##/#./#.", "####/..#.", ".#/.#/##/.#", ".#../####",
     ".#/##/.#/.#", "..#./####", "#./#./##/#.", "####/.#.."},
    {"#./#./#./##", "####/#...", "##/.#/.#/.#", "...#/####",
     ".#/.#/.#/##", "#.../####", "##/#./#./#.", "####/...#"},
};
// clang-format on

Orientation fromDrawing(const std::string& drawing) {
    Orientation o{0, 0, 1};
    int row = 0;
    int column = 0;
    for (const char ch : drawing) {
        if (ch == '/') {
            ++row;
            column = 0;
            continue;
        }
        if (ch == '#') {
            o.cells |= cellAt(row, column);
        }
        ++column;
        o.width = column;
    }
    o.height = row + 1;
    return o;
}

// The table as a value, so that tests can keep several.
struct Table {
    OrientationTable rows;
};

Table built(std::uint16_t options) {
    Table t{};
    buildOrientationTable(t.rows, options);
    return t;
}

void expectTableAsDrawn(const Table& t, bool flipAllowed) {
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        for (int entry = 0; entry < ORIENTATION_COUNT; ++entry) {
            const std::string drawing = DRAWN[piece][entry];
            const Orientation& got = t.rows[piece][entry];
            const std::string where = "piece " + std::to_string(piece) + ", entry " +
                                      std::to_string(entry) + " (" + drawing + ")";
            const bool repeat = drawing[0] == '=';
            // A disabled entry keeps the cells and the height of the entry it repeats.
            const Orientation want =
                repeat ? fromDrawing(DRAWN[piece][drawing[1] - '0']) : fromDrawing(drawing);
            EXPECT_EQ(got.cells, want.cells) << where;
            EXPECT_EQ(got.height, want.height) << where;
            const bool usable = !repeat && (flipAllowed || entry < 4);
            EXPECT_EQ(got.width, usable ? want.width : 0) << where;
        }
    }
}

}  // namespace

TEST(OrientationsTests, TableWithFlipIsAsDrawn) {
    expectTableAsDrawn(built(OPTION_ALLOW_FLIP), true);
}

TEST(OrientationsTests, TableWithoutFlipHasEntriesFourToSevenDisabled) {
    expectTableAsDrawn(built(0), false);
}

TEST(OrientationsTests, OtherOptionBitsChangeNothing) {
    const Table plain = built(0);
    const Table flipped = built(OPTION_ALLOW_FLIP);
    for (const std::uint16_t extra :
         {std::uint16_t{0x0002}, std::uint16_t{0x8000}, std::uint16_t{0xFFFE}}) {
        const Table a = built(extra);
        const Table b = built(static_cast<std::uint16_t>(extra | OPTION_ALLOW_FLIP));
        for (int piece = 0; piece < PIECE_COUNT; ++piece) {
            for (int entry = 0; entry < ORIENTATION_COUNT; ++entry) {
                EXPECT_EQ(a.rows[piece][entry].cells, plain.rows[piece][entry].cells);
                EXPECT_EQ(a.rows[piece][entry].width, plain.rows[piece][entry].width);
                EXPECT_EQ(a.rows[piece][entry].height, plain.rows[piece][entry].height);
                EXPECT_EQ(b.rows[piece][entry].cells, flipped.rows[piece][entry].cells);
                EXPECT_EQ(b.rows[piece][entry].width, flipped.rows[piece][entry].width);
                EXPECT_EQ(b.rows[piece][entry].height, flipped.rows[piece][entry].height);
            }
        }
    }
}

TEST(OrientationsTests, EveryFieldIsWrittenAnew) {
    Orientation row[ORIENTATION_COUNT];
    for (Orientation& o : row) {
        o = Orientation{~Bitboard{0}, 99, 99};
    }
    buildOrientations(row, PIECE_SHAPES[0], 0);
    Orientation clean[ORIENTATION_COUNT]{};
    buildOrientations(clean, PIECE_SHAPES[0], 0);
    for (int entry = 0; entry < ORIENTATION_COUNT; ++entry) {
        EXPECT_EQ(row[entry].cells, clean[entry].cells) << "entry " << entry;
        EXPECT_EQ(row[entry].width, clean[entry].width) << "entry " << entry;
        EXPECT_EQ(row[entry].height, clean[entry].height) << "entry " << entry;
    }
}

TEST(OrientationsTests, ReverseLowBitsReversesAndDropsTheRest) {
    struct Case {
        std::uint8_t value;
        std::int32_t count;
        std::uint8_t result;
    };
    const Case cases[] = {
        {0x0E, 4, 0x07}, {0x0E, 3, 0x03}, {0x01, 8, 0x80}, {0xFF, 8, 0xFF},
        {0x03, 2, 0x03}, {0x06, 3, 0x03}, {0x80, 7, 0x00}, {0x01, 1, 0x01},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(reverseLowBits(c.value, c.count), c.result)
            << "value " << int{c.value} << ", count " << c.count;
    }
}

// The table can be built at compile time; the search's orientations are what they look like.
static_assert([] {
    Orientation r[ORIENTATION_COUNT]{};
    buildOrientations(r, PIECE_SHAPES[2], OPTION_ALLOW_FLIP);
    return r[2].cells == 0x070C && r[2].width == 4 && r[7].height == 4;
}());

// A piece lies turned over in exactly the mirror image's entries that none of its
// rotations repeats: never the rectangle, the U and the V, always the other entries
// 4-7 (the Z's 6 and 7 repeat its 4 and 5, still turned over).
TEST(OrientationsTests, TurnedOverEntriesAreTheMirrorImagesAlone) {
    const char* const letters = "ABCDEFGH";
    const std::uint8_t expected[PIECE_COUNT] = {0, 0xF0, 0xF0, 0, 0xF0, 0, 0xF0, 0xF0};
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        for (int entry = 0; entry < ORIENTATION_COUNT; ++entry) {
            EXPECT_EQ(isTurnedOver(piece, entry), ((expected[piece] >> entry) & 1u) != 0)
                << letters[piece] << " entry " << entry;
        }
    }
}

// The pieces of a set turned over at their placements: only those asked about.
TEST(OrientationsTests, PiecesTurnedOverNamesThoseOfTheSet) {
    // Entries as the first cover of 25 December with turned-over pieces has them.
    const Placement placements[PIECE_COUNT] = {{0, 0, 0}, {4, 3, 5}, {0, 3, 5}, {4, 0, 0},
                                               {1, 4, 4}, {0, 2, 1}, {5, 2, 4}, {2, 0, 4}};
    struct Case {
        std::uint32_t pieces;
        std::uint32_t turned;
    };
    const Case cases[] = {
        {ALL_PIECES, 0b11010110},  // B, C, E, G, H
        {0b00101001, 0},           // A, D, F
        {0b00010000, 0b00010000},  // E alone
        {0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(piecesTurnedOver(placements, c.pieces), c.turned) << c.pieces;
    }
}
