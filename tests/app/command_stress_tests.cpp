// 2,000 seeded commands to a shown main window, as menu and as system commands with
// stray low bits and high words, among repaints and changes of size: every solving
// command solves once, the date ends where the steps lead, the program's own GDI
// objects and its committed memory do not grow, and the close writes "Config" once and
// quits with 0.
#include "app/app_state.h"
#include "date/calendar.h"
#include "engine/options.h"
#include "resources/resource_ids.h"
#include "tests/app/import_hooks.h"
#include "tests/app/main_window_fixture.h"
#include "tests/support/fake_platform.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

namespace {

constexpr std::uint32_t SEED = 4711;
constexpr int COMMANDS = 2000;
// What the process may commit more over them: 1 KiB per command.
constexpr std::uint64_t MEMORY_GROWTH_BYTES = 2 * 1024 * 1024;

constexpr UINT CODES[] = {CMD_NEXT_DAY, CMD_PREV_DAY, CMD_TOGGLE_FLIP, CMD_TOGGLE_ALL_31};

int currentYear() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return now.wYear;
}

bool isChecked(HWND window, UINT item) {
    return (GetMenuState(GetMenu(window), item, MF_BYCOMMAND) & MF_CHECKED) != 0;
}

// The bytes committed in the process's private regions: its heaps, its stacks and what
// was allocated directly, counted whether they were touched or not.
std::uint64_t committedPrivateBytes() {
    std::uint64_t committed = 0;
    MEMORY_BASIC_INFORMATION region{};
    for (const char* address = nullptr;
         VirtualQuery(address, &region, sizeof region) == sizeof region;
         address = static_cast<const char*>(region.BaseAddress) + region.RegionSize) {
        if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE) {
            committed += region.RegionSize;
        }
    }
    return committed;
}

bool isSolveLine(const std::string& line) {
    // The debugger output is in Windows-1252: "Lösung" has the byte F6.
    return line.rfind("Fertig nach ", 0) == 0 || line.rfind("Keine L\xF6sung nach ", 0) == 0;
}

using CommandStressTests = MainWindowFixture;

TEST_F(CommandStressTests, TwoThousandCommandsSolveOnceEachLeakNothingAndCloseCleanly) {
    ASSERT_TRUE(installImportHooks());
    // The counting sees a leak: a brush made here and not deleted stays counted.
    const HBRUSH handMade = CreateSolidBrush(RGB(1, 2, 3));
    ASSERT_EQ(importCounts.liveObjects.count(handMade), 1u);
    DeleteObject(handMade);
    ASSERT_EQ(importCounts.liveObjects.count(handMade), 0u);

    importCounts = ImportCounts{};
    start();
    UpdateWindow(window);
    ASSERT_EQ(importCounts.liveObjects.size(), 1u) << "the label font alone";
    ASSERT_GT(importCounts.paints, 0);
    const std::set<HGDIOBJ> liveAtStart = importCounts.liveObjects;
    const std::uint64_t committedAtStart = committedPrivateBytes();

    std::mt19937 random(SEED);
    MonthDay date{appState.month, appState.day};
    std::uint16_t options = appState.settings.options;
    int solvingCommands = 0;
    int repaints = 0;
    int resizes = 0;
    for (int i = 0; i < COMMANDS; ++i) {
        // Now and then the window is painted or resized between two commands.
        const std::uint32_t between = random() % 10;
        if (between == 0) {
            InvalidateRect(window, nullptr, FALSE);
            UpdateWindow(window);
            ++repaints;
        } else if (between == 1) {
            const int width = 200 + static_cast<int>(random() % 800);
            const int height = 200 + static_cast<int>(random() % 500);
            SetWindowPos(window, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
            UpdateWindow(window);
            ++resizes;
        }

        const UINT code = CODES[random() % std::size(CODES)];
        const WPARAM lowBits = random() % 16;
        const WPARAM highWord = random() % 3 == 0 ? 0 : WPARAM{random() % 0x10000} << 16;
        const UINT message = random() % 2 == 0 ? WM_COMMAND : WM_SYSCOMMAND;
        const int yearBefore = currentYear();
        SendMessageW(window, message, highWord | code | lowBits, 0);
        const int yearAfter = currentYear();

        switch (code) {
        case CMD_NEXT_DAY:
        case CMD_PREV_DAY: {
            // A new year's midnight during the command: the program's step may have
            // taken either year.
            const int step = code == CMD_NEXT_DAY ? +1 : -1;
            const MonthDay inYearBefore = stepMonthDay(date, step, options, yearBefore);
            const MonthDay inYearAfter = stepMonthDay(date, step, options, yearAfter);
            const bool tookYearAfter =
                appState.month == inYearAfter.month && appState.day == inYearAfter.day;
            date = tookYearAfter ? inYearAfter : inYearBefore;
            ++solvingCommands;
            break;
        }
        case CMD_TOGGLE_FLIP:
            options = static_cast<std::uint16_t>(options ^ OPTION_ALLOW_FLIP);
            ++solvingCommands;
            break;
        default:
            options = static_cast<std::uint16_t>(options ^ OPTION_ALL_MONTHS_31);
            break;
        }
    }
    UpdateWindow(window);

    EXPECT_GT(repaints, 100);
    EXPECT_GT(resizes, 100);
    EXPECT_EQ(static_cast<int>(fakePlatform.messages.size()), solvingCommands);
    for (const std::string& line : fakePlatform.messages) {
        ASSERT_TRUE(isSolveLine(line)) << line;
    }
    EXPECT_EQ(appState.month, date.month);
    EXPECT_EQ(appState.day, date.day);
    EXPECT_EQ(appState.settings.options, options);
    EXPECT_EQ(isChecked(window, CMD_TOGGLE_FLIP), (options & OPTION_ALLOW_FLIP) != 0);
    EXPECT_EQ(isChecked(window, CMD_TOGGLE_ALL_31), (options & OPTION_ALL_MONTHS_31) != 0);
    EXPECT_EQ(importCounts.liveObjects, liveAtStart) << "GDI objects left undeleted";
    EXPECT_GT(importCounts.objectsCreated, 1000) << "the paints made their brushes";
    EXPECT_EQ(importCounts.openPaints, 0);
    // 128 KiB more here, the test's own records of the solves among them.
    EXPECT_LE(committedPrivateBytes(), committedAtStart + MEMORY_GROWTH_BYTES)
        << "committed private memory at the start: " << committedAtStart;
    EXPECT_EQ(importCounts.configWrites, 0);

    SendMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(drainQueue(), 0) << "the quit code, the program's exit code";
    EXPECT_EQ(importCounts.configWrites, 1);
    EXPECT_TRUE(importCounts.liveObjects.empty()) << "the label font is deleted with the window";
}

}  // namespace
