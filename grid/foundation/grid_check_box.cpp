/*
 * Implements an owner-drawn check box whose caption lives in FCaption, where painting, the
 * accelerator match and the action link all read it. Mouse and Space handlers keep a pressed look
 * in FDown, then call Toggle and Click on release, and Click either fires OnClick or executes the
 * linked action. Setters store their value and invalidate. Paint draws the background (the fill
 * colour, or the parent's picture, optionally cached in FBkgBmp until SetBounds or SetTransparent
 * clears FBkgCache), then the box through PaintBox, then the caption and, while FFocused, a focus
 * frame.
 */
#include "grid/foundation/grid_check_box.h"

#include "grid/foundation/color_routines.h"
#include "grid/foundation/theme_detection.h"
#include "grid/foundation/visual_styles.h"
#include "platform/controls/action.h"
#include "platform/controls/keyboard.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/frame_control.h"
#include "platform/graphics/text_extent.h"

// The plain control's link, with the caption the box keeps and paints itself.
class TExCheckBoxActionLink : public TControlActionLink {
public:
    // Holds the box by reference, so the link must not outlive it; the box keeps it in a
    // unique_ptr.
    explicit TExCheckBoxActionLink(TExCheckBox& Box) : TControlActionLink(Box), FBox(Box) {}

    void Assign(TCustomAction* Value) {
        TControlActionLink::Assign(Value);
        if (Value) FBox.SetCaption(Value->Caption());
    }
    void SetCaption(const QString& Value) override {
        // Follows the action only while the box's caption still equals the action's, so a caption
        // set on the box itself, say "Own" over "Bold", stays when the action's caption changes.
        if (FBox.Caption() == Action()->Caption()) FBox.SetCaption(Value);
    }

private:
    TExCheckBox& FBox;
};

namespace {
// The corner area repainted when the hover or pressed look changes.
const TRect HotSpot{0, 0, 16, 16};
}  // namespace

TExCheckBox::TExCheckBox(TComponent* AOwner) : TCustomControl(AOwner) {
    SetBounds(0, 0, 98, 20);
    // csCaptureMouse keeps MouseMove arriving while the button is held outside the control, which
    // is how MouseMove clears FDown.
    ControlStyle = csCaptureMouse | csDoubleClicks;
    FCaption = ClassName();
}

TExCheckBox::~TExCheckBox() = default;

TCustomAction* TExCheckBox::Action() const { return FActionLink ? FActionLink->Action() : nullptr; }

void TExCheckBox::SetAction(TCustomAction* v) { Set_Control_Action(FActionLink, *this, v); }

// The standard click: OnClick where it is set, else the action.
void TExCheckBox::Click() {
    // An OnClick handler wins over the action; without a link the base Click runs regardless.
    if (OnClick || !FActionLink) TCustomControl::Click();
    else FActionLink->Execute();
}

void TExCheckBox::InvalidateBox() {
    if (!HandleAllocated()) return;
    // Repaints only the 20-pixel strip holding the box, at the right edge for taRightJustify and
    // the left edge otherwise, over the full height.
    InvalidateRect(FAlignment == taRightJustify ? TRect{Width() - 20, 0, Width(), Height()} : TRect{0, 0, 20, Height()});
}

void TExCheckBox::SetState(TCheckBoxState v) {
    if (v == FState) return;
    FState = v;
    InvalidateBox();
}

void TExCheckBox::SetChecked(bool v) {
    // Any false also clears cbGrayed; unlike SetState alone, this repaints the whole control.
    SetState(v ? cbChecked : cbUnchecked);
    Invalidate();
}

void TExCheckBox::Toggle() {
    // ReadOnly blocks only the state change; MouseUp and KeyUp still call Click afterwards.
    if (!ReadOnly) SetChecked(!Checked());
}

void TExCheckBox::SetButtonVertAlign(TTextLayout v) {
    if (v == FBtnVAlign) return;
    FBtnVAlign = v;
    Invalidate();
}

void TExCheckBox::SetAlignment(TAlignment v) {
    if (v == FAlignment) return;
    FAlignment = v;
    Invalidate();
}

void TExCheckBox::SetEllipsis(bool v) {
    if (v == FEllipsis) return;
    FEllipsis = v;
    Invalidate();
}

void TExCheckBox::SetCaption(const QString& v) {
    // Before a handle exists only FCaption is set; Paint passes it to the base control on each
    // paint.
    if (HandleAllocated()) TCustomControl::SetCaption(v);
    FCaption = v;
    Invalidate();
}

