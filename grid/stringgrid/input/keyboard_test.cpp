#include "grid/stringgrid/input/input_fixture.h"
#include "grid/stringgrid/inplace/ex_inplace_edit.h"
#include "grid/stringgrid/model/owned_settings.h"
#include "platform/controls/invalidation_recorder.h"
#include "platform/system/regional.h"

namespace {

struct NavCase {
    const char* name;
    THomeEndAction homeEnd;
    TCursorAdvance advance;
    TPoint from;
    uint16_t key;
    TShiftState shift;
    TPoint to;
};

class GridKeys : public InputFixture {
protected:
    void noteCheckBoxClicks() {
        grid->OnCheckBoxClick = [this](TObject*, int ACol, int ARow, bool State) {
            note(QStringLiteral("click %1,%2 %3").arg(ACol).arg(ARow).arg(State));
        };
    }
    bool checked(int ACol, int ARow) {
        bool state = false;
        grid->GetCheckBoxState(ACol, ARow, state);
        return state;
    }
};

TEST_F(GridKeys, NavigationKeysFollowTheirOptions) {
    const NavCase cases[] = {
        {"Home first cell", heFirstLastCell, caDefault, {3, 4}, VK_HOME, 0, {1, 1}},
        {"End last cell", heFirstLastCell, caDefault, {3, 4}, VK_END, 0, {5, 7}},
        {"Home first row", heFirstLastRow, caDefault, {3, 4}, VK_HOME, 0, {3, 1}},
        {"End last row", heFirstLastRow, caDefault, {3, 4}, VK_END, 0, {3, 7}},
        {"Home first column", heFirstLastColumn, caDefault, {3, 4}, VK_HOME, 0, {1, 4}},
        {"End last column", heFirstLastColumn, caDefault, {3, 4}, VK_END, 0, {5, 4}},
        {"Ctrl+Home first cell", heFirstLastColumn, caDefault, {3, 4}, VK_HOME, ssCtrl, {1, 1}},
        {"Right without wrapping", heFirstLastColumn, caDefault, {5, 4}, VK_RIGHT, 0, {5, 4}},
        {"Right loops", heFirstLastColumn, caLoop, {5, 4}, VK_RIGHT, 0, {1, 4}},
        {"Right snakes", heFirstLastColumn, caSnake, {5, 4}, VK_RIGHT, 0, {1, 5}},
        {"Left snakes", heFirstLastColumn, caSnake, {1, 4}, VK_LEFT, 0, {5, 3}},
        {"Down loops", heFirstLastColumn, caLoop, {2, 7}, VK_DOWN, 0, {2, 1}},
        {"Up snakes", heFirstLastColumn, caSnake, {2, 1}, VK_UP, 0, {1, 7}},
    };
    for (const NavCase& c : cases) {
        SCOPED_TRACE(c.name);
        grid->Navigation().HomeEndKey = c.homeEnd;
        grid->Navigation().CursorAdvance = c.advance;
        grid->FocusCell(c.from.X, c.from.Y);
        press(c.key, c.shift);
        EXPECT_EQ(cell(), QStringLiteral("%1,%2").arg(c.to.X).arg(c.to.Y));
    }
}

// Looping arrows wrap from a merged range that reaches the last column or row, whose first
// cell is the current one, and onto a range at the other edge by its first cell.
TEST_F(GridKeys, LoopingArrowsWrapFromAndOntoRangesAtTheEdges) {
    grid->Navigation().CursorAdvance = caLoop;
    grid->MergeCells(4, 3, 2, 1);
    grid->MergeCells(2, 6, 1, 2);
    grid->FocusCell(4, 3);
    press(VK_RIGHT);
    EXPECT_EQ(cell(), "1,3");
    grid->FocusCell(2, 6);
    press(VK_DOWN);
    EXPECT_EQ(cell(), "2,1");
    press(VK_UP);
    EXPECT_EQ(cell(), "2,6");
    grid->FocusCell(1, 3);
    press(VK_LEFT);
    EXPECT_EQ(cell(), "4,3");
}

// Shift with Home or End of the rows or of the row selects from the cell left to the row or
// column reached, which is current: Shift and an arrow then move that end of the selection, the
// other staying.
TEST_F(GridKeys, ShiftHomeAndEndLeaveTheRowOrColumnReachedCurrent) {
    const struct {
        THomeEndAction action;
        uint16_t key, back;
        const char* current;
        QList<int> selected, afterBack;
    } cases[] = {{heFirstLastRow, VK_END, VK_UP, "1,7", {1, 4, 5, 7}, {1, 4, 5, 6}},
                 {heFirstLastRow, VK_HOME, VK_DOWN, "1,1", {1, 1, 5, 4}, {1, 2, 5, 4}},
                 {heFirstLastColumn, VK_END, VK_LEFT, "5,4", {2, 4, 5, 4}, {2, 4, 4, 4}},
                 {heFirstLastColumn, VK_HOME, VK_RIGHT, "1,4", {1, 4, 2, 4}, {2, 4, 2, 4}}};
    const auto selected = [this] {
        const TGridRect s = grid->Selection();
        return QList<int>{s.Left, s.Top, s.Right, s.Bottom};
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "action " << c.action << " key " << c.key);
        grid->Navigation().HomeEndKey = c.action;
        grid->FocusCell(2, 4);
        press(c.key, ssShift);
        EXPECT_EQ(cell(), c.current);
        EXPECT_EQ(selected(), c.selected);
        press(c.back, ssShift);
        EXPECT_EQ(selected(), c.afterBack);
    }
}

TEST_F(GridKeys, CtrlWithFirstLastCellGoesToThePlatformKeys) {
    grid->Navigation().HomeEndKey = heFirstLastCell;
    grid->FocusCell(3, 4);
    press(VK_END, ssCtrl);
    EXPECT_EQ(cell(), "5,7");
    press(VK_HOME, ssCtrl);
    EXPECT_EQ(cell(), "1,1");
}

TEST_F(GridKeys, ArrowsStayOffFixedCellsAtTheRight) {
    grid->SetFixedRightCols(1);
    grid->FocusCell(4, 3);
    press(VK_RIGHT);
    EXPECT_EQ(cell(), "4,3");
    press(VK_LEFT);
    EXPECT_EQ(cell(), "3,3");
}

// End never makes a fixed column at the right the current cell, whatever HomeEndKey says.
TEST_F(GridKeys, EndStopsBeforeTheFixedColumnsAtTheRight) {
    grid->SetFixedRightCols(1);
    for (const THomeEndAction action : {heFirstLastCell, heFirstLastColumn}) {
        SCOPED_TRACE(action);
        grid->Navigation().HomeEndKey = action;
        grid->FocusCell(2, 3);
        press(VK_END);
        EXPECT_EQ(cell(), action == heFirstLastCell ? "4,7" : "4,3");
    }
    // Ctrl+End is the platform grid's.
    grid->FocusCell(2, 3);
    press(VK_END, ssCtrl);
    EXPECT_EQ(cell(), "4,7");
}

// A step over a fixed column onto a merged range lands on the range's first cell, as an arrow
// onto the range does.
TEST_F(GridKeys, AStepOverFixedCellsOntoARangeLandsOnItsFirstCell) {
    grid->Navigation().SkipFixedCells = true;
    grid->OnIsFixedCell = [](TObject*, int, int ACol, bool& IsFixed) { IsFixed = ACol == 3; };
    grid->MergeCells(1, 3, 2, 1);
    grid->FocusCell(4, 3);
    press(VK_LEFT);
    EXPECT_EQ(cell(), "1,3");
}

