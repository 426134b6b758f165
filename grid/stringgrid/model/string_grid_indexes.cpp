// Real and display indexes: hidden columns and rows, the mappings between both kinds of index,
// selection hiding, the recorded column order and the sort cross-reference.
//
// Rows hidden by range (HideRows and its kin) and rows hidden by row lists (filter levels) are
// kept apart: UnHideRows and UnHideRowsAll show the first kind, UnHideRowList the newest level
// of the second. Both kinds keep real indexes, so the mappings count them alike.
#include "grid/stringgrid/data/hidden_row_merges.h"
#include "grid/stringgrid/data/row_column_store.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "grid/stringgrid/model/owned_settings.h"

#include <algorithm>
#include <type_traits>

// Neither kind of index is taken for the other, nor made from a bare number without saying which.
static_assert(!std::is_constructible_v<TRealCol, TShownCol> && !std::is_constructible_v<TShownCol, TRealCol>);
static_assert(!std::is_constructible_v<TRealRow, TShownRow> && !std::is_constructible_v<TShownRow, TRealRow>);
static_assert(!std::is_convertible_v<int, TRealCol> && !std::is_convertible_v<int, TShownCol>);

// ---- mappings

int TExStringGrid::RealColIndex(int ACol) const { return p->FHiddenCols.DisplToReal(ACol); }
int TExStringGrid::DisplColIndex(int ACol) { return p->FHiddenCols.RealToDispl(ACol); }
int TExStringGrid::RealToDisplCol(int ACol) const { return p->FHiddenCols.RealToDispl(ACol); }
int TExStringGrid::RealRowIndex(int ARow) const { return p->FGridItems.DisplToReal(ARow); }
int TExStringGrid::DisplRowIndex(int ARow) const { return p->FGridItems.RealToDispl(ARow); }
bool TExStringGrid::IsHiddenColumn(int Colindex) const { return p->FHiddenCols.IsHidden(Colindex); }
int TExStringGrid::NumHiddenColumns() const { return p->FHiddenCols.Count(); }
int TExStringGrid::TotalColCount() const { return ColCount() + p->FHiddenCols.Count(); }
bool TExStringGrid::IsHiddenRow(int Rowindex) const { return p->FGridItems.IsHidden(Rowindex); }
int TExStringGrid::NumHiddenRows() const { return p->FGridItems.Count(); }
int TExStringGrid::TotalRowCount() const { return RowCount() + NumHiddenRows(); }
std::vector<TRealCol> TExStringGridPrivate::realCols(TShownCol From, TShownCol To) const {
    std::vector<TRealCol> cols;
    for (TShownCol c = From; c <= To; ++c) cols.push_back(real(c));
    return cols;
}

TExStringGridPrivate::TShownRange TExStringGridPrivate::shownRange(TShownCol ACol, TShownRow ARow) const {
    const TRealCol col = real(ACol);
    const TPoint base = q.BaseCell(col.Value, ARow.Value), span = q.CellSpan(col.Value, ARow.Value);
    return {TRealCol(base.X), TShownRow(base.Y), TShownRow(base.Y + span.Y), shown(TRealCol(base.X)),
            lastShownUpTo(TRealCol(base.X + span.X))};
}

TExStringGridPrivate::TCellAt TExStringGridPrivate::rangeCell(TRealCol ACol, TShownRow ARow) const {
    const TCellAt base = baseCell(ACol, ARow);
    if (!q.IsHiddenColumn(base.Col.Value) || q.IsHiddenColumn(ACol.Value)) return base;
    const TShownRange range = shownRange(shown(ACol), ARow);
    return {real(range.Left), range.Top};
}

bool TExStringGrid::IsIgnoredColumn(int ACol) const { return p->IgnoreColumns->HasValue(ACol); }

int TExStringGrid::AllColWidths(int ACol) const {
    return IsHiddenColumn(ACol) ? p->FHiddenCols.Width(ACol) : ColWidths(RealToDisplCol(ACol));
}

void TExStringGrid::SetAllColWidths(int ACol, int Value) {
    p->FHiddenCols.SetWidth(ACol, Value);
    const int d = RealToDisplCol(ACol);
    if (!IsHiddenColumn(ACol) && d >= 0 && d < ColCount()) SetColWidths(d, Value);
}

// ---- columns

