// Inserting and removing rows and columns, and removing or hiding them by selection.
#include "grid/stringgrid/data/row_column_store.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"

#include <algorithm>

namespace {
std::vector<int> rowRange(int From, int Count) {
    std::vector<int> rows;
    for (int r = From; r < From + Count; ++r) rows.push_back(r);
    return rows;
}
}  // namespace

void TExStringGrid::InsertRows(int RowIndex, int RCount, bool UpdateCellControls) {
    TGridRowColumnStore::InsertRows(*this, RowIndex, RCount, UpdateCellControls);
}

void TExStringGrid::RemoveRows(int RowIndex, int RCount) {
    // Rows past the end or a count of none remove nothing.
    if (RowIndex < 0 || RowIndex >= RowCount() || RCount <= 0) return;
    TRowRemoval how;
    how.DisjunctMovesRow = true;
    TGridRowColumnStore::RemoveRows(*this, rowRange(RowIndex, std::min(RCount, RowCount() - RowIndex)), how);
}

void TExStringGrid::RemoveRowsInternal(int ARow, int ACount) { DeleteRowRange(ARow, ACount, true); }

void TExStringGrid::DeleteRowRange(int ARow, int ACount, bool AdjustControls) {
    if (ARow < 0 || ARow >= RowCount() || ACount <= 0) return;
    ACount = std::min(ACount, RowCount() - ARow);
    // The hidden rows after the removed ones move up whatever becomes of the controls: left where
    // they were, they would come back lower than their neighbours and take other rows' marks.
    TGridRowColumnStore::RemoveRows(*this, rowRange(ARow, ACount), {true, AdjustControls, true});
}

// The rows' records and controls stay: the caller holds the rows elsewhere, and puts them back
// with InsertRows, which moves the hidden rows down again.
void TExStringGrid::RemoveRowsEx(int RowIndex, int RCount) {
    if (RowIndex < 0 || RowIndex >= RowCount() || RCount <= 0) return;
    RCount = std::min(RCount, RowCount() - RowIndex);
    TGridRowColumnStore::RemoveRows(*this, rowRange(RowIndex, RCount), {false, false, true, true, false});
}

void TExStringGridPrivate::removeRowList(const std::vector<int>& Rows) {
    TGridRowColumnStore::RemoveRows(q, Rows, {});
}

// The sort stays on the column it was on; with that column taken out, no column is sorted.
void TExStringGrid::InsertCols(int ColIndex, int CCount) {
    TGridRowColumnStore::InsertCols(*this, ColIndex, CCount);
    if (int& sorted = p->SortSettings->Column; CCount > 0 && sorted >= std::max(ColIndex, 0)) sorted += CCount;
}

void TExStringGrid::RemoveCols(int ColIndex, int CCount) {
    const int total = TotalColCount();
    TGridRowColumnStore::RemoveCols(*this, ColIndex, CCount);
    if (ColIndex < 0 || ColIndex >= total || CCount <= 0) return;
    CCount = std::min(CCount, total - ColIndex);
    if (int& sorted = p->SortSettings->Column; sorted >= ColIndex + CCount) sorted -= CCount;
    else if (sorted >= ColIndex) sorted = -1;
}

// ---- by selection

namespace {
TGridRect normalised(TGridRect r) {
    if (r.Top > r.Bottom) std::swap(r.Top, r.Bottom);
    if (r.Left > r.Right) std::swap(r.Left, r.Right);
    return r;
}

// The normal rows that are (not) selected: by the disjunct row flags or the selection rectangle.
std::vector<int> normalRows(TExStringGrid& Grid, bool Selected) {
    const TMouseActions& mouse = Grid.MouseActions();
    const TGridRect s = normalised(Grid.Selection());
    std::vector<int> rows;
    for (int r = Grid.FixedRows(); r < Grid.RowCount() - Grid.FixedFooters(); ++r) {
        const bool selected = mouse.DisjunctRowSelect()
                                  ? TExStringGridPrivate::of(Grid).rowSelectedShown(TShownRow(r))
                                  : r >= s.Top && r <= s.Bottom;
        if (selected == Selected) rows.push_back(r);
    }
    return rows;
}
}  // namespace

void TExStringGrid::RemoveSelectedRows() {
    if (p->MouseActions->DisjunctRowSelect()) {
        p->removeRowList(normalRows(*this, true));
        ClearRowSelect();
        return;
    }
    const TGridRect s = normalised(Selection());
    // With no normal row left (a filter no row passes) the selection stands on a header row,
    // which is not the user's to remove.
    const int top = std::max(s.Top, FixedRows());
    if (s.Bottom >= top) RemoveRows(top, s.Bottom - top + 1);
}

void TExStringGrid::RemoveUnSelectedRows() {
    p->removeRowList(normalRows(*this, false));
    if (p->MouseActions->RowSelectPersistent) SelectRows(FixedRows(), RowCount() - FixedFooters() - FixedRows());
    else ClearRowSelect();
}

namespace {
// Hides the rows one at a time by their real rows, from the bottom so the others keep theirs.
void hideRows(TExStringGrid& Grid, const std::vector<int>& Rows) {
    std::vector<TRealRow> reals;
    for (int r : Rows) reals.push_back(TExStringGridPrivate::of(Grid).real(TShownRow(r)));
    for (auto it = reals.rbegin(); it != reals.rend(); ++it) Grid.HideRow(it->Value);
}
}  // namespace

void TExStringGrid::HideSelectedRows() { hideRows(*this, normalRows(*this, true)); }
void TExStringGrid::HideUnSelectedRows() { hideRows(*this, normalRows(*this, false)); }

// The shown columns From..To, right to left; hidden columns among them stay.
void TExStringGridPrivate::removeShownCols(TShownCol From, TShownCol To) {
    for (TShownCol c = To; c >= From; c = c - 1) q.RemoveCols(real(c).Value, 1);
}

namespace {
// The shown columns picked (or not) in disjunct column selection, right to left; RemoveCols drops
// the selection entries of the columns it removes.
void removePickedCols(TExStringGrid& Grid, bool Picked) {
    TExStringGridPrivate& d = TExStringGridPrivate::of(Grid);
    for (TShownCol c(Grid.ColCount() - 1); c.Value >= Grid.FixedCols(); c = c - 1)
        if (d.colSelected(c) == Picked) d.removeShownCols(c, c);
}
}  // namespace

void TExStringGrid::RemoveSelectedCols() {
    if (!p->MouseActions->DisjunctColSelect()) {
        const TGridRect s = normalised(Selection());
        p->removeShownCols(TShownCol(s.Left), TShownCol(s.Right));
        return;
    }
    removePickedCols(*this, true);
}

void TExStringGrid::RemoveUnSelectedCols() {
    if (p->MouseActions->DisjunctColSelect()) {
        removePickedCols(*this, false);
    } else {
        const TGridRect s = normalised(Selection());
        p->removeShownCols(TShownCol(s.Right + 1), TShownCol(ColCount() - 1));
        p->removeShownCols(TShownCol(FixedCols()), TShownCol(s.Left - 1));
    }
    ClearColSelect();
}
