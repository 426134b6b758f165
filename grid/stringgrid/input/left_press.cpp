// The steps of a left press between the handlers that take it whole: what every press holds and
// forgets, the cell it acts on, the cell parts it takes before the buttons, and the standard
// handling of a press no handler took. WMLButtonDown (mouse_buttons.cpp) runs them in order.
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/input/grid_work_scope.h"
#include "grid/stringgrid/input/mouse_message.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "grid/stringgrid/model/owned_settings.h"
#include "platform/core/at_scope_end.h"

#include <utility>

// Every left press holds the button, the drag it may start and its click on a fixed cell until
// the release. It holds the mouse too, also where the standard handling never runs: a window going
// modal meanwhile takes it from the grid, which ends the press (cancelPress).
TExStringGridPrivate::TLeftPress TExStringGridPrivate::beginLeftPress(TMessage& m) {
    const TPoint pt = messagePos(m);
    TLeftPress press{.Message = m, .X = pt.X, .Y = pt.Y};
    FHeld.end(hpCancelled);
    q.SetMouseCapture(true);
    FHeld.hold(hpLeftButton);
    FHeld.hold(hpRangeDrag);
    FHeld.hold(hpDoOnClick);
    FHeld.end(hpSpinUp);
    FHeld.end(hpSpinDown);
    FHeld.end(hpEditRefused);
    q.MouseToCell(press.X, press.Y, press.PressCol, press.PressRow);
    return press;
}

// The application may refuse the press, or take it for its cell selector. Range select and
// edit: a press off the selection selects instead of editing.
bool TExStringGridPrivate::leftPressRefused(const TLeftPress& press) {
    const int col = press.PressCol, row = press.PressRow;
    if ((q.Options() & goEditing) && MouseActions->RangeSelectAndEdit) {
        const TGridRect s = q.Selection();
        if (!(col >= s.Left && col < s.Right && row >= s.Top && row < s.Bottom))
            q.TBaseGrid::SetOptions(q.Options() & ~goEditing);
    }
    bool allow = true;
    q.OnCanClickCell(&q, row, col, allow);
    if (!allow) return true;
    if (q.CellSelectorMode) {
        q.CellSelectorClick(col, row);
        return true;
    }
    return false;
}

// Every press starts the type-ahead afresh and drops what an earlier press left behind.
void TExStringGridPrivate::pressStartsAfresh(TLeftPress& press) {
    press.Shift = mouseShift(press.Message);
    if (MouseActions->DisjunctCellSelect() && !(press.Shift & ssCtrl) && !q.IsFixed(press.PressCol, press.PressRow))
        clearDisjunctCells();
    q.IncrSearchText.clear();
    FHeld.end(hpMoveLine);
    FMoveColInd = FMoveRowInd = -1;
    FHeld.end(hpDragSource);
    FHeld.end(hpCellButton);
    FOldTopRow = q.TopRow();
    FOldKeepLeftCol = q.LeftCol();
}

// Where the press was, for the drags that follow: the point, and the cell whose border a sizing
// drag would take with its size. That cell is 5 pixels back in the layout, which is to the right
// where the grid is mirrored.
void TExStringGridPrivate::notePressPlace(TLeftPress& press) {
    const int X = press.X, Y = press.Y;
    const int back = q.LayoutX(q.LayoutX(X) - 5);
    if (press.PressRow != 0 && press.PressCol != 0) q.MouseToCell(back, Y - 4, press.RefCol, press.RefRow);
    else if (press.PressRow != 0) q.MouseToCell(X, Y - 4, press.RefCol, press.RefRow);
    else q.MouseToCell(back, Y, press.RefCol, press.RefRow);
    Colclicked = press.RefCol;
    Rowclicked = press.RefRow;
    if (press.RefCol >= 0 && press.RefRow >= 0) {
        Colclickedsize = q.ColWidths(press.RefCol);
        Rowclickedsize = q.RowHeights(press.RefRow);
    }
    Clickposx = X;
    Clickposy = Y;
    repaintHotListViewHeader();
}

