#pragma once

#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/model/check_grid.h"
#include "grid/stringgrid/model/ex_string_grid.h"
#include "grid/stringgrid/model/exchange_settings.h"

// The grid of the checks that move rich text through the desktop's clipboard by Ctrl+C and Ctrl+V:
// 4 columns and Rows rows of 70 by 22 pixels, editable, rich text let through.
inline TExStringGrid* NewRichClipboardCheckGrid(TForm* Form, int Rows) {
    auto* grid = NewCheckGrid(Form, Bounds(10, 10, 380, 180), {.Cols = 4, .Rows = Rows, .ColWidth = 70, .RowHeight = 22});
    grid->SetOptions(grid->Options() | goEditing);
    TNavigation& nav = grid->Navigation();
    nav.AllowRTFClipboard = nav.AllowClipboardShortCuts = true;
    return grid;
}
