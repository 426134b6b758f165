// Columns and rows sized to their content, columns fitted to the control, rows and columns
// numbered.
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "grid/stringgrid/model/shown_fixed_columns.h"
#include "platform/controls/inplace_edit.h"
#include "platform/controls/window_backend.h"
#include "platform/graphics/canvas.h"

#include <algorithm>
#include <cmath>

namespace {
// Min equal to Max sets no limit; a limit of 0 or less is none.
int limited(int Value, int Min, int Max) {
    // For example, limited(150, 20, 100) gives 100 and limited(5, 0, 100) gives 5.
    if (Min == Max) return Value;
    if (Min > 0 && Value < Min) return Min;
    if (Max > 0 && Value > Max) return Max;
    return Value;
}

// Halves go to the even neighbour.
int roundEven(double v) { return static_cast<int>(std::nearbyint(v)); }
}  // namespace

// The painted text of a stored cell as the painter measures it, word wrapped when asked,
// without a combo button.
static TPoint textExtent(TExStringGridPrivate& d, TRealCol ACol, TShownRow ARow, bool Wrapped = false) {
    const TSize size = d.cellTextSize(ACol, ARow, Wrapped);
    return {size.cx, size.cy};
}

// The canvas font of a stored cell as the painter sets it.
static void useCellFont(TExStringGridPrivate& d, TCanvas& canvas, TRealCol ACol, TShownRow ARow, bool Fixed, int Zoom) {
    // The fixed or normal font is set first, then cellColor may change it for the cell, and Zoom
    // adds points on top.
    canvas.Font = Fixed ? d.q.FixedFont() : d.q.Font();
    d.cellColor(ACol, ARow, Fixed ? gdFixed : 0, canvas.Brush, canvas.Font);
    if (Zoom != 0) canvas.Font.SetSize(canvas.Font.Size() + Zoom);
}

int TExStringGridPrivate::horizontalMargin(const TExStringGrid& grid) {
    // The offset counts once when it applies only at the top-left, and twice for both sides
    // otherwise.
    return grid.XYOffsetTopLeftOnly ? grid.XYOffset.X : 2 * grid.XYOffset.X;
}

int TExStringGridPrivate::verticalMargin(const TExStringGrid& grid) {
    return grid.XYOffsetTopLeftOnly ? grid.XYOffset.Y : 2 * grid.XYOffset.Y;
}

// ---- columns

void TExStringGrid::AutoSizeCol(int ACol, int Padding) {
    AutoSizeColWidth(ACol, SizeGrowOnly);
    // Padding is added after auto-sizing and limited again; a padding of 0 leaves the sized width
    // as it is.
    if (Padding != 0) SetColWidths(ACol, limited(ColWidths(ACol) + Padding, MinColWidth, MaxColWidth));
}

void TExStringGrid::AutoSizeColumns(bool DoFixedCols, int Padding) {
    // Unless fixed columns are included, the visible fixed columns on the right are left out too.
    const int last = DoFixedCols ? ColCount() - 1 : ColCount() - VisibleFixedRightCols(*this) - 1;
    for (int c = DoFixedCols ? 0 : FixedCols(); c <= last; ++c) AutoSizeCol(c, Padding);
}

bool TExStringGrid::IsSortIndicatorCell(int ACol, int ARow) {
    const TSortSettings& sort = *p->SortSettings;
    // Needs at least two rows past the fixed ones. The cell qualifies when its merged range ends
    // on the sort row.
    if (!sort.Show || RowCount() <= FixedRows() + 1) return false;
    return p->lastRangeRow(p->real(TShownCol(ACol)), TShownRow(ARow)) == TShownRow(sort.Row);
}

