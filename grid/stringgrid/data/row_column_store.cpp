// Rows and columns in and out of the store with the state kept beside them. Every step is one
// pass over the rows or the lists, so removing or inserting many rows costs no more than one.
#include "grid/stringgrid/data/row_column_store.h"
#include "grid/foundation/merged_range_keeper.h"
#include "grid/stringgrid/data/hidden_row_merges.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"

#include <algorithm>
#include <climits>
#include <optional>

TGridUpdateLock::TGridUpdateLock(TExStringGrid& Grid) : FGrid(Grid) { FGrid.BeginUpdate(); }
TGridUpdateLock::~TGridUpdateLock() { FGrid.EndUpdate(); }

namespace {
// How many of the sorted indexes lie below Index.
int countBelow(const std::vector<int>& Sorted, int Index) {
    return static_cast<int>(std::lower_bound(Sorted.begin(), Sorted.end(), Index) - Sorted.begin());
}

bool listed(const std::vector<int>& Sorted, int Index) { return std::binary_search(Sorted.begin(), Sorted.end(), Index); }

// The current cell and the selection's anchor are kept by shown column, while a removal works on a
// store that counts every column: they are carried across it by stored column and shown again
// after, a corner on a column taken out going to the column that takes its place.
class TCornersAcrossRemoval {
public:
    explicit TCornersAcrossRemoval(TExStringGrid& Grid) : FGrid(Grid) {
        const int col = Grid.Col(), row = Grid.Row();
        FInCells = col < Grid.ColCount() && row < Grid.RowCount();
        if (!FInCells) return;
        const TGridRect sel = Grid.TStringGrid::Selection();
        FCol = Grid.RealColIndex(col);
        FAnchorCol = Grid.RealColIndex(col == sel.Left ? sel.Right : sel.Left);
        FRow = row;
        FAnchorRow = row == sel.Top ? sel.Bottom : sel.Top;
    }

