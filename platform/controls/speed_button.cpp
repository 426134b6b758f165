/*
 * A button drawn on its parent. A left press shows it down, it stays down only while the mouse is
 * over it, and a release over it clicks; a grouped button also toggles Down. state_ drives
 * painting and the glyph choice, down_ is the lasting toggled state, and dragging_ marks a press
 * in progress. WM_CANCELMODE, or a press that lost the capture, ends the press without a click.
 */
#include "platform/controls/speed_button.h"

#include "platform/graphics/canvas.h"
#include "platform/graphics/frame_control.h"

#include <QImage>
#include <QPainter>
#include <algorithm>

TSpeedButton::TSpeedButton(TComponent* AOwner) : TGraphicControl(AOwner) {
    SetBounds(0, 0, 23, 22);
    // MouseDown starts a press only while the mouse is captured, so csCaptureMouse is what lets a
    // press begin.
    ControlStyle = csCaptureMouse | csDoubleClicks;
}

void TSpeedButton::SetGlyph(const TGraphic* Value) {
    if (!Value || Value->Empty()) {
        glyph_.SetSize(0, 0);
    } else {
        glyph_.SetSize(Value->Width(), Value->Height());
        // The glyph is stored as ARGB32 so DrawGlyph can compare pixels and clear their alpha.
        glyph_.MutableImage() = Value->Image().convertToFormat(QImage::Format_ARGB32);
    }
    Invalidate();
}

void TSpeedButton::SetNumGlyphs(int Value) {
    // At most four pictures exist (up, disabled, down, held down), and at least one.
    numGlyphs_ = std::clamp(Value, 1, 4);
    Invalidate();
}

void TSpeedButton::SetFlat(bool Value) {
    flat_ = Value;
    Invalidate();
}

void TSpeedButton::SetTransparent(bool Value) {
    transparent_ = Value;
    Invalidate();
}

void TSpeedButton::SetDown(bool Value) {
    // An ungrouped button can never stay down.
    if (GroupIndex == 0) Value = false;
    down_ = Value;
    state_ = Value ? bsExclusive : bsUp;
    Invalidate();
}

void TSpeedButton::Click() { TGraphicControl::Click(); }

void TSpeedButton::WndProc(TMessage& m) {
    // A box opened during the press took the mouse: the button comes up, and no release clicks it.
    if (m.Msg == WM_CANCELMODE && dragging_) {
        dragging_ = false;
        // The button goes back to its lasting state, so a later release finds dragging_ false and
        // clicks nothing.
        state_ = down_ ? bsExclusive : bsUp;
        Invalidate();
    }
    TGraphicControl::WndProc(m);
}

void TSpeedButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TGraphicControl::MouseDown(Button, Shift, X, Y);
    // A box OnMouseDown opened took the mouse and ended the press.
    if (Button != mbLeft || !Enabled() || !MouseCapture()) return;
    // A button already down keeps showing bsExclusive while pressed.
    if (!down_) {
        state_ = bsDown;
        Invalidate();
    }
    dragging_ = true;
}

void TSpeedButton::MouseMove(TShiftState Shift, int X, int Y) {
    TGraphicControl::MouseMove(Shift, X, Y);
    if (!dragging_) return;
    const TButtonState over = down_ ? bsExclusive : bsDown;
    // Over the button the state is bsDown, or bsExclusive if it is already down; outside, it
    // returns to the lasting state.
    const TButtonState next = ClientRect().Contains({X, Y}) ? over : (down_ ? bsExclusive : bsUp);
    if (next != state_) {
        state_ = next;
        Invalidate();
    }
}

void TSpeedButton::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (dragging_ && Button == mbLeft) {
        dragging_ = false;
        const bool inside = ClientRect().Contains({X, Y});
        // SetDown sets state_ for a grouped button. The base MouseUp runs last, so its handlers
        // see the final state.
        if (GroupIndex != 0 && inside) SetDown(!down_);
        else state_ = down_ ? bsExclusive : bsUp;
        Invalidate();
        if (inside) Click();
    }
    TGraphicControl::MouseUp(Button, Shift, X, Y);
}

void TSpeedButton::Paint(TCanvas& Canvas) {
    const bool pressed = state_ == bsDown || state_ == bsExclusive;
    TRect r = ClientRect();
    // A flat button draws its frame only while pressed or under the mouse; otherwise it fills with
    // the button face unless it is transparent.
    if (!flat_ || pressed || MouseInControl()) {
        unsigned state = DFCS_BUTTONPUSH | DFCS_ADJUSTRECT;
        if (pressed) state |= DFCS_PUSHED;
        if (flat_) state |= DFCS_FLAT | (MouseInControl() ? unsigned(DFCS_HOT) : 0u);
        DrawFrameControl(Canvas, r, DFC_BUTTON, state);
    } else if (!transparent_) {
        Canvas.Brush.Color = clBtnFace;
        Canvas.FillRect(r);
    }
    DrawGlyph(Canvas, r);
    if (!Caption().isEmpty()) {
        Canvas.Font.Assign(Font());
        if (!Enabled()) Canvas.Font.SetColor(clGrayText);
        Canvas.Brush.Style = bsClear;
        // While pressed, the caption moves one pixel right and down, as the glyph does.
        TRect text = pressed ? TRect{r.Left + 1, r.Top + 1, r.Right + 1, r.Bottom + 1} : r;
        Canvas.DrawText(Caption(), text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        Canvas.Brush.Style = bsSolid;
    }
}

void TSpeedButton::DrawGlyph(TCanvas& Canvas, const TRect& r) {
    if (glyph_.Empty()) return;
    // Pictures are equal slices of the strip: 64 pixels wide with 4 glyphs gives 16 each.
    const int w = glyph_.Width() / numGlyphs_;
    const int h = glyph_.Height();
    int index = 0;
    if (!Enabled()) index = 1;
    else if (state_ == bsDown) index = 2;
    else if (state_ == bsExclusive) index = 3;
    // A state without its own picture uses the first: held down with NumGlyphs 2 gives index 0.
    if (index >= numGlyphs_) index = 0;
    QImage picture = glyph_.Image().copy(index * w, 0, w, h).convertToFormat(QImage::Format_ARGB32);
    // The clear colour comes from the bottom-left pixel of the whole strip and applies to every
    // picture.
    const QRgb clear = glyph_.Image().pixel(0, h - 1);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) == clear) picture.setPixel(x, y, qRgba(0, 0, 0, 0));
    const int shift = state_ == bsDown || state_ == bsExclusive ? 1 : 0;
    const int x = r.Left + (r.Width() - w) / 2 + shift;
    const int y = r.Top + (r.Height() - h) / 2 + shift;
    Canvas.Painter()->drawImage(x, y, picture);
}