void TExStringGrid::AutoSizeColWidth(int ACol, bool GrowOnly) {
    // arNormal measures the scrolling rows without the footers, arFixed only the fixed rows, and
    // any other setting every row.
    int first = 0, last = RowCount() - 1;
    if (p->ColumnSize->Rows == arNormal) {
        first = FixedRows();
        last = RowCount() - FixedFooters() - 1;
    } else if (p->ColumnSize->Rows == arFixed) {
        last = FixedRows() - 1;
    }
    const TRealCol real = p->real(TShownCol(ACol));
    // Grid lines on both sides: a line width of 1 gives 4.
    const int lines = 2 * (GridLineWidth() + 1);
    TCanvas& canvas = Canvas();
    int widest = 0;
    for (TShownRow r(first); r.Value <= last; ++r) {
        // Cells merged across columns do not size any one column.
        if (p->isXMerged(real, r)) continue;
        useCellFont(*p, canvas, real, r, r.Value < FixedRows() || ACol < FixedCols(), 0);
        int w = p->cellGraphicSize(real, r).X + textExtent(*p, real, r).X;
        // Pixels reserved for a combo button that is always shown, a filter button and the sort
        // indicator.
        if (p->ControlLook->DropDownAlwaysVisible && p->hasComboBox(real, r)) w += 16;
        if (FilterDropDownAuto && r == TShownRow(FilterDropDownRow) && p->hasFilterValues(real)) w += 12;
        if (IsSortIndicatorCell(ACol, r.Value) && real == p->sortColumn()) w += 10;
        if (const TCellGraphic* g = p->cellGraphic(real, r); g && g->CellHAlign == haFull)
            w = p->cellGraphicSize(real, r).X - (lines + XYOffset.X);
        widest = std::max(widest, w);
    }
    int width = TExStringGridPrivate::horizontalMargin(*this) + widest + lines;
    if (GrowOnly && ColWidths(ACol) >= width) return;
    // UpdateAutoColumnSize receives the width before MinColWidth and MaxColWidth are applied.
    UpdateAutoColumnSize(ACol, width);
    SetColWidths(ACol, limited(width, MinColWidth, MaxColWidth));
}

// ---- rows

void TExStringGrid::AutoSizeRow(int ARow, int Padding) {
    // Padding is also passed on as the graphic margin, then added to the height once more below.
    AutoSizeRowHeight(ARow, SizeGrowOnly, Padding);
    if (Padding != 0) SetRowHeights(ARow, limited(RowHeights(ARow) + Padding, MinRowHeight, MaxRowHeight));
}

void TExStringGrid::AutoSizeRowHeight(int ARow, bool GrowOnly, int Margin) {
    TCanvas& canvas = Canvas();
    int tallest = 0;
    const TShownRow row(ARow);
    for (TShownCol c(0); c.Value < ColCount(); ++c) {
        const TRealCol real = p->real(c);
        // A cell merged down several rows does not size any one of them.
        if (p->isYMerged(real, row) || p->ignoredColumn(real)) continue;
        useCellFont(*p, canvas, real, row, ARow < FixedRows() || c.Value < FixedCols(), ZoomFactor);
        int t = textExtent(*p, real, row, WordWrap).Y;
        int g = p->cellGraphicSizeEx(real, row, Margin).Y;
        const TCellGraphic* graphic = p->cellGraphic(real, row);
        if (graphic) {
            // A graphic that fills the height adds nothing when the cell has text; without text it
            // adds the default row height.
            if (graphic->CellVAlign == vaFull) g = t > 0 ? 0 : DefaultRowHeight();
            // A data or virtual check box with a sized graphic makes the cell's text not count.
            if ((graphic->CellType == ctDataCheckBox || graphic->CellType == ctVirtCheckBox) && g > 0) t = 0;
        }
        // Cells that are not base cells contribute 0.
        int h = p->isBaseCell(real, row) ? t + g : 0;
        // Check boxes and radio buttons fix the height at the default row height, even for cells
        // that are not base cells.
        if (graphic && (graphic->CellType == ctCheckBox || graphic->CellType == ctDataCheckBox ||
                        graphic->CellType == ctVirtCheckBox || graphic->CellType == ctRadioButton))
            h = DefaultRowHeight();
        tallest = std::max(tallest, h);
    }
    // For example, a vertical margin of 4, tallest 16 and a line width of 1 give 22; the
    // top-left-only case then adds 2.
    int height = TExStringGridPrivate::verticalMargin(*this) + tallest + 2 * GridLineWidth();
    if (XYOffsetTopLeftOnly) height += 2;
    // Read before resizing, so the change that pushes rows out of view can be seen.
    const bool allRowsShown = VisibleRowCount() + FixedRows() >= RowCount();
    if (!GrowOnly || RowHeights(ARow) < height)
        SetRowHeights(ARow, limited(height, MinRowHeight, MaxRowHeight));
    // A row grown while typing that pushes rows out of view brings the editor back over its
    // cell, the caret after the last character.
    if (allRowsShown && EditMode() && p->SizeWhileTyping->Height && VisibleRowCount() + FixedRows() < RowCount()) {
        TInplaceEdit* editor = InplaceEditor();
        if (editor && editor->Visible()) UpdateEditorPlace();
        else ShowInplaceEdit();
        // The editor is read again after showing, so the caret is set on the one now in place.
        if ((editor = InplaceEditor())) editor->SetSelStart(editor->TextEnd());
    }
}

