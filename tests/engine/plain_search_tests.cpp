// The board the plain search starts from.
#include "engine/plain_search.h"

#include <gtest/gtest.h>

TEST(PlainSearchTests, SetupBoardKeepsTheDateCellsFree) {
    PuzzleState state{};
    ASSERT_TRUE(setupBoard(state, 2, 30));
    EXPECT_EQ(state.board, FULL_BOARD & ~cellAt(0, 1) & ~cellAt(6, 1));
    EXPECT_EQ(cellCount(state.board), 41);
}
