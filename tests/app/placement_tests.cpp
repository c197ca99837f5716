// Where the main window comes back: the program's start (creation, then the first
// show) from stored records, and the records its close leaves for the next start.
#include "app/main_window.h"
#include "app/settings.h"
#include "tests/app/main_window_fixture.h"
#include "tests/app/settings_key.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

const RECT NORMAL_RECT = {100, 50, 740, 650};

Bytes configWith(const RECT& rect, std::int8_t showState, std::uint16_t options = 0) {
    SettingsRecord record = {};
    packRect(record.normalRect, rect);
    record.showState = showState;
    record.options = options;
    Bytes bytes(sizeof record);
    std::memcpy(bytes.data(), &record, sizeof record);
    return bytes;
}

using PlacementTests = MainWindowFixture;

// Minimised states (2, 6, 7, 11), every other show state and numbers that name none
// come back as a normal window at the stored rectangle; only 3 comes back maximised.
TEST_F(PlacementTests, EveryStoredShowStateComesBackVisibleAndNotMinimised) {
    for (int showState = -128; showState <= 127; ++showState) {
        if (showState == 0) {
            continue;  // no placement stored
        }
        SCOPED_TRACE(showState);
        startOver();
        storeConfig(configWith(NORMAL_RECT, static_cast<std::int8_t>(showState)));
        start();

        expectUsable();
        EXPECT_EQ(IsZoomed(window) != FALSE, showState == SW_SHOWMAXIMIZED);
        EXPECT_EQ(placementOf(window).rcNormalPosition, NORMAL_RECT);
        if (showState != SW_SHOWMAXIMIZED) {
            EXPECT_EQ(windowRect(window), NORMAL_RECT);
        }
    }
}

TEST_F(PlacementTests, MinimiseCloseStartComesBackAtTheNormalRectangle) {
    storeConfig(configWith(NORMAL_RECT, SW_SHOWNORMAL, OPTION_ALLOW_FLIP));
    start();
    SendMessageW(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    ASSERT_TRUE(IsIconic(window));
    close();
    EXPECT_EQ(rectOf(storedRecord().normalRect), NORMAL_RECT);
    EXPECT_EQ(storedRecord().showState, SW_SHOWMINIMIZED);

    start();
    expectUsable();
    EXPECT_EQ(windowRect(window), NORMAL_RECT);
    close();
    EXPECT_EQ(rectOf(storedRecord().normalRect), NORMAL_RECT);
    EXPECT_EQ(storedRecord().showState, SW_SHOWNORMAL);
    EXPECT_EQ(storedRecord().options, OPTION_ALLOW_FLIP);
}

TEST_F(PlacementTests, MaximiseCloseStartComesBackMaximisedAndRestoresToTheNormalRectangle) {
    storeConfig(configWith(NORMAL_RECT, SW_SHOWNORMAL));
    start();
    SendMessageW(window, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    ASSERT_TRUE(IsZoomed(window));
    close();
    EXPECT_EQ(rectOf(storedRecord().normalRect), NORMAL_RECT);
    EXPECT_EQ(storedRecord().showState, SW_SHOWMAXIMIZED);

    start();
    expectUsable();
    EXPECT_TRUE(IsZoomed(window));
    close();
    EXPECT_EQ(rectOf(storedRecord().normalRect), NORMAL_RECT);
    EXPECT_EQ(storedRecord().showState, SW_SHOWMAXIMIZED);

    start();
    SendMessageW(window, WM_SYSCOMMAND, SC_RESTORE, 0);  // "Wiederherstellen"
    EXPECT_FALSE(IsZoomed(window));
    EXPECT_EQ(windowRect(window), NORMAL_RECT);
    close();
    EXPECT_EQ(storedRecord().showState, SW_SHOWNORMAL);
}

// The stored values the settings fuzz found the window lost with.
TEST_F(PlacementTests, RecordsThatPutTheWindowOffTheScreenGiveAUsableWindow) {
    const Bytes records[] = {
        {0x00, 0x80, 0x00, 0x80, 0xff, 0x7f, 0xff, 0x7f, 0x01, 0x5a, 0x03, 0x00},
        {0x00, 0x80, 0x00, 0x00, 0xff, 0x7f, 0xbc, 0x02, 0x01, 0x5a, 0x03, 0x00},
        {0xdf, 0x03, 0x1b, 0x95, 0x45, 0x01, 0xd4, 0x00, 0xeb, 0x81, 0x1d, 0x42},
        configWith({40000, 100, 40640, 700}, SW_SHOWNORMAL),  // beyond 16 bits: inverted
    };
    for (const Bytes& record : records) {
        SCOPED_TRACE(testing::PrintToString(record));
        startOver();
        storeConfig(record);

        start();

        expectUsable();
        EXPECT_TRUE(isOnWorkArea(windowRect(window))) << windowRect(window);
        close();
        const SettingsRecord saved = storedRecord();
        EXPECT_TRUE(isOnWorkArea(rectOf(saved.normalRect))) << rectOf(saved.normalRect);
        EXPECT_EQ(std::memcmp(&saved.reserved, &record[9], 3), 0);
    }
}

// A rectangle that is none gives the default size at the default position, also for
// a window that comes back maximised.
TEST_F(PlacementTests, NoRectangleGivesTheDefaultPlace) {
    const RECT expected = defaultRect();
    for (const std::int8_t showState :
         {std::int8_t{SW_SHOWNORMAL}, std::int8_t{SW_SHOWMAXIMIZED}}) {
        SCOPED_TRACE(showState);
        startOver();
        storeConfig(configWith({740, 650, 100, 50}, showState));

        start();

        expectUsable();
        EXPECT_EQ(placementOf(window).rcNormalPosition, expected);
    }
}

}  // namespace
