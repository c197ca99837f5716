#include "look/heading_text.h"

#include <gtest/gtest.h>

namespace {

struct HeadingCase {
    int month;
    int day;
    bool flip;
    int laid;
    const char* text;
};

// The month by its full name, the day without a leading zero, one laid piece singular.
TEST(HeadingTextTests, NamesTheDateTurningOverAndTheLaidPieces) {
    const HeadingCase cases[] = {
        {12, 24, false, 0, "24. Dezember, ohne Rückseiten"},
        {3, 1, true, 0, "1. März, mit Rückseiten"},
        {1, 31, true, 1, "31. Januar, mit Rückseiten, 1 Teil gelegt"},
        {9, 9, false, 7, "9. September, ohne Rückseiten, 7 Teile gelegt"},
    };
    for (const HeadingCase& c : cases) {
        EXPECT_EQ(headingText(c.month, c.day, c.flip, c.laid), c.text) << c.text;
    }
}

}  // namespace
