#include "grid/stringgrid/data/stand_in_cells.h"
#include "grid/foundation/cell_properties.h"
#include "grid/stringgrid/model/cell_graphic.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"

#include <QStringList>

#include <type_traits>

int nextShownCol(const TExStringGrid& Grid, int Col, int Last) {
    for (int c = Col + 1; c <= Last; ++c)
        if (!Grid.IsHiddenColumn(c)) return c;
    return -1;
}

int firstShownOf(const TExStringGrid& Grid, const THeldColumnMerge& Range) {
    for (int c = nextShownCol(Grid, Range.Col, Range.Right); c >= 0; c = nextShownCol(Grid, c, Range.Right))
        if (std::find(Range.PutIn.begin(), Range.PutIn.end(), c) == Range.PutIn.end()) return c;
    return -1;
}

int standingFor(TExStringGrid& Grid, const THeldColumnMerge& Range) {
    int col = firstShownOf(Grid, Range);
    for (const THeldColumnMerge& m : TExStringGridPrivate::of(Grid).FHiddenCols.HeldMerges())
        if (m.Col > Range.Col && m.Col < col && m.Right == Range.Right && m.Top == Range.Top && m.Bottom == Range.Bottom) col = m.Col;
    return col;
}

int firstShownOf(TExStringGrid& Grid, int Left, int Right, TRealRow Top, TRealRow Bottom) {
    for (const THeldColumnMerge& m : TExStringGridPrivate::of(Grid).FHiddenCols.HeldMerges())
        if (m.Col == Left && m.Right == Right && m.Top <= Bottom && m.Bottom >= Top) return firstShownOf(Grid, m);
    return nextShownCol(Grid, Left, Right);
}

int trueLeft(TExStringGrid& Grid, const TRect& Range) {
    TExStringGridPrivate& p = TExStringGridPrivate::of(Grid);
    const TRealRow top = p.real(TShownRow(Range.Top)), bottom = p.real(TShownRow(Range.Bottom));
    int left = Range.Left;
    for (const THeldColumnMerge& m : p.FHiddenCols.HeldMerges())
        if (m.Col < left && m.Right == Range.Right && m.Top <= bottom && m.Bottom >= top && firstShownOf(Grid, m) == Range.Left)
            left = m.Col;
    return left;
}

std::pair<int, int> realRowsOf(TExStringGrid& Grid, const TRect& Range, int Left) {
    TExStringGridPrivate& p = TExStringGridPrivate::of(Grid);
    const THiddenRows& items = p.FGridItems;
    int top = p.real(TShownRow(Range.Top)).Value, bottom = p.real(TShownRow(Range.Bottom)).Value;
    for (int i = 0; i < items.Count(); ++i)
        for (const THeldMerge& m : items.Merges(i)) {
            const int from = items.Idx(i) - m.Above, to = items.Idx(i) + m.Below;
            if (m.Left == Left && m.Right == Range.Right && from <= bottom && to >= top) {
                // Only over rows out of view: a record the range has since shrunk past reaches
                // shown rows that are no longer its own.
                while (top > from && Grid.IsHiddenRow(top - 1)) --top;
                while (bottom < to && Grid.IsHiddenRow(bottom + 1)) ++bottom;
            }
        }
    return {top, bottom};
}

std::optional<std::pair<int, int>> standIn(TExStringGrid& Grid, int Left, int Right, TRealRow Top, TRealRow Bottom) {
    const TExStringGridPrivate& p = TExStringGridPrivate::of(Grid);
    const int col = Grid.IsHiddenColumn(Left) ? firstShownOf(Grid, Left, Right, Top, Bottom) : Left;
    const int row = p.shown(Top).Value;
    if (col < 0 || col >= Grid.TotalColCount() || row > (p.shown(Bottom + 1) - 1).Value || row >= Grid.RowCount()) return std::nullopt;
    return std::make_pair(col, row);
}