    void Follow(const std::vector<int>& Removed) const {
        if (!FInCells) return;
        const auto shownAt = [&](int Real) {
            const int kept = Real - countBelow(Removed, Real);
            return std::clamp(FGrid.RealToDisplCol(kept), FGrid.FixedCols(), FGrid.ColCount() - 1);
        };
        FGrid.TStringGrid::SetSelection(TGridRect{shownAt(FCol), FRow, shownAt(FAnchorCol), FAnchorRow});
    }

private:
    TExStringGrid& FGrid;
    bool FInCells = false;
    int FCol = 0, FAnchorCol = 0, FRow = 0, FAnchorRow = 0;
};

// The entries at the listed places go; those after them move up.
void eraseEntries(TIntList& List, const std::vector<int>& Places) {
    std::vector<int> kept;
    for (int i = 0; i < List.Count(); ++i)
        if (!listed(Places, i)) kept.push_back(List.GetInteger(i));
    List.Clear();
    for (int v : kept) List.Insert(List.Count(), v);
}

void eraseEntries(std::vector<bool>& Flags, const std::vector<int>& Places) {
    std::vector<bool> kept;
    for (size_t i = 0; i < Flags.size(); ++i)
        if (!listed(Places, static_cast<int>(i))) kept.push_back(Flags[i]);
    Flags.swap(kept);
}

// A list of row numbers: the listed ones go, the others follow their rows.
void renumberValues(TIntList& List, const std::vector<int>& Removed) {
    std::vector<int> kept;
    for (int i = 0; i < List.Count(); ++i) {
        const int v = List.GetInteger(i);
        if (!listed(Removed, v)) kept.push_back(v - countBelow(Removed, v));
    }
    List.Clear();
    for (int v : kept) List.Insert(List.Count(), v);
}

// Count cleared entries at At, where the list reaches that far.
void insertEntries(TIntList& List, int At, int Count) {
    if (At >= List.Count()) return;
    for (int i = 0; i < Count; ++i) List.Insert(At, 0);
}

void insertEntries(std::vector<bool>& Flags, int At, int Count) {
    if (At >= static_cast<int>(Flags.size())) return;
    Flags.insert(Flags.begin() + At, static_cast<size_t>(Count), false);
}

// Cleared entries where one-by-one inserts at the places (ascending, each counted once all are
// in) would put them; an insert at or beyond the list's end adds nothing, nor do those after it.
void insertEntriesAt(TIntList& List, const std::vector<int>& Places) {
    std::vector<int> out;
    out.reserve(static_cast<size_t>(List.Count()) + Places.size());
    int src = 0;
    for (int place : Places) {
        while (static_cast<int>(out.size()) < place && src < List.Count()) out.push_back(List.GetInteger(src++));
        if (place >= static_cast<int>(out.size()) + List.Count() - src) break;
        out.push_back(0);
    }
    if (out.size() == static_cast<size_t>(src)) return;
    while (src < List.Count()) out.push_back(List.GetInteger(src++));
    List.Clear();
    for (int v : out) List.Insert(List.Count(), v);
}

void insertEntriesAt(std::vector<bool>& Flags, const std::vector<int>& Places) {
    std::vector<bool> out;
    size_t src = 0;
    for (int place : Places) {
        while (static_cast<int>(out.size()) < place && src < Flags.size()) out.push_back(Flags[src++]);
        if (static_cast<size_t>(place) >= out.size() + Flags.size() - src) break;
        out.push_back(false);
    }
    if (out.size() == src) return;
    while (src < Flags.size()) out.push_back(Flags[src++]);
    Flags.swap(out);
}

// Where an index before the inserts lies after them: one further per insert at or before it.
int shiftedBy(const std::vector<int>& Before, int Index) {
    return Index + static_cast<int>(std::upper_bound(Before.begin(), Before.end(), Index) - Before.begin());
}

// The controls in the removed rows (columns) go; those after them follow their cells.
void dropControls(TExStringGridPrivate& p, bool Columns, const std::vector<int>& Removed) {
    TControlList& controls = *p.FControlList;
    for (int i = controls.Count() - 1; i >= 0; --i) {
        TControlItem* item = controls.GetControl(i);
        const int at = Columns ? item->X() : item->Y();
        if (listed(Removed, at)) {
            if (item->Control()) item->Control()->Hide();
            controls.RemoveControl(i);
            p.FNumCellControls = std::max(0, p.FNumCellControls - 1);
        } else if (Columns) {
            item->SetX(at - countBelow(Removed, at));
        } else {
            item->SetY(at - countBelow(Removed, at));
        }
    }
}

// The cells hidden rows hold follow the columns: new ones empty, removed ones gone with their
// records.
void insertHeldCells(THiddenRows& Items, int At, int Count) {
    for (int i = 0; i < Items.Count(); ++i) {
        TStringList& cells = Items.Items(i)->Items();
        for (int k = 0; k < Count && At <= cells.Count(); ++k) cells.Insert(At, QString());
    }
}

void removeHeldCells(THiddenRows& Items, const std::vector<int>& Removed, void (*FreeRecord)(TCellProperties*)) {
    for (int i = 0; i < Items.Count(); ++i) {
        TStringList& cells = Items.Items(i)->Items();
        for (auto it = Removed.rbegin(); it != Removed.rend(); ++it) {
            if (*it >= cells.Count()) continue;
            FreeRecord(static_cast<TCellProperties*>(cells.Objects(*it)));
            cells.Delete(*it);
        }
    }
}

// The merged ranges hidden rows cut, and those hidden first columns left, follow rows put in or
// taken out among their real rows: First(x) is where the first line from real row x on goes,
// Last(x) the last line up to x.
template <class F, class G>
void moveHeldMerges(TExStringGridPrivate& p, F&& First, G&& Last) {
    THiddenRows& Items = p.FGridItems;
    for (int i = 0; i < Items.Count(); ++i)
        for (THeldMerge& m : Items.Merges(i)) {
            const int idx = Items.Idx(i), at = First(idx);
            m.Above = at - First(idx - m.Above);
            m.Below = Last(idx + m.Below) - at;
            std::erase_if(m.Lent, [&](const TLentCell& c) { return Last(c.Row) < First(c.Row); });
            for (TLentCell& c : m.Lent) c.Row = First(c.Row);
        }
    std::vector<THeldColumnMerge>& held = p.FHiddenCols.HeldMerges();
    for (THeldColumnMerge& m : held) {
        m.Top = TRealRow(First(m.Top.Value));
        m.Bottom = TRealRow(Last(m.Bottom.Value));
    }
    // A range whose rows were all taken out has nothing to take back.
    std::erase_if(held, [](const THeldColumnMerge& m) { return m.Bottom < m.Top; });
    std::vector<TSplitStandIn>& split = p.FHiddenCols.SplitStandIns();
    std::erase_if(split, [&](const TSplitStandIn& s) {
        return Last(s.Row.Value) < First(s.Row.Value) || Last(s.StoodRow.Value) < First(s.StoodRow.Value);
    });
    for (TSplitStandIn& s : split) {
        s.Row = TRealRow(First(s.Row.Value));
        s.StoodRow = TRealRow(First(s.StoodRow.Value));
    }
}

// The width and visibility of every real column.
struct TRealColumns {
    std::vector<int> Width;
    std::vector<bool> Hidden;
};
}  // namespace

