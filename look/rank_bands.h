// The parts of the year by difficulty, as the calendar colours and names them: the
// days that have a cover, in the order of their ranks, cut into RANK_BAND_COUNT parts
// of equal size; days with the same number of covers always fall in the same part.
// Days without a cover are a class of their own, named by coversText(0).
#pragma once

#include "look/count_text.h"

#include <cstdint>

#include <string>

constexpr int RANK_BAND_COUNT = 5;

// From the fewest covers to the most.
constexpr const char* RANK_BAND_NAMES[RANK_BAND_COUNT] = {"sehr schwer", "schwer", "mittel",
                                                          "leicht", "sehr leicht"};

// The class of the days without a cover, beside the parts.
constexpr int NO_COVER_BAND = -1;

// The part of a day with a cover, from the number of days with a cover that have fewer
// covers than it (fewerCovered) among all days with a cover (coveredDays > 0).
constexpr int rankBand(int fewerCovered, int coveredDays) {
    return coveredDays > 0 ? fewerCovered * RANK_BAND_COUNT / coveredDays : 0;
}

static_assert(rankBand(0, 366) == 0 && rankBand(73, 366) == 0 && rankBand(74, 366) == 1);
static_assert(rankBand(295, 366) == 4 && rankBand(365, 366) == RANK_BAND_COUNT - 1);

// The part of a count among counts up to most (> 0), for a heat map in the year's
// colours: the range from 1 to most cut into RANK_BAND_COUNT parts of equal width, the
// most in the last part; NO_COVER_BAND for 0.
constexpr int heatBand(std::uint32_t count, std::uint32_t most) {
    return count == 0 || most == 0
               ? NO_COVER_BAND
               : static_cast<int>((std::uint64_t{count} * RANK_BAND_COUNT - 1) / most);
}

static_assert(heatBand(0, 216) == NO_COVER_BAND && heatBand(1, 216) == 0);
static_assert(heatBand(43, 216) == 0 && heatBand(44, 216) == 1 && heatBand(216, 216) == 4);
static_assert(heatBand(1, 1) == 4 && heatBand(1, 2) == 2);

// "sehr schwer" ... "sehr leicht" for a part, "keine Lösung" for NO_COVER_BAND.
inline std::string rankBandName(int band) {
    return band >= 0 && band < RANK_BAND_COUNT ? std::string(RANK_BAND_NAMES[band]) : coversText(0);
}
