#pragma once

#include "grid/foundation/grid_types.h"

#include <functional>
#include <vector>

class TBaseGrid;

// Keeps merged ranges whole through a change of the grid's rows or columns. Cell records move
// with their cells but hold offsets to their base cell, so a range that a change cuts, widens or
// tears apart would name cells that are no longer its own. Such ranges are split before the
// change and merged again after it over the places their remaining lines went to.
class TMergedRangeKeeper {
public:
    // Where a line went: its new index, or -1 when it is gone.
    using LineMap = std::function<int(int)>;

    // Splits every merged range that meets one of Lines (stored columns when Columns, else rows).
    TMergedRangeKeeper(TBaseGrid& Grid, bool Columns, const std::vector<int>& Lines);

    // Merges the ranges again over their lines mapped by Map. A range stays split when its
    // remaining lines are no longer next to each other in their order, when it is left with one
    // cell, or when it would reach outside the grid or into another merged range. With
    // TakeNewLines, lines new to the grid that land between a range's lines join it.
    void Restore(const LineMap& Map, bool TakeNewLines = false);

private:
    TBaseGrid& FGrid;
    bool FColumns;
    std::vector<TRect> FRanges;
};

// Clears the merge data of the cells of Range that lie in the grid.
void ClearMergeData(TBaseGrid& Grid, TRect Range);
// Merges Range (both corners included) when it lies in the grid, covers two cells or more and
// meets no merged cell; true when it did.
bool MergeIfFree(TBaseGrid& Grid, TRect Range);
