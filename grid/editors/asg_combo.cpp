/*
 * A combo box that can paint its own drop button and frame, keeps an optional caption label placed
 * beside it, and swaps colours on focus and on disable. WndProc routes messages: a WM_PAINT
 * carrying a canvas goes to paint only when CustomPainting asks for it, and paint fills the box,
 * draws the button, lets PaintWindow draw the content, then adds the frame. Other messages reach
 * the base class first, and afterwards focus, mouse, command, font and visibility messages update
 * hasFocus_, mouseInControl_, buttonHover_, the colour and the label. Look gathers that state into
 * one TEditorLook, which the shared drop-button and outline painters read. Every change to the
 * caption, position, margin, font, bounds or enabled state ends in PlaceLabel.
 */
#include "grid/editors/asg_combo.h"

#include "grid/foundation/theme_detection.h"
#include "grid/foundation/visual_styles.h"
#include "platform/controls/activation.h"
#include "platform/controls/form.h"
#include "platform/controls/label.h"
#include "platform/controls/window_backend.h"
#include "platform/graphics/canvas.h"

// The button starts at the system scroll bar width plus 2, and the theme check is made once here;
// a change to the label's own font places the label again, because its width moves it.
TAsgCustomCombo::TAsgCustomCombo(TComponent* AOwner)
    : TCustomComboBox(AOwner), buttonWidth_(GetSystemMetrics(SM_CXVSCROLL) + 2), isThemed_(IsComCtl6()), label_(*this) {
    label_.Font.OnChange = [this](TObject*) { PlaceLabel(); };
}

TAsgCustomCombo::~TAsgCustomCombo() = default;

void TAsgCustomCombo::Notification(TComponent* AComponent, TOperation Operation) {
    TCustomComboBox::Notification(AComponent, Operation);
    // Lets label_ drop any reference it holds to a component that is going away.
    if (Operation == opRemove) label_.Forget(AComponent);
}

void TAsgCustomCombo::Loaded() {
    // A drop width of zero or less leaves the platform's list width in place.
    if (dropWidth_ > 0) Perform(CB_SETDROPPEDWIDTH, static_cast<uintptr_t>(dropWidth_));
    oldColor_ = loadedColor_;
    // The loaded colour is applied unless flatParentColor_ is set on a combo that is not flat;
    // oldColor_ gives CM_ENABLEDCHANGED a colour to restore.
    if (!flatParentColor_ || flat_) SetColor(loadedColor_);
    if (TLabel* label = label_.Label()) {
        if (!label_.AlwaysEnabled) label->SetEnabled(Enabled());
        if (ParentFont()) label->Font().Assign(Font());
    }
    PlaceLabel();
    // Runs after the colour is set, so normalColor_ records the colour just applied.
    Init();
}

// normalColor_ is the colour that CM_EXIT and WM_KILLFOCUS bring back after FocusColor.
void TAsgCustomCombo::Init() { normalColor_ = Color(); }

void TAsgCustomCombo::SelectItem(const QString& AString) {
    const int index = static_cast<int>(Items().indexOf(AString));
    // A text that is not in the list leaves ItemIndex as it was.
    if (index >= 0) SetItemIndex(index);
}

void TAsgCustomCombo::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    TCustomComboBox::SetBounds(ALeft, ATop, AWidth, AHeight);
    // The label is not moved while the combo is being destroyed.
    if (!IsDestroying()) PlaceLabel();
}

void TAsgCustomCombo::SetFlat(bool Value) {
    if (flat_ == Value) return;
    flat_ = Value;
    ctl3D_ = !Value;
    // A flat combo with flatParentColor_ takes its parent's colour, and keeps its own if it has no
    // parent; any other change, including turning flat off, applies loadedColor_ again.
    if (flatParentColor_ && Value) {
        if (Parent()) SetColor(Parent()->Color());
    } else {
        SetColor(loadedColor_);
    }
    Invalidate();
}

void TAsgCustomCombo::SetEtched(bool Value) {
    if (etched_ == Value) return;
    etched_ = Value;
    Invalidate();
}

void TAsgCustomCombo::SetButtonWidth(int Value) {
    // Widths outside 14 to 32 are dropped without a change and without a repaint.
    if (Value < 14 || Value > 32) return;
    buttonWidth_ = Value;
    Invalidate();
}

void TAsgCustomCombo::SetDropWidth(int Value) {
    dropWidth_ = Value;
    // The value is stored even when it is not positive, but only a positive width reaches the
    // list.
    if (Value > 0) Perform(CB_SETDROPPEDWIDTH, static_cast<uintptr_t>(Value));
}

void TAsgCustomCombo::SetFlatLineColor(TColor Value) {
    flatLineColor_ = Value;
    Invalidate();
}

void TAsgCustomCombo::SetFlatParentColor(bool Value) {
    flatParentColor_ = Value;
    Invalidate();
}

void TAsgCustomCombo::SetBorderColor(TColor Value) {
    if (borderColor_ == Value) return;
    borderColor_ = Value;
    Invalidate();  // the frame is painted anew
}

