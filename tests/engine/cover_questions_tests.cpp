// Covers of any free cells with any of the pieces, against the plain loops run to
// their end; and a piece named by the cells it covers.
#include "engine/covers.h"
#include "engine/placement_table.h"
#include "engine/puzzle.h"
#include "engine/random.h"
#include "tests/support/fake_platform.h"
#include "tests/support/plain_covers.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string coverText(const Cover& cover) {
    std::string text;
    for (const Placement& p : cover.placements) {
        char one[32];
        std::snprintf(one, sizeof one, "(%d,%d,%d)", p.column, p.row, p.orientation);
        text += one;
    }
    return text;
}

// Placements no search would write, so that a piece left alone shows.
Cover untouched() {
    Cover cover{};
    for (Placement& p : cover.placements) {
        p = Placement{5, 5, 7};
    }
    return cover;
}

// A date with some pieces laid where the plain search lays them for another date.
struct Question {
    int month;
    int day;
    std::uint16_t options;
    int laidMonth;
    int laidDay;
    std::uint32_t laid;   // the pieces laid
    std::size_t count;    // covers that complete them
    std::uint32_t drawn;  // the index that seed 2026 draws among them
};

// clang-format off
const Question QUESTIONS[] = {
    {1, 1, OPTION_ALLOW_FLIP, 1, 1, 0, 64, 35},             // nothing laid: the whole date
    {1, 1, 0, 1, 1, 0, 2, 1},
    {12, 31, OPTION_ALLOW_FLIP, 12, 31, 0b10000000, 21, 1}, // one piece of the date's first cover
    {12, 31, OPTION_ALLOW_FLIP, 12, 31, 0b00001000, 18, 1},
    {6, 15, OPTION_ALLOW_FLIP, 6, 15, 0b00000100, 11, 4},
    {5, 20, 0, 5, 20, 0b00011000, 3, 1},                    // two pieces
    {2, 29, OPTION_ALLOW_FLIP, 5, 5, 0b00010100, 0, 0},     // another date's pieces: no completion
    {7, 14, 0, 8, 14, 0b00000011, 0, 0},
    {9, 9, OPTION_ALLOW_FLIP, 9, 9, 0b11111110, 1, 0},      // all but one
    {4, 20, OPTION_ALLOW_FLIP, 4, 20, 0b11111111, 1, 0},    // all eight: the cover itself
};
// clang-format on

struct Board {
    Bitboard freeCells;
    std::uint32_t pieces;
    Cover laid;  // the laid pieces, the others untouched()
};

std::string questionText(const Question& q) {
    return std::to_string(q.month) + "/" + std::to_string(q.day) + (q.options != 0 ? " flip" : "") +
           ", laid " + std::to_string(q.laid) + " from " + std::to_string(q.laidMonth) + "/" +
           std::to_string(q.laidDay);
}

// The free cells the laid pieces leave, the pieces not laid, and where the laid ones lie.
Board boardFor(const Question& q) {
    PuzzleState source{};
    EXPECT_TRUE(solveDate(source, q.laidMonth, q.laidDay, q.options)) << questionText(q);
    Board board{dateFreeCells(q.month, q.day), ALL_PIECES & ~q.laid, untouched()};
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        if ((q.laid & (1u << piece)) == 0) {
            continue;
        }
        const Placement& p = source.placements[piece];
        const Bitboard cells = cellsAt(source.orientations[piece][p.orientation], p.row, p.column);
        EXPECT_EQ(cells & ~board.freeCells, 0u)
            << questionText(q) << ": piece " << piece << " is not on free cells";
        board.freeCells &= ~cells;
        board.laid.placements[piece] = p;
    }
    return board;
}

}  // namespace

// The count, the whole list, a short list and the first cover, against every cover
// that the plain loops find over the pieces not laid.
TEST(cover_questions_tests, CountListAndFirstAreThoseOfThePlainLoops) {
    resetFakePlatform();
    for (const Question& q : QUESTIONS) {
        const std::string name = questionText(q);
        const Board b = boardFor(q);
        const std::vector<Cover> expected =
            coversInSearchOrder(b.freeCells, b.pieces, q.options, b.laid);
        ASSERT_EQ(expected.size(), q.count) << name;

        std::uint32_t count = 99;
        ASSERT_TRUE(countCoversOf(b.freeCells, b.pieces, q.options, count)) << name;
        EXPECT_EQ(count, q.count) << name;

        std::vector<Cover> listed(expected.size() + 1, untouched());
        std::uint32_t written = 99;
        ASSERT_TRUE(listCoversOf(b.freeCells, b.pieces, q.options, b.laid, listed.data(),
                                 static_cast<std::uint32_t>(listed.size()), written));
        ASSERT_EQ(written, expected.size()) << name;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(coverText(listed[i]), coverText(expected[i])) << name << ", cover " << i;
        }
        EXPECT_EQ(coverText(listed[expected.size()]), coverText(untouched())) << name;

        Cover first[2] = {untouched(), untouched()};
        ASSERT_TRUE(listCoversOf(b.freeCells, b.pieces, q.options, b.laid, first, 2, written));
        ASSERT_EQ(written, std::min<std::size_t>(2, expected.size())) << name;
        for (std::uint32_t i = 0; i < written; ++i) {
            EXPECT_EQ(coverText(first[i]), coverText(expected[i])) << name << ", short list " << i;
        }

        Cover one = b.laid;
        EXPECT_EQ(firstCoverOf(b.freeCells, b.pieces, q.options, one), !expected.empty()) << name;
        EXPECT_EQ(coverText(one), coverText(expected.empty() ? b.laid : expected[0])) << name;
    }
}

