#pragma once
// What the display checks that walk edits through a grid read back from it.
#include "grid/stringgrid/model/ex_string_grid.h"
#include "platform/testkit/display_check_frame.h"
#include "platform/testkit/x_pointer.h"

// The middle of a shown cell, on the screen.
inline TPoint middleOf(const TExStringGrid& Grid, int ACol, int ARow) {
    return NativeScreenMiddle(Grid, Grid.CalcCellRect(ACol, ARow));
}

// The shown cells row by row, and the current cell, told as editing while an
// edit is open.
inline QString shownCells(TExStringGrid& Grid) {
    QStringList rows;
    for (int r = 0; r < Grid.RowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < Grid.ColCount(); ++c) row << Grid.Cells(Grid.RealColIndex(c), r);
        rows << row.join(',');
    }
    return rows.join('|') +
           QStringLiteral(" at %1,%2%3").arg(Grid.Col()).arg(Grid.Row()).arg(Grid.EditMode() ? " editing" : "");
}

// A key of the X server's keyboard pressed and let go.
inline void tapKey(XServerPointer& Input, Qt::Key Key) {
    Input.key(Key, true);
    Input.key(Key, false);
}

// A click of the X server's pointer at a point of the screen.
inline void clickAt(XServerPointer& Input, TPoint At) {
    Input.moveTo(At);
    Input.press();
    Input.release();
}
