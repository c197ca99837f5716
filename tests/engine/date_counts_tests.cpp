// Counting the covers of every date in one walk.
#include "engine/covers.h"
#include "engine/date_counts.h"
#include "engine/options.h"
#include "tests/support/date_text.h"

#include <gtest/gtest.h>

// Every date's number from the one walk against its own count, the option word without
// turned-over pieces first: the second walk must not take over what the first kept.
TEST(DateCountsTests, EveryDateHasTheNumberOfItsOwnCount) {
    struct Case {
        std::uint16_t options;
        std::uint32_t total;
        int withoutCover;
    };
    const Case cases[] = {{0, 1111, 61}, {OPTION_ALLOW_FLIP, 25061, 0}};
    for (const Case& c : cases) {
        std::uint32_t counts[MONTH_COUNT][DAY_COUNT];
        countCoversOfAllDates(c.options, counts);
        std::uint32_t total = 0;
        int withoutCover = 0;
        for (int month = 1; month <= MONTH_COUNT; ++month) {
            for (int day = 1; day <= DAY_COUNT; ++day) {
                std::uint32_t expected = 0;
                ASSERT_TRUE(countCovers(month, day, c.options, expected));
                EXPECT_EQ(counts[month - 1][day - 1], expected) << dateText(month, day, c.options);
                total += counts[month - 1][day - 1];
                withoutCover += counts[month - 1][day - 1] == 0 ? 1 : 0;
            }
        }
        EXPECT_EQ(total, c.total) << "options " << c.options;
        EXPECT_EQ(withoutCover, c.withoutCover) << "options " << c.options;
    }
}
