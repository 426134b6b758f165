// The string grid's sorts: on a column, on the index list, inside node groups, and back to the
// order before the first sort. The order is found on keys read once per cell (TRowSorter) and
// the rows are then moved in one pass, with what row exchanges carry along.
#include "grid/foundation/merged_range_keeper.h"
#include "grid/stringgrid/data/hidden_row_merges.h"
#include "grid/stringgrid/data/row_column_store.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "grid/stringgrid/model/string_grid_errors.h"
#include "grid/stringgrid/sort/row_sorter.h"
#include "grid/stringgrid/sort/sort_scratch.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <type_traits>
#include <unordered_map>

namespace {

// The sorts' working lists, kept from one sort to the next on this thread: each sort first lets
// go of those far larger than it needs, so what stays is bounded by the last sort's rows.
TSortScratch* sortScratch() {
    thread_local TSortScratch scratch;
    return &scratch;
}

std::vector<int> rowRange(int First, int Count, TSortScratch* Scratch = nullptr) {
    std::vector<int> rows = Scratch ? Scratch->Take<int>(static_cast<size_t>(Count)) : std::vector<int>();
    rows.resize(static_cast<size_t>(Count));
    std::iota(rows.begin(), rows.end(), First);
    return rows;
}

bool isIdentity(const std::vector<int>& Order) {
    for (size_t k = 0; k < Order.size(); ++k)
        if (Order[k] != static_cast<int>(k)) return false;
    return true;
}

// The lowest and highest of Rows, and whether they follow one another, as those of a range sort
// do: then the ends are the first and the last, found in the one pass that tells.
struct RowsExtent {
    int Low;
    int High;
    bool Range;
};
RowsExtent extentOf(const std::vector<int>& Rows) {
    const int first = Rows.front();
    size_t k = 1;
    while (k < Rows.size() && Rows[k] == first + static_cast<int>(k)) ++k;
    if (k == Rows.size()) return {first, Rows.back(), true};
    const auto [low, high] = std::minmax_element(Rows.begin(), Rows.end());
    return {*low, *high, false};
}

// Rows Low .. High all of one height: moving them changes none.
bool sameHeights(const std::vector<int>& Heights, int Low, int High) {
    const auto first = Heights.begin() + Low;
    const auto end = Heights.begin() + High + 1;
    return std::find_if(first, end, [h = *first](int v) { return v != h; }) == end;
}

// New values for positions Rows from the old values at positions From. Whole numbers are kept
// in a list of the scratch, where there is one.
template <class Read, class Write>
void permute(const std::vector<int>& Rows, const std::vector<int>& From, Read&& read, Write&& write,
             TSortScratch* Scratch = nullptr) {
    using Value = decltype(read(0));
    std::vector<Value> old;
    if constexpr (std::is_same_v<Value, int>)
        if (Scratch) old = Scratch->Take<int>(Rows.size());
    old.clear();
    old.reserve(Rows.size());
    for (int r : Rows) old.push_back(read(r));
    for (size_t k = 0; k < Rows.size(); ++k) {
        const auto& v = old[static_cast<size_t>(From[k])];
        if (!(v == old[k])) write(Rows[k], v);
    }
    if constexpr (std::is_same_v<Value, int>)
        if (Scratch) Scratch->Give(std::move(old));
}

// The rows by ascending cross-reference value: where the values are the rows 0 .. n - 1, as they
// are unless something else changed the list, each row goes straight to its place.
std::vector<int> unsortedOrder(const std::vector<int>& Values) {
    const int n = static_cast<int>(Values.size());
    std::vector<int> order(Values.size(), -1);
    bool permutation = true;
    for (int r = 0; r < n && permutation; ++r) {
        const int v = Values[static_cast<size_t>(r)];
        permutation = v >= 0 && v < n && order[static_cast<size_t>(v)] < 0;
        if (permutation) order[static_cast<size_t>(v)] = r;
    }
    if (permutation) return order;
    order = rowRange(0, n);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return Values[static_cast<size_t>(a)] < Values[static_cast<size_t>(b)]; });
    return order;
}

