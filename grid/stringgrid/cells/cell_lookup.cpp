/*
 * Finds a cell's decoration record by real row, hidden or shown, and reads the tree level kept in
 * a row's first-cell record.
 */
#include "grid/stringgrid/cells/cell_lookup.h"

#include "grid/stringgrid/model/ex_string_grid_p.h"

TCellGraphic* GraphicByRealRow(TExStringGrid& Grid, int ACol, int ARow) {
    if (ACol < 0 || ARow < 0) return nullptr;
    if (Grid.GetHiddenRowItems(ARow)) return Grid.GetHiddenCellGraphic(ACol, ARow);
    TExStringGridPrivate& p = TExStringGridPrivate::of(Grid);
    const TShownRow d = p.shown(TRealRow(ARow));
    // A real row whose display row falls at or past RowCount has no shown record.
    return d.Value < Grid.RowCount() ? p.cellGraphic(TRealCol(ACol), d) : nullptr;
}

int NodeLevelOf(const TExStringGrid& Grid, int ARow) {
    const auto* props = dynamic_cast<const TCellProperties*>(Grid.GetGridObject(0, ARow));
    return props ? props->NodeLevel() : 0;
}
