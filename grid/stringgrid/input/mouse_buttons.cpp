// The left mouse button on the string grid: what a press hits and what its release finishes,
// header clicks that sort included.
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "grid/stringgrid/model/owned_settings.h"
#include "platform/controls/keyboard.h"

#include <QElapsedTimer>
#include <cstdlib>

namespace {

TPoint messagePos(const TMessage& m) { return {LoWordSigned(m.LParam), HiWordSigned(m.LParam)}; }

// The modifiers of a mouse message, with Alt from the keyboard.
TShiftState mouseShift(const TMessage& m) {
    TShiftState s = MouseShiftState(m.WParam);
    if (GetKeyState(VK_MENU) < 0) s |= ssAlt;
    return s;
}

} // namespace

bool TExStringGridPrivate::InputMessage(TMessage& m) {
    if (CellHintMessage(m) || BalloonMessage(m)) return true;
    switch (m.Msg) {
    case WM_KEYDOWN: q.WMKeyDown(m); return true;
    case WM_CHAR: q.WMChar(m); return true;
    case WM_LBUTTONDOWN: q.WMLButtonDown(m); return true;
    case WM_LBUTTONUP: q.WMLButtonUp(m); return true;
    case WM_LBUTTONDBLCLK: q.WMLButtonDblClk(m); return true;
    case WM_RBUTTONDOWN: q.WMRButtonDown(m); return true;
    case WM_RBUTTONUP: q.WMRButtonUp(m); return true;
    case CM_MOUSELEAVE: q.CMMouseLeave(m); return true;
    case CM_CURSORCHANGED: CMCursorChanged(m); return true;
    case WM_CANCELMODE: cancelEnhancedMove(); return false;
    default: return false;
    }
}

