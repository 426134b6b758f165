#include "grid/editors/edit_button_layout.h"

#include "platform/controls/mask_edit.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/graphic.h"

#include <algorithm>

int EditMinHeight(const TCustomMaskEdit& Edit, int Extra) {
    TBitmap measure(1, 1);
    TCanvas& canvas = measure.Canvas();
    const int hs = canvas.TextHeight("Wg");  // the system font
    canvas.Font.Assign(Edit.Font());
    const int hf = canvas.TextHeight("Wg");
    return hf + std::min(hs, hf) / 4 + Extra;
}

void PlaceTrailingButton(const TCustomMaskEdit& Edit, TControl& Button) {
    // The original client area lies inside the border: the button is placed there.
    const int b = Edit.BorderWidth();
    const int d = Edit.BorderStyle() == bsNone ? 1 : 5;
    const int bw = Button.Width();
    TRect r = Edit.Ctl3D() ? TRect{b + Edit.Width() - bw - d, b, 0, Edit.Height() - d}
                           : TRect{b + Edit.Width() - bw, b + 1, 0, Edit.Height() - 3};
    // Mirrored, the edit's text area changes sides (TCustomMaskEdit), and the button with it.
    if (Edit.UseRightToLeftAlignment()) r.Left = Edit.Width() - r.Left - bw;
    Button.SetBounds(r.Left, r.Top, bw, r.Bottom);
}