// Puts the open edit away, whatever editor holds it; true when validation refused its value and
// the edit goes on over its cell. The press then goes no further, as a press on another cell is
// stopped: the grid taking the focus, or the move that follows, would put the edit away again
// unvalidated and report its end twice.
bool TExStringGridPrivate::editPutAwayRefused() {
    FRefusedEditGoesOn = false;
    q.HideInplaceEdit();
    const bool refused = std::exchange(FRefusedEditGoesOn, false);
    FHeld.hold(hpEditRefused, refused);
    return refused;
}

// A press beside the cells puts the editor away and goes to the standard handling alone, unless
// FixedRowAlways.
bool TExStringGridPrivate::pressOutsideCells(TLeftPress& press) {
    if (press.PressCol >= 0 && press.PressRow >= 0) return false;
    if (editPutAwayRefused()) return true;
    if (!q.FixedRowAlways) q.TBaseGrid::WndProc(press.Message);
    return true;
}

// From here on the press acts on the base cell of a merged cell; the pressed cell only decides
// where the standard handling is told the press was, and whether the press is in the fixed
// rows or columns. Its controls are those of the cell that paints it: the first shown one while
// the base column is hidden.
void TExStringGridPrivate::pressOnBaseCell(TLeftPress& press) {
    const TCellAt cell = rangeCell(TShownCol(press.PressCol), TShownRow(press.PressRow));
    press.RealCol = cell.Col.Value;
    press.Col = shown(cell.Col).Value;
    press.Row = cell.Row.Value;
    press.FixedArea = press.PressCol < q.FixedCols() || press.PressRow < q.FixedRows();
    // The text editor this press opens puts its caret under the pointer.
    if (MouseActions->CaretPositioning) LButFlg = true;
}

// A press on a fixed cell puts the editor away, and pushes the cell drawn as a button; a
// refused value takes the press whole.
bool TExStringGridPrivate::fixedCellPress(const TLeftPress& press) {
    if (!press.FixedArea && !q.IsFixed(press.Col, press.Row)) return false;
    if (editPutAwayRefused()) return true;
    pressFixedAsButton(press.Col, press.Row, press.X);
    return false;
}

// Spin buttons drawn in the cell: the editor this press opens steps its value once.
void TExStringGridPrivate::spinButtonPress(const TLeftPress& press) {
    if (!ControlLook->SpinButtonsAlwaysVisible || !q.HasSpinEdit(press.RealCol, press.Row)) return;
    // Compared in the unmirrored layout, where the cell paints it (ShownRect turns both ways).
    const TRect cell = q.ShownRect(q.CellRect(press.Col, press.Row));
    if (q.LayoutX(press.X) > cell.Right - 18) FHeld.hold(press.Y > (cell.Top + cell.Bottom) / 2 ? hpSpinDown : hpSpinUp);
}

// Node buttons, a radio group and a row of the node column take the press whole.
bool TExStringGridPrivate::nodeOrRadioPress(const TLeftPress& press) {
    const int col = press.Col, row = press.Row, realCol = press.RealCol, X = press.X, Y = press.Y;
    if (col == 0 && row < q.FixedRows() && q.IsNode(row) && q.IsInNodeButton(row, X)) headerNodeButtonPress(row);
    if (nodeButtonPress(col, row, X, Y, press.Shift)) return true;
    if (q.IsRadio(realCol, row) && (q.IsEditable(col, row) || ControlLook->RadioAlwaysActive)) {
        if (editPutAwayRefused()) return true;
        // Drawn right of the tree lines in column 0.
        const TRect cell = q.ShownRect(q.CellRect(col, row));
        radioGroupClick(TRealCol(realCol), row, q.LayoutX(X) - cell.Left - treeIndent(realCol, row), Y - cell.Top);
        if (q.CanFocus()) q.SetFocus();
        return true;
    }
    if (col == 0 && row >= q.FixedRows() && q.NumNodes() > 0 && !MouseActions->RowSelect && !(q.Options() & goRowSizing)) {
        q.OnMouseDown(&q, mbLeft, press.Shift, X, Y);
        q.OnClickCell(&q, row, col);
        return true;
    }
    return false;
}

