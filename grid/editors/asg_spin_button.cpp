/*
 * Provides an auto-repeating arrow button and a two-button spin control built from it. When
 * tbAllowTimer is set, TExTimerSpeedButton starts a timer on mouse down, waits 400 ms, then clicks
 * every 100 ms while it stays pressed and captured, and stops on release or cancel. It paints in
 * one of four ways: custom colours with a drawn arrow, a themed spin part, a scroll frame control,
 * or the base glyph. TAsgSpinButton lays the two buttons out stacked or side by side and forwards
 * their clicks as OnUpClick and OnDownClick. It also tracks which button shows the focus rect, and
 * sends focus to its focus control on a left press.
 */
#include "grid/editors/asg_spin_button.h"

#include "grid/foundation/visual_styles.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/frame_control.h"
#include "platform/graphics/theme_service.h"
#include "platform/system/resources.h"

#include <algorithm>

// ---- TExTimerSpeedButton

TExTimerSpeedButton::TExTimerSpeedButton(TComponent* AOwner) : TSpeedButton(AOwner) {}

// The timer is created without an owner on the first timed press, so the button deletes it itself.
TExTimerSpeedButton::~TExTimerSpeedButton() { delete repeatTimer_; }

void TExTimerSpeedButton::WndProc(TMessage& m) {
    TSpeedButton::WndProc(m);
    // The press a box took steps no more.
    if (m.Msg == WM_CANCELMODE && repeatTimer_) repeatTimer_->SetEnabled(false);
    if (m.Msg == CM_MOUSEENTER || m.Msg == CM_MOUSELEAVE) {
        hasMouse_ = m.Msg == CM_MOUSEENTER;
        Invalidate();
    }
}

void TExTimerSpeedButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TSpeedButton::MouseDown(Button, Shift, X, Y);
    // Without tbAllowTimer the button acts as a plain speed button; with it, each press restarts
    // the timer at the 400 ms first delay.
    if (!(TimeBtnState & tbAllowTimer)) return;
    if (!repeatTimer_) repeatTimer_ = new TTimer(nullptr);
    repeatTimer_->OnTimer = [this](TObject*) { timerExpired(); };
    repeatTimer_->SetInterval(400);
    repeatTimer_->SetEnabled(true);
    // The parent repaints on both press and release, so the pair redraws with the new state.
    if (Parent()) Parent()->Invalidate();
}

void TExTimerSpeedButton::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TSpeedButton::MouseUp(Button, Shift, X, Y);
    if (repeatTimer_) repeatTimer_->SetEnabled(false);
    if (Parent()) Parent()->Invalidate();
}

void TExTimerSpeedButton::timerExpired() {
    // After the first tick the interval drops to 100 ms, so a held button repeats quickly. A tick
    // clicks only while the button is down and still holds the mouse capture; otherwise it does
    // nothing.
    repeatTimer_->SetInterval(100);
    if (state_ == bsDown && MouseCapture()) {
        try {
            Click();
        } catch (...) {
            repeatTimer_->SetEnabled(false);
            throw;
        }
    }
}