void TExCheckBox::SetTransparent(bool v) {
    if (v != FTransparent) {
        FTransparent = v;
        // The cache is dropped only on a real change, so turning transparency off and on again
        // repaints the parent's background once more.
        FBkgCache = false;
    }
    Invalidate();
}

void TExCheckBox::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    TCustomControl::SetBounds(ALeft, ATop, AWidth, AHeight);
    // While transparent, a move or resize changes what lies under the box, so the cached
    // background no longer fits.
    if (FTransparent) {
        FBkgCache = false;
        Invalidate();
    }
}

void TExCheckBox::WndProc(TMessage& Message) {
    switch (Message.Msg) {
    case CM_MOUSEENTER:
    case CM_MOUSELEAVE:
        FHot = Message.Msg == CM_MOUSEENTER;
        if (HandleAllocated()) InvalidateRect(HotSpot);
        break;
    case CM_DIALOGCHAR:
        // The character in WParam is matched against the caption's accelerator; a box that cannot
        // take focus lets the message go on to the base handler.
        if (IsAccel(QChar(char16_t(Message.WParam)), FCaption) && CanFocus()) {
            Toggle();
            if (TabStop) SetFocus();
            // Result 1 marks the character as handled, and returning skips the base handler.
            Message.Result = 1;
            return;
        }
        break;
    default:
        break;
    }
    TCustomControl::WndProc(Message);
}

void TExCheckBox::DoEnter() {
    FFocused = true;
    Invalidate();
    TCustomControl::DoEnter();
}

void TExCheckBox::DoExit() {
    FFocused = false;
    Invalidate();
    TCustomControl::DoExit();
}

void TExCheckBox::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (Button == mbLeft) {
        FMouseDown = true;
        // Focus is taken on the press because MouseUp toggles only while focused.
        if (!Focused()) SetFocus();
    }
    TCustomControl::MouseDown(Button, Shift, X, Y);
    if (Button != mbLeft) return;
    // FDown is set after the base handler has run; when IsWinXPOrLater holds, the corner is
    // repainted for the themed pressed state.
    FDown = true;
    if (IsWinXPOrLater() && HandleAllocated()) InvalidateRect(HotSpot);
}

void TExCheckBox::MouseMove(TShiftState Shift, int X, int Y) {
    // While the mouse is captured, FDown follows whether the pointer is over the control; Inside
    // counts the right and bottom edges as inside.
    if (GetCaptureControl() == this) FDown = Inside(X, Y);
    TCustomControl::MouseMove(Shift, X, Y);
}

void TExCheckBox::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (Button == mbLeft) {
        FDown = false;
        // Toggles only on a release inside, while focused, after a left press that started on this
        // control; a press dragged out and released outside does nothing.
        if (Inside(X, Y) && Focused() && FMouseDown) {
            Toggle();
            Click();
        }
        FMouseDown = false;
    }
    TCustomControl::MouseUp(Button, Shift, X, Y);
    if (IsWinXPOrLater() && HandleAllocated()) InvalidateRect(HotSpot);
}

void TExCheckBox::KeyDown(uint16_t& Key, TShiftState Shift) {
    const bool moveOn = Key == VK_RETURN && ReturnIsTab;
    if (moveOn) Key = 0;  // the form sees the Tab only
    // Space only shows the pressed look here; the toggle waits for KeyUp.
    if (Key == VK_SPACE) FDown = true;
    TCustomControl::KeyDown(Key, Shift);
    // At once, not posted: keys typed in one burst after the Enter are queued already and
    // belong to the next control.
    if (moveOn) Perform(WM_KEYDOWN, VK_TAB, 0);
}

void TExCheckBox::KeyUp(uint16_t& Key, TShiftState Shift) {
    TCustomControl::KeyUp(Key, Shift);
    // The base KeyUp runs first, so an OnKeyUp handler sees the state before the toggle.
    if (Key != VK_SPACE) return;
    FDown = false;
    Toggle();
    Click();
}

void TExCheckBox::PaintBackground(TCanvas& Canvas) {
    if (!FTransparentCaching) {
        PaintParentBackground(*this, Canvas);
        return;
    }
    if (!FBkgCache) {
        // The bitmap takes the control's current size, which stays valid because SetBounds clears
        // FBkgCache whenever the size can change while transparent.
        FBkgBmp.SetSize(Width(), Height());
        PaintParentBackground(*this, FBkgBmp.Canvas());
        FBkgCache = true;
    }
    Canvas.Draw(0, 0, FBkgBmp);
}