// ---- rows

void TGridRowColumnStore::RemoveRows(TExStringGrid& Grid, std::vector<int> Rows, TRowRemoval How) {
    TExStringGridPrivate& p = TExStringGridPrivate::of(Grid);
    // The floating footer's row stays last.
    const int limit = p.footerRowShown() ? Grid.RowCount() - 1 : Grid.RowCount();
    std::erase_if(Rows, [&](int r) { return r < 0 || r >= limit; });
    std::sort(Rows.begin(), Rows.end());
    Rows.erase(std::unique(Rows.begin(), Rows.end()), Rows.end());
    if (Rows.empty()) return;
    if (How.Validate) {
        // One select-cell check of the current cell, its edit put away into it first.
        p.closeInplaceEdit();
        if (!p.FSelHidden && Grid.Row() < Grid.RowCount() && Grid.Col() < Grid.ColCount()) {
            p.FEntered = false;
            p.selectCell(Grid.Col(), Grid.Row());
        }
    } else if (Rows.front() <= Grid.Row()) {
        // An open edit goes into its own cell before the rows under it shift or go.
        p.hideInplaceEdit();
    }
    TGridUpdateLock lock(Grid);
    const int n = static_cast<int>(Rows.size());
    std::vector<int> reals;
    reals.reserve(Rows.size());
    for (int r : Rows) reals.push_back(p.real(TShownRow(r)).Value);

    if (How.AdjustControls) dropControls(p, false, reals);
    std::optional<TStandInsAfterRemoval> standIns;
    if (How.AdjustHiddenRows) {
        // Rows taken out to be put back elsewhere come back standing for what they stood for.
        if (How.FreeRecords) standIns.emplace(Grid, [&](int, int r) { return listed(Rows, r); });
        const auto first = [&](int r) { return r - countBelow(reals, r); };
        moveHeldMerges(p, first, [&](int r) { return first(r + 1) - 1; });
        for (int i = 0; i < p.FGridItems.Count(); ++i)
            if (const int below = countBelow(reals, p.FGridItems.Idx(i))) p.FGridItems.SetIdx(i, p.FGridItems.Idx(i) - below);
    }

    // Modified and disabled marks are kept by real row.
    eraseEntries(*p.FModifiedRows, reals);
    eraseEntries(*p.FEnabledRows, reals);
    const std::vector<int>& selectionKeys = p.selectMarksByRealRow() ? reals : Rows;
    eraseEntries(p.FRowSelect, selectionKeys);
    renumberValues(*p.FSelectedRows, selectionKeys);

    // Rows taken out to be kept elsewhere keep their merge data as it is.
    std::optional<TMergedRangeKeeper> merges;
    if (How.FreeRecords) merges.emplace(Grid, false, Rows);
    if (How.FreeRecords)
        for (int r : Rows) Grid.FreeCellProperties(0, r, INT_MAX, r);
    const bool all = n >= Grid.RowCount();
    // Removing the last normal rows may take the fixed count down with the row count.
    const int fixedRows = Grid.FixedRows();
    const int oldRow = Grid.Row();
    const int oldTop = Grid.TopRow();
    p.deleteRowsAt(Rows);
    // Rows gone for good leave the sort's cross-reference behind; rows taken out to be moved do not.
    if (How.FreeRecords) p.FSortXRefStale = true;
    // The grid keeps one row: what it held went with the others.
    if (all) p.takeRowCells(0);
    if (merges) merges->Restore([&](int r) { return listed(Rows, r) ? -1 : r - countBelow(Rows, r); });
    if (standIns) standIns->Follow();
    p.rowsChanged();
    p.FMaxRowCount = std::max(p.FMaxRowCount - n, Grid.RowCount());

    const bool disjunct = How.DisjunctMovesRow && p.MouseActions->DisjunctRowSelect();
    KeepCurrentRow(Grid, {oldRow, oldTop, fixedRows}, all, How.LostRowToFirst, How.Validate, disjunct);
    if (How.AdjustControls) p.cellControlsUpdate(false);
    // The rows' cells changed in every stored column, the hidden ones too.
    if (!p.destroying()) Grid.CellsChanged(TRect{0, Rows.front(), Grid.TotalColCount() - 1, Rows.front() + n});
}