// Where the row at Keys[From[k]] went: to Keys[k].
std::unordered_map<int, int> movedTo(const std::vector<int>& Keys, const std::vector<int>& From) {
    std::unordered_map<int, int> moved;
    for (size_t k = 0; k < Keys.size(); ++k) moved[Keys[static_cast<size_t>(From[k])]] = Keys[k];
    return moved;
}

// Picked cells, each its shown row in the high 16 bits and its shown column in the low ones, go
// with their rows, as their texts do; a Column given takes only the cells of that column.
void movePickedCells(TExStringGridPrivate& d, const std::vector<int>& Rows, const std::vector<int>& From,
                     TShownCol Column = TShownCol()) {
    TIntList& cells = *d.FSelectedCells;
    if (cells.Count() == 0) return;
    const std::unordered_map<int, int> moved = movedTo(Rows, From);
    for (int i = 0; i < cells.Count(); ++i) {
        const auto code = static_cast<uint32_t>(cells.GetInteger(i));
        const uint32_t col = code & 0xFFFF;
        if (Column.Value >= 0 && col != static_cast<uint32_t>(Column.Value)) continue;
        if (auto it = moved.find(static_cast<int>(code >> 16)); it != moved.end())
            cells.SetInteger(i, static_cast<int>(static_cast<uint32_t>(it->second) << 16 | col));
    }
}

// With NormalCellsOnly and fixed columns the texts of column 0 (the row headers) stay in place:
// kept before the rows move and written back after.
std::vector<QString> keptColumn0(TExStringGrid& Grid) {
    std::vector<QString> texts;
    if (Grid.SortSettings().NormalCellsOnly && Grid.FixedCols() > 0)
        for (int r = 0; r < Grid.RowCount(); ++r) texts.push_back(Grid.GetGridCell(0, r));
    return texts;
}

void restoreColumn0(TExStringGrid& Grid, const std::vector<QString>& Texts) {
    for (int r = 0; r < static_cast<int>(Texts.size()) && r < Grid.RowCount(); ++r)
        if (Grid.GetGridCell(0, r) != Texts[static_cast<size_t>(r)]) Grid.SetGridCell(0, r, Texts[static_cast<size_t>(r)]);
}

// What the grid keeps of a row, beside its cells, goes with the row: by its stored index its
// modified and disabled marks, its pick, the controls in its cells; by its shown index its picked
// cells. Each list is walked once, in time linear in the rows, and one that holds nothing is not
// walked. Rows out of view keep their places, and their marks with them.
void moveRowMarks(TExStringGridPrivate& d, const std::vector<int>& Rows, const std::vector<int>& From) {
    const bool picks = !d.FRowSelect.empty();
    const bool controls = d.FControlList->Count() > 0;
    std::vector<TIntList*> lists;
    for (TIntList* marks : {d.FModifiedRows.get(), d.FEnabledRows.get()})
        if (marks->Count() > 0) lists.push_back(marks);
    movePickedCells(d, Rows, From);
    if (!picks && !controls && lists.empty()) return;

    TSortScratch* scratch = sortScratch();
    std::vector<int> stored = scratch->Take<int>(Rows.size());
    stored.assign(Rows.begin(), Rows.end());
    if (d.q.NumHiddenRows() > 0)
        for (int& r : stored) r = d.real(TShownRow(r)).Value;
    for (TIntList* marks : lists)
        permute(stored, From, [marks](int r) { return r < marks->Count() ? marks->GetInteger(r) : 0; },
                [marks](int r, int v) {
                    while (marks->Count() <= r) marks->Insert(marks->Count(), 0);
                    marks->SetInteger(r, v);
                },
                scratch);

    if (picks) {
        const std::vector<int>& keys = d.selectMarksByRealRow() ? stored : Rows;
        std::vector<bool>& flags = d.FRowSelect;
        permute(keys, From, [&d](int i) { return d.rowSelected(i); },
                [&flags](int i, bool v) {
                    if (i >= static_cast<int>(flags.size())) flags.resize(static_cast<size_t>(i) + 1, false);
                    flags[static_cast<size_t>(i)] = v;
                });
        // The picked rows' list keeps the order they were picked in.
        TIntList& selected = *d.FSelectedRows;
        if (selected.Count() > 0) {
            const std::unordered_map<int, int> moved = movedTo(keys, From);
            for (int i = 0; i < selected.Count(); ++i)
                if (auto it = moved.find(selected.GetInteger(i)); it != moved.end()) selected.SetInteger(i, it->second);
        }
    }

    if (controls) {
        const std::unordered_map<int, int> moved = movedTo(stored, From);
        TControlList& list = *d.FControlList;
        for (int i = 0; i < list.Count(); ++i)
            if (auto it = moved.find(list.GetControl(i)->Y()); it != moved.end()) list.GetControl(i)->SetY(it->second);
        d.cellControlsUpdate(false);
    }
    scratch->Give(std::move(stored));
}

