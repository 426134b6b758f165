/*
 * Paints the floating header cell that moves with a dragged column or row. The cell's background
 * is the grid's fixed cell (0,0) or a raised button face, and its caption is drawn over that as
 * plain text or as markup. DragPictureLeft places that picture horizontally for mirrored grids.
 */
#include "grid/stringgrid/input/header_drag_button.h"

#include "grid/foundation/html_renderer.h"
#include "grid/stringgrid/model/ex_string_grid.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/frame_control.h"

THeaderDragButton::THeaderDragButton(TComponent* AOwner) : TCustomControl(AOwner) {
    SetColor(clBtnFace);
    SetVisible(false);
}

void THeaderDragButton::CreateParams(TCreateParams& Params) {
    Params.Style = WS_POPUP | WS_DISABLED;
    // It follows the pointer: the pointer passes through to the window beneath.
    Params.ExStyle = WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_TRANSPARENT;
}

void THeaderDragButton::Paint() {
    TCanvas& canvas = Canvas();
    TRect r = ClientRect();
    if (Grid) {
        // Only the background comes from the grid; the caption below is drawn over it with the
        // button's own font.
        Grid->PaintCellExt(canvas, 0, 0, r, gdFixed);
    } else {
        canvas.Brush.Style = bsSolid;
        canvas.Brush.Color = Color();
        canvas.FillRect(r);
        DrawEdge(canvas, r, EDGE_RAISED, BF_RECT);
    }
    canvas.Font.Assign(Font());
    canvas.Brush.Style = bsClear;
    // Only a caption containing a closing tag "</" goes to the markup renderer. Any other caption
    // is drawn as one centred line, cut with an ellipsis, with "&" shown as written.
    if (!Caption().contains(QLatin1String("</"))) {
        canvas.DrawText(Caption(), r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
        return;
    }
    THTMLDrawOptions options;
    options.Images = Grid ? Grid->GridImages() : nullptr;
    options.ShadowColor = clGray;
    options.URLColor = clBlue;
    THTMLDrawResults results;
    DrawHTMLText(canvas, Caption(), r, options, results);
}

int DragPictureLeft(const TExStringGrid& Grid, int PointerX, int Width, int LeftToRight) {
    // For example, PointerX 300, ColWidths(0) 50 and Width 120 give 300 + 50 - 120 = 230.
    return Grid.UseRightToLeftAlignment() ? PointerX + Grid.ColWidths(0) - Width : LeftToRight;
}