// Only columns 0 .. 511 can be hidden.
void TExStringGrid::HideColumns(int FromCol, int ToCol) { p->hideColumns(FromCol, std::min(ToCol, THiddenColumns::MaxColumns - 1)); }

// Also past 511, for a column that stood hidden there: a state taken from a grid comes back whole.
void TExStringGridPrivate::hideColumns(int FromCol, int ToCol) {
    // A refused value keeps its edit on its cell: the columns stay.
    if (!editPutAwayBeforeCellsMove()) return;
    THiddenColumns& hidden = FHiddenCols;
    for (int c = std::max(FromCol, 0); c <= ToCol; ++c) {
        if (hidden.IsHidden(c) || c >= q.TotalColCount() || q.ColCount() <= 1) continue;
        // The display columns after it take its place, each with its width.
        const int d = q.RealToDisplCol(c);
        const int width = q.ColWidths(d);
        for (int k = d; k < q.ColCount() - 1; ++k) q.SetColWidths(k, q.ColWidths(k + 1));
        THeldStandIns standIns(q);
        MergesLeavingColumn(q, c);
        dropColPick(TShownCol(d));
        hidden.SetHidden(c, true);
        hidden.SetWidth(c, width);
        standIns.Follow();
        if (q.Col() == q.ColCount() - 1 && q.Col() > 0) q.SetCol(q.Col() - 1);
        q.SetColCount(q.ColCount() - 1);
    }
    q.TBaseGrid::Invalidate();
    // A range whose first column went now starts at its next shown cell, which counts in the footer.
    q.CalcFooter(-1);
}

void TExStringGrid::UnHideColumns(int FromCol, int ToCol) {
    // A refused value keeps its edit on its cell: the columns stay hidden.
    if (!p->editPutAwayBeforeCellsMove()) return;
    THiddenColumns& hidden = p->FHiddenCols;
    // A column hidden past 511 shows again as any other.
    for (int c = std::max(FromCol, 0); c <= ToCol && c < hidden.Size(); ++c) {
        if (!hidden.IsHidden(c)) continue;
        THeldStandIns standIns(*this);
        // Past 511 its entry goes with the mark.
        const int width = hidden.Width(c);
        hidden.SetHidden(c, false);
        SetColCount(ColCount() + 1);
        const int d = RealToDisplCol(c);
        for (int k = ColCount() - 1; k > d; --k) SetColWidths(k, ColWidths(k - 1));
        SetColWidths(d, width);
        p->makeRoomForColPick(TShownCol(d));
        MergesRegainingColumn(*this, c);
        standIns.Follow();
    }
    TBaseGrid::Invalidate();
    CalcFooter(-1);
}

void TExStringGrid::UnHideColumnsAll() { UnHideColumns(0, ColCount() + NumHiddenColumns()); }

// ---- whole rows in and out of the store

// The cells and height of a display row, taken out of the grid's store.
THeldRow TExStringGridPrivate::takeRow(int DisplRow) {
    THeldRow held;
    held.Cells = q.TakeRowCells(DisplRow);
    // The cells of every real column, also those beyond the ones in use.
    held.Cells.resize(std::max(static_cast<size_t>(q.TotalColCount()), held.Cells.size()));
    held.Height = q.RowHeights(DisplRow);
    return held;
}

// Item is the index of the hidden row's entry.
void TExStringGridPrivate::restoreRow(int Item, int DisplRow) {
    THiddenRows& items = FGridItems;
    q.PutRowCells(DisplRow, items.TakeCells(Item));
    // Most rows come back at the height a new row has; setting it again would lay the scroll
    // bars out once per row.
    const int height = items.Height(Item);
    if (q.RowHeights(DisplRow) != height) q.SetRowHeights(DisplRow, height);
}

