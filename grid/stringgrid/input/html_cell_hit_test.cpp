// Where links and form controls of a cell's HTML text lie: the renderer's hit test on the
// cell laid out by the painter's own layout.
#include "grid/foundation/codings.h"
#include "grid/foundation/html_renderer.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "grid/stringgrid/paint/cell_painter.h"
#include "grid/stringgrid/paint/control_look.h"
#include "platform/graphics/canvas.h"

namespace {

constexpr int TextTypeHTML = 1;

} // namespace

bool TExStringGridPrivate::cellHTMLHitTest(int ACol, int ARow, int X, int Y, THTMLDrawResults& Results,
                                           const QString& ControlID) {
    const int realCol = q.RealColIndex(ACol);
    const QString text = q.GetFormattedCell(realCol, ARow);
    if (TextType(text, q.EnableHTML) != TextTypeHTML) return false;
    TCanvas& canvas = q.Canvas();
    q.GetFontProperties(ACol, realCol, ARow, 0, canvas.Font, canvas.Brush, true);
    if (q.ZoomFactor != 0) canvas.Font.SetSize(canvas.Font.Size() + q.ZoomFactor);

    // Laid out unmirrored as the cell paints it (ShownRect turns both ways): the painter's own
    // layout, with the cell's scroll bar, decorations and buttons.
    const TGridDrawState state = ACol < q.FixedCols() || ARow < q.FixedRows() ? TGridDrawState(gdFixed) : 0;
    TRect r = TCellPainter(q, canvas, ACol, ARow, q.ShownRect(q.CellRect(ACol, ARow)), state).MarkupLayout();

    THTMLDrawOptions options = HTMLDrawOptions();
    if (q.UseRightToLeftAlignment()) {
        // Painted mirrored: the runs right to left in the mirrored box, where the pointer is.
        r = q.ShownRect(r);
        options.BiDiMode = q.BiDiMode();
    }
    options.HitTestOnly = true;
    options.HitX = X;
    options.HitY = Y;
    options.ControlID = ControlID;
    options.WordWrap = !q.EnhTextSize;
    const bool hit = DrawHTMLText(canvas, text, r, options, Results);
    if (!ControlID.isEmpty()) return Results.ControlID == ControlID && !Results.ControlType.isEmpty();
    return hit;
}
