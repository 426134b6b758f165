#pragma once

#include "grid/stringgrid/model/ex_string_grid.h"

#include <QStringList>

// Every shown cell of a grid, by shown column and row: cells by ",", rows by "|".
inline QString ShownCells(const TExStringGrid& Grid) {
    QStringList rows;
    for (int r = 0; r < Grid.RowCount(); ++r) {
        QStringList line;
        for (int c = 0; c < Grid.ColCount(); ++c) line << Grid.Cells(Grid.RealColIndex(c), r);
        rows << line.join(',');
    }
    return rows.join('|');
}
