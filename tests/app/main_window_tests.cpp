/*
 * Sends real window messages to the main window and checks what they change: the options and date
 * in appState, the menu's check marks, the solved puzzle and the stored registry values. A test
 * first puts bytes in the registry if it needs them, then creates the window, which reads them,
 * and only then sends commands. After create() the list fakePlatform.messages counts as empty, so
 * an entry found there later stands for one more solve. Tests that loop over several windows call
 * startOver() before each one.
 */
#include "app/main_window.h"

#include "app/app_state.h"
#include "engine/options.h"
#include "resources/resource_ids.h"
#include "tests/app/main_window_fixture.h"
#include "tests/app/settings_key.h"
#include "tests/support/fake_platform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// GetMenuState gives -1, with all bits set, for an item the menu lacks. Such an item would read as
// checked, so a false result also shows that the item exists.
bool isChecked(HWND window, UINT item) {
    return (GetMenuState(GetMenu(window), item, MF_BYCOMMAND) & MF_CHECKED) != 0;
}

// Counts the entries of one piece that the solver may use under the current options. Piece 1 has 4
// by rotation alone and 8 once turning over is allowed.
int usableOrientations(int piece) {
    int count = 0;
    for (const Orientation& entry : appState.puzzle.orientations[piece]) {
        count += isUsable(entry) ? 1 : 0;
    }
    return count;
}

// The buffer starts zeroed, so a failed read gives an empty title, and a title over 63 characters
// is cut.
std::wstring titleOf(HWND window) {
    wchar_t title[64] = {};
    GetWindowTextW(window, title, 64);
    return title;
}

using MainWindowTests = MainWindowFixture;

TEST_F(MainWindowTests, CreationSetsTitleFontAndCheckMarksAndSolvesToday) {
    // The window takes today from the clock: a midnight may fall between these reads.
    SYSTEMTIME before;
    GetLocalTime(&before);
    // Called directly, not through create(), so that the clock reads enclose it and the message of
    // the first solve is still in the list.
    window = createMainWindow(appState.instance);
    SYSTEMTIME after;
    GetLocalTime(&after);
    ASSERT_NE(window, nullptr);

    EXPECT_EQ(appState.mainWindow, window);
    EXPECT_FALSE(IsWindowVisible(window));
    EXPECT_EQ(titleOf(window), L"Datumstafel");
    wchar_t className[16] = {};
    GetClassNameW(window, className, 16);
    EXPECT_STREQ(className, L"tafo");
    // Compared through a mask, because the window may carry further extended styles; the class
    // style below must match exactly.
    const LONG_PTR edgesAndDrops = WS_EX_WINDOWEDGE | WS_EX_CLIENTEDGE | WS_EX_ACCEPTFILES;
    EXPECT_EQ(GetWindowLongPtrW(window, GWL_EXSTYLE) & edgesAndDrops, edgesAndDrops);
    EXPECT_EQ(GetClassLongPtrW(window, GCL_STYLE), static_cast<ULONG_PTR>(CS_HREDRAW | CS_VREDRAW));

    ASSERT_EQ(GetObjectType(appState.labelFont), static_cast<DWORD>(OBJ_FONT));
    LOGFONTW font = {};
    GetObjectW(appState.labelFont, sizeof font, &font);
    // A positive height asks for the height of the character cell; -20 would ask for the height of
    // the characters themselves and give another size.
    EXPECT_EQ(font.lfHeight, 20);
    EXPECT_EQ(font.lfOutPrecision, OUT_TT_ONLY_PRECIS);
    EXPECT_EQ(font.lfQuality, PROOF_QUALITY);
    EXPECT_EQ(font.lfPitchAndFamily, FF_SWISS | DEFAULT_PITCH);
    EXPECT_EQ(font.lfCharSet, DEFAULT_CHARSET);

    ASSERT_NE(GetMenu(window), nullptr);
    EXPECT_FALSE(isChecked(window, CMD_TOGGLE_FLIP));
    EXPECT_FALSE(isChecked(window, CMD_TOGGLE_ALL_31));
    EXPECT_EQ(appState.settings.options, 0);

    const auto isDateOf = [](const SYSTEMTIME& clock) {
        return appState.month == clock.wMonth && appState.day == clock.wDay;
    };
    EXPECT_TRUE(isDateOf(before) || isDateOf(after))
        << "the window solves " << int{appState.month} << "/" << int{appState.day};
    ASSERT_EQ(fakePlatform.messages.size(), 1u);
    // Some dates have no cover without turned-over pieces, so today's result is not fixed. The
    // test only requires that the flag agrees with the message.
    EXPECT_EQ(appState.solved, fakePlatform.messages[0] == "Fertig nach 0 ms\n");
    EXPECT_EQ(usableOrientations(1), 4);  // rotations only
}

