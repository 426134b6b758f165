// Merged ranges through rows going out of view or taken out, and cells loaded anew.
#include "grid/stringgrid/data/rows_out_of_view.h"
#include "grid/stringgrid/data/stand_in_cells.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"

#include <algorithm>
#include <functional>

namespace {
// The ranges kept for hidden first columns, the later links of a range before the earlier ones
// they stand for.
std::vector<THeldColumnMerge*> linksLastFirst(TExStringGridPrivate& p) {
    std::vector<THeldColumnMerge*> links;
    for (THeldColumnMerge& m : p.FHiddenCols.HeldMerges()) links.push_back(&m);
    std::stable_sort(links.begin(), links.end(), [](const THeldColumnMerge* a, const THeldColumnMerge* b) { return a->Col > b->Col; });
    return links;
}
}  // namespace

template <typename F>
void THeldStandIns::each(F Visit) {
    THiddenRows& items = TExStringGridPrivate::of(FGrid).FGridItems;
    for (int i = 0; i < items.Count(); ++i)
        for (THeldMerge& m : items.Merges(i))
            if (m.Above == 0 && m.StoodIn)
                Visit(m, standIn(FGrid, m.Left, m.Right, TRealRow(items.Idx(i)), TRealRow(items.Idx(i) + m.Below)));
}

THeldStandIns::THeldStandIns(TExStringGrid& Grid) : FGrid(Grid) {
    each([&](const THeldMerge& m, std::optional<std::pair<int, int>> Cell) {
        const int row = Cell ? FGrid.RealRowIndex(Cell->second) : -1;
        FUnwritten.push_back(Cell && FGrid.GetGridCell(Cell->first, Cell->second) == m.Shown && lookAt(FGrid, Cell->first, row) == m.Look);
        FCells.push_back(Cell ? std::make_pair(Cell->first, row) : std::make_pair(-1, -1));
    });
}

void THeldStandIns::Follow() {
    size_t k = 0;
    each([&](THeldMerge& m, std::optional<std::pair<int, int>> Cell) {
        if (k < FUnwritten.size() && FUnwritten[k++] && Cell) {
            m.Shown = FGrid.GetGridCell(Cell->first, Cell->second);
            m.Look = lookAt(FGrid, Cell->first, FGrid.RealRowIndex(Cell->second));
        }
    });
}

void THeldStandIns::FollowPutInRows(const std::function<int(int)>& Moved) {
    size_t k = 0;
    each([&](THeldMerge& m, std::optional<std::pair<int, int>> Cell) {
        if (k >= FUnwritten.size()) return;
        const bool unwritten = FUnwritten[k];
        const auto [col, row] = FCells[k++];
        if (!Cell || (!unwritten && (row < 0 || FGrid.RealRowIndex(Cell->second) == Moved(row)))) return;
        if (!unwritten) m.Lent.push_back({col, Moved(row), m.Shown, m.Look});
        // The new cell gets its record when the range merges over it again: its looks are those
        // of a record from now on.
        FGrid.GetCellProperties(Cell->first, Cell->second);
        m.Shown = FGrid.GetGridCell(Cell->first, Cell->second);
        m.Look = lookAt(FGrid, Cell->first, FGrid.RealRowIndex(Cell->second));
    });
}

