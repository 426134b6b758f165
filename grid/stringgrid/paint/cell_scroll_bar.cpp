// A cell with a scroll bar of its own shows the bar at its right edge while the text is longer
// than a page; the text beside it is moved up by the bar's position.
#include "grid/stringgrid/paint/cell_painter.h"
#include "grid/stringgrid/model/cell_scroll.h"
#include "platform/controls/paint_to.h"
#include "platform/controls/scroll_bar.h"
#include "platform/graphics/canvas.h"

namespace {
constexpr int CellScrollBarWidth = 17;
}

bool TCellPainter::takeCellScrollBar() {
    if (!Graphic || Graphic->CellType != ctScrollbar) return false;
    // A record written directly may hold anything: the text beside the bar moves by as much.
    const TCellScroll scroll = BoundedCellScroll({Graphic->CellIndex, Graphic->CellAngle, Graphic->CellErrFrom});
    if (scroll.PageSize >= scroll.Range) return false;
    ScrollPos = scroll.Position;
    Rect.Right -= CellScrollBarWidth;
    ScrollBarShown = true;
    return true;
}

void TCellPainter::drawCellScrollBar() {
    if (!takeCellScrollBar()) return;
    const TCellScroll scroll = BoundedCellScroll({Graphic->CellIndex, Graphic->CellAngle, Graphic->CellErrFrom});
    if (!d.FPaintScrollBar) d.FPaintScrollBar = new TScrollBar(&g);
    TScrollBar& bar = *d.FPaintScrollBar;
    bar.SetBounds(0, 0, CellScrollBarWidth, Rect.Height());
    bar.SetInfo({0, scroll.Range, scroll.PageSize, scroll.Position, scroll.Position});
    const TPen pen = canvas.Pen;
    const TBrush brush = canvas.Brush;
    const TFont font = canvas.Font;
    PaintControlTo(bar, canvas, Rect.Right, Rect.Top);
    canvas.Pen = pen;
    canvas.Brush = brush;
    canvas.Font.Assign(font);
}