void TExTimerSpeedButton::Paint(TCanvas& Canvas) {
    const auto* owner = dynamic_cast<const TAsgSpinButton*>(Owner());
    const TRect r = ClientRect();
    const bool down = state_ == bsDown || state_ == bsExclusive;
    // With a custom colour the face is a filled rectangle plus a small black triangle at fixed
    // offsets from the top-left corner, and nothing else is drawn, not even the glyph. Example:
    // for bdUp the triangle's base runs at T + 4 from L + 4 to L + 8, with its apex at (L + 6, T +
    // 2).
    if (owner && owner->ButtonColor != clNone) {
        const TColor color = down ? owner->ButtonColorDown : hasMouse_ ? owner->ButtonColorHot : owner->ButtonColor;
        Canvas.Brush.Color = color;
        Canvas.Pen.Color = color;
        Canvas.Rectangle(r);
        const int L = r.Left, T = r.Top;
        std::vector<TPoint> arrow;
        switch (ButtonDirection) {
        case bdLeft: arrow = {{L + 5, T + 5}, {L + 3, T + 7}, {L + 5, T + 9}}; break;
        case bdRight: arrow = {{L + 3, T + 5}, {L + 5, T + 7}, {L + 3, T + 9}}; break;
        case bdUp: arrow = {{L + 4, T + 4}, {L + 8, T + 4}, {L + 6, T + 2}}; break;
        case bdDown: arrow = {{L + 4, T + 2}, {L + 8, T + 2}, {L + 6, T + 4}}; break;
        }
        Canvas.Brush.Color = clBlack;
        Canvas.Pen.Color = clBlack;
        Canvas.Polygon(arrow);
        return;
    }
    if (IsWinXP) {
        const TVisualStylesBinding& styles = ExXPVS();
        // When the theme cannot be opened, drawing falls through to the classic look.
        if (HTHEME theme = styles.OpenThemeData(Parent(), "spin")) {
            // The array is indexed by ButtonDirection's value, so its entries follow the enum's
            // order. The state number is 3 when down, 2 when hot and 1 otherwise.
            const int parts[] = {4, 3, SPNP_UP, SPNP_DOWN};
            styles.DrawThemeBackground(theme, Canvas, parts[ButtonDirection], down ? 3 : hasMouse_ ? 2 : 1, r, nullptr);
            styles.CloseThemeData(theme);
            return;
        }
    }
    // Classic horizontal arrows come from the scroll frame control; vertical ones use the base
    // paint, and therefore the glyph that TAsgSpinButton loads.
    if (ButtonDirection == bdLeft || ButtonDirection == bdRight) {
        unsigned state = ButtonDirection == bdLeft ? DFCS_SCROLLLEFT : DFCS_SCROLLRIGHT;
        if (down) state |= DFCS_PUSHED;
        if (Flat()) state |= DFCS_FLAT;
        DrawFrameControl(Canvas, r, DFC_SCROLL, state);
        return;
    }
    TSpeedButton::Paint(Canvas);
}

// ---- TAsgSpinButton

TAsgSpinButton::TAsgSpinButton(TComponent* AOwner) : TWinControl(AOwner) {
    ControlStyle = (ControlStyle & ~unsigned(csAcceptsControls)) | csOpaque;
    upButton_ = new TExTimerSpeedButton(this);
    downButton_ = new TExTimerSpeedButton(this);
    // Both buttons repeat while held and report presses to buttonMouseDown for focus handling.
    for (TExTimerSpeedButton* b : {upButton_, downButton_}) {
        b->SetParent(this);
        b->TimeBtnState = tbAllowTimer;
        b->OnMouseDown = [this](TObject* sender, TMouseButton button, TShiftState, int, int) {
            buttonMouseDown(sender, button);
        };
    }
    upButton_->ButtonDirection = bdUp;
    downButton_->ButtonDirection = bdDown;
    upButton_->OnClick = [this](TObject*) { OnUpClick(this); };
    downButton_->OnClick = [this](TObject*) { OnDownClick(this); };
    // The up button carries the focus rect first.
    focusedButton_ = upButton_;
    // Null glyphs load the built-in up and down arrows from resources.
    SetUpGlyph(nullptr);
    SetDownGlyph(nullptr);
    SetBounds(0, 0, 15, 25);
}

void TAsgSpinButton::SetFocusControl(TWinControl* Value) {
    if (focusControl_) focusControl_->RemoveFreeNotification(this);
    focusControl_ = Value;
    if (Value) Value->FreeNotification(this);
}

void TAsgSpinButton::Notification(TComponent* AComponent, TOperation Operation) {
    TWinControl::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == focusControl_) focusControl_ = nullptr;
}

void TAsgSpinButton::SetIsWinXP(bool Value) {
    isWinXP_ = Value;
    upButton_->IsWinXP = Value;
    downButton_->IsWinXP = Value;
    focusedButton_->IsWinXP = Value;
    Invalidate();
}

namespace {
void loadGlyph(TExTimerSpeedButton& button, const TGraphic* value, const char* resource) {
    if (value) {
        // A supplied graphic is used as it is and NumGlyphs is left unchanged; without one, the
        // resource arrow is loaded and NumGlyphs is reset to 1.
        button.SetGlyph(value);
        return;
    }
    TBitmap arrow;
    arrow.LoadFromData(LoadResourceData(resource));
    button.SetGlyph(&arrow);
    button.SetNumGlyphs(1);
    button.Invalidate();
}
}  // namespace

void TAsgSpinButton::SetUpGlyph(const TGraphic* Value) { loadGlyph(*upButton_, Value, "AsgSpinUp"); }
void TAsgSpinButton::SetDownGlyph(const TGraphic* Value) { loadGlyph(*downButton_, Value, "AsgSpinDown"); }

