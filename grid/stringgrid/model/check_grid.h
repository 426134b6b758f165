#pragma once

// The string grids the display checks stand on their forms.

#include "grid/stringgrid/model/ex_string_grid.h"
#include "platform/testkit/display_check_frame.h"

// The cells of a check's grid; a default size of 0 keeps the grid's own.
struct TCheckGridCells {
    int Cols = 0, Rows = 0;
    int ColWidth = 0, RowHeight = 0;
};

// A grid of the cells given standing on Form at Bounds.
inline TExStringGrid* NewCheckGrid(TForm* Form, TRect Bounds, TCheckGridCells Cells) {
    auto* grid = PlaceOn<TExStringGrid>(Form, Bounds);
    grid->SetColCount(Cells.Cols);
    grid->SetRowCount(Cells.Rows);
    if (Cells.ColWidth) grid->SetDefaultColWidth(Cells.ColWidth);
    if (Cells.RowHeight) grid->SetDefaultRowHeight(Cells.RowHeight);
    return grid;
}

// The grid the pointer checks of the input folder press on: Cols columns and six rows of 60
// pixel wide cells.
inline TExStringGrid* CheckGridOn(TForm& Form, int Cols) {
    return NewCheckGrid(&Form, Bounds(10, 10, 480, 240), {.Cols = Cols, .Rows = 6, .ColWidth = 60});
}