TStandInsAfterRemoval::TStandInsAfterRemoval(TExStringGrid& Grid, const std::function<bool(int, int)>& Goes) : FGrid(Grid) {
    // A text or looks written for a range whose first cell is out of view into the cell standing
    // for it are the range's: when that cell goes, they go to the range's first cell.
    TExStringGridPrivate& p = TExStringGridPrivate::of(Grid);
    THiddenRows& items = p.FGridItems;
    for (int i = 0; i < items.Count(); ++i)
        for (const THeldMerge& m : items.Merges(i)) {
            const auto cell = standIn(Grid, m.Left, m.Right, TRealRow(items.Idx(i)), TRealRow(items.Idx(i) + m.Below));
            const bool goes = cell && Goes(cell->first, cell->second);
            FKept.push_back(m.Above == 0 && !goes);
            if (m.Above != 0) continue;
            const TStoredCell base{m.Left, items.Idx(i)};
            for (const TLentCell& lent : m.Lent)
                if (!Grid.IsHiddenRow(lent.Row) && Goes(lent.Col, Grid.DisplRowIndex(lent.Row)))
                    handWrittenToBase(Grid, base, {lent.Col, lent.Row}, lent.Shown, lent.Look);
            if (goes && m.StoodIn) handWrittenToBase(Grid, base, {cell->first, Grid.RealRowIndex(cell->second)}, m.Shown, m.Look);
        }
    // A range whose first column is hidden: when the cell standing for it goes, the next cell of
    // it left stands for it (a hidden one for the range's next link), and what that cell holds
    // now is its own. With the range's first row hidden too, that row took what was written
    // above. A later link of the range stands for an earlier one: the last link goes first.
    for (THeldColumnMerge* link : linksLastFirst(p)) {
        THeldColumnMerge& m = *link;
        const auto cell = standIn(Grid, m.Col, m.Right, m.Top, m.Bottom);
        const int col = cell ? standingFor(Grid, m) : -1;
        if (col < 0 || !Goes(col, cell->second)) continue;
        if (!Grid.IsHiddenRow(m.Top.Value)) handWrittenToBase(Grid, {m.Col, m.Top.Value}, {col, m.Top.Value}, m.Shown, m.Look);
        const int bottom = std::min((p.shown(m.Bottom + 1) - 1).Value, Grid.RowCount() - 1);
        const auto stays = [&]() -> std::optional<std::pair<int, int>> {
            for (int r = cell->second; r <= bottom; ++r)
                // A hidden column of the range left first in the store stands for it, out of view.
                for (int c = col; c <= m.Right; ++c)
                    if (!Goes(c, r)) return std::make_pair(c, r);
            return std::nullopt;
        }();
        if (!stays) continue;
        m.Shown = Grid.GetGridCell(stays->first, stays->second);
        m.Look = lookAt(Grid, stays->first, Grid.RealRowIndex(stays->second));
    }
    // A range split while its first column was hidden: the cell that stood for it goes, with what
    // was written into it for the range.
    std::erase_if(p.FHiddenCols.SplitStandIns(), [&](const TSplitStandIn& s) {
        const bool goes = !Grid.IsHiddenRow(s.StoodRow.Value) && Goes(s.Col, p.shown(s.StoodRow).Value);
        if (goes) splitStandInToBase(Grid, s);
        return goes;
    });
}

void TStandInsAfterRemoval::Follow() {
    THiddenRows& items = TExStringGridPrivate::of(FGrid).FGridItems;
    size_t k = 0;
    for (int i = 0; i < items.Count(); ++i)
        for (THeldMerge& m : items.Merges(i)) {
            if (k >= FKept.size() || FKept[k++] || m.Above != 0) continue;
            const auto cell = standIn(FGrid, m.Left, m.Right, TRealRow(items.Idx(i)), TRealRow(items.Idx(i) + m.Below));
            const int row = cell ? FGrid.RealRowIndex(cell->second) : -1;
            m.StoodIn = cell.has_value();
            m.Shown = cell ? FGrid.GetGridCell(cell->first, cell->second) : QString();
            m.Look = cell ? lookAt(FGrid, cell->first, row) : QString();
            // A cell that stood for it before stands for it again: what it held of its own then is
            // its own still, the rest the range's.
            if (!cell) continue;
            const auto lent = std::find_if(m.Lent.begin(), m.Lent.end(),
                                           [&](const TLentCell& c) { return c.Col == cell->first && c.Row == row && !c.Split; });
            if (lent == m.Lent.end()) continue;
            m.Shown = lent->Shown;
            m.Look = lent->Look;
            m.Lent.erase(lent);
        }
}

int TRowsLeavingView::firstLeftInView(const TRect& Range) const {
    for (int r = Range.Top; r <= Range.Bottom; ++r)
        if (!listed(FRows, r)) return r;
    return -1;
}

