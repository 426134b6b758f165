#pragma once

#include "grid/columngrid/ex_column_grid.h"

// The column grid some display checks press and key through: Cols columns of ColWidth and six
// rows, at (10, 10) in its parent, each cell holding "column:row".
inline TExColumnGrid* NewNumberedColumnGrid(TWinControl* Parent, int Cols, int ColWidth) {
    auto* grid = new TExColumnGrid(Parent);
    grid->SetParent(Parent);
    grid->SetBounds(10, 10, 480, 220);
    grid->SetColCount(Cols);
    grid->SetRowCount(6);
    grid->SetDefaultColWidth(ColWidth);
    grid->SetDefaultRowHeight(22);
    for (int c = 0; c < Cols; ++c)
        for (int r = 0; r < 6; ++r) grid->SetCells(c, r, QStringLiteral("%1:%2").arg(c).arg(r));
    return grid;
}