void TExStringGrid::SetRowHeightLines(int ARow, int Lines, int Extra) {
    TCanvas& canvas = Canvas();
    useCellFont(*p, canvas, p->real(TShownCol(FixedCols())), TShownRow(ARow), ARow < FixedRows(), 0);
    const int h = canvas.TextHeight(QStringLiteral("gh"));
    // Each line takes the height of "gh" plus an eighth of it. For example, with h 16, 3 lines and
    // Extra 4 the row gets 58.
    SetRowHeights(ARow, limited(Extra + Lines * (h + h / 8), MinRowHeight, MaxRowHeight));
}

void TExStringGrid::AutoSizeRows(bool DoFixedRows, int Padding) {
    // An empty grid sends no export notifications.
    if (RowCount() == 0) return;
    const int first = DoFixedRows ? 0 : FixedRows();
    // Start and per-row notifications bracket the loop, and done is sent with -1.
    ExportNotification(esExportStart, first);
    for (TShownRow r(first); r.Value < RowCount(); ++r) {
        ExportNotification(esExportNextRow, r.Value);
        // Wrapped grids measure each row's text, others count the lines of the row's cells.
        if (WordWrap) {
            AutoSizeRow(r.Value, 0);
            if (Padding != 0) SetRowHeights(r.Value, limited(RowHeights(r.Value) + Padding, MinRowHeight, MaxRowHeight));
        } else {
            int lines = 1;
            for (TShownCol c(0); c.Value < ColCount(); ++c) lines = std::max(lines, p->linesInCell(p->real(c), r));
            SetRowHeightLines(r.Value, lines, Padding);
        }
    }
    // Scroll bars are updated once, after all the heights are set.
    ScrollBarAlwaysUpdate(false);
    ExportNotification(esExportDone, -1);
}

// ---- cells

void TExStringGrid::AutoSizeCells(bool DoFixedCells, int PaddingX, int PaddingY) {
    // Updates stay suspended until every width and height is set.
    BeginUpdate();
    TCanvas& canvas = Canvas();
    const int firstRow = DoFixedCells ? 0 : FixedRows();
    for (TShownCol c(DoFixedCells ? 0 : FixedCols()); c.Value < ColCount(); ++c) {
        const TRealCol real = p->real(c);
        // Without SizeGrowOnly the count starts at 0, so a column can be set narrower than it was.
        int w = SizeGrowOnly ? p->colWidth(c) : 0;
        for (TShownRow r(firstRow); r.Value < RowCount(); ++r) {
            useCellFont(*p, canvas, real, r, r.Value < FixedRows() || c.Value < FixedCols(), 0);
            const TPoint text = textExtent(*p, real, r);
            const TPoint graphic = p->cellGraphicSize(real, r);
            // Here the offset counts once, not through horizontalMargin.
            const int width = text.X + graphic.X + PaddingX + XYOffset.X;
            const int height = text.Y + graphic.Y + PaddingY + XYOffset.Y;
            if (!p->isXMerged(real, r) && w < width) {
                const int limit = limited(width, MinColWidth, MaxColWidth);
                if (w < limit) {
                    p->setColWidth(c, limit);
                    w = limit;
                }
            }
            // Rows only ever grow here.
            if (!p->isYMerged(real, r) && RowHeights(r.Value) < height) {
                const int limit = limited(height, MinRowHeight, MaxRowHeight);
                if (RowHeights(r.Value) < limit) SetRowHeights(r.Value, limit);
            }
        }
    }
    EndUpdate();
}

