// Merged ranges through columns going out of view and coming back, and real columns put in,
// taken out or moved while columns or rows are hidden.
#include "grid/stringgrid/data/hidden_column_merges.h"
#include "grid/foundation/merged_range_keeper.h"
#include "grid/stringgrid/data/stand_in_cells.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"

#include <optional>

namespace {
// A range whose first column is out of view shows with the looks of its first shown cell. Col,
// inside such a range but not its first column, shows: while it is the first shown cell, going
// out of view or coming back hands the range's looks on to the next shown cell, or takes them
// from it.
void passFirstShownLooks(TExStringGrid& Grid, int Col) {
    for (int r = 0; r < Grid.RowCount(); ++r) {
        if (!Grid.IsMergedCell(Col, r) || Grid.IsBaseCell(Col, r)) continue;
        const TRect range = Grid.FullCell(Col, r);
        r = range.Bottom;
        if (!Grid.IsHiddenColumn(range.Left) || nextShownCol(Grid, range.Left, range.Right) != Col) continue;
        if (const int next = nextShownCol(Grid, Col, range.Right); next >= 0)
            swapLooksAt(Grid, Col, Grid.RealRowIndex(range.Top), next, Grid.RealRowIndex(range.Top));
    }
}

// Column Col shows again: the ranges it started that split meanwhile take what was written into
// them.
void splitStandInsRegainingColumn(TExStringGrid& Grid, int Col) {
    TExStringGridPrivate& p = TExStringGridPrivate::of(Grid);
    std::vector<TSplitStandIn>& split = p.FHiddenCols.SplitStandIns();
    // A later column of the range, still hidden, stood for Col's: what it was to take is Col's.
    for (TSplitStandIn& later : split)
        for (const TSplitStandIn& s : split)
            if (s.Base == Col && later.Base == s.Col && later.Row == s.Row && Grid.IsHiddenColumn(s.Col)) later.Base = Col;
    std::vector<TSplitStandIn> handed;
    std::erase_if(split, [&](const TSplitStandIn& s) {
        if (s.Base != Col) return false;
        splitStandInToBase(Grid, s);
        handed.push_back(s);
        return true;
    });
    // Col stands for an earlier column of the range, still hidden: what it took goes on there.
    for (TSplitStandIn& earlier : split)
        for (const TSplitStandIn& s : handed)
            if (earlier.Col == Col && earlier.StoodRow == s.Row) {
                earlier.Written = Grid.AllGridCells(Col, s.Row.Value);
                earlier.WrittenLook = lookAt(Grid, Col, s.Row.Value);
            }
}

// Before real column Col goes out of view: a range whose first row is hidden and whose cell
// standing for it lies in Col hands what was written into that cell to the first row; the
// range's next shown cell stands for it from now on, with its own text and looks.
class TRowStandInsLeavingColumn {
public:
    TRowStandInsLeavingColumn(TExStringGrid& Grid, int Col) : FGrid(Grid) {
        TExStringGridPrivate& p = TExStringGridPrivate::of(Grid);
        THiddenRows& items = p.FGridItems;
        for (int i = 0; i < items.Count(); ++i)
            for (THeldMerge& m : items.Merges(i)) {
                if (m.Above != 0 || !m.StoodIn) continue;
                const auto cell = standIn(Grid, m.Left, m.Right, TRealRow(items.Idx(i)), TRealRow(items.Idx(i) + m.Below));
                if (!cell || cell->first != Col) continue;
                handWrittenToBase(Grid, {m.Left, items.Idx(i)}, {cell->first, Grid.RealRowIndex(cell->second)}, m.Shown, m.Look);
                FMoved.push_back({&m, *cell});
            }
    }
    // Once the ranges left the column, which still counts as shown.
    void Follow() {
        for (const auto& [m, cell] : FMoved) {
            const int next = nextShownCol(FGrid, cell.first, m->Right);
            m->StoodIn = next >= 0;
            m->Shown = next >= 0 ? FGrid.GetGridCell(next, cell.second) : QString();
            m->Look = next >= 0 ? lookAt(FGrid, next, FGrid.RealRowIndex(cell.second)) : QString();
        }
    }

private:
    TExStringGrid& FGrid;
    // Each record moved and the cell that stood for it.
    std::vector<std::pair<THeldMerge*, std::pair<int, int>>> FMoved;
};

// A column of a range whose first row is out of view shows again before the cell of the row
// standing for it: that cell moves from column Stood to To, in display row Row. What was written
// for the range into the old cell goes to the new one, which takes the new cell's own text and
// looks to compare with when the first row shows; the old cell gets back its own.
void standInMoves(TExStringGrid& Grid, const THeldColumnMerge& Range, int Stood, int To, int Row) {
    THiddenRows& items = TExStringGridPrivate::of(Grid).FGridItems;
    const int base = items.Find(Range.Top.Value);
    if (base < 0) return;
    for (THeldMerge& m : items.Merges(base)) {
        // The row holds the range by its real first column, which a later link of it lies past.
        const bool same = m.Left == Range.Col || (m.Left < Range.Col && firstShownOf(Grid, m.Left, m.Right, Range.Top, Range.Bottom) == To);
        if (!same || m.Right != Range.Right || m.Above != 0 || !m.StoodIn) continue;
        // The cell stands for the range from now on, which merges over it when the row shows: its
        // looks are those of a record.
        Grid.GetCellProperties(To, Row);
        // Nothing written: the new cell's own text and looks are the range's meanwhile.
        const int row = Grid.RealRowIndex(Row);
        if (Grid.GetGridCell(Stood, Row) == m.Shown && lookAt(Grid, Stood, row) == m.Look) continue;
        const QString own = Grid.GetGridCell(To, Row), look = lookAt(Grid, To, row);
        handWrittenToBase(Grid, {To, row}, {Stood, row}, m.Shown, m.Look);
        m.Shown = own;
        m.Look = look;
    }
}

// Col shows inside a range whose first column is still hidden, before the column the range
// starts at meanwhile: the range starts at Col from now on, and what was written into the cell
// that stood for it goes to Col's, which holds its own text and looks apart.
void rangesTakeInColumn(TExStringGrid& Grid, int Col) {
    TExStringGridPrivate& p = TExStringGridPrivate::of(Grid);
    std::vector<THeldColumnMerge>& held = p.FHiddenCols.HeldMerges();
    for (THeldColumnMerge& m : held) {
        if (m.Col >= Col || m.Right < Col || firstShownOf(Grid, m) != Col) continue;
        // A later link of the range, up to Col, holds what the cell standing for it held of its own.
        const auto later = [&](const THeldColumnMerge& h) {
            return h.Col > m.Col && h.Col <= Col && h.Right == m.Right && h.Top == m.Top && h.Bottom == m.Bottom;
        };
        if (std::any_of(held.begin(), held.end(), later)) continue;
        THeldColumnMerge after = m;
        after.Col = Col;
        const int old = firstShownOf(Grid, after);
        const int top = p.shown(m.Top).Value, bottom = (p.shown(m.Bottom + 1) - 1).Value;
        if (old < 0 || bottom < top || bottom >= Grid.RowCount()) continue;
        const TRect rest{old, top, m.Right, bottom};
        const bool single = rest.Left == rest.Right && rest.Top == rest.Bottom;
        if (single ? Grid.IsMergedCell(old, top) : !Grid.IsMergedCell(old, top) || Grid.FullCell(old, top) != rest) continue;
        ClearMergeData(Grid, rest);
        if (!MergeIfFree(Grid, TRect{Col, top, m.Right, bottom})) continue;
        if (Grid.IsHiddenRow(m.Top.Value)) {
            standInMoves(Grid, m, old, Col, top);
            continue;
        }
        const QString own = Grid.GetGridCell(Col, top), ownLook = lookAt(Grid, Col, m.Top.Value);
        handWrittenToBase(Grid, {Col, m.Top.Value}, {old, m.Top.Value}, m.Shown, m.Look);
        m.Shown = own;
        m.Look = ownLook;
    }
}
}  // namespace