TRowsLeavingView::TRowsLeavingView(TExStringGrid& Grid, std::vector<int> Rows) : FGrid(Grid), FRows(std::move(Rows)) {
    TExStringGridPrivate& p = TExStringGridPrivate::of(Grid);
    // A range whose first column is out of view loses the row of its first cell: what was written
    // into the cell standing for it goes to that first cell, in the same row, which takes it back
    // with its own when it shows. A later hidden column of the range standing for it hands it on
    // along its own link, the last link first: columns showing while the row is out of view pass
    // nothing on along them.
    for (THeldColumnMerge* link : linksLastFirst(p)) {
        THeldColumnMerge& m = *link;
        const auto cell = standIn(Grid, m.Col, m.Right, m.Top, m.Bottom);
        if (!cell || Grid.IsHiddenRow(m.Top.Value) || !listed(FRows, cell->second) || p.real(TShownRow(cell->second)) != m.Top) continue;
        const int col = standingFor(Grid, m), row = m.Top.Value;
        // The row keeps that it lent the text, to show it again if it comes back first.
        if (Grid.AllGridCells(col, row) != m.Shown || lookAt(Grid, col, row) != m.Look)
            FLentToBase.push_back({m.Col, m.Right, TLentCell{col, row, m.Shown, m.Look}});
        handWrittenToBase(Grid, {m.Col, row}, {col, row}, m.Shown, m.Look);
    }
    std::vector<TRect> seen;
    for (size_t k = 0; k < FRows.size(); ++k)
        for (int c = 0; c < Grid.TotalColCount(); ++c) {
            if (!Grid.IsMergedCell(c, FRows[k])) continue;
            const TRect range = Grid.FullCell(c, FRows[k]);
            // The range held keeps its first column, also one out of view.
            const int first = trueLeft(Grid, range);
            const auto [top, bottom] = realRowsOf(Grid, range, first);
            const int real = p.real(TShownRow(FRows[k])).Value;
            if (real != top && FRows[k] == range.Top) passStandIn(range, first, top);
            THeldMerge held{first, range.Right, real - top, bottom - real};
            if (Grid.IsHiddenRow(top)) held.Apart = std::max(0, range.Top - p.shown(TRealRow(top)).Value);
            if (const int left = firstLeftInView(range); real == top && left >= 0) {
                held.Shown = Grid.GetGridCell(range.Left, left);
                held.Look = lookAt(Grid, range.Left, Grid.RealRowIndex(left));
                held.StoodIn = true;
            }
            if (real == top) keepLent(held, first, range.Right, real);
            FCuts.push_back({held, k});
            if (std::find(seen.begin(), seen.end(), range) == seen.end()) seen.push_back(range);
            c = std::max(c, range.Right);
        }
    for (size_t k = 0; k < FRows.size(); ++k) {
        holdLoneCells(k);
        holdLoneColumnCells(k);
    }
    if (!seen.empty()) FKeeper.emplace(Grid, false, FRows);
}

// A range one column wide whose other rows are all hidden shows its cell in the k-th row alone,
// unmerged: the row still belongs to it and keeps it, to come back into it.
void TRowsLeavingView::holdLoneCells(size_t k) {
    TExStringGridPrivate& p = TExStringGridPrivate::of(FGrid);
    const THiddenRows& items = p.FGridItems;
    const int real = p.real(TShownRow(FRows[k])).Value;
    for (int i = 0; i < items.Count(); ++i)
        for (const THeldMerge& m : items.Merges(i)) {
            const int top = items.Idx(i) - m.Above, bottom = items.Idx(i) + m.Below;
            const int left = FGrid.IsHiddenColumn(m.Left) ? nextShownCol(FGrid, m.Left, m.Right) : m.Left;
            if (left != m.Right || real < top || real > bottom || FGrid.IsMergedCell(left, FRows[k])) continue;
            bool alone = true;
            for (int r = top; r <= bottom && alone; ++r) alone = r == real || FGrid.IsHiddenRow(r) || listed(FRows, p.shown(TRealRow(r)).Value);
            const auto same = [&](const TCut& cut) { return cut.Row == k && cut.Merge.Left == m.Left; };
            if (!alone || std::any_of(FCuts.begin(), FCuts.end(), same)) continue;
            if (real != top) passStandIn(TRect{left, FRows[k], m.Right, FRows[k]}, m.Left, top);
            FCuts.push_back({THeldMerge{m.Left, m.Right, real - top, bottom - real}, k});
        }
}

// A range whose first column is out of view and which shows one cell alone, in the k-th row: the
// row keeps it, for the range to come back with the row whichever shows first.
void TRowsLeavingView::holdLoneColumnCells(size_t k) {
    TExStringGridPrivate& p = TExStringGridPrivate::of(FGrid);
    const TRealRow real = p.real(TShownRow(FRows[k]));
    for (const THeldColumnMerge& m : p.FHiddenCols.HeldMerges()) {
        if (real < m.Top || real > m.Bottom || firstShownOf(FGrid, m) != m.Right || FGrid.IsMergedCell(m.Right, FRows[k]))
            continue;
        const auto same = [&](const TCut& cut) { return cut.Row == k && cut.Merge.Left == m.Col; };
        if (std::any_of(FCuts.begin(), FCuts.end(), same)) continue;
        // The cell shows alone and still stood for the range: what was written into it went to
        // the range's first column, and comes back into it when the row shows first.
        THeldMerge held{m.Col, m.Right, real - m.Top, m.Bottom - real};
        if (real == m.Top) keepLent(held, m.Col, m.Right, real.Value);
        FCuts.push_back({held, k});
    }
}

void TRowsLeavingView::keepLent(THeldMerge& Held, int Left, int Right, int Real) const {
    for (const TLentToBase& lent : FLentToBase)
        if (lent.Left == Left && lent.Right == Right && lent.Cell.Row == Real) Held.Lent.push_back(lent.Cell);
}

