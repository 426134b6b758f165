#pragma once

// The string grids the display checks stand on their forms.

#include "grid/stringgrid/model/ex_string_grid.h"
#include "platform/testkit/display_check_frame.h"

// A grid of Cols columns and Rows rows standing on Form at Bounds.
inline TExStringGrid* NewCheckGrid(TForm* Form, TRect Bounds, int Cols, int Rows) {
    auto* grid = PlaceOn<TExStringGrid>(Form, Bounds);
    grid->SetColCount(Cols);
    grid->SetRowCount(Rows);
    return grid;
}

// The grid the pointer checks of the input folder press on: Cols columns and six rows of 60
// pixel wide cells.
inline TExStringGrid* CheckGridOn(TForm& Form, int Cols) {
    TExStringGrid* grid = NewCheckGrid(&Form, Bounds(10, 10, 480, 240), Cols, 6);
    grid->SetDefaultColWidth(60);
    return grid;
}
