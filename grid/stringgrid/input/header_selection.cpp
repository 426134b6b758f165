// Whole rows, columns or the whole grid selected from the headers: the move over a header
// decides what a press there selects, and a drag with the button held extends it.
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "grid/stringgrid/model/shown_fixed_columns.h"
#include "platform/controls/scroll_codes.h"

#include <algorithm>

// ScrolledUp: a row-header drag just scrolled up from over the fixed rows, where it goes on
// selecting rows.
TExStringGridPrivate::TSizingBorders TExStringGridPrivate::sizingBorders(int ACol, int ARow, int X, int Y) const {
    const TRect r = q.CalcCellRect(ACol, ARow);
    return {(q.Options() & goColSizing) && (X - r.Left < 4 || r.Right - X < 4),
            (q.Options() & goRowSizing) && (Y - r.Top < 4 || r.Bottom - Y < 4)};
}

void TExStringGridPrivate::updateMouseSelectMode(int ACol, int ARow, int X, int Y, bool ScrolledUp) {
    const TMouseActions& mouse = *MouseActions;
    auto& mode = FMouseSelectMode;
    mode = msNormal;
    if (onSelectionHandle(X, Y)) mode = msResize;
    if (ACol < 0 || ARow < 0) return;
    const auto [onColBorder, onRowBorder] = sizingBorders(ACol, ARow, X, Y);
    // The right fixed columns and the footer rows are no columns or rows a header selects.
    const int lastCol = q.ColCount() - VisibleFixedRightCols(q) - 1;
    const int lastRow =
        std::min(footerRowShown() ? q.RowCount() - 2 : q.RowCount() - 1, q.RowCount() - q.FixedFooters() - 1);
    if (ACol < q.FixedCols() && ARow < q.FixedRows()) {
        if (mouse.AllSelect) mode = msAll;
    } else if (ARow < q.FixedRows() && ACol <= lastCol) {
        if (mouse.ColSelect && !onColBorder) mode = msColumn;
    }
    if (ACol < q.FixedCols() && ARow <= lastRow && (ARow >= q.FixedRows() || ScrolledUp) && mouse.RowSelect &&
        !onRowBorder && !(ACol == 0 && q.IsNode(ARow) && q.IsInNodeButton(ARow, X))) {
        mode = msRow;
    }
}

void TExStringGridPrivate::headerSelectPress(int ACol, int ARow, TShiftState Shift) {
    const TMouseActions& mouse = *MouseActions;
    const auto mode = FMouseSelectMode;
    auto takeFocus = [&] {
        if (q.CanFocus()) q.SetFocus();
    };
    const TGridRect oldSel = q.Selection();
    const int oldCol = q.Col(), oldRow = q.Row();
    // A selection hidden outside the cells has no edge to extend from: Shift selects the pressed line alone.
    const bool extend = (Shift & ssShift) && currentCellInGrid();
    if (ACol < q.FixedCols() && ARow < q.FixedRows() && mouse.AllSelect && (q.Options() & goRangeSelect) &&
        mode == msAll) {
        takeFocus();
        q.HideSelection();
        TGridRect all{q.FixedCols(), q.FixedRows(), q.ColCount() - 1, q.RowCount() - 1};
        q.MouseSelectAll(all);
        q.SetSelection(all);
        FSelHidden = false;
        q.DoExit();
    } else if (ACol < q.FixedCols() && ARow >= q.FixedRows() && mouse.RowSelect && mode == msRow) {
        // An open edit is put away first; otherwise the standard handling takes the keyboard.
        if (q.EditMode()) takeFocus();
        q.HideSelection();
        if (mouse.DisjunctCellSelect()) clearDisjunctCells();
        const int from = extend ? oldSel.Top : ARow;
        q.SetSelection({q.FixedCols(), std::min(from, ARow), q.ColCount() - 1, std::max(from, ARow)});
        FSelHidden = false;
        q.DoExit();
        FMouseSelectStart = ARow;
    } else if (ARow < q.FixedRows() && ACol >= q.FixedCols() && mouse.ColSelect && (q.Options() & goRangeSelect) &&
               mode == msColumn) {
        takeFocus();
        q.HideSelection();
        if (mouse.DisjunctCellSelect()) clearDisjunctCells();
        const TGridRect s = oldSel;
        TGridRect cols{ACol, q.FixedRows(), ACol, q.RowCount() - 1};
        if (extend) {
            cols.Left = std::min(ACol, s.Left);
            cols.Right = ACol < s.Left ? s.Right : ACol;
        }
        q.SetSelection(cols);
        FSelHidden = false;
        q.DoExit();
        FMouseSelectStart = ACol;
    } else {
        return;
    }
    // The last fixed row and column mark the current cell's place, wherever the selection put it.
    repaintForMove(oldSel, oldCol, oldRow, q.Col(), q.Row());
    // The hidden selection left no row for the indicator to move from.
    repaintRowIndicator(oldRow);
}

// A selection dragged along the row headers scrolls past the grid's bottom and top; true when it
// scrolled up.
bool TExStringGridPrivate::headerSelectMove(int ACol, int ARow, int Y) {
    if (FMouseSelectStart < 0) return false;
    headerSelectDrag(ACol, ARow);
    if (FMouseSelectMode != msRow || !MouseActions->RowSelect) return false;
    if (Y > q.Height() - 4) {
        q.Perform(WM_VSCROLL, SB_LINEDOWN);
    } else if (q.FixedRows() > 0 && Y < q.RowHeights(0) && q.TopRow() > q.FixedRows()) {
        q.Perform(WM_VSCROLL, SB_LINEUP);
        return true;
    }
    return false;
}

void TExStringGridPrivate::headerSelectDrag(int ACol, int ARow) {
    const int start = FMouseSelectStart;
    if (start < 0) return;
    const TMouseActions& mouse = *MouseActions;
    if (FMouseSelectMode == msRow && mouse.RowSelect && ARow >= q.FixedRows() &&
        ARow < q.RowCount() - q.FixedFooters()) {
        const int to = std::max(q.FixedRows(), ARow);
        q.SetSelection({q.FixedCols(), std::min(start, to), q.ColCount() - 1, std::max(start, to)});
    } else if (FMouseSelectMode == msColumn && mouse.ColSelect && ACol >= 0) {
        const int to = std::max(q.FixedCols(), ACol);
        q.SetSelection({std::min(start, to), q.FixedRows(), std::max(start, to), q.RowCount() - 1});
    }
}
