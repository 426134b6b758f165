/*
 * Splits the merged ranges that touch rows or columns about to change, and merges them again
 * afterwards at the places their lines went to. The constructor collects each distinct range that
 * the given lines meet and clears the merge data of all its cells. Restore, given a map from old
 * to new line index, rebuilds each range from the positions of its remaining lines. The keeper
 * must be built before the change and Restore called after it. ClearMergeData and MergeIfFree do
 * the splitting and the guarded merging.
 */
#include "grid/foundation/merged_range_keeper.h"

#include "grid/foundation/base_grid.h"

#include <algorithm>

namespace {
// Columns are checked against TotalColCount, so fixed columns count as inside the grid.
bool inGrid(const TBaseGrid& Grid, int c, int r) { return c >= 0 && r >= 0 && c < Grid.TotalColCount() && r < Grid.RowCount(); }
}  // namespace

void ClearMergeData(TBaseGrid& Grid, TRect Range) {
    // Both loops are clamped to the grid, so a range that reaches past an edge clears only the
    // cells that exist.
    for (int c = std::max(Range.Left, 0); c <= Range.Right && c < Grid.TotalColCount(); ++c)
        for (int r = std::max(Range.Top, 0); r <= Range.Bottom && r < Grid.RowCount(); ++r) {
            if (!Grid.HasCellProperties(c, r)) continue;
            TCellProperties* p = Grid.GetCellProperties(c, r);
            // Each cell becomes its own base cell with no span, and cells without a property
            // record are skipped.
            p->SetIsBaseCell(true);
            p->SetCellSpanX(-1);
            p->SetCellSpanY(-1);
        }
}

bool MergeIfFree(TBaseGrid& Grid, TRect Range) {
    // Rejects a single cell. For example, {2,3,2,3} fails both comparisons and is not merged.
    if (Range.Right <= Range.Left && Range.Bottom <= Range.Top) return false;
    if (!inGrid(Grid, Range.Left, Range.Top) || !inGrid(Grid, Range.Right, Range.Bottom)) return false;
    // One merged cell anywhere inside the range blocks the whole merge.
    for (int c = Range.Left; c <= Range.Right; ++c)
        for (int r = Range.Top; r <= Range.Bottom; ++r)
            if (Grid.IsMergedCell(c, r)) return false;
    // The corners are inclusive: {1,1,3,2} merges 3 columns by 2 rows.
    Grid.MergeCells(Range.Left, Range.Top, Range.Right - Range.Left + 1, Range.Bottom - Range.Top + 1);
    return true;
}

TMergedRangeKeeper::TMergedRangeKeeper(TBaseGrid& Grid, bool Columns, const std::vector<int>& Lines)
    : FGrid(Grid), FColumns(Columns) {
    const int across = Columns ? Grid.RowCount() : Grid.TotalColCount();
    for (int line : Lines)
        for (int i = 0; i < across; ++i) {
            const int c = Columns ? line : i, r = Columns ? i : line;
            if (!inGrid(Grid, c, r) || !Grid.IsMergedCell(c, r)) continue;
            const TRect range = Grid.FullCell(c, r);
            // Every cell of a range yields the same FullCell rectangle, so each range is stored
            // once.
            if (std::find(FRanges.begin(), FRanges.end(), range) == FRanges.end()) FRanges.push_back(range);
        }
    // Clearing starts only after every line is scanned, so IsMergedCell and FullCell see the
    // original merges throughout the scan.
    for (const TRect& range : FRanges) ClearMergeData(Grid, range);
}

void TMergedRangeKeeper::Restore(const LineMap& Map, bool TakeNewLines) {
    for (TRect range : FRanges) {
        // These references point into the local copy, so FRanges itself stays unchanged.
        int& first = FColumns ? range.Left : range.Top;
        int& last = FColumns ? range.Right : range.Bottom;
        int lowest = -1, highest = -1;
        bool together = true;
        for (int line = first; line <= last; ++line) {
            const int to = Map(line);
            if (to < 0) continue;
            // Example with rows 4..6 and row 5 deleted: the map gives 4, -1, 5, and 5 = 4 + 1, so
            // rows 4..5 merge. If a row is inserted at 5 instead, the map gives 4, 6, 7: without
            // TakeNewLines 6 is not 5 and the range stays split; with it, rows 4..7 merge.
            if (highest >= 0 && (to <= highest || (!TakeNewLines && to != highest + 1))) together = false;
            if (lowest < 0) lowest = to;
            highest = to;
        }
        // A range whose lines all went away stays split. MergeIfFree also refuses a range left
        // with one cell.
        if (!together || lowest < 0) continue;
        first = lowest;
        last = highest;
        MergeIfFree(FGrid, range);
    }
}
