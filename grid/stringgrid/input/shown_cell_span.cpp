#include "grid/stringgrid/input/shown_cell_span.h"

#include "grid/stringgrid/model/ex_string_grid_p.h"

// A range is kept by stored columns; its span counts the hidden ones inside it, and is measured
// from its base, which a cell of the range other than its base (the first shown one of a range
// whose base column is hidden) does not stand on.
TShownCol ShownColAfterCell(TExStringGrid& Grid, TShownCol ACol, TShownRow ARow) {
    return TExStringGridPrivate::of(Grid).shownRange(ACol, ARow).Right + 1;
}

TPoint InsideLeadingCorner(TExStringGrid& Grid, int ACol, int ARow, int Offset) {
    const TRect r = Grid.ShownRect(Grid.CellRect(ACol, ARow));
    return {Grid.LayoutX(r.Left + Offset), r.Top + Offset};
}
