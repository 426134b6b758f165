#pragma once

#include "grid/foundation/grid_indexes.h"

class TExStringGrid;

// Frees the cell records of the shown columns From..To over the rows Top..Bottom. A merged range
// the block takes whole goes, also from the hidden columns inside it; a cell of a range the block
// cuts keeps its place in that range.
void FreeShownRecords(TExStringGrid& Grid, TShownCol From, TShownCol To, TShownRow Top, TShownRow Bottom);
