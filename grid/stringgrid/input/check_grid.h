#pragma once

// The grid the pointer checks of this folder press on: Cols columns and six rows of 60 pixel
// wide cells, standing on the check's form.

#include "grid/stringgrid/model/ex_string_grid.h"
#include "platform/controls/form.h"

inline TExStringGrid* CheckGridOn(TForm& Form, int Cols) {
    auto* grid = new TExStringGrid(&Form);
    grid->SetParent(&Form);
    grid->SetBounds(10, 10, 480, 240);
    grid->SetColCount(Cols);
    grid->SetRowCount(6);
    grid->SetDefaultColWidth(60);
    return grid;
}
