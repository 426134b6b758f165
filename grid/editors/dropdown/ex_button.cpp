/*
 * A custom-painted button for drop-down pop-ups, acting as a plain push button, a check button
 * (tasCheck), or a grouped button of which only one stays down. Colours come from a shared
 * appearance object, and an optional image list supplies the image. Mouse, keyboard and
 * accelerator handling update state_, down_ and the hover flags, and Paint reconciles state_ with
 * the enabled state before drawing. Grouped buttons reach their siblings through CM_BUTTONPRESSED.
 * A click sets the parent form's modal result and may hide the owning drop-down. A click caused by
 * a mouse release waits until WM_LBUTTONUP handling returns, and alive_ watches detect the button
 * being destroyed during a click.
 */
#include "grid/editors/dropdown/ex_button.h"

#include "grid/editors/dropdown/dropdown_drawing.h"
#include "grid/editors/dropdown/dropdown_text.h"
#include "grid/editors/dropdown/ex_button_appearance.h"
#include "grid/editors/dropdown/ex_custom_dropdown.h"
#include "grid/editors/dropdown/watched_reference.h"
#include "platform/controls/form.h"
#include "platform/controls/image_list.h"
#include "platform/controls/keyboard.h"
#include "platform/graphics/canvas.h"

#include <algorithm>

namespace {
// Modal results that close the drop-down, and those of them that cancel its changes.
bool closes(int result) {
    switch (result) {
    case mrOk: case mrCancel: case mrAbort: case mrIgnore: case mrYes: case mrNo: case mrAll: case mrNoToAll:
    case mrYesToAll:
        return true;
    default:
        return false;
    }
}
bool cancels(int result) {
    // Cancelling results are a subset of closing ones: mrOk, mrYes, mrAll and mrYesToAll close the
    // drop-down and keep its changes.
    return result == mrCancel || result == mrAbort || result == mrIgnore || result == mrNo || result == mrNoToAll;
}
}  // namespace

TExButton::TExButton(TComponent* AOwner) : TCustomControl(AOwner) {
    SetBounds(0, 0, 23, 22);
    ControlStyle = csCaptureMouse | csClickEvents | csDoubleClicks;
    Font().SetName("Tahoma");
    ShowHint = false;
}

void TExButton::SetAppearance(TExButtonAppearance* Value) {
    appearance_ = Value;
    Invalidate();
}

void TExButton::SetImages(TImageList* Value) {
    SetWatched(*this, images_, Value);
    Invalidate();
}

void TExButton::Notification(TComponent* AComponent, TOperation Operation) {
    TCustomControl::Notification(AComponent, Operation);
    // Forgets the image list once it is being removed, so painting and SizeToContent stop using
    // it.
    if (Operation == opRemove && AComponent == images_) images_ = nullptr;
}

void TExButton::SetStyle(TExButtonStyle Value) {
    style_ = Value;
    Invalidate();
}

void TExButton::SetDown(bool Value) {
    // A check button toggles freely; the group rules below do not apply to it.
    if (style_ == tasCheck) {
        down_ = Value;
        state_ = Value ? absDown : absUp;
        Invalidate();
        return;
    }
    if (GroupIndex == 0) Value = false;
    // Outside a group a button never stays down. A down button whose group disallows all-up cannot
    // be raised by SetDown(false).
    if (Value == down_ || (down_ && !AllowAllUp)) return;
    down_ = Value;
    if (!Value) {
        state_ = absUp;
        Invalidate();
        return;
    }
    if (state_ == absUp) Invalidate();
    state_ = absExclusive;
    // Every sibling control receives the group and this button as sender, and a TExButton in the
    // same group raises itself in buttonPressed.
    if (TWinControl* parent = Parent())
        for (int i = 0; i < parent->ControlCount(); ++i)
            if (TControl* other = parent->Controls(i); other != this)
                other->Perform(CM_BUTTONPRESSED, static_cast<uintptr_t>(GroupIndex), reinterpret_cast<intptr_t>(this));
}