// Every index gives the cover at that place of the plain loops' list, and the index
// past the end none; a seed draws its index with randomBelow, the same on every
// platform.
TEST(cover_questions_tests, IndexAndRandomCoverAreThoseOfThePlainLoops) {
    resetFakePlatform();
    for (const Question& q : QUESTIONS) {
        const std::string name = questionText(q);
        const Board b = boardFor(q);
        const std::vector<Cover> expected =
            coversInSearchOrder(b.freeCells, b.pieces, q.options, b.laid);
        const auto count = static_cast<std::uint32_t>(expected.size());
        for (std::uint32_t index = 0; index <= count; ++index) {
            Cover cover = b.laid;
            ASSERT_EQ(coverAtIndexOf(b.freeCells, b.pieces, q.options, index, cover), index < count)
                << name << ", index " << index;
            EXPECT_EQ(coverText(cover), coverText(index < count ? expected[index] : b.laid))
                << name << ", index " << index;
        }
        for (const std::uint64_t seed : {0ull, 1ull, 2026ull, 4294967295ull}) {
            SplitMix64 random = seededRandom(seed);
            Cover cover = b.laid;
            ASSERT_EQ(randomCoverOf(b.freeCells, b.pieces, q.options, random, cover), count > 0)
                << name;
            SplitMix64 same = seededRandom(seed);
            if (count == 0) {
                EXPECT_EQ(coverText(cover), coverText(b.laid)) << name;
                EXPECT_EQ(random.state, same.state)
                    << name << ": no cover, yet the generator moved";
                continue;
            }
            const std::uint64_t index = randomBelow(same, count);
            EXPECT_EQ(coverText(cover), coverText(expected[index])) << name << ", seed " << seed;
            EXPECT_EQ(random.state, same.state) << name << ", seed " << seed;
            if (seed == 2026) {
                EXPECT_EQ(index, q.drawn) << name;
            }
        }
    }
}

// The generator's numbers stay below the bound, and each remainder comes about as often.
TEST(cover_questions_tests, RandomBelowStaysBelowItsBoundWithEqualChances) {
    SplitMix64 random = seededRandom(7);
    for (const std::uint64_t bound : {1ull, 2ull, 3ull, 64ull, (1ull << 63) + 1, ~0ull}) {
        for (int i = 0; i < 200; ++i) {
            EXPECT_LT(randomBelow(random, bound), bound) << bound;
        }
    }
    constexpr int DRAWS = 60000;
    int seen[6] = {};
    for (int i = 0; i < DRAWS; ++i) {
        ++seen[randomBelow(random, 6)];
    }
    for (const int times : seen) {
        EXPECT_NEAR(times, DRAWS / 6, DRAWS / 60);
    }
}