// The step over a fixed column is the key's whole move: it is reported once, also where the
// selection is drawn as a rectangle.
TEST_F(GridKeys, AStepOverFixedCellsReportsTheNewSelectionOnce) {
    grid->Navigation().SkipFixedCells = true;
    grid->OnIsFixedCell = [](TObject*, int, int ACol, bool& IsFixed) { IsFixed = ACol == 3; };
    QList<QList<int>> reported;
    grid->OnSelectionChanged = [&](TObject*, int L, int T, int R, int B) { reported << QList<int>{L, T, R, B}; };
    for (const bool rectangle : {false, true}) {
        SCOPED_TRACE(rectangle ? "selection rectangle" : "plain selection");
        grid->SetSelectionRectangle(rectangle);
        grid->FocusCell(2, 3);
        reported.clear();
        press(VK_RIGHT);
        EXPECT_EQ(cell(), "4,3");
        EXPECT_EQ(reported, (QList<QList<int>>{{4, 3, 4, 3}}));
    }
}

// A grid synchronised by columns follows the column this one's keys and presses reach; a
// narrower one stays where it is.
TEST_F(GridKeys, AGridSynchronisedByColumnsFollowsTheColumnReached) {
    TExStringGrid partner(nullptr);
    partner.SetColCount(5);
    partner.SetRowCount(8);
    grid->SyncGrid().SetGrid(&partner);
    grid->SyncGrid().SelectionColumn = true;
    grid->FocusCell(2, 3);
    press(VK_RIGHT);
    EXPECT_EQ(partner.Col(), 3);
    clickCell(1, 4);
    EXPECT_EQ(partner.Col(), 1);
    press(VK_END);
    EXPECT_EQ(grid->Col(), 5);
    EXPECT_EQ(partner.Col(), 1) << "the partner has no column 5";
    press(VK_LEFT);
    EXPECT_EQ(partner.Col(), 4);
    grid->SyncGrid().SetGrid(nullptr);
}

// Each key is still heard by OnKeyDown, once, though the grid takes it whole.
TEST_F(GridKeys, ScrollOnlyMovesTheViewNotTheCell) {
    grid->SetRowCount(40);
    grid->Navigation().MoveScrollOnly = true;
    QList<uint16_t> heard;
    grid->OnKeyDown = [&](TObject*, uint16_t& Key, TShiftState) { heard << Key; };
    grid->FocusCell(2, 3);
    const int top = grid->TopRow();
    press(VK_DOWN);
    EXPECT_EQ(grid->TopRow(), top + 1);
    press(VK_NEXT);
    EXPECT_GT(grid->TopRow(), top + 1);
    press(VK_HOME);
    EXPECT_EQ(grid->TopRow(), 1);
    EXPECT_EQ(cell(), "2,3");
    EXPECT_EQ(heard, (QList<uint16_t>{VK_DOWN, VK_NEXT, VK_HOME}));
}

// Ctrl+Up and Ctrl+Down scroll the view one row and never move the current cell: not out of a
// range of merged rows, and not onto an enabled row beyond a disabled one.
TEST_F(GridKeys, CtrlUpAndDownScrollTheViewOnly) {
    grid->SetRowCount(40);
    grid->MergeCells(2, 5, 1, 3);
    grid->SetRowEnabled(4, false);
    int rowChanges = 0;
    grid->OnRowChanging = [&](TObject*, int, int, bool&) { ++rowChanges; };
    for (const int from : {3, 5, 12}) {
        SCOPED_TRACE(from);
        grid->FocusCell(2, from);
        grid->SetTopRow(2);
        rowChanges = 0;
        press(VK_DOWN, ssCtrl);
        EXPECT_EQ(grid->TopRow(), 3);
        press(VK_UP, ssCtrl);
        press(VK_UP, ssCtrl);
        EXPECT_EQ(grid->TopRow(), 1);
        EXPECT_EQ(cell(), QStringLiteral("2,%1").arg(from));
        EXPECT_EQ(rowChanges, 0);
    }
}

TEST_F(GridKeys, HiddenRowsAndMergedCellsAreSteppedOver) {
    grid->HideRow(3);
    grid->FocusCell(2, 2);
    press(VK_DOWN);
    EXPECT_EQ(grid->Cells(2, grid->Row()), "2:4");
    grid->UnHideRow(3);
    grid->MergeCells(2, 5, 2, 1);
    grid->FocusCell(1, 5);
    press(VK_RIGHT);
    EXPECT_EQ(cell(), "2,5");
    press(VK_RIGHT);
    EXPECT_EQ(cell(), "4,5");
}

TEST_F(GridKeys, EnterOnACellThatCannotBeEditedOnlyFiresOnKeyDown) {
    int gridKeys = 0, formKeys = 0;
    grid->OnKeyDown = [&](TObject*, uint16_t& Key, TShiftState) { gridKeys += Key == VK_RETURN; };
    form->OnKeyDown = [&](TObject*, uint16_t& Key, TShiftState) { formKeys += Key == VK_RETURN; };
    grid->FocusCell(2, 2);
    press(VK_RETURN);
    EXPECT_EQ(gridKeys, 1);
    EXPECT_EQ(formKeys, 0);
    // A form that previews keys gets it through the platform's handling.
    form->KeyPreview = true;
    press(VK_RETURN);
    EXPECT_EQ(formKeys, 1);

    // In an editing grid a read-only cell takes the key and opens nothing.
    form->KeyPreview = false;
    gridKeys = formKeys = 0;
    grid->SetOptions(grid->Options() | goEditing);
    grid->OnCanEditCell = [](TObject*, int, int, bool& CanEdit) { CanEdit = false; };
    press(VK_RETURN);
    EXPECT_EQ(gridKeys, 1);
    EXPECT_EQ(formKeys, 0);
    EXPECT_FALSE(grid->EditorMode());
}

TEST_F(GridKeys, SpaceTogglesACheckBoxOnlyWhereItMayBeEdited) {
    grid->AddCheckBox(2, 3, false, false);
    noteCheckBoxClicks();
    grid->FocusCell(2, 3);
    press(VK_SPACE);
    EXPECT_FALSE(checked(2, 3));
    EXPECT_TRUE(log.isEmpty());

    grid->SetOptions(grid->Options() | goEditing);
    press(VK_SPACE);
    EXPECT_TRUE(checked(2, 3));
    EXPECT_EQ(log, QStringList{"click 2,3 1"});
}