void TExButton::buttonPressed(int Group, TExButton* Sender) {
    if (Group != GroupIndex || Sender == this || !Sender) return;
    if (down_) {
        down_ = false;
        state_ = absUp;
        Invalidate();
    }
    // Copies the sender's AllowAllUp, so the group follows the setting of the button pressed last.
    AllowAllUp = Sender->AllowAllUp;
}

void TExButton::SizeToContent() {
    if (!appearance_) return;
    TCanvas& canvas = Canvas();
    canvas.Font.Assign(appearance_->Font());
    TSize size = GetTextSize(canvas, Caption());
    if (images_ && ImageIndex >= 0) {
        size.cx = std::max(size.cx, images_->Width);
        size.cy = std::max(size.cy, images_->Height);
    }
    // Adds 8 pixels of width and 4 of height: a 40x13 caption with 16x16 images gives 48x20.
    SetBounds(Left(), Top(), size.cx + 8, size.cy + 4);
}

void TExButton::updateState() {
    // A disabled button ends any drag. When re-enabled it returns to absExclusive if it is down in
    // a group and to absUp otherwise, while a down check button always shows absDown.
    if (!Enabled()) {
        state_ = absDisabled;
        dragging_ = false;
    } else if (state_ == absDisabled) {
        state_ = down_ && GroupIndex != 0 ? absExclusive : absUp;
    }
    if (style_ == tasCheck && down_) state_ = absDown;
}

void TExButton::Paint() {
    updateState();
    PaintParentBackground(*this, Canvas());
    DrawButton(Canvas());
}

void TExButton::DrawButton(TCanvas& ACanvas) {
    if (!appearance_) return;
    const TExButtonAppearance& a = *appearance_;
    TColor color = a.Color(), colorTo = a.ColorTo(), border = a.BorderColor();
    // Priority order: disabled, pressed with the mouse inside, down, hot or focused, then normal.
    // Only the normal face keeps the gradient's second colour.
    if (!Enabled()) {
        color = a.ColorDisabled();
        colorTo = a.ColorDisabledTo();
        border = a.BorderColorDisabled();
    } else if (mouseDownInControl_ && mouseInControl_) {
        color = a.ColorDown();
        colorTo = clNone;
        border = a.BorderColorDown();
    } else if (down_) {
        color = a.ColorChecked();
        colorTo = clNone;
        border = a.BorderColorChecked();
    } else if (mouseInControl_ || Focused()) {
        color = a.ColorHot();
        colorTo = clNone;
        border = a.BorderColorHot();
    }
    DrawGradientFrame(ACanvas, ClientRect(), color, colorTo, border, 1, a.Gradient());
    ACanvas.Brush.Style = bsClear;
    ACanvas.Font.Assign(appearance_->Font());
    DrawImageText(ACanvas, ClientRect(), Caption(), images_, ImageIndex);
}

void TExButton::setHover(bool Value) {
    if (mouseInControl_ == Value) return;
    mouseInControl_ = Value;
    if (!Value) hot_ = false;
    if (Enabled()) Invalidate();
}

void TExButton::reevaluateHover(int X, int Y) {
    // Sends the enter or leave message to itself, so the hover state changes through the same
    // WndProc path as for system messages.
    Perform(ClientRect().Contains({X, Y}) ? CM_MOUSEENTER : CM_MOUSELEAVE);
}

void TExButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TCustomControl::MouseDown(Button, Shift, X, Y);
    if (Button != mbLeft || !Enabled()) return;
    mouseDownInControl_ = true;
    if (!down_) {
        state_ = absDown;
        Invalidate();
    }
    if (style_ == tasCheck) {
        // Also a check button that is down already shows its pressed face while held.
        state_ = absDown;
        Invalidate();
    }
    dragging_ = true;
}

void TExButton::MouseMove(TShiftState Shift, int X, int Y) {
    TCustomControl::MouseMove(Shift, X, Y);
    if (dragging_) {
        const bool inside = X >= 0 && X < ClientWidth() && Y >= 0 && Y <= ClientHeight();
        // While dragging, moving out shows the button up and moving back in shows it pressed
        // again; a button that is already down keeps absExclusive.
        TExButtonState next = inside ? (down_ ? absExclusive : absDown) : (down_ ? absExclusive : absUp);
        if (style_ == tasCheck && down_) next = absDown;
        if (next != state_) {
            state_ = next;
            Invalidate();
        }
    } else if (!mouseInControl_) {
        // Without a drag, a move while not marked as hovered re-checks the position, catching an
        // entry that was not reported.
        reevaluateHover(X, Y);
    }
}

