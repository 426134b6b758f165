// Counts, fixed rows and columns, sizes, the current cell and scrolling into view. Indexes are
// display indexes.
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "grid/stringgrid/model/shown_fixed_columns.h"

#include <algorithm>
#include <climits>

// ---- counts

namespace {
// The columns a lower count cuts off keep their cells beyond it, for a count that grows again. A
// hidden column past them goes with them: no shown column is left before it to give it a place.
void leaveHiddenColsPastCount(TExStringGridPrivate& p) {
    THiddenColumns& hidden = p.FHiddenCols;
    for (int c = hidden.Size() - 1; c >= 0 && hidden.Count() > 0; --c) {
        if (!hidden.IsHidden(c)) continue;
        if (hidden.RealToDispl(c) <= p.q.ColCount()) break;
        hidden.SetHidden(c, false);
    }
}

// Likewise a row hidden past the rows a count of Value cuts off, by range or by a row list: it goes
// back among their cells (before the footer row, which stays last), beyond the count.
void leaveHiddenRowsPastCount(TExStringGridPrivate& p, int Value) {
    const THiddenRows& items = p.FGridItems;
    const int last = Value - (p.footerRowShown() ? 1 : 0);
    std::vector<int> found;
    for (int i = 0; i < items.Count(); ++i)
        if (const int idx = items.Idx(i); idx - items.CountBelow(idx) > last) found.push_back(i);
    if (found.empty()) return;
    std::sort(found.begin(), found.end(), [&](int a, int b) { return items.Idx(a) < items.Idx(b); });
    const bool showModified = p.ShowModified->Enabled;
    p.ShowModified->Enabled = false;
    p.showHeldRows(found, true);
    p.ShowModified->Enabled = showModified;
    p.cellControlsUpdate(false);
}
}  // namespace

void TExStringGrid::SetColCount(int Value) {
    if (Value <= Col()) HideInplaceEdit();
    TBaseGrid::SetColCount(Value);
    leaveHiddenColsPastCount(*p);
    if (p->FFixedColsMin < ColCount() && FixedColAlways && TBaseGrid::FixedCols() != p->FFixedColsMin)
        TBaseGrid::SetFixedCols(p->FFixedColsMin);
    p->FMaxColCount = std::max(p->FMaxColCount, ColCount());
    SetBounds(Left(), Top(), Width(), Height());
    ScrollBarAlwaysUpdate(false);
}

void TExStringGrid::SetRowCount(int Value) {
    // An open edit goes into its cell before its row goes, or before the footer row lands on it.
    if (Value <= Row() + (p->footerRowShown() ? 1 : 0)) HideInplaceEdit();
    leaveHiddenRowsPastCount(*p, Value);
    const int old = RowCount();
    const int footerHeight = p->footerRowShown() && old > 0 ? RowHeights(old - 1) : -1;
    if (RowCount() == FixedRows() && FixedRowAlways && p->FSelHidden) UnHideSelection();
    TBaseGrid::SetRowCount(Value);
    if (p->FFixedRowsMin < RowCount() && FixedRowAlways && TBaseGrid::FixedRows() != p->FFixedRowsMin)
        TBaseGrid::SetFixedRows(p->FFixedRowsMin);
    p->rowsChanged();
    ScrollBarAlwaysUpdate(false);
    if (p->footerRowShown() && RowCount() != old) {
        p->moveFooterRow(old - 1, RowCount() - 1);
        // The footer's row keeps its height; the row it leaves is a new one.
        if (footerHeight >= 0 && RowCount() > 0) {
            if (old < RowCount()) SetRowHeights(old - 1, DefaultRowHeight());
            SetRowHeights(RowCount() - 1, footerHeight);
        }
        p->leaveFooterRow();
        CalcFooter(-1);
    }
}

void TExStringGridPrivate::moveFooterRow(int From, int To) {
    if (From < 0 || To < 0) return;
    // The row the footer lands on is the footer's now: what it held goes with its records.
    q.FreeCellProperties(0, To, INT_MAX, To);
    q.PutRowCells(To, q.TakeRowCells(From));
}

