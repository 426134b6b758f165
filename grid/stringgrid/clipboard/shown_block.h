#pragma once

// What a display check reads back of a grid: the shown cells Left..Right of shown rows
// Top..Bottom, cells joined by "," and rows by "|". With Escaped, each cell's backslashes, tabs
// and line breaks are written out, so that they stand apart from the joins.

#include "grid/stringgrid/model/ex_string_grid.h"

#include <QStringList>

inline QString ShownBlock(TExStringGrid& Grid, int Left, int Right, int Top, int Bottom, bool Escaped = false) {
    QStringList rows;
    for (int r = Top; r <= Bottom; ++r) {
        QStringList cells;
        for (int c = Left; c <= Right; ++c) {
            QString cell = Grid.Cells(Grid.RealColIndex(c), r);
            if (Escaped) cell.replace('\\', "\\\\").replace('\t', "\\t").replace('\r', "\\r").replace('\n', "\\n");
            cells << cell;
        }
        rows << cells.join(',');
    }
    return rows.join('|');
}