void TExStringGrid::WMLButtonDown(TMessage& m) {
    const TPoint pt = messagePos(m);
    const int X = pt.X, Y = pt.Y;
    TMouseActions& mouse = *p->MouseActions;
    p->FHeld.hold(TExStringGridPrivate::hpLeftButton);
    p->FHeld.hold(TExStringGridPrivate::hpRangeDrag);
    p->FHeld.hold(TExStringGridPrivate::hpDoOnClick);
    p->FSpinUpClick = p->FSpinDnClick = false;
    int col = -1, row = -1;
    MouseToCell(X, Y, col, row);
    if (p->startSelectionResize(m, X, Y, false)) return;

    // Range select and edit: a press off the selection selects instead of editing.
    if ((Options() & goEditing) && mouse.RangeSelectAndEdit) {
        const TGridRect s = Selection();
        if (!(col >= s.Left && col < s.Right && row >= s.Top && row < s.Bottom))
            SetOptions(Options() & ~goEditing);
    }
    bool allow = true;
    OnCanClickCell(this, row, col, allow);
    if (!allow) return;
    if (CellSelectorMode) {
        CellSelectorClick(col, row);
        return;
    }
    if (p->FMouseSelectMode == TExStringGridPrivate::msResize && p->startSelectionResize(m, X, Y, true)) return;

    const TShiftState shift = mouseShift(m);
    if (mouse.DisjunctCellSelect() && !(shift & ssCtrl) && !IsFixed(col, row)) p->clearDisjunctCells();
    // Every press starts the type-ahead afresh and drops what an earlier press left behind.
    IncrSearchText.clear();
    p->FHeld.end(TExStringGridPrivate::hpMoveLine);
    p->FMoveColInd = p->FMoveRowInd = -1;
    p->FHeld.end(TExStringGridPrivate::hpDragSource);
    p->FHeld.end(TExStringGridPrivate::hpCellButton);
    p->FOldTopRow = TopRow();
    p->FOldKeepLeftCol = LeftCol();
    // The cell whose border a sizing drag would take: 5 pixels back in the layout, which is to
    // the right where the grid is mirrored.
    int refCol = -1, refRow = -1;
    const int back = LayoutX(LayoutX(X) - 5);
    if (row != 0 && col != 0) MouseToCell(back, Y - 4, refCol, refRow);
    else if (row != 0) MouseToCell(X, Y - 4, refCol, refRow);
    else MouseToCell(back, Y, refCol, refRow);
    p->Colclicked = refCol;
    p->Rowclicked = refRow;
    if (refCol >= 0 && refRow >= 0) {
        p->Colclickedsize = ColWidths(refCol);
        p->Rowclickedsize = RowHeights(refRow);
    }
    p->Clickposx = X;
    p->Clickposy = Y;
    p->repaintHotListViewHeader();

    if (col < 0 || row < 0) {
        HideInplaceEdit();
        if (!FixedRowAlways) TBaseGrid::WndProc(m);
        return;
    }
    // From here on the press acts on the base cell of a merged cell; the pressed cell only
    // decides where the standard handling is told the press was.
    const int pressCol = col, pressRow = row;
    const TPoint base = BaseCell(p->real(TShownCol(col)).Value, row);
    const int realCol = base.X;
    col = p->shown(TRealCol(base.X)).Value;
    row = base.Y;
    const int baseCol = col, baseRow = row;
    if (mouse.CaretPositioning) p->LButFlg = true;
    if (p->fixedSizingPress(X, Y)) return;
    const bool fixedArea = pressCol < FixedCols() || pressRow < FixedRows();
    if (fixedArea || IsFixed(col, row)) {
        HideInplaceEdit();
        p->pressFixedAsButton(baseCol, baseRow, X);
    }

    // Spin buttons drawn in the cell: the editor this press opens steps its value once.
    if (p->ControlLook->SpinButtonsAlwaysVisible && HasSpinEdit(realCol, row)) {
        // Compared in the unmirrored layout, where the cell paints it (ShownRect turns both ways).
        const TRect cell = ShownRect(CellRect(baseCol, baseRow));
        if (LayoutX(X) > cell.Right - 18) (Y > (cell.Top + cell.Bottom) / 2 ? p->FSpinDnClick : p->FSpinUpClick) = true;
    }
    if (col == 0 && row < FixedRows() && IsNode(row) && IsInNodeButton(row, X)) p->headerNodeButtonPress(row);
    if (p->nodeButtonPress(col, row, X, Y, shift)) return;
    if (IsRadio(realCol, row) && (IsEditable(col, row) || p->ControlLook->RadioAlwaysActive)) {
        HideInplaceEdit();
        // Drawn right of the tree lines in column 0.
        const TRect cell = ShownRect(CellRect(baseCol, baseRow));
        p->RadioGroupClick(realCol, row, LayoutX(X) - cell.Left - p->treeIndent(realCol, row), Y - cell.Top);
        if (CanFocus()) SetFocus();
        return;
    }
    if (col == 0 && row >= FixedRows() && NumNodes() > 0 && !mouse.RowSelect && !(Options() & goRowSizing)) {
        OnMouseDown(this, mbLeft, shift, X, Y);
        OnClickCell(this, row, col);
        return;
    }
    if (p->oleDragPress(baseCol, baseRow, X, Y, shift)) return;
    if (p->ratingPress(baseCol, baseRow, base.X, X)) return;
    if (p->cellButtonPress(baseCol, baseRow, base.X, X, Y)) return;
    if (p->expandButtonPress(baseCol, baseRow, base.X, X, Y)) return;
    // A press anywhere in a merged cell acts on its base cell: the standard handling is given a
    // point inside that one. A handler of OnMouseDown is left the real point.
    if ((baseCol != pressCol || baseRow != pressRow) && !fixedArea && !IsFixed(col, row) && !OnMouseDown) {
        const TRect b = CellRect(baseCol, baseRow);
        if (b.Width() > 0 && b.Height() > 0) m.LParam = MakeLParam(b.Left + 2, b.Top + 2);
        // Mirrored, the base column stands right of the pressed one.
        if (b.Width() > 0 && b.Height() > 0 && UseRightToLeftAlignment()) {
            int x = X;
            for (int c = baseCol; c < pressCol; ++c) x += ColWidths(c);
            m.LParam = MakeLParam(x, b.Top + 2);
        }
    }
    if (pressCol >= ColCount() || pressRow >= RowCount()) {
        TBaseGrid::WndProc(m);
        return;
    }
    if (refCol >= 0 && refRow >= 0) {
        const TRect ref = ShownRect(CellRect(refCol, refRow));
        p->Clickposdx = LayoutX(X) - ref.Right;
        p->Clickposdy = Y - ref.Bottom;
    } else {
        p->Clickposdx = p->Clickposdy = 0;
    }

    // Rows and columns picked one by one keep their marks for the release.
    if (p->disjunctLinesPress(m, col, row, shift)) return;

    // Links and form controls of the cell's text.
    if (p->htmlCellPress(col, row, X, Y)) return;

    // A header press selects first; a check box there then toggles.
    if (fixedArea) p->headerSelectPress(col, row, shift);
    p->rememberMoveCell(col, row, X, Y);

    if (p->checkBoxPress(col, row, realCol, X, Y, shift, fixedArea)) return;

    // A combo shown at all times opens its list at a press, even where only a double click edits.
    const bool normalCell = !fixedArea && !IsFixed(col, row);
    const bool combo = normalCell && p->ControlLook->DropDownAlwaysVisible && HasComboBox(realCol, row);
    const bool directEdit = normalCell && (mouse.DirectEdit || combo) &&
                            ((mouse.EditOnDblClickOnly() && combo) || IsEditable(col, row));
    if (directEdit) {
        if (mouse.EditOnDblClickOnly() && combo) p->Editing.ControlShown = false;
        HideInplaceEdit();
        if (CanFocus()) SetFocus();
    }
    // Taken before the standard handling moves the selection onto the cell.
    const bool onSelection = Selection() == TGridRect{baseCol, baseRow, baseCol, baseRow};
    bool rangeStart = false;
    if (mouse.RangeSelectAndEdit && !onSelection && normalCell && !IsEditable(col, row)) {
        rangeStart = true;
        SetOptions(Options() & ~goEditing);
    }

    const bool fixedOutside = !fixedArea && IsFixed(col, row);
    if (fixedOutside) {
        if (!p->isFooterRow(row)) OnClickCell(this, row, col);
        return;
    }

    // A cell only partly in view, or at the left edge of a scrolled view.
    const bool edgeCell = row == TopRow() + VisibleRowCount() || col == LeftCol() + VisibleColCount() ||
                          (col == LeftCol() && LeftCol() > FixedCols());
    const bool keepHoriz = (Options() & goRowSelect) && p->Navigation->KeepHorizScroll;
    const int leftCol = LeftCol(), topRow = TopRow();
    if (keepHoriz) BeginUpdate();
    if (!p->FSelHidden) {
        const bool alwaysEdit = p->Navigation->AlwaysEdit;
        p->Navigation->AlwaysEdit = false;
        TBaseGrid::WndProc(m);
        p->Navigation->AlwaysEdit = alwaysEdit;
    }
    if (mouse.NoAutoRangeScroll && GridState() == gsSelecting && edgeCell) SetGridState(gsNormal);
    // The press on a partly shown row does not scroll it in; the drag it began ends there.
    if (mouse.NoScrollOnPartialRow && TopRow() != topRow) {
        SetTopRow(topRow);
        Perform(WM_LBUTTONUP, m.WParam & ~MK_LBUTTON, m.LParam);
    }
    // A press on a header cell's side border grabs the border for sizing, not the cell. A
    // row-sizing grab stays a click: handlers that act on it read the grid state.
    const TRect r = CellRect(col, row);
    const bool sizingGrab = row < FixedRows() && (Options() & goColSizing) && (X - r.Left < 4 || r.Right - X < 4);
    if (!sizingGrab) OnClickCell(this, baseRow, baseCol);
    if (OnCellValidate) {
        p->FEntered = false;
        SaveCellState(Col(), Row());
    }
    if (IsMergedCell(realCol, row) && (onSelection || mouse.DirectEdit) && IsEditable(col, row) && !fixedArea)
        ShowInplaceEdit();
    if (directEdit && X - r.Left > 3 && r.Right - X > 3 && !IsControlCell(realCol, row) && Col() == baseCol &&
        Row() == baseRow) {
        if (mouse.EditOnDblClickOnly() && combo && !(Options() & goEditing)) {
            SetOptions(Options() | goEditing);
            if (CanFocus()) SetFocus();
        }
        SaveCellState(baseCol, baseRow);
        ShowEditor();
    }
    if (rangeStart && !p->shownEditControl()) SetGridState(gsSelecting);
    if (keepHoriz) {
        SetLeftCol(leftCol);
        EndUpdate();
    }
}