namespace {
// Keeps at least one display row: the grid never runs out of rows.
void keepOneRow(std::vector<int>& rows, int rowCount) {
    if (static_cast<int>(rows.size()) >= rowCount) rows.resize(static_cast<size_t>(std::max(rowCount - 1, 0)));
}

// A shown footer row stays the last row: rows coming back below it (hidden before it showed) go
// in right before it. Places ascend and count all rows in; returns how many moved up one.
int keepFooterLast(std::vector<int>& Places, int RowCount, bool FooterRow) {
    if (!FooterRow) return 0;
    const int total = RowCount + static_cast<int>(Places.size());
    int moved = 0;
    for (auto place = Places.rbegin(); place != Places.rend() && *place == total - 1 - moved; ++place, ++moved) --*place;
    return moved;
}

// Rows held from below the footer row (real FooterRow), up to real LastMoved, went in before it:
// the rows from there still hidden now lie between them and the footer row, and what they keep
// of their ranges stops before it. Gone are the entries put back, ascending.
void keepHeldRangesOffFooter(THiddenRows& Items, const std::vector<int>& Gone, int FooterRow, int LastMoved) {
    for (int i = 0; i < Items.Count(); ++i) {
        const int idx = Items.Idx(i);
        if (idx <= FooterRow || idx >= LastMoved || std::binary_search(Gone.begin(), Gone.end(), i)) continue;
        for (THeldMerge& m : Items.Merges(i)) m.Below = std::min(m.Below, LastMoved - 1 - idx);
    }
}
}  // namespace

// Found are entries in order of their rows; they go once their rows are back in view.
void TExStringGridPrivate::showHeldRows(const std::vector<int>& Found, bool ShowControls) {
    THiddenRows& items = FGridItems;
    std::vector<int> places = items.PlacesOf(Found);
    const bool footerShown = footerRowShown();
    const int footerRow = footerShown ? real(TShownRow(q.RowCount() - 1)).Value : -1;
    const size_t moved = static_cast<size_t>(keepFooterLast(places, q.RowCount(), footerShown));
    // Only the rows put back go: an entry of another level still holds a row of the grid.
    std::vector<int> gone = Found;
    std::sort(gone.begin(), gone.end());
    if (moved > 0) keepHeldRangesOffFooter(items, gone, footerRow, items.Idx(Found.back()));
    TRowsComingBack merges(q, places);
    q.InsertRowsAt(places);
    for (size_t j = 0; j < Found.size(); ++j) {
        restoreRow(Found[j], places[j]);
        if (ShowControls && q.HasCellProperties(1, places[j]))
            if (TControl* control = q.GetCellProperties(1, places[j])->Control()) control->Show();
        // A row held from below the footer row lands one row above where its index says; rows
        // below it still hidden stay behind the footer row, out of its ranges.
        if (const size_t last = Found.size() - 1; j + moved > last)
            merges.Cut(TRealRow(items.Idx(Found[j]) - 1), items.Merges(Found[j]), static_cast<int>(last - j));
        else
            merges.Cut(TRealRow(items.Idx(Found[j])), items.Merges(Found[j]));
    }
    merges.Landed();
    items.DeleteRange(gone);
    merges.Shown();
    rowsChanged();
}

// ---- rows hidden by range

void TExStringGrid::HideRows(int FromRow, int ToRow) {
    FromRow = std::max(FromRow, 0);
    std::vector<int> shown;
    // A shown footer row stays: it is no data row to hide.
    const int last = RowCount() - 1;
    const int footer = p->isFooterRow(last) ? RealRowIndex(last) : -1;
    for (int i = FromRow; i <= ToRow && i < TotalRowCount(); ++i)
        if (!IsHiddenRow(i) && i != footer) shown.push_back(i);
    keepOneRow(shown, RowCount());
    if (shown.empty() || !p->editPutAwayBeforeCellsMove()) return;
    THiddenRows& items = p->FGridItems;
    // The shown rows of the range follow each other on screen from d on.
    const int d = DisplRowIndex(FromRow);
    int pos = items.CountBelow(FromRow);
    if (HasCellProperties(1, d))
        if (TControl* control = GetCellProperties(1, d)->Control()) control->Hide();
    std::vector<int> rows;
    for (size_t k = 0; k < shown.size(); ++k) rows.push_back(d + static_cast<int>(k));
    TRowsLeavingView merges(*this, rows);
    for (size_t k = 0; k < shown.size(); ++k, ++pos) {
        items.Insert(pos);
        items.Hold(pos, p->takeRow(rows[k]));
        items.SetIdx(pos, shown[k]);
        items.Merges(pos) = merges.Cut(k);
    }
    const TRowsBefore before{Row(), TopRow(), FixedRows()};
    const int fixedBefore = TBaseGrid::FixedRows();
    DeleteRowsAt(rows);
    if (TBaseGrid::FixedRows() < fixedBefore) p->FRangeFixedRows = std::max(p->FRangeFixedRows, fixedBefore);
    merges.Gone();
    p->rowsChanged();
    // As removed rows: the current row keeps its index and the top row stays while that index
    // is still a normal row; else the last normal row takes it; with none left, no cell is current.
    TGridRowColumnStore::KeepCurrentRow(*this, before, false, false);
    CellControlsUpdate(false);
    // Without the hidden rows counted, the footer's figures change with the rows shown.
    CalcFooter(-1);
}