void TAsgCustomCombo::SetLabelCaption(const QString& Value) {
    label_.SetCaption(Value);
    PlaceLabel();
}

void TAsgCustomCombo::SetLabelPosition(TLabelPosition Value) {
    label_.Position = Value;
    PlaceLabel();
}

void TAsgCustomCombo::SetLabelMargin(int Value) {
    label_.Margin = Value;
    PlaceLabel();
}

void TAsgCustomCombo::SetLabelTransparent(bool Value) {
    label_.Transparent = Value;
    PlaceLabel();
}

void TAsgCustomCombo::SetLabelAlwaysEnabled(bool Value) {
    label_.AlwaysEnabled = Value;
    PlaceLabel();
}

void TAsgCustomCombo::SetLabelFont(const TFont& Value) {
    // Under ParentFont the label's own font is left unchanged, since PlaceLabel hands no font to
    // Place then.
    if (!ParentFont()) label_.Font.Assign(Value);
    PlaceLabel();
}

void TAsgCustomCombo::PlaceLabel() { label_.Place(ParentFont() ? nullptr : &label_.Font); }

// Hovered or focused; Look uses it for both Hot and whether the focus border shows.
bool TAsgCustomCombo::Hot() const { return mouseInControl_ || Focused(); }

bool TAsgCustomCombo::StylesActive() const { return isThemed_ && ExXPVS().IsThemeActive(); }

TEditorLook TAsgCustomCombo::Look() const {
    return WithControl({.ButtonWidth = buttonWidth_, .IsThemed = isThemed_, .StylesActive = StylesActive(),
                        .DisabledBorder = DisabledBorder, .HasFocus = hasFocus_, .FocusBorderShown = FocusBorder && Hot(),
                        .Hot = Hot(), .MouseOverButton = buttonHover_, .Dropped = DroppedDown(), .BorderColor = borderColor_,
                        .FocusBorderColor = FocusBorderColor},
                       *this);
}

// When this is false, WM_PAINT goes to the base class and none of the custom button or frame is
// drawn.
bool TAsgCustomCombo::CustomPainting() const {
    return flat_ || ButtonColors.ButtonColor != clNone || borderColor_ != clNone ||
           (FocusBorderColor != clNone && hasFocus_) || (!Enabled() && StylesActive() && !DisabledBorder);
}

void TAsgCustomCombo::DrawButton(TCanvas& Canvas) {
    PaintDropButton(Canvas, this, dbsCombo, ButtonColors, Look());
}

void TAsgCustomCombo::DrawFrame(TCanvas& Canvas) {
    const bool plain = Enabled() && !flat_ && borderColor_ == clNone && FocusBorderColor == clNone;
    // An enabled, non-flat combo with no border colours gets no frame from here; under isVista_
    // only a border colour brings one.
    if (plain || (isVista_ && borderColor_ == clNone)) return;
    const TEditorLook look = Look();
    Canvas.SaveDC();
    PaintEditorOutline(Canvas, look);
    // With FocusBorderColor clNone the middle term reduces to borderColor_ == clNone, so the flat
    // line needs no border colours at all and either enabled, unthemed or DisabledBorder.
    const bool twoColour = (Enabled() || !isThemed_ || DisabledBorder) &&
                           !(borderColor_ != clNone && !(hasFocus_ && FocusBorderColor != clNone)) &&
                           FocusBorderColor == clNone;
    if (twoColour && flat_ && flatLineColor_ != clNone) {
        Canvas.Brush.Color = flatLineColor_;
        // The bottom pixel row, stopping short of the button: with width 120 and a 20-pixel button
        // it fills x 0 to 96.
        Canvas.FillRect({0, Height() - 1, Width() - buttonWidth_ - 3, Height()});
    }
    // A simple combo has no button to surround, and under isWinXP_ active styles draw their own.
    if (Style() != csSimple && !(isWinXP_ && look.StylesActive)) PaintButtonSurround(Canvas, look, false);
    Canvas.RestoreDC();
}

void TAsgCustomCombo::paint(TCanvas& Canvas) {
    // The button and frame are drawn for the left-to-right layout only; a mirrored combo keeps
    // the platform's own.
    const bool leftToRight = BiDiMode() == bdLeftToRight;
    Canvas.SaveDC();
    if (Style() != csSimple) {
        Canvas.Brush.Color = Color();
        Canvas.Brush.Style = bsSolid;
        Canvas.FillRect(ClientRect());
        // The fill covers the whole client area before the button, so content and frame are
        // painted over it.
        if (leftToRight) DrawButton(Canvas);
    }
    PaintWindow(Canvas);
    Canvas.RestoreDC();
    // The frame goes on after RestoreDC, so it starts from the canvas state from before the fill
    // and the button.
    if (leftToRight) DrawFrame(Canvas);
    ncPaint(Canvas);
}

void TAsgCustomCombo::ncPaint(TCanvas& Canvas) {
    // Flat combos and styled disabled ones get their frame here, so a platform non-client paint
    // draws it as well.
    if (flat_ || (!Enabled() && StylesActive() && !DisabledBorder)) DrawFrame(Canvas);
    if ((FocusBorderColor != clNone && Focused()) || borderColor_ != clNone) DrawFrame(Canvas);
}