// Disabled marks go with their rows: one may have come under the current row, which must not
// stay on a row it cannot enter. It goes where disabling its row would send it, as a sort
// moves it, without asking the text editor (closed by then) or picking the row it reaches.
void leaveDisabledRow(TExStringGridPrivate& d) {
    TExStringGrid& grid = d.q;
    const TShownRow current(grid.Row());
    if (!grid.UseEnabledRows() || !d.Navigation->SkipDisabledRows || d.rowEnabled(current)) return;
    if (const TShownRow to = d.firstEnabledRowBut(current); to.Value >= 0) grid.TBaseGrid::SetRow(to.Value);
}

}  // namespace

// ---- the cross-reference and counters

// The cross-reference covers the stored rows, those out of view too, by their stored index: a
// filter that holds rows back while a sort runs, and gives them back after, changes no row's entry.
void TExStringGrid::InitSortXRef() {
    p->FSortXRefMoves = -2;
    p->FSortXRefStale = false;
    TIntList& x = *p->FSortRowXRef;
    x.Clear();
    for (int r = 0; r < TotalRowCount(); ++r) x.Insert(r, r);
}

bool TExStringGridPrivate::sortXRefFits() const { return !FSortXRefStale && FSortRowXRef->Count() == q.TotalRowCount(); }

int TExStringGrid::Compares() const { return p->Compares; }
int TExStringGrid::Swaps() const { return p->Swaps; }

// ---- moving rows

