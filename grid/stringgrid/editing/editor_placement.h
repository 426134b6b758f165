#pragma once

#include "platform/controls/control.h"

class TExStringGrid;

// Where a control covers the cell: inside its grid lines.
TRect ControlRect(TExStringGrid& Grid, int ACol, int ARow);
// Shown, enabled and focused over R.
void ShowOver(TWinControl& Control, const TRect& R, TColor Color);
// Hidden and disabled between edits; the keyboard it had goes back to the grid.
void PutAway(TWinControl& Control);
