#pragma once

// What the drag checks compare after a drop: every stored cell, hidden ones shown again.

#include "grid/stringgrid/model/ex_string_grid.h"

#include <QStringList>

// Every stored cell from row 1 and column 1 on, each shown again: cells split by ",", rows by "|".
inline QString AllStoredCells(TExStringGrid& grid) {
    grid.UnHideColumnsAll();
    grid.UnHideRowsAll();
    QStringList rows;
    for (int r = 1; r < grid.RowCount(); ++r) {
        QStringList line;
        for (int c = 1; c < grid.ColCount(); ++c) line << grid.Cells(c, r);
        rows << line.join(',');
    }
    return rows.join('|');
}
