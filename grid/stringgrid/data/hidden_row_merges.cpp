#include "grid/stringgrid/data/hidden_row_merges.h"
#include "grid/foundation/cell_properties.h"
#include "grid/stringgrid/model/cell_graphic.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"

#include <QStringList>

#include <algorithm>
#include <type_traits>

namespace {
bool listed(const std::vector<int>& Sorted, int Index) { return std::binary_search(Sorted.begin(), Sorted.end(), Index); }
int countBelow(const std::vector<int>& Sorted, int Index) {
    return static_cast<int>(std::lower_bound(Sorted.begin(), Sorted.end(), Index) - Sorted.begin());
}

// The first shown column after Col up to Last, -1 when there is none.
int nextShownCol(const TExStringGrid& Grid, int Col, int Last) {
    for (int c = Col + 1; c <= Last; ++c)
        if (!Grid.IsHiddenColumn(c)) return c;
    return -1;
}

// The first shown column of a range whose first column is hidden: past the columns put in before
// it, which stand outside the range meanwhile.
int firstShownOf(const TExStringGrid& Grid, const THeldColumnMerge& Range) {
    for (int c = nextShownCol(Grid, Range.Col, Range.Right); c >= 0; c = nextShownCol(Grid, c, Range.Right))
        if (std::find(Range.PutIn.begin(), Range.PutIn.end(), c) == Range.PutIn.end()) return c;
    return -1;
}

// The column whose cell stands for such a range: a column of it that went out of view later
// kept the range for itself, and hands it on when the range's first column shows; else the
// first shown one.
int standingFor(TExStringGrid& Grid, const THeldColumnMerge& Range) {
    int col = firstShownOf(Grid, Range);
    for (const THeldColumnMerge& m : TExStringGridPrivate::of(Grid).FHiddenCols.HeldMerges())
        if (m.Col > Range.Col && m.Col < col && m.Right == Range.Right && m.Top == Range.Top && m.Bottom == Range.Bottom) col = m.Col;
    return col;
}

// The same for the range from real column Left to Right over the real rows Top .. Bottom.
int firstShownOf(TExStringGrid& Grid, int Left, int Right, TRealRow Top, TRealRow Bottom) {
    for (const THeldColumnMerge& m : TExStringGridPrivate::of(Grid).FHiddenCols.HeldMerges())
        if (m.Col == Left && m.Right == Right && m.Top <= Bottom && m.Bottom >= Top) return firstShownOf(Grid, m);
    return nextShownCol(Grid, Left, Right);
}

// Calls Field (getter, setter) for each look of a cell's record: its colours, font, alignment
// and border. The brush colour comes last, as its setter repaints the cell.
template <typename F>
void forEachLook(F Field) {
    using C = TCellProperties;
    Field(&C::BrushStyle, &C::SetBrushStyle);
    Field(&C::BrushColorTo, &C::SetBrushColorTo);
    Field(&C::FontSize, &C::SetFontSize);
    Field(&C::FontColor, &C::SetFontColor);
    Field(&C::FontStyle, &C::SetFontStyle);
    Field(&C::FontName, &C::SetFontName);
    Field(&C::Alignment, &C::SetAlignment);
    Field(&C::VAlignment, &C::SetVAlignment);
    Field(&C::WordWrap, &C::SetWordWrap);
    Field(&C::BorderColor, &C::SetBorderColor);
    Field(&C::BorderWidth, &C::SetBorderWidth);
    Field(&C::GradientDirection, &C::SetGradientDirection);
    Field(&C::BrushColor, &C::SetBrushColor);
}

QStringList looksOf(const TCellProperties& c) {
    QStringList look;
    forEachLook([&](auto Get, auto) {
        const auto value = (c.*Get)();
        if constexpr (std::is_same_v<decltype(value), const QString>) look << value;
        else look << QString::number(static_cast<qlonglong>(value));
    });
    return look;
}

// How a cell looks (its record's looks and its picture), as one text to compare.
QString lookOf(TExStringGrid& Grid, TRealCol ACol, TShownRow ARow) {
    TExStringGridPrivate& p = TExStringGridPrivate::of(Grid);
    if (!p.hasCellProperties(ACol, ARow)) return {};
    QStringList look = looksOf(*p.cellProperties(ACol, ARow));
    if (const TCellGraphic* g = p.cellGraphic(ACol, ARow))
        look << QString::number(reinterpret_cast<quintptr>(g)) << QString::number(g->CellType) << QString::number(g->CellIndex)
             << QString::number(g->CellHAlign) << QString::number(g->CellVAlign);
    return look.join(' ');
}

void swapRecordLooks(TCellProperties& a, TCellProperties& b) {
    forEachLook([&](auto Get, auto Set) {
        const auto held = (a.*Get)();
        (a.*Set)((b.*Get)());
        (b.*Set)(held);
    });
}

// The looks of two cells change places; their texts, merge data and objects stay.
void swapLooks(TExStringGrid& Grid, TRealCol ACol, TShownRow ARow, TRealCol BCol, TShownRow BRow) {
    TExStringGridPrivate& p = TExStringGridPrivate::of(Grid);
    swapRecordLooks(*p.cellProperties(ACol, ARow), *p.cellProperties(BCol, BRow));
    // Setting another picture hands an owned one back unfreed: each goes to the other cell.
    const int ac = ACol.Value, ar = ARow.Value, bc = BCol.Value, br = BRow.Value;
    TObject* picture = Grid.GetGraphicObjectEx(ac, ar);
    const bool owned = Grid.OwnsGraphicObject(ac, ar);
    Grid.SetGraphicObjectEx(ac, ar, Grid.GetGraphicObjectEx(bc, br), Grid.OwnsGraphicObject(bc, br));
    Grid.SetGraphicObjectEx(bc, br, picture, owned);
}

// A cell that lent its looks to a range had those of a new record (or none): it gets them back
// rather than the looks the range's first cell had, which are no cell's own.
void keepPlainLooks(TExStringGrid& Grid, TCellProperties& Cell, const QString& HeldLook) {
    const int col = Cell.OwnerCol(), row = Cell.OwnerRow();
    TCellProperties plain(&Grid, col, row);
    TFont font;
    TBrush brush;
    TColor colorTo = clNone, mirrorColor = clNone, mirrorColorTo = clNone;
    TAlignment align = taLeftJustify;
    TVAlignment valign = vtaTop;
    bool wrap = Grid.WordWrap;
    TCellGradientDirection gradient = GradientVertical;
    Grid.GetDefaultVisualProperties(col, row, font, brush, colorTo, mirrorColor, mirrorColorTo, align, valign, wrap, gradient);
    plain.SetAlignment(align);
    plain.SetVAlignment(valign);
    plain.SetWordWrap(wrap);
    plain.SetFontName(font.Name());
    plain.SetFontSize(font.Size());
    plain.SetFontStyle(font.Style());
    plain.SetFontColor(font.Color());
    plain.SetBrushColorTo(colorTo);
    plain.SetGradientDirection(gradient);
    plain.SetBrushColor(brush.Color);
    if (!HeldLook.isEmpty() && looksOf(plain).join(' ') != HeldLook) return;
    forEachLook([&](auto Get, auto Set) { (Cell.*Set)((plain.*Get)()); });
}

// The range's base came back: what was written into the cell that stood for it meanwhile is the
// range's and goes to the base. That cell gets back the text it held; written looks change places
// with the base's former ones, which nothing shows while the cell lies in the range. Held is what
// the cell held when the base went. True when looks were moved.
bool moveWrittenToBase(TExStringGrid& Grid, TRealCol BaseCol, TShownRow BaseRow, TRealCol StoodCol, TShownRow StoodRow,
                       const QString& HeldText, const QString& HeldLook) {
    TExStringGridPrivate& p = TExStringGridPrivate::of(Grid);
    if (const QString written = p.gridCell(StoodCol, StoodRow); written != HeldText) {
        p.setGridCell(BaseCol, BaseRow, written);
        p.setGridCell(StoodCol, StoodRow, HeldText);
    }
    if (lookOf(Grid, StoodCol, StoodRow) == HeldLook) return false;
    swapLooks(Grid, BaseCol, BaseRow, StoodCol, StoodRow);
    keepPlainLooks(Grid, *p.cellProperties(StoodCol, StoodRow), HeldLook);
    return true;
}

// The record of the cell at stored column Col and real row Row, its row shown or hidden; none
// for a hidden cell without one.
TCellProperties* recordAt(TExStringGrid& Grid, int Col, int Row) {
    if (const TStringList* held = Grid.GetHiddenRowItems(Row))
        return Col < held->Count() ? static_cast<TCellProperties*>(held->Objects(Col)) : nullptr;
    return Grid.GetCellProperties(Col, TExStringGridPrivate::of(Grid).shown(TRealRow(Row)).Value);
}

// How the cell at stored column Col and real row Row looks, its row shown or hidden.
QString lookAt(TExStringGrid& Grid, int Col, int Row) {
    if (!Grid.IsHiddenRow(Row)) return lookOf(Grid, TRealCol(Col), TExStringGridPrivate::of(Grid).shown(TRealRow(Row)));
    const TCellProperties* record = recordAt(Grid, Col, Row);
    return record ? looksOf(*record).join(' ') : QString();
}

// The looks of two cells by stored column and real row change places, either row hidden.
void swapLooksAt(TExStringGrid& Grid, int ACol, int ARow, int BCol, int BRow) {
    TExStringGridPrivate& p = TExStringGridPrivate::of(Grid);
    if (!Grid.IsHiddenRow(ARow) && !Grid.IsHiddenRow(BRow)) {
        swapLooks(Grid, TRealCol(ACol), p.shown(TRealRow(ARow)), TRealCol(BCol), p.shown(TRealRow(BRow)));
        return;
    }
    TCellProperties* a = recordAt(Grid, ACol, ARow);
    TCellProperties* b = recordAt(Grid, BCol, BRow);
    if (a && b) swapRecordLooks(*a, *b);
}

// As moveWrittenToBase, from a cell that stood for the range and is out of view with its row.
void moveWrittenFromHidden(TExStringGrid& Grid, TRealCol BaseCol, TShownRow BaseRow, const TLentCell& Lent) {
    const int base = TExStringGridPrivate::of(Grid).real(BaseRow).Value;
    if (const QString written = Grid.AllGridCells(Lent.Col, Lent.Row); written != Lent.Shown) {
        Grid.SetAllGridCells(BaseCol.Value, base, written);
        Grid.SetAllGridCells(Lent.Col, Lent.Row, Lent.Shown);
    }
    if (lookAt(Grid, Lent.Col, Lent.Row) == Lent.Look) return;
    swapLooksAt(Grid, BaseCol.Value, base, Lent.Col, Lent.Row);
    if (TCellProperties* cell = recordAt(Grid, Lent.Col, Lent.Row)) keepPlainLooks(Grid, *cell, Lent.Look);
}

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
            swapLooks(Grid, TRealCol(Col), TShownRow(range.Top), TRealCol(next), TShownRow(range.Top));
    }
}