// A range merged while its first column is hidden is painted by its next column, which the keys
// stand on: Space toggles the box painted there and typing leaves the range's form controls (its
// base's text, which it paints) alone, as on the grid with that column taken out.
TEST_F(GridKeys, KeysOnARangeWhoseBaseColumnIsHiddenActWhereItIsPainted) {
    grid->SetOptions(grid->Options() | goEditing);
    grid->EnableHTML = true;
    grid->OnCheckBoxClick = [this](TObject*, int ACol, int ARow, bool State) {
        note(QStringLiteral("click %1,%2 %3").arg(grid->RealToDisplCol(ACol)).arg(ARow).arg(State));
    };
    const QString controls = QStringLiteral("<CONTROL TYPE=\"EDIT\" WIDTH=\"40\" ID=\"E1\">");
    // Ranges over shown columns 2 and 3 of rows 3 and 5, from the stored column Base; the box on
    // the first shown cell.
    const auto run = [&](int Base) {
        log.clear();
        const int painted = grid->RealColIndex(2), span = grid->RealColIndex(3) - Base + 1;
        grid->AddCheckBox(painted, 3, false, false);
        grid->SetCells(Base, 3, "range");
        grid->MergeCells(Base, 3, span, 1);
        grid->SetCells(Base, 5, controls);
        grid->MergeCells(Base, 5, span, 1);
        grid->FocusCell(2, 3);
        press(VK_SPACE);
        QStringList out = log;
        out << QStringLiteral("box %1").arg(checked(painted, 3));
        grid->FocusCell(2, 5);
        typeChar(*grid, 'x');
        out << QStringLiteral("editing %1").arg(grid->EditorMode());
        for (int r : {3, 5})
            for (int c = 0; c < grid->ColCount(); ++c) out << grid->GetCellEx(grid->RealColIndex(c), r);
        return out;
    };
    grid->HideColumn(2);
    const QStringList hidden = run(2);
    grid->UnHideColumnsAll();
    grid->SplitAllCells();
    grid->RemoveCheckBox(3, 3);
    grid->RemoveCols(2, 1);
    const QStringList twin = run(2);
    EXPECT_EQ(twin.mid(0, 3), (QStringList{"click 2,3 1", "box 1", "editing 0"}));
    EXPECT_EQ(hidden, twin);
}

TEST_F(GridKeys, TabWalksTheRowsAndHandsOnAtTheEnd) {
    grid->SetOptions(grid->Options() | goTabs);
    grid->FocusCell(4, 2);
    press(VK_TAB);
    EXPECT_EQ(cell(), "5,2");
    press(VK_TAB);
    EXPECT_EQ(cell(), "1,3");
    press(VK_TAB, ssShift);
    EXPECT_EQ(cell(), "5,2");

    int parentTabs = 0;
    form->OnKeyDown = [&](TObject*, uint16_t& Key, TShiftState) { parentTabs += Key == VK_TAB; };
    grid->Navigation().TabToNextAtEnd = true;
    grid->FocusCell(5, 7);
    press(VK_TAB);
    EXPECT_EQ(grid->Row(), 1);
    processPosted();
    EXPECT_EQ(parentTabs, 1);
}

// Shift+Tab from the first column onto a merged range in the row above, or from the first row
// onto one in the last row, lands on the range's first cell.
TEST_F(GridKeys, ShiftTabOntoARangeLandsOnItsFirstCell) {
    grid->SetOptions(grid->Options() | goTabs);
    grid->MergeCells(5, 2, 1, 3);
    grid->MergeCells(2, 6, 1, 2);
    grid->FocusCell(1, 5);
    press(VK_TAB, ssShift);
    EXPECT_EQ(cell(), "5,2");
    grid->Navigation().TabAdvanceDirection = adTopBottom;
    grid->FocusCell(3, 1);
    press(VK_TAB, ssShift);
    EXPECT_EQ(cell(), "2,6");
}

// Down the columns, a Tab that wraps to the next or previous column passes a column that takes no
// current cell on to the one after it, in either direction: never stood on, and never sending the
// step back into the column it left.
TEST_F(GridKeys, TabDownTheColumnsNeverStandsOnAFixedColumn) {
    grid->SetOptions(grid->Options() | goTabs);
    grid->Navigation().TabAdvanceDirection = adTopBottom;
    grid->OnIsFixedCell = [](TObject*, int, int ACol, bool& IsFixed) { IsFixed = ACol == 3; };
    const struct {
        TPoint from;
        TShiftState shift;
        const char* first;
        const char* second;
    } steps[] = {{{4, 1}, ssShift, "2,7", "2,6"}, {{2, 7}, 0, "4,1", "4,2"}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.first);
        grid->FocusCell(s.from.X, s.from.Y);
        press(VK_TAB, s.shift);
        EXPECT_EQ(cell(), s.first);
        press(VK_TAB, s.shift);
        EXPECT_EQ(cell(), s.second);
    }
}

TEST_F(GridKeys, TabReachesTheLastColumnWhenTheRightFixedColumnIsHidden) {
    grid->SetOptions(grid->Options() | goTabs);
    grid->SetFixedRightCols(1);
    grid->HideColumn(5);
    grid->FocusCell(3, 2);
    press(VK_TAB);
    EXPECT_EQ(cell(), "4,2");
    press(VK_TAB);
    EXPECT_EQ(cell(), "1,3");
    press(VK_TAB, ssShift);
    EXPECT_EQ(cell(), "4,2");
}

// In an editing grid the fixed columns at the right may still be editable; Shift+Tab that finds
// no cell left of it in its row goes on to the last normal cell of the row above, as Tab never
// stops on them either.
TEST_F(GridKeys, ShiftTabToTheRowAboveStopsBeforeTheFixedColumnsAtTheRight) {
    grid->SetOptions(grid->Options() | goEditing | goTabs);
    grid->SetFixedRightCols(1);
    grid->OnCanEditCell = [](TObject*, int, int ACol, bool& CanEdit) { CanEdit = CanEdit && ACol != 1; };
    grid->FocusCell(2, 3);
    press(VK_TAB, ssShift);
    EXPECT_EQ(cell(), "4,2");
    // From the first row, onto the last normal row.
    grid->FocusCell(2, 1);
    press(VK_TAB, ssShift);
    EXPECT_EQ(cell(), "4,7");
}

// Tab from the last normal cell passes over rows whose only editable cell is a fixed column at
// the right.
TEST_F(GridKeys, TabToTheNextRowStopsBeforeTheFixedColumnsAtTheRight) {
    grid->SetOptions(grid->Options() | goEditing | goTabs);
    grid->SetFixedRightCols(1);
    grid->OnCanEditCell = [](TObject*, int ARow, int ACol, bool& CanEdit) { CanEdit = CanEdit && (ARow < 2 || ARow > 3 || ACol == 5); };
    grid->FocusCell(4, 1);
    press(VK_TAB);
    EXPECT_EQ(cell(), "1,4");
}

TEST_F(GridKeys, TheKeypadDecimalKeyThatOpensTheEditorTypesTheRegionalSeparator) {
    const TFormatSettings saved = FormatSettings;
    FormatSettings.DecimalSeparator = QChar(',');
    FormatSettings.ThousandSeparator = QChar('.');
    grid->ExcelStyleDecimalSeparator = true;
    grid->SetOptions(grid->Options() | goEditing);
    grid->FocusCell(2, 3);
    keyDown(*grid, VK_DECIMAL, 0, ".");
    keyUp(*grid, VK_DECIMAL);
    ASSERT_TRUE(grid->EditorMode());
    EXPECT_EQ(grid->NormalEdit()->Text(), ",");
    FormatSettings = saved;
}

TEST_F(GridKeys, TabPastTheLastCellAddsARowWithAdvanceInsert) {
    grid->SetOptions(grid->Options() | goTabs);
    grid->Navigation().SetAdvanceInsert(true);
    int added = -1;
    grid->OnAutoAddRow = [&](TObject*, int ARow) { added = ARow; };
    grid->FocusCell(5, 7);
    press(VK_TAB);
    EXPECT_EQ(grid->RowCount(), 9);
    EXPECT_EQ(added, 8);
    EXPECT_EQ(cell(), "1,8");
}

