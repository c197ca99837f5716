/*
 * Checks how the window's placement and the options become a 12-byte record and come back. The
 * SettingsRecordTests cover packing and fitting without a window; the SettingsTests use the
 * registry and a plain window held in appState.mainWindow. A typical test stores bytes, calls
 * loadSettings(), which fills appState.settings and places the window, and then calls
 * showMainWindow() or saveSettings(). Loading does not show the window, so showing is a step of
 * its own and must come after it.
 */
#include "app/settings.h"

#include "app/app_state.h"
#include "app/main_window.h"
#include "tests/app/main_window_fixture.h"
#include "tests/app/settings_key.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Normal rectangle 100, 50, 740, 650, shown normally, both options set.
const Bytes FIRST_EXAMPLE = {0x64, 0x00, 0x32, 0x00, 0xE4, 0x02,
                             0x8A, 0x02, 0x01, 0x00, 0x03, 0x00};
// Normal rectangle -800, 80, -160, 700 (left of the primary screen), maximized, only
// OPTION_ALLOW_FLIP set.
const Bytes SECOND_EXAMPLE = {0xE0, 0xFC, 0x50, 0x00, 0x60, 0xFF,
                              0xBC, 0x02, 0x03, 0x00, 0x01, 0x00};

// Copies the record as it lies in memory, so a comparison also covers field order, padding and
// byte order.
Bytes recordBytes(const SettingsRecord& record) {
    Bytes bytes(sizeof record);
    std::memcpy(bytes.data(), &record, sizeof record);
    return bytes;
}

// Starts from the current placement, so that the fields not set here keep their values.
// SW_SHOWNORMAL also makes the hidden window visible.
void placeNormally(HWND window, RECT rect) {
    WINDOWPLACEMENT placement = placementOf(window);
    placement.rcNormalPosition = rect;
    placement.showCmd = SW_SHOWNORMAL;
    SetWindowPlacement(window, &placement);
}

// Compares edge by edge, so a failure tells which edge differs.
void expectRect(const RECT& actual, RECT expected) {
    EXPECT_EQ(actual.left, expected.left);
    EXPECT_EQ(actual.top, expected.top);
    EXPECT_EQ(actual.right, expected.right);
    EXPECT_EQ(actual.bottom, expected.bottom);
}

TEST(SettingsRecordTests, RectanglesKeepTheLow16BitsAndComeBackSignExtended) {
    struct Case {
        RECT rect;
        ShortRect packed;
    };
    // The last case leaves the 16-bit range and comes back changed: 40000 - 65536 is -25536,
    // -40000 + 65536 is 25536, 65541 keeps only 5, and 32768 turns into -32768. Coordinates from
    // -32768 to 32767 survive the round trip.
    const Case cases[] = {
        {{100, 50, 740, 650}, {100, 50, 740, 650}},
        {{-800, 80, -160, 700}, {-800, 80, -160, 700}},
        {{32767, -32768, 0, -1}, {32767, -32768, 0, -1}},
        {{40000, -40000, 65536 + 5, 32768}, {-25536, 25536, 5, -32768}},
    };
    for (const Case& c : cases) {
        ShortRect packed = {};
        packRect(packed, c.rect);
        EXPECT_EQ(packed.left, c.packed.left);
        EXPECT_EQ(packed.top, c.packed.top);
        EXPECT_EQ(packed.right, c.packed.right);
        EXPECT_EQ(packed.bottom, c.packed.bottom);
        RECT unpacked = {};
        unpackRect(packed, unpacked);
        expectRect(unpacked, {c.packed.left, c.packed.top, c.packed.right, c.packed.bottom});
    }
}

// Against the real registry of the test's own Wine prefix, with a window of its own.
class SettingsTests : public testing::Test {
protected:
    // A fatal failure in start() during SetUp keeps the test body from running.
    void SetUp() override { start(); }
    void TearDown() override { finish(); }

    // A fresh start, with no key and a new window, for the next case in one test.
    void startOver() {
        // The old window must go first, because start() overwrites appState and with it the handle
        // needed to destroy it.
        finish();
        start();
    }

