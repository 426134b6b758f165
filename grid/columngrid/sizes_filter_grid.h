#pragma once

#include "grid/columngrid/ex_column_grid.h"

#include <QStringList>

// The column grid the filter display checks walk: five sizes in column 1, whose filter list holds
// the column's own entries "Small" (<10) and "Big" (>100).
inline TExColumnGrid* NewSizesFilterGrid(TWinControl* parent, int left, int top, int width, int height) {
    auto* grid = new TExColumnGrid(parent);
    grid->SetParent(parent);
    grid->SetBounds(left, top, width, height);
    grid->SetColCount(3);
    grid->SetRowCount(6);
    grid->SetDefaultColWidth(120);
    grid->SetDefaultRowHeight(22);
    const char* sizes[] = {"5", "150", "50", "200", "7"};
    for (int r = 1; r < 6; ++r) grid->SetCells(1, r, sizes[r - 1]);
    grid->Columns().Items(1)->Filter().Assign(QStringList{"Small=<10", "Big=>100"});
    grid->SetFilterDropDownAuto(true);
    return grid;
}