// The current row keeps its index and the top row stays where that index still is a row the
// removal allows (unless Lost); else the last normal row takes it (or the first, shown at the
// top).
void TGridRowColumnStore::KeepCurrentRow(TExStringGrid& Grid, TRowsBefore Before, bool All, bool LostRowToFirst,
                                         bool Report, bool Lost) {
    TExStringGridPrivate& p = TExStringGridPrivate::of(Grid);
    const int lastNormal = Grid.RowCount() - Grid.FixedFooters() - 1;
    const int lastKept = Lost ? -1 : LostRowToFirst ? Grid.RowCount() - 1 : lastNormal;
    const auto place = [&](int Row) {
        if (Grid.Row() != Row) Grid.FocusCell(Grid.Col(), Row);
    };
    // The row the current one had is gone, so a refused check cannot keep it there.
    const auto move = [&](int Row) {
        if (Report && Row != Before.Row) Grid.SetRow(Row);
        place(Row);
    };
    if (p.FSelHidden) {
        // The shrunk counts pulled the hidden selection onto a cell: it goes out of sight again
        // and, shown again, starts at the first normal cell.
        p.FOldSelection = TGridRect{Grid.FixedCols(), Grid.FixedRows(), Grid.FixedCols(), Grid.FixedRows()};
        p.placeSelectionOutside();
        if (LostRowToFirst) Grid.SetTopRow(Grid.FixedRows());
    } else if (All || lastNormal < Before.FixedRows) {
        Grid.HideSelection();
    } else if (Before.Row <= lastKept) {
        place(Before.Row);
        Grid.SetTopRow(Before.Top);
    } else if (LostRowToFirst) {
        move(Grid.FixedRows());
        Grid.SetTopRow(Grid.FixedRows());
    } else {
        move(lastNormal);
    }
}