// A press anywhere in a merged cell acts on its base cell: the standard handling is given a point
// inside that one. A handler of OnMouseDown is left the real point. A press beyond the grid's
// columns or rows goes to the standard handling alone.
bool TExStringGridPrivate::pressPointForStandard(TLeftPress& press) {
    TMessage& m = press.Message;
    const int col = press.Col, row = press.Row;
    const bool onBase = col == press.PressCol && row == press.PressRow;
    if (!onBase && !press.FixedArea && !q.IsFixed(col, row) && !q.OnMouseDown) {
        // Just inside the range's leading edge, which is the base column's: its right edge where
        // the grid is mirrored, whatever the widths of the columns after it. A base scrolled out
        // of view has no point to take: the press stays where it is, on the range.
        const bool baseInView = (col < q.FixedCols() || col >= q.LeftCol()) && (row < q.FixedRows() || row >= q.TopRow());
        const TRect b = q.ShownRect(q.CellRect(col, row));
        if (baseInView && b.Width() > 0 && b.Height() > 0) m.LParam = MakeLParam(q.LayoutX(b.Left + 2), b.Top + 2);
    }
    if (press.PressCol < q.ColCount() && press.PressRow < q.RowCount()) return false;
    q.TBaseGrid::WndProc(m);
    return true;
}

// The pointer's offset from the border a sizing drag takes, for the sizing events and hint.
void TExStringGridPrivate::noteSizingOffset(const TLeftPress& press) {
    if (press.RefCol >= 0 && press.RefRow >= 0) {
        // The sized column's (row's) own cell, also where a merged header spans it.
        const TRect ref = q.ShownRect(q.CalcCellRect(press.RefCol, press.RefRow));
        Clickposdx = q.LayoutX(press.X) - ref.Right;
        Clickposdy = press.Y - ref.Bottom;
    } else {
        Clickposdx = Clickposdy = 0;
    }
}

// Before the standard handling moves the selection onto the cell: a combo shown at all times
// opens its list at a press, even where only a double click edits; DirectEdit puts the open
// editor away for the one it opens (a refused value ends the press); with range select and edit a press on a cell that may not be
// edited starts a range.
TExStringGridPrivate::TPressEdit TExStringGridPrivate::pressEdit(const TLeftPress& press) {
    TMouseActions& mouse = *MouseActions;
    const int col = press.Col, row = press.Row;
    const bool normalCell = !press.FixedArea && !q.IsFixed(col, row);
    TPressEdit edit;
    // Asked as the painter asks, of the shown column: a range based in a hidden column shows the
    // combo button of its first shown one.
    edit.Combo = normalCell && ControlLook->DropDownAlwaysVisible && q.HasComboBox(real(TShownCol(col)).Value, row);
    edit.DirectEdit = normalCell && (mouse.DirectEdit || edit.Combo) &&
                      ((mouse.EditOnDblClickOnly() && edit.Combo) || q.IsEditable(col, row));
    if (edit.DirectEdit) {
        if (mouse.EditOnDblClickOnly() && edit.Combo) Editing.ControlShown = false;
        edit.Refused = editPutAwayRefused();
        if (edit.Refused) return edit;
        if (q.CanFocus()) q.SetFocus();
    }
    edit.OnSelection = q.Selection() == TGridRect{col, row, col, row};
    if (mouse.RangeSelectAndEdit && !edit.OnSelection && normalCell && !q.IsEditable(col, row)) {
        edit.RangeStart = true;
        q.TBaseGrid::SetOptions(q.Options() & ~goEditing);
    }
    return edit;
}