void TExStringGrid::HideRowsEx(int FromRow, int ToRow) {
    // The faster form of the range hiding starts at a shown row; rows of the range that are
    // hidden already are skipped, so that no other row's texts are taken for them.
    if (IsHiddenRow(FromRow)) return;
    const TRowsBefore before{Row(), TopRow(), FixedRows()};
    HideRows(FromRow, ToRow);
    // Rows taken out to be moved: a current row that no longer exists goes to the first normal
    // row, shown at the top.
    if (before.Row >= RowCount()) TGridRowColumnStore::KeepCurrentRow(*this, before, false, true);
}

void TExStringGrid::UnHideRow(int Rowindex) { UnHideRows(Rowindex, Rowindex); }

void TExStringGrid::UnHideRows(int FromRow, int ToRow) {
    THiddenRows& items = p->FGridItems;
    // The items hidden by range in the range, in order of their rows.
    std::vector<int> found;
    for (int i = 0; i < items.Count(); ++i)
        if (!items.FromRowList(i) && items.Idx(i) >= FromRow && items.Idx(i) <= ToRow) found.push_back(i);
    if (!found.empty() && p->editPutAwayBeforeCellsMove()) {
        std::stable_sort(found.begin(), found.end(), [&](int a, int b) { return items.Idx(a) < items.Idx(b); });
        const bool showModified = p->ShowModified->Enabled;
        p->ShowModified->Enabled = false;
        p->showHeldRows(found, true);
        p->ShowModified->Enabled = showModified;
        // The header rows the hiding took come back with the rows, as a filter's do.
        if (p->FRangeFixedRows > TBaseGrid::FixedRows() && p->FRangeFixedRows < RowCount()) {
            TBaseGrid::SetFixedRows(p->FRangeFixedRows);
            p->FRangeFixedRows = 0;
        }
        CalcFooter(-1);
    }
    CellControlsUpdate(false);
}

void TExStringGrid::UnHideRowsAll() {
    const THiddenRows& items = p->FGridItems;
    int lo = -1, hi = -1;
    for (int i = 0; i < items.Count(); ++i) {
        if (items.FromRowList(i)) continue;
        lo = lo < 0 ? items.Idx(i) : std::min(lo, items.Idx(i));
        hi = std::max(hi, items.Idx(i));
    }
    if (lo >= 0) UnHideRows(lo, hi);
}

// ---- rows hidden by row lists

void TExStringGrid::HideRowList(const TIntList& RowList) {
    std::vector<int> rows;
    rows.reserve(static_cast<size_t>(RowList.Count()));
    for (int i = 0; i < RowList.Count(); ++i) {
        const int r = RowList.GetInteger(i);
        if (r >= 0 && r < RowCount() && (rows.empty() || r > rows.back())) rows.push_back(r);
    }
    // A refused value keeps its edit on its cell: the rows stay.
    if (!rows.empty() && !p->editPutAwayBeforeCellsMove()) return;
    p->hideRowLevel(rows);
}

void TExStringGridPrivate::hideRowLevel(std::vector<int>& rows) {
    if (!rows.empty() && isFooterRow(rows.back())) rows.pop_back();
    keepOneRow(rows, q.RowCount());
    // An open edit goes into its cell before rows move under it, as with every hiding and showing.
    if (!rows.empty()) q.HideInplaceEdit();
    // Each item keeps the row's real index, so that rows of every level and rows hidden by
    // range share one numbering and each comes back in its own place.
    std::vector<int> reals;
    reals.reserve(rows.size());
    for (int r : rows) reals.push_back(q.RealRowIndex(r));
    THiddenRows& items = FGridItems;
    const int level = FFilterLevel;
    // The header rows a level leaves fixed, and hands back when it goes, are those of its own time.
    FFilterFixedRows = q.FixedRows();
    TRowsLeavingView merges(q, rows);
    const int first = items.Count();
    items.AddRange(reals, [&](size_t k) {
        THeldRow held = takeRow(rows[k]);
        held.Level = level;
        held.FromRowList = true;
        return held;
    });
    for (size_t k = 0; k < rows.size(); ++k)
        if (std::vector<THeldMerge> cut = merges.Cut(k); !cut.empty()) items.Merges(first + static_cast<int>(k)) = std::move(cut);
    ++FFilterLevel;
    q.DeleteRowsAt(rows);
    merges.Gone();
    rowsChanged();
    q.CellControlsUpdate(false);
    q.CalcFooter(-1);
}