// The row standing for the range's hidden first row (real BaseRow) goes too: the next row left
// in view stands for it from now on, with its own text and looks; with none left, none does.
void TRowsLeavingView::passStandIn(const TRect& Range, int Left, int BaseRow) {
    THiddenRows& items = TExStringGridPrivate::of(FGrid).FGridItems;
    const int base = items.Find(BaseRow);
    if (base < 0) return;
    const int left = firstLeftInView(Range);
    const int col = Range.Left, stood = FGrid.RealRowIndex(Range.Top);
    for (THeldMerge& m : items.Merges(base))
        if (m.Left == Left && m.Right == Range.Right && m.Above == 0) {
            // What was written into it for the range goes to the range's first row when it shows.
            if (m.StoodIn && (FGrid.AllGridCells(col, stood) != m.Shown || lookAt(FGrid, col, stood) != m.Look))
                m.Lent.push_back({col, stood, m.Shown, m.Look});
            m.Shown = left >= 0 ? FGrid.GetGridCell(Range.Left, left) : QString();
            m.Look = left >= 0 ? lookAt(FGrid, Range.Left, FGrid.RealRowIndex(left)) : QString();
            m.StoodIn = left >= 0;
        }
}

std::vector<THeldMerge> TRowsLeavingView::Cut(size_t k) const {
    std::vector<THeldMerge> out;
    for (const TCut& cut : FCuts)
        if (cut.Row == k) out.push_back(cut.Merge);
    return out;
}

void TRowsLeavingView::Gone() {
    if (FKeeper) FKeeper->Restore([this](int r) { return listed(FRows, r) ? -1 : r - countBelow(FRows, r); });
}

namespace {

// What the cells standing for ranges hold now is their own where Replaced (stored column, real row)
// says the cells were loaded anew.
void holdNothingWrittenWhere(TExStringGrid& Grid, const std::function<bool(int, TRealRow)>& Replaced) {
    TExStringGridPrivate& p = TExStringGridPrivate::of(Grid);
    THiddenRows& items = p.FGridItems;
    for (int i = 0; i < items.Count(); ++i)
        for (THeldMerge& m : items.Merges(i)) {
            std::erase_if(m.Lent, [&](const TLentCell& c) { return Replaced(c.Col, TRealRow(c.Row)); });
            const auto cell = standIn(Grid, m.Left, m.Right, TRealRow(items.Idx(i)), TRealRow(items.Idx(i) + m.Below));
            if (m.Above != 0 || !m.StoodIn || !cell) continue;
            const int row = Grid.RealRowIndex(cell->second);
            if (!Replaced(cell->first, TRealRow(row))) continue;
            m.Shown = Grid.GetGridCell(cell->first, cell->second);
            m.Look = lookAt(Grid, cell->first, row);
        }
    for (THeldColumnMerge& m : p.FHiddenCols.HeldMerges())
        if (const int col = standingFor(Grid, m), row = p.shown(m.Top).Value;
            col >= 0 && row < Grid.RowCount() && !Grid.IsHiddenRow(m.Top.Value) && Replaced(col, m.Top)) {
            m.Shown = Grid.GetGridCell(col, row);
            m.Look = lookAt(Grid, col, m.Top.Value);
        }
    std::erase_if(p.FHiddenCols.SplitStandIns(), [&](const TSplitStandIn& s) { return Replaced(s.Col, s.Row); });
}

} // namespace

void StandInsHoldNothingWritten(TExStringGrid& Grid) {
    holdNothingWrittenWhere(Grid, [](int, TRealRow) { return true; });
}

void StandInsInHoldNothingWritten(TExStringGrid& Grid, const TRect& Cells) {
    const TExStringGridPrivate& p = TExStringGridPrivate::of(Grid);
    holdNothingWrittenWhere(Grid, [&](int Col, TRealRow Row) {
        const int shown = p.shown(Row).Value;
        return !Grid.IsHiddenRow(Row.Value) && Col >= Cells.Left && Col <= Cells.Right && shown >= Cells.Top && shown <= Cells.Bottom;
    });
}

void HeldMergesOfRangeGone(TExStringGrid& Grid, const TRect& Range, bool KeepFirstRow) {
    TExStringGridPrivate& p = TExStringGridPrivate::of(Grid);
    THiddenRows& items = p.FGridItems;
    const int left = trueLeft(Grid, Range), top = p.real(TShownRow(Range.Top)).Value, bottom = p.real(TShownRow(Range.Bottom)).Value;
    for (int i = 0; i < items.Count(); ++i)
        std::erase_if(items.Merges(i), [&](const THeldMerge& m) {
            return m.Left == left && m.Right == Range.Right && items.Idx(i) - m.Above <= bottom && items.Idx(i) + m.Below >= top &&
                   !(KeepFirstRow && m.Above == 0);
        });
}
