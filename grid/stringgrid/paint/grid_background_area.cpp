// The area that no cell covers: right of the last column and below the last row.
#include "grid/foundation/color_routines.h"
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "grid/stringgrid/model/owned_settings.h"
#include "grid/stringgrid/paint/progress_and_background.h"
#include "platform/graphics/canvas.h"

#include <vector>

namespace {
// Subtracted from the client height when the search footer shows.
constexpr int SearchFooterHeight = 32;
}

// The base grid paints first, and the extras are drawn over it in order. The background area is
// painted only when a bitmap or a second colour is set. OnPainted runs last, so it can draw over
// all of it.
void TExStringGrid::Paint() {
    TBaseGrid::Paint();
    p->paintPushedFixedCell(Canvas());
    if (EditorMode()) p->paintEditFrame(Canvas());
    const TBackGround& back = BackGround();
    if (!back.Bitmap.Empty() || back.ColorTo != clNone) PaintBackgroundArea(Canvas());
    p->paintFixedSizingLine(Canvas());
    if (OnPainted) OnPainted(this);
}

// The cell under an open editor keeps its grid lines, drawn over whatever the editor left.
void TExStringGridPrivate::paintEditFrame(TCanvas& ACanvas) {
    // The outline uses the grid line colour when lines are drawn, else the grid Color. A clear
    // brush keeps the editor's content, and pen and brush are restored afterwards, with the pen
    // then set to black.
    const bool lines = q.GridLineWidth() >= 1 && (q.Options() & (goHorzLine | goVertLine));
    const TPen savedPen = ACanvas.Pen;
    const TBrush savedBrush = ACanvas.Brush;
    ACanvas.Pen.Style = psSolid;
    ACanvas.Pen.Width = 1;
    ACanvas.Pen.Color = lines ? q.GridLineColor() : q.Color();
    ACanvas.Brush.Style = bsClear;
    ACanvas.Rectangle(q.ShownRect(q.CellRect(q.Col(), q.Row())));
    ACanvas.Pen = savedPen;
    ACanvas.Brush = savedBrush;
    ACanvas.Pen.Color = clBlack;
}

// Returns early for a gradient without a second colour, or when neither the last column nor the
// last row is in view. Otherwise a right band starts past the last column plus a grid line, a
// full-width bottom band starts below the last row, and each band is painted clipped.
void TExStringGrid::PaintBackgroundArea(TCanvas& ACanvas) {
    const TBackGround& back = BackGround();
    const bool gradient = back.Display == bdGradientHorz || back.Display == bdGradientVert;
    if (gradient && back.ColorTo == clNone) return;
    const int lastCol = ColCount() - 1, lastRow = RowCount() - 1;
    // For example, with 10 columns (last 9), LeftCol 2 and 8 visible columns: 2 + 8 > 9, so the
    // right band is considered.
    const bool lastColShown = LeftCol() + VisibleColCount() > lastCol;
    const bool lastRowShown = TopRow() + VisibleRowCount() > lastRow;
    if (!lastColShown && !lastRowShown) return;

    TRect client = ClientRect();
    if (SearchFooter().Visible()) client.Bottom -= SearchFooterHeight;
    if (FloatingFooter().Visible) client.Bottom -= FloatingFooter().Height;
    std::vector<TRect> bands;
    if (lastColShown) {
        const TRect last = ShownRect(CellRect(lastCol, TopRow()));
        const int right = last.Right + GridLineWidth();
        // A zero-width last column adds no band, nor does a band that would start at or past the
        // client edge.
        if (last.Right > last.Left && right < client.Right) bands.push_back({right, client.Top, client.Right, client.Bottom});
    }
    if (lastRowShown) {
        const TRect last = ShownRect(CellRect(LeftCol(), lastRow));
        const int bottom = last.Bottom + GridLineWidth();
        if (last.Bottom > last.Top && bottom < client.Bottom) bands.push_back({client.Left, bottom, client.Right, client.Bottom});
    }
    // Tiles start where the cells' tiling starts, so that the picture runs on past the last cell.
    TPoint tileOrigin{client.Left, client.Top};
    // With bcNormal, tiles start at the first normal cell plus the text offset; otherwise they
    // start at the client corner.
    if (back.Cells == bcNormal) {
        const TRect first = ShownRect(CellRect(FixedCols(), FixedRows()));
        tileOrigin = {first.Left + XYOffset.X, first.Top + XYOffset.Y};
    }
    for (const TRect& band : bands) {
        ACanvas.SaveDC();
        ACanvas.IntersectClipRect(band);
        if (back.Bitmap.Empty()) {
            // The gradient spans the whole client rect while the clip limits it to the band.
            if (gradient) GradientFillRect(ACanvas, back.Color, back.ColorTo, 128, client, back.Display == bdGradientHorz);
        } else if (back.Display != bdTile) {
            DrawBackgroundBitmapAt(ACanvas, band);
        } else if (back.Cells != bcFixed) {
            // The +1 here and the -1 in TileBackgroundBitmap cancel, so tiles line up with
            // tileOrigin.
            TileBackgroundBitmap(ACanvas, {tileOrigin.X + 1, tileOrigin.Y + 1, band.Right, band.Bottom});
        }
        ACanvas.RestoreDC();
    }
}

void TExStringGrid::DrawBackgroundBitmapAt(TCanvas& ACanvas, TRect R) {
    const TBackGround& back = BackGround();
    const TRect picture{back.Left, back.Top, back.Left + back.Bitmap.Width(), back.Top + back.Bitmap.Height()};
    // Nothing is drawn when the picture, placed at its Left/Top in its own size, does not overlap
    // R.
    if (picture.Right <= R.Left || picture.Left >= R.Right || picture.Bottom <= R.Top || picture.Top >= R.Bottom) return;
    ACanvas.SaveDC();
    ACanvas.IntersectClipRect(R);
    ACanvas.Draw(picture.Left, picture.Top, back.Bitmap);
    ACanvas.RestoreDC();
}

void TExStringGrid::TileBackgroundBitmap(TCanvas& ACanvas, TRect R) {
    const TBitmap& bitmap = BackGround().Bitmap;
    const int w = bitmap.Width(), h = bitmap.Height();
    // A zero-sized bitmap would never advance the loops below, so it returns first.
    if (w <= 0 || h <= 0) return;
    ACanvas.SaveDC();
    ACanvas.IntersectClipRect(R);
    for (int y = R.Top - 1; y < R.Bottom; y += h)
        for (int x = R.Left - 1; x < R.Right; x += w) ACanvas.Draw(x, y, bitmap);
    ACanvas.RestoreDC();
}