void TExCheckBox::PaintBox(TCanvas& Canvas) {
    const bool right = FAlignment == taRightJustify;
    const int h = ClientHeight();
    if (IsWinXPOrLater() && ExXPVS().IsThemeActive() && IsComCtl6()) {
        // The themed box is 14 pixels square: 4 down at the top, h/2-6 centred, h-14 at the
        // bottom, so with h 20 these give 4, 4 and 6.
        const int y = FBtnVAlign == tlTop ? 4 : FBtnVAlign == tlCenter ? h / 2 - 6 : h - 14;
        const TRect box = Bounds(right ? ClientWidth() - 15 : 0, y, 14, 14);
        const int group = FState == cbChecked ? CBS_CHECKEDNORMAL : FState == cbGrayed ? CBS_MIXEDNORMAL : CBS_UNCHECKEDNORMAL;
        // Disabled beats pressed, which beats hot; uxtheme lays out check-box states in groups of
        // four (normal, hot, pressed, disabled), so a checked hot box draws 5 + 1 = 6 and a grayed
        // disabled one 9 + 3 = 12.
        const int step = !Enabled() ? 3 : FDown ? 2 : FHot ? 1 : 0;
        if (HTHEME theme = ExXPVS().OpenThemeData(this, QStringLiteral("button"))) {
            const bool drawn = ExXPVS().DrawThemeBackground(theme, Canvas, BP_CHECKBOX, group + step, box, nullptr);
            // The theme is closed before returning; if opening or drawing fails, the classic box
            // below is drawn instead.
            ExXPVS().CloseThemeData(theme);
            if (drawn) return;
        }
    }
    // The classic box is 13 pixels square, so bottom alignment uses h-17 (3 for h 20), and a
    // right-aligned box starts at ClientWidth-13, 85 for a width of 98.
    const int y = FBtnVAlign == tlTop ? 4 : FBtnVAlign == tlCenter ? h / 2 - 6 : h - 17;
    unsigned state = DFCS_BUTTONCHECK;
    // A grayed box is drawn as inactive, the same as a disabled one.
    if (FState == cbGrayed || !Enabled()) state |= DFCS_INACTIVE;
    if (FState == cbChecked) state |= DFCS_CHECKED;
    DrawFrameControl(Canvas, Bounds(right ? ClientWidth() - 13 : 0, y, 13, 13), DFC_BUTTON, state);
}

void TExCheckBox::Paint() {
    TCanvas& canvas = Canvas();
    canvas.Font.Assign(Font());
    if (FTransparent) PaintBackground(canvas);
    else FillRectColor(canvas, ClientRect(), Color());
    TCustomControl::SetCaption(FCaption);
    PaintBox(canvas);

    TRect r = ClientRect();
    // Left-aligned, the caption starts 9 + 6 = 15 pixels in, past the box; right-aligned, it
    // starts 6 pixels in and ends 9 short of the right edge.
    if (FAlignment == taRightJustify) {
        r.Right -= 9;
        r.Left = 0;
    } else {
        r.Left += 9;
    }
    r.Top += 4;
    r.Left += 6;
    // A clear brush leaves the painted background under the text, which is what keeps the text
    // transparent.
    canvas.Brush.Style = bsClear;
    // DT_SINGLELINE keeps a caption that holds line breaks on one line.
    const unsigned flags = DT_LEFT | DT_SINGLELINE | (FEllipsis ? DT_END_ELLIPSIS : 0u);
    if (Enabled()) {
        canvas.DrawText(FCaption, r, flags);
    } else {
        // Disabled text is etched: a white copy one pixel down and right, under a gray one.
        TRect shadow{r.Left + 1, r.Top + 1, r.Right + 1, r.Bottom + 1};
        canvas.Font.SetColor(clWhite);
        canvas.DrawText(FCaption, shadow, flags);
        canvas.Font.SetColor(clGray);
        canvas.DrawText(FCaption, r, flags);
    }
    if (FFocused) {
        // Measured as drawn: an accelerator's "&" takes no room.
        const int width = TextExtentAsDrawn(canvas, FCaption, flags).cx;
        // The frame starts 2 pixels left of the text and is one pixel wider and taller than it, so
        // a left-aligned box frames from column 13.
        canvas.Brush.Style = bsSolid;
        canvas.DrawFocusRect({r.Left - 2, r.Top, r.Left + width + 1, r.Top + canvas.TextHeight(FCaption) + 1});
    }
}
