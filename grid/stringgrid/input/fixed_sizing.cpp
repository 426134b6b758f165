// Fixed columns and rows sized with the mouse: resting on the right (bottom) border of a fixed
// column (row) arms the sizing, a press starts it, a dotted line follows the pointer, and the
// release sets the size. Also the events and the hint that report any sizing as it runs.
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "platform/graphics/canvas.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int borderGrab = 3;
constexpr int sizingHintWidth = 200;

// The first fixed column (row) whose trailing border (sizes summed from 0 plus one pixel of line
// each) lies less than borderGrab pixels from Pos; -1 when none does.
int fixedLineAt(const TExStringGrid& grid, bool Columns, int Pos) {
    const int count = Columns ? grid.FixedCols() : grid.FixedRows();
    int border = 0;
    for (int i = 0; i < count; ++i) {
        border += (Columns ? grid.ColWidths(i) : grid.RowHeights(i)) + 1;
        if (std::abs(Pos - border) < borderGrab) return i;
    }
    return -1;
}

// The strip a sizing line at Pos covers, across the whole control, where it shows.
TRect sizingStrip(const TExStringGrid& grid, bool Columns, int Pos) {
    return grid.ShownRect(Columns ? TRect{Pos - 1, 0, Pos + 2, grid.Height()} : TRect{0, Pos - 1, grid.Width(), Pos + 2});
}

TExStringGridPrivate::TFixedSizing sizingOf(bool Columns) {
    return Columns ? TExStringGridPrivate::fxColumn : TExStringGridPrivate::fxRow;
}

} // namespace

// The fixed lines are found and followed in the unmirrored layout.
bool TExStringGridPrivate::fixedSizingPress(int X, int Y) {
    X = q.LayoutX(X);
    for (const bool columns : {true, false}) {
        const int pos = columns ? X : Y;
        const int line = (columns ? FSizeFixed : FSizeFixedR) ? fixedLineAt(q, columns, pos) : -1;
        if (line < 0) continue;
        FFixedSizing = sizingOf(columns);
        (columns ? FSizingFixedCol : FSizingFixedRow) = line;
        (columns ? FSizeFixedX : FSizeFixedY) = FSizingFixedStartPos = pos;
        FSizingFixedStartSize = columns ? q.ColWidths(line) : q.RowHeights(line);
        q.InvalidateRect(sizingStrip(q, columns, pos));
        return true;
    }
    return false;
}

void TExStringGridPrivate::fixedSizingMove(int ACol, int ARow, int X, int Y) {
    const TMouseActions& mouse = *MouseActions;
    const bool onCell = ACol >= 0 && ARow >= 0;
    X = q.LayoutX(X);
    for (const bool columns : {true, false}) {
        const int pos = columns ? X : Y;
        const bool allowed = columns ? mouse.SizeFixedCol : mouse.SizeFixedRow;
        (columns ? FSizeFixed : FSizeFixedR) = onCell && allowed && fixedLineAt(q, columns, pos) >= 0;
        // The line is painted where the drag stands: the old place and the new one repaint.
        int& line = columns ? FSizeFixedX : FSizeFixedY;
        if (FFixedSizing != sizingOf(columns) || line == pos) continue;
        q.InvalidateRect(sizingStrip(q, columns, line));
        line = pos;
        q.InvalidateRect(sizingStrip(q, columns, pos));
    }
}

// The size the drag gives: the size it began with moved by how far the pointer went, so that a
// press anywhere in the grab zone and a release on the same spot leave the size as it was.
int TExStringGridPrivate::fixedSizingSize(int Pos) const {
    return std::max(0, FSizingFixedStartSize + Pos - FSizingFixedStartPos);
}