    // The assertion below only leaves this function. Tests that call startOver() therefore wrap it
    // in ASSERT_NO_FATAL_FAILURE, or they would go on without a window.
    void start() {
        removeSettingsKey();
        appState = AppState{};
        appState.instance = GetModuleHandleW(nullptr);
        // STATIC is a system class, so nothing has to be registered and the program's own window
        // procedure stays out of these tests. Without WS_VISIBLE the window begins hidden, at the
        // rectangle 30, 40, 430, 340.
        appState.mainWindow = CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW, 30, 40, 400,
                                              300, nullptr, nullptr, appState.instance, nullptr);
        ASSERT_NE(appState.mainWindow, nullptr);
    }
    void finish() { DestroyWindow(appState.mainWindow); }

    HWND window() const { return appState.mainWindow; }

    // Loads and checks that the window's placement did not change.
    void expectLoadAppliesNothing() {
        // Read before loading, since the window's own starting place is the only thing the result
        // can be compared with.
        const WINDOWPLACEMENT before = placementOf(window());
        loadSettings();
        const WINDOWPLACEMENT after = placementOf(window());
        expectRect(after.rcNormalPosition, before.rcNormalPosition);
        EXPECT_EQ(after.showCmd, before.showCmd);
        EXPECT_FALSE(IsWindowVisible(window()));
    }

    // A missing value gives an empty vector, so a comparison with expected bytes fails instead of
    // reading an empty optional.
    Bytes storedConfig() const {
        const auto value = readSettingsValue(L"Config");
        return value ? value->bytes : Bytes{};
    }
};

TEST_F(SettingsTests, SavingStoresTheRecordByteForByte) {
    placeNormally(window(), {100, 50, 740, 650});
    // 3 is both options together, OPTION_ALLOW_FLIP (1) and OPTION_ALL_MONTHS_31 (2).
    appState.settings.options = 3;

    saveSettings();

    const auto config = readSettingsValue(L"Config");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->type, static_cast<DWORD>(REG_BINARY));
    EXPECT_EQ(config->bytes, FIRST_EXAMPLE);
    // Saving also updates the record in memory, which must equal the stored bytes.
    EXPECT_EQ(recordBytes(appState.settings), FIRST_EXAMPLE);
}

TEST(SettingsRecordTests, ARecordLeftOfThePrimaryScreenKeepsItsNegativeCoordinates) {
    SettingsRecord record = {};
    packRect(record.normalRect, {-800, 80, -160, 700});
    record.showState = SW_SHOWMAXIMIZED;
    record.options = OPTION_ALLOW_FLIP;
    // -800 is 0xFCE0 in 16 bits and is stored as 0xE0, 0xFC; -160 is 0xFF60 and is stored as 0x60,
    // 0xFF.
    EXPECT_EQ(recordBytes(record), SECOND_EXAMPLE);
    RECT back = {};
    unpackRect(record.normalRect, back);
    expectRect(back, {-800, 80, -160, 700});
}

// The test desktop has a single monitor, so a rectangle left of it is moved onto it,
// keeping its size; the record itself is read as stored.
TEST_F(SettingsTests, LoadingTakesTheRecordAsStoredAndFitsItsRectangle) {
    storeConfig(SECOND_EXAMPLE);

    loadSettings();

    // Fitting moves only the window. The record in memory keeps the rectangle left of the screen
    // until the next save replaces it.
    EXPECT_EQ(recordBytes(appState.settings), SECOND_EXAMPLE);
    EXPECT_FALSE(IsWindowVisible(window()));
    const RECT normal = placementOf(window()).rcNormalPosition;
    // The stored size is -160 + 800 = 640 by 700 - 80 = 620.
    EXPECT_EQ(normal.right - normal.left, 640);
    EXPECT_EQ(normal.bottom - normal.top, 620);
    EXPECT_TRUE(isOnWorkArea(normal));
    showMainWindow();
    EXPECT_TRUE(IsZoomed(window()));
    saveSettings();
    const Bytes stored = storedConfig();
    ASSERT_EQ(stored.size(), 12u);
    // Only show state, reserved byte and options can match here, because the first 8 bytes now
    // hold the fitted rectangle.
    EXPECT_EQ(Bytes(stored.begin() + 8, stored.end()),
              Bytes(SECOND_EXAMPLE.begin() + 8, SECOND_EXAMPLE.end()));
    SettingsRecord saved = {};
    std::memcpy(&saved, stored.data(), sizeof saved);
    RECT savedNormal = {};
    unpackRect(saved.normalRect, savedNormal);
    // A maximised window must save its normal rectangle, not the bounds it fills on the screen;
    // otherwise restoring it after the next start would not shrink it.
    expectRect(savedNormal, normal);
}