void TExStringGridPrivate::moveSortedRows(const std::vector<int>& Rows, const std::vector<int>& From) {
    if (Rows.empty()) return;
    const TSortSettings& s = *SortSettings;
    TIntList& x = *FSortRowXRef;
    TSortScratch* scratch = sortScratch();
    const auto [low, high, range] = extentOf(Rows);
    if (q.NumHiddenRows() > 0 && x.Count() == q.TotalRowCount()) {
        // Rows out of view keep their entries: the shown rows' ones move at their stored indexes.
        std::vector<int> stored = scratch->Take<int>(Rows.size());
        stored.clear();
        for (int r : Rows) stored.push_back(real(TShownRow(r)).Value);
        permute(stored, From, [&](int r) { return x.GetInteger(r); }, [&](int r, int v) { x.SetInteger(r, v); }, scratch);
        scratch->Give(std::move(stored));
    } else if (low >= 0 && high < x.Count()) {
        if (range) {
            std::vector<int> buffer = scratch->Take<int>(Rows.size());
            x.PermuteRange(Rows.front(), From, buffer);
            scratch->Give(std::move(buffer));
        } else {
            permute(Rows, From, [&](int r) { return x.GetInteger(r); }, [&](int r, int v) { x.SetInteger(r, v); }, scratch);
        }
    }

    if (s.SingleColumn) {
        // The stored text and the object move, never the display text, so a cell keeps what it holds.
        const int c = s.Column;
        if (c < 0) return;
        permute(Rows, From, [&](int r) { return q.GetGridCell(c, r); }, [&](int r, const QString& v) { q.SetGridCell(c, r, v); });
        permute(Rows, From, [&](int r) { return q.GetGridObject(c, r); }, [&](int r, TObject* v) { q.SetGridObject(c, r, v); });
        if (!q.IsHiddenColumn(c)) movePickedCells(*this, Rows, From, shown(TRealCol(c)));
        return;
    }

    // Cell records move with their rows but name their range's cells by offsets: a range the
    // rows leave in order is merged again where they went, one they tear apart stays split.
    // A range torn apart whose first row or column is out of view leaves what was written into the
    // cell standing for it to its first cell.
    std::optional<TStandInsAcrossRowMove> standIns;
    std::optional<TMergedRangeKeeper> merges;
    std::optional<THeldRangesAcrossRowMove> held;
    if (q.FHasCellProps) {
        standIns.emplace(q);
        held.emplace(q);
        merges.emplace(q, false, Rows);
    }
    if (range) {
        q.PermuteRowCells(Rows.front(), From);
    } else {
        std::vector<std::vector<TGridCellStore::Cell>> cells;
        cells.reserve(Rows.size());
        for (int r : Rows) cells.push_back(q.TakeRowCells(r));
        for (size_t k = 0; k < Rows.size(); ++k) q.PutRowCells(Rows[k], std::move(cells[static_cast<size_t>(From[k])]));
    }
    if (merges) {
        const std::unordered_map<int, int> moved = movedTo(Rows, From);
        const auto to = [&](int r) {
            const auto it = moved.find(r);
            return it == moved.end() ? r : it->second;
        };
        const auto toReal = [&](int r) {
            const auto it = moved.find(shown(TRealRow(r)).Value);
            return it == moved.end() ? r : real(TShownRow(it->second)).Value;
        };
        merges->Restore(to);
        held->Follow(to);
        standIns->Follow(toReal);
        HeldMergesFollowRows(q, toReal);
    }
    // The heights are read in bulk: most often none changes and none is written.
    const std::vector<int>& heights = q.RowHeightList();
    if (low >= 0 && static_cast<size_t>(high) < heights.size()) {
        if (!sameHeights(heights, low, high))
            permute(Rows, From, [&](int r) { return heights[static_cast<size_t>(r)]; },
                    [&](int r, int h) { q.SetRowHeights(r, h); }, scratch);
    } else {
        permute(Rows, From, [&](int r) { return q.RowHeights(r); }, [&](int r, int h) { q.SetRowHeights(r, h); }, scratch);
    }

    moveRowMarks(*this, Rows, From);

    // The current row moves only where it is among the rows.
    if (SortRow < low || SortRow > high) return;
    if (range) {
        const int from = SortRow - low;
        const auto at = std::find(From.begin(), From.end(), from);
        if (at != From.end()) SortRow = low + static_cast<int>(at - From.begin());
        return;
    }
    for (size_t k = 0; k < Rows.size(); ++k)
        if (Rows[static_cast<size_t>(From[k])] == SortRow) {
            SortRow = Rows[k];
            break;
        }
}

void TExStringGrid::SortSwapRows(int ARow1, int ARow2) {
    ++p->Swaps;
    if (ARow1 == ARow2 || std::min(ARow1, ARow2) < 0 || std::max(ARow1, ARow2) >= RowCount()) return;
    p->moveSortedRows({ARow1, ARow2}, {1, 0});
    leaveDisabledRow(*p);
}

// ---- comparing

int TExStringGrid::CompareCells(int ACol, int ARow1, int ARow2, TSortDirection Direction) {
    ++p->Compares;
    if (ACol < 0 || ARow1 < 0 || ARow2 < 0) return 0;
    TSortColumn column(*this, ACol);
    return column.Compare(column.MakeKey(ARow1), column.MakeKey(ARow2), ARow1, ARow2, Direction);
}