void TExStringGridPrivate::rowsChanged() {
    // Rows added under a filter no row passed: the header rows it held fixed stay fixed, above
    // the new rows, though the grid beneath could keep only the ones before its last row.
    const int before = q.FNormalRowCount;
    if (FFilterLevel > 0 && before <= FFilterFixedRows && q.RowCount() > before) {
        const int held = std::min(FFilterFixedRows, q.RowCount() - 1);
        if (q.TBaseGrid::FixedRows() < held) q.TBaseGrid::SetFixedRows(held);
    }
    FMaxRowCount = std::max(FMaxRowCount, q.RowCount());
    q.FNormalRowCount = q.RowCount();
}

int TExStringGrid::FixedCols() const {
    const int fixed = TBaseGrid::FixedCols();
    return fixed == 0 && FixedColAlways ? 1 : fixed;
}

int TExStringGrid::FixedRows() const {
    // A filter no row passes leaves every header row fixed, though the grid beneath keeps one
    // normal row: else the last header row read as data, to edit, sort or filter away.
    if (p->FFilterLevel > 0 && RowCount() <= p->FFilterFixedRows) return RowCount();
    const int fixed = TBaseGrid::FixedRows();
    return fixed == 0 && FixedRowAlways ? 1 : fixed;
}

void TExStringGrid::SetFixedCols(int Value) {
    TBaseGrid::SetFixedCols(Value >= ColCount() && FixedColAlways ? ColCount() - 1 : Value);
    if (!IsLoading()) p->FFixedColsMin = Value;
}

void TExStringGrid::SetFixedRows(int Value) {
    TBaseGrid::SetFixedRows(Value >= RowCount() && FixedRowAlways ? RowCount() - 1 : Value);
    if (!IsLoading()) p->FFixedRowsMin = Value;
    // Header rows set anew are the grid's own: none held back for rows to show.
    p->FRangeFixedRows = 0;
}

// ---- sizes

void TExStringGrid::SetDefaultRowHeight(int Value) {
    TBaseGrid::SetDefaultRowHeight(Value);
    p->FloatingFooter->SetHeight(Value);
}

int TExStringGrid::FixedColWidth() const { return ColWidths(0); }

void TExStringGrid::SetFixedColWidth(int Value) {
    if (IsLoading() || Value == DefaultColWidth()) return;
    for (int c = 0; c < FixedCols(); ++c) SetColWidths(c, Value);
}

int TExStringGrid::FixedRowHeight() const { return p->FFixedRowHeight; }

void TExStringGrid::SetFixedRowHeight(int Value) {
    p->FFixedRowHeight = Value;
    if (IsLoading()) return;
    if (Value == DefaultRowHeight()) SetDefaultRowHeight(Value);
    else
        for (int r = 0; r < FixedRows(); ++r) SetRowHeights(r, Value);
}

int TExStringGrid::FixedFooters() const { return p->FFixedFooters; }
void TExStringGrid::SetFixedFooters(int Value) { p->setAndRepaint(p->FFixedFooters, Value); }
int TExStringGrid::FixedRightCols() const { return p->FFixedRightCols; }
void TExStringGrid::SetFixedRightCols(int Value) { p->setAndRepaint(p->FFixedRightCols, Value); }

// ---- current cell, top row and selection

namespace {
// With no normal row left (a filter no row passes keeps every header row fixed) the first normal
// row asked for is the last row, where the grid beneath keeps its current cell.
int rowInGrid(const TExStringGrid& Grid, int ARow) {
    return ARow == Grid.FixedRows() && ARow >= Grid.RowCount() ? Grid.RowCount() - 1 : ARow;
}
}  // namespace

void TExStringGrid::SetCol(int Value) {
    if (!p->mayLeaveTextEdit(Value, Row())) return;
    TBaseGrid::SetCol(Value);
    // The other grid follows through the platform's own setter, so two grids that follow
    // each other do not call back and forth.
    if (TStringGrid* other = p->SyncGrid->Grid(); other && p->SyncGrid->SelectionColumn) other->TStringGrid::SetCol(Col());
}

void TExStringGrid::SetRow(int Value) {
    Value = rowInGrid(*this, Value);
    if (!p->mayLeaveTextEdit(Col(), Value)) return;
    if (Col() < 0 || Col() >= ColCount()) MoveColRow(FixedCols(), Value, true, true);
    TBaseGrid::SetRow(Value);
    if (Row() != p->FOldRowSel && OnRowUpdate) {
        OnRowUpdate(this, p->FOldRowSel, Row());
        p->FOldRowSel = Row();
    }
    if (p->MouseActions->DisjunctRowSelect()) UpdateRowSelect(false);
    if (TStringGrid* other = p->SyncGrid->Grid(); other && p->SyncGrid->SelectionRow) other->TStringGrid::SetRow(Row());
    if (Value == RowCount() - 1 && p->SearchFooter->Visible()) ScrollLastRowAboveSearchPanel();
}