TEST_F(MainWindowTests, StoredOptionsShowTheirCheckMarksAndGovernTheFirstSolve) {
    // 0x00FC holds neither known option (1 and 2), so both marks stay clear and 4 orientations
    // remain, yet the value itself must be kept.
    for (const int options : {0x0001, 0x0002, 0x0003, 0x00FC}) {
        SCOPED_TRACE(options);
        startOver();
        // Byte 10 is the low byte of the options. Byte 8, the show state, stays 0, so no placement
        // is applied.
        storeConfig({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, static_cast<std::uint8_t>(options), 0});
        create();

        EXPECT_EQ(appState.settings.options, options);
        EXPECT_EQ(isChecked(window, CMD_TOGGLE_FLIP), (options & OPTION_ALLOW_FLIP) != 0);
        EXPECT_EQ(isChecked(window, CMD_TOGGLE_ALL_31), (options & OPTION_ALL_MONTHS_31) != 0);
        // The count shows that the options were loaded before the first solve; read later, they
        // would have left 4 orientations in each case.
        EXPECT_EQ(usableOrientations(1), (options & OPTION_ALLOW_FLIP) != 0 ? 8 : 4);
    }
}

TEST_F(MainWindowTests, AStoredPlacementIsAppliedWhileTheWindowIsCreated) {
    // Coordinates are 16-bit with the low byte first: 0xE4, 0x02 is 0x02E4, or 740. Byte 8 is show
    // state 1, without which the rectangle would be ignored.
    storeConfig({0x64, 0x00, 0x32, 0x00, 0xE4, 0x02, 0x8A, 0x02, 0x01, 0x00, 0x00, 0x00});
    create();

    WINDOWPLACEMENT placement = {};
    // GetWindowPlacement needs the length set before the call.
    placement.length = sizeof placement;
    GetWindowPlacement(window, &placement);
    EXPECT_EQ(placement.rcNormalPosition.left, 100);
    EXPECT_EQ(placement.rcNormalPosition.top, 50);
    EXPECT_EQ(placement.rcNormalPosition.right, 740);
    EXPECT_EQ(placement.rcNormalPosition.bottom, 650);
}

// Commands are decoded by masking wParam with 0xFFF0, for WM_COMMAND and WM_SYSCOMMAND
// alike; whatever masks to no command of ours changes nothing.
TEST_F(MainWindowTests, CommandsAreDecodedThroughTheMask) {
    struct Case {
        UINT message;
        WPARAM wParam;
        bool togglesAll31;
    };
    // The mask drops the low four bits and everything above bit 15. So a 1 in the high word, a 1
    // at bit 40 and a low digit of 0xF all leave the command intact, while IDOK (1), IDCANCEL (2)
    // and 0xF become 0. Adding 16 changes a bit the mask keeps and gives another number.
    const Case cases[] = {
        {WM_COMMAND, CMD_TOGGLE_ALL_31, true},
        {WM_COMMAND, MAKEWPARAM(CMD_TOGGLE_ALL_31, 1), true},  // as from an accelerator
        {WM_COMMAND, CMD_TOGGLE_ALL_31 | 0xF, true},
        {WM_COMMAND, (static_cast<WPARAM>(1) << 40) | CMD_TOGGLE_ALL_31, true},
        {WM_SYSCOMMAND, CMD_TOGGLE_ALL_31, true},
        {WM_COMMAND, IDOK, false},
        {WM_COMMAND, IDCANCEL, false},
        {WM_COMMAND, 0xF, false},
        {WM_COMMAND, CMD_TOGGLE_ALL_31 + 16, false},
        {WM_SYSCOMMAND, SC_MAXIMIZE, false},
    };
    create();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.message << " " << c.wParam);
        const std::uint8_t month = appState.month;
        const std::uint8_t day = appState.day;

        // SendMessageW returns only after the window procedure has handled the message, so the
        // checks can follow at once.
        SendMessageW(window, c.message, c.wParam, 0);

        const std::uint16_t expected = c.togglesAll31 ? OPTION_ALL_MONTHS_31 : 0;
        EXPECT_EQ(appState.settings.options, expected);
        EXPECT_EQ(isChecked(window, CMD_TOGGLE_ALL_31), c.togglesAll31);
        EXPECT_FALSE(isChecked(window, CMD_TOGGLE_FLIP));
        EXPECT_EQ(appState.month, month);
        EXPECT_EQ(appState.day, day);
        EXPECT_TRUE(fakePlatform.messages.empty());
        EXPECT_TRUE(IsWindow(window));
        // Option and check mark are put back together, so that each case starts from 0 and cannot
        // pass on what an earlier one left.
        appState.settings.options = 0;
        CheckMenuItem(GetMenu(window), CMD_TOGGLE_ALL_31, MF_BYCOMMAND | MF_UNCHECKED);
    }
    // The system command went on to default processing.
    EXPECT_TRUE(IsZoomed(window));
}

