// The questions about a date with laid pieces, as datumstafel-cli asks them: the
// pieces read from their labels, then completions, hints, the pieces to lift and the
// place of a whole cover in the list, each against the plain loops run to their end.
#include "cli/completions.h"

#include "engine/options.h"
#include "engine/orientations.h"
#include "engine/random.h"
#include "look/piece_letters.h"
#include "tests/support/fake_platform.h"
#include "tests/support/plain_covers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <string>
#include <vector>

namespace {

bool samePlacement(const Placement& a, const Placement& b) {
    return a.column == b.column && a.row == b.row && a.orientation == b.orientation;
}

// A date with the pieces the user laid, as --piece names them.
struct Board {
    int month;
    int day;
    std::uint16_t options;
    std::vector<std::string_view> pieces;
    std::size_t completions;
};

// clang-format off
const Board BOARDS[] = {
    // nothing laid, then the date with the most covers
    {12, 24, 0,                 {}, 3},
    {1,  25, OPTION_ALLOW_FLIP, {}, 216},
    // laid pieces, in labels as the board prints them and as people write them
    {12, 24, 0,                 {"16,17,18,23,25"}, 1},
    {12, 24, OPTION_ALLOW_FLIP, {"jan, FEB ,märz,Jul.,aug,SEPTEMBER"}, 6},
    {1,  25, OPTION_ALLOW_FLIP, {"22,23,24,29,30,31", "Okt,Nov,5,11,12"}, 3},
    // no completion, and a date without any cover
    {12, 24, 0,                 {"Jan,Feb,Mär,Jul,Aug,Sep", "15,22,29,30,31", "14,20,21,27,28"}, 0},
    {1,  6,  0,                 {"Feb,Mär,Apr,Aug,Sep,Okt"}, 0},
};
// clang-format on

std::string boardName(const Board& b) {
    std::string name =
        std::to_string(b.month) + "/" + std::to_string(b.day) + (b.options != 0 ? " flip" : "");
    for (const std::string_view list : b.pieces) {
        name += " --piece=" + std::string(list);
    }
    return name;
}

LaidPieces laidOn(const Board& b) {
    const PieceReading reading = readLaidPieces(b.pieces, MonthDay{b.month, b.day}, b.options);
    EXPECT_TRUE(reading.understood) << boardName(b) << ": " << reading.refusal.message;
    return reading.laid;
}

std::vector<Cover> plainCompletions(const Board& b, const LaidPieces& laid) {
    const MonthDay date{b.month, b.day};
    return coversInSearchOrder(openCells(date, laid), piecesLeft(laid), b.options, laid.cover);
}

}  // namespace

// The labels name the pieces where they lie: the count and the first completion are
// those of the plain loops over the pieces not laid, the laid ones where they lie.
TEST(CliCompletionsTests, CountAndFirstAreThoseOfThePlainLoops) {
    resetFakePlatform();
    for (const Board& b : BOARDS) {
        const LaidPieces laid = laidOn(b);
        EXPECT_EQ(std::popcount(laid.pieces), static_cast<int>(b.pieces.size())) << boardName(b);
        const std::vector<Cover> expected = plainCompletions(b, laid);
        ASSERT_EQ(expected.size(), b.completions) << boardName(b);
        const MonthDay date{b.month, b.day};
        EXPECT_EQ(completionCount(date, b.options, laid), b.completions) << boardName(b);
        Cover first{};
        ASSERT_EQ(firstCompletion(date, b.options, laid, first), !expected.empty()) << boardName(b);
        if (!expected.empty()) {
            EXPECT_EQ(coverText(first), coverText(expected[0])) << boardName(b);
        }
    }
}

// A hint is one of the completions, its pieces not laid in some order, the first of
// them shown, and the count of the completions that hold them there. More pieces
// wanted show more of the same order of the same cover.
TEST(CliCompletionsTests, HintIsACompletionAndCountsTheCoversWithItsPieces) {
    resetFakePlatform();
    for (const Board& b : BOARDS) {
        const LaidPieces laid = laidOn(b);
        const std::vector<Cover> expected = plainCompletions(b, laid);
        const MonthDay date{b.month, b.day};
        const int left = PIECE_COUNT - std::popcount(laid.pieces);
        for (const std::uint32_t seed : {0u, 1u, 42u, 4294967295u}) {
            const std::string name = boardName(b) + ", seed " + std::to_string(seed);
            const Hint whole = hintFor(date, b.options, laid, PIECE_COUNT, seed);
            ASSERT_EQ(whole.found, !expected.empty()) << name;
            if (!whole.found) {
                continue;
            }
            EXPECT_TRUE(
                std::any_of(expected.begin(), expected.end(),
                            [&](const Cover& c) { return coverText(c) == coverText(whole.cover); }))
                << name << ": " << coverText(whole.cover) << " is no completion";
            // The cover the engine draws with the same seed, whether the count behind the
            // draw came from the year's table or was counted.
            SplitMix64 random = seededRandom(seed);
            Cover drawn = laid.cover;
            ASSERT_TRUE(
                randomCoverOf(openCells(date, laid), piecesLeft(laid), b.options, random, drawn))
                << name;
            EXPECT_EQ(coverText(whole.cover), coverText(drawn)) << name;
            ASSERT_EQ(whole.orderCount, left) << name;
            std::vector<int> order(whole.order, whole.order + whole.orderCount);
            std::sort(order.begin(), order.end());
            for (int i = 0, piece = 0; piece < PIECE_COUNT; ++piece) {
                if (!hasPiece(laid.pieces, piece)) {
                    EXPECT_EQ(order[static_cast<std::size_t>(i++)], piece)
                        << name << ": the order misses a piece";
                }
            }
            for (int wanted = 1; wanted <= PIECE_COUNT; ++wanted) {
                const Hint hint = hintFor(date, b.options, laid, wanted, seed);
                const std::string what = name + ", " + std::to_string(wanted) + " wanted";
                ASSERT_TRUE(hint.found) << what;
                EXPECT_EQ(coverText(hint.cover), coverText(whole.cover)) << what;
                ASSERT_EQ(hint.shownCount, std::min(wanted, left)) << what;
                std::uint32_t shown = 0;
                for (int i = 0; i < hint.orderCount; ++i) {
                    EXPECT_EQ(hint.order[i], whole.order[i]) << what;
                    shown |= i < hint.shownCount ? 1u << hint.order[i] : 0;
                }
                EXPECT_EQ(hint.shown, shown) << what;
                EXPECT_EQ(hint.completions, expected.size()) << what;
                const auto holding =
                    std::count_if(expected.begin(), expected.end(), [&](const Cover& c) {
                        for (int piece = 0; piece < PIECE_COUNT; ++piece) {
                            if (hasPiece(shown, piece) &&
                                !samePlacement(c.placements[piece], hint.cover.placements[piece])) {
                                return false;
                            }
                        }
                        return true;
                    });
                EXPECT_EQ(hint.withShown, static_cast<std::uint32_t>(holding)) << what;
            }
        }
    }
}

