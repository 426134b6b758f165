// Merged ranges whose first column or row is out of view through rows moved as a block.
#include "grid/stringgrid/data/row_move_stand_ins.h"
#include "grid/stringgrid/data/stand_in_cells.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"

#include <algorithm>

bool TStandInsAcrossRowMove::leads(int Col, int Row) const {
    if (Col < 0 || Row < 0 || Row >= FGrid.RowCount() || !FGrid.IsMergedCell(Col, Row)) return false;
    const TRect range = FGrid.FullCell(Col, Row);
    return range.Left == Col && range.Top == Row;
}

TStandInsAcrossRowMove::TStandInsAcrossRowMove(TExStringGrid& Grid, bool Columns) : FGrid(Grid) {
    TExStringGridPrivate& p = TExStringGridPrivate::of(Grid);
    THiddenRows& items = p.FGridItems;
    for (int i = 0; i < items.Count(); ++i)
        for (size_t k = 0; k < items.Merges(i).size(); ++k) {
            const THeldMerge& m = items.Merges(i)[k];
            if (Columns && Grid.IsHiddenColumn(m.Left)) continue;
            const auto cell = standIn(Grid, m.Left, m.Right, TRealRow(items.Idx(i)), TRealRow(items.Idx(i) + m.Below));
            if (m.Above == 0 && m.StoodIn && cell && leads(cell->first, cell->second))
                FStood.push_back({items.Items(i), k, -1, cell->first, p.real(TShownRow(cell->second)).Value, m.Shown, m.Look});
        }
    if (Columns) return;
    // With its first row in view, the range's first cell moves with the cell standing for it.
    for (const THeldColumnMerge& m : p.FHiddenCols.HeldMerges()) {
        if (Grid.IsHiddenRow(m.Top.Value)) continue;
        const auto cell = standIn(Grid, m.Col, m.Right, m.Top, m.Bottom);
        if (!cell || p.real(TShownRow(cell->second)) != m.Top || !leads(cell->first, cell->second)) continue;
        const int stood = standingFor(Grid, m);
        FStood.push_back({nullptr, 0, m.Col, stood, m.Top.Value, m.Shown, m.Look, stood == cell->first ? -1 : cell->first});
    }
}

void TStandInsAcrossRowMove::Follow(const std::function<int(int)>& Moved) {
    follow([](int Col) { return Col; }, Moved);
}

void TStandInsAcrossRowMove::FollowColumns(const std::function<int(int)>& Moved) {
    follow(Moved, [](int Row) { return Row; });
}

void TStandInsAcrossRowMove::follow(const std::function<int(int)>& MovedCol, const std::function<int(int)>& MovedRow) {
    TExStringGridPrivate& p = TExStringGridPrivate::of(FGrid);
    THiddenRows& items = p.FGridItems;
    for (const TStood& s : FStood) {
        const TRealRow real(MovedRow(s.Row));
        const int row = p.shown(real).Value, col = MovedCol(s.Col);
        if (leads(s.Through >= 0 ? MovedCol(s.Through) : col, row)) continue;
        // Out of view as the range's first column is, the cell takes nothing written in view
        // meanwhile: what it holds for the range goes to the first cell now, and what the cell
        // standing for its column in view hands it later goes on there too.
        if (s.Through >= 0) {
            handWrittenToBase(FGrid, {s.Base, real.Value}, {col, real.Value}, s.Shown, s.Look);
            const QString held = FGrid.AllGridCells(col, real.Value), heldLook = lookAt(FGrid, col, real.Value);
            p.FHiddenCols.SplitStandIns().push_back({s.Base, col, real, real, held, s.Shown, heldLook, s.Look});
            continue;
        }
        // The cell shows what was written until the range's first cell shows and takes it.
        const QString written = FGrid.GetGridCell(col, row), look = lookAt(FGrid, col, FGrid.RealRowIndex(row));
        if (!s.Item) {
            if (written != s.Shown || look != s.Look)
                p.FHiddenCols.SplitStandIns().push_back({s.Base, col, real, real, written, s.Shown, look, s.Look});
            continue;
        }
        for (int i = 0; i < items.Count(); ++i) {
            if (items.Items(i) != s.Item || s.Merge >= items.Merges(i).size()) continue;
            THeldMerge& m = items.Merges(i)[s.Merge];
            // Torn apart, the range takes back no rows: what cells that stood for it earlier took
            // for it as their rows went out of view goes to its first cell now, the oldest first.
            std::erase_if(m.Lent, [&](const TLentCell& c) {
                if (c.Split || !FGrid.IsHiddenRow(c.Row)) return false;
                handWrittenToBase(FGrid, {m.Left, items.Idx(i)}, {c.Col, c.Row}, c.Shown, c.Look);
                return true;
            });
            if (written != s.Shown || look != s.Look) m.Lent.push_back({col, real.Value, s.Shown, s.Look, true, written, look});
            m.StoodIn = false;
        }
    }
}

THeldRangesAcrossRowMove::THeldRangesAcrossRowMove(TExStringGrid& Grid) : FGrid(Grid) {
    TExStringGridPrivate& p = TExStringGridPrivate::of(Grid);
    THiddenRows& items = p.FGridItems;
    for (int i = 0; i < items.Count(); ++i)
        for (size_t k = 0; k < items.Merges(i).size(); ++k) {
            const THeldMerge& m = items.Merges(i)[k];
            const int idx = items.Idx(i);
            // Only a range the hidden row lies inside of, with its rows in view merged as one.
            if (m.Above == 0 || m.Below == 0) continue;
            const int top = p.shown(TRealRow(idx - m.Above)).Value, bottom = (p.shown(TRealRow(idx + m.Below + 1)) - 1).Value;
            if (bottom < top || bottom >= Grid.RowCount() || !Grid.IsMergedCell(m.Right, top)) continue;
            const TRect range = Grid.FullCell(m.Right, top);
            if (range.Top == top && range.Bottom == bottom) FRanges.push_back({items.Items(i), k, top, bottom});
        }
}

void THeldRangesAcrossRowMove::Follow(const std::function<int(int)>& Moved) {
    TExStringGridPrivate& p = TExStringGridPrivate::of(FGrid);
    THiddenRows& items = p.FGridItems;
    for (const TRange& r : FRanges) {
        int top = Moved(r.Top), bottom = top;
        for (int row = r.Top; row <= r.Bottom; ++row) {
            top = std::min(top, Moved(row));
            bottom = std::max(bottom, Moved(row));
        }
        if (top == r.Top || bottom - top != r.Bottom - r.Top) continue;
        for (int i = 0; i < items.Count(); ++i) {
            if (items.Items(i) != r.Item || r.Merge >= items.Merges(i).size()) continue;
            THeldMerge& m = items.Merges(i)[r.Merge];
            if (!FGrid.IsMergedCell(m.Right, top)) continue;
            const TRect range = FGrid.FullCell(m.Right, top);
            const int idx = items.Idx(i), first = p.real(TShownRow(top)).Value, last = p.real(TShownRow(bottom)).Value;
            // Left outside the range where it went, the row no longer cuts it.
            if (range.Top != top || range.Bottom != bottom || idx < first || idx > last) continue;
            m.Above = idx - first;
            m.Below = last - idx;
        }
    }
}