void TGridRowColumnStore::InsertRows(TExStringGrid& Grid, int At, int Count, bool UpdateCellControls) {
    if (Count <= 0) return;
    TExStringGridPrivate& p = TExStringGridPrivate::of(Grid);
    // New rows go before a shown floating footer's row.
    const int limit = p.footerRowShown() ? Grid.RowCount() - 1 : Grid.RowCount();
    At = std::clamp(At, 0, std::max(limit, 0));
    if (At <= Grid.Row()) p.hideInplaceEdit();
    if (p.FSelHidden || Grid.Row() >= Grid.RowCount() || Grid.Col() >= Grid.ColCount()) Grid.UnHideSelection();
    const int real = At < Grid.RowCount() ? p.real(TShownRow(At)).Value : Grid.TotalRowCount();

    insertEntries(*p.FModifiedRows, real, Count);
    insertEntries(*p.FEnabledRows, real, Count);
    const int selectionKey = p.selectMarksByRealRow() ? real : At;
    insertEntries(p.FRowSelect, selectionKey, Count);
    TIntList& selected = *p.FSelectedRows;
    for (int i = 0; i < selected.Count(); ++i)
        if (selected.GetInteger(i) >= selectionKey) selected.SetInteger(i, selected.GetInteger(i) + Count);

    // A new row may come to stand for a hidden first row: it holds nothing of the range yet.
    // Moved rows bring their cells along, and the move hands the ranges over once they are in.
    std::optional<THeldStandIns> standIns;
    if (!p.FRowsMoving) standIns.emplace(Grid);
    const auto moved = [real, Count](int r) { return r >= real ? r + Count : r; };
    moveHeldMerges(p, moved, moved);
    for (int i = 0; i < p.FGridItems.Count(); ++i)
        if (const int idx = p.FGridItems.Idx(i); idx >= real) p.FGridItems.SetIdx(i, idx + Count);
    TMergedRangeKeeper merges(Grid, false, {At});
    p.insertRowsAt(At, Count);
    if (!p.FRowsMoving) p.FSortXRefStale = true;
    merges.Restore([At, Count](int r) { return r < At ? r : r + Count; }, true);
    if (standIns) standIns->FollowPutInRows(moved);
    p.rowsChanged();
    if (UpdateCellControls) {
        TControlList& controls = *p.FControlList;
        for (int i = 0; i < controls.Count(); ++i)
            if (TControlItem* item = controls.GetControl(i); item->Y() >= real) item->SetY(item->Y() + Count);
        p.cellControlsUpdate(false);
    }
    if (!p.destroying()) Grid.CellsChanged(TRect{0, At, Grid.TotalColCount() - 1, At + Count});
}

void TGridRowColumnStore::InsertRowList(TExStringGrid& Grid, std::vector<int> Places, bool UpdateCellControls) {
    if (Places.empty()) return;
    TExStringGridPrivate& p = TExStringGridPrivate::of(Grid);
    const int n = static_cast<int>(Places.size());
    // Each place as the row before which it goes in the grid as it is now, new rows going
    // before a shown floating footer's row; then the places again, counted with all rows in.
    const int limit = p.footerRowShown() ? Grid.RowCount() - 1 : Grid.RowCount();
    std::vector<int> before(Places.size()), realBefore(Places.size());
    for (int k = 0; k < n; ++k) {
        before[k] = std::clamp(Places[k] - k, 0, std::max(limit, 0));
        if (k > 0) before[k] = std::max(before[k], before[k - 1]);
        Places[k] = before[k] + k;
        realBefore[k] = before[k] < Grid.RowCount() ? p.real(TShownRow(before[k])).Value : Grid.TotalRowCount();
    }
    if (Places.front() <= Grid.Row()) p.hideInplaceEdit();
    if (p.FSelHidden || Grid.Row() >= Grid.RowCount() || Grid.Col() >= Grid.ColCount()) Grid.UnHideSelection();

    std::vector<int> realPlaces(Places.size());
    for (int k = 0; k < n; ++k) realPlaces[k] = realBefore[k] + k;
    insertEntriesAt(*p.FModifiedRows, realPlaces);
    insertEntriesAt(*p.FEnabledRows, realPlaces);
    const bool persistent = p.selectMarksByRealRow();
    insertEntriesAt(p.FRowSelect, persistent ? realPlaces : Places);
    const std::vector<int>& keys = persistent ? realBefore : before;
    TIntList& selected = *p.FSelectedRows;
    for (int i = 0; i < selected.Count(); ++i) selected.SetInteger(i, shiftedBy(keys, selected.GetInteger(i)));

    // New rows may come to stand for hidden first rows, as with a single insert.
    THeldStandIns standIns(Grid);
    const auto moved = [&](int r) { return r >= realBefore.front() ? shiftedBy(realBefore, r) : r; };
    moveHeldMerges(p, moved, moved);
    for (int i = 0; i < p.FGridItems.Count(); ++i)
        if (const int idx = p.FGridItems.Idx(i); idx >= realBefore.front()) p.FGridItems.SetIdx(i, shiftedBy(realBefore, idx));
    TMergedRangeKeeper merges(Grid, false, before);
    p.insertRowsAt(Places);
    p.FSortXRefStale = true;
    merges.Restore([&](int r) { return shiftedBy(before, r); }, true);
    standIns.FollowPutInRows(moved);
    p.rowsChanged();
    if (UpdateCellControls) {
        TControlList& controls = *p.FControlList;
        for (int i = 0; i < controls.Count(); ++i)
            if (TControlItem* item = controls.GetControl(i); item->Y() >= realBefore.front())
                item->SetY(shiftedBy(realBefore, item->Y()));
        p.cellControlsUpdate(false);
    }
    if (!p.destroying())
        for (int place : Places) Grid.CellsChanged(TRect{0, place, Grid.TotalColCount() - 1, place + 1});
}