// A list-view header shows the item under the pointer pressed while the button is down.
void TExStringGridPrivate::repaintHotListViewHeader() {
    if (q.Look != glListView || FTimerMousePos.X < 0) return;
    const TGridCoord hot = q.MouseCoord(FTimerMousePos.X, FTimerMousePos.Y);
    if (hot.X >= 0 && hot.Y >= 0 && (hot.X < q.FixedCols() || hot.Y < q.FixedRows())) q.RepaintCell(hot.X, hot.Y);
}

// The row's box in column 0 marks the row and makes it the selection; unmarking the current
// row takes the selection off it.
void TExStringGridPrivate::hotmailRowPress(int ARow, int RealRow) {
    q.SetSelection({q.FixedCols(), ARow, q.ColCount() - 1, ARow});
    q.SetRowSelect(RealRow, !q.RowSelect(RealRow));
    if (RealRow != ARow) q.RepaintCell(0, ARow);
    if (ARow == q.Row() && !q.RowSelect(RealRow)) {
        q.HideSelection();
        FSelHidden = false;
    }
}

void TExStringGrid::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    const TGridCoord cell = MouseCoord(X, Y);
    TMouseActions& mouse = *p->MouseActions;
    if (mouse.RangeSelectAndEdit && Button == mbLeft && !mouse.EditOnDblClickOnly()) {
        if (cell.X == Col() && cell.Y == Row() && !(Options() & goEditing) && IsEditable(cell.X, cell.Y)) {
            SetOptions(Options() | goEditing);
            TBaseGrid::MouseDown(Button, Shift, X, Y);
            ShowInplaceEdit();
            return;
        }
        if ((cell.X != Col() || cell.Y != Row()) && (Options() & goEditing) && (Shift & ssShift)) {
            SetOptions(Options() & ~goEditing);
            TBaseGrid::MouseDown(Button, Shift, X, Y);
            return;
        }
    }
    if (p->fixedDropDownPress(X, Y)) return;
    p->repaintHeldHeader(X, Y);
    TBaseGrid::MouseDown(Button, Shift, X, Y);
    // A control editor the press opened takes the drag that follows: the grid selects nothing.
    if (GridState() == gsSelecting && p->shownEditControl()) SetGridState(gsNormal);
    if ((Button == mbLeft && p->opensFixedEditor(cell.X, cell.Y, fceLeftClick, X, Y)) ||
        (Button == mbRight && p->opensFixedEditor(cell.X, cell.Y, fceRightClick, X, Y)))
        EditFixedCell(cell.X, cell.Y);
    else
        p->SyncColumn();
}