TEST_F(SettingsTests, FirstRunAppliesNothingAndTheFirstSaveCreatesTheKey) {
    expectLoadAppliesNothing();
    EXPECT_EQ(recordBytes(appState.settings), Bytes(12, 0));
    // Loading must not create the key; that is left to the first save.
    EXPECT_FALSE(readSettingsValue(L"Config"));

    saveSettings();

    const auto title = readSettingsValue(nullptr);
    ASSERT_TRUE(title);
    EXPECT_EQ(title->type, static_cast<DWORD>(REG_SZ));
    ASSERT_EQ(title->bytes.size(), 24u);  // 11 characters and the terminating zero
    EXPECT_EQ(std::memcmp(title->bytes.data(), L"Datumstafel", 24), 0);
    const auto config = readSettingsValue(L"Config");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->type, static_cast<DWORD>(REG_BINARY));
    EXPECT_EQ(config->bytes, recordBytes(appState.settings));
    // The window was never shown, yet its placement reports the normal state, so the next start
    // finds a show state other than 0 and applies the rectangle.
    EXPECT_EQ(appState.settings.showState, SW_SHOWNORMAL);
    const WINDOWPLACEMENT placement = placementOf(window());
    expectRect(placement.rcNormalPosition, {30, 40, 430, 340});
}

TEST_F(SettingsTests, AKeyWithoutConfigAppliesNothing) {
    createEmptySettingsKey();
    expectLoadAppliesNothing();
    EXPECT_EQ(recordBytes(appState.settings), Bytes(12, 0));
}

TEST_F(SettingsTests, AShortConfigReplacesOnlyTheLeadingBytes) {
    struct Case {
        Bytes stored;
        bool placementApplied;
    };
    // In the second case three bytes give the whole left edge and the low byte of the top edge;
    // the rest stays as it was. In the third, show state 1 is present, so the rectangle is applied
    // although the options are missing.
    const Case cases[] = {
        // Up to the rectangle: the show state stays 0, so nothing is applied.
        {{0x64, 0x00, 0x32, 0x00, 0xE4, 0x02, 0x8A, 0x02}, false},
        {{0x64, 0x00, 0x32}, false},
        // Up to the reserved byte: the options keep what the record held.
        {{0x64, 0x00, 0x32, 0x00, 0xE4, 0x02, 0x8A, 0x02, 0x01, 0x07}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.size());
        // A new window is needed for each case, or a placement applied earlier could be taken for
        // the result of this one.
        ASSERT_NO_FATAL_FAILURE(startOver());
        storeConfig(c.stored);
        // Set before loading, so that options kept from memory can be told from options reset to
        // 0.
        appState.settings.options = OPTION_ALL_MONTHS_31;
        Bytes expected = recordBytes(appState.settings);
        // Builds the expected record the way a short read works: the stored bytes laid over what
        // memory already held.
        std::copy(c.stored.begin(), c.stored.end(), expected.begin());

        if (c.placementApplied) {
            loadSettings();
            expectRect(placementOf(window()).rcNormalPosition, {100, 50, 740, 650});
        } else {
            expectLoadAppliesNothing();
        }
        EXPECT_EQ(recordBytes(appState.settings), expected);
        EXPECT_EQ(appState.settings.options, OPTION_ALL_MONTHS_31);
    }
}

TEST_F(SettingsTests, ALongConfigGivesItsFirst12Bytes) {
    Bytes stored = FIRST_EXAMPLE;
    // Four more bytes make the value 16 long; neither the record nor the placement may change
    // because of them.
    stored.insert(stored.end(), {0xAA, 0xBB, 0xCC, 0xDD});
    storeConfig(stored);

    loadSettings();

    EXPECT_EQ(recordBytes(appState.settings), FIRST_EXAMPLE);
    expectRect(placementOf(window()).rcNormalPosition, {100, 50, 740, 650});
}

TEST_F(SettingsTests, UnknownOptionBitsAndTheReservedByteSurviveLoadingAndSaving) {
    storeConfig({0x64, 0x00, 0x32, 0x00, 0xE4, 0x02, 0x8A, 0x02, 0x01, 0x5A, 0xF1, 0xA5});

    loadSettings();
    EXPECT_EQ(appState.settings.reserved, 0x5A);
    // The bytes 0xF1, 0xA5 read as 0xA5F1. Flipping bit 0 gives 0xA5F0, so in the saved value only
    // byte 10 differs, from 0xF1 to 0xF0.
    EXPECT_EQ(appState.settings.options, 0xA5F1);
    appState.settings.options ^= OPTION_ALLOW_FLIP;  // as the menu command does
    saveSettings();

    EXPECT_EQ(storedConfig(),
              (Bytes{0x64, 0x00, 0x32, 0x00, 0xE4, 0x02, 0x8A, 0x02, 0x01, 0x5A, 0xF0, 0xA5}));
}

TEST_F(SettingsTests, ShowState0AppliesNoPlacementButTheOptions) {
    storeConfig({0x64, 0x00, 0x32, 0x00, 0xE4, 0x02, 0x8A, 0x02, 0x00, 0x00, 0x02, 0x00});

    // A show state of 0 marks a record without a placement, so the sound rectangle in front of it
    // is ignored while the options behind it still count.
    expectLoadAppliesNothing();

    EXPECT_EQ(appState.settings.options, OPTION_ALL_MONTHS_31);
    EXPECT_EQ(appState.settings.showState, 0);
}

