/*
 * A borderless popup form that a click does not activate. CreateParams makes its window a disabled
 * popup with a thin border, topmost when StayOnTop is set. CreateWnd then applies AlphaBlendValue
 * through the layered-window service. WndProc refuses mouse activation and draws the border
 * itself.
 */
#include "grid/stringgrid/filter/no_active_form.h"

#include "platform/controls/layered_windows.h"
#include "platform/graphics/canvas.h"

namespace {
// The window style bit of a thin border.
constexpr uint32_t WS_BORDER = 0x00800000;
}  // namespace

TNoActiveForm::TNoActiveForm(TComponent* AOwner) : TForm(AOwner) { BorderStyle = bsNone; }

void TNoActiveForm::CreateParams(TCreateParams& Params) {
    TForm::CreateParams(Params);
    Params.Style |= WS_POPUP | WS_DISABLED | WS_BORDER;
    if (StayOnTop) Params.ExStyle |= WS_EX_TOPMOST;
}

void TNoActiveForm::CreateWnd() {
    TForm::CreateWnd();
    // Runs after the base CreateWnd because the window must exist first; with no layered-window
    // service, no transparency is applied.
    if (AlphaBlend)
        if (TLayeredWindows* layered = LayeredWindows())
            layered->SetLayeredWindowAttributes(this, clNone, AlphaBlendValue, LWA_ALPHA);
}

void TNoActiveForm::WndProc(TMessage& Message) {
    if (Message.Msg == WM_MOUSEACTIVATE) {
        // Answered before the base handler sees the message, so a click leaves the active window
        // as it was.
        Message.Result = MA_NOACTIVATE;
        return;
    }
    TForm::WndProc(Message);
    if (Message.Msg == WM_ACTIVATE) Message.Result = 1;
    // The thin border, over the window's edge pixels.
    if (Message.Msg == WM_NCPAINT && Message.LParam && (WindowParams().Style & WS_BORDER)) {
        // Drawn after the base handler's non-client painting, so the frame lies over the window's
        // edge pixels.
        TCanvas& canvas = *reinterpret_cast<TCanvas*>(Message.LParam);
        canvas.Brush.Color = clWindowFrame;
        canvas.FrameRect(Rect(0, 0, Width(), Height()));
    }
}