// Horizontal puts up on the right and down on the left and widens the control to 20; vertical goes
// back to 15. Setting the same direction again does nothing.
void TAsgSpinButton::SetDirection(TSpinDirection Value) {
    if (direction_ == Value) return;
    direction_ = Value;
    if (Value == spHorizontal) {
        upButton_->ButtonDirection = bdRight;
        downButton_->ButtonDirection = bdLeft;
        SetWidth(20);
    } else {
        upButton_->ButtonDirection = bdUp;
        downButton_->ButtonDirection = bdDown;
        SetWidth(15);
    }
    Invalidate();
}

// W and H come in by reference; the width is raised to the direction's minimum, and the caller
// uses the adjusted value.
void TAsgSpinButton::adjustSize(int& W, int& H) {
    if (direction_ == spVertical) {
        W = std::max(W, 15);
        // Stacked, the up button takes the top half and the down button starts one pixel above its
        // bottom edge, so the two share a border line. Example: H 25 gives up at 0 with height 12,
        // and down at 11 with height 14, ending at 25.
        upButton_->SetBounds(0, 0, W, H / 2);
        const int uh = upButton_->Height();
        downButton_->SetBounds(0, uh - 1, W, H - uh + 1);
    } else {
        W = std::max(W, 20);
        // Side by side, down takes the left half and up starts one pixel past the middle.
        downButton_->SetBounds(0, 0, W / 2, H);
        upButton_->SetBounds(W / 2 + 1, 0, W / 2, H);
    }
}

void TAsgSpinButton::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    // The child buttons are placed before the control itself is resized, with the width already
    // raised to its minimum.
    adjustSize(AWidth, AHeight);
    TWinControl::SetBounds(ALeft, ATop, AWidth, AHeight);
}

void TAsgSpinButton::Loaded() {
    // After loading, the stored size is run through adjustSize once; SetBounds runs only when the
    // minimums changed it.
    int w = Width(), h = Height();
    adjustSize(w, h);
    if (w != Width() || h != Height()) SetBounds(Left(), Top(), w, h);
}

void TAsgSpinButton::setFocusBtn(TExTimerSpeedButton* Button) {
    // Nothing moves unless the control is a focusable tab stop and the button differs from the
    // focused one. The old button always loses the rect; the new one gets it only while the
    // control has focus, and otherwise WM_SETFOCUS adds it later.
    if (!TabStop || !CanFocus() || Button == focusedButton_) return;
    focusedButton_->TimeBtnState &= ~tbFocusRect;
    focusedButton_->Invalidate();
    focusedButton_ = Button;
    if (Focused()) {
        focusedButton_->TimeBtnState |= tbFocusRect;
        focusedButton_->Invalidate();
    }
}

void TAsgSpinButton::buttonMouseDown(TObject* Sender, TMouseButton Button) {
    if (Button != mbLeft) return;
    // A press makes that button the focused one before focus moves, so the rect appears on the
    // pressed button.
    setFocusBtn(Sender == upButton_ ? upButton_ : downButton_);
    if (focusControl_ && focusControl_->TabStop && focusControl_->CanFocus() && !focusControl_->Focused())
        focusControl_->SetFocus();
    else if (TabStop && !Focused() && CanFocus())
        SetFocus();
}

void TAsgSpinButton::WndProc(TMessage& m) {
    switch (m.Msg) {
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        // Focus messages only toggle tbFocusRect on the focused button and are not passed to the
        // base.
        if (m.Msg == WM_SETFOCUS) focusedButton_->TimeBtnState |= tbFocusRect;
        else focusedButton_->TimeBtnState &= ~tbFocusRect;
        focusedButton_->Invalidate();
        return;
    case WM_GETDLGCODE:
        m.Result = 1;
        return;
    default:
        break;
    }
    TWinControl::WndProc(m);
}

void TAsgSpinButton::KeyDown(uint16_t& Key, TShiftState Shift) {
    TWinControl::KeyDown(Key, Shift);
    switch (Key) {
    // Space clicks whichever button shows the focus rect; the arrow keys first move the rect to
    // their button, then click it.
    case VK_SPACE: focusedButton_->Click(); break;
    case VK_UP:
        setFocusBtn(upButton_);
        upButton_->Click();
        break;
    case VK_DOWN:
        setFocusBtn(downButton_);
        downButton_->Click();
        break;
    default: break;
    }
}
