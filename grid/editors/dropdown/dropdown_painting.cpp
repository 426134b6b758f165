/*
 * Lays the edit's text area and its drop button side by side, and paints the frame and the focus
 * look of a picker without a typing editor. ResizeEdit raises the height to the minimum, places
 * the button inside the border, mirrors it for right-to-left, and then calls SetEditRect, which
 * narrows the text area so it ends before the button. PaintWindow draws the base edit, then the
 * highlight of PaintEditArea, then a border chosen by DrawControlBorder from the enabled, border
 * colour, focus and hover states.
 */
#include "grid/editors/dropdown/dropdown_edit_button.h"
#include "grid/editors/dropdown/ex_custom_dropdown.h"
#include "grid/editors/edit_button_layout.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/frame_control.h"

// The edit's geometry beside its drop button, its frame and the look of a value that cannot be
// typed into.

void TExCustomDropDown::SetEditRect() {
    if (!button_) return;
    TRect r;
    Perform(EM_GETRECT, 0, reinterpret_cast<intptr_t>(&r));
    // The rectangle from EM_GETRECT is rewritten on all four sides; its right edge stops 3 pixels
    // before the button.
    r.Bottom = InnerHeight() + 1;
    r.Right = InnerWidth() - button_->Width() - 3;
    const bool single = BorderStyle() == bsSingle;
    r.Top = single ? 1 : 3;
    r.Left = single ? 1 : 2;
    // Stored before the extra pixel a non-3D edit gets on the left.
    editRect_ = r;
    if (!Ctl3D()) ++r.Left;
    Perform(EM_SETRECTNP, 0, reinterpret_cast<intptr_t>(&r));
}

void TExCustomDropDown::ResizeEdit() {
    if (!button_) return;
    const int minimum = EditMinHeight(*this, 0);
    // A too-short edit only grows here and returns without placing the button.
    if (Height() < minimum) {
        SetHeight(minimum);
        Invalidate();
        return;
    }
    const bool single = BorderStyle() == bsSingle;
    // The inset from the right edge is 3 for a flat edit, 4 for a single border and 2 otherwise.
    const int offs = Flat ? 3 : single ? 4 : 2;
    const int buttonTop = Flat ? 2 : 0;
    const int adj = Ctl3D() ? 0 : 2;
    // The original client area lies inside the border: the button is placed there.
    const int b = BorderWidth();
    const int bw = button_->Width();
    // The bottom value serves as the button's height; with Width 100, button width 17, no border
    // width, a 3D single border and no flat style, the button goes to left 79, top 0, with height
    // Height minus 4.
    TRect r = Ctl3D() && single ? TRect{b + Width() - bw - offs - adj, b + buttonTop, 0, Height() - offs}
                                : TRect{b + Width() - bw - adj, b + 1, 0, Height() - 2};
    // Mirrored, the edit's text area changes sides (TCustomMaskEdit), and the button with it.
    if (UseRightToLeftAlignment()) r.Left = Width() - r.Left - bw;
    button_->SetBounds(r.Left, r.Top, bw, r.Bottom);
    SetEditRect();
    Invalidate();
}

void TExCustomDropDown::Resize() {
    TCustomMaskEdit::Resize();
    ResizeEdit();
}

bool TExCustomDropDown::hot() const { return mouseInControl_ || Focused(); }

void TExCustomDropDown::PaintWindow(TCanvas& Canvas) {
    TCustomMaskEdit::PaintWindow(Canvas);
    PaintEditArea(Canvas);
    // A flat frame follows focus and hover, whose changes repaint the edit.
    if (Flat || FocusBorderColor != clNone || borderColor_ != clNone || (!Enabled() && disabledBorder_))
        DrawControlBorder(Canvas);
}

void TExCustomDropDown::PaintEditArea(TCanvas& Canvas) {
    // Drawn only for a focused picker without a typing editor when FocusDraw is set: the whole
    // value shows as highlighted text.
    if (editorEnabled_ || !Focused() || !FocusDraw) return;
    TRect r{2, 2, Width() - buttonWidth_ - 1, Height() - 2};
    if (UseRightToLeftAlignment()) r = {Width() - r.Right, r.Top, Width() - r.Left, r.Bottom};
    Canvas.Pen.Color = clBlack;
    Canvas.Brush.Style = bsSolid;
    Canvas.Brush.Color = clHighlight;
    Canvas.Rectangle(r);
    Canvas.Font.Assign(Font());
    Canvas.Font.SetColor(clHighlightText);
    Canvas.Brush.Style = bsClear;
    TRect text{r.Left + 2, r.Top, r.Right - 3, r.Bottom};
    Canvas.DrawText(Text(), text, DT_SINGLELINE | DT_VCENTER | (UseRightToLeftAlignment() ? DT_RIGHT : DT_LEFT) | DT_NOPREFIX);
    Canvas.Brush.Style = bsSolid;
}

void TExCustomDropDown::DrawControlBorder(TCanvas& Canvas) {
    if (Enabled() && !Flat && borderColor_ == clNone && FocusBorderColor == clNone) return;
    TRect r = ClientRect();
    const auto frame = [&](TColor color, TRect at) {
        Canvas.Brush.Color = color;
        Canvas.FrameRect(at);
    };
    // The first matching case wins: a themed disabled grey frame, then the border colour when
    // unfocused or without a focus colour, then the focus colour while focused, then a sunken edge
    // when hot, else two frames in the parent's colour.
    if (!Enabled() && isThemed_ && disabledBorder_) {
        frame(0xC0C0C0, r);
    } else if (borderColor_ != clNone && (!Focused() || FocusBorderColor == clNone)) {
        frame(borderColor_, r);
    } else if (FocusBorderColor != clNone) {
        if (Focused()) frame(FocusBorderColor, r);
    } else if (hot()) {
        DrawEdge(Canvas, r, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
        frame(clBtnFace, r);
    } else {
        const TColor parent = Parent() ? Parent()->Color() : clBtnFace;
        frame(parent, r);
        frame(parent, {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1});
    }
    // The button's focused look follows the same hover-or-focus state as the frame.
    if (button_) button_->Button()->SetFocused(hot());
}
