/*
 * Checks, through the message list of the fake platform, that debugReport fills in its format and
 * hands on one message of at most 255 characters.
 */
#include "engine/report.h"
#include "tests/support/fake_platform.h"

#include <gtest/gtest.h>

#include <string>

TEST(ReportTests, FormatsAndHandsTheTextOn) {
    resetFakePlatform();
    debugReport("Fertig nach %d ms\n", 1234);
    ASSERT_EQ(fakePlatform.messages.size(), 1u);
    EXPECT_EQ(fakePlatform.messages[0], "Fertig nach 1234 ms\n");
}

TEST(ReportTests, CutsALongTextToTwoHundredFiftyFiveCharacters) {
    resetFakePlatform();
    const std::string longText(300, 'x');
    // The x's alone pass the limit, so "|7" is lost too.
    debugReport("%s|%d", longText.c_str(), 7);
    ASSERT_EQ(fakePlatform.messages.size(), 1u);
    EXPECT_EQ(fakePlatform.messages[0], std::string(255, 'x'));
}