TEST_F(GridKeys, TabStopsWhenOnKeyDownChangesTheKey) {
    grid->SetOptions(grid->Options() | goTabs);
    grid->OnKeyDown = [](TObject*, uint16_t& Key, TShiftState) {
        if (Key == VK_TAB) Key = 0;
    };
    grid->FocusCell(2, 2);
    press(VK_TAB);
    EXPECT_EQ(cell(), "2,2");
}

// Only the last column takes the Tab: from the row above, Tab lands in the last row, not past it.
TEST_F(GridKeys, TabReachesTheLastRowWhenOnlyTheLastColumnIsEditable) {
    grid->SetOptions(grid->Options() | goTabs | goEditing);
    grid->OnCanEditCell = [](TObject*, int, int ACol, bool& CanEdit) { CanEdit = ACol == 5; };
    grid->FocusCell(5, 5);
    press(VK_TAB);
    EXPECT_EQ(cell(), "5,6");
    press(VK_TAB);
    EXPECT_EQ(cell(), "5,7");
    press(VK_TAB);
    EXPECT_EQ(cell(), "5,1");
}

TEST_F(GridKeys, TabInAGridWithoutEditableCellsEnds) {
    grid->SetOptions(grid->Options() | goTabs | goEditing);
    grid->OnCanEditCell = [](TObject*, int, int, bool& CanEdit) { CanEdit = false; };
    grid->FocusCell(2, 2);
    press(VK_TAB);
    EXPECT_GE(grid->Col(), 0);
    EXPECT_FALSE(grid->EditorMode());
}

TEST_F(GridKeys, DownOnTheLastRowAppendsWhenAllowed) {
    grid->Navigation().AppendOnArrowDown = true;
    bool allow = false;
    grid->OnCanAddRow = [&](TObject*, bool& Allow) { Allow = allow; };
    grid->FocusCell(2, 7);
    press(VK_DOWN);
    EXPECT_EQ(grid->RowCount(), 8);
    EXPECT_EQ(cell(), "2,7");
    allow = true;
    // A descendant that refuses is asked too.
    grid->CanAddRowOverride = [](bool& Allow) { Allow = false; };
    press(VK_DOWN);
    EXPECT_EQ(grid->RowCount(), 8);
    grid->CanAddRowOverride = nullptr;
    press(VK_DOWN);
    EXPECT_EQ(grid->RowCount(), 9);
    EXPECT_EQ(cell(), "2,8");
    EXPECT_EQ(grid->Cells(2, 8), "");
}

TEST_F(GridKeys, InsertAndDeleteAskTheirEvents) {
    grid->Navigation().AllowInsertRow = true;
    grid->Navigation().AllowDeleteRow = true;
    int inserted = -1;
    grid->OnAutoInsertRow = [&](TObject*, int ARow) { inserted = ARow; };
    grid->FocusCell(2, 3);
    press(VK_INSERT);
    EXPECT_EQ(inserted, 3);
    EXPECT_EQ(grid->RowCount(), 9);
    EXPECT_EQ(grid->Cells(2, 3), "");
    EXPECT_EQ(grid->Cells(2, 4), "2:3");

    bool allow = false;
    grid->OnCanDeleteRow = [&](TObject*, int, bool& Allow) { Allow = allow; };
    press(VK_DELETE);
    EXPECT_EQ(grid->RowCount(), 9);
    allow = true;
    press(VK_DELETE);
    EXPECT_EQ(grid->RowCount(), 8);
    EXPECT_EQ(grid->Cells(2, 3), "2:3");
    // Alt holds the row back.
    press(VK_DELETE, ssAlt);
    EXPECT_EQ(grid->RowCount(), 8);
}

// A filter that holds rows back above the current one: Delete takes the row the user stands on,
// asks its event with that row's stored index, and the filter holds again afterwards.
TEST_F(GridKeys, DeleteUnderAFilterTakesTheRowStoodOn) {
    grid->Navigation().AllowDeleteRow = true;
    grid->OnCustomFilter = [&](TObject*, int ARow, bool& Accept) { Accept = ARow != 1 && ARow != 2; };
    grid->SetFilterActive(true);
    grid->FocusCell(2, 2);
    ASSERT_EQ(grid->Cells(2, 2), "2:4");
    int asked = -1;
    grid->OnCanDeleteRow = [&](TObject*, int ARow, bool&) { asked = ARow; };
    press(VK_DELETE);
    EXPECT_EQ(asked, 4);
    EXPECT_TRUE(grid->FilterActive);
    grid->SetFilterActive(false);
    QStringList left;
    for (int r = 1; r < grid->RowCount(); ++r) left << grid->Cells(2, r);
    EXPECT_EQ(left.join(' '), "2:1 2:2 2:3 2:5 2:6 2:7");
}

TEST_F(GridKeys, InsertBelowAClosedNodePutsARowInPlaceOutsideTheNode) {
    grid->Navigation().AllowInsertRow = true;
    int inserted = -1;
    grid->OnAutoInsertRow = [&](TObject*, int ARow) { inserted = ARow; };
    grid->AddNode(1, 3);
    grid->ContractNode(1);
    for (int row : {2, 3}) {
        SCOPED_TRACE(row);
        grid->FocusCell(2, row);
        const QString current = grid->Cells(2, row);
        press(VK_INSERT);
        EXPECT_EQ(grid->GetNodeSpan(1), 3);
        EXPECT_EQ(grid->Cells(2, row), "");
        EXPECT_EQ(grid->Cells(2, row + 1), current);
        EXPECT_EQ(inserted, row + 2) << "the stored row";
    }
}

TEST_F(GridKeys, CtrlASelectsEveryNormalCell) {
    grid->FocusCell(2, 2);
    int changes = 0;
    QList<int> told;
    grid->OnSelectionChanged = [&](TObject*, int L, int T, int R, int B) {
        ++changes;
        told = {L, T, R, B};
    };
    press('A', ssCtrl);
    const TGridRect s = grid->Selection();
    EXPECT_EQ((QList<int>{s.Left, s.Top, s.Right, s.Bottom}), (QList<int>{1, 1, 5, 7}));
    // A window that shows what is selected hears of it, once.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(told, (QList<int>{1, 1, 5, 7}));
}

TEST_F(GridKeys, ClipboardCharactersDoNotStartAnEdit) {
    grid->SetOptions(grid->Options() | goEditing);
    grid->Navigation().AllowClipboardShortCuts = true;
    grid->FocusCell(2, 2);
    keyDown(*grid, 'C', ssCtrl, QString(QChar(3)));
    EXPECT_FALSE(grid->EditorMode());
    EXPECT_EQ(grid->Cells(2, 2), "2:2");
}

// With RangeSelectAndEdit a typed character edits the current cell alone: the dragged range
// collapses to it as at a press there.
TEST_F(GridKeys, TypingWithRangeSelectAndEditCollapsesTheRangeToTheCurrentCell) {
    grid->MouseActions().RangeSelectAndEdit = true;
    grid->SetOptions(grid->Options() | goRangeSelect);
    grid->FocusCell(2, 2);
    grid->SetSelection({2, 2, 4, 5});
    typeChar(*grid, 'x');
    const TGridRect s = grid->Selection();
    EXPECT_EQ((QList<int>{s.Left, s.Top, s.Right, s.Bottom}), (QList<int>{2, 2, 2, 2}));
    EXPECT_TRUE(grid->EditorMode());
    ASSERT_NE(grid->InplaceEditor(), nullptr);
    EXPECT_EQ(grid->InplaceEditor()->Text(), "x");
}

