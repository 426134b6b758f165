// What a cell shows under its text: the grid's background picture (placed once or tiled over
// the cells) or gradient, and the frame of the selection rectangle.
#include "grid/stringgrid/paint/cell_painter.h"

#include "grid/foundation/color_routines.h"
#include "grid/stringgrid/paint/progress_and_background.h"
#include "platform/graphics/canvas.h"

namespace {
// bcAll matches every cell; bcFixed matches only cells drawn with the fixed look, and any other
// value matches only the others.
bool matchesCells(TBackGroundCells Cells, bool Fixed) {
    return Cells == bcAll || (Cells == bcFixed) == Fixed;
}
}  // namespace

void TCellPainter::drawBackgroundPicture(TRect TR) {
    const TBackGround& back = g.BackGround();
    const bool fixed = FixedLook;
    if (!matchesCells(back.Cells, fixed)) return;
    const bool selected = (AState & gdSelected) != 0, focused = (AState & gdFocused) != 0;
    const int lw = g.GridLineWidth();
    // The picture goes only under cells with no colour of their own that are not drawn selected.
    // Its rectangle starts GridLineWidth − 1 pixels up and left of TR, so with a line width of 3
    // it starts two pixels under the grid lines.
    if (!back.Bitmap.Empty() && g.Colors(RealCol, ARow) == clNone && (!selected || !g.ShowSelection())) {
        const TRect r{TR.Left - lw + 1, TR.Top - lw + 1, TR.Right, TR.Bottom};
        if (back.Display == bdTile) drawBackgroundTiled(r);
        else g.DrawBackgroundBitmapAt(canvas, r);
    }
    const bool gradient = back.Display == bdGradientHorz || back.Display == bdGradientVert;
    if (!gradient) return;
    // Check boxes, radios and buttons get the gradient even when their cell has a colour.
    const bool controlCell = Graphic && (Graphic->CellType == ctCheckBox || Graphic->CellType == ctDataCheckBox ||
                                         Graphic->CellType == ctRadio || Graphic->CellType == ctButton ||
                                         Graphic->CellType == ctRadioButton);
    // Example: this is true for an unselected, unfocused cell and for a focused cell without
    // goDrawFocusSelected. It is false for a selected cell that is not focused, and for a focused
    // cell with that option.
    const bool selectionHidden = (!selected || focused) && (!focused || !(g.Options() & goDrawFocusSelected));
    if ((g.Colors(RealCol, ARow) == clNone || controlCell) && (selectionHidden || !g.ShowSelection()))
        drawBackgroundGradient({TR.Left - 1, TR.Top - lw, TR.Right, TR.Bottom + lw - 1});
}

// The tiles run on from column to column as if one picture covered the whole grid.
void TCellPainter::drawBackgroundTiled(TRect R) {
    const TBitmap& bitmap = g.BackGround().Bitmap;
    const int w = bitmap.Width(), h = bitmap.Height();
    const bool normalOnly = g.BackGround().Cells == bcNormal;
    int phaseX = 0, phaseY = 0;
    // Example: with bcNormal, one fixed column, widths of 64 and ACol 3, phaseX = 128. With a
    // 100-pixel-wide picture, 128 % 100 = 28, so the tiling starts 28 pixels left of R. The
    // picture is not empty here, since only drawBackgroundPicture calls this after checking it.
    for (int c = normalOnly ? g.FixedCols() : 0; c < ACol; ++c) phaseX += g.ColWidths(c);
    for (int r = normalOnly ? g.FixedRows() : 0; r < ARow; ++r) phaseY += g.RowHeights(r);
    phaseX %= w;
    phaseY %= h;
    // The tiling of the whole grid, shifted so that this cell continues it.
    canvas.SaveDC();
    // The tiling starts outside R, so the clip keeps it inside the cell, and RestoreDC removes the
    // clip again.
    canvas.IntersectClipRect(R);
    g.TileBackgroundBitmap(canvas, {R.Left - phaseX, R.Top - phaseY, R.Right, R.Bottom});
    canvas.RestoreDC();
}

void TCellPainter::drawBackgroundGradient(TRect R) {
    const TBackGround& back = g.BackGround();
    const bool vertical = back.Display == bdGradientVert;
    const int extent = vertical ? g.Height() : g.Width();
    // The edge colours are taken from the grid's whole width or height, so neighbouring cells
    // continue one gradient.
    const TColor from = InterpolateColor(back.Color, back.ColorTo, 0, extent, vertical ? R.Top : R.Left);
    const TColor to = InterpolateColor(back.Color, back.ColorTo, 0, extent, vertical ? R.Bottom : R.Right);
    GradientFillRect(canvas, from, to, 128, R, !vertical);
    canvas.Brush.Color = to;
    canvas.Pen.Color = to;
}

void TCellPainter::drawSelectionRectangle(TRect TR) {
    if (!g.SelectionRectangle() || FixedLook) return;
    const auto [bc, br] = shownBaseCell();
    const TGridRect sel = g.Selection();
    // Nothing is drawn unless the cell's base cell lies inside the selection.
    if (bc < sel.Left || bc > sel.Right || br < sel.Top || br > sel.Bottom) return;
    const int lw = g.GridLineWidth();
    const TPen saved = canvas.Pen;
    canvas.Pen.Color = g.SelectionRectangleColor;
    canvas.Pen.Width = 2;
    // A merged range closes the frame where it reaches the selection's far column or row.
    const TExStringGridPrivate::TShownRange range = d.shownRange(TShownCol(ACol), TShownRow(ARow));
    // The left and top sides are drawn where the base cell is on the selection's edge. The right
    // and bottom sides are drawn where the shown range reaches or passes it, so the frame also
    // closes on a merged range.
    const bool left = bc == sel.Left, right = range.Right.Value >= sel.Right, top = br == sel.Top,
               bottom = range.Bottom.Value >= sel.Bottom;
    if (left) {
        canvas.MoveTo(TR.Left - lw + 1, TR.Bottom);
        canvas.LineTo(TR.Left - lw + 1, TR.Top - lw);
    }
    if (right) {
        canvas.MoveTo(TR.Right - 1, TR.Bottom);
        canvas.LineTo(TR.Right - 1, TR.Top - lw);
    }
    if (top) {
        canvas.MoveTo(TR.Left - lw, TR.Top - lw + 1);
        // When the right side is drawn, the top and bottom lines end at TR.Right − 1 to meet it.
        canvas.LineTo(right ? TR.Right - 1 : TR.Right, TR.Top - lw + 1);
    }
    if (bottom) {
        canvas.MoveTo(TR.Left - lw, TR.Bottom);
        canvas.LineTo(right ? TR.Right - 1 : TR.Right, TR.Bottom);
    }
    if (g.SelectionResizer() && right && bottom) {
        canvas.Brush.Color = g.SelectionRectangleColor;
        // The resizer is a filled square from four pixels inside the bottom-right corner out to
        // ARect's corner.
        canvas.FillRect({TR.Right - 4, TR.Bottom - 4, ARect.Right, ARect.Bottom});
    }
    canvas.Pen = saved;
}
