#pragma once

// The stored column whose cell holds the text a shown cell shows of its own: a cell standing for
// a merged range whose base column is hidden shows the base's text.

#include "grid/stringgrid/model/ex_string_grid_p.h"

inline TRealCol ShownTextColumn(const TExStringGridPrivate& Grid, TShownCol ACol, TShownRow ARow) {
    const TExStringGridPrivate::TShownRange range = Grid.shownRange(ACol, ARow);
    return range.startsAt(ACol, ARow) && Grid.q.IsHiddenColumn(range.BaseCol.Value) ? range.BaseCol : Grid.real(ACol);
}
