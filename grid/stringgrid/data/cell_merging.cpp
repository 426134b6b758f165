// Merging runs of equal texts into one cell, and splitting merged cells again.
#include "grid/stringgrid/data/hidden_row_merges.h"
#include "grid/stringgrid/data/rows_out_of_view.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "grid/stringgrid/model/shown_fixed_columns.h"

#include <functional>
#include <optional>

namespace {
// Runs of equal texts among the indexes first .. end - 1 that may join are merged, two or more.
void mergeRuns(int first, int end, const std::function<QString(int)>& text, const std::function<bool(int, int)>& mayJoin,
               const std::function<void(int, int)>& merge) {
    for (int start = first; start < end;) {
        const QString value = text(start);
        int next = start + 1;
        while (next < end && text(next) == value && mayJoin(next - 1, next)) ++next;
        if (next - start > 1) merge(start, next - start);
        start = next;
    }
}
}  // namespace

void TExStringGrid::MergeColumnCells(int ColIndex, bool MainMerge) {
    if (ColIndex < 0 || ColIndex >= TotalColCount()) return;
    mergeRuns(
        FixedRows(), RowCount() - FixedFooters(), [&](int r) { return GetCellEx(ColIndex, r); },
        [&](int a, int b) { return MainMerge || RowSpanIdentical(a, b); },
        [&](int start, int count) { MergeCells(ColIndex, start, 1, count); });
}

// The runs go over the shown columns; a merge takes in the hidden columns between its shown ones.
void TExStringGrid::MergeRowCells(int RowIndex, bool MainMerge) {
    if (RowIndex < 0 || RowIndex >= RowCount()) return;
    const auto real = [this](int c) { return p->real(TShownCol(c)); };
    mergeRuns(
        FixedCols(), ColCount() - VisibleFixedRightCols(*this), [&](int c) { return GetCellEx(real(c).Value, RowIndex); },
        [&](int a, int b) { return MainMerge || ColSpanIdentical(real(a).Value, real(b).Value); },
        [&](int start, int count) {
            const TRealCol first = real(start);
            MergeCells(first.Value, RowIndex, real(start + count - 1) - first + 1, 1);
        });
}

void TExStringGrid::SplitAllColumnCells() {
    for (int c = 0; c < TotalColCount(); ++c) SplitColumnCells(c);
}

void TExStringGrid::RestoreMergedColumns() {
    const TIntList& columns = *p->FMergedColumns;
    for (int i = 0; i < columns.Count(); ++i) MergeColumnCells(columns.GetInteger(i), i == 0);
}

void TExStringGrid::SplitColumnCells(int ColIndex) {
    for (int r = 0; r <= RowCount() - FixedFooters() - 2; ++r) {
        const int span = IsBaseCell(ColIndex, r) ? CellSpan(ColIndex, r).Y : 0;
        if (span <= 0) continue;
        SplitCells(ColIndex, r);
        r += span;
    }
}

void TExStringGrid::SplitRowCells(int RowIndex) {
    // A merge spanning rows only is split too; the columns are stored ones, up to the one shown
    // before the last normal column.
    const int last = p->real(TShownCol(ColCount() - VisibleFixedRightCols(*this) - 2)).Value;
    for (int c = 0; c <= last; ++c) {
        if (!IsBaseCell(c, RowIndex) || !IsMergedCell(c, RowIndex)) continue;
        const int span = CellSpan(c, RowIndex).X;
        SplitCells(c, RowIndex);
        c += span;
    }
}

// Every range a shown cell belongs to, also one whose base column is hidden.
void TExStringGrid::SplitAllCells() {
    for (int r = 0; r < RowCount(); ++r)
        for (TShownCol c(0); c.Value < ColCount(); ++c)
            if (const int real = p->real(c).Value; IsMergedCell(real, r)) SplitCells(real, r);
}

void TExStringGrid::SplitCells(int c, int r) {
    const std::optional<TRect> range = IsMergedCell(c, r) ? std::optional<TRect>(FullCell(c, r)) : std::nullopt;
    TStandInsAcrossColumnMove standIns(*this);
    TStandInsAcrossRowMove rowStandIns(*this, true);
    TBaseGrid::SplitCells(c, r);
    const auto same = [](int Col) { return Col; };
    standIns.Follow(same);
    rowStandIns.FollowColumns(same);
    // Rows of it out of view would merge it again as they show; a hidden first row keeps what
    // was written for the range.
    if (range) HeldMergesOfRangeGone(*this, *range, true);
}
