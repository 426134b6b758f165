// The cells, rows and columns the user selected: disjunct selections and the selection
// rectangle, counted and listed.
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "grid/stringgrid/model/picked_rows_clearing.h"
#include "grid/stringgrid/model/shown_fixed_columns.h"

#include <algorithm>
#include <cstdlib>

namespace {
// One selected cell: its row in the high 16 bits, its column in the low ones.
int cellCode(int i, int j) { return static_cast<int>(static_cast<uint32_t>(j) << 16 | (static_cast<uint32_t>(i) & 0xFFFF)); }

TGridRect normalised(TGridRect r) {
    if (r.Left > r.Right) std::swap(r.Left, r.Right);
    if (r.Top > r.Bottom) std::swap(r.Top, r.Bottom);
    return r;
}

int countSet(const std::vector<bool>& flags) { return static_cast<int>(std::count(flags.begin(), flags.end(), true)); }

// The lines a selection from First to Last covers along one direction, with the merged range
// at First (From .. To) and the one at Last: a range reaching to or past Last counts alone;
// otherwise the lines of the range at Last past it are added. Ranges are taken as shown, so a
// hidden column inside one takes no place, and a cell inside a range counts the lines of its
// range, not those of its own position plus the range's span.
int selectedLines(int First, int Last, bool FirstMerged, int FirstFrom, int FirstTo, int LastTo) {
    if (FirstMerged && FirstTo >= Last) return FirstTo - FirstFrom + 1;
    return std::abs(First - Last) + 1 + std::max(LastTo - Last, 0);
}
}  // namespace

bool TExStringGrid::SelectedCells(int i, int j) const {
    if (p->MouseActions->DisjunctCellSelect()) return p->FSelectedCells->HasValue(cellCode(i, j));
    return normalised(Selection()).Contains(i, j);
}

void TExStringGrid::SetSelectedCells(int i, int j, bool Value) {
    TIntList& list = *p->FSelectedCells;
    const int code = cellCode(i, j);
    if (Value == list.HasValue(code)) return;
    if (Value) list.Add(code);
    else list.DeleteValue(code);
    RepaintCell(i, j);
}

TGridCoord TExStringGrid::SelectedCell(int Index) const {
    const auto code = static_cast<uint32_t>(p->FSelectedCells->GetInteger(Index));
    return {static_cast<int>(code & 0xFFFF), static_cast<int>(code >> 16)};
}

int TExStringGrid::SelectedCellsCount() {
    TIntList& list = *p->FSelectedCells;
    if (p->MouseActions->DisjunctCellSelect()) return list.Count();
    // The list is made again from the selection, column by column.
    list.Clear();
    const TGridRect s = normalised(Selection());
    if (s.Left == s.Right && s.Top == s.Bottom) {
        list.Insert(0, cellCode(Col(), Row()));
        return list.Count();
    }
    for (int c = s.Left; c <= s.Right; ++c)
        for (int r = s.Top; r <= s.Bottom; ++r) list.Insert(list.Count(), cellCode(c, r));
    return list.Count();
}

int TExStringGrid::SelectedRowCount() {
    if (p->MouseActions->DisjunctRowSelect()) return countSet(p->FRowSelect);
    const TGridRect s = Selection();
    const int bottom = std::min(s.Bottom, RowCount() - FixedFooters() - 1);
    const TShownCol left(s.Left);
    const TExStringGridPrivate::TShownRange first = p->shownRange(left, TShownRow(s.Top));
    const TExStringGridPrivate::TShownRange last = p->shownRange(left, TShownRow(bottom));
    return selectedLines(s.Top, bottom, IsMergedCell(first.BaseCol.Value, first.Top.Value), first.Top.Value,
                         first.Bottom.Value, last.Bottom.Value);
}

int TExStringGrid::SelectedColCount() {
    if (p->MouseActions->DisjunctColSelect()) return countSet(p->FColSelect);
    const TGridRect s = Selection();
    const TShownRow top(s.Top);
    const TExStringGridPrivate::TShownRange first = p->shownRange(TShownCol(s.Left), top);
    const TExStringGridPrivate::TShownRange last = p->shownRange(TShownCol(s.Right), top);
    return selectedLines(s.Left, s.Right, IsMergedCell(first.BaseCol.Value, first.Top.Value), first.Left.Value,
                         first.Right.Value, last.Right.Value);
}

int TExStringGrid::SelectedRow(int Index) {
    if (p->MouseActions->DisjunctRowSelect()) {
        for (int r = 0, seen = 0; r < static_cast<int>(p->FRowSelect.size()); ++r)
            if (p->FRowSelect[static_cast<size_t>(r)] && seen++ == Index) return r;
        return -1;
    }
    const TGridRect s = normalised(Selection());
    return s.Top + Index <= s.Bottom ? s.Top + Index : -1;
}

void TExStringGridPrivate::markModified(TShownRow ARow) { q.SetRowModified(real(ARow).Value, true); }