void TExStringGrid::SetTopRow(int Value) {
    if (Value >= FixedRows() && Value < RowCount()) TBaseGrid::SetTopRow(Value);
}

void TExStringGrid::SetSelection(const TGridRect& Asked) {
    TGridRect Value = Asked;
    Value.Top = rowInGrid(*this, Value.Top);
    Value.Bottom = rowInGrid(*this, Value.Bottom);
    // Code moving the current cell off an open text edit ends it on its own cell first, as a move by
    // keys does: the editor must not go on over one cell while another is current. A control
    // editor is left to its owner, which may rebuild rows while its list is open.
    if (!p->mayLeaveTextEdit(Value.Left, Value.Top)) return;
    const int oldRow = Row();
    TBaseGrid::SetSelection(Value);
    // The row indicator in column 0, and a preview of the current row in the footer strip,
    // follow the current row.
    if (Row() != oldRow) {
        p->repaintRowIndicator(oldRow);
        if (p->previewShown()) UpdateFooter();
    }
    if (p->ActiveCellShow) {
        InvalidateGridRect({0, 0, ColCount() - 1, 0});
        InvalidateGridRect({0, 0, 0, RowCount() - 1});
    }
    if (ActiveRowShow()) {
        const int bottom = Selection().Bottom;
        InvalidateGridRect({0, bottom, ColCount() - 1, bottom});
    }
}

void TExStringGrid::UpdateEditMode() { SelectCell(Col(), Row()); }

void TExStringGrid::ScrollInView(int ColIndex, int RowIndex) {
    if (ColIndex >= ColCount() || RowIndex >= RowCount()) return;
    int l = LeftCol(), t = TopRow();
    if (ColIndex < LeftCol() || ColIndex >= LeftCol() + VisibleColCount()) {
        SetCol(ColIndex);
        l = std::max(ColIndex - VisibleColCount() / 2, FixedCols());
    }
    if (RowIndex < TopRow() || RowIndex >= TopRow() + VisibleRowCount()) {
        SetRow(RowIndex);
        t = std::max(RowIndex - VisibleRowCount() / 2, FixedRows());
    }
    l = std::min(l, ColCount() - VisibleColCount() + 1);
    if (FixedCols() + VisibleColCount() < ColCount()) SetLeftCol(l);
    t = std::min(t, RowCount() - VisibleRowCount() + 1);
    if (FixedRows() + VisibleRowCount() < RowCount()) SetTopRow(t);
}

void TExStringGrid::ScreenToCell(TPoint pt, int& ACol, int& ARow) const {
    const TPoint client = ScreenToClient(pt);
    MouseToCell(client.X, client.Y, ACol, ARow);
}

TGridRect TExStringGrid::GetUsedCells() {
    // By shown columns, each read where it is stored.
    TGridRect used{-1, -1, -1, -1};
    for (TShownRow row(0); row.Value < RowCount(); ++row)
        for (TShownCol col(0); col.Value < ColCount(); ++col) {
            if (p->cellEx(p->real(col), row).isEmpty()) continue;
            const int c = col.Value, r = row.Value;
            if (used.Left < 0) used = {c, r, c, r};
            used = {std::min(used.Left, c), std::min(used.Top, r), std::max(used.Right, c), std::max(used.Bottom, r)};
        }
    return used.Left < 0 ? TGridRect{} : used;
}

// ---- the ranges the exporters write

int TExStringGrid::SaveStartCol() const { return SaveFixedCells || SaveFixedCols ? 0 : FixedCols(); }
int TExStringGrid::SaveEndCol() const { return SaveFixedCells || SaveFixedCols ? ColCount() - 1 : ColCount() - VisibleFixedRightCols(*this) - 1; }
int TExStringGrid::SaveColCount() const { return SaveEndCol() - SaveStartCol() + 1; }
int TExStringGrid::SaveStartRow() const { return SaveFixedCells || SaveFixedRows ? 0 : FixedRows(); }
int TExStringGrid::SaveEndRow() const { return SaveFixedCells || SaveFixedRows ? RowCount() - 1 : RowCount() - FixedFooters() - 1; }
int TExStringGrid::SaveRowCount() const { return SaveEndRow() - SaveStartRow() + 1; }
