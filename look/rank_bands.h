// The parts of the year by difficulty, as the calendar colours and names them: the
// days that have a cover, in the order of their ranks, cut into RANK_BAND_COUNT parts
// of equal size; days with the same number of covers always fall in the same part.
// Days without a cover are a class of their own, named by coversText(0).
#pragma once

#include "look/count_text.h"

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

// "sehr schwer" ... "sehr leicht" for a part, "keine Lösung" for NO_COVER_BAND.
inline std::string rankBandName(int band) {
    return band >= 0 && band < RANK_BAND_COUNT ? std::string(RANK_BAND_NAMES[band]) : coversText(0);
}
