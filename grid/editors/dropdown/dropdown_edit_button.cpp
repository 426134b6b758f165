/*
 * Gives a drop-down edit its button. TDropDownEditButton is a windowed holder of fixed width that
 * owns one TExDropDownSpeedButton filling it, turns its left mouse-ups into OnClick and passes its
 * enabled state on to it. The speed button paints a drop-down arrow in the bsDropDown style and a
 * push-button face otherwise. The arrow comes from the holder's colours, a glyph, the
 * visual-styles theme or classic lines, tried in that order. Hot, focused and etched changes
 * repaint the button.
 */
#include "grid/editors/dropdown/dropdown_edit_button.h"

#include "grid/editors/dropdown/ex_custom_dropdown.h"
#include "grid/editors/dropdown/watched_reference.h"
#include "grid/foundation/color_routines.h"
#include "grid/foundation/theme_detection.h"
#include "grid/foundation/visual_styles.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/frame_control.h"
#include "platform/graphics/theme_service.h"
#include "platform/system/platform_version.h"

namespace {
// The drop-down whose button the holder is.
TExCustomDropDown* dropDownOf(const TDropDownEditButton& holder) {
    // This is nullptr when the holder's parent is no drop-down, and every caller checks for that.
    return dynamic_cast<TExCustomDropDown*>(holder.Parent());
}
// Disabled wins over pressed, and pressed over hot; the result is passed as the state of the theme
// part.
int themeState(bool enabled, bool pressed, bool hot) { return !enabled ? 4 : pressed ? 3 : hot ? 2 : 1; }
}  // namespace

// ---- TExDropDownSpeedButton

TExDropDownSpeedButton::TExDropDownSpeedButton(TDropDownEditButton* AOwner) : TSpeedButton(AOwner), holder_(*AOwner) {
    // This is decided once, at construction, from the high 16 bits of the common controls version.
    isWinXP_ = (GetCommonControlsVersionMS() >> 16) > 5;
}

// Unlike the other setters, this one repaints even when the style is unchanged.
void TExDropDownSpeedButton::SetButtonStyle(TButtonStyle Value) {
    buttonStyle_ = Value;
    Invalidate();
}

void TExDropDownSpeedButton::SetEtched(bool Value) {
    if (etched_ == Value) return;
    etched_ = Value;
    Invalidate();
}

void TExDropDownSpeedButton::SetFocused(bool Value) {
    if (focused_ == Value) return;
    focused_ = Value;
    Invalidate();
}

// A button that is down or exclusive counts as pressed only while up_ is not set.
bool TExDropDownSpeedButton::pressed() const { return (state_ == bsDown || state_ == bsExclusive) && !up_; }

void TExDropDownSpeedButton::WndProc(TMessage& m) {
    TSpeedButton::WndProc(m);
    if (m.Msg == CM_MOUSEENTER || m.Msg == CM_MOUSELEAVE) {
        // The base handler runs first; hot_ then follows the mouse entering or leaving.
        hot_ = m.Msg == CM_MOUSEENTER;
        Invalidate();
    }
}

void TExDropDownSpeedButton::Paint(TCanvas& Canvas) {
    if (buttonStyle_ == bsDropDown) paintArrow(Canvas);
    else paintFace(Canvas);
}

