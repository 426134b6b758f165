#pragma once

// The two windows of a drag from one window's grid to another's on a real display: the check's
// own window, "Source", and a second one, "Target", to its right, each with a grid.

#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/model/ex_string_grid.h"
#include "grid/stringgrid/model/exchange_settings.h"
#include "platform/controls/application.h"
#include "platform/controls/form.h"
#include "platform/testkit/display_check_frame.h"

// A grid of 5 columns and Rows rows of 60 by 20 pixel cells on the form.
inline TExStringGrid* GridOn(TForm& Form, int Rows) {
    auto* grid = new TExStringGrid(&Form);
    grid->SetParent(&Form);
    grid->SetBounds(10, 10, 330, 200);
    grid->SetColCount(5);
    grid->SetRowCount(Rows);
    grid->SetDefaultColWidth(60);
    grid->SetDefaultRowHeight(20);
    return grid;
}

// The grid dragged from: "c:r" in every normal cell, a drag source, cells 1,1 to 2,2 selected.
inline TExStringGrid* SourceGridOn(TForm& Form) {
    TExStringGrid* grid = GridOn(Form, 8);
    for (int r = 1; r < 8; ++r)
        for (int c = 1; c < 5; ++c) grid->SetCells(c, r, QStringLiteral("%1:%2").arg(c).arg(r));
    grid->DragDropSettings().OleDropSource = true;
    grid->SetSelection({1, 1, 2, 2});
    return grid;
}

// The grid dropped on: editable, empty.
inline TExStringGrid* TargetGridOn(TForm& Form, int Rows) {
    TExStringGrid* grid = GridOn(Form, Rows);
    grid->SetOptions(grid->Options() | goEditing);
    return grid;
}

// Names the check's window the source and opens the target beside it.
inline TForm* TargetWindowBeside(DisplayCheck& Check) {
    Check.form->SetCaption("Source");
    auto* to = new TForm(Application);
    to->SetBounds(480, 40, 360, 240);
    to->SetCaption("Target");
    return to;
}