int MergeLeavingColumn(TExStringGrid& Grid, int Col, int Row) {
    if (!Grid.IsMergedCell(Col, Row) || !Grid.IsBaseCell(Col, Row)) return Row;
    const TRect range = Grid.FullCell(Col, Row);
    const int next = nextShownCol(Grid, Col, range.Right);
    if (next < 0) return range.Bottom;
    // With its rows out of view too: they come back into it while the column is hidden, and
    // it takes them back when the column shows.
    auto [top, bottom] = realRowsOf(Grid, range, trueLeft(Grid, range));
    std::vector<THeldColumnMerge>& held = TExStringGridPrivate::of(Grid).FHiddenCols.HeldMerges();
    // A range whose first column went earlier: this link holds the rows that one holds, also
    // hidden rows at its end that no row record tells of, so that both go back as one chain.
    for (const THeldColumnMerge& m : held)
        if (m.Col < Col && m.Right == range.Right && m.Top.Value <= bottom && m.Bottom.Value >= top && firstShownOf(Grid, m) == Col) {
            top = std::min(top, m.Top.Value);
            bottom = std::max(bottom, m.Bottom.Value);
        }
    ClearMergeData(Grid, range);
    MergeIfFree(Grid, TRect{next, range.Top, range.Right, range.Bottom});
    held.push_back(
        {Col, range.Right, TRealRow(top), TRealRow(bottom), Grid.GetGridCell(next, range.Top),
         lookAt(Grid, next, Grid.RealRowIndex(range.Top))});
    return range.Bottom;
}