TEST_F(MainWindowTests, AllMonths31TwiceRestoresFlagsAndCheckMarkWithoutSolving) {
    create();
    appState.settings.options = 0x0100;  // a bit of no meaning, kept as it is
    const std::uint8_t month = appState.month;
    const std::uint8_t day = appState.day;

    SendMessageW(window, WM_COMMAND, CMD_TOGGLE_ALL_31, 0);
    // The command flips bit 0x0002 alone: 0x0100 becomes 0x0102, and the second command takes it
    // back to 0x0100.
    EXPECT_EQ(appState.settings.options, 0x0102);
    EXPECT_TRUE(isChecked(window, CMD_TOGGLE_ALL_31));
    SendMessageW(window, WM_COMMAND, CMD_TOGGLE_ALL_31, 0);

    EXPECT_EQ(appState.settings.options, 0x0100);
    EXPECT_FALSE(isChecked(window, CMD_TOGGLE_ALL_31));
    EXPECT_EQ(appState.month, month);
    EXPECT_EQ(appState.day, day);
    EXPECT_TRUE(fakePlatform.messages.empty());
}

TEST_F(MainWindowTests, AllowFlipSolvesTheSameDateAgainEachTime) {
    create();
    appState.month = 1;
    appState.day = 6;  // a cover only with turned-over pieces

    SendMessageW(window, WM_COMMAND, CMD_TOGGLE_FLIP, 0);
    EXPECT_EQ(appState.settings.options, OPTION_ALLOW_FLIP);
    EXPECT_TRUE(isChecked(window, CMD_TOGGLE_FLIP));
    EXPECT_TRUE(appState.solved);
    EXPECT_EQ(usableOrientations(1), 8);

    SendMessageW(window, WM_COMMAND, CMD_TOGGLE_FLIP, 0);
    EXPECT_EQ(appState.settings.options, 0);
    EXPECT_FALSE(isChecked(window, CMD_TOGGLE_FLIP));
    EXPECT_FALSE(appState.solved);
    EXPECT_EQ(usableOrientations(1), 4);

    EXPECT_EQ(appState.month, 1);
    EXPECT_EQ(appState.day, 6);
    // Two messages, one for each toggle, show that each toggle solves once. The escape \xF6 is a
    // single byte, ö in Latin-1, and ends there because s is no hex digit.
    EXPECT_EQ(fakePlatform.messages,
              (std::vector<std::string>{"Fertig nach 0 ms\n", "Keine L\xF6sung nach 0 ms\n"}));
}

TEST_F(MainWindowTests, NextAndPreviousDayStepAndSolve) {
    create();
    // With this option February has 31 days. The steps go from 31 February to 1 March, back to 31
    // February and then to 30 February, with one solve each.
    appState.settings.options = OPTION_ALL_MONTHS_31;
    appState.month = 2;
    appState.day = 31;

    SendMessageW(window, WM_COMMAND, CMD_NEXT_DAY, 0);
    EXPECT_EQ(appState.month, 3);
    EXPECT_EQ(appState.day, 1);
    SendMessageW(window, WM_COMMAND, CMD_PREV_DAY, 0);
    SendMessageW(window, WM_COMMAND, CMD_PREV_DAY, 0);
    EXPECT_EQ(appState.month, 2);
    EXPECT_EQ(appState.day, 30);
    EXPECT_EQ(fakePlatform.messages.size(), 3u);
}

