#pragma once

#include "grid/foundation/grid_types.h"

class TBaseGrid;

// Undo and redo of a plain or three-state box: its state, never a text over its caption. The
// writer an undo step of such a box is registered with (shown row).
void WriteUndoneCheckState(TBaseGrid& Grid, int ACol, int ARow, TCheckBoxState State);
