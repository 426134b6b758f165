/*
 * Opens, sizes, places and closes the pop-up form that holds the drop-down's control.
 * DoShowDropDown fires BeforeDropDown, sizes the form from header, footer and control through
 * SetDropDownSize, parents the control, points the control's key events back at the edit, computes
 * a screen position and lets OnDropDown refuse it. The position is then kept on the work area, a
 * size the user left on the last close is restored, and the form is shown and activated.
 * DoHideDropDown fires OnBeforeDropUp, remembers the size, hides, hands activation back, and on
 * cancel restores oldText_ before OnDropUp. DropDownFormHide clears droppedDown_ and returns focus
 * to the edit.
 */
#include "grid/editors/dropdown/dropdown_edit_button.h"
#include "grid/editors/dropdown/dropdown_form.h"
#include "grid/editors/dropdown/dropdown_placement.h"
#include "grid/editors/dropdown/ex_custom_dropdown.h"
#include "grid/editors/dropdown/ex_strips.h"
#include "grid/editors/dropdown/item_selector.h"
#include "platform/controls/activation.h"
#include "platform/controls/control_hint.h"
#include "platform/controls/popup.h"
#include "platform/controls/window_backend.h"
#include "platform/messages/clock.h"

// Opening, placing, sizing and closing the pop-up.

void TExCustomDropDown::BeforeDropDown() { FireEvent(OnBeforeDropDown, this); }

// Width comes from dropDownWidth_, else from a visible control, else from the edit. Height comes
// from dropDownHeight_, else it is summed: with border 1, a header of 20, a footer of 20 and a
// control of 100, it is 2 + 20 + 20 + 100 = 142.
void TExCustomDropDown::SetDropDownSize() {
    if (!form_) return;
    int width = Width();
    if (dropDownWidth_ > 0) width = dropDownWidth_;
    else if (control_ && control_->Visible()) width = control_->Width();
    int height = dropDownHeight_;
    if (height <= 0) {
        height = 2 * DropDownBorderWidth;
        if (header_->Visible()) height += header_->Height;
        if (footer_->Visible()) height += footer_->Height;
        if (control_ && control_->Visible()) height += control_->Height();
    }
    form_->SetBounds(form_->Left(), form_->Top(), width, height);
}

// A size left below 1 means the list takes its own preferred size. The qualified call runs this
// class's SetDropDownSize without virtual dispatch. The form then grows by both borders when its
// width came from the list, and by the system's scroll-bar width when the list shows one.
void TExCustomDropDown::SizeToSelector(TExCustomItemSelector& List) {
    List.Align = alNone;
    TSize size{};
    List.GetSelectorSize(size);
    List.SetBounds(List.Left(), List.Top(), dropDownWidth_ < 1 ? size.cx : List.Width(),
                   dropDownHeight_ < 1 ? size.cy : List.Height());
    TExCustomDropDown::SetDropDownSize();
    if (!form_) return;
    int width = form_->Width();
    // A width taken from the list leaves room for the window's border around it.
    if (dropDownWidth_ < 1 && control_ == &List && List.Visible()) width += 2 * DropDownBorderWidth;
    if (List.VertScrollBar().Visible()) width += GetSystemMetrics(SM_CXVSCROLL);
    form_->SetBounds(form_->Left(), form_->Top(), width, form_->Height());
}

void TExCustomDropDown::PlaceDropDownControl() {
    if (!form_ || !control_) return;
    control_->SetParent(form_);
    // The control starts 2 pixels under a visible header, or one border width down, before
    // alClient and ArrangeChildren fit it to the form.
    control_->SetTop(header_->Visible() ? header_->Height + 2 : DropDownBorderWidth);
    control_->Align = alClient;
    form_->ArrangeChildren();
}