// ---- columns

namespace {
TRealColumns realColumns(TExStringGrid& Grid) {
    TRealColumns cols;
    for (int c = 0; c < Grid.TotalColCount(); ++c) {
        cols.Width.push_back(Grid.AllColWidths(c));
        cols.Hidden.push_back(Grid.IsHiddenColumn(c));
    }
    return cols;
}

// Sets the counts, visibility flags and widths of the real columns.
void applyRealColumns(TExStringGrid& Grid, THiddenColumns& Hidden, TRealColumns Cols) {
    if (Cols.Width.empty()) {
        Cols.Width.push_back(Grid.DefaultColWidth());
        Cols.Hidden.push_back(false);
    }
    const int total = static_cast<int>(Cols.Width.size());
    // A grid shows one column at least.
    if (std::find(Cols.Hidden.begin(), Cols.Hidden.end(), false) == Cols.Hidden.end()) Cols.Hidden.front() = false;
    int shown = 0;
    // A hidden column pushed on past 511 by columns put in before it stays hidden there.
    const int end = std::max(total, Hidden.Size());
    for (int c = 0; c < end; ++c) {
        const bool hide = c < total && Cols.Hidden[static_cast<size_t>(c)];
        if (Hidden.IsHidden(c) != hide) Hidden.SetHidden(c, hide);
        if (hide) Hidden.SetWidth(c, Cols.Width[static_cast<size_t>(c)]);
    }
    for (int c = 0; c < total; ++c) shown += !Hidden.IsHidden(c);
    Grid.SetColCount(shown);
    for (int c = 0, d = 0; c < total; ++c)
        if (!Hidden.IsHidden(c)) Grid.SetColWidths(d++, Cols.Width[static_cast<size_t>(c)]);
}
}  // namespace

void TGridRowColumnStore::InsertCols(TExStringGrid& Grid, int At, int Count) {
    if (Count <= 0) return;
    TExStringGridPrivate& p = TExStringGridPrivate::of(Grid);
    TRealColumns cols = realColumns(Grid);
    const int total = static_cast<int>(cols.Width.size());
    const int real = std::clamp(At, 0, total);
    // Where the new columns show: after the shown columns before them.
    const int shown = static_cast<int>(std::count(cols.Hidden.begin(), cols.Hidden.begin() + real, false));
    if (shown <= Grid.Col()) p.hideInplaceEdit();
    TGridUpdateLock lock(Grid);
    const std::vector<size_t> putIn = HeldMergesBeforeFirstShown(Grid, real);
    TMergedRangeKeeper merges(Grid, true, {real});
    // With every stored column counted, display and store indexes are one.
    Grid.TStringGrid::SetColCount(total + Count);
    // A shrunk count keeps the cells beyond it: the new columns start empty.
    Grid.FreeCellProperties(total, 0, total + Count - 1, INT_MAX);
    for (int r = 0; r < Grid.RowCount(); ++r)
        for (int c = total; c < total + Count; ++c) {
            Grid.SetGridCell(c, r, QString());
            Grid.SetGridObject(c, r, nullptr);
        }
    for (int k = 0; k < Count; ++k) p.storeColumnMoved(total + k, real + k);
    merges.Restore([real, Count](int c) { return c < real ? c : c + Count; }, true);
    cols.Width.insert(cols.Width.begin() + real, static_cast<size_t>(Count), Grid.DefaultColWidth());
    cols.Hidden.insert(cols.Hidden.begin() + real, static_cast<size_t>(Count), false);
    applyRealColumns(Grid, p.FHiddenCols, std::move(cols));
    insertHeldCells(p.FGridItems, real, Count);
    const auto moved = [real, Count](int c) { return c >= real ? c + Count : c; };
    HeldMergesFollowColumns(Grid, moved, moved);
    for (size_t k : putIn)
        for (int c = real; c < real + Count; ++c) p.FHiddenCols.HeldMerges()[k].PutIn.push_back(c);

    TControlList& controls = *p.FControlList;
    for (int i = 0; i < controls.Count(); ++i)
        if (TControlItem* item = controls.GetControl(i); item->X() >= real) item->SetX(item->X() + Count);
    // The new widths placed the controls by their old columns.
    p.cellControlsUpdate(false);
    insertEntries(p.FColSelect, shown, Count);
    if (!p.destroying()) Grid.CellsChanged(TRect{real, 0, real + Count, Grid.RowCount() - 1});
}

