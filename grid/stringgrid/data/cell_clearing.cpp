// Clearing, trimming and colouring cell ranges, the selection and the whole grid.
#include "grid/foundation/merged_range_keeper.h"
#include "grid/stringgrid/data/hidden_column_merges.h"
#include "grid/stringgrid/data/hidden_row_merges.h"
#include "grid/stringgrid/data/rows_out_of_view.h"
#include "grid/stringgrid/data/shown_records.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "grid/stringgrid/model/stored_cell_calls.h"
#include "grid/stringgrid/model/picked_rows_clearing.h"
#include "platform/system/conversions.h"

#include <algorithm>
#include <functional>

namespace {
// Keeps a range inside the stored cells: display columns when mapped, real ones otherwise.
bool clipToCells(TExStringGrid& Grid, bool Mapped, int& ACol1, int& ARow1, int& ACol2, int& ARow2) {
    ACol1 = std::max(ACol1, 0);
    ARow1 = std::max(ARow1, 0);
    ACol2 = std::min(ACol2, (Mapped ? Grid.ColCount() : Grid.TotalColCount()) - 1);
    ARow2 = std::min(ARow2, Grid.RowCount() - 1);
    return ACol1 <= ACol2 && ARow1 <= ARow2;
}

// Clears whole rows over the real columns from ACol1 to ACol2, hidden ones included, also
// while SaveHiddenCells makes ClearRect read its columns as display indexes.
void clearRealColumns(TExStringGrid& Grid, int ACol1, int ARow1, int ACol2, int ARow2) {
    const TColumnsRead storedColumns(Grid, false);
    Grid.ClearRect(ACol1, ARow1, ACol2, ARow2);
    // Real columns are not where the cells show while columns are hidden.
    if (Grid.NumHiddenColumns() > 0) Grid.RepaintRect(TRect{0, ARow1, Grid.ColCount() - 1, ARow2});
}
using StoredCells::TStoredRect;

// The first stored column after the fixed ones. Fixed columns are the first shown ones, so a
// column hidden before or among them is none of the normal ones.
int firstNormalCol(TExStringGrid& Grid) {
    const int fixedShown = std::min(Grid.FixedCols(), Grid.ColCount());
    return fixedShown > 0 ? TExStringGridPrivate::of(Grid).real(TShownCol(fixedShown - 1)).Value + 1 : 0;
}

// Frees a cell's record; a cell of a merged range the clear does not take whole keeps its place
// in it, so that the range still covers every cell it names. A range taken whole goes, also from
// the cells of hidden columns inside it, which the clear leaves.
void freeKeepingRange(TExStringGrid& Grid, TRealCol ACol, TShownRow ARow,
                      const std::function<bool(const TStoredRect&)>& TakesWhole) {
    TExStringGridPrivate& p = TExStringGridPrivate::of(Grid);
    const TStoredRect range = StoredCells::fullCell(Grid, ACol, ARow);
    const bool merged = StoredCells::isMerged(Grid, ACol, ARow), whole = merged && TakesWhole(range);
    if (whole) {
        const TRect cells{range.Left.Value, range.Top.Value, range.Right.Value, range.Bottom.Value};
        // Rows of it out of view would merge it again when they, or rows around them, show.
        HeldMergesOfRangeGone(Grid, cells);
        ClearMergeData(Grid, cells);
        HeldMergesClearedWith(Grid, range.Left.Value, range.Right.Value, range.Top.Value, range.Bottom.Value);
    }
    const TCellProperties* old = p.cellProperties(ACol, ARow);
    const bool base = old->IsBaseCell();
    const int spanX = old->CellSpanX(), spanY = old->CellSpanY();
    StoredCells::freeCellProperties(Grid, ACol, ARow);
    if (!merged || whole) return;
    TCellProperties* fresh = p.cellProperties(ACol, ARow);
    fresh->SetIsBaseCell(base);
    fresh->SetCellSpanX(spanX);
    fresh->SetCellSpanY(spanY);
}

// Whether a merged range lies inside a block: by the shown columns it has when the block's
// columns are shown ones.
std::function<bool(const TStoredRect&)> takenWhole(const TExStringGridPrivate& d, bool Shown, TRect Block) {
    return [&d, Shown, Block](const TStoredRect& range) {
        const int left = Shown ? d.shown(range.Left).Value : range.Left.Value;
        const int right = Shown ? d.lastShownUpTo(range.Right).Value : range.Right.Value;
        return left >= Block.Left && right <= Block.Right && range.Top.Value >= Block.Top &&
               range.Bottom.Value <= Block.Bottom;
    };
}
}  // namespace

void FreeShownRecords(TExStringGrid& Grid, TShownCol From, TShownCol To, TShownRow Top, TShownRow Bottom) {
    const TExStringGridPrivate& d = TExStringGridPrivate::of(Grid);
    const auto takesWhole = takenWhole(d, true, TRect{From.Value, Top.Value, To.Value, Bottom.Value});
    for (TShownRow r = Top; r <= Bottom; ++r)
        for (TShownCol c = From; c <= To; ++c)
            if (const TRealCol real = d.real(c); d.hasCellProperties(real, r)) freeKeepingRange(Grid, real, r, takesWhole);
}

