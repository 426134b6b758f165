#pragma once

#include "grid/stringgrid/model/ex_string_grid.h"

#include <utility>

// ClearRect reads its columns as shown ones with SaveHiddenCells, as stored ones without: the
// reading for one call, whatever the setting.
class TColumnsRead {
public:
    TColumnsRead(TExStringGrid& Grid, bool Shown) : grid(Grid), saved(std::exchange(Grid.SaveHiddenCells, Shown)) {}
    ~TColumnsRead() { grid.SaveHiddenCells = saved; }
    TColumnsRead(const TColumnsRead&) = delete;
    TColumnsRead& operator=(const TColumnsRead&) = delete;

private:
    TExStringGrid& grid;
    const bool saved;
};

// Empties the shown, normal columns of the rows picked one by one; fixed and hidden columns keep
// their cells.
void ClearPickedRows(TExStringGrid& Grid, bool MarkModified);
// The same for the picked rows from Top to Bottom alone.
void ClearPickedRows(TExStringGrid& Grid, bool MarkModified, int Top, int Bottom);