void TGridRowColumnStore::RemoveCols(TExStringGrid& Grid, int From, int Count) {
    TRealColumns cols = realColumns(Grid);
    const int total = static_cast<int>(cols.Width.size());
    if (From < 0 || From >= total || Count <= 0) return;
    TExStringGridPrivate& p = TExStringGridPrivate::of(Grid);
    Count = std::min(Count, total - From);
    std::vector<int> reals, displayed;
    for (int c = From, d = p.shown(TRealCol(From)).Value; c < From + Count; ++c) {
        reals.push_back(c);
        // Hidden columns hold no place on screen.
        if (!cols.Hidden[static_cast<size_t>(c)]) displayed.push_back(d++);
    }
    if (!displayed.empty() && displayed.front() <= Grid.Col()) p.hideInplaceEdit();
    TGridUpdateLock lock(Grid);
    const TCornersAcrossRemoval corners(Grid);
    TStandInsAfterRemoval standIns(Grid, [&](int c, int) { return listed(reals, c); });
    Grid.TStringGrid::SetColCount(static_cast<int>(cols.Width.size()));
    // The rows of ranges based in a shown column taken out that reach past it: their next
    // column becomes their base.
    std::vector<int> rebased;
    for (int r = 0; r < Grid.RowCount(); ++r)
        for (int c : reals)
            if (!cols.Hidden[static_cast<size_t>(c)] && Grid.IsMergedCell(c, r) && Grid.IsBaseCell(c, r) &&
                Grid.FullCell(c, r).Right >= From + Count)
                rebased.push_back(r);
    for (auto it = reals.rbegin(); it != reals.rend(); ++it) {
        Grid.TBaseGrid::DeleteColumn(*it);
        cols.Width.erase(cols.Width.begin() + *it);
        cols.Hidden.erase(cols.Hidden.begin() + *it);
    }
    applyRealColumns(Grid, p.FHiddenCols, std::move(cols));
    removeHeldCells(p.FGridItems, reals, &TExStringGridPrivate::freeDetachedCellProperties);
    const auto first = [&](int c) { return c - countBelow(reals, c); };
    HeldMergesFollowColumns(Grid, first, [&](int c) { return first(c + 1) - 1; });
    // A hidden base shows its own text: such a range starts at its next shown column meanwhile,
    // as where the hidden column is not, and takes the column back when it shows.
    if (From < Grid.TotalColCount() && Grid.IsHiddenColumn(From))
        for (int r : rebased) MergeLeavingColumn(Grid, From, r);
    standIns.Follow();
    corners.Follow(reals);

    dropControls(p, true, reals);
    p.cellControlsUpdate(false);
    eraseEntries(p.FColSelect, displayed);
    if (!p.destroying()) Grid.CellsChanged(TRect{From, 0, From + Count, Grid.RowCount() - 1});
}