void TExStringGrid::UnHideRowList() {
    THiddenRows& items = p->FGridItems;
    const int level = p->FFilterLevel - 1;
    std::vector<int> found;
    for (int i = 0; i < items.Count(); ++i)
        if (items.FromRowList(i) && items.Level(i) == level) found.push_back(i);
    if (level < 0 || found.empty() || !p->editPutAwayBeforeCellsMove()) return;
    if (Row() >= RowCount()) MoveColRow(FixedCols(), std::min(FixedRows(), RowCount() - 1), true, true);
    p->showHeldRows(found, false);
    CellControlsUpdate(false);
    CalcFooter(-1);
}

// ---- selection hiding

void TExStringGrid::HideSelection() {
    p->FOldSelection = Selection();
    PlaceSelectionOutside();
    p->FSelHidden = true;
}

void TExStringGrid::UnHideSelection() {
    p->FSelHidden = false;
    TGridRect r = p->FOldSelection;
    if (r.Top < RowCount() && r.Left < ColCount()) {
        r.Right = std::min(r.Right, ColCount() - 1);
        r.Bottom = std::min(r.Bottom, RowCount() - 1);
        SetSelection(r);
        return;
    }
    const int top = FixedRowAlways && FixedRows() == RowCount() ? 0 : FixedRows();
    const int left = FixedColAlways && FixedCols() == ColCount() ? 0 : FixedCols();
    SetSelection({left, top, left, top});
}

bool TExStringGrid::SelectionHidden() const { return p->FSelHidden; }

// ---- column order

namespace {

// The rows out of view keep their cells outside the store; their columns move as the shown ones did.
void moveHiddenRowsColumn(THiddenRows& hidden, int From, int To) {
    const auto from = static_cast<size_t>(From), to = static_cast<size_t>(To);
    if (from == to) return;
    for (int i = 0; i < hidden.Count(); ++i) {
        TGridCellStore::Row cells = hidden.TakeCells(i);
        if (std::min(from, to) < cells.size()) {
            if (std::max(from, to) >= cells.size()) cells.resize(std::max(from, to) + 1);
            MoveElement(cells, from, to);
        }
        hidden.Hold(i, {std::move(cells), hidden.Height(i), hidden.Level(i), hidden.FromRowList(i)});
    }
}

// A moved row takes a mark kept per row (modified, disabled, picked) to where it went, and the
// rows it passed take theirs one place along; a hidden row among them keeps its place and its mark.
// Key gives the index a shown row's mark is kept by.
template <class Key, class Get, class Set>
void moveRowMark(int From, int To, Key key, Get get, Set set) {
    if (From == To) return;
    const int step = From < To ? 1 : -1;
    const auto moved = get(key(From));
    for (int r = From; r != To; r += step) set(key(r), get(key(r + step)));
    set(key(To), moved);
}

void moveRowMarks(TExStringGridPrivate& p, int From, int To) {
    const auto real = [&p](int ARow) { return p.real(TShownRow(ARow)).Value; };
    for (TIntList* marks : {p.FModifiedRows.get(), p.FEnabledRows.get()}) {
        if (marks->Count() == 0) continue;
        const auto get = [marks](int stored) { return stored < marks->Count() ? marks->GetInteger(stored) : 0; };
        const auto set = [marks](int stored, int value) {
            while (marks->Count() <= stored) marks->Insert(marks->Count(), 0);
            marks->SetInteger(stored, value);
        };
        moveRowMark(From, To, real, get, set);
    }
    moveRowMark(From, To, [&p](int ARow) { return p.rowSelectIndex(TShownRow(ARow)); },
                [&p](int Index) { return p.rowSelected(Index); }, [&p](int Index, bool Value) { p.putRowPick(Index, Value); });
}

} // namespace

