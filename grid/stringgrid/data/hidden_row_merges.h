#pragma once

// Merged ranges whose first row or column is out of view: the cell standing for them, and the
// hand-over of what was written into it as rows and columns go out of view, come back, move or go.

#include "grid/stringgrid/data/hidden_column_merges.h"
#include "grid/stringgrid/data/row_move_stand_ins.h"
#include "grid/stringgrid/data/rows_out_of_view.h"