bool TExStringGridPrivate::fixedSizingRelease(int X, int Y) {
    if (FFixedSizing == TExStringGridPrivate::fxColumn) {
        FSizeFixed = false;
        FFixedSizing = TExStringGridPrivate::fxNone;
        q.InvalidateRect(sizingStrip(q, true, FSizeFixedX));
        const int col = FSizingFixedCol;
        int width = fixedSizingSize(q.LayoutX(X));
        q.SetColWidths(col, width);
        q.OnEndColumnSize(&q, col);
        q.UpdateColumnSize(col, width);
        if (width != q.ColWidths(col)) q.SetColWidths(col, width);
        return true;
    }
    if (FFixedSizing == TExStringGridPrivate::fxRow) {
        FSizeFixedR = false;
        FFixedSizing = TExStringGridPrivate::fxNone;
        q.InvalidateRect(sizingStrip(q, false, FSizeFixedY));
        const int row = FSizingFixedRow;
        q.SetRowHeights(row, fixedSizingSize(Y));
        q.OnEndRowSize(&q, row);
        return true;
    }
    return false;
}

void TExStringGridPrivate::fixedSizingLeave() { FSizeFixed = FSizeFixedR = false; }

void TExStringGridPrivate::paintFixedSizingLine(TCanvas& ACanvas) {
    if (FFixedSizing == TExStringGridPrivate::fxColumn) q.DrawColSizingLine(ACanvas, FSizeFixedX);
    if (FFixedSizing == TExStringGridPrivate::fxRow) q.DrawRowSizingLine(ACanvas, FSizeFixedY);
}

// The sizing events as the pointer moves, then the sizing hint, both measured from the sized
// line's own cell: a merged header spans more than the column sized.
// The border sizing of the platform grid sizes as it goes, and the first size it sets drops the
// reference cell of the press: it is kept here until the release.
void TExStringGridPrivate::sizingFeedback(int X, int Y) {
    const TGridState state = q.GridState();
    const bool borderSizing = state == gsColSizing || state == gsRowSizing;
    if (borderSizing && Colclicked >= 0 && Rowclicked >= 0) FSizingRef = {Colclicked, Rowclicked};
    const TPoint ref = FSizingRef;
    const int x = q.LayoutX(X);
    if (FFixedSizing == TExStringGridPrivate::fxColumn) {
        q.OnColumnSizing(&q, FSizingFixedCol, fixedSizingSize(x));
    } else if (state == gsColSizing && ref.X >= 0) {
        q.OnColumnSizing(&q, ref.X, x - q.ShownRect(q.CalcCellRect(ref.X, ref.Y)).Left - Clickposdx);
    }
    if (FFixedSizing == TExStringGridPrivate::fxRow) {
        q.OnRowSizing(&q, FSizingFixedRow, fixedSizingSize(Y));
    } else if (state == gsRowSizing && ref.Y >= 0) {
        q.OnRowSizing(&q, ref.Y, Y - q.CalcCellRect(ref.X, ref.Y).Top - Clickposdy);
    }
    // A box the events opened ended the sizing: no hint is left for it.
    if (!q.HintShowSizing || (FFixedSizing == TExStringGridPrivate::fxNone && q.GridState() != state)) return;

    QString text;
    TRect at;
    if (FFixedSizing != TExStringGridPrivate::fxNone) {
        const bool columns = FFixedSizing == TExStringGridPrivate::fxColumn;
        const int size = fixedSizingSize(columns ? x : Y);
        text = QStringLiteral("%1=<b>%2</b>").arg(columns ? "cw" : "rh").arg(size);
        at = q.CellRect(0, 0);
    } else if (state == gsColSizing) {
        at = ref.X >= 0 ? q.CalcCellRect(ref.X, ref.Y) : q.CellRect(q.ColCount() - 1, 0);
        text = QStringLiteral("cw=<b>%1</b>").arg(x - q.ShownRect(at).Left - Clickposdx);
    } else if (state == gsRowSizing) {
        at = ref.Y >= 0 ? q.CalcCellRect(ref.X, ref.Y) : q.CellRect(0, q.RowCount() - 1);
        text = QStringLiteral("rh=<b>%1</b>").arg(Y - at.Top - Clickposdy);
    } else {
        return;
    }
    ShowScrollHintAt(text, q.ClientToScreen({at.Left, at.Top}), sizingHintWidth);
}

void TExStringGridPrivate::endSizingFeedback() {
    FSizingRef = {-1, -1};
    if (!FScrollHintShow || !q.HintShowSizing) return;
    CloseScrollHint();
}