void TExButton::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TCustomControl::MouseUp(Button, Shift, X, Y);
    if (Button != mbLeft) return;
    mouseDownInControl_ = false;
    Invalidate();
    if (dragging_) {
        dragging_ = false;
        const bool inside = ClientRect().Contains({X, Y});
        // A grouped release inside toggles through SetDown, which also raises the other buttons of
        // the group. Outside, a down button keeps its exclusive face. Ungrouped buttons drop the
        // hover state, and a check button toggles.
        if (GroupIndex != 0) {
            if (inside) SetDown(!down_);
            else if (down_) state_ = absExclusive;
            Invalidate();
        } else {
            state_ = absUp;
            mouseInControl_ = false;
            hot_ = false;
            if (style_ == tasCheck) {
                SetDown(!down_);
                state_ = absUp;
            }
            if (inside && !down_) Invalidate();
        }
    }
    reevaluateHover(X, Y);
}

void TExButton::KeyDown(uint16_t& Key, TShiftState Shift) {
    if (Key == VK_RETURN || Key == VK_SPACE) {
        if (!down_) state_ = absDown;
        Invalidate();
        internalClick_ = true;
        // Click may destroy the button, for example by closing its pop-up; in that case base
        // KeyDown must not run on it.
        const auto alive = alive_.Watch();
        Click();
        if (!*alive) return;
    }
    TCustomControl::KeyDown(Key, Shift);
}

void TExButton::Click() {
    // The release of the mouse clicks once its own handling is done: the click may close the
    // pop-up, and with it this button.
    if (releasing_) clickPending_ = true;
    else doClick();
}

void TExButton::doClick() {
    const bool fromKeyboard = internalClick_;
    internalClick_ = false;
    if (TForm* form = ParentForm()) form->SetModalResult(ModalResult);
    const auto alive = alive_.Watch();
    if (dropDown_ && closes(ModalResult)) dropDown_->HideDropDown(cancels(ModalResult));
    // A click from Enter or Space sets the modal result and may close the drop-down, but it never
    // fires OnClick. Nothing runs on a button that was destroyed. With mrCancel the drop-down is
    // hidden with true, with mrOk with false, and with mrNone not at all.
    if (!*alive || fromKeyboard) return;
    FireEvent(OnClick, this);
}

void TExButton::WndProc(TMessage& m) {
    switch (m.Msg) {
    case CM_BUTTONPRESSED:
        buttonPressed(static_cast<int>(m.WParam), reinterpret_cast<TExButton*>(m.LParam));
        return;
    case CM_MOUSEENTER:
        TCustomControl::WndProc(m);
        setHover(true);
        return;
    case CM_MOUSELEAVE:
        TCustomControl::WndProc(m);
        setHover(false);
        return;
    case CM_DIALOGCHAR:
        // A dialog character matching the caption's accelerator clicks at once and marks the
        // message as handled.
        if (Enabled() && IsAccel(QChar(static_cast<char16_t>(m.WParam)), Caption())) {
            m.Result = 1;
            doClick();
            return;
        }
        break;
    case WM_ERASEBKGND:
        // Background erasing is skipped; Paint fills the background itself through
        // PaintParentBackground.
        m.Result = 1;
        return;
    case WM_LBUTTONUP: {
        // While the base handling runs MouseUp and Click, Click only records clickPending_. The
        // click then happens here, after MouseUp's state changes are done.
        releasing_ = true;
        TCustomControl::WndProc(m);
        releasing_ = false;
        if (!clickPending_) return;
        clickPending_ = false;
        doClick();
        return;
    }
    case CM_ENABLEDCHANGED:
    case CM_ENTER:
    case CM_EXIT:
        // DrawButton's colours depend on Enabled and Focused, so these messages repaint before the
        // base handling runs.
        Invalidate();
        break;
    default:
        break;
    }
    TCustomControl::WndProc(m);
}
