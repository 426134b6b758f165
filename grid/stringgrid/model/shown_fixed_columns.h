#pragma once

class TExStringGrid;

// The right fixed columns that are shown: a hidden one takes no place among the columns shown.
int VisibleFixedRightCols(const TExStringGrid& Grid);
