/*
 * Checks the grid's row and column operations on a fixture grid whose cells, as the expectations
 * read them, hold "column:row" text in 12 rows and 10 columns. rows() and columns() list the
 * surviving labels, so each expectation shows which original rows or columns remain and in what
 * order. Loops over cases either call reset() or rebuild the rows they use, so one case's removals
 * do not leak into the next.
 */
#include "grid/stringgrid/data/row_column_fixture.h"

namespace {

class RowColumnOperations : public RowColumnFixture {};

TEST_F(RowColumnOperations, RemovingRowsOutOfRangeChangesNothingAndClipsAtTheEnd) {
    // A start at RowCount, a zero count and a negative count all leave the rows alone.
    grid->RemoveRows(12, 1);
    grid->RemoveRows(3, 0);
    grid->RemoveRows(3, -2);
    EXPECT_EQ(rows(), "0 1 2 3 4 5 6 7 8 9 10 11");
    // Only rows 10 and 11 exist from 10 on, so the count of 5 is clipped to 2.
    grid->RemoveRows(10, 5);
    EXPECT_EQ(rows(), "0 1 2 3 4 5 6 7 8 9");
}

TEST_F(RowColumnOperations, RemovedRowsTakeTheirDecorationsAlong) {
    grid->SetColors(2, 4, clRed);
    grid->SetColors(2, 6, clBlue);
    // Rows 3 and 4 go, so red at row 4 goes with them and blue moves from row 6 up to 4.
    grid->RemoveRows(3, 2);
    EXPECT_EQ(rows(), "0 1 2 5 6 7 8 9 10 11");
    EXPECT_EQ(grid->Colors(2, 4), clBlue);
    EXPECT_EQ(grid->Colors(2, 3), clNone);
    // Two new rows at 1 push the old row 6, now at 4, back down to 6 with its colour and text.
    grid->InsertRows(1, 2, true);
    EXPECT_EQ(grid->Cells(1, 1), QString());
    EXPECT_EQ(grid->Colors(2, 6), clBlue);
    EXPECT_EQ(grid->Cells(2, 6), "2:6");
}

TEST_F(RowColumnOperations, RemovingColumnsPastTheEndRemovesOnlyTheStoredOnes) {
    // Only columns 8 and 9 lie past 8, so the count is clipped to 2.
    grid->RemoveCols(8, 5);
    EXPECT_EQ(columns(), "0 1 2 3 4 5 6 7");
    grid->AddColumn();
    EXPECT_EQ(grid->ColCount(), 9);
    EXPECT_EQ(grid->Cells(8, 1), QString());
}

TEST_F(RowColumnOperations, AddRowGoesAfterTheLastRow) {
    grid->AddRow();
    EXPECT_EQ(grid->RowCount(), 13);
    EXPECT_EQ(grid->Cells(1, 12), QString());
    EXPECT_EQ(grid->Cells(1, 11), "1:11");
}

TEST_F(RowColumnOperations, RemoveDuplicatesKeepsTheFirstOfEachText) {
    const QStringList texts{"Apple", "apple", "Pear", "Apple", "pear"};
    struct Case {
        bool doCase;
        QString kept;
    };
    // Case-insensitive keys are APPLE, APPLE, PEAR, APPLE, PEAR, keeping rows 1 and 3;
    // case-sensitive, only the second "Apple" (row 4) repeats.
    for (const Case& c : {Case{false, "1 3"}, Case{true, "1 2 3 5"}}) {
        grid->SetRowCount(1 + texts.size());
        for (int i = 0; i < texts.size(); ++i) {
            grid->SetCells(1, i + 1, text(1, i + 1));
            grid->SetCells(2, i + 1, texts[i]);
        }
        grid->RemoveDuplicates(2, c.doCase);
        QStringList kept;
        // The part after the colon is the original row number of the label written in column 1.
        for (int r = 1; r < grid->RowCount(); ++r) kept << grid->Cells(1, r).section(':', 1);
        EXPECT_EQ(kept.join(' '), c.kept) << "case sensitive " << c.doCase;
    }
}

TEST_F(RowColumnOperations, RemoveCheckedRowsRemovesThoseInTheAskedState) {
    // Rows 3, 6 and 9 are checked.
    for (int r = 1; r < 12; ++r) grid->AddCheckBox(0, r, r % 3 == 0, false);
    grid->RemoveCheckedRows(0, true);
    EXPECT_EQ(rows(), "0 1 2 4 5 7 8 10 11");
    // Every normal row is unchecked now, so only fixed row 0 stays.
    grid->RemoveCheckedRows(0, false);
    EXPECT_EQ(rows(), "0");
}

// Checked rows go as RemoveRows takes them: the current row keeps its index, except under
// disjunct row selection, where it moves to the last normal row.
TEST_F(RowColumnOperations, RemoveCheckedRowsMovesTheCurrentRowAsRemoveRowsDoes) {
    for (const bool disjunct : {false, true}) {
        reset();
        for (int r = 1; r < 12; ++r) grid->AddCheckBox(0, r, r % 3 == 0, false);
        grid->MouseActions().SetDisjunctRowSelect(disjunct);
        grid->SetCol(2);
        grid->SetRow(4);
        grid->RemoveCheckedRows(0, true);
        EXPECT_EQ(rows(), "0 1 2 4 5 7 8 10 11");
        // Nine rows remain, so the last normal row under disjunct selection is 8.
        EXPECT_EQ(grid->Row(), disjunct ? 8 : 4) << (disjunct ? "disjunct" : "plain");
    }
}

TEST_F(RowColumnOperations, RemoveCheckedRowsReadsTheStateOfTheRowsShown) {
    for (int r = 1; r < 12; ++r) grid->AddCheckBox(0, r, r % 3 == 0, false);
    grid->HideRow(2);
    // Shown rows are mapped to real rows for the check, so the hidden row 2 is neither read nor
    // removed.
    grid->RemoveCheckedRows(0, true);
    EXPECT_EQ(rows(), "0 1 4 5 7 8 10 11");
    grid->UnHideRowsAll();
    EXPECT_EQ(rows(), "0 1 2 4 5 7 8 10 11");
}

TEST_F(RowColumnOperations, ClearingRowsAndColumnsKeepsTheFixedAndTheRestAndClipsTheRange) {
    grid->SetFixedCols(1);
    // Only rows 10 and 11 are cleared, and fixed column 0 keeps its text.
    grid->ClearNormalRows(10, 5);
    EXPECT_EQ(grid->Cells(0, 11), "0:11");
    EXPECT_EQ(grid->Cells(1, 11), QString());
    EXPECT_EQ(grid->Cells(9, 10), QString());
    EXPECT_EQ(grid->Cells(1, 9), "1:9");
    grid->ClearNormalCols(3, 1);
    EXPECT_EQ(grid->Cells(3, 0), "3:0");
    EXPECT_EQ(grid->Cells(3, 5), QString());
    // Column 9 is the only one in range, and its fixed row is cleared too.
    grid->ClearCols(9, 4);
    EXPECT_EQ(grid->Cells(9, 0), QString());
    EXPECT_EQ(grid->Cells(8, 0), "8:0");
    grid->ClearRows(0, 1);
    EXPECT_EQ(grid->Cells(0, 0), QString());
    EXPECT_EQ(grid->Cells(0, 1), "0:1");
}

TEST_F(RowColumnOperations, MergeColsJoinsTrimmedAndDropsTheSecondColumn) {
    grid->SetCells(3, 2, QString());
    // Row 2 joins to "2:2 " and is trimmed; fixed row 0 is not joined.
    grid->MergeCols(2, 3, " ");
    EXPECT_EQ(grid->Cells(2, 2), "2:2");
    EXPECT_EQ(grid->Cells(2, 4), "2:4 3:4");
    EXPECT_EQ(grid->Cells(2, 0), "2:0");
    EXPECT_EQ(grid->ColCount(), 9);
    EXPECT_EQ(grid->Cells(3, 1), "4:1");
}

// A row out of view loses its second column with the others, so its cells are joined as well.
TEST_F(RowColumnOperations, MergeColsJoinsRowsOutOfView) {
    // The hidden row's cells are joined through the held rows, not through Cells.
    grid->HideRow(4);
    grid->MergeCols(2, 3, "+");
    grid->UnHideRowsAll();
    EXPECT_EQ(grid->Cells(2, 4), "2:4+3:4");
    EXPECT_EQ(grid->Cells(2, 5), "2:5+3:5");
    EXPECT_EQ(grid->Cells(3, 4), "4:4");
}

TEST_F(RowColumnOperations, TrimAndFindCells) {
    grid->SetCells(5, 1, " x ");
    grid->SetCells(0, 2, "x");
    grid->TrimRow(1);
    EXPECT_EQ(grid->Cells(5, 1), "x");
    int c = -1, r = -1;
    // IsCell scans row by row and matches whole, case-sensitive text, so (5,1) is found before
    // (0,2).
    ASSERT_TRUE(grid->IsCell("x", c, r));
    EXPECT_EQ(c, 5);
    EXPECT_EQ(r, 1);
    EXPECT_FALSE(grid->IsCell("X", c, r));
    // The text opens with the wide-text marker.
    grid->SetCells(4, 4, "|\\wide");
    EXPECT_TRUE(grid->IsWideCell(4, 4));
    EXPECT_FALSE(grid->IsWideCell(4, 5));
}

TEST_F(RowColumnOperations, ColorRectColorsEveryCellOfTheRectangle) {
    // Both corners are inclusive; only colours change, not text.
    grid->ColorRect(1, 1, 2, 3, clRed);
    EXPECT_EQ(grid->Colors(1, 1), clRed);
    EXPECT_EQ(grid->Colors(2, 3), clRed);
    EXPECT_EQ(grid->Colors(3, 3), clNone);
    EXPECT_EQ(grid->Cells(2, 3), "2:3");
}

}  // namespace
