// The left mouse button on the string grid: what a press hits and what its release finishes,
// header clicks that sort included.
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/input/grid_work_scope.h"
#include "grid/stringgrid/input/mouse_message.h"
#include "grid/stringgrid/input/shown_by_press.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "grid/stringgrid/model/owned_settings.h"

#include <QElapsedTimer>
#include <exception>
#include <utility>
#include <vector>

bool TExStringGridPrivate::InputMessage(TMessage& m) {
    if (CellHintMessage(m) || BalloonMessage(m)) return true;
    switch (m.Msg) {
    case WM_KEYDOWN: q.WMKeyDown(m); return true;
    case WM_CHAR: q.WMChar(m); return true;
    case WM_LBUTTONDOWN:
        noteFilterListAtPress();
        q.WMLButtonDown(m);
        return true;
    case WM_LBUTTONUP:
        q.WMLButtonUp(m);
        FFilterColAtPress = -1;
        return true;
    case WM_LBUTTONDBLCLK:
        noteFilterListAtPress();
        q.WMLButtonDblClk(m);
        return true;
    case WM_RBUTTONDOWN: q.WMRButtonDown(m); return true;
    case WM_RBUTTONUP: q.WMRButtonUp(m); return true;
    case CM_MOUSELEAVE: q.CMMouseLeave(m); return true;
    case CM_CURSORCHANGED: CMCursorChanged(m); return true;
    case WM_CANCELMODE: cancelPress(); return false;
    default: return false;
    }
}

// The mouse taken away mid-press (a window going modal) ends the press as a release that does
// nothing would: no click, sort, move, paste or button click, and what it drew pressed comes up.
// The release that may still come late does nothing either. The platform grid then ends the
// capture and its own state once more.
void TExStringGridPrivate::cancelPress() {
    if (FHeld.holds(hpLeftButton)) FHeld.hold(hpCancelled);
    cancelEnhancedMove();
    if (const TPoint pushed = FHeld.cellButton(); pushed.X >= 0 && pushed.Y >= 0) {
        q.PushButton(pushed.X, pushed.Y, false);
        q.RepaintCell(pushed.X, pushed.Y);
    }
    htmlButtonRelease();  // hpFormButton
    for (const THeldPress held : {hpLeftButton, hpRangeDrag, hpDoOnClick, hpSelectionHandle, hpFixedButton,
                                  hpFixedDropDown, hpCellButton, hpDragSource, hpDisjunctSelect, hpDisjunctDeselect,
                                  hpMoveLine, hpSpinUp, hpSpinDown})
        FHeld.end(held);
    if (FFixedSizing != fxNone) {
        FFixedSizing = fxNone;
        FSizeFixed = FSizeFixedR = false;
        q.Invalidate();
    }
    FDblClk = false;
    ColMoveFlg = FLineMoved = false;
    FMouseSelectMode = msNormal;
    FMouseSelectStart = -1;
    endSizingFeedback();
    repaintListViewHeaders();
    // Out of the sizing first: its end reactions run now, not at a later change of another line.
    if (const TGridState state = q.GridState(); state != gsNormal && state != gsEditing) q.SetGridState(gsNormal);
    // A border dragged so far keeps its size: its reactions run once, as at a release.
    if (ColSized) q.ColWidthsChanged();
    if (Rowsized) q.RowHeightsChanged();
}

