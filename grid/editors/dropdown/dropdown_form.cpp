/*
 * Implements the pop-up of a drop-down. InitializeAndUpdate builds header and footer strips from
 * the drop-down's appearances, and ArrangeChildren stacks them at the top and bottom inside the
 * border, with client-aligned controls filling the rest; this layout runs again on every resize.
 * PaintWindow fills the drop-down's background and draws its border, while WndProc answers corner
 * hit-tests, passes keys to the key events and closes the drop-down when activation moves to a
 * window outside the pop-up. The strips, painting and closing all read the drop-down set by
 * SetExDropDown.
 */
#include "grid/editors/dropdown/dropdown_form.h"

#include "grid/editors/dropdown/dropdown_drawing.h"
#include "grid/editors/dropdown/ex_custom_dropdown.h"
#include "grid/editors/dropdown/ex_strips.h"
#include "platform/controls/activation.h"
#include "platform/graphics/canvas.h"
#include "platform/messages/clock.h"

#include <algorithm>

TDropDownForm::TDropDownForm(TComponent* AOwner) : TForm(AOwner) { BorderStyle = bsNone; }

TDropDownForm::~TDropDownForm() = default;

// A negative width counts as 0, and without a drop-down there is no border.
int TDropDownForm::borderWidth() const { return dropDown_ ? std::max(0, dropDown_->DropDownBorderWidth) : 0; }

void TDropDownForm::CreateParams(TCreateParams& Params) {
    TForm::CreateParams(Params);
    Params.Style |= WS_POPUP;
    Params.ExStyle |= WS_EX_TOPMOST;
    if (Shadow) Params.ClassStyle |= CS_DROPSHADOW;
}

TRect TDropDownForm::AdjustedClientRect() const {
    const int b = borderWidth();
    return {b, b, Width() - b, Height() - b};
}

void TDropDownForm::ArrangeChildren() {
    // A form not sized yet leaves its control its own size, which is what sizes the form.
    if (Width() <= 0 || Height() <= 0) return;
    // Top and bottom strips are placed in child order, each shrinking the area. For example, with
    // border 1 and 22-pixel strips on a 106-high form, the area runs from 23 to 83.
    TRect area = AdjustedClientRect();
    for (int i = 0; i < ControlCount(); ++i) {
        TControl* c = Controls(i);
        if (!c->Visible()) continue;
        if (c->Align == alTop) {
            c->SetBounds(area.Left, area.Top, area.Width(), c->Height());
            area.Top += c->Height();
        } else if (c->Align == alBottom) {
            c->SetBounds(area.Left, area.Bottom - c->Height(), area.Width(), c->Height());
            area.Bottom -= c->Height();
        }
    }
    // A second pass gives client-aligned controls what the strips left, clamped at 0 so strips
    // taller than the form give no negative size.
    for (int i = 0; i < ControlCount(); ++i)
        if (TControl* c = Controls(i); c->Visible() && c->Align == alClient)
            c->SetBounds(area.Left, area.Top, std::max(0, area.Width()), std::max(0, area.Height()));
}

void TDropDownForm::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    // Clamps every size, including one the user drags, to the minimum.
    TForm::SetBounds(ALeft, ATop, std::max(AWidth, MinWidth), std::max(AHeight, MinHeight));
}

void TDropDownForm::Resize() {
    TForm::Resize();
    ArrangeChildren();
    Invalidate();
}

void TDropDownForm::InitializeAndUpdate() {
    if (!dropDown_) return;
    // A strip is created only once and only while its look is visible. An existing strip is kept
    // when its look is hidden, then re-attached and shown or hidden to match.
    const auto build = [this](auto*& strip, auto& look, TAlign align) {
        using Strip = std::remove_pointer_t<std::remove_reference_t<decltype(strip)>>;
        if (!strip && look.Visible()) {
            strip = new Strip(this);
            strip->SetParent(this);
            strip->SetHeight(look.Height);
            strip->Align = align;
        }
        if (!strip) return;
        strip->Attach(dropDown_);
        strip->SetVisible(look.Visible());
    };
    build(header_, dropDown_->DropDownHeader(), alTop);
    if (header_) {
        // The handlers are copied on every call, so later changes on the drop-down reach the
        // strips.
        header_->OnDrawBackGround = dropDown_->OnDrawHeader;
        header_->OnGetText = dropDown_->OnGetHeaderText;
    }
    build(footer_, dropDown_->DropDownFooter(), alBottom);
    if (footer_) {
        footer_->OnDrawBackGround = dropDown_->OnDrawFooter;
        footer_->OnGetText = dropDown_->OnGetFooterText;
    }
    ArrangeChildren();
}

