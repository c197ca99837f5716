#include "look/count_text.h"

#include <gtest/gtest.h>

namespace {

struct CountCase {
    std::uint64_t count;
    const char* text;
};

// Zero is worded, not numbered; one is singular; counts past 32 bits (the year's totals
// with turned-over pieces) are written out in full.
TEST(CountTextTests, WordsEveryCountOneWay) {
    const CountCase cases[] = {
        {0, "keine Lösung"},
        {1, "1 Lösung"},
        {2, "2 Lösungen"},
        {216, "216 Lösungen"},
        {4294967296u, "4294967296 Lösungen"},
    };
    for (const CountCase& c : cases) {
        EXPECT_EQ(coversText(c.count), c.text) << c.count;
    }
}

}  // namespace