// Questions that are no questions write nothing; cells that the pieces cannot fill
// by their size alone have no cover.
TEST(cover_questions_tests, BadQuestionsWriteNothingAndWrongSizesHaveNoCover) {
    const Bitboard date = dateFreeCells(5, 17);
    struct Case {
        Bitboard freeCells;
        std::uint32_t pieces;
        bool isQuestion;
    };
    const Case cases[] = {
        {date | cellAt(0, 6), ALL_PIECES, false},         // no board cell
        {date, ALL_PIECES | (1u << PIECE_COUNT), false},  // no piece
        {date | monthCell(5), ALL_PIECES, true},          // one cell too many
        {date, ALL_PIECES & ~1u, true},                   // six cells too many
        {0, 1u, true},                                    // a piece and no cells
        {cellAt(3, 3), 0, true},                          // a cell and no pieces
    };
    for (const Case& c : cases) {
        std::uint32_t count = 99;
        EXPECT_EQ(countCoversOf(c.freeCells, c.pieces, OPTION_ALLOW_FLIP, count), c.isQuestion);
        EXPECT_EQ(count, c.isQuestion ? 0u : 99u);
        Cover covers[1] = {untouched()};
        std::uint32_t listed = 99;
        EXPECT_EQ(
            listCoversOf(c.freeCells, c.pieces, OPTION_ALLOW_FLIP, Cover{}, covers, 1, listed),
            c.isQuestion);
        EXPECT_EQ(listed, c.isQuestion ? 0u : 99u);
        Cover cover = untouched();
        EXPECT_FALSE(firstCoverOf(c.freeCells, c.pieces, OPTION_ALLOW_FLIP, cover));
        EXPECT_FALSE(coverAtIndexOf(c.freeCells, c.pieces, OPTION_ALLOW_FLIP, 0, cover));
        SplitMix64 random = seededRandom(3);
        EXPECT_FALSE(randomCoverOf(c.freeCells, c.pieces, OPTION_ALLOW_FLIP, random, cover));
        EXPECT_EQ(random.state, 3u);
        EXPECT_EQ(coverText(covers[0]), coverText(untouched()));
        EXPECT_EQ(coverText(cover), coverText(untouched()));
    }
    // No cells and no pieces: the one empty cover.
    std::uint32_t count = 0;
    ASSERT_TRUE(countCoversOf(0, 0, 0, count));
    EXPECT_EQ(count, 1u);
    Cover cover = untouched();
    EXPECT_TRUE(coverAtIndexOf(0, 0, 0, 0, cover));
    EXPECT_FALSE(coverAtIndexOf(0, 0, 0, 1, cover));
    EXPECT_EQ(coverText(cover), coverText(untouched()));
}

// Every orientation of every piece at every place the plain loops put it on the board
// is named back from its cells alone; without turning over, the turned-over ones are
// named with the flip they need.
TEST(cover_questions_tests, EveryPlacementIsNamedFromItsCells) {
    OrientationTable all{};
    buildOrientationTable(all, OPTION_ALLOW_FLIP);
    OrientationTable unturned{};
    buildOrientationTable(unturned, 0);
    int named = 0;
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        for (int o = 0; o < ORIENTATION_COUNT; ++o) {
            if (!isUsable(all[piece][o])) {
                continue;
            }
            for (int row = 0; row < GRID_SIZE; ++row) {
                for (int column = 0; column < GRID_SIZE; ++column) {
                    const Bitboard cells = cellsAt(all[piece][o], row, column);
                    if (row + all[piece][o].height > GRID_SIZE ||
                        column + all[piece][o].width > GRID_SIZE || (cells & ~FULL_BOARD) != 0) {
                        continue;
                    }
                    ++named;
                    const std::string at = "piece " + std::to_string(piece) + " orientation " +
                                           std::to_string(o) + " at " + std::to_string(row) + "," +
                                           std::to_string(column);
                    for (const std::uint16_t options : {std::uint16_t{0}, OPTION_ALLOW_FLIP}) {
                        BoardPlacement laid{};
                        const PieceMatch match = identifyPiece(cells, options, laid);
                        const bool allowed = options != 0 || isUsable(unturned[piece][o]);
                        EXPECT_EQ(match, allowed ? PieceMatch::FOUND : PieceMatch::NEEDS_FLIP)
                            << at;
                        EXPECT_EQ(laid.piece, piece) << at;
                        EXPECT_EQ(laid.placement.orientation, o) << at;
                        EXPECT_EQ(laid.placement.row, row) << at;
                        EXPECT_EQ(laid.placement.column, column) << at;
                    }
                }
            }
        }
    }
    EXPECT_EQ(named, 961);
}

TEST(cover_questions_tests, CellsOfNoPieceNameNone) {
    const Bitboard lPiece = 0x03010101ULL << 16;  // #./#./#./##, in the day rows
    const Bitboard cases[] = {
        0,
        0x0101010101ULL << 16,  // #/#/#/#/#: the I, which is no piece
        0x01010101ULL << 16,    // four cells
        lPiece | cellAt(2, 3),  // the L and a cell apart
        lPiece | cellAt(2, 1),  // the L and a cell beside it
        0x0707ULL << 4,         // the rectangle with a column off the board
        0x0707ULL << 48,        // the rectangle with a row off the board
    };
    for (const Bitboard cells : cases) {
        for (const std::uint16_t options : {std::uint16_t{0}, OPTION_ALLOW_FLIP}) {
            BoardPlacement laid{{1, 2, 3}, 4};
            EXPECT_EQ(identifyPiece(cells, options, laid), PieceMatch::NO_PIECE)
                << std::hex << cells;
            EXPECT_EQ(laid.piece, 4) << std::hex << cells;
            EXPECT_EQ(laid.placement.orientation, 3) << std::hex << cells;
        }
    }
}
