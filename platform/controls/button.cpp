/*
 * Keeps a pushed state that a left press or Space sets, and that a release, losing the focus or
 * WM_CANCELMODE clears; each change repaints. KeyUp clicks only when Space is released while the
 * button is still pushed.
 */
#include "platform/controls/button.h"

#include "platform/graphics/canvas.h"
#include "platform/graphics/frame_control.h"

TButton::TButton(TComponent* AOwner) : TWinControl(AOwner) {
    SetBounds(0, 0, 75, 25);
    SetColor(clBtnFace);
    TabStop = true;
}

void TButton::setPushed(bool Value) {
    if (pushed_ == Value) return;
    pushed_ = Value;
    Invalidate();
}

void TButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (Button == mbLeft) {
        // Pressing the button also moves the focus to it, when it can take the focus.
        if (CanFocus() && !Focused()) SetFocus();
        setPushed(true);
    }
    TWinControl::MouseDown(Button, Shift, X, Y);
}

void TButton::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (Button == mbLeft) setPushed(false);
    TWinControl::MouseUp(Button, Shift, X, Y);
}

void TButton::KeyDown(uint16_t& Key, TShiftState Shift) {
    // The base handler runs first and may zero Key; a zeroed key pushes nothing.
    TWinControl::KeyDown(Key, Shift);
    if (Key == VK_SPACE) setPushed(true);
}

void TButton::KeyUp(uint16_t& Key, TShiftState Shift) {
    // Read before setPushed clears it. A Space released after the button lost the focus or was
    // cancelled finds pushed_ false and does not click.
    const bool click = Key == VK_SPACE && pushed_;
    if (Key == VK_SPACE) setPushed(false);
    if (click) Click();
    TWinControl::KeyUp(Key, Shift);
}

void TButton::DoExit() {
    setPushed(false);
    TWinControl::DoExit();
}

void TButton::WndProc(TMessage& m) {
    // A box opened during the press took the mouse: the button comes up unclicked.
    if (m.Msg == WM_CANCELMODE) setPushed(false);
    TWinControl::WndProc(m);
}

void TButton::PaintWindow(TCanvas& Canvas) {
    TRect r = ClientRect();
    DrawFrameControl(Canvas, r, DFC_BUTTON, DFCS_BUTTONPUSH | (pushed_ ? unsigned(DFCS_PUSHED) : 0u));
    Canvas.Font.Assign(Font());
    if (!Enabled()) Canvas.Font.SetColor(clGrayText);
    Canvas.Brush.Style = bsClear;
    TRect text = r;
    // The caption moves one pixel right and down while pushed, so that the button looks pressed.
    if (pushed_) text = {r.Left + 1, r.Top + 1, r.Right + 1, r.Bottom + 1};
    Canvas.DrawText(Caption(), text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    // The brush style goes back to solid for whatever paints with this canvas next.
    Canvas.Brush.Style = bsSolid;
    if (Focused()) {
        TRect focus{r.Left + 4, r.Top + 4, r.Right - 4, r.Bottom - 4};
        Canvas.DrawFocusRect(focus);
    }
}