// One seed, one hint, natively and under Wine alike: the cover and the order drawn
// are fixed numbers of the generator's definition.
TEST(CliCompletionsTests, SeedGivesTheSameHintOnEveryPlatform) {
    resetFakePlatform();
    const Hint hint = hintFor(MonthDay{1, 25}, OPTION_ALLOW_FLIP, LaidPieces{}, 3, 2026);
    ASSERT_TRUE(hint.found);
    EXPECT_EQ(coverText(hint.cover), "(0,2,0)(0,0,4)(4,2,5)(0,5,3)(3,1,4)(3,0,1)(0,4,7)(5,2,4)");
    std::string order;
    for (int i = 0; i < hint.orderCount; ++i) {
        order += pieceLetter(hint.order[i]);
    }
    EXPECT_EQ(order, "FACEHBDG");
    EXPECT_EQ(hint.shown, 0b100101u);  // F, A and C
    EXPECT_EQ(hint.completions, 216u);
    EXPECT_EQ(hint.withShown, 1u);
}

// Lifting a laid piece leaves the completions of the others: the count for each laid
// piece is that of the plain loops with its cells and itself given back.
TEST(CliCompletionsTests, LiftingAPieceCountsTheCoversOfTheOthers) {
    resetFakePlatform();
    for (const Board& b : BOARDS) {
        const LaidPieces laid = laidOn(b);
        const MonthDay date{b.month, b.day};
        std::uint32_t counts[PIECE_COUNT];
        const std::uint32_t leaving = liftingLeavesCovers(date, b.options, laid, counts);
        for (int piece = 0; piece < PIECE_COUNT; ++piece) {
            const std::string name = boardName(b) + ", piece " + std::to_string(piece);
            if (!hasPiece(laid.pieces, piece)) {
                EXPECT_EQ(counts[piece], 0u) << name;
                continue;
            }
            LaidPieces lifted = laid;
            lifted.pieces &= ~(1u << piece);
            lifted.cells &= ~placementCells(piece, laid.cover.placements[piece]);
            const std::size_t expected = plainCompletions(b, lifted).size();
            EXPECT_EQ(counts[piece], expected) << name;
            EXPECT_EQ(hasPiece(leaving, piece), expected != 0) << name;
        }
    }
    // The one laid piece that keeps 24 December from being covered.
    std::uint32_t counts[PIECE_COUNT];
    EXPECT_EQ(liftingLeavesCovers(MonthDay{12, 24}, 0, laidOn(BOARDS[5]), counts), 0b10u);
}

// Every cover of a date, laid piece by piece from its labels, stands where --list
// puts it.
TEST(CliCompletionsTests, WholeCoverIsFoundAtItsPlaceInTheList) {
    resetFakePlatform();
    for (const Board& b : {BOARDS[0], BOARDS[1]}) {
        const MonthDay date{b.month, b.day};
        const std::vector<Cover> covers = plainCompletions(b, LaidPieces{});
        for (std::size_t i = 0; i < covers.size(); ++i) {
            std::vector<std::string> lists;
            for (int piece = PIECE_COUNT - 1; piece >= 0; --piece) {  // in any order
                lists.push_back(pieceArgument(placementCells(piece, covers[i].placements[piece])));
            }
            const std::vector<std::string_view> views(lists.begin(), lists.end());
            const PieceReading reading = readLaidPieces(views, date, b.options);
            ASSERT_TRUE(reading.understood)
                << boardName(b) << ", cover " << i << ": " << reading.refusal.message;
            EXPECT_EQ(reading.laid.pieces, ALL_PIECES);
            EXPECT_EQ(coverText(reading.laid.cover), coverText(covers[i]))
                << boardName(b) << ", cover " << i;
            const ListPlace place = placeInList(date, b.options, reading.laid.cover);
            EXPECT_EQ(place.position, i + 1) << boardName(b);
            EXPECT_EQ(place.count, covers.size()) << boardName(b);
        }
    }
}
