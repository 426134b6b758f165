/*
 * Measures a label's caption on a 1x1 scratch bitmap using the label's font, and places the label
 * around a control. PlaceLabel works out the vertically middled top and the horizontally centred
 * left once, then each position takes its top and left from those values or from the control's
 * edges.
 */
#include "grid/editors/label_position.h"

#include "platform/controls/label.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/graphic.h"
#include "platform/graphics/text_line.h"

int LabelTextWidth(TLabel& Label) {
    TBitmap measure(1, 1);
    TCanvas& canvas = measure.Canvas();
    canvas.Font.Assign(Label.Font());
    // Measured as shown: the "&" of an accelerator takes no room.
    TRect r{0, 0, 1000, 255};
    DrawTextLine(canvas, Label.Caption(), r, DT_CALCRECT);
    return r.Right;
}

int LabelPlainTextWidth(TLabel& Label) {
    TBitmap measure(1, 1);
    TCanvas& canvas = measure.Canvas();
    canvas.Font.Assign(Label.Font());
    // Every character counts here, "&" included, unlike in LabelTextWidth.
    return canvas.TextWidth(Label.Caption());
}

void PlaceLabel(TLabel& Label, const TControl& Control, TLabelPosition Position, int Margin, int TextWidth) {
    const int L = Control.Left(), T = Control.Top(), W = Control.Width(), H = Control.Height();
    const int LW = Label.Width(), LH = Label.Height();
    // For T = 100, H = 21 and LH = 13, the middle is 100 + 4 = 104. A label taller than the
    // control sticks out equally above and below.
    const int middle = LH <= H ? T + (H - LH) / 2 : T - (LH - H) / 2;
    const int centre = LW < W ? L + (W - LW) / 2 : L - (LW - W) / 2;
    int top = T, left = L;
    switch (Position) {
    // The left-hand positions subtract TextWidth rather than the label's width, so the text ends
    // Margin pixels before the control: L = 120, TextWidth = 50 and Margin = 4 give left = 66. The
    // "...Left" variants subtract Margin only.
    case lpLeftTop: top = T; left = L - TextWidth - Margin; break;
    case lpLeftCenter: top = middle; left = L - TextWidth - Margin; break;
    case lpLeftBottom: top = T + H - LH; left = L - TextWidth - Margin; break;
    case lpTopLeft: top = T - LH - Margin; left = L; break;
    case lpBottomLeft: top = T + H + Margin; left = L; break;
    case lpLeftTopLeft: top = T; left = L - Margin; break;
    case lpLeftCenterLeft: top = middle; left = L - Margin; break;
    case lpLeftBottomLeft: top = T + H - LH; left = L - Margin; break;
    case lpTopCenter: top = T - LH - Margin; left = centre; break;
    case lpBottomCenter: top = T + H + Margin; left = centre; break;
    case lpRightTop: top = T; left = L + W + Margin; break;
    case lpRightCenter: top = middle; left = L + W + Margin; break;
    case lpRighBottom: top = T + H - LH; left = L + W + Margin; break;
    // The label's right edge lines up with the control's right edge.
    case lpTopRight: top = T - LH - Margin; left = L + W - LW; break;
    case lpBottomRight: top = T + H + Margin; left = L + W - LW; break;
    }
    Label.SetTop(top);
    Label.SetLeft(left);
}