// No cell looks so: a held look that the cell it was taken from no longer has, whatever it has.
const QString WrittenLook = QStringLiteral("written");

// The range's real first column: a range whose first column went out of view starts at its next
// shown one meanwhile.
int trueLeft(TExStringGrid& Grid, const TRect& Range) {
    TExStringGridPrivate& p = TExStringGridPrivate::of(Grid);
    const TRealRow top = p.real(TShownRow(Range.Top)), bottom = p.real(TShownRow(Range.Bottom));
    int left = Range.Left;
    for (const THeldColumnMerge& m : p.FHiddenCols.HeldMerges())
        if (m.Col < left && m.Right == Range.Right && m.Top <= bottom && m.Bottom >= top && firstShownOf(Grid, m) == Range.Left)
            left = m.Col;
    return left;
}

// The range's real rows: those of Range in view, and those that hidden rows of it cut off.
std::pair<int, int> realRowsOf(TExStringGrid& Grid, const TRect& Range, int Left) {
    TExStringGridPrivate& p = TExStringGridPrivate::of(Grid);
    const THiddenRows& items = p.FGridItems;
    int top = p.real(TShownRow(Range.Top)).Value, bottom = p.real(TShownRow(Range.Bottom)).Value;
    for (int i = 0; i < items.Count(); ++i)
        for (const THeldMerge& m : items.Merges(i)) {
            const int from = items.Idx(i) - m.Above, to = items.Idx(i) + m.Below;
            if (m.Left == Left && m.Right == Range.Right && from <= bottom && to >= top) {
                top = std::min(top, from);
                bottom = std::max(bottom, to);
            }
        }
    return {top, bottom};
}