void TExDropDownSpeedButton::paintArrow(TCanvas& Canvas) {
    const TRect r = ClientRect();
    const TExCustomDropDown* dropDown = dropDownOf(holder_);
    const bool down = pressed();
    if (holder_.Colors.ButtonColor != clNone) {
        // The fill colour goes to the down colour first, then the hot one, then the plain one.
        FillRectColor(Canvas, r, down ? holder_.Colors.ButtonColorDown : hot_ ? holder_.Colors.ButtonColorHot : holder_.Colors.ButtonColor);
        // The left edge is drawn in the drop-down's border colour to separate the button from the
        // edit.
        if (dropDown && dropDown->BorderColor() != clNone) {
            Canvas.Pen.Color = dropDown->BorderColor();
            Canvas.MoveTo(r.Left, r.Top);
            Canvas.LineTo(r.Left, r.Bottom);
        }
        TColor arrow = down ? holder_.Colors.ButtonTextColorDown : hot_ ? holder_.Colors.ButtonTextColorHot : holder_.Colors.ButtonTextColor;
        // The framework never sets the arrow colours: an unset one is black.
        if (arrow == clNone) arrow = clBlack;
        DrawDownTriangle(Canvas, 8, 7, arrow);
        return;
    }
    if (!Glyph().Empty()) {
        FillRectColor(Canvas, r, clBtnFace);
        Canvas.Brush.Color = 0x808080;
        Canvas.FrameRect(r);
        // The glyph stands at (0, 0) in every state: DrawGlyph's own move of a held glyph is undone.
        const int undo = State() == bsDown || State() == bsExclusive ? -1 : 0;
        // The glyph strip holds NumGlyphs images side by side, so only one image's width is drawn;
        // a 48-wide strip of 3 gives 16.
        DrawGlyph(Canvas, Rect(undo, undo, undo + Glyph().Width() / NumGlyphs(), undo + Glyph().Height()));
        return;
    }
    // This is set while painting: the button is enabled only when the drop-down is enabled and not
    // read-only, and it keeps its own state when there is no drop-down.
    SetEnabled(dropDown ? dropDown->Enabled() && !dropDown->ReadOnly() : Enabled());
    const TVisualStylesBinding& styles = ATXPVS();
    if (isWinXP_ && styles.IsThemeActive()) {
        TRect part = r;
        if (IsVistaOrLater()) {
            part.Left += 1;
        } else {
            // Before Vista, the part grows by one on every side and then moves right by 2; for r
            // {0,0,16,21} this gives {1,-1,17,22}.
            part = {r.Left - 1 + 2, r.Top - 1, r.Right + 1, r.Bottom + 1};
        }
        // The theme is opened and closed on every paint, and nothing is drawn when no theme data
        // is returned.
        if (HTHEME theme = styles.OpenThemeData(holder_.Handle(), "combobox")) {
            styles.DrawThemeBackground(theme, Canvas, CP_DROPDOWNBUTTON, themeState(Enabled(), down, hot_), part, nullptr);
            styles.CloseThemeData(theme);
        }
        return;
    }
    // In classic drawing, the base face gets a button-face outer line and a white inner line along
    // its top and left, then the arrow.
    TSpeedButton::Paint(Canvas);
    const int w = Width(), h = Height();
    Canvas.Pen.Color = clBtnFace;
    Canvas.MoveTo(w - 2, 0);
    Canvas.LineTo(0, 0);
    Canvas.LineTo(0, h - 1);
    Canvas.Pen.Color = clWhite;
    Canvas.MoveTo(w - 3, 1);
    Canvas.LineTo(1, 1);
    Canvas.LineTo(1, h - 2);
    DrawDownTriangle(Canvas, 8, 7, clBlack);
}

