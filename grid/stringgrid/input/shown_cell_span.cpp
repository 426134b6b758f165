#include "grid/stringgrid/input/shown_cell_span.h"

#include "grid/stringgrid/model/ex_string_grid_p.h"

#include <algorithm>

// A range is kept by stored columns; its span counts the hidden ones inside it, and is measured
// from its base, which a cell of the range other than its base (the first shown one of a range
// whose base column is hidden) does not stand on.
TShownCol ShownColAfterCell(TExStringGrid& Grid, TShownCol ACol, TShownRow ARow) {
    return TExStringGridPrivate::of(Grid).shownRange(ACol, ARow).Right + 1;
}

TPoint InsideLeadingCorner(TExStringGrid& Grid, int ACol, int ARow, int Offset) {
    const TRect r = Grid.ShownRect(Grid.CellRect(ACol, ARow));
    // A range scrolled partly out of view is painted from the fixed cells' edge on: its own
    // corner lies under a fixed cell.
    const int fixedRight = ACol >= Grid.FixedCols() ? Grid.FixedColsWidth() : 0;
    const int fixedBottom = ARow >= Grid.FixedRows() ? Grid.FixedRowsHeight() : 0;
    const int left = r.Right > fixedRight + Offset ? std::max(r.Left, fixedRight) : r.Left;
    const int top = r.Bottom > fixedBottom + Offset ? std::max(r.Top, fixedBottom) : r.Top;
    return {Grid.LayoutX(left + Offset), top + Offset};
}