void TExCustomDropDown::DoShowDropDown() {
    // Nothing opens without a form, a second time, or on a disabled or read-only edit.
    if (!form_ || form_->Visible() || !Enabled() || ReadOnly()) return;
    const auto alive = alive_.Watch();
    BeforeDropDown();
    if (!*alive || !form_) return;
    form_->Shadow = DropDownShadow;
    form_->InitializeAndUpdate();
    form_->SetBounds(Left(), Top(), form_->Width(), form_->Height());
    SetDropDownSize();
    PlaceDropDownControl();
    // The minimums are set before the current bounds are applied again.
    form_->MinWidth = 80;
    form_->MinHeight = 50;
    form_->SetBounds(form_->Left(), form_->Top(), form_->Width(), form_->Height());
    // Only a windowed control gets key handlers, and these replace any it had, so its keys reach
    // the edit as messages.
    if (auto* control = dynamic_cast<TWinControl*>(control_)) {
        control->OnKeyDown = [this](TObject*, uint16_t& Key, TShiftState Shift) { ControlKeyDown(Key, Shift); };
        control->OnKeyUp = [this](TObject*, uint16_t& Key, TShiftState Shift) { ControlKeyUp(Key, Shift); };
        control->OnKeyPress = [this](TObject*, QChar& Key) { ControlKeyPress(Key); };
    }
    const TPoint origin = ClientToScreen({0, 0});
    TPoint p = DropDownOrigin(DropPosition, origin, Height(), {form_->Width(), form_->Height()});
    bool acceptdrop = true;
    // A handler that sets acceptdrop to false stops the opening before anything is shown.
    FireEvent(OnDropDown, this, acceptdrop);
    if (!*alive || !acceptdrop || !form_) return;
    p = KeepDropDownOnWorkArea(p, form_->Width(), origin);
    // A value of -1 means no size is remembered; DoHideDropDown stores the form's size on each
    // close, so a resized pop-up reopens at that size.
    int w = userDropDownWidth_ != -1 ? userDropDownWidth_ : form_->Width();
    int h = userDropDownHeight_ != -1 ? userDropDownHeight_ : form_->Height();
    AdjustDropDownHeight(h);
    // Set before the form shows, since showing and activation can close it again through
    // DropDownFormHide, which clears the flag; the control then gets no focus.
    droppedDown_ = true;
    form_->SetBounds(p.X, p.Y, w, h);
    ShowPopup(*form_, true);
    ActivateWindow(form_);
    if (!*alive || !droppedDown_) return;
    FocusDropDownControl();
}

// OnBeforeDropUp may close or destroy things, so visibility and the alive_ watch are checked again
// after it.
void TExCustomDropDown::DoHideDropDown(bool Cancel) {
    if (!form_ || !form_->Visible()) return;
    const auto alive = alive_.Watch();
    FireEvent(OnBeforeDropUp, this);
    if (!*alive || !form_ || !form_->Visible()) return;
    userDropDownWidth_ = form_->Width();
    userDropDownHeight_ = form_->Height();
    // Checked before hiding, because only a pop-up that held the activation hands it back.
    const bool wasActive = ActiveWindow() == form_;
    ShowPopup(*form_, false);
    if (!*alive) return;
    // The window the edit stands in is active again once the pop-up has gone.
    if (wasActive && ActiveWindow() == form_) ActivateWindow(TopLevelWindow(this));
    if (!*alive) return;
    // A hint shown or about to show over the pop-up's controls has nothing to stand on now.
    CancelControlHint();
    // Cancel puts back oldText_; without cancel the typed text stays.
    if (Cancel) SetText(oldText_);
    FireEvent(OnDropUp, this, Cancel);
}

void TExCustomDropDown::DropDownFormHide() {
    droppedDown_ = false;
    // Focus comes back only to a tab stop that can take it, is not focused already and is not
    // being destroyed.
    if (TabStop && CanFocus() && !Focused() && !IsDestroying()) SetFocus();
}

// With the last deactivation at tick 10000, a click at 10200 is refused (200 ms), while one at
// 10300 opens the pop-up.
void TExCustomDropDown::ShowDropDownOnClick() {
    if (!form_ || form_->Visible()) return;
    // A click that closed the pop-up by taking its activation does not open it again; a tick
    // count that starts near 0 refuses no click before the first close.
    if (!form_->EverDeActivated() || GetTickCount() - form_->DeActivateTime() > 250) DoShowDropDown();
}

// Return closes without cancelling, so the toggle keeps the text.
void TExCustomDropDown::toggleDropDown() {
    if (droppedDown_) DoHideDropDown(false);
    else DoShowDropDown();
}

// ---- keys typed in the pop-up or its control reach the edit

void TExCustomDropDown::DropDownFormKeyPress(QChar& Key) { Perform(WM_CHAR, Key.unicode(), 0); }
// Perform hands each key to the edit's window procedure at once; the shift state travels in
// LParam, where keyDownMessage reads it back.
void TExCustomDropDown::DropDownFormKeyDown(uint16_t& Key, TShiftState Shift) { Perform(WM_KEYDOWN, Key, Shift); }
void TExCustomDropDown::DropDownFormKeyUp(uint16_t& Key, TShiftState Shift) { Perform(WM_KEYUP, Key, Shift); }
void TExCustomDropDown::ControlKeyDown(uint16_t& Key, TShiftState Shift) { Perform(WM_KEYDOWN, Key, Shift); }
void TExCustomDropDown::ControlKeyUp(uint16_t& Key, TShiftState Shift) { Perform(WM_KEYUP, Key, Shift); }
void TExCustomDropDown::ControlKeyPress(QChar& Key) { Perform(WM_CHAR, Key.unicode(), 0); }