void TExStringGrid::ClearRect(int ACol1, int ARow1, int ACol2, int ARow2) {
    if (!clipToCells(*this, SaveHiddenCells, ACol1, ARow1, ACol2, ARow2)) return;
    const auto stored = [&](int c) { return SaveHiddenCells ? p->real(TShownCol(c)) : TRealCol(c); };
    const TStoredRect cleared{stored(ACol1), stored(ACol2), TShownRow(ARow1), TShownRow(ARow2)};
    const auto takesWhole = takenWhole(*p, SaveHiddenCells, TRect{ACol1, ARow1, ACol2, ARow2});
    for (TShownRow r = cleared.Top; r <= cleared.Bottom; ++r)
        for (int c = ACol1; c <= ACol2; ++c) {
            const TRealCol real = stored(c);
            if (!ClearTextOnly && p->hasCellProperties(real, r)) {
                // Scratch rows of sorting and the footer share their records with real rows.
                if (p->FClearObjectsOnly) p->setGridObject(real, r, nullptr);
                else freeKeepingRange(*this, real, r, takesWhole);
            }
            if (FDestroying || p->gridCell(real, r).isEmpty()) continue;
            p->setGridCell(real, r, QString());
            if (SaveHiddenCells) p->repaintCell(TShownCol(c), r);
        }
    // Records held by hidden rows still need freeing when they come back.
    if (ACol1 == 0 && ARow1 == 0 && ACol2 == TotalColCount() - 1 && ARow2 == RowCount() - 1 && !ClearTextOnly &&
        NumHiddenRows() == 0)
        FHasCellProps = false;
    // Listeners hear of the stored columns the cleared cells sit in.
    if (!FDestroying) StoredCells::cellsChanged(*this, cleared);
}

void TExStringGrid::TrimRect(int ACol1, int ARow1, int ACol2, int ARow2) {
    if (!clipToCells(*this, SaveHiddenCells, ACol1, ARow1, ACol2, ARow2)) return;
    for (TShownRow r(ARow1); r.Value <= ARow2; ++r)
        for (int c = ACol1; c <= ACol2; ++c) {
            const TRealCol real = SaveHiddenCells ? p->real(TShownCol(c)) : TRealCol(c);
            const QString text = p->cellEx(real, r);
            if (const QString trimmed = Trim(text); trimmed != text) p->setCellEx(real, r, trimmed);
        }
}

void TExStringGrid::ColorRect(int ACol1, int ARow1, int ACol2, int ARow2, TColor AColor) {
    if (!clipToCells(*this, false, ACol1, ARow1, ACol2, ARow2)) return;
    for (TShownRow r(ARow1); r.Value <= ARow2; ++r)
        for (TRealCol c(ACol1); c.Value <= ACol2; ++c) StoredCells::setColors(*this, c, r, AColor);
}

void TExStringGrid::TrimColumn(int ACol) { TrimRect(ACol, 0, ACol, RowCount() - 1); }
// Every column: the stored ones, or the shown ones with SaveHiddenCells (the range is clipped).
void TExStringGrid::TrimRow(int ARow) { TrimRect(0, ARow, TotalColCount() - 1, ARow); }
void TExStringGrid::TrimAll() { TrimRect(0, 0, TotalColCount() - 1, RowCount() - 1); }

void TExStringGrid::ClearRows(int RowIndex, int RCount) {
    clearRealColumns(*this, 0, RowIndex, TotalColCount() - 1, RowIndex + RCount - 1);
}

void TExStringGrid::ClearNormalRows(int RowIndex, int RCount) {
    clearRealColumns(*this, firstNormalCol(*this), RowIndex, TotalColCount() - FixedRightCols() - 1, RowIndex + RCount - 1);
}

void TExStringGrid::ClearCols(int ColIndex, int CCount) {
    ClearRect(ColIndex, 0, ColIndex + CCount - 1, RowCount() - 1);
}

void TExStringGrid::ClearNormalCols(int ColIndex, int CCount) {
    ClearRect(ColIndex, FixedRows(), ColIndex + CCount - 1, RowCount() - FixedFooters() - 1);
}

void TExStringGrid::ClearNormalCells() {
    // Without fixed columns the nodes sit in normal cells.
    if (FixedCols() == 0 && HasNodes()) RemoveAllNodes();
    const TRect normal{firstNormalCol(*this), FixedRows(), TotalColCount() - FixedRightCols() - 1, RowCount() - FixedFooters() - 1};
    clearRealColumns(*this, normal.Left, normal.Top, normal.Right, normal.Bottom);
    StandInsInHoldNothingWritten(*this, normal);
}

// The selection is shown columns, cleared as such; hidden columns inside keep their cells.
void TExStringGrid::ClearSelection() {
    const TMouseActions& mouse = *p->MouseActions;
    if (mouse.DisjunctRowSelect()) {
        ClearPickedRows(*this, false);
    } else if (mouse.DisjunctColSelect()) {
        const TShownRow top(0), bottom(RowCount() - 1);
        for (TShownCol c(FixedCols()); c.Value < ColCount(); ++c)
            if (p->colSelected(c)) p->clearShownRect(c, c, top, bottom);
    } else {
        const TGridRect s = Selection();
        p->clearShownRect(TShownCol(std::min(s.Left, s.Right)), TShownCol(std::max(s.Left, s.Right)),
                          TShownRow(std::min(s.Top, s.Bottom)), TShownRow(std::max(s.Top, s.Bottom)));
    }
}

void TExStringGrid::Clear() {
    if (!FDestroying && HasNodes()) RemoveAllNodes();
    clearRealColumns(*this, 0, 0, TotalColCount() - 1, RowCount() - 1);
    if (!FDestroying) StandInsHoldNothingWritten(*this);
    IncrSearchText.clear();
}

void TExStringGrid::ClearAll() {
    Clear();
    for (int i = 0; i < p->FGridItems.Count(); ++i) {
        TStringList& items = p->FGridItems.Items(i)->Items();
        for (int c = 0; c < items.Count(); ++c) items.SetStrings(c, QString());
    }
}
