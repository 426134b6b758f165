// Merged ranges whose first column or row is out of view through columns moved or joined.
#include "grid/stringgrid/data/hidden_column_merges.h"
#include "grid/stringgrid/data/stand_in_cells.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"

TStandInsAcrossColumnMove::TStandInsAcrossColumnMove(TExStringGrid& Grid) : FGrid(Grid) {
    TExStringGridPrivate& p = TExStringGridPrivate::of(Grid);
    for (const THeldColumnMerge& m : p.FHiddenCols.HeldMerges()) {
        const int col = standingFor(Grid, m), row = p.shown(m.Top).Value;
        const bool stands = col >= 0 && row < Grid.RowCount() && Grid.IsMergedCell(col, row) && Grid.FullCell(col, row).Left == col;
        FStood.push_back(stands ? col : -1);
        FThrough.push_back(!stands && col >= 0 && Grid.IsHiddenColumn(col) ? col : -1);
    }
}

// A range standing through a hidden column that kept it for itself is split with that column's:
// left held, it would take the split cells back as a range when its rows or column come back.
std::vector<bool> TStandInsAcrossColumnMove::splitThrough(const std::function<int(int)>& Moved) const {
    TExStringGridPrivate& p = TExStringGridPrivate::of(FGrid);
    const std::vector<THeldColumnMerge>& held = p.FHiddenCols.HeldMerges();
    const size_t count = std::min(held.size(), FStood.size());
    std::vector<bool> out(count, false);
    for (size_t j = 0; j < count; ++j) {
        if (FStood[j] < 0) continue;
        const int col = Moved(FStood[j]), row = p.shown(held[j].Top).Value;
        if (FGrid.IsMergedCell(col, row) && FGrid.FullCell(col, row).Left == col) continue;
        for (size_t k = 0; k < count; ++k)
            if (FThrough[k] >= 0 && Moved(FThrough[k]) == held[j].Col && held[k].Right == held[j].Right && held[k].Top == held[j].Top &&
                held[k].Bottom == held[j].Bottom)
                out[k] = true;
    }
    return out;
}

// The range no longer holds a hidden first row of it.
void TStandInsAcrossColumnMove::forgetInRow(const THeldColumnMerge& Range) {
    TExStringGridPrivate& p = TExStringGridPrivate::of(FGrid);
    if (const int base = p.FGridItems.Find(Range.Top.Value); base >= 0)
        std::erase_if(p.FGridItems.Merges(base), [&](const THeldMerge& h) { return h.Left == Range.Col && h.Right == Range.Right; });
}

void TStandInsAcrossColumnMove::Follow(const std::function<int(int)>& Moved) {
    TExStringGridPrivate& p = TExStringGridPrivate::of(FGrid);
    std::vector<THeldColumnMerge>& held = p.FHiddenCols.HeldMerges();
    const std::vector<bool> through = splitThrough(Moved);
    for (size_t k = std::min(held.size(), FStood.size()); k-- > 0;) {
        if (through[k]) {
            forgetInRow(held[k]);
            held.erase(held.begin() + static_cast<std::ptrdiff_t>(k));
            continue;
        }
        if (FStood[k] < 0) continue;
        const THeldColumnMerge& m = held[k];
        const int col = Moved(FStood[k]), row = p.shown(m.Top).Value;
        if (FGrid.IsMergedCell(col, row) && FGrid.FullCell(col, row).Left == col) {
            if (standingFor(FGrid, m) != col) startsWhereItShows(k, col, row);
            continue;
        }
        // With its first row hidden too, the cell's own text and looks are those that row kept of
        // it; and that row no longer holds the range.
        QString own = m.Shown, ownLook = m.Look;
        if (const int base = p.FGridItems.Find(m.Top.Value); base >= 0)
            for (const THeldMerge& h : p.FGridItems.Merges(base))
                if (h.Left == m.Col && h.Right == m.Right && h.Above == 0 && h.StoodIn) {
                    own = h.Shown;
                    ownLook = h.Look;
                }
        forgetInRow(m);
        const QString written = FGrid.GetGridCell(col, row), look = lookAt(FGrid, col, FGrid.RealRowIndex(row));
        if (written != own || look != ownLook)
            p.FHiddenCols.SplitStandIns().push_back({m.Col, col, m.Top, p.real(TShownRow(row)), written, own, look, ownLook});
        held.erase(held.begin() + static_cast<std::ptrdiff_t>(k));
    }
}

