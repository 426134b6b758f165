#include "grid/stringgrid/input/shown_cell_span.h"

#include "grid/stringgrid/model/ex_string_grid_p.h"

// A range is kept by stored columns; its span counts the hidden ones inside it.
TShownCol ShownColAfterCell(TExStringGrid& Grid, TShownCol ACol, TShownRow ARow) {
    const TExStringGridPrivate& d = TExStringGridPrivate::of(Grid);
    const TRealCol at = d.real(ACol);
    return d.lastShownUpTo(at + Grid.CellSpan(at.Value, ARow.Value).X) + 1;
}
