#pragma once
// What the display checks that walk edits through a grid read back from it.
#include "grid/stringgrid/model/check_grid.h"
#include "grid/stringgrid/model/ex_string_grid.h"
#include "platform/testkit/display_check_frame.h"
#include "platform/testkit/x_pointer.h"

#include <functional>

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

// The cells of the column and row stored at HiddenCol and HiddenRow (-1: none), shown again,
// that no longer hold "ghost": what an operation wrote into hidden cells.
inline QString WrittenGhostCells(TExStringGrid& Grid, int HiddenCol, int HiddenRow) {
    Grid.UnHideRowsAll();
    Grid.UnHideColumnsAll();
    QStringList ghost;
    for (int c = 1; c < Grid.ColCount() && HiddenRow >= 0; ++c) ghost << Grid.Cells(c, HiddenRow);
    for (int r = 1; r < Grid.RowCount() && HiddenCol >= 0; ++r) ghost << Grid.Cells(HiddenCol, r);
    ghost.removeAll("ghost");
    return ghost.join(',');
}

// A grid on Form at Bounds with the shown Headers and rows 1 .. ShownRows of Size, and a column
// "Ghost" and a row "ghost" stored at HiddenCol and HiddenRow (-1: none), not hidden yet. Each
// shown cell gets Text (shown column, shown row), the ghosts "ghost".
inline TExStringGrid* GridWithGhosts(TForm* Form, TRect Bounds, TCheckGridCells Size, const QStringList& Headers,
                                     int HiddenCol, int HiddenRow, const std::function<QString(int, int)>& Text) {
    QStringList headers = Headers;
    if (HiddenCol >= 0) headers.insert(HiddenCol, "Ghost");
    Size.Cols = int(headers.size());
    Size.Rows += HiddenRow >= 0 ? 1 : 0;
    auto* grid = NewCheckGrid(Form, Bounds, Size);
    for (int r = 0, shown = 0; r < grid->RowCount(); ++r) {
        const bool ghostRow = r == HiddenRow;
        if (!ghostRow && r > 0) ++shown;
        for (int c = 0, shownCol = 0; c < headers.size(); ++c) {
            const bool ghostCol = c == HiddenCol;
            QString text = "ghost";
            if (r == 0)
                text = headers[c];
            else if (!ghostRow && !ghostCol)
                text = Text(shownCol, shown);
            grid->SetCells(c, r, text);
            if (!ghostCol) ++shownCol;
        }
    }
    return grid;
}
