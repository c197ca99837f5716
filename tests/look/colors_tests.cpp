#include "look/colors.h"

#include "look/piece_letters.h"
#include "tests/support/colour_vision.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The least difference the date's cells keep from what lies beside them, for every eye.
constexpr double DATE_APART = 20;

struct Neighbour {
    std::string name;
    Rgb color;
};

// What a date cell can lie beside: the base, a free cell, a terminal's dark background,
// every piece and, on the heat map of --where, every part of the year.
std::vector<Neighbour> dateNeighbours() {
    std::vector<Neighbour> neighbours = {
        {"base", BOARD_BASE_COLOR}, {"white", RGB_WHITE}, {"black", RGB_BLACK}};
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        neighbours.push_back({std::string("piece ") + pieceLetter(piece), PIECE_COLORS[piece]});
    }
    for (int band = 0; band < RANK_BAND_COUNT; ++band) {
        neighbours.push_back({"part " + std::to_string(band), RANK_BAND_COLORS[band]});
    }
    return neighbours;
}

TEST(ColorsTests, TheDateStandsApartForEveryEye) {
    for (const Vision vision : VISIONS) {
        for (const Neighbour& neighbour : dateNeighbours()) {
            EXPECT_GE(seenDifference(DATE_CELL_COLOR, neighbour.color, vision), DATE_APART)
                << visionName(vision) << " " << neighbour.name;
        }
    }
}

// The simulation keeps greys as they are and sees what people with red-green colour
// blindness report of colours like the board's: turquoise beside white, pink beside
// the grey base, olive yellow beside green, all far apart for normal eyes.
struct Confusion {
    Rgb a;
    Rgb b;
    Vision vision;
    double below;
};

TEST(ColorsTests, TheSimulationSeesRedGreenConfusions) {
    for (const Vision vision : VISIONS) {
        for (const int level : {0, 96, 192, 255}) {
            const auto grey = static_cast<std::uint8_t>(level);
            const SeenColor seen = seenAs(Rgb{grey, grey, grey}, vision);
            EXPECT_NEAR(seen.red, level, 0.5) << visionName(vision);
            EXPECT_NEAR(seen.green, level, 0.5) << visionName(vision);
            EXPECT_NEAR(seen.blue, level, 0.5) << visionName(vision);
        }
    }
    const Rgb turquoise = PIECE_COLORS[1];
    const Rgb oliveYellow = PIECE_COLORS[3];
    const Rgb green = PIECE_COLORS[4];
    const Rgb palePink{255, 200, 210};
    const Confusion confusions[] = {
        {turquoise, RGB_WHITE, Vision::PROTAN, 12},
        {palePink, BOARD_BASE_COLOR, Vision::PROTAN, 7},
        {palePink, BOARD_BASE_COLOR, Vision::DEUTAN, 11},
        {oliveYellow, green, Vision::PROTAN, 16},
    };
    for (const Confusion& c : confusions) {
        EXPECT_LT(seenDifference(c.a, c.b, c.vision), c.below) << visionName(c.vision);
        EXPECT_GT(seenDifference(c.a, c.b, Vision::NORMAL), 20);
    }
}

}  // namespace