bool TExStringGrid::SortLine(int Col, int ARow1, int ARow2) {
    const TSortDirection direction = p->SortSettings->Direction;
    for (int c = Col;; ++c) {
        if (c < 0) return false;
        const int result = IsIgnoredColumn(c) ? 0 : CompareCells(c, ARow1, ARow2, direction);
        if (result == p->SortDir) {
            SortSwapRows(ARow1, ARow2);
            return true;
        }
        if (result != 0 || c >= TotalColCount() - 1) return false;
    }
}

// ---- range sorts

namespace {
void sortRangeOnColumn(TExStringGridPrivate& d, int Col, int Left, int Right) {
    const TSortDirection direction = d.SortSettings->Direction;
    d.SortDir = direction == sdDescending ? -1 : 1;
    if (Col < 0) return;
    d.sortRange(Left, Right, [&](TRowSorter& Sorter) { Sorter.SortOnColumn(Col, direction); });
}

void sortRangeOnIndexes(TExStringGridPrivate& d, int Left, int Right) {
    d.sortRange(Left, Right, [&](TRowSorter& Sorter) { Sorter.SortIndexed(*d.SortIndexes); });
}
}  // namespace

void TExStringGrid::QuickSort(int Col, int Left, int Right) {
    sortRangeOnColumn(*p, Col, Left, Right);
    leaveDisabledRow(*p);
}

void TExStringGrid::QuickSortIndexed(int Left, int Right) {
    sortRangeOnIndexes(*p, Left, Right);
    leaveDisabledRow(*p);
}

void TExStringGridPrivate::sortRange(int Left, int Right, const std::function<void(TRowSorter&)>& Sort) {
    Left = std::max(Left, 0);
    Right = std::min(Right, q.RowCount() - 1);
    if (Left >= Right) return;
    // A single-column sort without a column moves nothing, and so changes no order.
    if (SortSettings->SingleColumn && SortSettings->Column < 0) return;
    // Unsorting moves the cells this sort moves: by the orders these cells had, not those of
    // cells that other sorts moved.
    const int moves = SortSettings->SingleColumn ? SortSettings->Column : -1;
    if (FSortXRefMoves != -2 && FSortXRefMoves != moves) q.InitSortXRef();
    FSortXRefMoves = moves;
    TSortScratch* scratch = sortScratch();
    // Lists kept from a sort of far more rows go.
    scratch->Fit(static_cast<size_t>(Right - Left + 1));
    TRowSorter sorter(q, Left, Right, scratch);
    Sort(sorter);
    Compares += sorter.Compares();
    Swaps += sorter.Swaps();
    if (isIdentity(sorter.Order())) return;
    std::vector<int> rows = rowRange(Left, Right - Left + 1, scratch);
    moveSortedRows(rows, sorter.Order());
    scratch->Give(std::move(rows));
}

// ---- sorts of the normal rows

