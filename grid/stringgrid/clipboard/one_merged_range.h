#pragma once

// Whether a rectangle of shown cells is exactly one merged range, as a copy or a drag takes it.

#include "grid/stringgrid/model/ex_string_grid_p.h"

inline bool IsOneMergedRange(const TExStringGridPrivate& Grid, int Left, int Top, int Right, int Bottom) {
    if (Left < 0 || Top < 0 || Left >= Grid.q.ColCount() || Top >= Grid.q.RowCount()) return false;
    const TExStringGridPrivate::TShownRange range = Grid.shownRange(TShownCol(Left), TShownRow(Top));
    return range.startsAt(TShownCol(Left), TShownRow(Top)) && range.Right.Value == Right && range.Bottom.Value == Bottom;
}
