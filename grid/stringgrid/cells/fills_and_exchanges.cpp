// Filling cells with test or constant content, and exchanging two cells, columns or rows with
// their records, sizes and the controls placed in them.
#include "grid/foundation/decoration_painters.h"
#include "grid/foundation/merged_range_keeper.h"
#include "grid/stringgrid/data/hidden_column_merges.h"
#include "grid/stringgrid/data/hidden_row_merges.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "grid/stringgrid/model/owned_settings.h"
#include "grid/stringgrid/model/shown_fixed_columns.h"

#include <QRegularExpression>
#include <random>
#include <vector>

namespace {
int swappedLine(int Line, int A, int B) { return Line == A ? B : Line == B ? A : Line; }

// The cells a fill writes: all with DoFixed, else the normal ones.
TRect fillArea(const TExStringGrid& g, bool DoFixed) {
    if (DoFixed) return {0, 0, g.ColCount() - 1, g.RowCount() - 1};
    return {g.FixedCols(), g.FixedRows(), g.ColCount() - VisibleFixedRightCols(g) - 1, g.RowCount() - g.FixedFooters() - 1};
}

// Calls Write(real column, display column, row) for every cell of the fill area, rows top to
// bottom: the fills count display columns and write the real column shown there, so that a
// hidden column keeps its cells.
template <class TWrite> void fillCells(TExStringGrid& g, bool DoFixed, TWrite Write) {
    const TRect a = fillArea(g, DoFixed);
    const std::vector<TRealCol> reals = TExStringGridPrivate::of(g).realCols(TShownCol(a.Left), TShownCol(a.Right));
    for (TShownRow r(a.Top); r.Value <= a.Bottom; ++r)
        for (TShownCol c(a.Left); c.Value <= a.Right; ++c) Write(reals[static_cast<size_t>(c - TShownCol(a.Left))], c, r);
    // The store repaints a written cell where its real column would stand.
    if (g.NumHiddenColumns() > 0) g.InvalidateGridRect({a.Left, a.Top, a.Right, a.Bottom});
    if (!reals.empty()) StandInsInHoldNothingWritten(g, {reals.front().Value, a.Top, reals.back().Value, a.Bottom});
    g.AllCellsChanged();
}

// Fmt with its integer formats taking Args in turn; a format beyond the arguments stays as
// written, and "%%" is a percent sign.
QString formatIntegers(const QString& Fmt, std::initializer_list<int> Args) {
    static const QRegularExpression directive(QStringLiteral("%%|%[-+ #0]*\\d*(?:\\.\\d+)?[a-zA-Z]"));
    QString out;
    qsizetype from = 0;
    auto arg = Args.begin();
    for (auto it = directive.globalMatch(Fmt); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += Fmt.mid(from, m.capturedStart() - from);
        from = m.capturedEnd();
        if (m.captured() == QLatin1String("%%")) out += QLatin1Char('%');
        else if (arg != Args.end()) out += FormatProgressValue(m.captured(), *arg++);
        else out += m.captured();
    }
    return out + Fmt.mid(from);
}
// The controls placed in column (row) A go to B and the reverse; indexes are real.
void swapControlPlaces(TControlList& Controls, bool Columns, int A, int B) {
    for (int i = 0; i < Controls.Count(); ++i) {
        TControlItem* item = Controls.GetControl(i);
        const int at = Columns ? item->X() : item->Y();
        const int to = at == A ? B : at == B ? A : at;
        if (Columns) item->SetX(to);
        else item->SetY(to);
    }
}
}  // namespace

void TExStringGrid::TextFill(bool DoFixed, const QString& Txt) {
    fillCells(*this, DoFixed, [&](TRealCol real, TShownCol, TShownRow r) { p->setGridCell(real, r, Txt); });
}

void TExStringGrid::FormatFill(bool DoFixed, const QString& Fmt) {
    fillCells(*this, DoFixed, [&](TRealCol real, TShownCol c, TShownRow r) {
        p->setGridCell(real, r, formatIntegers(Fmt, {c.Value, r.Value}));
    });
}

void TExStringGrid::RandomFill(bool DoFixed, int Rnd) {
    static std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<int> draw(0, std::max(Rnd, 1) - 1);
    fillCells(*this, DoFixed, [&](TRealCol real, TShownCol, TShownRow r) { SetInts(real.Value, r.Value, draw(generator)); });
}

void TExStringGrid::LinearFill(bool DoFixed) { FormatFill(DoFixed, QStringLiteral("%d:%d")); }

