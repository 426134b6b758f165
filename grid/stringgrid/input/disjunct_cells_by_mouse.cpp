// Disjunct cells chosen with the mouse: a plain click makes the cell the only one, Ctrl adds or
// takes it away, Shift adds it, and a dragged range adds all of its cells.
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"

void TExStringGridPrivate::clearDisjunctCells() {
    FSelectedCells->Clear();
    q.Invalidate();
}

bool TExStringGridPrivate::disjunctCellRelease(TShiftState Shift, int X, int Y) {
    if (!MouseActions->DisjunctCellSelect()) return true;
    int col = -1, row = -1;
    q.MouseToCell(X, Y, col, row);
    if (col < 0 || row < 0) return true;
    const TPoint base = q.BaseCell(real(TShownCol(col)).Value, row);
    const int baseCol = shown(TRealCol(base.X)).Value, baseRow = base.Y;
    if (q.IsFixed(baseCol, baseRow)) {
        if (!q.IsFixed(col, row) && !(Shift & ssCtrl)) clearDisjunctCells();
        return true;
    }
    bool canSelect = true;
    q.OnSelectCell(&q, baseCol, baseRow, canSelect);
    if (!canSelect) return false;
    if (Shift & ssShift) {
        q.SetSelectedCells(baseCol, baseRow, true);
    } else if (Shift & ssCtrl) {
        q.SetSelectedCells(baseCol, baseRow, !q.SelectedCells(baseCol, baseRow));
    } else {
        clearDisjunctCells();
        q.SetSelectedCells(baseCol, baseRow, true);
    }
    // A single cell selected adds nothing: it is the released cell, or one the press did not
    // reach (an edit kept open, the selection hidden outside the cells).
    const TGridRect s = q.Selection();
    if (s.Left == s.Right && s.Top == s.Bottom) {
        q.RepaintCell(s.Left, s.Top);
        return true;
    }
    for (int r = s.Top; r <= s.Bottom; ++r)
        for (int c = s.Left; c <= s.Right; ++c)
            if (c != baseCol || r != baseRow) q.SetSelectedCells(c, r, true);
    return true;
}