void TExStringGrid::SetColumnOrder() {
    TIntList& order = *p->FColumnOrder;
    order.Clear();
    // The entries name stored columns, and a move names them by their stored indexes: a column
    // out of view needs its entry too, or a move to or past it is lost.
    for (int c = 0; c < TotalColCount(); ++c) order.Insert(c, c);
}

void TExStringGrid::ColumnMoved(int FromIndex, int ToIndex) {
    // Moving a column first records the order when none is.
    TIntList& order = *p->FColumnOrder;
    if (order.Count() == 0) SetColumnOrder();
    const int from = RealColIndex(FromIndex), to = RealColIndex(ToIndex);
    MergesShowingInMovedColumnOnly(*this, from, to);
    if (from < order.Count() && to < order.Count()) {
        const int entry = order.GetInteger(from);
        order.Delete(from);
        order.Insert(to, entry);
    }
    // A hidden column the move pushes on past 511 stays hidden there.
    if (NumHiddenColumns() > 0) p->FHiddenCols.Move(from, to);
    if (EnhRowColMove) p->ColMoveFlg = true;
    p->FLineMoved = true;
    TStandInsAcrossColumnMove standIns(*this);
    TBaseGrid::ColumnMoved(from, to);
    moveHiddenRowsColumn(p->FGridItems, from, to);
    p->shiftCellControls(TRealCol(from), TRealCol(to));
    // The sort, and the merged ranges kept for hidden columns and rows, stay on the columns they were on.
    auto follow = [from, to](int column) {
        if (column == from) return to;
        if (from < column && column <= to) return column - 1;
        if (to <= column && column < from) return column + 1;
        return column;
    };
    HeldMergesFollowColumns(*this, follow, follow);
    standIns.Follow(follow);
    p->SortSettings->Column = follow(p->SortSettings->Column);
    if (p->FSortXRefMoves >= 0) p->FSortXRefMoves = follow(p->FSortXRefMoves);
    if (p->SortSettings->IndexShow) {
        TSortIndexList& indexes = SortIndexes();
        for (int i = 0; i < indexes.Count(); ++i) indexes.SetSortColumns(i, follow(indexes.SortColumns(i)));
    }
    p->syncMove(true, FromIndex, ToIndex);
    // A range the column left is split: the cells it covered count in the footer.
    CalcFooter(-1);
}

void TExStringGrid::RowMoved(int FromIndex, int ToIndex) {
    if (p->FUndoingRowMove) return;
    // The floating footer's row stays last, whoever moves the rows (the platform grid's own
    // drag too): the heights and the current cell, already moved, go back; the cells never move.
    if (p->isFooterRow(ToIndex) || p->isFooterRow(FromIndex)) {
        p->FUndoingRowMove = true;
        TBaseGrid::MoveRow(ToIndex, FromIndex);
        p->FUndoingRowMove = false;
        return;
    }
    // Hidden rows keep their stored places: a shown row takes the real row of the place it goes
    // to. The row dragged by the mouse moves here too, not through MoveRow.
    TStandInsAcrossRowMove standIns(*this);
    TBaseGrid::RowMoved(FromIndex, ToIndex);
    standIns.Follow([&](int Real) {
        const int r = p->shown(TRealRow(Real)).Value;
        const int to = r == FromIndex ? ToIndex : r + (FromIndex < r && r <= ToIndex ? -1 : ToIndex <= r && r < FromIndex ? 1 : 0);
        return p->real(TShownRow(to)).Value;
    });
    moveRowMarks(*p, FromIndex, ToIndex);
    p->shiftCellControls(TShownRow(FromIndex), TShownRow(ToIndex));
    if (EnhRowColMove) p->ColMoveFlg = true;
    p->FLineMoved = true;
    OnRowMoved(this, FromIndex, ToIndex);
    p->syncMove(false, FromIndex, ToIndex);
    CalcFooter(-1);
}