// The cell standing for a range whose first cell is out of view: its first shown column and its
// first row in view; none when no cell of it is in view.
std::optional<std::pair<int, int>> standIn(TExStringGrid& Grid, int Left, int Right, TRealRow Top, TRealRow Bottom) {
    const TExStringGridPrivate& p = TExStringGridPrivate::of(Grid);
    const int col = Grid.IsHiddenColumn(Left) ? firstShownOf(Grid, Left, Right, Top, Bottom) : Left;
    const int row = p.shown(Top).Value;
    if (col < 0 || col >= Grid.TotalColCount() || row > (p.shown(Bottom + 1) - 1).Value || row >= Grid.RowCount()) return std::nullopt;
    return std::make_pair(col, row);
}

// The cell (Col, Row) that held what was written for a range whose first row is out of view (the
// Item-th hidden row) goes: what it holds unlike Shown and Look goes to that row's cell.
void handToHiddenBase(TExStringGrid& Grid, int Item, int Left, int Col, int Row, const QString& Shown, const QString& Look) {
    TExStringGridPrivate& p = TExStringGridPrivate::of(Grid);
    TStringList& held = p.FGridItems.Items(Item)->Items();
    if (Left >= held.Count()) return;
    if (const QString written = Grid.GetGridCell(Col, Row); written != Shown) held.SetStrings(Left, written);
    auto* base = static_cast<TCellProperties*>(held.Objects(Left));
    if (!base || !p.hasCellProperties(TRealCol(Col), TShownRow(Row)) || lookOf(Grid, TRealCol(Col), TShownRow(Row)) == Look) return;
    const TCellProperties& cell = *p.cellProperties(TRealCol(Col), TShownRow(Row));
    forEachLook([&](auto Get, auto Set) { (base->*Set)((cell.*Get)()); });
}

// What was written into the range split meanwhile goes to its first cell, as long as the cell
// that stood for it still shows it. Either row may be out of view: its cells are held with it.
void splitStandInToBase(TExStringGrid& Grid, const TSplitStandIn& Split) {
    if (Split.Col >= Grid.TotalColCount()) return;
    const int row = Split.Row.Value, stood = Split.StoodRow.Value;
    if (Grid.AllGridCells(Split.Col, stood) == Split.Written) {
        Grid.SetAllGridCells(Split.Base, row, Split.Written);
        Grid.SetAllGridCells(Split.Col, stood, Split.Own);
    }
    if (Split.WrittenLook != Split.OwnLook && lookAt(Grid, Split.Col, stood) == Split.WrittenLook)
        swapLooksAt(Grid, Split.Base, row, Split.Col, stood);
}

// Column Col shows again: the ranges it started that split meanwhile take what was written into
// them.
void splitStandInsRegainingColumn(TExStringGrid& Grid, int Col) {
    TExStringGridPrivate& p = TExStringGridPrivate::of(Grid);
    std::erase_if(p.FHiddenCols.SplitStandIns(), [&](const TSplitStandIn& s) {
        if (s.Base != Col) return false;
        splitStandInToBase(Grid, s);
        return true;
    });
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
    const TExStringGridPrivate& p = TExStringGridPrivate::of(Grid);
    each([&](const THeldMerge& m, std::optional<std::pair<int, int>> Cell) {
        FUnwritten.push_back(Cell && FGrid.GetGridCell(Cell->first, Cell->second) == m.Shown &&
                             lookOf(FGrid, TRealCol(Cell->first), TShownRow(Cell->second)) == m.Look);
        FCells.push_back(Cell ? std::make_pair(Cell->first, p.real(TShownRow(Cell->second)).Value) : std::make_pair(-1, -1));
    });
}

void THeldStandIns::Follow() {
    size_t k = 0;
    each([&](THeldMerge& m, std::optional<std::pair<int, int>> Cell) {
        if (k < FUnwritten.size() && FUnwritten[k++] && Cell) {
            m.Shown = FGrid.GetGridCell(Cell->first, Cell->second);
            m.Look = lookOf(FGrid, TRealCol(Cell->first), TShownRow(Cell->second));
        }
    });
}