// Every way of closing writes the settings once, before the window is destroyed,
// deletes the font and posts the quit code 0.
TEST_F(MainWindowTests, ClosingWritesTheSettingsOnceAndQuitsWith0) {
    struct Case {
        const char* name;
        UINT message;
        WPARAM wParam;
    };
    const Case cases[] = {
        {"Beenden", WM_COMMAND, CMD_EXIT},
        {"WM_CLOSE", WM_CLOSE, 0},
        {"close from the window menu or Alt+F4", WM_SYSCOMMAND, SC_CLOSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startOver();
        create();
        appState.settings.options = OPTION_ALLOW_FLIP | OPTION_ALL_MONTHS_31;
        // The handle is copied first because it is needed after closing, when GetObjectType must
        // return 0 for the deleted font.
        const HFONT font = appState.labelFont;

        SendMessageW(window, c.message, c.wParam, 0);

        EXPECT_FALSE(IsWindow(window));
        EXPECT_EQ(observed.savingEndSessions, 1);
        EXPECT_TRUE(observed.configStoredAtDestroy);
        const auto config = readSettingsValue(L"Config");
        ASSERT_TRUE(config);
        // Asserted before bytes 8 and 10 are read, as a shorter value would be indexed past its
        // end.
        ASSERT_EQ(config->bytes.size(), 12u);
        EXPECT_EQ(config->bytes[8], SW_SHOWNORMAL);
        EXPECT_EQ(config->bytes[10], OPTION_ALLOW_FLIP | OPTION_ALL_MONTHS_31);
        EXPECT_TRUE(readSettingsValue(nullptr));
        EXPECT_EQ(GetObjectType(font), 0u);
        EXPECT_EQ(drainQueue(), 0);
    }
}

TEST_F(MainWindowTests, EndOfSessionWritesTheSettingsOnlyWhenItEnds) {
    create();
    // FALSE means that the session goes on after all. Nothing may be stored then, and since the
    // test began without the key, the value must be missing.
    SendMessageW(window, WM_ENDSESSION, FALSE, 0);
    EXPECT_FALSE(readSettingsValue(L"Config"));

    SendMessageW(window, WM_ENDSESSION, TRUE, 0);
    EXPECT_TRUE(readSettingsValue(L"Config"));
    EXPECT_TRUE(IsWindow(window));  // the system ends the process, not the window
}

TEST_F(MainWindowTests, RestoringSetsTheTitleAgain) {
    create();
    // Another title is set first, so that the check proves the title was written again. TRUE as
    // the answer to WM_QUERYOPEN lets a minimised window open.
    SetWindowTextW(window, L"anders");
    EXPECT_EQ(SendMessageW(window, WM_QUERYOPEN, 0, 0), TRUE);
    EXPECT_EQ(titleOf(window), L"Datumstafel");
}

// Enter and Escape become IDOK and IDCANCEL through IsDialogMessageW and change
// nothing; other messages are dispatched; the loop ends with the quit code.
TEST_F(MainWindowTests, TheMessageLoopOffersKeysToTheDialogManager) {
    create();
    // Posted, not sent, because only queued messages pass through the loop. WM_QUIT is delivered
    // once the posted messages are used up, so all three are handled first.
    PostMessageW(window, WM_KEYDOWN, VK_RETURN, 0);
    PostMessageW(window, WM_KEYDOWN, VK_ESCAPE, 0);
    PostMessageW(window, WM_COMMAND, CMD_TOGGLE_ALL_31, 0);
    PostQuitMessage(7);

    EXPECT_EQ(runMessageLoop(), 7);

    EXPECT_EQ(observed.commands, (std::vector<WPARAM>{IDOK, IDCANCEL, CMD_TOGGLE_ALL_31}));
    EXPECT_EQ(appState.settings.options, OPTION_ALL_MONTHS_31);
    EXPECT_TRUE(fakePlatform.messages.empty());
}

}  // namespace
