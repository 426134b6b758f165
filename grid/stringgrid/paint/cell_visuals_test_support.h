#pragma once

#include "grid/stringgrid/model/ex_string_grid.h"

// The look of a cell as the painter asks for it.
struct TCellVisuals {
    TGridDrawState State = 0;
    TBrush Brush;
    TFont Font;
    TColor ColorTo = clNone, MirrorColor = clNone, MirrorColorTo = clNone;
    TAlignment HA = taLeftJustify;
    TVAlignment VA = vtaTop;
    bool WW = false;
    TCellGradientDirection GD = GradientHorizontal;
};

// The look of the shown cell (ACol, ARow) on the screen, drawn in State; Select paints it as
// selected where the grid shows a selection.
inline TCellVisuals CellVisuals(TExStringGrid& Grid, int ACol, int ARow, TGridDrawState State, bool Select) {
    TCellVisuals v;
    v.State = State;
    Grid.GetVisualProperties(ACol, ARow, v.State, false, Select, true, v.Brush, v.ColorTo, v.MirrorColor,
                             v.MirrorColorTo, v.Font, v.HA, v.VA, v.WW, v.GD);
    return v;
}