void TExStringGrid::SwapCells(TGridCoord FromCell, TGridCoord ToCell) {
    const TShownCol from(FromCell.X), to(ToCell.X);
    const TShownRow fromRow(FromCell.Y), toRow(ToCell.Y);
    const TRealCol c1 = p->real(from), c2 = p->real(to);
    const QString text = p->gridCell(c1, fromRow);
    TObject* object = p->gridObject(c1, fromRow);
    p->setGridCell(c1, fromRow, p->gridCell(c2, toRow));
    p->setGridObject(c1, fromRow, p->gridObject(c2, toRow));
    p->setGridCell(c2, toRow, text);
    p->setGridObject(c2, toRow, object);
    p->repaintCell(from, fromRow);
    p->repaintCell(to, toRow);
}

void TExStringGrid::SwapColumns(int ACol1, int ACol2) {
    if (ACol1 == ACol2 || ACol1 < 0 || ACol2 < 0 || ACol1 >= ColCount() || ACol2 >= ColCount()) return;
    const int c1 = p->real(TShownCol(ACol1)).Value, c2 = p->real(TShownCol(ACol2)).Value;
    // A range showing in one of them alone goes along as that column.
    for (const int c : {c1, c2}) MergesShowingInMovedColumnOnly(*this, c, c);
    TStandInsAcrossColumnMove standIns(*this);
    TStandInsAcrossRowMove rowStandIns(*this, true);
    TMergedRangeKeeper merges(*this, true, {c1, c2});
    for (int r = 0; r < RowCount(); ++r) SwapCells({ACol1, r}, {ACol2, r});
    const auto swapped = [c1, c2](int c) { return swappedLine(c, c1, c2); };
    merges.Restore(swapped);
    // The ranges kept for hidden columns and rows stay on the columns they were on.
    HeldMergesFollowColumns(*this, swapped, swapped);
    standIns.Follow(swapped);
    rowStandIns.FollowColumns(swapped);
    // Hidden rows and the rows of collapsed nodes keep their cells apart; they change too.
    THiddenRows& hidden = p->FGridItems;
    for (int i = 0; i < hidden.Count(); ++i) {
        THeldRow held{hidden.TakeCells(i), hidden.Height(i), hidden.Level(i), hidden.FromRowList(i)};
        const size_t needed = static_cast<size_t>(std::max(c1, c2)) + 1;
        if (held.Cells.size() < needed) held.Cells.resize(needed);
        std::swap(held.Cells[static_cast<size_t>(c1)], held.Cells[static_cast<size_t>(c2)]);
        hidden.Hold(i, std::move(held));
    }
    const TShownCol col1(ACol1), col2(ACol2);
    const int width = p->colWidth(col1);
    p->setColWidth(col1, p->colWidth(col2));
    p->setColWidth(col2, width);
    TSortSettings& sort = *p->SortSettings;
    if (sort.Column == c1) sort.Column = c2;
    else if (sort.Column == c2) sort.Column = c1;
    swapControlPlaces(*p->FControlList, true, c1, c2);
    CellControlsUpdate(false);
    InvalidateGridRect({std::min(ACol1, ACol2), 0, std::max(ACol1, ACol2), RowCount() - 1});
    // A range a swapped column left is split: the cells it covered count in the footer.
    CalcFooter(-1);
}

void TExStringGrid::SwapRows(int ARow1, int ARow2) {
    if (ARow1 == ARow2 || ARow1 < 0 || ARow2 < 0 || ARow1 >= RowCount() || ARow2 >= RowCount()) return;
    // Every stored cell of the rows, the hidden columns' too, goes with its row.
    TStandInsAcrossRowMove standIns(*this);
    TMergedRangeKeeper merges(*this, false, {ARow1, ARow2});
    auto first = TakeRowCells(ARow1);
    PutRowCells(ARow1, TakeRowCells(ARow2));
    PutRowCells(ARow2, std::move(first));
    merges.Restore([ARow1, ARow2](int r) { return swappedLine(r, ARow1, ARow2); });
    const int real1 = p->real(TShownRow(ARow1)).Value, real2 = p->real(TShownRow(ARow2)).Value;
    const auto swapped = [real1, real2](int r) { return swappedLine(r, real1, real2); };
    standIns.Follow(swapped);
    HeldMergesFollowRows(*this, swapped);
    const int height = RowHeights(ARow1);
    SetRowHeights(ARow1, RowHeights(ARow2));
    SetRowHeights(ARow2, height);
    swapControlPlaces(*p->FControlList, false, real1, real2);
    CellControlsUpdate(false);
    InvalidateGridRect({0, std::min(ARow1, ARow2), ColCount() - 1, std::max(ARow1, ARow2)});
    CalcFooter(-1);
}
