/*
 * Draws and wires a mask edit with a trailing push button. TExSpeedButton paints its face in one
 * of three ways: the owner's custom colours, the active visual style, or a plain frame. It then
 * draws the glyph and a centred black caption. TAsgEditButton is a window that the speed button
 * fills completely; it turns a left mouse release into OnClick and then moves focus to its focus
 * control. TAsgEditBtn owns one TAsgEditButton, routes its OnClick and the F4 key into OnClickBtn,
 * and keeps the text rect clear of the button on every resize.
 */
#include "grid/editors/asg_edit_btn.h"

#include "grid/editors/edit_button_layout.h"
#include "grid/foundation/visual_styles.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/frame_control.h"
#include "platform/graphics/theme_service.h"

#include <algorithm>

// ---- TExSpeedButton

void TExSpeedButton::WndProc(TMessage& m) {
    TSpeedButton::WndProc(m);
    // hot_ records whether the mouse is over the face; Paint reads it to pick the hot colour or
    // the hot theme state.
    if (m.Msg == CM_MOUSEENTER || m.Msg == CM_MOUSELEAVE) {
        hot_ = m.Msg == CM_MOUSEENTER;
        Invalidate();
    }
}

void TExSpeedButton::Paint(TCanvas& Canvas) {
    const auto* owner = dynamic_cast<const TAsgEditButton*>(Owner());
    TRect r = ClientRect();
    const bool down = state_ == bsDown || state_ == bsExclusive;
    Canvas.Font.Assign(Font());
    bool painted = false;
    // Custom colours take priority over theme and frame, and choosing them switches the button to
    // ExFlat; ExFlat stays set even after ButtonColor returns to clNone.
    if (owner && owner->ButtonColor != clNone) {
        ExFlat = true;
        // Pressed beats hot, and hot beats normal: a down button uses ButtonColorDown whatever
        // hot_ says.
        Canvas.Brush.Color = down ? owner->ButtonColorDown : hot_ ? owner->ButtonColorHot : owner->ButtonColor;
        Canvas.FillRect(r);
        Canvas.Brush.Color = down ? owner->ButtonTextColorDown : hot_ ? owner->ButtonTextColorHot : owner->ButtonTextColor;
        painted = true;
    } else if (IsWinXP && ExXPVS().IsThemeActive()) {
        const TVisualStylesBinding& styles = ExXPVS();
        if (HTHEME theme = styles.OpenThemeData(Parent(), "button")) {
            styles.DrawThemeBackground(theme, Canvas, BP_PUSHBUTTON, down ? PBS_PRESSED : hot_ ? PBS_HOT : PBS_NORMAL, r,
                                       nullptr);
            styles.CloseThemeData(theme);
        }
        painted = true;
    }
    if (!painted) {
        // Classic look: a pushed frame control when not flat, otherwise a sunken or raised edge
        // that also fills the middle.
        if (!ExFlat) DrawFrameControl(Canvas, r, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_ADJUSTRECT | (down ? unsigned(DFCS_PUSHED) : 0u));
        else DrawEdge(Canvas, r, down ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT | BF_MIDDLE | BF_ADJUST);
    }
    if (!Glyph().Empty()) {
        // A glyph as large as the face or larger starts at its edge rather than left of it.
        const TRect face = ClientRect();
        const int w = Glyph().Width() / std::max(1, NumGlyphs()), h = Glyph().Height();
        // Example: an 8-pixel bitmap holding two glyphs on an 18 x 16 face gives w 4, so the rect
        // is the face itself and the glyph is centred; a 30 x 30 glyph gives {0, 0, 30, 30}, whose
        // centring puts the glyph at the face's corner.
        DrawGlyph(Canvas, {0, 0, std::max(face.Right, w), std::max(face.Bottom, h)});
    }
    // The caption is always black whatever font colour was assigned above; it is drawn over the
    // face with a clear brush, and the brush goes back to solid afterwards.
    Canvas.Font.SetColor(clBlack);
    Canvas.Brush.Style = bsClear;
    // A pressed button shifts its caption one pixel right and one down.
    if (down) r = {r.Left + 1, r.Top + 1, r.Right + 1, r.Bottom + 1};
    Canvas.DrawText(Caption(), r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    Canvas.Brush.Style = bsSolid;
}

// ---- TAsgEditButton

TAsgEditButton::TAsgEditButton(TComponent* AOwner) : TWinControl(AOwner) {
    // No child controls can be placed on it, and csOpaque marks that it paints its whole area.
    ControlStyle = (ControlStyle & ~unsigned(csAcceptsControls)) | csOpaque;
    button_ = new TExSpeedButton(this);
    button_->SetParent(this);
    // Only a left release counts. OnClick receives this TAsgEditButton as sender; focus then goes
    // to the focus control if it is a focusable tab stop that lacks focus, and otherwise to this
    // window when it is a tab stop.
    button_->OnMouseUp = [this](TObject*, TMouseButton button, TShiftState, int, int) {
        if (button != mbLeft) return;
        OnClick(this);
        if (focusControl_ && focusControl_->TabStop && focusControl_->CanFocus() && !focusControl_->Focused())
            focusControl_->SetFocus();
        else if (TabStop && !Focused() && CanFocus())
            SetFocus();
    };
    SetBounds(0, 0, 20, 25);
}

void TAsgEditButton::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    TWinControl::SetBounds(ALeft, ATop, AWidth, AHeight);
    // The speed button always covers the whole client area, so its size follows every SetBounds.
    button_->SetBounds(0, 0, Width(), Height());
}