// A left press goes down these steps to the first that takes it whole; each press handler is
// named with what it holds from then on (FHeld, walked in README.md), and the press no handler
// takes reaches the standard handling. The steps between the handlers are in left_press.cpp.
void TExStringGrid::WMLButtonDown(TMessage& m) {
    const TShownByPress shownByPress(*p);
    // A box a handler opens on the press's way down ends the press there, yet the steps after the
    // handler go on: what they held (the mouse, a button drawn pushed, a selecting, sizing or
    // drag) ends with them.
    struct TEndedByBox {
        TExStringGrid& Grid;
        const int Uncaught = std::uncaught_exceptions();
        ~TEndedByBox() {
            if (std::uncaught_exceptions() > Uncaught || !Grid.p->FHeld.holds(TExStringGridPrivate::hpCancelled)) return;
            Grid.p->cancelPress();
            Grid.SetMouseCapture(false);
        }
    } endedByBox{*this};
    auto press = p->beginLeftPress(m);  // hpLeftButton, hpRangeDrag, hpDoOnClick
    const int X = press.X, Y = press.Y;
    if (p->startSelectionResize(m, X, Y, false)) return;  // hpSelectionHandle
    if (p->leftPressRefused(press)) return;
    const bool onHandle = p->FMouseSelectMode == TExStringGridPrivate::msResize;
    if (onHandle && p->startSelectionResize(m, X, Y, true)) return;  // hpSelectionHandle
    p->pressStartsAfresh(press);
    p->notePressPlace(press);
    if (p->pressOutsideCells(press)) return;

    p->pressOnBaseCell(press);
    const int col = press.Col, row = press.Row, realCol = press.RealCol;
    if (p->fixedSizingPress(X, Y)) return;  // FFixedSizing
    if (p->fixedCellPress(press)) return;   // hpFixedButton with hpCellButton
    p->spinButtonPress(press);              // hpSpinUp or hpSpinDown
    if (p->nodeOrRadioPress(press)) return;
    if (p->oleDragPress(col, row, X, Y, press.Shift)) return;  // hpDragSource
    if (p->ratingPress(col, row, realCol, X)) return;
    if (p->cellButtonPress(col, row, realCol, X, Y)) return;    // hpCellButton
    if (p->expandButtonPress(col, row, realCol, X, Y)) return;  // hpCellButton
    if (p->pressPointForStandard(press)) return;
    p->noteSizingOffset(press);
    if (p->disjunctLinesPress(m, col, row, press.Shift)) return;  // hpDisjunctSelect, hpDisjunctDeselect
    if (p->htmlCellPress(col, row, X, Y)) return;                 // hpFormButton, or Editing.FormControl
    if (press.FixedArea) p->headerSelectPress(col, row, press.Shift);  // FMouseSelectStart
    p->rememberMoveCell(col, row, X, Y);                               // hpMoveLine
    // The box pressed is the one painted: a range whose base column is hidden shows its first shown cell's.
    if (p->checkBoxPress(col, row, p->real(TShownCol(col)).Value, X, Y, press.Shift, press.FixedArea)) return;
    p->standardCellPress(press);  // the platform grid's GridState
}

// A list-view header shows the item under the pointer pressed while the button is down.
void TExStringGridPrivate::repaintHotListViewHeader() {
    if (q.Look != glListView || FTimerMousePos.X < 0) return;
    const TGridCoord hot = q.MouseCoord(FTimerMousePos.X, FTimerMousePos.Y);
    if (hot.X >= 0 && hot.Y >= 0 && (hot.X < q.FixedCols() || hot.Y < q.FixedRows())) q.RepaintCell(hot.X, hot.Y);
}