// With RangeSelectAndEdit Enter and F2 open the editor on an editable cell, each reported to
// OnKeyDown once, Enter also to OnKeyPress once, as with goEditing, and so again once an edit
// has left editing switched on; a cell that may not be edited only reports the key down.
TEST_F(GridKeys, EnterAndF2OpenTheEditorWithRangeSelectAndEdit) {
    grid->MouseActions().RangeSelectAndEdit = true;
    grid->OnCanEditCell = [](TObject*, int ARow, int, bool& CanEdit) { CanEdit = ARow != 4; };
    int downs = 0, presses = 0;
    grid->OnKeyDown = [&](TObject*, uint16_t&, TShiftState) { ++downs; };
    grid->OnKeyPress = [&](TObject*, QChar&) { ++presses; };
    for (const bool editingOn : {false, true}) {
        for (uint16_t key : {uint16_t(VK_RETURN), uint16_t(VK_F2)}) {
            for (int row : {2, 4}) {
                SCOPED_TRACE(QStringLiteral("key %1 row %2 editing %3").arg(key).arg(row).arg(editingOn).toStdString());
                grid->SetOptions(editingOn ? grid->Options() | goEditing : grid->Options() & ~goEditing);
                grid->FocusCell(2, row);
                downs = presses = 0;
                keyDown(*grid, key, 0, key == VK_RETURN ? "\r" : "");
                const bool open = grid->InplaceEditor() && grid->InplaceEditor()->Visible();
                EXPECT_EQ(open, row == 2);
                EXPECT_EQ(downs, 1);
                EXPECT_EQ(presses, key == VK_RETURN && row == 2 ? 1 : 0);
                EXPECT_EQ(grid->Row(), row);
                grid->SetEditorMode(false);
            }
        }
    }
}

// Enter typed on the grid reaches OnKeyPress before it does anything: a handler that takes it
// keeps the editor closed; left alone it opens the editor, or advances from a control cell and
// opens the editor there (AdvanceAutoEdit).
TEST_F(GridKeys, EnterOnTheGridIsReportedToOnKeyPressFirst) {
    struct Case {
        const char* name;
        bool checkBox;
        bool handlerTakesIt;
        const char* to;
        bool open;
    };
    const Case cases[] = {
        {"text cell", false, false, "2,2", true},
        {"text cell, handler takes Enter", false, true, "2,2", false},
        {"check box cell", true, false, "3,2", true},
    };
    grid->SetOptions(grid->Options() | goEditing);
    grid->Navigation().AdvanceOnEnter = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.checkBox) grid->AddCheckBox(2, 2, false, false);
        grid->FocusCell(2, 2);
        QStringList seen;
        grid->OnKeyPress = [&](TObject*, QChar& Key) {
            seen << QString::number(Key.unicode());
            if (c.handlerTakesIt) Key = QChar();
        };
        keyDown(*grid, VK_RETURN, 0, "\r");
        EXPECT_EQ(seen, QStringList{"13"});
        EXPECT_EQ(cell(), c.to);
        EXPECT_EQ(grid->InplaceEditor() && grid->InplaceEditor()->Visible(), c.open);
        grid->SetEditorMode(false);
        grid->OnKeyPress = nullptr;
    }
}

// The character that opens an editor is one key press: OnKeyPress hears it once, whichever
// control the edit opens (with RangeSelectAndEdit the press on the cell opens it), and the
// control takes it as its first input.
TEST_F(GridKeys, TheCharacterThatOpensAnEditorIsReportedOnce) {
    for (const bool rangeSelectAndEdit : {false, true}) {
        grid->MouseActions().RangeSelectAndEdit = rangeSelectAndEdit;
        for (TEditorType kind : {edNormal, edComboEdit, edSpinEdit, edEditBtn, edTrackbarDropDown}) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << (rangeSelectAndEdit ? ", range select and edit" : ""));
            if (rangeSelectAndEdit) grid->SetOptions(grid->Options() & ~goEditing);
            else grid->SetOptions(grid->Options() | goEditing);
            grid->OnGetEditorType = [kind](TObject*, int, int, TEditorType& AEditor) { AEditor = kind; };
            grid->SetCells(2, 2, "1");
            grid->FocusCell(2, 2);
            QStringList seen;
            grid->OnKeyPress = [&](TObject*, QChar& Key) { seen << QString(Key); };
            typeChar(*grid, '5');
            processPosted();
            EXPECT_EQ(seen, QStringList{"5"});
            ASSERT_NE(FocusedControl(), nullptr);
            keyPress(*FocusedControl(), VK_RETURN);
            processPosted();
            EXPECT_EQ(grid->Cells(2, 2), "5");
            grid->OnKeyPress = nullptr;
            grid->SetFocus();
        }
    }
}

TEST_F(GridKeys, ClipboardKeysAskTheirEventsAndNeverDeleteOrInsertARow) {
    grid->Navigation().AllowClipboardShortCuts = true;
    grid->Navigation().AllowDeleteRow = true;
    grid->Navigation().AllowInsertRow = true;
    grid->OnClipboardCut = [&](TObject*, bool&) { note("cut"); };
    grid->OnClipboardPaste = [&](TObject*, bool&) { note("paste"); };
    grid->OnClipboardCopy = [&](TObject*, bool&) { note("copy"); };
    grid->FocusCell(2, 3);
    press(VK_DELETE, ssShift);
    press(VK_INSERT, ssShift);
    press(VK_INSERT, ssCtrl);
    press('X', ssCtrl);
    press('V', ssCtrl);
    press('C', ssCtrl);
    EXPECT_EQ(log, (QStringList{"cut", "paste", "copy", "cut", "paste", "copy"}));
    EXPECT_EQ(grid->RowCount(), 8);
    EXPECT_EQ(grid->Cells(2, 3), "2:3");
    // Without the shortcuts Shift+Delete is the row delete it always was.
    grid->Navigation().AllowClipboardShortCuts = false;
    press(VK_DELETE, ssShift);
    EXPECT_EQ(grid->RowCount(), 7);
}

TEST_F(GridKeys, DisjunctColumnMarksFollowTheArrowsAndSpace) {
    grid->MouseActions().SetDisjunctColSelect(true);
    grid->FocusCell(2, 2);
    press(VK_RIGHT);
    EXPECT_FALSE(grid->ColSelect(2));
    EXPECT_TRUE(grid->ColSelect(3));
    // Ctrl keeps the marks and adds the column reached.
    press(VK_DOWN, ssCtrl);
    press(VK_LEFT, ssCtrl);
    const int reached = grid->Col();
    ASSERT_NE(reached, 3);
    EXPECT_TRUE(grid->ColSelect(3));
    EXPECT_TRUE(grid->ColSelect(reached));
    press(VK_SPACE);
    EXPECT_FALSE(grid->ColSelect(reached));
    press(VK_DOWN);
    EXPECT_FALSE(grid->ColSelect(3));
    EXPECT_TRUE(grid->ColSelect(reached));
}

TEST_F(GridKeys, ShiftArrowsWidenTheSelectionAndReportIt) {
    QList<int> reported;
    grid->OnSelectionChanged = [&](TObject*, int L, int T, int R, int B) { reported = {L, T, R, B}; };
    grid->FocusCell(2, 2);
    press(VK_RIGHT, ssShift);
    press(VK_DOWN, ssShift);
    const TGridRect s = grid->Selection();
    EXPECT_EQ((QList<int>{s.Left, s.Top, s.Right, s.Bottom}), (QList<int>{2, 2, 3, 3}));
    EXPECT_EQ(reported, (QList<int>{2, 2, 3, 3}));
}

}  // namespace

