/*
 * Tests of selecting with the mouse: resizing the selection by its corner handle, choosing
 * disjunct cells with Ctrl and Shift, selecting a group's rows with one click, and header presses
 * that hide the selection they replace. The SelectionMouse fixture records events as text lines in
 * log through note, and its helpers send each pointer gesture as a move onto the start point, a
 * press, a move with the button held and a release. withResizer turns the handle on and logs both
 * resize events. The derived fixtures only add their setting on top of it.
 */
#include "grid/stringgrid/input/input_fixture.h"
#include "grid/stringgrid/model/owned_settings.h"

namespace {

// Formats a rectangle as "Left,Top-Right,Bottom", so "1,1-4,5" means columns 1 to 4 and rows 1 to
// 5.
QString rect(const TGridRect& r) { return QStringLiteral("%1,%2-%3,%4").arg(r.Left).arg(r.Top).arg(r.Right).arg(r.Bottom); }

class SelectionMouse : public InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        // The event passes the row before the column; the note swaps them so the log reads
        // column,row, the same order as rect.
        grid->OnClickCell = [this](TObject*, int ARow, int ACol) { note(QStringLiteral("ClickCell %1,%2").arg(ACol).arg(ARow)); };
    }
    // Press at From, move with the button held to To, release there.
    void drag(TPoint From, TPoint To, uintptr_t keys = 0) {
        mouseMove(*grid, From.X, From.Y);
        mouseMessage(*grid, WM_LBUTTONDOWN, From.X, From.Y, MK_LBUTTON | keys);
        mouseMessage(*grid, WM_MOUSEMOVE, To.X, To.Y, MK_LBUTTON | keys);
        mouseMessage(*grid, WM_LBUTTONUP, To.X, To.Y, keys);
    }
    void clickWith(int ACol, int ARow, uintptr_t keys) {
        const TPoint p = middle(ACol, ARow);
        mouseMove(*grid, p.X, p.Y);
        mouseMessage(*grid, WM_LBUTTONDOWN, p.X, p.Y, MK_LBUTTON | keys);
        mouseMessage(*grid, WM_LBUTTONUP, p.X, p.Y, keys);
    }
    // A point inside the handle square of the cell's bottom-right corner.
    TPoint handleOf(int ACol, int ARow) const {
        const TRect r = grid->CellRect(ACol, ARow);
        // The handle takes X in [Right-6, Right) and Y in [Bottom-6, Bottom), so an inset of 3 is
        // inside it: for Right 100, X 97 lies within 94..99.
        return {r.Right - 3, r.Bottom - 3};
    }
    // The disjunct cells, sorted.
    QString chosenCells() const {
        QStringList out;
        for (int i = 0; i < grid->SelectedCellsCount(); ++i) {
            const TGridCoord c = grid->SelectedCell(i);
            out << QStringLiteral("%1,%2").arg(c.X).arg(c.Y);
        }
        // Sorting makes the result independent of the order in which SelectedCell returns the
        // cells. The sort compares strings, which matches numeric order only while indexes have
        // one digit.
        out.sort();
        return out.join(' ');
    }
    void withResizer() {
        grid->SetSelectionRectangle(true);
        grid->SetSelectionResizer(true);
        // endSelectionResize raises Resize before it pastes the copied cells and Resized after,
        // both with the selection from before the drag and the one after it.
        grid->OnSelectionResize = [this](TObject*, TGridRect Orig, TGridRect New) {
            note("Resize " + rect(Orig) + " " + rect(New));
        };
        grid->OnSelectionResized = [this](TObject*, TGridRect Orig, TGridRect New) {
            note("Resized " + rect(Orig) + " " + rect(New));
        };
    }
};

// ---- the selection handle

TEST_F(SelectionMouse, DraggingTheHandleGrowsTheSelectionFromItsTopLeftCorner) {
    withResizer();
    grid->SetSelection({1, 1, 2, 2});
    // The release on 4,5 keeps the old top-left corner 1,1 as the anchor, so the selection becomes
    // 1,1-4,5.
    drag(handleOf(2, 2), middle(4, 5));
    EXPECT_EQ(rect(grid->Selection()), "1,1-4,5");
    // The press on the handle is no click on a cell.
    EXPECT_EQ(log, (QStringList{"Resize 1,1-2,2 1,1-4,5", "Resized 1,1-2,2 1,1-4,5"}));
}

TEST_F(SelectionMouse, DraggingTheHandleFillsTheNewCellsFromTheOldOnes) {
    withResizer();
    grid->SetOptions(grid->Options() | goEditing);
    // With the smart clipboard, pasting the copied "1" and "3" over rows 1 to 5 continues their
    // step of 2, giving 5, 7 and 9 in the new rows.
    grid->Navigation().AllowSmartClipboard = true;
    grid->SetCells(2, 1, "1");
    grid->SetCells(2, 2, "3");
    grid->SetSelection({2, 1, 2, 2});
    drag(handleOf(2, 2), middle(2, 5));
    QStringList column;
    for (int r = 1; r <= 5; ++r) column << grid->Cells(2, r);
    EXPECT_EQ(column, (QStringList{"1", "3", "5", "7", "9"}));
}