// The press no handler took whole. A fixed cell outside the fixed lines is only clicked; any
// other cell goes to the platform grid's own handling (the cell made current, gsSelecting), is
// clicked and opens its editor. With KeepHorizScroll the columns stay where they were.
void TExStringGridPrivate::standardCellPress(TLeftPress& press) {
    TMessage& m = press.Message;
    const int col = press.Col, row = press.Row;
    TPressEdit edit = pressEdit(press);
    if (edit.Refused) return;
    if (!press.FixedArea && q.IsFixed(col, row)) {
        if (!isFooterRow(row)) q.OnClickCell(&q, row, col);
        return;
    }
    // A cell only partly in view, or at the left edge of a scrolled view.
    const bool edgeCell = row == q.TopRow() + q.VisibleRowCount() || col == q.LeftCol() + q.VisibleColCount() ||
                          (col == q.LeftCol() && q.LeftCol() > q.FixedCols());
    const bool keepHoriz = (q.Options() & goRowSelect) && Navigation->KeepHorizScroll;
    const int topRow = q.TopRow();
    const TGridWorkScope scope(q, false, keepHoriz);
    if (!FSelHidden) {
        const auto held = HeldForScope(Navigation->AlwaysEdit, false);
        q.TBaseGrid::WndProc(m);
    } else if (!press.FixedArea) {
        // A hidden selection keeps away this one press on a cell; the next one selects again.
        FSelHidden = false;
        edit.StandardSkipped = true;
    }
    // The current cell stayed with the open edit (its value or the move refused): the press was
    // stopped, and so is a double click it begins.
    if (Editing.onCell() && (q.Col() != col || q.Row() != row)) FHeld.hold(hpEditRefused);
    if (MouseActions->NoAutoRangeScroll && q.GridState() == gsSelecting && edgeCell) q.SetGridState(gsNormal);
    // The press on a partly shown row does not scroll it in; the drag it began ends there.
    if (MouseActions->NoScrollOnPartialRow && q.TopRow() != topRow) {
        q.SetTopRow(topRow);
        q.Perform(WM_LBUTTONUP, m.WParam & ~MK_LBUTTON, m.LParam);
    }
    pressClicksAndEdits(press, edit);
}

// After the standard handling: the click, the cell kept for validation, the editor a merged cell
// or DirectEdit opens, and the range a press on a cell that may not be edited started.
void TExStringGridPrivate::pressClicksAndEdits(const TLeftPress& press, const TPressEdit& edit) {
    TMouseActions& mouse = *MouseActions;
    const int col = press.Col, row = press.Row, realCol = press.RealCol, X = press.X;
    // A press on a header cell's side border grabs the border for sizing, not the cell; so does
    // one on a column border inside a merged header, which the standard handling sizes by. A
    // row-sizing grab stays a click: handlers that act on it read the grid state.
    const TRect r = q.CellRect(col, row);
    const bool sizingGrab = row < q.FixedRows() && (q.Options() & goColSizing) &&
                            (X - r.Left < 4 || r.Right - X < 4 || q.GridState() == gsColSizing);
    if (!sizingGrab) q.OnClickCell(&q, row, col);
    if (q.OnCellValidate) {
        FEntered = false;
        q.SaveCellState(q.Col(), q.Row());
    }
    // A press the hidden selection kept away left no cell current to edit.
    if (q.IsMergedCell(realCol, row) && (edit.OnSelection || mouse.DirectEdit) && q.IsEditable(col, row) &&
        !press.FixedArea && currentCellInGrid())
        q.ShowInplaceEdit();
    // The standard handling asked to move onto the pressed cell: there it is current if allowed.
    const bool directEdit = edit.DirectEdit && X - r.Left > 3 && r.Right - X > 3 && !q.IsControlCell(realCol, row);
    if (directEdit && (edit.StandardSkipped || (q.Col() == col && q.Row() == row))) {
        if (mouse.EditOnDblClickOnly() && edit.Combo && !(q.Options() & goEditing)) {
            q.TBaseGrid::SetOptions(q.Options() | goEditing);
            if (q.CanFocus()) q.SetFocus();
        }
        // A press the hidden selection kept away asks the change events here.
        bool allow = true;
        if (edit.StandardSkipped) q.DoCellChanging(q.Row(), q.Col(), row, col, allow);
        if (allow) {
            // The editor is for the pressed cell alone, whatever a Shift press extended.
            q.SetSelection({col, row, col, row});
            q.SaveCellState(col, row);
            q.ShowEditor();
        }
    }
    if (edit.RangeStart && !shownEditControl()) q.SetGridState(gsSelecting);
}
