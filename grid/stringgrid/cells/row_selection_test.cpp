/*
 * Checks the selection calls on the fixture's grid: the rectangle answering row and column
 * questions, marks kept by stored row past a hidden row, disjunct rows going through
 * OnRowDisjunctSelect, and rows flagged by moving the current row. It also checks SelectedText's
 * layout, rich text and quoting surviving a paste, column flags, and modified and disabled rows.
 * Cells a test does not set hold their "col:row" text, as the expectations show.
 */
#include "grid/stringgrid/model/string_grid_errors.h"
#include "grid/stringgrid/model/string_grid_test_fixture.h"

namespace {

using RowSelection = StringGridFixture;

TEST_F(RowSelection, WithoutDisjunctSelectionTheRectangleAnswers) {
    grid->SelectCells(2, 3, 4, 6);
    // Rows 3 to 6 are selected, so row 5 is inside, row 7 is outside, and 4 rows and 3 columns are
    // counted.
    EXPECT_TRUE(grid->RowSelect(5));
    EXPECT_FALSE(grid->RowSelect(7));
    EXPECT_EQ(grid->RowSelectCount(), 4);
    EXPECT_EQ(grid->ColSelectCount(), 3);
    EXPECT_TRUE(grid->IsSelected(3, 4));
    EXPECT_FALSE(grid->IsSelected(0, 4));  // fixed column
    // Row 12 lies past the grid's rows and persistence is off, so the call throws.
    EXPECT_THROW(grid->RowSelect(12), VEriRodiVizev);
}

// Marks kept by stored row name a row by its stored index, also when the rectangle answers.
TEST_F(RowSelection, PersistentMarksAskTheRectangleByStoredRow) {
    grid->MouseActions().RowSelectPersistent = true;
    grid->HideRow(2);
    // With stored row 2 hidden, shown rows 3 and 4 are stored rows 4 and 5.
    grid->SelectCells(2, 3, 4, 4);  // stored rows 4 and 5
    for (const int stored : {4, 5}) EXPECT_TRUE(grid->RowSelect(stored)) << stored;
    for (const int stored : {2, 3, 6}) EXPECT_FALSE(grid->RowSelect(stored)) << stored;
}

TEST_F(RowSelection, DisjunctRowsAskTheHandlerAndKeepTheSelectedList) {
    grid->MouseActions().SetDisjunctRowSelect(true);
    int asked = 0;
    grid->OnRowDisjunctSelect = [&](TObject*, int ARow, bool, bool& Allow) {
        ++asked;
        // Refuses row 3 only. Rows 2, 3 and 4 are each asked once, so two stay marked.
        Allow = ARow != 3;
    };
    grid->SelectRows(2, 3);
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(grid->RowSelectCount(), 2);
    EXPECT_FALSE(grid->RowSelect(3));
    EXPECT_EQ(grid->SelectedRowCount(), 2);
    grid->ClearRowSelect();
    // After clearing, the selected list is empty and asking its first entry gives -1.
    EXPECT_EQ(grid->SelectedRow(0), -1);
    EXPECT_THROW(grid->SetRowSelect(-1, true), VEriRodiVizev);
}

TEST_F(RowSelection, MovingTheCurrentRowFlagsItWithDisjunctRowSelect) {
    grid->MouseActions().SetDisjunctRowSelect(true);
    grid->SetRow(5);
    EXPECT_TRUE(grid->RowSelect(5));
    grid->SetRow(7);
    EXPECT_TRUE(grid->RowSelect(7));
    EXPECT_TRUE(grid->RowSelect(5));  // flags outside the selection stay
    EXPECT_EQ(grid->RowSelectCount(), 2);
}

TEST_F(RowSelection, SelectedTextGivesRichTextAsItsPlainText) {
    // The rich cell goes out as the text the rich editor reads from it. "plain {x}" has no "{\"
    // and goes out unchanged.
    grid->SetCells(2, 3, QStringLiteral("{\\rtf1\\ansi \\b bold\\b0  words}"));
    grid->SetCells(3, 3, QStringLiteral("plain {x}"));
    grid->SelectCells(2, 3, 3, 4);
    EXPECT_EQ(grid->SelectedText(), "bold words\tplain {x}\r\n2:4\t3:4");
}

// The text a drag carries, dropped again: each cell comes back whole and the row below keeps its
// cells, with plain fields and with spreadsheet fields.
TEST_F(RowSelection, SelectedTextGivesEachCellBackWhenPasted) {
    // Each field holds a line break, a tab or quotes, the cases quoting must carry through.
    const QString cells[] = {"a\r\nb", "tab\there", "\"quoted\" start", "say \"hi\""};
    grid->Navigation().AllowClipboardAlways = true;
    for (const bool spreadsheet : {false, true}) {
        SCOPED_TRACE(spreadsheet ? "spreadsheet fields" : "plain fields");
        grid->ExcelClipboardFormat = spreadsheet;
        for (int i = 0; i < 4; ++i) grid->SetCells(1 + i, 1, cells[i]);
        grid->SelectCells(1, 1, 4, 1);
        int cols = 0, rows = 0;
        grid->PasteText(1, 3, cols, rows, grid->SelectedText());
        for (int i = 0; i < 4; ++i) EXPECT_EQ(grid->Cells(1 + i, 3), cells[i]);
        // The row under the pasted one keeps its text, which shows each field came back as one
        // cell.
        EXPECT_EQ(grid->Cells(1, 4), "1:4");
    }
}

TEST_F(RowSelection, ColumnFlagsAreCheckedAgainstTheColumns) {
    grid->MouseActions().SetDisjunctColSelect(true);
    // Flags columns 2 and 3; the next call clears only column 2.
    grid->SelectCols(2, 2);
    EXPECT_TRUE(grid->ColSelect(3));
    EXPECT_EQ(grid->ColSelectCount(), 2);
    grid->UnSelectCols(2, 1);
    EXPECT_EQ(grid->ColSelectCount(), 1);
    // Column 10 lies past the columns and throws.
    EXPECT_THROW(grid->SetColSelect(10, true), VEriRodiVizev);
}

TEST_F(RowSelection, SelectedTextJoinsCellsWithTabsAndRowsWithLineBreaks) {
    grid->SetCells(1, 1, "a");
    grid->SetCells(2, 1, "b");
    grid->SetCells(1, 2, "c");
    grid->SetCells(2, 2, "d");
    grid->SelectCells(1, 1, 2, 2);
    EXPECT_EQ(grid->SelectedText(), "a\tb\r\nc\td");
}

TEST_F(RowSelection, ModifiedAndDisabledRows) {
    grid->SetRowModified(3, true);
    grid->SetRowModified(5, true);
    grid->SetRowModified(3, false);
    EXPECT_EQ(grid->ModifiedRowCount(), 1);
    EXPECT_TRUE(grid->RowEnabled(7));
    EXPECT_FALSE(grid->UseEnabledRows());
    grid->SetRow(4);
    grid->SetRowEnabled(1, false);
    grid->SetRowEnabled(4, false);
    // Disabling current row 4 moves it to row 2, since row 1 is already disabled.
    EXPECT_EQ(grid->Row(), 2);
    EXPECT_FALSE(grid->RowEnabled(4));
    EXPECT_TRUE(grid->UseEnabledRows());
    grid->SetRowEnabled(2, true);
    // Enabling a row never moves the current cell.
    EXPECT_EQ(grid->Row(), 2) << "enabling the current row keeps it current";
}

}  // namespace