void TAsgEditButton::SetFocusControl(TWinControl* Value) {
    // Free notification is dropped from the old control and requested from the new one, so
    // Notification can clear focusControl_ when that control is destroyed.
    if (focusControl_) focusControl_->RemoveFreeNotification(this);
    focusControl_ = Value;
    if (Value) Value->FreeNotification(this);
}

void TAsgEditButton::Notification(TComponent* AComponent, TOperation Operation) {
    TWinControl::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == focusControl_) focusControl_ = nullptr;
}

void TAsgEditButton::SetFlat(bool Value) {
    flat_ = Value;
    button_->ExFlat = Value;
    button_->Invalidate();
}

// ---- TAsgEditBtn

TAsgEditBtn::TAsgEditBtn(TComponent* AOwner) : TCustomMaskEdit(AOwner) {
    // The edit starts with the text 0. The button is 18 x 18 until Resize places it, and this edit
    // is its focus control, so a button click hands focus back to the text.
    SetText("0");
    button_ = new TAsgEditButton(this);
    button_->SetBounds(0, 0, 18, 18);
    button_->SetParent(this);
    button_->SetFocusControl(this);
    // OnClickBtn therefore receives the TAsgEditButton as sender for a button click, and this edit
    // for F4.
    button_->OnClick = [this](TObject* sender) { ClickButton(sender); };
    Resize();
}

TAsgEditBtn::~TAsgEditBtn() = default;

void TAsgEditBtn::ClickButton(TObject* Sender) { OnClickBtn(Sender); }

void TAsgEditBtn::SetRightAlign(bool Value) {
    rightAlign_ = Value;
    SetAlignment(Value ? taRightJustify : taLeftJustify);
}

void TAsgEditBtn::SetButtonWidth(int Value) {
    buttonWidth_ = Value;
    button_->SetWidth(Value);
    Resize();
}

void TAsgEditBtn::SetIsWinXP(bool Value) {
    isWinXP_ = Value;
    // Only the inner speed button reads IsWinXP, when it paints.
    button_->Button()->IsWinXP = Value;
}

void TAsgEditBtn::WndProc(TMessage& m) {
    switch (m.Msg) {
    case CM_ENTER:
        // While the mouse holds capture, as during a click into the edit, the caret stays where
        // the click put it; other entries select everything.
        if (AutoSelect && !MouseCapture()) SelectAll();
        break;
    case WM_PASTE:
    case WM_CUT:
        // With the editor disabled or read-only, paste and cut are swallowed before the base sees
        // them; typed characters are swallowed whenever EditorEnabled is off.
        if (!EditorEnabled || ReadOnly()) return;
        break;
    case WM_CHAR:
        if (!EditorEnabled) return;
        break;
    default:
        break;
    }
    TCustomMaskEdit::WndProc(m);
}

void TAsgEditBtn::KeyDown(uint16_t& Key, TShiftState Shift) {
    TCustomMaskEdit::KeyDown(Key, Shift);
    // F4 alone or with Shift fires the button action, while Ctrl+F4 and Alt+F4 pass by. The base
    // runs first, so a handler that clears Key suppresses it.
    if (Key == VK_F4 && !(Shift & (ssCtrl | ssAlt))) ClickButton(this);
}

void TAsgEditBtn::Resize() {
    TCustomMaskEdit::Resize();
    // Resize can run before the constructor has created the button; in that case only the base
    // layout happens.
    if (!button_) return;
    const int min = EditMinHeight(*this, 0);
    // A height below the edit's minimum is raised first, and the button is placed only once the
    // height is sufficient.
    if (Height() < min) {
        SetHeight(min);
        return;
    }
    PlaceTrailingButton(*this, *button_);
    SetEditRect();
}

void TAsgEditBtn::SetEditRect() {
    // Without a border the text is inset 3 pixels; otherwise it is inset 1.
    const int inset = BorderStyle() == bsNone ? 3 : 1;
    TRect r;
    Perform(EM_GETRECT, 0, reinterpret_cast<intptr_t>(&r));
    // The text stops 5 pixels left of the button, plus unitSize_ and a 3-pixel gap when a unit
    // strip exists. Example: inner width 116, button 18 and unitSize_ 20 give 116 - 18 - 5 - 20 -
    // 3 = 70; with unitSize_ 0 the result is 93.
    r.Right = InnerWidth() - button_->Width() - 5 - unitSize_ - (unitSize_ > 0 ? 3 : 0);
    r.Bottom = InnerHeight() + 1;
    r.Left = inset;
    r.Top = inset;
    Perform(EM_SETRECTNP, 0, reinterpret_cast<intptr_t>(&r));
}