void MergesLeavingColumn(TExStringGrid& Grid, int Col) {
    TRowStandInsLeavingColumn rowStandIns(Grid, Col);
    passFirstShownLooks(Grid, Col);
    // A range whose first column is hidden and whose rows are all out of view stands at Col: it
    // hands on to its next shown column as one in view does, and takes Col back when that shows.
    TExStringGridPrivate& p = TExStringGridPrivate::of(Grid);
    std::vector<THeldColumnMerge>& held = p.FHiddenCols.HeldMerges();
    for (size_t k = 0, n = held.size(); k < n; ++k)
        if (const THeldColumnMerge m = held[k];
            m.Col < Col && Col < m.Right && firstShownOf(Grid, m) == Col && p.shown(m.Bottom + 1) - 1 < p.shown(m.Top))
            held.push_back({Col, m.Right, m.Top, m.Bottom, m.Shown, m.Look});
    for (int r = 0; r < Grid.RowCount(); ++r) r = MergeLeavingColumn(Grid, Col, r);
    rowStandIns.Follow();
}

void MergesRegainingColumn(TExStringGrid& Grid, int Col) {
    TExStringGridPrivate& p = TExStringGridPrivate::of(Grid);
    splitStandInsRegainingColumn(Grid, Col);
    passFirstShownLooks(Grid, Col);
    // A range merged while its first column was hidden was seen only with the looks of the cell
    // that stood for it: they are the range's.
    for (int r = 0; r < Grid.RowCount(); ++r) {
        if (!Grid.IsMergedCell(Col, r) || !Grid.IsBaseCell(Col, r)) continue;
        const TRect range = Grid.FullCell(Col, r);
        if (const int stood = nextShownCol(Grid, Col, range.Right); stood >= 0)
            swapLooksAt(Grid, Col, Grid.RealRowIndex(r), stood, Grid.RealRowIndex(r));
        r = range.Bottom;
    }
    rangesTakeInColumn(Grid, Col);
    std::vector<THeldColumnMerge>& held = p.FHiddenCols.HeldMerges();
    std::vector<size_t> done;
    for (size_t i = 0; i < held.size(); ++i) {
        const THeldColumnMerge& m = held[i];
        // The rows of the range now in view follow each other.
        const int top = p.shown(m.Top).Value, bottom = (p.shown(m.Bottom + 1) - 1).Value;
        if (m.Col != Col || m.Right >= Grid.TotalColCount() || bottom < top || bottom >= Grid.RowCount()) continue;
        const int next = firstShownOf(Grid, m);
        if (next < 0) continue;
        // With its first row out of view, rows put in before the cell standing for it stay out of
        // the range until that row shows.
        int first = top;
        while (Grid.IsHiddenRow(m.Top.Value) && first < bottom && !Grid.IsMergedCell(next, first)) ++first;
        // The rest of the range as it was left, past the columns put in before it: merged over
        // the same cells, or one cell alone.
        const TRect rest{next, first, m.Right, bottom};
        const bool single = rest.Left == rest.Right && rest.Top == rest.Bottom;
        const bool asLeft = single ? !Grid.IsMergedCell(next, first) : Grid.IsMergedCell(next, first) && Grid.FullCell(next, first) == rest;
        if (!asLeft) continue;
        ClearMergeData(Grid, rest);
        if (!MergeIfFree(Grid, TRect{Col, first, m.Right, bottom})) continue;
        // Columns after it that went out of view later each left the range to the next one: what
        // was written into each stand-in goes back along them, the last first.
        std::vector<size_t> chain{i};
        for (size_t k = 0; k < held.size(); ++k)
            if (const THeldColumnMerge& h = held[k];
                h.Col > Col && h.Col < next && h.Right == m.Right && h.Top == m.Top && h.Bottom == m.Bottom)
                chain.push_back(k);
        std::sort(chain.begin(), chain.end(), [&](size_t a, size_t b) { return held[a].Col < held[b].Col; });
        // With the range's first row out of view, what was written for it went to the row
        // standing for that one, which takes it back when the row shows.
        if (Grid.IsHiddenRow(m.Top.Value)) standInMoves(Grid, m, next, Col, top);
        int stood = next;
        for (auto k = chain.rbegin(); k != chain.rend() && !Grid.IsHiddenRow(m.Top.Value); ++k) {
            const THeldColumnMerge& link = held[*k];
            handWrittenToBase(Grid, {link.Col, m.Top.Value}, {stood, m.Top.Value}, link.Shown, link.Look, true);
            stood = link.Col;
        }
        done.insert(done.end(), chain.begin() + 1, chain.end());
    }
    for (size_t i = held.size(); i-- > 0;)
        if (held[i].Col == Col || std::find(done.begin(), done.end(), i) != done.end())
            held.erase(held.begin() + static_cast<std::ptrdiff_t>(i));
}

