// Counting and listing every cover of a date; and the same questions, the first cover,
// the one at an index and one at random for any free cells with any of the pieces.
#include "engine/cover_walk.h"
#include "engine/covers.h"
#include "engine/orientations.h"
#include "engine/puzzle.h"
#include "engine/random.h"
#include "engine/regions.h"
#include "tests/support/cover_check.h"
#include "tests/support/date_text.h"
#include "tests/support/fake_platform.h"
#include "tests/support/plain_covers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::vector<Cover> listAll(int month, int day, std::uint16_t options) {
    std::uint32_t count = 0;
    EXPECT_TRUE(countCovers(month, day, options, count));
    std::vector<Cover> covers(count + 1);  // one more than needed: nothing may go there
    std::uint32_t listed = 0;
    EXPECT_TRUE(listCovers(month, day, options, covers.data(),
                           static_cast<std::uint32_t>(covers.size()), listed));
    EXPECT_EQ(listed, count) << dateText(month, day, options);
    covers.resize(listed);
    return covers;
}

PuzzleState stateWith(const Cover& cover, std::uint16_t options) {
    PuzzleState state{};
    buildOrientationTable(state.orientations, options);
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        state.placements[piece] = cover.placements[piece];
    }
    return state;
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
        if (!hasPiece(q.laid, piece)) {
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

// The whole list, cover by cover and in order, against the plain loops run to the end.
TEST(CoversTests, ListIsEveryCoverInThePlainSearchOrder) {
    struct Case {
        int month;
        int day;
        std::uint16_t options;
        std::size_t count;
    };
    const Case cases[] = {
        {1, 1, OPTION_ALLOW_FLIP, 64},
        {1, 1, 0, 2},
        {1, 6, 0, 0},
    };
    for (const Case& c : cases) {
        const std::vector<Cover> expected =
            coversInSearchOrder(dateFreeCells(c.month, c.day), ALL_PIECES, c.options);
        const std::vector<Cover> listed = listAll(c.month, c.day, c.options);
        ASSERT_EQ(listed.size(), c.count) << dateText(c.month, c.day, c.options);
        ASSERT_EQ(expected.size(), c.count) << dateText(c.month, c.day, c.options);
        for (std::size_t i = 0; i < listed.size(); ++i) {
            EXPECT_EQ(coverText(listed[i]), coverText(expected[i]))
                << dateText(c.month, c.day, c.options) << ", cover " << i;
        }
    }
}

// Every combination: the count is the length of the list, the list starts with the
// cover that solveDate finds, and every listed cover is a real one, each after the last.
TEST(CoversTests, EveryDateListsRealDistinctCoversStartingWithTheSolvedOne) {
    resetFakePlatform();
    std::uint32_t totals[2] = {};
    int withoutCover[2] = {};
    for (const std::uint16_t options : {std::uint16_t{0}, OPTION_ALLOW_FLIP}) {
        for (int month = 1; month <= MONTH_COUNT; ++month) {
            for (int day = 1; day <= DAY_COUNT; ++day) {
                const std::string date = dateText(month, day, options);
                const std::vector<Cover> covers = listAll(month, day, options);
                totals[options] += static_cast<std::uint32_t>(covers.size());
                PuzzleState solved{};
                const bool found = solveDate(solved, month, day, options);
                ASSERT_EQ(found, !covers.empty()) << date;
                if (!found) {
                    ++withoutCover[options];
                    continue;
                }
                Cover first{};
                for (int piece = 0; piece < PIECE_COUNT; ++piece) {
                    first.placements[piece] = solved.placements[piece];
                }
                EXPECT_EQ(coverText(covers[0]), coverText(first)) << date;
                for (std::size_t i = 0; i < covers.size(); ++i) {
                    EXPECT_EQ(coverProblem(stateWith(covers[i], options), month, day), "")
                        << date << ", cover " << i;
                    if (i > 0) {
                        EXPECT_TRUE(coverPrecedes(covers[i - 1], covers[i]))
                            << date << ", cover " << i;
                    }
                }
            }
        }
    }
    EXPECT_EQ(withoutCover[0], 61);
    EXPECT_EQ(withoutCover[1], 0);
    EXPECT_EQ(totals[0], 1111u);
    EXPECT_EQ(totals[1], 25061u);
}

// A short buffer gets the first covers of the full list.
TEST(CoversTests, ShortBufferGetsTheFirstCovers) {
    const std::vector<Cover> all = listAll(12, 31, OPTION_ALLOW_FLIP);
    ASSERT_GT(all.size(), 5u);
    for (const std::uint32_t capacity : {0u, 1u, 5u}) {
        Cover covers[5] = {};
        std::uint32_t listed = 99;
        ASSERT_TRUE(listCovers(12, 31, OPTION_ALLOW_FLIP, covers, capacity, listed));
        ASSERT_EQ(listed, capacity);
        for (std::uint32_t i = 0; i < listed; ++i) {
            EXPECT_EQ(coverText(covers[i]), coverText(all[i])) << "capacity " << capacity;
        }
    }
}

TEST(CoversTests, RefusedDatesWriteNothing) {
    const int refused[][2] = {{0, 1}, {13, 1}, {1, 0}, {1, 32}};
    for (const auto& date : refused) {
        std::uint32_t count = 7;
        EXPECT_FALSE(countCovers(date[0], date[1], OPTION_ALLOW_FLIP, count));
        EXPECT_EQ(count, 7u);
        Cover cover{};
        cover.placements[0].orientation = 5;
        std::uint32_t listed = 7;
        EXPECT_FALSE(listCovers(date[0], date[1], OPTION_ALLOW_FLIP, &cover, 1, listed));
        EXPECT_EQ(listed, 7u);
        EXPECT_EQ(cover.placements[0].orientation, 5);
    }
}

// A region of up to six cells must be a piece still left; a larger one must have a
// size that the pieces left can make up.
TEST(CoversTests, RegionsAreRuledOutBySizeAndShape) {
    const PlacementTable& table = placementTableFor(OPTION_ALLOW_FLIP);
    const Bitboard column0 = 0x0101010101ULL;  // #/#/#/#/#: the I, which is no piece
    const Bitboard longL = 0x0301010101ULL;    // #/#/#/#/##: six cells, not the rectangle
    const Bitboard lPiece = 0x03010101ULL;     // #./#./#./##: the L
    const Bitboard rectangle = 0x0707ULL;      // ###/###
    const Bitboard twoApart = lPiece | (lPiece << 4);
    struct Case {
        Bitboard freeCells;
        std::uint32_t pieces;
        bool canBeFilled;
    };
    const Case cases[] = {
        {0, 0, true},
        {lPiece, 1u << 7, true},
        {lPiece, 1u << 6, false},  // only the Y is left
        {column0, ALL_PIECES, false},
        {twoApart, (1u << 7) | (1u << 1), true},  // each region alone could be the L

        {rectangle, 1u << 0, true},
        {rectangle, ALL_PIECES & ~1u, false},  // six cells without the rectangle
        {longL, ALL_PIECES, false},
        {cellAt(3, 3), ALL_PIECES, false},
        {FULL_BOARD & ~monthCell(1) & ~dayCell(1), ALL_PIECES, true},
        {FULL_BOARD & ~monthCell(1) & ~dayCell(1), ALL_PIECES & ~1u,
         false},  // 41 cells, fives only
    };
    for (const Case& c : cases) {
        EXPECT_EQ(regionsFit(table, c.freeCells, c.pieces), c.canBeFilled)
            << std::hex << c.freeCells << " pieces " << c.pieces;
    }
}

// The regions ruled out are named, each whole, lowest first; those that may be filled
// are not, and a buffer too short takes the first and counts them all.
TEST(CoversTests, RegionsRuledOutAreNamed) {
    const PlacementTable& table = placementTableFor(0);
    // 25 January, the P on Apr, Mai, Okt, Nov and Dez: Jun is shut in.
    const Bitboard p = monthCell(4) | monthCell(5) | monthCell(10) | monthCell(11) | monthCell(12);
    const Bitboard open = dateFreeCells(1, 25) & ~p;
    Bitboard regions[MOST_REGIONS] = {};
    ASSERT_EQ(unfillableRegions(table, open, ALL_PIECES & ~(1u << 1), regions, MOST_REGIONS), 1);
    EXPECT_EQ(regions[0], monthCell(6));
    // Feb and Mär shut in as well, between the date's Jan, the P, Aug and Sep: two
    // regions, Feb and Mär first; the 31 cells of the rest may be filled.
    const Bitboard febMar = monthCell(2) | monthCell(3);
    const Bitboard wall = monthCell(8) | monthCell(9);
    EXPECT_EQ(unfillableRegions(table, open & ~wall, ALL_PIECES, regions, MOST_REGIONS), 2);
    EXPECT_EQ(regions[0], febMar);
    EXPECT_EQ(regions[1], monthCell(6));
    Bitboard first = 0;
    EXPECT_EQ(unfillableRegions(table, open & ~wall, ALL_PIECES, &first, 1), 2);
    EXPECT_EQ(first, febMar);
    // A whole date's cells: one region, which the pieces may fill.
    EXPECT_EQ(unfillableRegions(table, dateFreeCells(1, 25), ALL_PIECES, regions, MOST_REGIONS), 0);
    // Six cells shaped as the rectangle, when the rectangle is laid already.
    const Bitboard rectangle = 0x0707ULL;
    EXPECT_EQ(unfillableRegions(table, rectangle, 1u << 0, regions, MOST_REGIONS), 0);
    EXPECT_EQ(unfillableRegions(table, rectangle, 1u << 1, regions, MOST_REGIONS), 1);
}

// Boards with only two pieces left, counted with them and without: the pieces' own
// cells, a board two pieces cannot cover, and two regions apart.
TEST(CoversTests, LastTwoPiecesAreCountedExactly) {
    const PlacementTable& table = placementTableFor(OPTION_ALLOW_FLIP);
    // The rectangle (piece 0) at the top left and the P (piece 1) right of it.
    const Bitboard rectangle =
        cellAt(0, 0) | cellAt(0, 1) | cellAt(0, 2) | cellAt(1, 0) | cellAt(1, 1) | cellAt(1, 2);
    const Bitboard p = cellAt(0, 3) | cellAt(0, 4) | cellAt(1, 3) | cellAt(1, 4) | cellAt(1, 5);
    Cover cover{};
    ASSERT_TRUE(findCover(table, rectangle | p, 0b11, cover));
    EXPECT_EQ(cover.placements[0].row, 0);
    EXPECT_EQ(cover.placements[0].column, 0);
    EXPECT_FALSE(coverExists(table, rectangle | p, 0b101));
    // The same cells moved down into the day rows.
    EXPECT_TRUE(coverExists(table, (rectangle | p) << 24, 0b11));
    // Apart: the rectangle at the top left and a P at the bottom, either piece order.
    const Bitboard farP = p << 32;
    ASSERT_TRUE(findCover(table, rectangle | farP, 0b11, cover));
    EXPECT_EQ(cover.placements[1].row, 4);
    EXPECT_FALSE(coverExists(table, rectangle | (rectangle << 32), 0b11));
}

// Each question with its board and every cover that the plain loops find over the
// pieces not laid.
class CoversQuestionTests : public testing::TestWithParam<Question> {
protected:
    void SetUp() override {
        resetFakePlatform();
        name = questionText(GetParam());
        b = boardFor(GetParam());
        expected = coversInSearchOrder(b.freeCells, b.pieces, GetParam().options, b.laid);
    }

    std::string name;
    Board b{};
    std::vector<Cover> expected;
};

// The count, the whole list, a short list and the first cover are the plain loops'.
TEST_P(CoversQuestionTests, CountListAndFirstAreThoseOfThePlainLoops) {
    const Question& q = GetParam();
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

// Every index gives the cover at that place of the plain loops' list, and the index
// past the end none; a seed draws its index with randomBelow, the same on every
// platform.
TEST_P(CoversQuestionTests, IndexAndRandomCoverAreThoseOfThePlainLoops) {
    const Question& q = GetParam();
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
            EXPECT_EQ(random.state, same.state) << name << ": no cover, yet the generator moved";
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

INSTANTIATE_TEST_SUITE_P(Questions, CoversQuestionTests, testing::ValuesIn(QUESTIONS));

// Questions that are no questions write nothing; cells that the pieces cannot fill
// by their size alone have no cover.
TEST(CoversTests, BadQuestionsWriteNothingAndWrongSizesHaveNoCover) {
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