bool TExStringGridPrivate::opensFixedEditor(int ACol, int ARow, TGridFixedCellEdit How, int X, int Y) {
    if (ACol < 0 || ARow < 0 || ACol >= q.ColCount() || ARow >= q.RowCount()) return false;
    const TMouseActions& mouse = *MouseActions;
    // With sizing on, a left press near the cell's borders sizes rather than edits.
    const TRect r = q.CellRect(ACol, ARow);
    const bool inside = X >= r.Left + 4 && X < r.Right - 4 && Y >= r.Top + 4 && Y < r.Bottom - 4;
    if (ARow < q.FixedRows() && mouse.FixedRowsEdit == How)
        return How != fceLeftClick || !(q.Options() & goColSizing) || inside;
    if (ACol < q.FixedCols() && mouse.FixedColsEdit == How)
        return How != fceLeftClick || !(q.Options() & goRowSizing) || inside;
    return false;
}

// The release ends what the press held, each press by its own handler in this order; the
// standard handling (and MouseUp, which ends a fixed cell's drop-down button) runs between the
// moves and the selection handle.
void TExStringGrid::WMLButtonUp(TMessage& m) {
    const TPoint pt = messagePos(m);
    p->ColMoveFlg = p->ColSizeFlg = false;
    p->FHeld.end(TExStringGridPrivate::hpDisjunctSelect);
    p->FHeld.end(TExStringGridPrivate::hpLeftButton);
    p->FHeld.end(TExStringGridPrivate::hpRangeDrag);
    // A spin button press that opened no editor must not step the next one, opened by a key.
    p->FSpinUpClick = p->FSpinDnClick = false;
    p->FMouseSelectMode = TExStringGridPrivate::msNormal;
    p->htmlButtonRelease();
    p->FMouseSelectStart = -1;
    int col = -1, row = -1;
    MouseToCell(pt.X, pt.Y, col, row);
    const bool wasSizing = GridState() == gsColSizing || GridState() == gsRowSizing;
    const bool buttonDown = p->FHeld.holds(TExStringGridPrivate::hpCellButton);
    const bool fixedSized = p->fixedSizingRelease(pt.X, pt.Y);
    p->releaseFixedAsButton(col, row);
    p->pushedButtonRelease(col, row, pt.X, pt.Y);
    p->endSizingFeedback();
    // The press on a button bypassed the standard handling; so does its release there.
    if (buttonDown && (p->onExpandButton(col, row, pt.X, pt.Y) || p->onCellButton(col, row, pt.X, pt.Y))) return;
    p->releaseOnFixedCellClicks(col, row, fixedSized);

    if (p->oleDragRelease(col, row, mouseShift(m))) return;
    const bool deselected = p->disjunctRowRelease(col, row);
    p->autoSelectGroup(col, row);
    p->disjunctColRelease(col);

    if (p->endEnhancedMove(col, row)) p->ColMoveFlg = true;
    // A later move the platform grid starts without a header press must not take this line.
    p->FHeld.end(TExStringGridPrivate::hpMoveLine);
    TBaseGrid::WndProc(m);
    // A border drag ends here: its reactions run once, with the final size.
    if (p->ColSized) ColWidthsChanged();
    if (p->Rowsized) RowHeightsChanged();
    if (deselected) p->FSelChange = false;
    if (GridState() == gsSelecting) SetGridState(gsNormal);
    if (p->FHeld.holds(TExStringGridPrivate::hpSelectionHandle)) p->endSelectionResize();

    if (p->ColMoveFlg || p->ColSizeFlg || wasSizing || col < 0 || row < 0) return;
    if (col >= FixedCols() || p->SortSettings->FixedCols) {
        // Anywhere in a merged cell the box or group is its base cell's, as at the press.
        const TPoint base = BaseCell(p->real(TShownCol(col)).Value, row);
        bool state = false;
        // The state is read by real row, as the click's is.
        if (HasCheckBox(base.X, base.Y) && p->checkBoxState(TRealCol(base.X), p->real(TShownRow(base.Y)), state))
            OnCheckBoxMouseUp(this, base.X, base.Y, state);
        int idx = -1;
        if (IsRadio(base.X, base.Y) && GetRadioIdx(base.X, base.Y, idx)) OnRadioMouseUp(this, base.X, base.Y, idx);
        p->headerClickSort(col, row, pt.X, mouseShift(m));
    }
}