// The release lets the list-view header item up: the header row and the row headers repaint.
void TExStringGridPrivate::repaintListViewHeaders() {
    if (q.Look != glListView) return;
    q.InvalidateGridRect({0, 0, q.ColCount() - 1, 0});
    if (q.FixedCols() > 0) q.InvalidateGridRect({0, 0, 0, q.RowCount() - 1});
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
    // The platform's press first takes the keyboard from an editor control that holds it, which
    // puts its edit away; put away here, a refused value stops the press before the move that
    // would put the reopened edit away a second time.
    if (Button == mbLeft && p->editControlHasKeyboard() && CanFocus() && p->editPutAwayRefused()) return;
    const TGridCoord cell = MouseCoord(X, Y);
    TMouseActions& mouse = *p->MouseActions;
    if (mouse.RangeSelectAndEdit && Button == mbLeft && !mouse.EditOnDblClickOnly()) {
        if (cell.X == Col() && cell.Y == Row() && !(Options() & goEditing) && IsEditable(cell.X, cell.Y)) {
            TBaseGrid::SetOptions(Options() | goEditing);
            TBaseGrid::MouseDown(Button, Shift, X, Y);
            ShowInplaceEdit();
            return;
        }
        if ((cell.X != Col() || cell.Y != Row()) && (Options() & goEditing) && (Shift & ssShift)) {
            TBaseGrid::SetOptions(Options() & ~goEditing);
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
    // The button is up however its release ends: a handler that raises before the standard
    // handling leaves no drag under way for the next plain click to drop a line with.
    struct TDragDropped {
        TExStringGrid& Grid;
        const int Uncaught = std::uncaught_exceptions();
        ~TDragDropped() {
            const TGridState state = Grid.GridState();
            if (std::uncaught_exceptions() > Uncaught && state != gsNormal && state != gsEditing)
                Grid.SetGridState(gsNormal);
        }
    } dragDropped{*this};
    // The press ends with this release: a box its clicks open takes nothing of it (no cancel).
    SetMouseCapture(false);
    // A box took the press: the button let go after it clicks, sorts and drops nothing.
    if (p->FHeld.holds(TExStringGridPrivate::hpCancelled)) {
        p->FHeld.end(TExStringGridPrivate::hpCancelled);
        return;
    }
    const TPoint pt = messagePos(m);
    // A press the open edit's refused value stopped neither clicks nor sorts at its release: the
    // rows would move under the edit that stays open.
    const bool stopped = p->FHeld.holds(TExStringGridPrivate::hpEditRefused);
    if (stopped) p->FHeld.end(TExStringGridPrivate::hpDoOnClick);
    // A double click on a header border sorts nothing at this release, whichever way it ends, and
    // holds back no later one.
    const bool afterBorderDblClk = std::exchange(p->FDblClk, false);
    p->ColMoveFlg = p->FLineMoved = false;
    p->FHeld.end(TExStringGridPrivate::hpDisjunctSelect);
    p->FHeld.end(TExStringGridPrivate::hpLeftButton);
    p->FHeld.end(TExStringGridPrivate::hpRangeDrag);
    // A spin button press that opened no editor must not step the next one, opened by a key.
    p->FHeld.end(TExStringGridPrivate::hpSpinUp);
    p->FHeld.end(TExStringGridPrivate::hpSpinDown);
    p->FMouseSelectMode = TExStringGridPrivate::msNormal;
    p->htmlButtonRelease();  // hpFormButton
    p->repaintListViewHeaders();
    p->FMouseSelectStart = -1;  // the header selection
    int col = -1, row = -1;
    MouseToCell(pt.X, pt.Y, col, row);
    const bool wasSizing = GridState() == gsColSizing || GridState() == gsRowSizing;
    const bool buttonDown = p->FHeld.holds(TExStringGridPrivate::hpCellButton);
    const bool fixedSized = p->fixedSizingRelease(pt.X, pt.Y);  // FFixedSizing
    p->releaseFixedAsButton(col, row);                          // hpFixedButton
    p->pushedButtonRelease(col, row, pt.X, pt.Y);               // hpCellButton
    p->endSizingFeedback();
    // The press on a button bypassed the standard handling; so does its release there.
    if (buttonDown && (p->onExpandButton(col, row, pt.X, pt.Y) || p->onCellButton(col, row, pt.X, pt.Y))) return;
    p->releaseOnFixedCellClicks(col, row, fixedSized);  // hpDoOnClick

    if (p->oleDragRelease(col, row, mouseShift(m))) return;  // hpDragSource
    const bool deselected = p->disjunctRowRelease(col, row);  // hpDisjunctDeselect
    p->autoSelectGroup(col, row);
    p->disjunctColRelease(col);  // hpDisjunctDeselect

    if (p->endEnhancedMove(col, row)) p->ColMoveFlg = true;  // the move of hpMoveLine
    // A later move the platform grid starts without a header press must not take this line.
    p->FHeld.end(TExStringGridPrivate::hpMoveLine);
    // Only the platform grid's own drag, dropped in the standard handling, keeps the header from
    // sorting; a line a handler moved (OnClick) does not.
    const bool lineDrag = GridState() == gsColMoving || GridState() == gsRowMoving;
    p->FLineMoved = false;
    TBaseGrid::WndProc(m);
    p->FLineMoved = p->FLineMoved && lineDrag;
    // A border drag ends here: its reactions run once, with the final size.
    if (p->ColSized) ColWidthsChanged();
    if (p->Rowsized) RowHeightsChanged();
    if (deselected) p->FSelChange = false;
    if (GridState() == gsSelecting) SetGridState(gsNormal);
    if (p->FHeld.holds(TExStringGridPrivate::hpSelectionHandle)) p->endSelectionResize();

    if (p->ColMoveFlg || fixedSized || wasSizing || col < 0 || row < 0) return;
    if (col >= FixedCols() || p->SortSettings->FixedCols) {
        // Anywhere in a merged cell the box or group is the one that answers for it, as at the press.
        const auto cell = p->rangeCell(p->real(TShownCol(col)), TShownRow(row));
        const TPoint base{cell.Col.Value, cell.Row.Value};
        bool state = false;
        // The state is read by real row, as the click's is.
        if (HasCheckBox(base.X, base.Y) && p->checkBoxState(TRealCol(base.X), p->real(TShownRow(base.Y)), state))
            OnCheckBoxMouseUp(this, base.X, base.Y, state);
        int idx = -1;
        if (IsRadio(base.X, base.Y) && GetRadioIdx(base.X, base.Y, idx)) OnRadioMouseUp(this, base.X, base.Y, idx);
        if (!stopped && !afterBorderDblClk) p->headerClickSort(col, row, pt.X, pt.Y, mouseShift(m));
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

namespace {

// The sort column, direction and index list, as a click found them: a sort that did not finish
// leaves them so, and the rows are as they were.
struct TSortState {
    int Column;
    TSortDirection Direction;
    std::vector<int> Indexes;

    static TSortState of(TExStringGrid& Grid) {
        TSortState state{Grid.SortSettings().Column, Grid.SortSettings().Direction, {}};
        const TSortIndexList& indexes = Grid.SortIndexes();
        for (int i = 0; i < indexes.Count(); ++i) state.Indexes.push_back(indexes.GetInteger(i));
        return state;
    }
    void restore(TExStringGrid& Grid) const {
        Grid.SortSettings().Column = Column;
        Grid.SortSettings().Direction = Direction;
        TSortIndexList& indexes = Grid.SortIndexes();
        indexes.Clear();
        for (int entry : Indexes) indexes.Insert(indexes.Count(), entry);
    }
};

}  // namespace

// A release on the sort row's header cell sorts on its column.
void TExStringGridPrivate::headerClickSort(int ACol, int ARow, int X, int Y, TShiftState Shift) {
    TSortSettings& ss = *SortSettings;
    const TRect r = q.CellRect(ACol, ARow);
    if (ARow == 0 && (q.Options() & goColSizing) && (X - r.Left < 4 || r.Right - X < 4)) return;
    int pressCol = -1, pressRow = -1;
    q.MouseToCell(Clickposx, Clickposy, pressCol, pressRow);
    const int realCol = real(TShownCol(ACol)).Value;
    // A merged header's button is the one painted: that of the cell that answers for it.
    const int buttonCol = rangeCell(TRealCol(realCol), TShownRow(ARow)).Col.Value;
    if (q.LayoutX(X) > q.ShownRect(r).Right - 16 &&
        ((ControlLook->FixedDropDownButton && q.CanShowFixedDropDown(buttonCol)) || q.HasFilterValues(buttonCol)))
        return;
    // A header's check box is pressed, not sorted: by the press or by the release, anywhere in a
    // merged header, whose box is that of the cell that answers for it.
    const auto inBox = [this](int ACol, int ARow, int AX, int AY) {
        if (ACol < 0 || ARow < 0) return false;
        const TCellAt base = rangeCell(real(TShownCol(ACol)), TShownRow(ARow));
        return q.IsInCheckBox(base.Col.Value, base.Row.Value, AX, AY);
    };
    const bool onBox = inBox(ACol, ARow, X, Y) || inBox(pressCol, pressRow, Clickposx, Clickposy);
    const bool sortable = ARow == ss.Row && pressRow == ss.Row && q.FixedRows() > 0 && !onBox && ss.Show &&
                          !FLineMoved && q.RowCount() > 2;
    if (!sortable) return;
    bool doSort = !q.IsIgnoredColumn(realCol);
    q.OnCanSort(&q, realCol, doSort);
    if (!doSort) {
        q.RepaintCell(ACol, ss.Row);
        return;
    }
    if (!editPutAwayBeforeCellsMove()) return;
    if (!sortXRefFits()) q.InitSortXRef();
    {
        TGridWorkScope scope(q, ss.AutoColumnMerge, (q.Options() & goRowSelect) && Navigation->KeepHorizScroll);
        QElapsedTimer timer;
        timer.start();
        const TSortState before = TSortState::of(q);
        try {
            clickSort(realCol, Shift);
        } catch (...) {
            before.restore(q);
            throw;
        }
        SortTime = static_cast<int>(timer.elapsed());
    }
    q.CellControlsUpdate(true);
    q.DoClickSort(ss.Column);
}

// The sort of a header click on RealCol: on the index list, or on the column, flipping its
// direction when it already was the sort column, or back to the unsorted order.
void TExStringGridPrivate::clickSort(int RealCol, TShiftState Shift) {
    TSortSettings& ss = *SortSettings;
    if (ss.IndexShow) {
        sortOnIndexes(RealCol, Shift & (ss.IndexSortKey == ikShift ? ssShift : ssCtrl));
        return;
    }
    const bool again = ss.Column == RealCol;
    const bool undo = again && ss.Direction != ss.InitSortDirection && ss.UndoSort;
    if (again) {
        ss.ToggleDirection();
    } else {
        ss.Direction = ss.InitSortDirection;
        ss.Column = RealCol;
    }
    if (q.HasNodes()) {
        q.QSortGroup();
    } else if (undo) {
        q.QUnSort();
        ss.Column = -1;
    } else {
        q.QSort();
    }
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
    // A single-column sort moves the cells of the sort column: that of the list, before it runs.
    SortSettings->Column = indexes.SortColumns(0);
    if (q.HasNodes()) q.QSortGroupIndexed();
    else q.QSortIndexed();
    SortSettings->Column = indexes.Count() > 0 ? indexes.SortColumns(0) : -1;
}

void TExStringGrid::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    const TGridRect before = Selection();
    const bool report = before != TGridRect{0, 0, 0, 0} &&
                        (Button == mbLeft || (Button == mbRight && p->MouseActions->SelectOnRightClick));
    // The list would take the focus from the edit whose refused value stopped the press. The
    // stop holds until the next press: a double click's second press is none.
    const bool refused = p->FHeld.holds(TExStringGridPrivate::hpEditRefused);
    if (refused || !p->filterButtonRelease(X, Y)) p->closeFilterDropDown();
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
