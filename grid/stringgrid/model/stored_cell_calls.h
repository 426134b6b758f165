#pragma once

// The grid's public calls on stored cells, rows and nodes that grouping, clearing and printing
// make, each taking the kind of index it means: a stored column, a row as the cell store keeps it
// (shown), a real row for nodes and summary rows. The other kind handed to one does not compile.
// They need nothing of the grid's private state; grid/stringgrid/README.md says which typed call
// goes here and which into the private class.

#include "grid/foundation/grid_indexes.h"
#include "grid/stringgrid/model/ex_string_grid.h"

namespace StoredCells {

// A rectangle of stored cells: stored columns (a hidden one inside counts), shown rows.
struct TStoredRect {
    TRealCol Left, Right;
    TShownRow Top, Bottom;
};

// The merged range a stored cell belongs to; the cell alone outside ranges.
inline TStoredRect fullCell(const TExStringGrid& Grid, TRealCol ACol, TShownRow ARow) {
    const TRect r = Grid.FullCell(ACol.Value, ARow.Value);
    return {TRealCol(r.Left), TRealCol(r.Right), TShownRow(r.Top), TShownRow(r.Bottom)};
}
inline bool isMerged(const TExStringGrid& Grid, TRealCol ACol, TShownRow ARow) {
    return Grid.IsMergedCell(ACol.Value, ARow.Value);
}
// A range counts stored columns: a hidden column inside it is inside.
inline void mergeCells(TExStringGrid& Grid, TRealCol ACol, TShownRow ARow, int Cols, int Rows) {
    Grid.MergeCells(ACol.Value, ARow.Value, Cols, Rows);
}
inline void freeCellProperties(TExStringGrid& Grid, TRealCol ACol, TShownRow ARow) {
    Grid.FreeCellProperties(ACol.Value, ARow.Value, ACol.Value, ARow.Value);
}
inline void cellsChanged(TExStringGrid& Grid, const TStoredRect& R) {
    Grid.CellsChanged(TRect{R.Left.Value, R.Top.Value, R.Right.Value, R.Bottom.Value});
}
inline void cellPrintBorder(TExStringGrid& Grid, TRealCol ACol, TShownRow ARow, TPen& APen, TCellBorders& Borders) {
    Grid.GetCellPrintBorder(ACol.Value, ARow.Value, APen, Borders);
}

// A cell's own colours.
inline void setColors(TExStringGrid& Grid, TRealCol ACol, TShownRow ARow, TColor Value) {
    Grid.SetColors(ACol.Value, ARow.Value, Value);
}
inline void setColorsTo(TExStringGrid& Grid, TRealCol ACol, TShownRow ARow, TColor Value) {
    Grid.SetColorsTo(ACol.Value, ARow.Value, Value);
}
inline void setFontColors(TExStringGrid& Grid, TRealCol ACol, TShownRow ARow, TColor Value) {
    Grid.SetFontColors(ACol.Value, ARow.Value, Value);
}

inline void insertCols(TExStringGrid& Grid, TRealCol At, int Count) { Grid.InsertCols(At.Value, Count); }
inline void removeCols(TExStringGrid& Grid, TRealCol At, int Count) { Grid.RemoveCols(At.Value, Count); }

// Nodes and summary rows are kept by real row.
inline void addNode(TExStringGrid& Grid, TRealRow ARow, int Span) { Grid.AddNode(ARow.Value, Span); }
inline void removeNode(TExStringGrid& Grid, TRealRow ARow) { Grid.RemoveNode(ARow.Value); }
inline void expandNode(TExStringGrid& Grid, TRealRow ARow) { Grid.ExpandNode(ARow.Value); }
inline void setSummaryRow(TExStringGrid& Grid, TRealRow ARow) { Grid.SetSummaryRow(ARow.Value); }
inline void insertChildRow(TExStringGrid& Grid, TRealRow ARow, int InsertAt) { Grid.InsertChildRow(ARow.Value, InsertAt); }
inline void removeChildRow(TExStringGrid& Grid, TRealRow ARow) { Grid.RemoveChildRow(ARow.Value); }

}  // namespace StoredCells
