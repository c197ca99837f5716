/*
 * Checks the board's labels against the month names and over the whole grid: a position either has
 * a text of its own or is marked as having none.
 */
#include "look/board_labels.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// A date is read by the month's name or its board label: each label begins its name.
TEST(BoardLabelsTests, EachMonthLabelBeginsItsName) {
    // Months count from 1 and the arrays from 0, while CellLabel takes the month as it is.
    for (int month = 1; month <= MONTH_COUNT; ++month) {
        const std::string name = MONTH_NAMES[month - 1];
        const std::string label = MONTH_LABELS[month - 1];
        EXPECT_EQ(name.rfind(label, 0), 0u) << name << " / " << label;
        EXPECT_EQ(labelText(CellLabel{LabelKind::MONTH, month}), label);
    }
}

TEST(BoardLabelsTests, EveryBoardCellHasALabelOfItsOwn) {
    std::set<std::string> labels;
    for (int row = 0; row < GRID_SIZE; ++row) {
        for (int column = 0; column < GRID_SIZE; ++column) {
            const CellLabel label = labelAt(row, column);
            const std::string text = labelText(label);
            EXPECT_EQ(text.empty(), label.kind == LabelKind::NONE) << row << ", " << column;
            if (!text.empty()) {
                labels.insert(text);
            }
        }
    }
    // The set keeps a repeated text once, so two cells sharing a label, or a cell without one,
    // would make it too small.
    EXPECT_EQ(labels.size(), static_cast<std::size_t>(BOARD_CELL_COUNT));
    EXPECT_EQ(labelText(CellLabel{LabelKind::DAY, 31}), "31");
}

}  // namespace
