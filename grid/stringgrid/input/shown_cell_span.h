#pragma once

#include "grid/foundation/grid_indexes.h"

class TExStringGrid;

// The shown column right of the cell at ACol: past the merged range the cell spans, whose
// hidden columns take no place on the screen.
TShownCol ShownColAfterCell(TExStringGrid& Grid, TShownCol ACol, TShownRow ARow);