void THeldStandIns::FollowPutInRows(const std::function<int(int)>& Moved) {
    const TExStringGridPrivate& p = TExStringGridPrivate::of(FGrid);
    size_t k = 0;
    each([&](THeldMerge& m, std::optional<std::pair<int, int>> Cell) {
        if (k >= FUnwritten.size()) return;
        const bool unwritten = FUnwritten[k];
        const auto [col, row] = FCells[k++];
        if (!Cell || (!unwritten && (row < 0 || p.real(TShownRow(Cell->second)).Value == Moved(row)))) return;
        if (!unwritten) m.Lent.push_back({col, Moved(row), m.Shown, m.Look});
        // The new cell gets its record when the range merges over it again: its looks are those
        // of a record from now on.
        FGrid.GetCellProperties(Cell->first, Cell->second);
        m.Shown = FGrid.GetGridCell(Cell->first, Cell->second);
        m.Look = lookOf(FGrid, TRealCol(Cell->first), TShownRow(Cell->second));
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
            for (const TLentCell& lent : m.Lent)
                if (const int row = p.shown(TRealRow(lent.Row)).Value; !Grid.IsHiddenRow(lent.Row) && Goes(lent.Col, row))
                    handToHiddenBase(Grid, i, m.Left, lent.Col, row, lent.Shown, lent.Look);
            if (goes && m.StoodIn) handToHiddenBase(Grid, i, m.Left, cell->first, cell->second, m.Shown, m.Look);
        }
    // A range whose first column is hidden: when the cell standing for it goes, the next cell of
    // it left stands for it (a hidden one for the range's next link), and what that cell holds
    // now is its own. With the range's first row hidden too, that row took what was written
    // above.
    for (THeldColumnMerge& m : p.FHiddenCols.HeldMerges()) {
        const auto cell = standIn(Grid, m.Col, m.Right, m.Top, m.Bottom);
        if (!cell || !Goes(cell->first, cell->second)) continue;
        if (!Grid.IsHiddenRow(m.Top.Value))
            moveWrittenToBase(Grid, TRealCol(m.Col), p.shown(m.Top), TRealCol(cell->first), TShownRow(cell->second), m.Shown, m.Look);
        const int bottom = std::min((p.shown(m.Bottom + 1) - 1).Value, Grid.RowCount() - 1);
        const auto stays = [&]() -> std::optional<std::pair<int, int>> {
            for (int r = cell->second; r <= bottom; ++r)
                // A hidden column of the range left first in the store stands for it, out of view.
                for (int c = cell->first; c <= m.Right; ++c)
                    if (!Goes(c, r)) return std::make_pair(c, r);
            return std::nullopt;
        }();
        if (!stays) continue;
        m.Shown = Grid.GetGridCell(stays->first, stays->second);
        m.Look = lookOf(Grid, TRealCol(stays->first), TShownRow(stays->second));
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
            m.StoodIn = cell.has_value();
            m.Shown = cell ? FGrid.GetGridCell(cell->first, cell->second) : QString();
            m.Look = cell ? lookOf(FGrid, TRealCol(cell->first), TShownRow(cell->second)) : QString();
            // A cell that stood for it before stands for it again: what it held of its own then is
            // its own still, the rest the range's.
            if (!cell) continue;
            const int row = TExStringGridPrivate::of(FGrid).real(TShownRow(cell->second)).Value;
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
    // along its own link.
    for (THeldColumnMerge& m : p.FHiddenCols.HeldMerges()) {
        const auto cell = standIn(Grid, m.Col, m.Right, m.Top, m.Bottom);
        if (!cell || standingFor(Grid, m) != cell->first || Grid.IsHiddenRow(m.Top.Value) || !listed(FRows, cell->second) ||
            p.real(TShownRow(cell->second)) != m.Top)
            continue;
        const TRealCol col(cell->first);
        const TShownRow row(cell->second);
        // The row keeps that it lent the text, to show it again if it comes back first.
        if (p.gridCell(col, row) != m.Shown || lookOf(Grid, col, row) != m.Look)
            FLentToBase.push_back({m.Col, m.Right, TLentCell{col.Value, m.Top.Value, m.Shown, m.Look}});
        moveWrittenToBase(Grid, TRealCol(m.Col), row, col, row, m.Shown, m.Look);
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
            if (const int left = firstLeftInView(range); real == top && left >= 0) {
                held.Shown = Grid.GetGridCell(range.Left, left);
                held.Look = lookOf(Grid, TRealCol(range.Left), TShownRow(left));
                held.StoodIn = true;
            }
            for (const TLentToBase& lent : FLentToBase)
                if (real == top && lent.Left == first && lent.Right == range.Right && lent.Cell.Row == real) held.Lent.push_back(lent.Cell);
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
        if (std::none_of(FCuts.begin(), FCuts.end(), same)) FCuts.push_back({THeldMerge{m.Col, m.Right, real - m.Top, m.Bottom - real}, k});
    }
}

// The row standing for the range's hidden first row (real BaseRow) goes too: the next row left
// in view stands for it from now on, with its own text and looks; with none left, none does.
void TRowsLeavingView::passStandIn(const TRect& Range, int Left, int BaseRow) {
    THiddenRows& items = TExStringGridPrivate::of(FGrid).FGridItems;
    const int base = items.Find(BaseRow);
    if (base < 0) return;
    const int left = firstLeftInView(Range);
    const TRealCol col(Range.Left);
    const TShownRow stood(Range.Top);
    for (THeldMerge& m : items.Merges(base))
        if (m.Left == Left && m.Right == Range.Right && m.Above == 0) {
            // What was written into it for the range goes to the range's first row when it shows.
            if (m.StoodIn && (FGrid.GetGridCell(col.Value, stood.Value) != m.Shown || lookOf(FGrid, col, stood) != m.Look))
                m.Lent.push_back({col.Value, TExStringGridPrivate::of(FGrid).real(stood).Value, m.Shown, m.Look});
            m.Shown = left >= 0 ? FGrid.GetGridCell(Range.Left, left) : QString();
            m.Look = left >= 0 ? lookOf(FGrid, TRealCol(Range.Left), TShownRow(left)) : QString();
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

TRowsComingBack::TRowsComingBack(TExStringGrid& Grid, const std::vector<int>& Places) : FGrid(Grid), FPlaces(Places) {
    // Where each new row goes in the grid as it stands now.
    for (size_t k = 0; k < Places.size(); ++k) FBefore.push_back(Places[k] - static_cast<int>(k));
    bool meets = false;
    for (int r : FBefore)
        for (int c = 0; c < Grid.TotalColCount() && r < Grid.RowCount() && !meets; ++c) meets = Grid.IsMergedCell(c, r);
    if (meets) FKeeper.emplace(Grid, false, FBefore);
}

void TRowsComingBack::Landed() {
    // A line that was r moves one further for each row put in at or before it.
    if (FKeeper)
        FKeeper->Restore([this](int r) { return r + static_cast<int>(std::upper_bound(FBefore.begin(), FBefore.end(), r) - FBefore.begin()); },
                         true);
}

void TRowsComingBack::Cut(TRealRow RealRow, const std::vector<THeldMerge>& Merges, int Below) {
    for (const THeldMerge& m : Merges) {
        const TRange range{m.Left, m.Right, RealRow - m.Above, RealRow + std::min(m.Below, Below)};
        if (std::find(FRanges.begin(), FRanges.end(), range) == FRanges.end()) FRanges.push_back(range);
        if (m.Above == 0) FBases.push_back({range, m});
    }
}

void TRowsComingBack::Shown() {
    TExStringGridPrivate& p = TExStringGridPrivate::of(FGrid);
    // A range whose first column is out of view compares what stands for it with the cell of its
    // first row: back in view, that row tells what it holds of its own, before anything written
    // for the range while it was hidden goes into it.
    for (THeldColumnMerge& m : p.FHiddenCols.HeldMerges()) {
        const int row = p.shown(m.Top).Value, col = standingFor(FGrid, m);
        if (col < 0 || row >= FGrid.RowCount() || p.real(TShownRow(row)) != m.Top || !listed(FPlaces, row)) continue;
        m.Shown = FGrid.GetGridCell(col, row);
        m.Look = lookOf(FGrid, TRealCol(col), TShownRow(row));
        // What was written into the row's cell for the range went to the range's first cell when
        // the row went: it shows in that cell again, which holds its own text and looks apart.
        for (const auto& [range, held] : FBases)
            for (const TLentCell& lent : held.Lent)
                if (range.Left == m.Col && range.Right == m.Right && range.Top == m.Top && lent.Col == col && lent.Row == m.Top.Value) {
                    moveWrittenToBase(FGrid, TRealCol(col), TShownRow(row), TRealCol(m.Col), TShownRow(row), QString(), QString());
                    m.Shown = lent.Shown;
                    m.Look = lent.Look;
                }
    }
    for (const TRange& range : FRanges) {
        // The display rows of the range's real rows now in view follow each other.
        // A range whose first column is out of view starts at its next shown one; one wholly out
        // of view stays merged where it is.
        const int next = FGrid.IsHiddenColumn(range.Left) ? firstShownOf(FGrid, range.Left, range.Right, range.Top, range.Bottom) : -1;
        const TRect box{next >= 0 ? next : keptLeft(range), p.shown(range.Top).Value, range.Right, (p.shown(range.Bottom + 1) - 1).Value};
        if (box.Bottom < box.Top || box.Right >= FGrid.TotalColCount() || box.Bottom >= FGrid.RowCount()) continue;
        // What is merged inside it is what was left of the range; a range reaching out of it is
        // another one, which keeps its place.
        std::vector<TRect> inside;
        bool free = true;
        for (int c = box.Left; c <= box.Right && free; ++c)
            for (int r = box.Top; r <= box.Bottom && free; ++r) {
                if (!FGrid.IsMergedCell(c, r)) continue;
                const TRect part = FGrid.FullCell(c, r);
                free = part.Left >= box.Left && part.Right <= box.Right && part.Top >= box.Top && part.Bottom <= box.Bottom;
                if (std::find(inside.begin(), inside.end(), part) == inside.end()) inside.push_back(part);
            }
        // A range whose rows left in view no longer hold it (cleared, split) stays as it is; a
        // range left with one cell in view held nothing to merge.
        int rest = 0;
        for (int r = box.Top; r <= box.Bottom; ++r) rest += listed(FPlaces, r) ? 0 : 1;
        if (!free || (inside.empty() && rest * (box.Right - box.Left + 1) > 1)) {
            takeBackFromSplit(range);
            continue;
        }
        for (const TRect& part : inside) ClearMergeData(FGrid, part);
        noteStandIn(range, box);
        // What the first shown cell holds of its own, before what was written for the range
        // comes into it.
        FGrid.GetCellProperties(box.Left, box.Top);
        const QString own = FGrid.GetGridCell(box.Left, box.Top), ownLook = lookOf(FGrid, TRealCol(box.Left), TShownRow(box.Top));
        if (MergeIfFree(FGrid, box)) takeBackWritten(range, box);
        if (next >= 0) holdFirstColumn(range, own, ownLook);
    }
}

// A range wholly out of view stays merged where it is: past its first columns that went out of
// view while a column after them showed, which it takes back when they show.
int TRowsComingBack::keptLeft(const TRange& Range) const {
    const std::vector<THeldColumnMerge>& held = TExStringGridPrivate::of(FGrid).FHiddenCols.HeldMerges();
    int left = Range.Left;
    const auto leftWent = [&](const THeldColumnMerge& m) {
        return m.Col == left && m.Right == Range.Right && m.Top <= Range.Bottom && m.Bottom >= Range.Top;
    };
    while (left < Range.Right && std::any_of(held.begin(), held.end(), leftWent)) ++left;
    return left;
}

// The range came back while its first column is out of view: it takes that column back when the
// column shows, over all its rows.
void TRowsComingBack::holdFirstColumn(const TRange& Range, const QString& Shown, const QString& Look) {
    std::vector<THeldColumnMerge>& held = TExStringGridPrivate::of(FGrid).FHiddenCols.HeldMerges();
    for (THeldColumnMerge& m : held)
        if (m.Col == Range.Left && m.Right == Range.Right && m.Top <= Range.Bottom && m.Bottom >= Range.Top) {
            m.Top = std::min(m.Top, Range.Top);
            m.Bottom = std::max(m.Bottom, Range.Bottom);
            return;
        }
    held.push_back({Range.Left, Range.Right, Range.Top, Range.Bottom, Shown, Look});
}

// The range's first row is still hidden and a row comes back as the first of the range in view:
// from now on that row stands for it, with its own text and looks, which are none written for
// the range.
void TRowsComingBack::noteStandIn(const TRange& Range, const TRect& Box) {
    if (!listed(FPlaces, Box.Top)) return;
    TExStringGridPrivate& p = TExStringGridPrivate::of(FGrid);
    THiddenRows& items = p.FGridItems;
    const int base = items.Find(Range.Top.Value);
    if (base < 0) return;
    const TRealCol col(Box.Left);
    const TShownRow back(Box.Top);
    // The row that stood for it until now: the first of the range left in view.
    int stood = Box.Top + 1;
    while (stood <= Box.Bottom && listed(FPlaces, stood)) ++stood;
    for (THeldMerge& m : items.Merges(base)) {
        if (m.Left != Range.Left || m.Right != Range.Right || m.Above != 0) continue;
        // A cell that stood for it before and went out of view comes back holding what was
        // written into it for the range; its own text and looks are those it lent.
        QString own = p.gridCell(col, back), ownLook = lookOf(FGrid, col, back);
        const auto lent = std::find_if(m.Lent.begin(), m.Lent.end(),
                                       [&](const TLentCell& c) { return c.Col == Box.Left && c.Row == p.real(back).Value; });
        // Cells that stood for it after this one hold newer texts.
        size_t newer = 0;
        if (lent != m.Lent.end()) {
            own = lent->Shown;
            ownLook = lent->Look;
            newer = static_cast<size_t>(lent - m.Lent.begin());
            m.Lent.erase(lent);
        }
        // What was written into the row standing for it until now is the range's latest; else
        // what the last cell that stood for it before holds, in view or not, when it lies below
        // this one (one above keeps it, as a first row out of view does).
        const TShownRow last(stood);
        if (m.StoodIn && stood <= Box.Bottom && (p.gridCell(col, last) != m.Shown || lookOf(FGrid, col, last) != m.Look)) {
            moveWrittenToBase(FGrid, col, back, col, last, m.Shown, m.Look);
        } else if (m.Lent.size() > newer && m.Lent.back().Row > p.real(back).Value) {
            const TLentCell held = m.Lent.back();
            m.Lent.pop_back();
            if (FGrid.IsHiddenRow(held.Row)) moveWrittenFromHidden(FGrid, col, back, held);
            else moveWrittenToBase(FGrid, col, back, TRealCol(held.Col), p.shown(TRealRow(held.Row)), held.Shown, held.Look);
        }
        m.Shown = own;
        m.Look = ownLook;
        m.StoodIn = true;
    }
}

// The range's first row came back: what was written meanwhile into the row that stood for it
// is the range's.
void TRowsComingBack::takeBackWritten(const TRange& Range, const TRect& Box) {
    const auto held = std::find_if(FBases.begin(), FBases.end(), [&](const auto& b) { return b.first == Range; });
    // With no row standing for it, nothing was written for the range.
    if (held == FBases.end() || !listed(FPlaces, Box.Top)) return;
    // Cells that stood for it before (rows put in before them, or out of view) hold what was
    // written into them meanwhile, the oldest first.
    TExStringGridPrivate& p = TExStringGridPrivate::of(FGrid);
    for (const TLentCell& lent : held->second.Lent)
        if (const int row = p.shown(TRealRow(lent.Row)).Value; FGrid.IsHiddenRow(lent.Row))
            moveWrittenFromHidden(FGrid, TRealCol(Box.Left), TShownRow(Box.Top), lent);
        else if (row > Box.Top && row <= Box.Bottom)
            moveWrittenToBase(FGrid, TRealCol(Box.Left), TShownRow(Box.Top), TRealCol(lent.Col), TShownRow(row), lent.Shown, lent.Look);
    if (!held->second.StoodIn) return;
    for (int r = Box.Top + 1; r <= Box.Bottom; ++r) {
        if (listed(FPlaces, r)) continue;
        const TRealCol col(Box.Left);
        if (!moveWrittenToBase(FGrid, col, TShownRow(Box.Top), col, TShownRow(r), held->second.Shown, held->second.Look)) return;
        // The cell the looks went to may itself stand for a range whose first column is hidden:
        // they were written into that range too.
        for (THeldColumnMerge& m : p.FHiddenCols.HeldMerges())
            if (m.Top == p.real(TShownRow(Box.Top)) && firstShownOf(FGrid, m) == Box.Left) m.Look = WrittenLook;
        return;
    }
}

// The range was split while its first row was out of view: the cells that stood for it show what
// was written for it, which goes to its first cell now that its row shows.
void TRowsComingBack::takeBackFromSplit(const TRange& Range) {
    const auto held = std::find_if(FBases.begin(), FBases.end(), [&](const auto& b) { return b.first == Range; });
    if (held == FBases.end() || FGrid.IsHiddenRow(Range.Top.Value)) return;
    TExStringGridPrivate& p = TExStringGridPrivate::of(FGrid);
    const TShownRow top = p.shown(Range.Top);
    for (const TLentCell& lent : held->second.Lent) {
        if (!lent.Split || FGrid.IsHiddenRow(lent.Row) || TRealRow(lent.Row) == Range.Top) continue;
        // What the cell took since is its own.
        const TShownRow row = p.shown(TRealRow(lent.Row));
        const QString text = FGrid.GetGridCell(lent.Col, row.Value), look = lookOf(FGrid, TRealCol(lent.Col), row);
        moveWrittenToBase(FGrid, TRealCol(Range.Left), top, TRealCol(lent.Col), row, text == lent.Written ? lent.Shown : text,
                          look == lent.WrittenLook ? lent.Look : look);
    }
}

TStandInsAcrossColumnMove::TStandInsAcrossColumnMove(TExStringGrid& Grid) : FGrid(Grid) {
    TExStringGridPrivate& p = TExStringGridPrivate::of(Grid);
    for (const THeldColumnMerge& m : p.FHiddenCols.HeldMerges()) {
        const int col = standingFor(Grid, m), row = p.shown(m.Top).Value;
        const bool stands = col >= 0 && row < Grid.RowCount() && Grid.IsMergedCell(col, row) && Grid.FullCell(col, row).Left == col;
        FStood.push_back(stands ? col : -1);
    }
}

void TStandInsAcrossColumnMove::Follow(const std::function<int(int)>& Moved) {
    TExStringGridPrivate& p = TExStringGridPrivate::of(FGrid);
    std::vector<THeldColumnMerge>& held = p.FHiddenCols.HeldMerges();
    for (size_t k = std::min(held.size(), FStood.size()); k-- > 0;) {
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
        if (const int base = p.FGridItems.Find(m.Top.Value); base >= 0) {
            for (const THeldMerge& h : p.FGridItems.Merges(base))
                if (h.Left == m.Col && h.Right == m.Right && h.Above == 0 && h.StoodIn) {
                    own = h.Shown;
                    ownLook = h.Look;
                }
            std::erase_if(p.FGridItems.Merges(base), [&](const THeldMerge& h) { return h.Left == m.Col && h.Right == m.Right; });
        }
        const QString written = FGrid.GetGridCell(col, row), look = lookOf(FGrid, TRealCol(col), TShownRow(row));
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

int MergeLeavingColumn(TExStringGrid& Grid, int Col, int Row) {
    if (!Grid.IsMergedCell(Col, Row) || !Grid.IsBaseCell(Col, Row)) return Row;
    const TRect range = Grid.FullCell(Col, Row);
    const int next = nextShownCol(Grid, Col, range.Right);
    if (next < 0) return range.Bottom;
    // With its rows out of view too: they come back into it while the column is hidden, and
    // it takes them back when the column shows.
    const auto [top, bottom] = realRowsOf(Grid, range, trueLeft(Grid, range));
    ClearMergeData(Grid, range);
    MergeIfFree(Grid, TRect{next, range.Top, range.Right, range.Bottom});
    TExStringGridPrivate::of(Grid).FHiddenCols.HeldMerges().push_back(
        {Col, range.Right, TRealRow(top), TRealRow(bottom), Grid.GetGridCell(next, range.Top),
         lookOf(Grid, TRealCol(next), TShownRow(range.Top))});
    return range.Bottom;
}

namespace {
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
                handToHiddenBase(Grid, i, m.Left, cell->first, cell->second, m.Shown, m.Look);
                p.setGridCell(TRealCol(cell->first), TShownRow(cell->second), m.Shown);
                FMoved.push_back({&m, *cell});
            }
    }
    // Once the ranges left the column, which still counts as shown.
    void Follow() {
        for (const auto& [m, cell] : FMoved) {
            const int next = nextShownCol(FGrid, cell.first, m->Right);
            m->StoodIn = next >= 0;
            m->Shown = next >= 0 ? FGrid.GetGridCell(next, cell.second) : QString();
            m->Look = next >= 0 ? lookOf(FGrid, TRealCol(next), TShownRow(cell.second)) : QString();
        }
    }

private:
    TExStringGrid& FGrid;
    // Each record moved and the cell that stood for it.
    std::vector<std::pair<THeldMerge*, std::pair<int, int>>> FMoved;
};
}  // namespace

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

// The range's first column shows again while its first row is still out of view: the cell of
// the row standing for it moves from column Stood to Col. What was written for the range into
// the old cell goes to the new one, which takes the new cell's own text and looks to compare with
// when the first row shows; the old cell gets back its own.
void standInRegainsColumn(TExStringGrid& Grid, const THeldColumnMerge& Range, int Stood, int Row) {
    THiddenRows& items = TExStringGridPrivate::of(Grid).FGridItems;
    const int base = items.Find(Range.Top.Value);
    if (base < 0) return;
    for (THeldMerge& m : items.Merges(base)) {
        if (m.Left != Range.Col || m.Right != Range.Right || m.Above != 0 || !m.StoodIn) continue;
        // The cell stands for the range from now on, which merges over it when the row shows: its
        // looks are those of a record.
        Grid.GetCellProperties(Range.Col, Row);
        // Nothing written: the new cell's own text and looks are the range's meanwhile.
        if (Grid.GetGridCell(Stood, Row) == m.Shown && lookOf(Grid, TRealCol(Stood), TShownRow(Row)) == m.Look) continue;
        const QString own = Grid.GetGridCell(Range.Col, Row), look = lookOf(Grid, TRealCol(Range.Col), TShownRow(Row));
        moveWrittenToBase(Grid, TRealCol(Range.Col), TShownRow(Row), TRealCol(Stood), TShownRow(Row), m.Shown, m.Look);
        m.Shown = own;
        m.Look = look;
    }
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
            swapLooks(Grid, TRealCol(Col), TShownRow(r), TRealCol(stood), TShownRow(r));
        r = range.Bottom;
    }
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
        if (Grid.IsHiddenRow(m.Top.Value)) standInRegainsColumn(Grid, m, next, top);
        int stood = next;
        for (auto k = chain.rbegin(); k != chain.rend() && !Grid.IsHiddenRow(m.Top.Value); ++k) {
            const THeldColumnMerge& link = held[*k];
            moveWrittenToBase(Grid, TRealCol(link.Col), TShownRow(top), TRealCol(stood), TShownRow(top), link.Shown,
                              link.Look);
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

std::vector<size_t> HeldMergesBeforeFirstShown(TExStringGrid& Grid, int Col) {
    const std::vector<THeldColumnMerge>& held = TExStringGridPrivate::of(Grid).FHiddenCols.HeldMerges();
    std::vector<size_t> out;
    for (size_t k = 0; k < held.size(); ++k) {
        const int first = firstShownOf(Grid, held[k]);
        if (held[k].Col < Col && Col <= (first < 0 ? held[k].Right : first)) out.push_back(k);
    }
    return out;
}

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
        const QString written = FGrid.GetGridCell(col, row), look = lookOf(FGrid, TRealCol(col), TShownRow(row));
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

void StandInsHoldNothingWritten(TExStringGrid& Grid) {
    TExStringGridPrivate& p = TExStringGridPrivate::of(Grid);
    THiddenRows& items = p.FGridItems;
    for (int i = 0; i < items.Count(); ++i)
        for (THeldMerge& m : items.Merges(i)) {
            m.Lent.clear();
            const auto cell = standIn(Grid, m.Left, m.Right, TRealRow(items.Idx(i)), TRealRow(items.Idx(i) + m.Below));
            if (m.Above != 0 || !m.StoodIn || !cell) continue;
            m.Shown = Grid.GetGridCell(cell->first, cell->second);
            m.Look = lookOf(Grid, TRealCol(cell->first), TShownRow(cell->second));
        }
    for (THeldColumnMerge& m : p.FHiddenCols.HeldMerges())
        if (const int col = standingFor(Grid, m), row = p.shown(m.Top).Value; col >= 0 && row < Grid.RowCount() && !Grid.IsHiddenRow(m.Top.Value)) {
            m.Shown = Grid.GetGridCell(col, row);
            m.Look = lookOf(Grid, TRealCol(col), TShownRow(row));
        }
    p.FHiddenCols.SplitStandIns().clear();
}

void StandInsInHoldNothingWritten(TExStringGrid& Grid, const TRect& Cells) {
    TExStringGridPrivate& p = TExStringGridPrivate::of(Grid);
    const auto in = [&](int Col, int Row) { return Col >= Cells.Left && Col <= Cells.Right && Row >= Cells.Top && Row <= Cells.Bottom; };
    const auto inReal = [&](int Col, TRealRow Row) { return !Grid.IsHiddenRow(Row.Value) && in(Col, p.shown(Row).Value); };
    THiddenRows& items = p.FGridItems;
    for (int i = 0; i < items.Count(); ++i)
        for (THeldMerge& m : items.Merges(i)) {
            std::erase_if(m.Lent, [&](const TLentCell& c) { return inReal(c.Col, TRealRow(c.Row)); });
            const auto cell = standIn(Grid, m.Left, m.Right, TRealRow(items.Idx(i)), TRealRow(items.Idx(i) + m.Below));
            if (m.Above != 0 || !m.StoodIn || !cell || !in(cell->first, cell->second)) continue;
            m.Shown = Grid.GetGridCell(cell->first, cell->second);
            m.Look = lookOf(Grid, TRealCol(cell->first), TShownRow(cell->second));
        }
    for (THeldColumnMerge& m : p.FHiddenCols.HeldMerges())
        if (const int col = standingFor(Grid, m); col >= 0 && inReal(col, m.Top)) {
            m.Shown = Grid.GetGridCell(col, p.shown(m.Top).Value);
            m.Look = lookOf(Grid, TRealCol(col), p.shown(m.Top));
        }
    std::erase_if(p.FHiddenCols.SplitStandIns(), [&](const TSplitStandIn& s) { return inReal(s.Col, s.Row); });
}
