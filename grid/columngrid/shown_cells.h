#pragma once

#include "grid/stringgrid/model/ex_string_grid.h"
#include "platform/controls/invalidation_recorder.h"

#include <QStringList>

#include <algorithm>
#include <functional>
#include <vector>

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

// The shown cells, by shown column and row, that a step asks to repaint.
inline std::vector<TPoint> RepaintedCells(const TExStringGrid& Grid, const std::function<void()>& Step) {
    TInvalidationRecorder recorder;
    Step();
    std::vector<TPoint> out;
    for (int r = 0; r < Grid.RowCount(); ++r)
        for (int c = 0; c < Grid.ColCount(); ++c) {
            const TRect cell = Grid.CellRect(c, r);
            const auto meets = [&](const TRect& a) {
                return a.Left < cell.Right && cell.Left < a.Right && a.Top < cell.Bottom && cell.Top < a.Bottom;
            };
            if (std::any_of(recorder.Rects.begin(), recorder.Rects.end(), meets)) out.push_back({c, r});
        }
    return out;
}