void TExStringGrid::AutoFitColumns(bool DoFixedCells) {
    // A vertical bar is assumed when it is forced on or when there are more rows than fit in view.
    const bool vertBar = ScrollBarAlways() == saVert ||
                         (ScrollBars() != ssNone && VisibleRowCount() + FixedRows() < RowCount());
    const int s = vertBar ? GetSystemMetrics(SM_CXVSCROLL) : 0;
    // A single border takes 4 pixels with Ctl3D and 2 without.
    const int b = BorderStyle() == bsSingle ? (Ctl3D ? 4 : 2) : 0;
    const int first = DoFixedCells ? 0 : FixedCols();
    const int last = DoFixedCells ? ColCount() - 1 : ColCount() - VisibleFixedRightCols(*this) - 1;
    int available = Width();
    // Fixed columns on both sides keep their widths and leave less room for the fitted columns.
    if (!DoFixedCells) {
        for (int c = 0; c < FixedCols(); ++c) available -= ColWidths(c);
        for (int c = last + 1; c < ColCount(); ++c) available -= ColWidths(c);
    }
    int lines = 0;
    if (Options() & goVertLine) lines = GridLineWidth() * (ColCount() - FixedCols() - VisibleFixedRightCols(*this));
    if ((Options() & goFixedVertLine) && DoFixedCells) lines += FixedCols() + VisibleFixedRightCols(*this);
    // A single column fills the width, less the bar and 5 pixels.
    if (ColCount() < 2) {
        SetColWidths(0, Width() - s - 5);
        return;
    }
    auto fittedSum = [&] {
        int sum = 0;
        for (int c = first; c <= last; ++c) sum += ColWidths(c);
        return sum;
    };
    const int sum = fittedSum();
    // Nothing happens when the widths already fit or sum to nothing.
    if (sum == available - s - b || sum <= 0) return;
    const double f = static_cast<double>(available - s - b - lines) / sum;
    int total = 0;
    for (int c = first; c <= last; ++c) total += roundEven(ColWidths(c) * f);
    // Each column is scaled from its own old width by total/sum: 100 * 396 / 200 = 198.
    for (int c = first; c <= last; ++c) SetColWidths(c, roundEven(static_cast<double>(ColWidths(c)) * total / sum));
    int rest = available - (fittedSum() + s + b);
    const int n = last - first + 1;
    // The rest is spread evenly only when it is larger than the column count. In the example rest
    // is 400 - (396 + 2) = 2, which is not greater than 2.
    if (n < rest && n > 1) {
        for (int c = first; c <= last; ++c) SetColWidths(c, ColWidths(c) + rest / n);
        rest %= n;
    }
    // Whatever remains goes to the widest column, the first one on a tie; in the example the first
    // column becomes 200.
    int widest = first;
    for (int c = first; c <= last; ++c)
        if (ColWidths(c) > ColWidths(widest)) widest = c;
    SetColWidths(widest, ColWidths(widest) + rest);
}

void TExStringGrid::SizeToCols() {
    int sum = 0;
    for (int c = 0; c < ColCount(); ++c) sum += ColWidths(c);
    // All columns count, fixed ones included.
    SetClientWidth(sum);
}

void TExStringGrid::SizeToRows() {
    int sum = 0;
    for (int r = 0; r < RowCount(); ++r) sum += RowHeights(r);
    SetClientHeight(sum);
}

void TExStringGrid::SizeToCells() {
    const TScrollStyle bars = ScrollBars();
    // Scroll bars are removed while the client size is set and restored afterwards.
    SetScrollBars(ssNone);
    SizeToCols();
    SizeToRows();
    SetScrollBars(bars);
}

// ---- numbering

void TExStringGrid::AutoNumberCol(int ACol) {
    if (RowCount() == 0) return;
    const int lastRow = RowCount() - FixedFooters() - 1;
    // For example, with one fixed row, AutoNumberStart 0 and offset 0, row 1 gets 1. Descending
    // mirrors the target: with lastRow 5, row 5 gets 1.
    for (int i = FixedRows() + AutoNumberStart; i <= lastRow; ++i) {
        const int value = i - FixedRows() + 1 + AutoNumberOffset;
        SetInts(ACol, AutoNumberDirection == sdAscending ? i : FixedRows() + lastRow - i, value);
    }
}

void TExStringGrid::AutoNumberRow(int ARow) {
    const int lastCol = ColCount() - VisibleFixedRightCols(*this) - 1;
    // Numbers columns the same way, leaving out the fixed columns on both sides; unlike
    // AutoNumberCol there is no early return for an empty grid.
    for (int i = FixedCols() + AutoNumberStart; i <= lastCol; ++i) {
        const int value = i - FixedCols() + 1 + AutoNumberOffset;
        SetInts(AutoNumberDirection == sdAscending ? i : FixedCols() + lastCol - i, ARow, value);
    }
}