TEST_F(SelectionMouse, DraggingTheHandleInwardsShrinksTheSelection) {
    withResizer();
    grid->SetSelection({1, 1, 4, 4});
    // Dragging from the handle of 4,4 back to 3,3 keeps the anchor 1,1 and shrinks the selection
    // to the released cell.
    drag(handleOf(4, 4), middle(2, 3));
    EXPECT_EQ(rect(grid->Selection()), "1,1-2,3");
}

TEST_F(SelectionMouse, TheHandleGrabsOnlyWithResizerAndRectangleAndOnlyInItsSquare) {
    struct Case {
        bool resizer, rectangle;
        int insetX, insetY;
        const char* selection;
    };
    // Insets from the corner cell's bottom-right edge; 7 pixels lies beside the 6-pixel square.
    const Case cases[] = {
        {true, true, 3, 3, "1,1-3,4"},  {true, true, 1, 6, "1,1-3,4"}, {true, true, 7, 3, "2,2-3,4"},
        {true, true, 3, 7, "2,2-3,4"},
        {false, true, 3, 3, "2,2-3,4"}, {true, false, 3, 3, "2,2-3,4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("resizer %1 rectangle %2 inset %3,%4").arg(c.resizer).arg(c.rectangle).arg(c.insetX).arg(c.insetY).toStdString());
        grid->SetSelectionResizer(c.resizer);
        grid->SetSelectionRectangle(c.rectangle);
        // Every case starts from 1,1-2,2 and ends on 3,4. A grab of the handle keeps the anchor
        // and gives 1,1-3,4. A miss presses cell 2,2 itself and gives 2,2-3,4. The inset 1,6 puts
        // Y on the square's top edge, which still counts as inside.
        grid->SetSelection({1, 1, 2, 2});
        const TRect r = grid->CellRect(2, 2);
        // Beside the handle a press on the corner cell starts a range selection there instead.
        drag({r.Right - c.insetX, r.Bottom - c.insetY}, middle(3, 4));
        EXPECT_EQ(rect(grid->Selection()), c.selection);
    }
}

TEST_F(SelectionMouse, AReleaseWithoutAHandleDragReportsNoResize) {
    withResizer();
    grid->SetSelection({1, 1, 2, 2});
    // The press lands on 3,3, away from the handle. It is logged as a cell click and raises
    // neither resize event.
    drag(middle(3, 3), middle(4, 4));
    EXPECT_EQ(rect(grid->Selection()), "3,3-4,4");
    EXPECT_EQ(log, QStringList{"ClickCell 3,3"});
}

// ---- disjunct cells

class DisjunctCellsByMouse : public SelectionMouse {
protected:
    void SetUp() override {
        SelectionMouse::SetUp();
        grid->MouseActions().SetDisjunctCellSelect(true);
    }
};

TEST_F(DisjunctCellsByMouse, CtrlAddsAndRemovesCellsAndAPlainClickKeepsOnlyItsCell) {
    clickCell(1, 1);
    clickWith(3, 2, MK_CONTROL);
    clickWith(4, 4, MK_CONTROL);
    EXPECT_EQ(chosenCells(), "1,1 3,2 4,4");
    // A second Ctrl click on a chosen cell removes it again.
    clickWith(3, 2, MK_CONTROL);
    EXPECT_EQ(chosenCells(), "1,1 4,4");
    EXPECT_TRUE(grid->SelectedCells(4, 4));
    EXPECT_FALSE(grid->SelectedCells(3, 2));
    clickCell(2, 5);
    EXPECT_EQ(chosenCells(), "2,5");
}

TEST_F(DisjunctCellsByMouse, ADraggedRangeAddsEveryCellOfIt) {
    clickCell(5, 6);
    drag(middle(1, 1), middle(2, 3), MK_CONTROL);
    // The 2 by 3 dragged range gives 6 cells, plus 5,6 chosen before, makes 7.
    EXPECT_EQ(grid->SelectedCellsCount(), 7);
    for (int c = 1; c <= 2; ++c)
        for (int r = 1; r <= 3; ++r) EXPECT_TRUE(grid->SelectedCells(c, r)) << c << "," << r;
    EXPECT_TRUE(grid->SelectedCells(5, 6));
    // Without Ctrl the press empties the chosen cells first.
    drag(middle(3, 3), middle(4, 3));
    EXPECT_EQ(chosenCells(), "3,3 4,3");
}

TEST_F(DisjunctCellsByMouse, ShiftAddsTheRangeFromTheCurrentCell) {
    clickCell(2, 2);
    clickWith(3, 4, MK_SHIFT);
    // Shift from 2,2 to 3,4 adds 2 columns by 3 rows, which is 6 cells.
    EXPECT_EQ(grid->SelectedCellsCount(), 6);
    EXPECT_TRUE(grid->SelectedCells(2, 2));
    EXPECT_TRUE(grid->SelectedCells(3, 4));
}

TEST_F(DisjunctCellsByMouse, ACellRefusedByOnSelectCellIsNotChosen) {
    clickCell(1, 1);
    // Column 3 is refused, so only the Ctrl click on 4,3 adds a cell.
    grid->OnSelectCell = [](TObject*, int ACol, int, bool& CanSelect) { CanSelect = ACol != 3; };
    clickWith(3, 3, MK_CONTROL);
    clickWith(4, 3, MK_CONTROL);
    EXPECT_EQ(chosenCells(), "1,1 4,3");
}

TEST_F(DisjunctCellsByMouse, SelectingRowsFromTheHeaderDropsTheChosenCells) {
    grid->MouseActions().RowSelect = true;
    clickCell(2, 2);
    clickWith(3, 3, MK_CONTROL);
    // A press on a header cell without Ctrl keeps them; a row selection from it does not.
    clickCell(0, 4);
    EXPECT_EQ(chosenCells(), "");
    // The header press on row 4 selects that row across the normal columns 1 to 5.
    EXPECT_EQ(rect(grid->Selection()), "1,4-5,4");
}

// ---- a group's rows

class GroupAutoSelect : public SelectionMouse {
protected:
    void SetUp() override {
        SelectionMouse::SetUp();
        grid->SetRowCount(10);
        // Each node heads a group of three rows: the one at row 2 covers rows 2 to 4, and the one
        // at row 5 covers rows 5 to 7.
        grid->AddNode(2, 3);
        grid->AddNode(5, 3);
        grid->Grouping().AutoSelectGroup = true;
    }
};

TEST_F(GroupAutoSelect, AClickOnAnOpenGroupsRowSelectsTheGroup) {
    // A click in the group's first row selects every column of its three rows.
    clickCell(3, 5);
    EXPECT_EQ(rect(grid->Selection()), "1,5-5,7");
    // A child row is no group row.
    clickCell(3, 6);
    EXPECT_EQ(rect(grid->Selection()), "3,6-3,6");
}

TEST_F(GroupAutoSelect, AClosedGroupIsNotSelected) {
    grid->ContractNode(2);
    clickCell(3, 2);
    EXPECT_EQ(rect(grid->Selection()), "3,2-3,2");
}

TEST_F(GroupAutoSelect, WithDisjunctRowsTheChildRowsAreMarkedBelowAClosedGroup) {
    grid->MouseActions().SetDisjunctRowSelect(true);
    // The closed group above shifts the second group to display row 3.
    grid->ContractNode(2);
    clickCell(3, 3);
    // After the contraction the second group's row and its two children take display rows 3 to 5,
    // and only these are marked.
    for (int r = 1; r < grid->RowCount(); ++r) EXPECT_EQ(grid->RowSelect(r), r >= 3 && r <= 5) << r;
}

TEST_F(GroupAutoSelect, ARowHiddenInsideTheGroupLeavesTheNextRowOut) {
    grid->HideRow(6);
    // With row 6 hidden, the group's selection ends at row 6 rather than row 7.
    clickCell(3, 5);
    EXPECT_EQ(rect(grid->Selection()), "1,5-5,6");
    grid->MouseActions().SetDisjunctRowSelect(true);
    clickCell(3, 5);
    for (int r = 1; r < grid->RowCount(); ++r) EXPECT_EQ(grid->RowSelect(r), r >= 5 && r <= 6) << r;
}

TEST_F(GroupAutoSelect, OffWithoutTheSetting) {
    grid->Grouping().AutoSelectGroup = false;
    clickCell(3, 5);
    EXPECT_EQ(rect(grid->Selection()), "3,5-3,5");
}

} // namespace