namespace {

TEST_F(GridKeys, AppendingUnderAFloatingFooterKeepsTheFooterLast) {
    grid->FloatingFooter().SetFooterStyle(fsFixedLastRow);
    grid->FloatingFooter().SetVisible(true);
    grid->Navigation().AppendOnArrowDown = true;
    grid->SetCells(2, 7, "total");
    int added = -1;
    grid->OnAutoAddRow = [&](TObject*, int ARow) { added = ARow; };
    grid->FocusCell(2, 6);
    press(VK_DOWN);
    EXPECT_EQ(grid->RowCount(), 9);
    EXPECT_EQ(grid->Cells(2, 8), "total");
    EXPECT_EQ(grid->Cells(2, 7), "");
    EXPECT_EQ(cell(), "2,7");
    EXPECT_EQ(added, 7);
}


// The arrows stop before a fixed column at the right and before the footer rows; wrapping arrows
// wrap from there, as Left and Up wrap onto there.
TEST_F(GridKeys, WrappingArrowsWrapBeforeFixedRightColumnsAndFooters) {
    grid->SetFixedRightCols(1);
    grid->SetFixedFooters(1);
    struct Case {
        const char* name;
        TCursorAdvance advance;
        TPoint from;
        uint16_t key;
        TPoint to;
    } cases[] = {
        {"Right loops", caLoop, {4, 3}, VK_RIGHT, {1, 3}},
        {"Right snakes", caSnake, {4, 3}, VK_RIGHT, {1, 4}},
        {"Down loops", caLoop, {2, 6}, VK_DOWN, {2, 1}},
        {"Down snakes", caSnake, {2, 6}, VK_DOWN, {3, 1}},
        {"Left loops back", caLoop, {1, 3}, VK_LEFT, {4, 3}},
        {"Up loops back", caLoop, {2, 1}, VK_UP, {2, 6}},
    };
    for (const bool skipFixed : {true, false})
        for (const Case& c : cases) {
            SCOPED_TRACE(QStringLiteral("%1, skipping fixed cells %2").arg(c.name).arg(skipFixed).toStdString());
            grid->Navigation().SkipFixedCells = skipFixed;
            grid->Navigation().CursorAdvance = c.advance;
            grid->FocusCell(c.from.X, c.from.Y);
            press(c.key);
            EXPECT_EQ(cell(), QStringLiteral("%1,%2").arg(c.to.X).arg(c.to.Y));
        }
}

// A row appended by Down under footer rows is the key's step, on the grid or leaving an editor
// control: wrapping arrows take it as such and do not wrap from the new row.
TEST_F(GridKeys, DownThatAppendsUnderFootersDoesNotWrapOnwards) {
    grid->Navigation().AppendOnArrowDown = true;
    grid->Navigation().CursorAdvance = caLoop;
    for (const bool fromEditor : {false, true})
        for (const bool floating : {false, true}) {
            SCOPED_TRACE(QStringLiteral("%1, %2")
                             .arg(floating ? "floating footer" : "fixed footer", fromEditor ? "editor" : "grid")
                             .toStdString());
            grid->FloatingFooter().SetVisible(false);
            grid->SetRowCount(8);
            if (floating) {
                grid->SetFixedFooters(0);
                grid->FloatingFooter().SetFooterStyle(fsFixedLastRow);
                grid->FloatingFooter().SetVisible(true);
            } else {
                grid->SetFixedFooters(1);
            }
            grid->FocusCell(2, 6);
            if (fromEditor) {
                // An edit button's editor, which Down leaves.
                grid->SetOptions(grid->Options() | goEditing);
                grid->OnGetEditorType = [](TObject*, int, int, TEditorType& AEditor) { AEditor = edEditBtn; };
                press(VK_F2);
                ASSERT_NE(FocusedControl(), grid);
                keyPress(*FocusedControl(), VK_DOWN);
                processPosted();
            } else {
                press(VK_DOWN);
            }
            EXPECT_EQ(grid->RowCount(), 9);
            EXPECT_EQ(cell(), "2,7");
        }
}

// Down that appends a row marks that row in a disjunct row selection, the last one unmarked,
// whether footer rows stand below or not.
TEST_F(GridKeys, DownThatAppendsMarksTheNewRowInADisjunctSelection) {
    grid->Navigation().AppendOnArrowDown = true;
    grid->MouseActions().SetDisjunctRowSelect(true);
    for (const int footers : {0, 1}) {
        SCOPED_TRACE(QStringLiteral("%1 footer rows").arg(footers).toStdString());
        grid->SetFixedFooters(0);
        grid->SetRowCount(8);
        grid->SetFixedFooters(footers);
        grid->ClearRowSelect();
        const int last = grid->RowCount() - footers - 1;
        grid->FocusCell(2, last - 1);
        press(VK_DOWN);
        ASSERT_TRUE(grid->RowSelect(last));
        press(VK_DOWN);
        EXPECT_EQ(grid->Row(), last + 1);
        EXPECT_FALSE(grid->RowSelect(last));
        EXPECT_TRUE(grid->RowSelect(last + 1));
    }
}

// A looping arrow asks for the cell it wraps to as any move does: refused, the current cell
// stays where the key found it.
TEST_F(GridKeys, AWrapThatOnSelectCellRefusesLeavesTheCellAlone) {
    grid->Navigation().CursorAdvance = caLoop;
    const struct {
        const char* name;
        TPoint from;
        uint16_t key;
        TPoint refused;
    } cases[] = {
        {"Right", {5, 4}, VK_RIGHT, {1, 4}},
        {"Left", {1, 4}, VK_LEFT, {5, 4}},
        {"Down", {2, 7}, VK_DOWN, {2, 1}},
        {"Up", {2, 1}, VK_UP, {2, 7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        grid->OnSelectCell = nullptr;
        grid->FocusCell(c.from.X, c.from.Y);
        const TPoint refused = c.refused;
        grid->OnSelectCell = [refused](TObject*, int ACol, int ARow, bool& CanSelect) {
            if (ACol == refused.X && ARow == refused.Y) CanSelect = false;
        };
        press(c.key);
        EXPECT_EQ(cell(), QStringLiteral("%1,%2").arg(c.from.X).arg(c.from.Y));
    }
    grid->OnSelectCell = nullptr;
}

// A looping arrow brings the cell it wraps to into view, as any arrow does.
TEST_F(GridKeys, AWrapScrollsTheCellReachedIntoView) {
    grid->Navigation().CursorAdvance = caLoop;
    grid->SetRowCount(60);
    grid->FocusCell(2, 1);
    press(VK_UP);
    EXPECT_EQ(cell(), "2,59");
    EXPECT_GE(grid->TopRow() + grid->VisibleRowCount(), 60);
    press(VK_DOWN);
    EXPECT_EQ(cell(), "2,1");
    EXPECT_EQ(grid->TopRow(), 1);
}

// A hidden column or row at the edge the arrows wrap to or from is not there: the wrap takes
// the last shown normal column or row, before the fixed column at the right and the footer.
TEST_F(GridKeys, WrapsSkipAHiddenColumnOrRowAtTheEdge) {
    grid->SetColCount(7);
    grid->SetRowCount(9);
    grid->SetFixedRightCols(1);
    grid->SetFixedFooters(1);
    grid->Navigation().CursorAdvance = caLoop;
    const struct {
        const char* name;
        int hiddenCol, hiddenRow;  // stored indexes; -1 for none
        TPoint from;
        uint16_t key;
        TPoint to;
    } cases[] = {
        {"Left, last normal column hidden", 5, -1, {1, 3}, VK_LEFT, {4, 3}},
        {"Right, last normal column hidden", 5, -1, {4, 3}, VK_RIGHT, {1, 3}},
        {"Left, the fixed column hidden", 6, -1, {1, 3}, VK_LEFT, {5, 3}},
        {"Right, the fixed column hidden", 6, -1, {5, 3}, VK_RIGHT, {1, 3}},
        {"Up, last normal row hidden", -1, 7, {2, 1}, VK_UP, {2, 6}},
        {"Down, last normal row hidden", -1, 7, {2, 6}, VK_DOWN, {2, 1}},
        {"Up, the first normal row hidden", -1, 1, {2, 1}, VK_UP, {2, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.hiddenCol >= 0) grid->HideColumn(c.hiddenCol);
        if (c.hiddenRow >= 0) grid->HideRow(c.hiddenRow);
        grid->FocusCell(c.from.X, c.from.Y);
        press(c.key);
        EXPECT_EQ(cell(), QStringLiteral("%1,%2").arg(c.to.X).arg(c.to.Y));
        grid->UnHideColumnsAll();
        grid->UnHideRowsAll();
    }
}

// Down that appends is heard by OnKeyDown once, on the grid or leaving an editor control, with
// footer rows below or none.
TEST_F(GridKeys, DownThatAppendsIsHeardOnce) {
    grid->Navigation().AppendOnArrowDown = true;
    grid->Navigation().CursorAdvance = caLoop;
    int heard = 0;
    grid->OnKeyDown = [&](TObject*, uint16_t& Key, TShiftState) { heard += Key == VK_DOWN; };
    for (const bool fromEditor : {false, true})
        for (const int footers : {0, 1}) {
            SCOPED_TRACE(QStringLiteral("%1 footer rows, %2").arg(footers).arg(fromEditor ? "editor" : "grid").toStdString());
            grid->SetFixedFooters(0);
            grid->SetRowCount(8);
            grid->SetFixedFooters(footers);
            heard = 0;
            grid->FocusCell(2, 7 - footers);
            uint16_t down = VK_DOWN;
            if (fromEditor) grid->DoneInplaceEdit(down, 0);
            else press(VK_DOWN);
            EXPECT_EQ(grid->RowCount(), 9);
            EXPECT_EQ(cell(), QStringLiteral("2,%1").arg(8 - footers));
            EXPECT_EQ(heard, 1);
        }
    grid->OnKeyDown = nullptr;
}

// Down that appends above a footer row asks for the row appended once; refused, the cell stays
// and the row stays appended.
TEST_F(GridKeys, DownThatAppendsUnderAFooterAsksForTheNewRowOnce) {
    grid->Navigation().AppendOnArrowDown = true;
    grid->SetFixedFooters(1);
    int asked = 0;
    grid->FocusCell(2, 6);
    grid->OnSelectCell = [&](TObject*, int, int ARow, bool& CanSelect) {
        asked += ARow == 7;
        CanSelect = ARow != 7;
    };
    for (const bool fromEditor : {false, true}) {
        SCOPED_TRACE(fromEditor ? "editor" : "grid");
        grid->SetRowCount(8);
        asked = 0;
        uint16_t down = VK_DOWN;
        if (fromEditor) grid->DoneInplaceEdit(down, 0);
        else press(VK_DOWN);
        EXPECT_EQ(grid->RowCount(), 9);
        EXPECT_EQ(cell(), "2,6");
        EXPECT_EQ(asked, 1);
    }
    grid->OnSelectCell = nullptr;
}

}  // namespace

namespace {

// Space typed on a check-box cell toggles the box once and opens no text editor over it, in a
// plain grid and in one that edits a range's cells on typing.
TEST_F(GridKeys, SpaceTypedOnACheckBoxOnlyTogglesIt) {
    for (const bool rangeEdit : {false, true}) {
        SCOPED_TRACE(rangeEdit);
        log.clear();
        grid->AddCheckBox(2, 3, false, false);
        noteCheckBoxClicks();
        grid->SetOptions(rangeEdit ? grid->Options() & ~goEditing : grid->Options() | goEditing);
        grid->MouseActions().RangeSelectAndEdit = rangeEdit;
        grid->FocusCell(2, 3);
        keyDown(*grid, VK_SPACE, 0, " ");
        keyUp(*grid, VK_SPACE, 0);
        EXPECT_TRUE(checked(2, 3));
        EXPECT_EQ(log, QStringList{"click 2,3 1"});
        EXPECT_FALSE(grid->EditorMode());
        grid->RemoveCheckBox(2, 3);
    }
}

// A synchronised grid follows the row and the column that a key reaches without the platform's
// navigation: Home and End to the first and last cells, and Ctrl+A.
TEST_F(GridKeys, ASynchronisedGridFollowsTheCellsHomeEndAndSelectAllReach) {
    TStringGrid other(form);
    other.SetRowCount(8);
    other.SetColCount(6);
    grid->SyncGrid().SetGrid(&other);
    grid->SyncGrid().SelectionRow = true;
    grid->SyncGrid().SelectionColumn = true;
    grid->SetOptions(grid->Options() | goRangeSelect);
    grid->Navigation().HomeEndKey = heFirstLastCell;
    const auto partner = [&] { return QStringLiteral("%1,%2").arg(other.Col()).arg(other.Row()); };
    grid->FocusCell(2, 3);
    press(VK_END);
    EXPECT_EQ(partner(), "5,7");
    press(VK_HOME);
    EXPECT_EQ(partner(), "1,1");
    press('A', ssCtrl);
    EXPECT_EQ(partner(), cell());
    grid->SyncGrid().SetGrid(nullptr);
}

}  // namespace

namespace {

// Up and Down step over disabled rows to the nearest enabled one, a hidden row between them left
// out; with none left that way the cell stays.
TEST_F(GridKeys, ArrowsSkipDisabledRowsPastAHiddenRow) {
    grid->Navigation().SkipDisabledRows = true;
    grid->HideRow(4);
    grid->SetRowEnabled(3, false);
    grid->SetRowEnabled(4, false);
    const auto at = [&] { return grid->Cells(2, grid->Row()); };
    grid->FocusCell(2, 2);
    press(VK_DOWN);
    EXPECT_EQ(at(), "2:6");
    press(VK_UP);
    EXPECT_EQ(at(), "2:2");
    grid->SetRowEnabled(1, false);
    press(VK_UP);
    EXPECT_EQ(at(), "2:2");
}

}  // namespace

namespace {

// A handler that raises while Insert or Delete holds the filter off leaves the filter holding
// its rows back as before.
TEST_F(GridKeys, AHandlerRaisingUnderInsertOrDeleteLeavesTheFilterOn) {
    const struct {
        const char* name;
        uint16_t key;
        std::function<void(TExStringGrid&)> raising;
    } cases[] = {
        {"insert", VK_INSERT,
         [](TExStringGrid& g) { g.OnAutoInsertRow = [](TObject*, int) { throw Exception("no insert"); }; }},
        {"delete", VK_DELETE,
         [](TExStringGrid& g) { g.OnCanDeleteRow = [](TObject*, int, bool&) { throw Exception("no delete"); }; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        grid->Navigation().AllowInsertRow = true;
        grid->Navigation().AllowDeleteRow = true;
        grid->OnCustomFilter = [&](TObject*, int ARow, bool& Accept) { Accept = ARow != 1 && ARow != 2; };
        grid->SetFilterActive(true);
        grid->FocusCell(2, 2);
        c.raising(*grid);
        try {
            press(c.key);
        } catch (const Exception&) {
        }
        EXPECT_TRUE(grid->FilterActive);
        EXPECT_EQ(grid->Cells(2, 1), "2:3");
        TearDown();
        SetUp();
    }
}

}  // namespace

namespace {

// Under a filter no data row passes, Insert puts the row below the header row, on either side
// the position asks, also when the current row is a footer row: an empty row passes, so it shows
// and is current, and it stays there once the filter goes. A row hidden among the data stays
// hidden and loses nothing; footer rows stay last.
TEST_F(GridKeys, InsertUnderAFilterNoRowPassesPutsTheRowBelowTheHeaders) {
    struct Case {
        const char* Name;
        int HiddenRow, Footers;
    };
    for (const Case c : {Case{"hidden data row", 2, 0}, Case{"footer row", -1, 1}})
        for (TInsertPosition position : {pInsertBefore, pInsertAfter}) {
            SCOPED_TRACE(std::string(c.Name) + (position == pInsertAfter ? ", after" : ", before"));
            grid->Navigation().AllowInsertRow = true;
            grid->Navigation().InsertPosition = position;
            if (c.HiddenRow >= 0) grid->HideRow(c.HiddenRow);
            grid->SetFixedFooters(c.Footers);
            grid->OnCustomFilter = [this](TObject*, int ARow, bool& Accept) { Accept = grid->Cells(1, ARow).isEmpty(); };
            grid->SetFilterActive(true);
            const int before = grid->RowCount();
            press(VK_INSERT);
            ASSERT_EQ(grid->RowCount(), before + 1);
            EXPECT_EQ(grid->Row(), 1);
            EXPECT_EQ(grid->Cells(1, 0), "1:0");
            EXPECT_EQ(grid->Cells(1, 1), "");
            grid->SetFilterActive(false);
            grid->UnHideRowsAll();
            QStringList column;
            for (int r = 0; r < grid->RowCount(); ++r) column << grid->Cells(1, r);
            EXPECT_EQ(column.join(u','), "1:0,,1:1,1:2,1:3,1:4,1:5,1:6,1:7");
            TearDown();
            SetUp();
        }
}

}  // namespace

namespace {

// A handler that raised during a Tab step costs that step only: the next Tab moves on.
TEST_F(GridKeys, TabAfterAHandlerRaisedInTheLastStepMovesOn) {
    grid->SetOptions(grid->Options() | goTabs);
    grid->FocusCell(3, 3);
    // Nothing right of the current cell takes the Tab: the step goes on to the next row.
    grid->OnSelectCell = [](TObject*, int ACol, int ARow, bool& CanSelect) {
        if (ARow == 3 && ACol > 3) CanSelect = false;
    };
    bool raise = true;
    grid->OnRowChanging = [&](TObject*, int, int, bool&) {
        if (std::exchange(raise, false)) throw Exception("not now");
    };
    try {
        press(VK_TAB);
    } catch (const Exception&) {
    }
    EXPECT_EQ(cell(), "3,3");
    press(VK_TAB);
    EXPECT_EQ(cell(), "1,4");
}

}  // namespace

namespace {

// An OnKeyDown that raised under a key that holds the view still leaves the grid painting.
TEST_F(GridKeys, AnOnKeyDownThatRaisedLeavesTheGridPainting) {
    grid->SetColCount(20);
    grid->SetOptions(grid->Options() | goRowSelect);
    grid->Navigation().KeepHorizScroll = true;
    grid->FocusCell(3, 3);
    grid->SetLeftCol(4);
    grid->OnKeyDown = [](TObject*, uint16_t&, TShiftState) { throw Exception("not now"); };
    try {
        press(VK_DOWN);
    } catch (const Exception&) {
    }
    EXPECT_FALSE(grid->LockUpdate());
}

}  // namespace

namespace {

// A view handler that raised while a key held the view still, after the key's own move, leaves
// the grid painting: the last row brought out from under the search panel.
TEST_F(GridKeys, AViewHandlerThatRaisedAfterTheMoveLeavesTheGridPainting) {
    grid->SetColCount(20);
    grid->SetRowCount(40);
    grid->SetOptions(grid->Options() | goRowSelect);
    grid->Navigation().KeepHorizScroll = true;
    grid->FocusCell(3, 38);
    grid->SetTopRow(grid->RowCount() - grid->VisibleRowCount());
    grid->SetLeftCol(4);
    // The panel shown over the last rows.
    grid->SearchFooter().SetVisible(true);
    const int top = grid->TopRow();
    // Told of the view following the move first, then of it brought out from under the panel.
    int told = 0;
    grid->OnTopLeftChanged = [&](TObject*) {
        if (++told == 2) throw Exception("not now");
    };
    try {
        press(VK_DOWN);
    } catch (const Exception&) {
    }
    EXPECT_EQ(told, 2);
    EXPECT_EQ(grid->Row(), 39);
    EXPECT_GT(grid->TopRow(), top);
    EXPECT_FALSE(grid->LockUpdate());
}

}  // namespace

namespace {

// A key that holds the view still paints the grid once, when it ends, not between: also when its
// OnKeyDown sends a key of its own, whose end leaves the outer hold in place, or whose handler
// raised and was caught there.
// The grid's own repaints, without its scroll bars'.
struct TGridRepaints : TInvalidationRecorder {
    explicit TGridRepaints(TWinControl& AGrid) : Grid(AGrid) {}
    void Invalidate(TWinControl& Control, const TRect& r) override {
        if (&Control == &Grid) TInvalidationRecorder::Invalidate(Control, r);
    }
    TWinControl& Grid;
};

TEST_F(GridKeys, AKeyThatHoldsTheViewPaintsOnceAtItsEndAroundANestedKey) {
    const struct {
        const char* name;
        bool nested, innerRaises;
    } cases[] = {{"alone", false, false}, {"a nested key", true, false}, {"a nested key that raised", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        grid->SetColCount(20);
        grid->SetOptions(grid->Options() | goRowSelect);
        grid->Navigation().KeepHorizScroll = true;
        grid->FocusCell(3, 3);
        grid->SetLeftCol(4);
        TGridRepaints painted(*grid);
        int depth = 0;
        bool heldAfterInner = false;
        size_t paintedInside = 0;
        grid->OnKeyDown = [&](TObject*, uint16_t& Key, TShiftState) {
            if (Key != VK_DOWN || depth++ > 0) {
                if (c.innerRaises) throw Exception("not now");
                return;
            }
            if (c.nested) {
                try {
                    press(VK_DOWN);
                } catch (const Exception&) {
                }
            }
            heldAfterInner = grid->LockUpdate();
            paintedInside = painted.Rects.size();

        };
        press(VK_DOWN);
        EXPECT_TRUE(heldAfterInner);
        EXPECT_EQ(paintedInside, 0u);
        EXPECT_FALSE(grid->LockUpdate());
        EXPECT_EQ(grid->LeftCol(), 4);
        EXPECT_EQ(grid->Row(), c.nested && !c.innerRaises ? 5 : 4);
        const TRect whole = grid->ClientRect();
        EXPECT_EQ(std::count(painted.Rects.begin(), painted.Rects.end(), whole), 1);
        TearDown();
        SetUp();
    }
}

}  // namespace
