#include "look/count_text.h"

#include <gtest/gtest.h>

namespace {

struct CountCase {
    std::uint64_t count;
    const char* text;
};

// Zero is worded, not numbered; one is singular; from five digits on the count has
// its thousands points, also past 32 bits.
TEST(CountTextTests, WordsEveryCountOneWay) {
    const CountCase cases[] = {
        {0, "keine Lösung"},        {1, "1 Lösung"},
        {2, "2 Lösungen"},          {216, "216 Lösungen"},
        {25061, "25.061 Lösungen"}, {4294967296u, "4.294.967.296 Lösungen"},
    };
    for (const CountCase& c : cases) {
        EXPECT_EQ(coversText(c.count), c.text) << c.count;
    }
}

// Four digits stay as they are; from five on a point stands before every group of
// three from the right.
TEST(CountTextTests, ThousandsPointsFromFiveDigitsOn) {
    const CountCase cases[] = {
        {0, "0"},
        {9999, "9999"},
        {10000, "10.000"},
        {25061, "25.061"},
        {100000, "100.000"},
        {999999, "999.999"},
        {1000000, "1.000.000"},
        {18446744073709551615u, "18.446.744.073.709.551.615"},
    };
    for (const CountCase& c : cases) {
        EXPECT_EQ(numberText(c.count), c.text) << c.count;
    }
}

}  // namespace