void TExDropDownSpeedButton::paintFace(TCanvas& Canvas) {
    const TRect r = ClientRect();
    const bool down = pressed();
    // The caption is drawn in the drop-down's font.
    if (const TExCustomDropDown* dropDown = dropDownOf(holder_)) Canvas.Font.Assign(dropDown->Font());
    const TVisualStylesBinding& styles = ATXPVS();
    const int shift = down ? 1 : 0;
    if (styles.IsThemeActive()) {
        // The themed face shows the press; glyph and caption move only while the button is held
        // down, not while a grouped button stays down.
        const int held = State() == bsDown ? 1 : 0;
        // The current brush fills the rectangle before the themed background, which is drawn one
        // pixel larger than the client area.
        Canvas.FillRect(r);
        if (HTHEME theme = styles.OpenThemeData(holder_.Handle(), "button")) {
            styles.DrawThemeBackground(theme, Canvas, BP_PUSHBUTTON, themeState(Enabled(), down, hot_),
                                       Rect(0, 0, Width() + 1, Height() + 1), nullptr);
            styles.CloseThemeData(theme);
        }
        const TRect inner{r.Left + 2, r.Top + 2, r.Right - 2, r.Bottom - 2};
        const int gw = Glyph().Width() / NumGlyphs(), gh = Glyph().Height();
        if (!Glyph().Empty()) {
            // With a caption, the glyph sits 2 pixels in from the left; without one, it is centred
            // when it fits. Its y is centred the same way.
            int x = inner.Left;
            if (!Caption().isEmpty()) x += 2;
            else if (gw < inner.Width()) x += (inner.Width() - gw) / 2;
            const int y = gh < inner.Height() ? inner.Top + (inner.Height() - gh) / 2 : inner.Top;
            // DrawGlyph itself moves a glyph that is down or stays down.
            const int moved = held - (State() == bsDown || State() == bsExclusive ? 1 : 0);
            // For bsDown, held 1 minus 1 gives 0; for bsExclusive, 0 minus 1 gives -1, which
            // cancels the move DrawGlyph makes itself.
            DrawGlyph(Canvas, Rect(x + moved, y + moved, x + moved + gw, y + moved + gh));
        }
        if (!Caption().isEmpty()) {
            Canvas.Brush.Style = bsClear;
            if (Glyph().Empty()) {
                TRect text{r.Left + 3 + held, r.Top + 1 + held, r.Right - 3 + held, r.Bottom - 1 + held};
                Canvas.DrawText(Caption(), text, DT_CENTER);
            } else {
                // Next to a glyph, the caption starts just right of the glyph's width.
                Canvas.TextOut(r.Left + gw + 2, r.Top - 1, Caption());
            }
            Canvas.Brush.Style = bsSolid;
        }
        return;
    }
    // A button that is not flat and not themed gets the base painting.
    if (!Flat()) {
        TSpeedButton::Paint(Canvas);
        return;
    }
    FillRectColor(Canvas, r, clBtnFace);
    TRect edge{r.Left, r.Top, r.Right + 1, r.Bottom + 1};
    // Pressed, the edge is drawn flat; etched_ chooses the etched edge over the raised one.
    DrawEdge(Canvas, edge, etched_ ? EDGE_ETCHED : EDGE_RAISED, BF_RECT | (down ? unsigned(BF_FLAT) : 0u));
    if (!Glyph().Empty()) {
        TBitmap glyph;
        // The transparent drawing uses a copy of the glyph.
        glyph.Assign(Glyph());
        DrawTransparentBitmap(Canvas, glyph, clBtnFace,
                              Rect(r.Left + 3 + shift, r.Top + 3 + shift, r.Right - 3 + shift, r.Bottom - 3 + shift), true);
    }
    if (!Caption().isEmpty()) {
        Canvas.Brush.Style = bsClear;
        TRect text{r.Left + 3 + shift, r.Top + 1 + shift, r.Right - 3 + shift, r.Bottom - 1 + shift};
        Canvas.DrawText(Caption(), text, DT_CENTER | DT_SINGLELINE | DT_VCENTER);
        Canvas.Brush.Style = bsSolid;
    }
}

// ---- TDropDownEditButton

TDropDownEditButton::TDropDownEditButton(TComponent* AOwner) : TWinControl(AOwner) {
    // The holder takes no child controls besides its own button and paints its whole area.
    ControlStyle = (ControlStyle & ~unsigned(csAcceptsControls)) | csOpaque;
    button_ = new TExDropDownSpeedButton(this);
    button_->SetParent(this);
    button_->SetVisible(true);
    button_->SetEnabled(Enabled());
    button_->SetCaption(QString());
    // Only a left-button release fires OnClick.
    button_->OnMouseUp = [this](TObject*, TMouseButton Button, TShiftState, int, int) {
        if (Button == mbLeft) FireEvent(OnClick, this);
    };
    button_->SetButtonStyle(bsDropDown);
    // Having no glyph sends the arrow painting to the themed or classic path.
    button_->SetGlyph(nullptr);
    SetBounds(0, 0, 16, 25);
}

void TDropDownEditButton::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    // The width asked for is ignored: the holder is always bWidth_ wide, and the speed button
    // fills it.
    TWinControl::SetBounds(ALeft, ATop, bWidth_, AHeight);
    button_->SetBounds(0, 0, bWidth_, Height());
}

void TDropDownEditButton::SetButtonWidth(int Value) {
    // bWidth_ is stored first because SetBounds reads it.
    bWidth_ = Value;
    SetBounds(Left(), Top(), Value, Height());
}

void TDropDownEditButton::SetFocusControl(TWinControl* Value) {
    // The reference is watched so the Notification below can clear it when that control is
    // removed.
    SetWatched(*this, focusControl_, Value);
}

void TDropDownEditButton::Notification(TComponent* AComponent, TOperation Operation) {
    TWinControl::Notification(AComponent, Operation);
    // This clears the reference so it never points at a removed control.
    if (Operation == opRemove && AComponent == focusControl_) focusControl_ = nullptr;
}

void TDropDownEditButton::WndProc(TMessage& m) {
    TWinControl::WndProc(m);
    // The speed button follows the holder's enabled state.
    if (m.Msg == CM_ENABLEDCHANGED) button_->SetEnabled(Enabled());
}
