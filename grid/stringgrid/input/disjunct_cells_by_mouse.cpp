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
    // A merged range is picked by the cell that paints it, wherever in it the press or the drag
    // lands: its base, or its first shown cell while the base column is hidden.
    const auto standing = [this](int ACol, int ARow) {
        const TShownRange range = shownRange(TShownCol(ACol), TShownRow(ARow));
        return TPoint{range.Left.Value, range.Top.Value};
    };
    const TPoint released = standing(col, row);
    const int baseCol = released.X, baseRow = released.Y;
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
    // A selection within one cell adds nothing: it is the released cell (or range, the drag kept
    // inside it), or one the press did not reach (an edit kept open, the selection hidden outside
    // the cells).
    const TGridRect s = q.Selection();
    const TPoint first = standing(s.Left, s.Top);
    if (first == standing(s.Right, s.Bottom)) {
        q.RepaintCell(first.X, first.Y);
        return true;
    }
    for (int r = s.Top; r <= s.Bottom; ++r)
        for (int c = s.Left; c <= s.Right; ++c)
            if (const TPoint cell = standing(c, r); cell != released) q.SetSelectedCells(cell.X, cell.Y, true);
    return true;
}