void TExStringGridPrivate::syncMove(bool Columns, int FromIndex, int ToIndex) {
    auto* partner = dynamic_cast<TExStringGrid*>(SyncGrid->Grid());
    if (!partner || FSyncedMove || !(Columns ? SyncGrid->MoveColumn : SyncGrid->MoveRow)) return;
    // The partner's own synchronisation may point back here: the flag stops the echo.
    FSyncedMove = partner->p->FSyncedMove = true;
    if (Columns) partner->MoveColumn(FromIndex, ToIndex);
    else partner->MoveRow(FromIndex, ToIndex);
    FSyncedMove = partner->p->FSyncedMove = false;
}

int TExStringGrid::ColumnPosition(int ACol) const {
    const TIntList& order = *p->FColumnOrder;
    if (order.Count() == 0) return ACol;
    int pos = ACol;
    for (int i = 0; i < order.Count(); ++i)
        if (order.GetInteger(i) == ACol) {
            pos = i;
            break;
        }
    return p->FGroupColumn != -1 && ACol >= p->FGroupColumn ? pos - 1 : pos;
}

int TExStringGrid::ColumnAtPosition(int APos) {
    TIntList& order = *p->FColumnOrder;
    if (order.Count() == 0) SetColumnOrder();
    if (order.Count() == 0) return APos;
    const int c = order.GetInteger(APos);
    return p->FGroupColumn != -1 && c >= p->FGroupColumn ? c + 1 : c;
}

void TExStringGrid::ResetColumnOrder() {
    UnHideColumnsAll();
    TIntList& order = *p->FColumnOrder;
    if (order.Count() == 0) {
        SetColumnOrder();
        return;
    }
    // Each pass moves columns back left towards their recorded places; every move puts one
    // column where it stood, so there are never more passes than columns.
    for (int pass = 0; pass <= ColCount(); ++pass) {
        bool moved = false;
        for (int i = 0; i < ColCount() && i < order.Count(); ++i) {
            const int target = order.GetInteger(i);
            if (target < i) {
                MoveColumn(i, target);
                moved = true;
            }
        }
        if (!moved) break;
    }
}

int TExStringGrid::ColumnByHeader(const QString& AValue) {
    for (int c = 0; c < TotalColCount(); ++c)
        if (AllCells(c, 0) == AValue) return c;
    return -1;
}

QString TExStringGrid::OriginalCells(int i, int j) { return GetCellEx(ColumnPosition(i), j); }
void TExStringGrid::SetOriginalCells(int i, int j, const QString& Value) { SetCellEx(ColumnPosition(i), j, Value); }

// ---- sort cross-reference

namespace {
// With rows out of view a sort keeps the cross-reference by stored index, theirs included.
bool crossReferenceByStored(const TExStringGrid& Grid, const TIntList& x) {
    return Grid.NumHiddenRows() > 0 && x.Count() == Grid.TotalRowCount();
}

// The first position holding Value, shown where the list is kept by stored index; the count
// when there is none.
int positionOf(const TExStringGrid& Grid, const TIntList& x, int Value) {
    for (int i = 0; i < x.Count(); ++i)
        if (x.GetInteger(i) == Value) return crossReferenceByStored(Grid, x) ? Grid.DisplRowIndex(i) : i;
    return x.Count();
}
}  // namespace

int TExStringGrid::SortedRowIndex(int ARow) const {
    const TIntList& x = *p->FSortRowXRef;
    // Kept by stored index, the entry is the stored index the row had.
    if (crossReferenceByStored(*this, x) && ARow >= 0 && ARow < RowCount()) return x.GetInteger(RealRowIndex(ARow));
    if (ARow >= 0 && ARow < x.Count()) ARow = x.GetInteger(ARow);
    return RealRowIndex(ARow);
}

int TExStringGrid::UnSortedRowIndex(int ARow) const {
    const TIntList& x = *p->FSortRowXRef;
    if (x.Count() == 0) return ARow;
    return positionOf(*this, x, ARow);
}

namespace {
// The row now holding what stood at row j before sorting.
int unsortedRow(const TExStringGrid& Grid, const TIntList& x, int j) { return j > x.Count() ? j : positionOf(Grid, x, j); }
}  // namespace

QString TExStringGrid::UnSortedCells(int i, int j) { return GetCellEx(i, unsortedRow(*this, *p->FSortRowXRef, j)); }
void TExStringGrid::SetUnSortedCells(int i, int j, const QString& Value) { SetCellEx(i, unsortedRow(*this, *p->FSortRowXRef, j), Value); }