// A release on a header or fixed cell is a click, whatever its press started and also where that
// press never reached the standard handling; a sizing it ends is none. Clicked here, the standard
// handling does not click again.
void TExStringGridPrivate::releaseOnFixedCellClicks(int ACol, int ARow, bool EndsSizing) {
    const bool clicks = FHeld.holds(hpDoOnClick) && q.OnClick && !EndsSizing && ACol >= 0 && ARow >= 0 &&
                        (ACol < q.FixedCols() || ARow < q.FixedRows());
    FHeld.end(hpDoOnClick);
    if (!clicks) return;
    q.clicked_ = false;
    q.Click();
}

// A release on the sort row's header cell sorts on its column.
void TExStringGridPrivate::headerClickSort(int ACol, int ARow, int X, TShiftState Shift) {
    TSortSettings& ss = *SortSettings;
    if (FDblClk) {
        FDblClk = false;
        return;
    }
    const TRect r = q.CellRect(ACol, ARow);
    if (ARow == 0 && (q.Options() & goColSizing) && (X - r.Left < 4 || r.Right - X < 4)) return;
    int pressCol = -1, pressRow = -1;
    q.MouseToCell(Clickposx, Clickposy, pressCol, pressRow);
    const int realCol = real(TShownCol(ACol)).Value;
    if (q.LayoutX(X) > q.ShownRect(r).Right - 16 &&
        ((ControlLook->FixedDropDownButton && q.CanShowFixedDropDown(realCol)) || q.HasFilterValues(realCol)))
        return;
    const bool sortable = ARow == ss.Row && pressRow == ss.Row && q.FixedRows() > 0 &&
                          !q.IsInCheckBox(realCol, ARow, X, Clickposy) && ss.Show && q.RowCount() > 2;
    if (!sortable) return;
    bool doSort = !q.IsIgnoredColumn(realCol);
    q.OnCanSort(&q, realCol, doSort);
    if (!doSort) {
        q.RepaintCell(ACol, ss.Row);
        return;
    }
    q.HideInplaceEdit();
    if (FSortRowXRef->Count() != q.RowCount()) q.InitSortXRef();
    // Merges by content would straddle rows that the sort takes apart: split now, merge after.
    if (ss.AutoColumnMerge) q.SplitAllColumnCells();
    QElapsedTimer timer;
    timer.start();
    const bool keepHoriz = (q.Options() & goRowSelect) && Navigation->KeepHorizScroll;
    const int leftCol = q.LeftCol();
    if (keepHoriz) q.BeginUpdate();
    bool undo = false;
    if (ss.IndexShow) {
        sortOnIndexes(realCol, Shift & (ss.IndexSortKey == ikShift ? ssShift : ssCtrl));
    } else if (ss.Column == realCol) {
        undo = ss.Direction != ss.InitSortDirection && ss.UndoSort;
        ss.ToggleDirection();
    } else {
        ss.Direction = ss.InitSortDirection;
        ss.Column = realCol;
    }
    if (ss.IndexShow) {
        // Sorted above.
    } else if (q.HasNodes()) {
        q.QSortGroup();
    } else if (undo) {
        q.QUnSort();
        ss.Column = -1;
    } else {
        q.QSort();
    }
    if (keepHoriz) {
        q.SetLeftCol(leftCol);
        q.EndUpdate();
    }
    SortTime = static_cast<int>(timer.elapsed());
    if (ss.AutoColumnMerge) q.RestoreMergedColumns();
    q.CellControlsUpdate(true);
    q.DoClickSort(ss.Column);
}

