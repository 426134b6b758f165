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

bool TExStringGrid::cellHTMLHitTest(int ACol, int ARow, int X, int Y, THTMLDrawResults& Results,
                                    const QString& ControlID) {
    const int realCol = RealColIndex(ACol);
    const QString text = GetFormattedCell(realCol, ARow);
    if (TextType(text, EnableHTML) != TextTypeHTML) return false;
    TCanvas& canvas = Canvas();
    GetFontProperties(ACol, realCol, ARow, 0, canvas.Font, canvas.Brush, true);
    if (ZoomFactor != 0) canvas.Font.SetSize(canvas.Font.Size() + ZoomFactor);

    // Laid out unmirrored as the cell paints it (ShownRect turns both ways): the painter's own
    // layout, with the cell's scroll bar, decorations and buttons.
    const TGridDrawState state = ACol < FixedCols() || ARow < FixedRows() ? TGridDrawState(gdFixed) : 0;
    TRect r = TCellPainter(*this, canvas, ACol, ARow, ShownRect(CellRect(ACol, ARow)), state).MarkupLayout();

    THTMLDrawOptions options = HTMLDrawOptions();
    if (UseRightToLeftAlignment()) {
        // Painted mirrored: the runs right to left in the mirrored box, where the pointer is.
        r = ShownRect(r);
        options.BiDiMode = BiDiMode();
    }
    options.HitTestOnly = true;
    options.HitX = X;
    options.HitY = Y;
    options.ControlID = ControlID;
    options.WordWrap = !EnhTextSize;
    const bool hit = DrawHTMLText(canvas, text, r, options, Results);
    if (!ControlID.isEmpty()) return Results.ControlID == ControlID && !Results.ControlType.isEmpty();
    return hit;
}