void TAsgCustomCombo::MouseMove(TShiftState Shift, int X, int Y) {
    TCustomComboBox::MouseMove(Shift, X, Y);
    // buttonHover_ is passed to Look as MouseOverButton, so the button repaints in its hot state.
    if (TrackButtonHover(buttonHover_, X, Width(), buttonWidth_)) Invalidate();
}

void TAsgCustomCombo::WndProc(TMessage& m) {
    switch (m.Msg) {
    case WM_PAINT:
        // LParam carries the canvas; when it is zero, or a Vista combo has no button colour, the
        // base class paints.
        if ((isVista_ && ButtonColors.ButtonColor == clNone) || !CustomPainting() || !m.LParam) break;
        paint(*reinterpret_cast<TCanvas*>(m.LParam));
        return;
    case WM_NCPAINT:
        // A non-client paint never reaches the base class.
        if (m.LParam) ncPaint(*reinterpret_cast<TCanvas*>(m.LParam));
        return;
    case CM_ENABLEDCHANGED:
        if (flat_) {
            // A colour given while disabled (an editor's cell colour, set before it is shown)
            // is the one to show; only the parent's colour taken for the disabled look goes.
            if (Enabled() && ParentColor()) {
                SetParentColor(oldParentColor_);
                SetColor(oldColor_);
            } else if (!Enabled()) {
                // The current colour and ParentColor are kept before the parent's colour is taken,
                // so enabling can restore them.
                oldParentColor_ = ParentColor();
                oldColor_ = Color();
                SetParentColor(true);
            }
        }
        // The base class handles the change before the label follows the new enabled state.
        TCustomComboBox::WndProc(m);
        if (TLabel* label = label_.Label(); label && !label_.AlwaysEnabled) {
            label->SetEnabled(Enabled());
            PlaceLabel();
        }
        return;
    default:
        break;
    }
    TCustomComboBox::WndProc(m);
    switch (m.Msg) {
    case CM_ENTER:
        hasFocus_ = true;
        Invalidate();
        if (FocusColor != clNone) {
            // If no colour has been recorded yet, the colour from before the focus is kept as the
            // one to restore.
            if (normalColor_ == clNone) normalColor_ = Color();
            SetColor(FocusColor);
        }
        if (FocusLabel) label_.SetBold(true);
        break;
    case CM_EXIT:
        hasFocus_ = false;
        Invalidate();
        if (FocusColor != clNone && normalColor_ != clNone) SetColor(normalColor_);
        if (FocusLabel) label_.SetBold(false);
        break;
    case WM_SETFOCUS:
        if (FocusBorderColor != clNone) Invalidate();
        // WM_SETFOCUS applies FocusColor again, so the colour is right whichever focus message
        // arrives.
        if (FocusColor != clNone) SetColor(FocusColor);
        if (FocusLabel) label_.SetBold(true);
        break;
    case WM_KILLFOCUS:
        if (FocusColor != clNone && normalColor_ != clNone) SetColor(normalColor_);
        if (FocusLabel) label_.SetBold(false);
        Invalidate();
        break;
    case CM_MOUSEENTER: {
        if (!mouseInControl_ && Enabled()) {
            mouseInControl_ = true;
            Invalidate();
        }
        // Only in the window the user works in: hovering over an inactive one takes nothing.
        if (AutoFocus && CanFocus()) {
            const TForm* form = ParentForm();
            // A combo without a parent form counts as being in the active window.
            if (!form || ActiveWindow() == form) SetFocus();
        }
        // Under isWinXP_ the control repaints on every enter and leave, even when the hover state
        // is unchanged.
        if (isWinXP_) Invalidate();
        break;
    }
    case CM_MOUSELEAVE:
        if (mouseInControl_ && Enabled()) {
            mouseInControl_ = false;
            Invalidate();
        }
        buttonHover_ = false;
        if (isWinXP_) Invalidate();
        break;
    case CN_COMMAND: {
        // The notification code is the high word of WParam: 0x00070000 gives 7.
        const unsigned code = static_cast<unsigned>(m.WParam >> 16) & 0xFFFF;
        // Only the button strip is repainted when the list opens or closes.
        if (code == CBN_DROPDOWN || code == CBN_CLOSEUP) InvalidateRect({Width() - buttonWidth_, 0, Width(), Height()});
        if (code == CBN_CLOSEUP) OnDropUp(this);
        break;
    }
    case CM_FONTCHANGED:
    case CM_PARENTFONTCHANGED:
        // A font that came down from the parent: the label takes it too and stands clear of the
        // control with its new width.
        if (TLabel* label = label_.Label(); label && ParentFont()) {
            label->Font().Assign(Font());
            PlaceLabel();
        }
        break;
    case CM_VISIBLECHANGED:
        // The label is shown and hidden with the combo.
        if (TLabel* label = label_.Label()) label->SetVisible(Visible());
        break;
    default:
        break;
    }
}