// The row check box marks the row it stands on, which stays its own when rows hide.
bool TExStringGridPrivate::selectMarksByRealRow() const {
    return MouseActions->RowSelectPersistent || MouseActions->HotmailRowSelect();
}

int TExStringGridPrivate::rowSelectIndex(TShownRow ARow) const {
    return selectMarksByRealRow() ? real(ARow).Value : ARow.Value;
}

TShownRow TExStringGridPrivate::rowOfSelectIndex(int Index) const {
    if (!selectMarksByRealRow()) return TShownRow(Index);
    return q.IsHiddenRow(Index) ? TShownRow(-1) : shown(TRealRow(Index));
}

void TExStringGridPrivate::selectOnly(TShownRow ARow) {
    q.ClearRowSelect();
    q.SetRowSelect(rowSelectIndex(ARow), true);
}

void TExStringGridPrivate::clearShownRect(TShownCol From, TShownCol To, TShownRow Top, TShownRow Bottom) {
    // Read as shown, the columns are emptied and told in one go, the hidden ones inside skipped.
    const TColumnsRead shownColumns(q, true);
    q.ClearRect(From.Value, Top.Value, To.Value, Bottom.Value);
    // A range whose base column is hidden keeps its text there: the cell standing for it clears it.
    for (TShownRow r = Top; r <= Bottom; ++r)
        for (TShownCol c = From; c <= To; ++c)
            if (const TShownRange range = shownRange(c, r); range.startsAt(c, r) && q.IsHiddenColumn(range.BaseCol.Value))
                setGridCell(range.BaseCol, range.Top, QString());
}

void ClearPickedRows(TExStringGrid& Grid, bool MarkModified) { ClearPickedRows(Grid, MarkModified, 0, Grid.RowCount() - 1); }

void ClearPickedRows(TExStringGrid& Grid, bool MarkModified, int Top, int Bottom) {
    TExStringGridPrivate& d = TExStringGridPrivate::of(Grid);
    const TShownCol left(Grid.FixedCols()), right(Grid.ColCount() - 1 - VisibleFixedRightCols(Grid));
    for (TShownRow r(std::max(Top, Grid.FixedRows())); r.Value <= Bottom && r.Value < Grid.RowCount(); ++r) {
        if (!d.rowSelectedShown(r)) continue;
        d.clearShownRect(left, right, r, r);
        if (MarkModified) d.markModified(r);
    }
}

bool TExStringGridPrivate::colSelected(TShownCol ACol) const {
    return ACol.Value >= 0 && ACol.Value < static_cast<int>(FColSelect.size()) && FColSelect[static_cast<size_t>(ACol.Value)];
}

namespace {
// The cells picked one by one in columns from At on move by Shift columns; those in column At
// go when Shift is negative.
void shiftCellPicks(TIntList& Cells, int At, int Shift) {
    for (int i = Cells.Count() - 1; i >= 0; --i) {
        const auto code = static_cast<uint32_t>(Cells.GetInteger(i));
        const int col = static_cast<int>(code & 0xFFFF), row = static_cast<int>(code >> 16);
        if (col == At && Shift < 0) Cells.Delete(i);
        else if (col >= At) Cells.SetInteger(i, cellCode(col + Shift, row));
    }
}
}  // namespace

void TExStringGridPrivate::dropColPick(TShownCol ACol) {
    if (ACol.Value >= 0 && ACol.Value < static_cast<int>(FColSelect.size())) FColSelect.erase(FColSelect.begin() + ACol.Value);
    shiftCellPicks(*FSelectedCells, ACol.Value, -1);
}

void TExStringGridPrivate::makeRoomForColPick(TShownCol ACol) {
    if (ACol.Value >= 0 && ACol.Value < static_cast<int>(FColSelect.size())) FColSelect.insert(FColSelect.begin() + ACol.Value, false);
    shiftCellPicks(*FSelectedCells, ACol.Value, 1);
}

bool TExStringGridPrivate::rowSelected(int ARow) const {
    return ARow >= 0 && ARow < static_cast<int>(FRowSelect.size()) && FRowSelect[static_cast<size_t>(ARow)];
}

void TExStringGridPrivate::putRowPick(int Index, bool Value) {
    if (Index < 0) return;
    if (static_cast<int>(FRowSelect.size()) <= Index) FRowSelect.resize(static_cast<size_t>(Index) + 1, false);
    FRowSelect[static_cast<size_t>(Index)] = Value;
    TIntList& selected = *FSelectedRows;
    if (!Value) selected.DeleteValue(Index);
    else if (!selected.HasValue(Index) && Index >= q.FixedRows()) selected.Add(Index);
}

void TExStringGrid::ClearSelectedCells() {
    SetSelection({FixedCols(), FixedRows(), FixedCols(), FixedRows()});
    p->FSelectedCells->Clear();
    TBaseGrid::Invalidate();
}

void TExStringGrid::ClearModifiedRows() {
    p->FModifiedRows->Clear();
    TBaseGrid::Invalidate();
}