namespace {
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

void swapRecordLooks(TCellProperties& a, TCellProperties& b) {
    forEachLook([&](auto Get, auto Set) {
        const auto held = (a.*Get)();
        (a.*Set)((b.*Get)());
        (b.*Set)(held);
    });
}

// The record of the cell, its row shown or hidden; none for a hidden cell without one.
TCellProperties* recordAt(TExStringGrid& Grid, int Col, int Row) {
    if (const TStringList* held = Grid.GetHiddenRowItems(Row))
        return Col < held->Count() ? static_cast<TCellProperties*>(held->Objects(Col)) : nullptr;
    return Grid.GetCellProperties(Col, Grid.DisplRowIndex(Row));
}

// Looks as one text: a font name may hold blanks, none holds this.
const QChar LookSeparator = u'\t';

// The looks OwnLook tells of (lookAt), back on the cell; its picture is not among them.
void putBackLooks(TCellProperties& Cell, const QString& OwnLook) {
    const QStringList own = OwnLook.split(LookSeparator);
    int field = 0;
    forEachLook([&](auto Get, auto Set) {
        using T = std::remove_cv_t<decltype((Cell.*Get)())>;
        if (field >= own.size()) return;
        const QString& value = own[field++];
        if constexpr (std::is_same_v<T, QString>) (Cell.*Set)(value);
        else (Cell.*Set)(static_cast<T>(value.toLongLong()));
    });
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
    // A record is made before its cell joins a range, while a merged cell counts as fixed or not
    // by its range's first cell: the cell is judged alone, as it was then.
    const bool base = Cell.IsBaseCell();
    const int spanX = Cell.CellSpanX(), spanY = Cell.CellSpanY();
    Cell.SetIsBaseCell(true);
    Cell.SetCellSpanX(-1);
    Cell.SetCellSpanY(-1);
    Grid.GetDefaultVisualProperties(col, row, font, brush, colorTo, mirrorColor, mirrorColorTo, align, valign, wrap, gradient);
    Cell.SetIsBaseCell(base);
    Cell.SetCellSpanX(spanX);
    Cell.SetCellSpanY(spanY);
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
    if (!HeldLook.isEmpty() && looksOf(plain).join(LookSeparator) != HeldLook) return;
    forEachLook([&](auto Get, auto Set) { (Cell.*Set)((plain.*Get)()); });
}

// No cell looks so: it marks a held look as written over.
const QString WrittenMark = QStringLiteral("written:");
}  // namespace

QString writtenOver(const QString& OwnLook) { return OwnLook.startsWith(WrittenMark) ? OwnLook : WrittenMark + OwnLook; }

QString lookAt(TExStringGrid& Grid, int Col, int Row) {
    TExStringGridPrivate& p = TExStringGridPrivate::of(Grid);
    const bool hidden = Grid.IsHiddenRow(Row);
    const TShownRow row = p.shown(TRealRow(Row));
    if (!hidden && !p.hasCellProperties(TRealCol(Col), row)) return {};
    const TCellProperties* record = recordAt(Grid, Col, Row);
    if (!record) return {};
    QStringList look = looksOf(*record);
    if (const TCellGraphic* g = hidden ? nullptr : p.cellGraphic(TRealCol(Col), row))
        look << QString::number(reinterpret_cast<quintptr>(g)) << QString::number(g->CellType) << QString::number(g->CellIndex)
             << QString::number(g->CellHAlign) << QString::number(g->CellVAlign);
    return look.join(LookSeparator);
}

void swapLooksAt(TExStringGrid& Grid, int ACol, int ARow, int BCol, int BRow) {
    TCellProperties* a = recordAt(Grid, ACol, ARow);
    TCellProperties* b = recordAt(Grid, BCol, BRow);
    if (!a || !b) return;
    swapRecordLooks(*a, *b);
    // A hidden row holds no pictures.
    if (Grid.IsHiddenRow(ARow) || Grid.IsHiddenRow(BRow)) return;
    // Setting another picture hands an owned one back unfreed: each goes to the other cell.
    const int ar = Grid.DisplRowIndex(ARow), br = Grid.DisplRowIndex(BRow);
    TObject* picture = Grid.GetGraphicObjectEx(ACol, ar);
    const bool owned = Grid.OwnsGraphicObject(ACol, ar);
    Grid.SetGraphicObjectEx(ACol, ar, Grid.GetGraphicObjectEx(BCol, br), Grid.OwnsGraphicObject(BCol, br));
    Grid.SetGraphicObjectEx(BCol, br, picture, owned);
}

bool handWrittenToBase(TExStringGrid& Grid, TStoredCell Base, TStoredCell Stood, const QString& Own, const QString& OwnLook,
                       bool OwnLooksKept) {
    if (const QString written = Grid.AllGridCells(Stood.Col, Stood.Row); written != Own) {
        Grid.SetAllGridCells(Base.Col, Base.Row, written);
        Grid.SetAllGridCells(Stood.Col, Stood.Row, Own);
    }
    const bool marked = OwnLook.startsWith(WrittenMark);
    const QString own = marked ? OwnLook.mid(WrittenMark.size()) : OwnLook;
    if (!marked && lookAt(Grid, Stood.Col, Stood.Row) == own) return false;
    swapLooksAt(Grid, Base.Col, Base.Row, Stood.Col, Stood.Row);
    TCellProperties* cell = recordAt(Grid, Stood.Col, Stood.Row);
    if (cell && OwnLooksKept && !own.isEmpty()) putBackLooks(*cell, own);
    else if (cell) keepPlainLooks(Grid, *cell, own);
    return true;
}

void splitStandInToBase(TExStringGrid& Grid, const TSplitStandIn& Split) {
    if (Split.Col >= Grid.TotalColCount()) return;
    // What the cell took since it left the range is its own.
    const int stood = Split.StoodRow.Value;
    const QString text = Grid.AllGridCells(Split.Col, stood), look = lookAt(Grid, Split.Col, stood);
    handWrittenToBase(Grid, {Split.Base, Split.Row.Value}, {Split.Col, stood}, text == Split.Written ? Split.Own : text,
                      look == Split.WrittenLook ? Split.OwnLook : look);
}
