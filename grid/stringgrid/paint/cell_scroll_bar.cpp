// A cell with a scroll bar of its own shows the bar at its right edge while the text is longer
// than a page; the text beside it is moved up by the bar's position.
#include "grid/stringgrid/paint/cell_painter.h"
#include "platform/controls/paint_to.h"
#include "platform/controls/scroll_bar.h"
#include "platform/graphics/canvas.h"

#include <algorithm>

namespace {
constexpr int CellScrollBarWidth = 17;
}

bool TCellPainter::takeCellScrollBar() {
    if (!Graphic || Graphic->CellType != ctScrollbar) return false;
    const int page = Graphic->CellAngle, range = Graphic->CellErrFrom;
    if (page >= range) return false;
    // A position beyond the range, however it was set, would move the text off by as much.
    ScrollPos = std::clamp(Graphic->CellIndex, 0, range);
    Rect.Right -= CellScrollBarWidth;
    ScrollBarShown = true;
    return true;
}

void TCellPainter::drawCellScrollBar() {
    if (!takeCellScrollBar()) return;
    const int page = Graphic->CellAngle, range = Graphic->CellErrFrom;
    if (!d.FPaintScrollBar) d.FPaintScrollBar = new TScrollBar(&g);
    TScrollBar& bar = *d.FPaintScrollBar;
    bar.SetBounds(0, 0, CellScrollBarWidth, Rect.Height());
    bar.SetInfo({0, range, page, ScrollPos, ScrollPos});
    const TPen pen = canvas.Pen;
    const TBrush brush = canvas.Brush;
    const TFont font = canvas.Font;
    PaintControlTo(bar, canvas, Rect.Right, Rect.Top);
    canvas.Pen = pen;
    canvas.Brush = brush;
    canvas.Font.Assign(font);
}