// A column moved in between the range's hidden first column and the cell standing for it: the
// range, whole as it shows, can no longer take that column back and starts at Col from now on;
// a hidden first row of it holds it so.
void TStandInsAcrossColumnMove::startsWhereItShows(size_t k, int Col, int Row) {
    TExStringGridPrivate& p = TExStringGridPrivate::of(FGrid);
    std::vector<THeldColumnMerge>& held = p.FHiddenCols.HeldMerges();
    const THeldColumnMerge& m = held[k];
    if (const int base = p.FGridItems.Find(m.Top.Value); base >= 0)
        for (THeldMerge& h : p.FGridItems.Merges(base))
            if (h.Left == m.Col && h.Right == m.Right) {
                h.Left = Col;
                h.Right = FGrid.FullCell(Col, Row).Right;
            }
    held.erase(held.begin() + static_cast<std::ptrdiff_t>(k));
}

TStandInsAcrossJoin::TStandInsAcrossJoin(TExStringGrid& Grid, int Into, int From, TJoin Join)
    : FGrid(Grid), FInto(Into), FFrom(From), FJoin(std::move(Join)) {
    TExStringGridPrivate& p = TExStringGridPrivate::of(Grid);
    const auto note = [&](int Left, int Right, TRealRow Top, TRealRow Bottom, QString& Own, int Base) {
        const auto cell = standIn(Grid, Left, Right, Top, Bottom);
        if (!cell || (cell->first != Into && cell->first != From)) return;
        const auto same = [&](const TCell& c) { return c.Col == cell->first && c.Row == cell->second; };
        if (std::any_of(FCells.begin(), FCells.end(), same)) return;
        FCells.push_back({cell->first, cell->second, &Own, Left, Base, Grid.GetGridCell(cell->first, cell->second),
                          Grid.GetGridCell(Into, cell->second)});
    };
    THiddenRows& items = p.FGridItems;
    for (int i = 0; i < items.Count(); ++i)
        for (THeldMerge& m : items.Merges(i))
            if (m.Above == 0 && m.StoodIn) note(m.Left, m.Right, TRealRow(items.Idx(i)), TRealRow(items.Idx(i) + m.Below), m.Shown, i);
    for (THeldColumnMerge& m : p.FHiddenCols.HeldMerges())
        if (!Grid.IsHiddenRow(m.Top.Value)) note(m.Col, m.Right, m.Top, m.Bottom, m.Shown, -1);
}

void TStandInsAcrossJoin::Follow() {
    TExStringGridPrivate& p = TExStringGridPrivate::of(FGrid);
    for (const TCell& c : FCells) {
        const QString own = *c.Own;
        if (c.Written == own) {
            *c.Own = FGrid.GetGridCell(c.Col, c.Row);
            continue;
        }
        // Only a first cell in a hidden row of the joined columns joins what was written; that
        // row's cells are joined next.
        TStringList* held = c.Base >= 0 && c.Left == c.Col ? &p.FGridItems.Items(c.Base)->Items() : nullptr;
        if (held && held->Count() <= std::max(FInto, FFrom)) held = nullptr;
        if (c.Col == FFrom) {
            // The cell's neighbour takes the cell's own text.
            FGrid.SetGridCell(FInto, c.Row, FJoin(c.Into, own));
            if (held) held->SetStrings(FFrom, c.Written);
            continue;
        }
        *c.Own = FJoin(own, FGrid.GetGridCell(FFrom, c.Row));
        FGrid.SetGridCell(c.Col, c.Row, held ? FJoin(c.Written, held->Strings(FFrom)) : c.Written);
    }
}
