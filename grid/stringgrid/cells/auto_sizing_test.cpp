/*
 * Tests for automatic row numbering, for fitting columns and rows to their contents, and for
 * spreading columns across the control's width, all run on the StringGridFixture grid. The column
 * helper reads one column's texts joined by spaces, so a single comparison can check numbering or
 * untouched cells. The tests read the fixture's cells as "column:row" texts wherever they are left
 * unchanged. Each test sets properties, calls one sizing method and compares the widths or heights
 * before and after.
 */
#include "grid/stringgrid/model/cell_model_records.h"
#include "grid/stringgrid/model/string_grid_test_fixture.h"
#include "platform/controls/inplace_edit.h"
#include "platform/graphics/canvas.h"
#include "platform/testkit/testkit.h"

namespace {

class AutoSizing : public StringGridFixture {
protected:
    // Reads rows from through to, both included, of column c, with a single space between texts.
    QString column(int c, int from, int to) {
        QStringList out;
        for (int r = from; r <= to; ++r) out << grid->Cells(c, r);
        return out.join(' ');
    }
};

TEST_F(AutoSizing, NumbersTheNormalRowsEitherWay) {
    grid->SetRowCount(6);
    grid->AutoNumberCol(2);
    EXPECT_EQ(column(2, 1, 5), "1 2 3 4 5");
    grid->AutoNumberDirection = sdDescending;
    grid->AutoNumberCol(3);
    EXPECT_EQ(column(3, 1, 5), "5 4 3 2 1");
    grid->AutoNumberDirection = sdAscending;
    grid->AutoNumberStart = 2;
    grid->AutoNumberCol(4);
    // With AutoNumberStart at 2, rows 1 and 2 keep their fixture texts and rows 3 to 5 show their
    // own row numbers.
    EXPECT_EQ(column(4, 1, 5), "4:1 4:2 3 4 5");
}

TEST_F(AutoSizing, ColumnsFollowTheirTextWithinTheLimits) {
    grid->SetCells(2, 3, "a much longer text than the others");
    grid->AutoSizeCol(2, 0);
    const int fitted = grid->ColWidths(2);
    // The fitted width adds padding to the longest text, so it comes out strictly wider than the
    // text.
    EXPECT_GT(fitted, grid->Canvas().TextWidth("a much longer text than the others"));
    grid->SetCells(2, 3, "x");
    grid->SizeGrowOnly = true;
    grid->AutoSizeCol(2, 0);
    // With SizeGrowOnly, a shorter text such as "x" never narrows a column that was already fitted
    // wider.
    EXPECT_EQ(grid->ColWidths(2), fitted);
    grid->SizeGrowOnly = false;
    grid->MinColWidth = 40;
    grid->AutoSizeCol(2, 0);
    // The minimum raises the width that "x" alone would need up to 40.
    EXPECT_EQ(grid->ColWidths(2), 40);
    // Equal limits are no limit.
    grid->MinColWidth = grid->MaxColWidth = 50;
    grid->AutoSizeCol(2, 0);
    // The column therefore shrinks to fit "x" instead of being held at 50.
    EXPECT_LT(grid->ColWidths(2), 50);
}

TEST_F(AutoSizing, TheSortIndicatorColumnIsTenPixelsWider) {
    for (int r = 0; r < grid->RowCount(); ++r) grid->SetCells(2, r, "ab");
    grid->AutoSizeCol(2, 0);
    const int plain = grid->ColWidths(2);
    grid->SortSettings().Show = true;
    grid->SortSettings().Column = 2;
    grid->AutoSizeCol(2, 0);
    // The sorted column's width gains exactly 10 pixels for the sort indicator.
    EXPECT_EQ(grid->ColWidths(2), plain + 10);
}

TEST_F(AutoSizing, TheSortIndicatorWidensTheSortedRealColumnBehindAHiddenOne) {
    for (int r = 0; r < grid->RowCount(); ++r) grid->SetCells(3, r, "ab");
    grid->HideColumn(1);
    // Display column 2 shows real column 3.
    grid->AutoSizeCol(2, 0);
    const int plain = grid->ColWidths(2);
    grid->SortSettings().Show = true;
    grid->SortSettings().Column = 3;
    grid->AutoSizeCol(2, 0);
    // SortSettings().Column names the real column, so the indicator space follows real column 3 to
    // its display position.
    EXPECT_EQ(grid->ColWidths(2), plain + 10);
    grid->SortSettings().Column = 2;
    grid->AutoSizeCol(2, 0);
    // Pointing the sort at real column 2, which is hidden, leaves display column 2 at its plain
    // width.
    EXPECT_EQ(grid->ColWidths(2), plain);
}

TEST_F(AutoSizing, TheFilterButtonCellOfTheFilterRowIsTwelvePixelsWider) {
    for (int r = 0; r < grid->RowCount(); ++r) grid->SetCells(2, r, "ab");
    // arAll makes every row count toward the width, the filter row included.
    grid->ColumnSize().Rows = arAll;
    grid->AutoSizeCol(2, 0);
    const int plain = grid->ColWidths(2);
    grid->SetFilterDropDownAuto(true);
    grid->AutoSizeCol(2, 0);
    // The filter drop-down button adds 12 pixels to the width.
    EXPECT_EQ(grid->ColWidths(2), plain + 12);
}

TEST_F(AutoSizing, ARowGrownWhileTypingPastTheViewBringsTheEditorBackWithTheCaretAtTheEnd) {
    grid->SetBounds(0, 0, 400, 200);
    grid->SetRowCount(4);
    grid->SetOptions(grid->Options() | goEditing);
    grid->SizeWhileTyping().Height = true;
    grid->Navigation().EditSelectAll = false;
    grid->SetFocus();
    const TRect cell = grid->CellRect(2, 1);
    click(*grid, cell.Left + 5, cell.Top + 5);
    keyPress(*grid, VK_F2);
    TInplaceEdit* editor = grid->InplaceEditor();
    ASSERT_TRUE(editor && editor->Visible());
    // Precondition: every row fits in view before typing starts.
    ASSERT_GE(grid->VisibleRowCount() + grid->FixedRows(), grid->RowCount());
    // The caret starts at 0, so the typed text goes in front of the existing "2:1", which the last
    // check expects at the end.
    editor->SetSelStart(0);
    for (int i = 0; i < 60; ++i) {
        typeChar(*editor, 'w');
        typeChar(*editor, ' ');
    }
    keyPress(*editor, VK_SHIFT);  // the key's release sizes the row
    // The grown row has pushed the rows past the bottom of the view.
    ASSERT_LT(grid->VisibleRowCount() + grid->FixedRows(), grid->RowCount());
    EXPECT_TRUE(editor->Visible());
    // After the row grows, the editor comes back with the caret after the last character.
    EXPECT_EQ(editor->SelStart(), editor->Text().size());
    EXPECT_TRUE(editor->Text().endsWith("2:1"));
}

TEST_F(AutoSizing, RowsWithoutWordWrapTakeWholeLines) {
    grid->WordWrap = false;
    grid->SetCells(3, 4, "one\r\ntwo\r\nthree");
    grid->AutoSizeRows(false, 0);
    // Three lines give three times the height of an untouched row (row 5 serves as the reference).
    EXPECT_EQ(grid->RowHeights(4), 3 * grid->RowHeights(5));
}

// A tall text merged down two rows sizes neither of them; a merge along the row still counts.
TEST_F(AutoSizing, CellsMergedDownRowsDoNotSizeTheirRows) {
    // Row 6 is never changed, so its height is the plain one-line height.
    grid->AutoSizeRow(6, 0);
    const int plain = grid->RowHeights(6);
    grid->SetCells(3, 4, "one\r\ntwo\r\nthree\r\nfour");
    // Merges one column by two rows, so the four-line text is spread down rows 4 and 5.
    grid->MergeCells(3, 4, 1, 2);
    grid->AutoSizeRow(4, 0);
    EXPECT_EQ(grid->RowHeights(4), plain);
    grid->SetCells(3, 10, "one\r\ntwo\r\nthree\r\nfour");
    grid->AutoSizeRow(10, 0);
    // Precondition: four lines need more than two plain rows, so the merged case below really
    // could have grown.
    ASSERT_GT(grid->RowHeights(10), 2 * plain);
    grid->SetCells(3, 8, "one\r\ntwo\r\nthree\r\nfour");
    // Merges two columns by one row, which sizes row 8 as if the cell were unmerged.
    grid->MergeCells(3, 8, 2, 1);
    grid->AutoSizeRow(8, 0);
    EXPECT_EQ(grid->RowHeights(8), grid->RowHeights(10));
}

TEST_F(AutoSizing, FittingColumnsThatFillTheWidthInsideTheBorderChangesNothing) {
    grid->SetBounds(0, 0, 400, 600);
    grid->SetColCount(4);
    // The sunken single border takes 4 pixels.
    for (int c = 0; c < 4; ++c) grid->SetColWidths(c, 99);
    // Four columns of 99 pixels already fill the 396 pixels inside a 400-pixel grid.
    grid->AutoFitColumns(true);
    for (int c = 0; c < 4; ++c) EXPECT_EQ(grid->ColWidths(c), 99);
}

TEST_F(AutoSizing, FittedColumnsLeaveOutTheBorder) {
    struct Case {
        TFormBorderStyle border;
        bool ctl3D, flat;
        int sum;
    } cases[] = {{bsSingle, true, false, 596}, {bsSingle, false, false, 598}, {bsNone, true, false, 600},
                 {bsSingle, true, true, 598}};  // a flat grid's border is the thin one
    for (const Case& c : cases) {
        grid->SetBorderStyle(c.border);
        grid->SetFlat(c.flat);
        // Ctl3D is left alone for the flat case, so the flat style alone decides the border.
        if (!c.flat) grid->Ctl3D = c.ctl3D;
        grid->SetBounds(0, 0, 400, 600);
        grid->SetColCount(4);
        // The columns are set to 100 while the grid is 400 wide, then the grid is widened, so
        // fitting has to grow them.
        for (int i = 0; i < 4; ++i) grid->SetColWidths(i, 100);
        grid->SetBounds(0, 0, 600, 600);
        grid->AutoFitColumns(true);
        int sum = 0;
        for (int i = 0; i < 4; ++i) sum += grid->ColWidths(i);
        // The case fields are streamed into the failure message to tell the cases apart.
        EXPECT_EQ(sum, c.sum) << c.border << c.ctl3D << c.flat;
    }
}

}  // namespace
