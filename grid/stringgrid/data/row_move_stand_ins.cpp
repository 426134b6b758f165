// Merged ranges whose first column or row is out of view through rows moved as a block.
#include "grid/stringgrid/data/row_move_stand_ins.h"
#include "grid/stringgrid/data/stand_in_cells.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"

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
        if (cell && standingFor(Grid, m) == cell->first && p.real(TShownRow(cell->second)) == m.Top && leads(cell->first, cell->second))
            FStood.push_back({nullptr, 0, m.Col, cell->first, m.Top.Value, m.Shown, m.Look});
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
        if (leads(col, row)) continue;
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
            if (written != s.Shown || look != s.Look) m.Lent.push_back({col, real.Value, s.Shown, s.Look, true, written, look});
            m.StoodIn = false;
        }
    }
}
