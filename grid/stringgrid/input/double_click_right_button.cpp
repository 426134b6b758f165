// The left double click (fitting a column from its header border, editing) and the right
// mouse button (selecting the cell under it) on the string grid.
#include "grid/foundation/link_routines.h"
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/input/grid_work_scope.h"
#include "grid/stringgrid/input/mouse_message.h"
#include "grid/stringgrid/input/shown_by_press.h"
#include "grid/stringgrid/input/shown_cell_span.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "platform/core/at_scope_end.h"

#include <cstdlib>

// Fits a column to its contents when OnColumnSize allows; false for a fixed column.
bool TExStringGridPrivate::fitColumnOnDblClick(int ACol) {
    if (ACol < q.FixedCols() || ACol >= q.ColCount()) return false;
    FDblClk = true;
    bool allow = true;
    q.OnColumnSize(&q, ACol, allow);
    if (allow) {
        q.AutoSizeCol(ACol, 0);
        q.OnEndColumnSize(&q, ACol);
    }
    return true;
}

// Under the last row, within the columns: the point misses every cell only because of its Y.
bool TExStringGridPrivate::belowTheRows(int X, int Y) {
    int col = -1, row = -1;
    q.MouseToCell(X, q.CellRect(0, q.TopRow()).Top + 1, col, row);
    return col >= 0 && Y > q.CellRect(0, q.TopRow()).Top;
}

void TExStringGrid::WMLButtonDblClk(TMessage& m) {
    // The open edit's refused value stopped the first press; it stops the second one too. The
    // standard handling would take the focus and end the edit that must stay open.
    if (p->FHeld.holds(TExStringGridPrivate::hpEditRefused) && p->Editing.onCell()) return;
    // The second press holds the mouse as the first did: a box its handlers open takes it and
    // ends the press, with the selecting the platform's press starts after OnDblClick; the late
    // release does nothing.
    p->FHeld.end(TExStringGridPrivate::hpCancelled);
    SetMouseCapture(true);
    const AtScopeEnd endedByBox([this] {
        if (MouseCapture()) return;
        p->FHeld.hold(TExStringGridPrivate::hpCancelled);
        p->cancelPress();
    });
    const TPoint pt = messagePos(m);
    TMouseActions& mouse = *p->MouseActions;
    int col = -1, row = -1;
    MouseToCell(pt.X, pt.Y, col, row);
    if (col < 0 && p->belowTheRows(pt.X, pt.Y)) {
        // A double click under the last row is reported as row -1 (a window may add a row for
        // it); nothing there can be edited.
        TBaseGrid::WndProc(m);
        OnDblClickCell(this, -1, col);
        return;
    }
    if (col < 0) {
        if (FixedRowAlways) {
            TBaseGrid::WndProc(m);
            return;
        }
        col = ColCount() - 1;
        row = 0;
    }
    if (row >= 0 && row < FixedRows() && (Options() & goColSizing) && mouse.AutoSizeColOnDblClick) {
        // The border line lies just right of the cell's rectangle, in the unmirrored layout
        // (ShownRect and LayoutX turn both ways).
        const TRect r = ShownRect(CellRect(col, row));
        const int x = LayoutX(pt.X);
        const bool onLeft = std::abs(x - r.Left) <= 3;
        const bool onRight = std::abs(x - r.Right) <= 3;
        bool fitted = false;
        if (onLeft) {
            p->FDblClk = true;
            fitted = p->fitColumnOnDblClick(col - 1);
        }
        if (!fitted && onRight) fitted = p->fitColumnOnDblClick(col);
        if (fitted) {
            TBaseGrid::WndProc(m);
            return;
        }
    }
    if (row < 0) {
        TBaseGrid::WndProc(m);
        return;
    }
    const int realCol = p->real(TShownCol(col)).Value;
    // A double click on a cell's own button belongs to that button alone, found as a press
    // finds it (a merged cell's button is its base cell's). Its release ends there too, as one
    // on a pushed button does: no header click, sort or mouse-up follows.
    if (p->onCellButton(col, row, pt.X, pt.Y) || p->onExpandButton(col, row, pt.X, pt.Y)) {
        p->FHeld.hold(TExStringGridPrivate::hpCancelled);
        return;
    }
    const TExStringGridPrivate::TShownRange clicked = p->shownRange(TShownCol(col), TShownRow(row));
    // The second press acts on a merged range where it stands, as the first one did: not on the
    // part pressed. A handler of OnMouseDown is left the real point, as at the first press; a
    // range whose standing cell is scrolled out of view is pressed where the pointer is.
    const int standCol = clicked.Left.Value, standRow = clicked.Top.Value;
    const bool standsInView =
        (standCol < FixedCols() || standCol >= LeftCol()) && (standRow < FixedRows() || standRow >= TopRow());
    if (!clicked.startsAt(TShownCol(col), TShownRow(row)) && !IsFixed(col, row) && !OnMouseDown && standsInView) {
        const TRect b = CellRect(standCol, standRow);
        const TPoint at = InsideLeadingCorner(*this, standCol, standRow, 2);
        if (b.Width() > 0 && b.Height() > 0) m.LParam = MakeLParam(at.X, at.Y);
    }
    // The second press of a double click is a press on the cell: one the program refuses its
    // clicks moves nothing, as the first did not; the double click is still heard.
    bool clickable = true;
    OnCanClickCell(this, row, col, clickable);
    const auto secondPress = [&] {
        if (clickable) TBaseGrid::WndProc(m);
        else if (ControlStyle & csDoubleClicks) DblClick();
    };
    if (IsControlCell(realCol, row)) {
        secondPress();
        return;
    }
    secondPress();
    const auto onClicked = [&] {
        const TExStringGridPrivate::TShownRange current = p->currentRange();
        return p->currentCellInGrid() && current.Left == clicked.Left && current.Top == clicked.Top;
    };
    // Whether the presses made the clicked cell current, before the program's handler may move on.
    // A cell whose clicks are refused is not edited by them, also when it was current before.
    const bool reached = clickable && onClicked();
    OnDblClickCell(this, row, col);
    // The double click edits the cell its presses made current. One they could not move to (the
    // cell refused by OnSelectCell) edits nothing: no other cell's editor opens, and the refused
    // cell is not entered after all. Where a handler moved on, the editor that opens on the
    // current cell follows it (that cell may be edited too); range select and edit presses the
    // clicked cell again, as without the handler.
    const bool onCurrent = onClicked();
    if (reached && mouse.EditOnDblClickOnly()) {
        const bool editable = [&] {
            const auto held = HeldForScope(mouse.RangeSelectAndEdit, true);
            return IsEditable(col, row) && (onCurrent || IsEditable(Col(), Row()));
        }();
        if (editable) {
            TBaseGrid::SetOptions(Options() | goEditing);
            ShowInplaceEdit();
        }
    } else if (reached && mouse.RangeSelectAndEdit && IsEditable(col, row)) {
        TBaseGrid::SetOptions(Options() | goEditing);
        // Pressed where the range stands (its base column may be hidden), at the leading edge of
        // its part in view.
        const TPoint at = InsideLeadingCorner(*this, clicked.Left.Value, clicked.Top.Value, 4);
        // The string grid's own press handling: no column grid's left-button menu opens again.
        // Forced for this press alone, on the cell current already: neither the platform's press
        // before it nor the program's handler is let past a refusal.
        const auto forced = HeldForScope(p->FForceSel, true);
        // The program's OnMouseDown hears the press unforced: a move it makes there is checked.
        const TMouseEvent handler = OnMouseDown;
        const auto heardUnforced = HeldForScope(OnMouseDown, TMouseEvent());
        if (handler)
            OnMouseDown = [this, handler](TObject* S, TMouseButton B, TShiftState Sh, int X, int Y) {
                const auto unforced = HeldForScope(p->FForceSel, false);
                handler(S, B, Sh, X, Y);
            };
        TExStringGrid::MouseDown(mbLeft, 0, at.X, at.Y);
    }
    if (clickable && p->opensFixedEditor(col, row, fceDblClick, pt.X, pt.Y)) EditFixedCell(col, row);
}

