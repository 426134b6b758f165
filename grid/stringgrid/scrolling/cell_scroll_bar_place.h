#pragma once

class TExStringGrid;
class TScrollBar;

// Stands a cell's scroll bar at the right edge of its cell (a real column and a display row);
// with the cell out of view the bar keeps no height.
void PlaceCellScrollBar(const TExStringGrid& Grid, TScrollBar& Bar, int RealCol, int Row);
