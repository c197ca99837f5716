/*
 * Runs one solve from date to report: the board is set first, then the orientations are copied
 * into the state, then the given search runs. The time reported covers the copying and the search.
 */
#include "engine/puzzle.h"

#include "engine/orientations.h"
#include "engine/platform.h"
#include "engine/report.h"

bool solveDateUsing(PuzzleState& state, std::int32_t month, std::int32_t day, std::uint16_t options,
                    SearchFunction search) {
    if (!setupBoard(state, month, day)) {
        return false;
    }
    const std::uint32_t start = platformTickCount();
    const OrientationTable& made = orientationTable(options);
    for (int piece = 0; piece < PIECE_COUNT; ++piece) {
        for (int o = 0; o < ORIENTATION_COUNT; ++o) {
            state.orientations[piece][o] = made[piece][o];
        }
    }
    // Both searches start at piece depth, so a state left at 8 by an earlier cover must go back to
    // 0.
    state.depth = 0;
    const bool found = search(state);
    // Unsigned, so the difference stays right across a wrap of the counter.
    const std::uint32_t elapsed = platformTickCount() - start;
    debugReport(found ? "Fertig nach %d ms\n" : "Keine L\xF6sung nach %d ms\n",
                static_cast<int>(elapsed));
    return found;
}

bool solveDate(PuzzleState& state, std::int32_t month, std::int32_t day, std::uint16_t options) {
    return solveDateUsing(state, month, day, options, searchFirstCover);
}