void TExStringGridPrivate::sortNormalRows(bool Plain, const std::function<void(int First, int Last)>& SortRows) {
    // An open editor's value goes to its own row before the rows move under it; a refused one
    // keeps the rows where they are.
    if (!editPutAwayBeforeCellsMove()) return;
    if (!sortXRefFits()) q.InitSortXRef();
    const std::vector<QString> column0 = keptColumn0(q);
    const int topRow = q.TopRow();
    const int oldRow = q.Row();
    // Released however the sort ends, also when a handler raises while the rest is put back.
    const TGridUpdateLock lock(q);
    const auto restore = [&] {
        restoreColumn0(q, column0);
        if (Navigation->KeepScrollOnSort) q.SetTopRow(topRow);
    };
    try {
        SortRow = oldRow;
        int last = q.RowCount() - q.FixedFooters() - 1;
        // The floating footer's row stays last, also before it counts as a fixed footer.
        if (q.FixedFooters() == 0 && footerRowShown()) --last;
        SortRows(q.FixedRows(), last);
        const bool moveRow = Navigation->MoveRowOnSort;
        if ((!Plain || !MouseActions->DisjunctRowSelect()) && moveRow && SortRow != q.Row())
            q.TBaseGrid::SetRow(SortRow);
        const int sorted = q.Row();
        leaveDisabledRow(*this);
        // A move off a disabled row was reported as the move.
        if (Plain && !moveRow && q.Row() == sorted) q.OnRowUpdate(&q, oldRow, q.Row());
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

void TExStringGrid::Sort(int Column, TSortDirection Direction) {
    p->SortSettings->Column = Column;
    p->SortSettings->Direction = Direction;
    QSort();
}

void TExStringGrid::SortByColumn(int Col) {
    if (RowCount() <= 1) return;
    p->SortSettings->Column = Col;
    QSort();
}

void TExStringGrid::QSort() {
    const int column = p->SortSettings->Column;
    if (column < 0) return;
    p->SortIndexes->Clear();
    p->sortNormalRows(true, [&](int First, int Last) { sortRangeOnColumn(*p, column, First, Last); });
}

void TExStringGrid::QSortIndexed() {
    if (!p->sortXRefFits()) InitSortXRef();
    if (p->SortIndexes->Count() == 0) throw VEriRodiVizev(QStringLiteral("No indexes specified for indexed sort"));
    p->sortNormalRows(false, [&](int First, int Last) { sortRangeOnIndexes(*p, First, Last); });
}

namespace {
// The children of every expanded node of the deepest level, each group on its own.
void sortGroups(TExStringGrid& Grid, int First, int Last, const std::function<void(int, int)>& SortRange) {
    int deepest = -1;
    for (int r = First; r <= Last; ++r)
        if (Grid.IsNode(r)) deepest = std::max(deepest, Grid.GetNodeLevel(r));
    if (deepest < 0) return;
    const TExStringGridPrivate& d = TExStringGridPrivate::of(Grid);
    for (int r = First; r <= Last; ++r) {
        if (!Grid.IsNode(r) || Grid.GetNodeLevel(r) != deepest || Grid.GetNodeState(r)) continue;
        // The span counts stored rows, the hidden ones among them.
        const int end = d.shownEnd(d.real(TShownRow(r)), Grid.GetNodeSpan(r)).Value - 1;
        if (end - r > 1) SortRange(r + 1, std::min(end, Last));
    }
}
}  // namespace

void TExStringGrid::QSortGroup() {
    const int column = p->SortSettings->Column;
    if (column < 0) return;
    p->sortNormalRows(false, [&](int First, int Last) {
        sortGroups(*this, First, Last, [&](int From, int To) { sortRangeOnColumn(*p, column, From, To); });
    });
}

void TExStringGrid::QSortGroupIndexed() {
    p->sortNormalRows(false, [&](int First, int Last) {
        sortGroups(*this, First, Last, [&](int From, int To) { sortRangeOnIndexes(*p, From, To); });
    });
}

void TExStringGrid::QUnSort() {
    if (!p->editPutAwayBeforeCellsMove()) return;
    TIntList& x = *p->FSortRowXRef;
    TIntList& copy = *p->FUnSortRowXRef;
    copy.Clear();
    for (int i = 0; i < x.Count(); ++i) copy.Insert(i, x.GetInteger(i));
    // Rows hidden since the cross-reference was made leave their entries where they stood: the
    // shown rows' entries are then found by their real indexes, and go back there.
    const bool byReal = NumHiddenRows() > 0 && x.Count() == TotalRowCount();
    // Only rows the cross-reference covers can go back.
    const int count = byReal ? RowCount() : std::min(RowCount(), x.Count());
    if (count < 2) return;
    auto entryOf = [&](int r) { return byReal ? RealRowIndex(r) : r; };
    std::vector<int> values(static_cast<size_t>(count));
    for (int r = 0; r < count; ++r) values[static_cast<size_t>(r)] = copy.GetInteger(entryOf(r));
    std::vector<int> order = unsortedOrder(values);
    if (isIdentity(order)) return;

    const std::vector<QString> column0 = keptColumn0(*this);
    const TGridUpdateLock lock(*this);
    try {
        p->moveSortedRows(rowRange(0, count), order);
        leaveDisabledRow(*p);
    } catch (...) {
        restoreColumn0(*this, column0);
        throw;
    }
    restoreColumn0(*this, column0);
}