// A header click with index sorting: the modifier adds the column to the sort columns or flips
// its direction there; a plain click makes the column the only one, flipping it when it
// already was.
void TExStringGridPrivate::sortOnIndexes(int RealCol, bool AddKey) {
    TSortIndexList& indexes = q.SortIndexes();
    const bool ascending = SortSettings->InitSortDirection == sdAscending;
    const bool onlyThis = indexes.Count() == 1 && indexes.SortColumns(0) == RealCol;
    if (AddKey ? indexes.FindIndex(RealCol) >= 0 : onlyThis) {
        indexes.ToggleIndex(RealCol);
    } else {
        if (!AddKey) indexes.Clear();
        indexes.AddIndex(RealCol, ascending);
    }
    if (q.HasNodes()) q.QSortGroupIndexed();
    else q.QSortIndexed();
    SortSettings->Column = indexes.Count() > 0 ? indexes.SortColumns(0) : -1;
}

void TExStringGrid::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    const TGridRect before = Selection();
    const bool report = before != TGridRect{0, 0, 0, 0} &&
                        (Button == mbLeft || (Button == mbRight && p->MouseActions->SelectOnRightClick));
    if (!p->filterButtonRelease(X, Y)) p->closeFilterDropDown();
    p->FHeld.end(TExStringGridPrivate::hpFixedDropDown);
    // A border dragged past the grid's far edge keeps the size the drag reached there: the
    // release only ends the sizing.
    if ((GridState() == gsColSizing && LayoutX(X) >= Width()) || (GridState() == gsRowSizing && Y >= Height())) {
        SetGridState(gsNormal);
        return;
    }
    if (Button == mbLeft && !p->disjunctCellRelease(Shift, X, Y)) return;
    // Every release of a selecting button tells the selection, also one that changed nothing
    // (a second click on the current cell, a click that sorted).
    if (report) DoSelectionChanged(before.Left, before.Top, before.Right, before.Bottom);
    // The right button let go while the left one moves a column leaves the move running.
    if (Button == mbRight && GridState() == gsColMoving) return;
    TBaseGrid::MouseUp(Button, Shift, X, Y);
    p->repaintHeldHeader(X, Y);
    const TGridRect s = Selection();
    p->FMoveSelection = s;
    if (s != before) DoSelectionChanged(s.Left, s.Top, s.Right, s.Bottom);
}