void TDropDownForm::PaintWindow(TCanvas& Canvas) {
    TForm::PaintWindow(Canvas);
    if (!dropDown_) return;
    const TExCustomDropDown& d = *dropDown_;
    const TRect r = AdjustedClientRect();
    // A gradient needs both colours. With only the first colour the area is filled solid, and with
    // neither the form's own paint stays.
    if (d.DropDownColor() != clNone && d.DropDownColorTo != clNone) {
        DrawGradient(Canvas, d.DropDownColor(), d.DropDownColorTo, 80, r, d.DropDownGradient == gdHorizontal);
    } else if (d.DropDownColor() != clNone) {
        Canvas.Brush.Style = bsSolid;
        Canvas.Brush.Color = d.DropDownColor();
        Canvas.FillRect(r);
    }
    // A border in clNone (the default style's) is left out; its width still insets the children.
    const int b = borderWidth();
    if (b <= 0 || d.DropDownBorderColor == clNone) return;
    Canvas.Brush.Style = bsClear;
    Canvas.Pen.Width = b;
    Canvas.Pen.Color = d.DropDownBorderColor;
    // The pen of width b draws the frame over the whole client rectangle.
    Canvas.Rectangle(ClientRect());
    Canvas.Pen.Width = 1;
    Canvas.Brush.Style = bsSolid;
}

void TDropDownForm::activate(bool Active, TWinControl* Other) {
    if (Active) {
        // The owner's window keeps the look of the active window while the pop-up is.
        if (TWinControl* top = dropDown_ ? TopLevelWindow(dropDown_) : nullptr) top->Perform(WM_NCACTIVATE, 1);
        return;
    }
    // A hidden form ignores the loss of activation.
    if (!Visible()) return;
    deActivate_ = GetTickCount();
    // Marks the stored tick count as valid, since a count near 0 is also a real time.
    everDeActivated_ = true;
    // Walks up the parents of the newly active window. If any of them is this form, the pop-up
    // stays open.
    for (TControl* c = Other; c; c = c->Parent())
        if (c == this) return;  // a window inside the pop-up
    if (dropDown_) dropDown_->HideDropDown(CancelOnDeActivate);
    else Hide();
}

void TDropDownForm::WndProc(TMessage& m) {
    switch (m.Msg) {
    case WM_ACTIVATE:
        TForm::WndProc(m);
        // The base handler runs first, and BlockActivate skips only the closing and restyling.
        if (!BlockActivate) activate(m.WParam != WA_INACTIVE, reinterpret_cast<TWinControl*>(m.LParam));
        return;
    case WM_NCHITTEST: {
        const TPoint p = ScreenToClient({LoWordSigned(m.LParam), HiWordSigned(m.LParam)});
        // Only a 10-pixel square at the bottom-right corner of a sizeable form resizes it.
        // Everywhere else returns HTNOWHERE.
        m.Result = Sizeable && p.X > Width() - 10 && p.Y > Height() - 10 ? HTBOTTOMRIGHT : HTNOWHERE;
        return;
    }
    case WM_SIZING:
        TForm::WndProc(m);
        FireEvent(OnSizing, this);
        return;
    case WM_GETDLGCODE:
        m.Result = DLGC_WANTARROWS | DLGC_WANTALLKEYS;
        return;
    // Keys typed in the pop-up go to the drop-down's handlers, which may close (and their
    // handlers destroy) the pop-up: nothing here runs after them.
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
        uint16_t key = static_cast<uint16_t>(m.WParam);
        FireEvent(OnKeyDown, this, key, static_cast<TShiftState>(m.LParam));
        // Reports the key as handled when the handler set it to 0.
        m.Result = key == 0;
        return;
    }
    case WM_KEYUP: {
        uint16_t key = static_cast<uint16_t>(m.WParam);
        FireEvent(OnKeyUp, this, key, static_cast<TShiftState>(m.LParam));
        return;
    }
    case WM_CHAR: {
        QChar ch(static_cast<char16_t>(m.WParam));
        FireEvent(OnKeyPress, this, ch);
        return;
    }
    default:
        break;
    }
    TForm::WndProc(m);
}