void HeldMergesFollowColumns(TExStringGrid& Grid, const std::function<int(int)>& First, const std::function<int(int)>& Last) {
    TExStringGridPrivate& p = TExStringGridPrivate::of(Grid);
    std::vector<THeldColumnMerge>& held = p.FHiddenCols.HeldMerges();
    // A range whose hidden first column was taken out has nothing to take back.
    std::erase_if(held, [&](const THeldColumnMerge& m) { return Last(m.Col) < First(m.Col); });
    for (THeldColumnMerge& m : held) {
        m.Right = Last(m.Right);
        m.Col = First(m.Col);
        std::erase_if(m.PutIn, [&](int c) { return Last(c) < First(c); });
        for (int& c : m.PutIn) c = First(c);
    }
    THiddenRows& items = p.FGridItems;
    for (int i = 0; i < items.Count(); ++i)
        for (THeldMerge& m : items.Merges(i)) {
            m.Right = Last(m.Right);
            m.Left = First(m.Left);
            std::erase_if(m.Lent, [&](const TLentCell& c) { return Last(c.Col) < First(c.Col); });
            for (TLentCell& c : m.Lent) c.Col = First(c.Col);
        }
    std::vector<TSplitStandIn>& split = p.FHiddenCols.SplitStandIns();
    std::erase_if(split, [&](const TSplitStandIn& s) { return Last(s.Base) < First(s.Base) || Last(s.Col) < First(s.Col); });
    for (TSplitStandIn& s : split) {
        s.Base = First(s.Base);
        s.Col = First(s.Col);
    }
}