// The record keeps the normal rectangle however the window was shown when it closed;
// a window closed minimised comes back at that rectangle, shown normally.
TEST_F(SettingsTests, AWindowClosedMinimizedComesBackNormal) {
    placeNormally(window(), {100, 50, 740, 650});
    // Minimising changes the show state to 2 but leaves the normal rectangle alone, so the first 8
    // bytes still say 100, 50, 740, 650.
    ShowWindow(window(), SW_MINIMIZE);
    saveSettings();
    EXPECT_EQ(storedConfig(),
              (Bytes{0x64, 0x00, 0x32, 0x00, 0xE4, 0x02, 0x8A, 0x02, 0x02, 0x00, 0x00, 0x00}));

    ASSERT_NO_FATAL_FAILURE(startOver());
    // Starting over removed the key, so the bytes just saved are written again for the new window.
    storeConfig({0x64, 0x00, 0x32, 0x00, 0xE4, 0x02, 0x8A, 0x02, 0x02, 0x00, 0x00, 0x00});
    loadSettings();
    showMainWindow();
    EXPECT_TRUE(IsWindowVisible(window()));
    EXPECT_FALSE(IsIconic(window()));
    RECT shown = {};
    // Reads where the window really stands on the screen, not merely the normal position kept for
    // it.
    GetWindowRect(window(), &shown);
    expectRect(shown, {100, 50, 740, 650});
}

// Written for the test desktop: one monitor whose work area is 1024 x 768 pixels.
TEST(SettingsRecordTests, ARectangleIsFittedToTheWorkAreaKeepingItsSize) {
    // The expected rectangles below hold only for this desktop, so a different one is reported
    // here first.
    ASSERT_EQ(GetSystemMetrics(SM_CMONITORS), 1);
    RECT work = {};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    expectRect(work, {0, 0, 1024, 768});
    // The smallest window size depends on the system's settings, so it is asked for and the cases
    // at the limit are built from it.
    const int minimumWidth = GetSystemMetrics(SM_CXMINTRACK);
    const int minimumHeight = GetSystemMetrics(SM_CYMINTRACK);
    struct Case {
        const char* name;
        RECT stored;
        bool usable;
        RECT fitted;
    };
    // A side longer than the work area is cut to it, then the rectangle is moved just far enough
    // to lie inside. Over the right edge, a width of 400 puts the left edge at 1024 - 400 = 624;
    // partly below, a height of 300 puts the top at 468. Far left, the width of 1036 is cut to
    // 1024. Each direction is treated by itself, so far below the left edge stays at 600.
    const Case cases[] = {
        {"inside", {100, 50, 740, 650}, true, {100, 50, 740, 650}},
        {"the whole work area", {0, 0, 1024, 768}, true, {0, 0, 1024, 768}},
        {"the smallest window",
         {9, 9, 9 + minimumWidth, 9 + minimumHeight},
         true,
         {9, 9, 9 + minimumWidth, 9 + minimumHeight}},
        {"every coordinate at its limit", {-32768, -32768, 32767, 32767}, true, {0, 0, 1024, 768}},
        {"far left, wider than the work area", {-32768, 0, -31732, 700}, true, {0, 0, 1024, 700}},
        {"left of the monitor", {-800, 80, -160, 700}, true, {0, 80, 640, 700}},
        {"over the right edge", {900, 100, 1300, 400}, true, {624, 100, 1024, 400}},
        {"above and left", {-800, -600, -160, -100}, true, {0, 0, 640, 500}},
        {"below, partly", {100, 700, 500, 1000}, true, {100, 468, 500, 768}},
        {"far below, higher than the work area",
         {600, 20000, 800, 21000},
         true,
         {600, 0, 800, 768}},
        {"inverted", {740, 650, 100, 50}, false, {}},
        {"inverted in one direction", {100, 650, 740, 50}, false, {}},
        {"empty", {100, 100, 100, 400}, false, {}},
        {"all zero", {0, 0, 0, 0}, false, {}},
        {"narrower than the smallest window", {9, 9, 8 + minimumWidth, 400}, false, {}},
        {"lower than the smallest window", {9, 9, 400, 8 + minimumHeight}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RECT rect = c.stored;
        // The function changes the rectangle in place. When it returns false the contents are not
        // checked, so callers should not rely on them.
        ASSERT_EQ(fitToWorkArea(rect), c.usable);
        if (c.usable) {
            expectRect(rect, c.fitted);
        }
    }
}

}  // namespace