// A header press hides the selection it replaces: the selection it hid is the one given back,
// and Shift still extends from the cell selected before the press.
TEST_F(SelectionMouse, AHeaderPressHidesTheSelectionItReplaces) {
    grid->MouseActions().RowSelect = true;
    grid->MouseActions().ColSelect = true;
    grid->MouseActions().AllSelect = true;
    grid->SetOptions(grid->Options() | goRangeSelect);
    const struct {
        const char* header;
        int col, row;
        uintptr_t keys;
        const char* selected;
    } cases[] = {
        {"row header", 0, 2, 0, "1,2-5,2"},
        {"row header with Shift", 0, 6, MK_SHIFT, "1,4-5,6"},
        {"column header", 2, 0, 0, "2,1-2,7"},
        {"column header with Shift", 5, 0, MK_SHIFT, "3,1-5,7"},
        {"corner", 0, 0, 0, "1,1-5,7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header);
        // Clicking 3,4 first gives the Shift cases their start: Shift on row 6 selects rows 4 to
        // 6, and Shift on column 5 selects columns 3 to 5.
        clickCell(3, 4);
        clickWith(c.col, c.row, c.keys);
        EXPECT_EQ(rect(grid->Selection()), c.selected);
        EXPECT_FALSE(grid->SelectionHidden());
        // Showing the hidden selection again restores the single cell 3,4 that the header press
        // replaced.
        grid->UnHideSelection();
        EXPECT_EQ(rect(grid->Selection()), "3,4-3,4");
    }
}