void HeldMergesFollowRows(TExStringGrid& Grid, const std::function<int(int)>& Moved) {
    std::erase_if(TExStringGridPrivate::of(Grid).FHiddenCols.HeldMerges(), [&](THeldColumnMerge& m) {
        // Hidden rows stay where they are: a range over one keeps its rows, unless its rows in
        // view came apart, as where that row is not.
        std::optional<int> shift;
        bool overHidden = false, torn = false;
        for (int r = m.Top.Value; r <= m.Bottom.Value; ++r) {
            if (Grid.IsHiddenRow(r)) {
                overHidden = true;
                continue;
            }
            if (!shift) shift = Moved(r) - r;
            torn = torn || Moved(r) - r != *shift;
        }
        if (overHidden) return torn;
        const int top = Moved(m.Top.Value);
        for (int r = m.Top.Value; r <= m.Bottom.Value; ++r)
            if (Moved(r) != top + r - m.Top.Value) return true;
        m.Bottom = TRealRow(top + m.Bottom.Value - m.Top.Value);
        m.Top = TRealRow(top);
        return false;
    });
}

namespace {
// Range ends at its shown column Last, leaving the hidden ones after it.
void endAtShownColumn(TExStringGrid& Grid, const TRect& Range, int Last) {
    ClearMergeData(Grid, Range);
    MergeIfFree(Grid, TRect{Range.Left, Range.Top, Last, Range.Bottom});
}
}  // namespace

void MergesShowingInMovedColumnOnly(TExStringGrid& Grid, int Col, int To) {
    if (Grid.IsHiddenColumn(Col)) return;
    for (int r = 0; r < Grid.RowCount(); ++r) {
        if (!Grid.IsMergedCell(Col, r) || !Grid.IsBaseCell(Col, r)) continue;
        const TRect range = Grid.FullCell(Col, r);
        r = range.Bottom;
        if (range.Left != Col || range.Right == Col || nextShownCol(Grid, Col, range.Right) >= 0) continue;
        endAtShownColumn(Grid, range, Col);
    }
    // Moved right, the column lands right after To: past a range whose columns after To are all
    // hidden it shows outside the range, so the range ends at To.
    if (To <= Col || Grid.IsHiddenColumn(To)) return;
    for (int r = 0; r < Grid.RowCount(); ++r) {
        if (!Grid.IsMergedCell(To, r)) continue;
        const TRect range = Grid.FullCell(To, r);
        r = range.Bottom;
        if (range.Left <= Col || range.Right == To || nextShownCol(Grid, To, range.Right) >= 0) continue;
        endAtShownColumn(Grid, range, To);
    }
}

void HeldMergesClearedWith(TExStringGrid& Grid, int Left, int Right, int Top, int Bottom) {
    TExStringGridPrivate& p = TExStringGridPrivate::of(Grid);
    std::erase_if(p.FHiddenCols.HeldMerges(), [&](const THeldColumnMerge& m) {
        const int top = p.shown(m.Top).Value, bottom = (p.shown(m.Bottom + 1) - 1).Value;
        return m.Right == Right && firstShownOf(Grid, m) == Left && top <= Bottom && bottom >= Top;
    });
}

std::vector<size_t> HeldMergesBeforeFirstShown(TExStringGrid& Grid, int Col) {
    const std::vector<THeldColumnMerge>& held = TExStringGridPrivate::of(Grid).FHiddenCols.HeldMerges();
    std::vector<size_t> out;
    for (size_t k = 0; k < held.size(); ++k) {
        const int first = firstShownOf(Grid, held[k]);
        if (held[k].Col < Col && Col <= (first < 0 ? held[k].Right : first)) out.push_back(k);
    }
    return out;
}