void TExStringGrid::WMRButtonDown(TMessage& m) {
    const TShownByPress shownByPress(*p);
    const TPoint pt = messagePos(m);
    TMouseActions& mouse = *p->MouseActions;
    TBaseGrid::WndProc(m);
    int col = -1, row = -1;
    MouseToCell(pt.X, pt.Y, col, row);
    const bool valid = col >= 0 && row >= 0;
    if (mouse.SelectOnRightClick && valid && !IsFixed(col, row) &&
        !(mouse.DisjunctCellSelect() && IsSelected(col, row))) {
        const int realCol = p->real(TShownCol(col)).Value;
        const TPoint base = BaseCell(realCol, row);
        const TPoint baseShown{p->shown(TRealCol(base.X)).Value, base.Y};
        if (!IsControlCell(realCol, row)) {
            if (OnRightClickCell) {
                FocusCell(col, row);
            } else {
                // The string grid's own press handling: a right click opens no left-button menu.
                TExStringGrid::MouseDown(mbLeft, 0, pt.X, pt.Y);
                MouseUp(mbLeft, 0, pt.X, pt.Y);
            }
            // The current cell stayed with the open edit (its value or the move refused): the
            // click selects and marks nothing, and is only heard.
            if (p->Editing.onCell() && TPoint{Col(), Row()} != baseShown) {
                OnRightClickCell(this, row, col);
                return;
            }
        }
        // The click left the pressed part of a merged cell current: its first cell is the one a
        // left click makes current.
        const bool onPart = TPoint{Col(), Row()} == TPoint{col, row} && baseShown != TPoint{col, row};
        if (IsSelected(col, row) && !onPart) {
            bool canSelect = true;
            OnSelectCell(this, col, row, canSelect);
        } else {
            // The left column put back and the grid unlocked also when a handler of the move raises.
            const TGridWorkScope scope(*this, false, p->Navigation->KeepHorizScroll);
            MoveColRow(baseShown.X, baseShown.Y, true, true);
        }
        if (mouse.DisjunctRowSelect()) {
            const bool ctrl = MouseShiftState(m.WParam) & ssCtrl;
            // Kept marks belong to the real row, as the left button marks them.
            const int markRow = p->rowSelectIndex(TShownRow(row));
            if (ctrl || mouse.DisjunctRowSelectNoCtrl) {
                SetRowSelect(markRow, !RowSelect(markRow));
            } else if (RowSelectCount() > 1 && PopupMenu && RowSelect(markRow)) {
                // The marked rows stay marked for the menu that is about to open on them.
            } else {
                ClearRowSelect();
                SetRowSelect(markRow, true);
            }
        }
    }
    OnRightClickCell(this, row, col);
    if (URLShow() && URLEdit && valid && IsURL(Cells(p->real(TShownCol(col)).Value, row))) {
        FocusCell(col, row);
        ShowEditor();
    }
}

void TExStringGrid::WMRButtonUp(TMessage& m) {
    const bool moving = GridState() == gsRowMoving || GridState() == gsColMoving;
    // A move shows its drag cursor from its first step; before that the release is an ordinary one.
    const bool dragging = Cursor() == crDrag || Cursor() == crNoDrop;
    if (EnhRowColMove && moving && dragging) {
        m.Result = 0;
        return;
    }
    TBaseGrid::WndProc(m);
}
