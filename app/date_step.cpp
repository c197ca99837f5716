/*
 * Moves the stored date through stepMonthDay, then stores and solves it before asking for a
 * repaint, so that the next WM_PAINT finds date, placements and solved flag in agreement.
 */
#include "app/date_step.h"

#include "app/app_state.h"
#include "date/calendar.h"
#include "engine/puzzle.h"

#include <windows.h>

void stepDate(std::int32_t step) {
    SYSTEMTIME clock;
    GetLocalTime(&clock);
    const MonthDay next =
        stepMonthDay({appState.month, appState.day}, step, appState.settings.options, clock.wYear);
    appState.month = static_cast<std::uint8_t>(next.month);
    appState.day = static_cast<std::uint8_t>(next.day);
    appState.solved = solveDate(appState.puzzle, next.month, next.day, appState.settings.options);
    InvalidateRect(appState.mainWindow, nullptr, TRUE);
}
