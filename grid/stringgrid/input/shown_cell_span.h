#pragma once

#include "grid/foundation/grid_indexes.h"
#include "platform/graphics/graphics_objects.h"

class TExStringGrid;

// The shown column right of the cell at ACol: past the merged range the cell spans, whose
// hidden columns take no place on the screen.
TShownCol ShownColAfterCell(TExStringGrid& Grid, TShownCol ACol, TShownRow ARow);

// The point Offset pixels inside the leading corner of the cell at (ACol, ARow) in the window:
// its top-left corner, the top-right one where the grid is mirrored; of its part in view when it
// is scrolled partly out. A merged range's rectangle spans all its columns; its far edge would
// press another part of it.
TPoint InsideLeadingCorner(TExStringGrid& Grid, int ACol, int ARow, int Offset);
