// Moving the current cell by code, and repainting a row, a column or a range of cells.
#include "grid/stringgrid/model/ex_string_grid_p.h"

#include <algorithm>

void TExStringGrid::GotoCell(int ACol, int ARow) {
    SetRow(ARow);
    SetCol(ACol);
}

void TExStringGrid::EditCell(int ACol, int ARow) {
    if (CanFocus()) SetFocus();
    GotoCell(ACol, ARow);
    ShowInplaceEdit();
}

void TExStringGrid::MoveToCell(int ACol, int ARow) { MoveColRow(ACol, ARow, true, true); }

namespace {
bool isEmpty(const TRect& R) { return R.Right <= R.Left || R.Bottom <= R.Top; }
}  // namespace

// The rectangles are those of the cells in view (an empty one for a cell out of view), so
// nothing is invalidated for what does not show.
// A row runs from column 0 to the far column in the unmirrored layout; a mirrored grid shows
// that band turned about its width.
void TExStringGrid::RepaintRow(int ARow) {
    // The row starts at its first shown cell: column 0 may be scrolled out of view or zero wide,
    // and the fixed columns after it still show.
    const int far = LeftCol() + VisibleColCount();
    TRect from;
    for (int c = 0; c <= far && isEmpty(from); c = c + 1 >= FixedCols() ? std::max(c + 1, LeftCol()) : c + 1)
        from = TObjStringGrid::CellRect(c, ARow);
    if (isEmpty(from)) return;
    const TRect to = TObjStringGrid::CellRect(far, ARow);
    const int right = isEmpty(to) ? ClientWidth() : ShownRect(to).Right;
    InvalidateRect(ShownRect({ShownRect(from).Left, from.Top, right, from.Bottom}));
}

void TExStringGrid::RepaintCol(int ACol) {
    const TRect from = TObjStringGrid::CellRect(ACol, TopRow());
    if (isEmpty(from)) return;
    const TRect to = TObjStringGrid::CellRect(ACol, TopRow() + VisibleRowCount());
    InvalidateRect({from.Left, from.Top, from.Right, isEmpty(to) ? ClientHeight() : to.Bottom});
}

void TExStringGrid::RepaintRect(TRect R) {
    if (R.Left < 0 || R.Top < 0 || R.Right < 0 || R.Bottom < 0) return;
    const TRect first = TObjStringGrid::CellRect(R.Left, R.Top);
    const TRect last = TObjStringGrid::CellRect(std::min(VisibleColCount() + FixedCols(), R.Right), R.Bottom);
    if (isEmpty(first) || isEmpty(last)) {
        Invalidate();
        return;
    }
    InvalidateRect({std::min(first.Left, last.Left), std::min(first.Top, last.Top), std::max(first.Right, last.Right),
                    std::max(first.Bottom, last.Bottom)});
}
