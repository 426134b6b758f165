/*
 * Routes each message reaching the drop-down's edit to a handler: keys and characters go to
 * keyDownMessage and charMessage, clipboard messages to the cut, copy and paste helpers, focus
 * changes to setFocusHandling and killFocusHandling, and a mouse release to afterMouseRelease.
 * After each key, character, cut or paste, the settle lambda compares the text and changeCount_
 * with their values from before the message and calls Change when the text moved but no notice was
 * counted. Every call that may run event handlers is followed by a check of the alive_ watch, so
 * nothing of the control is touched once it has been destroyed. The mouse and focus handlers keep
 * the selection and caret inside the value, between prefix and suffix.
 */
#include "grid/editors/dropdown/dropdown_edit_button.h"
#include "grid/editors/dropdown/ex_custom_dropdown.h"
#include "platform/controls/label.h"

// The window procedure of the drop-down's edit: keys, focus, mouse and clipboard.

void TExCustomDropDown::WndProc(TMessage& m) {
    // Taken first, so settle and every later step can tell whether a handler destroyed the
    // control.
    const auto alive = alive_.Watch();
    const QString before = EditText();
    // A change notice raised while the message is handled raises changeCount_, so settle can tell
    // a notified change from a silent one.
    const int changes = changeCount_;
    // A user's action that changed the text without a change notice gets one.
    const auto settle = [&] {
        if (!*alive) return;
        blockChange_ = false;
        // Typing '5' into "12" with no notice gives "125" and an unchanged count, so Change fires
        // once; if a handler already counted a change, it does not fire again.
        if (EditText() != before && changeCount_ == changes) Change();
    };
    switch (m.Msg) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        keyDownMessage(m);
        settle();
        return;
    case WM_CHAR:
        charMessage(m);
        settle();
        return;
    case WM_CUT:
        cutToClipboard();
        settle();
        return;
    case WM_COPY:
        // Copying never alters the text, so no settle follows.
        copyToClipboard();
        return;
    case WM_PASTE:
        pasteFromClipboard();
        settle();
        return;
    case WM_GETDLGCODE:
        // specialKey decides whether Escape or Return stays with the edit or goes on as a dialog
        // key.
        specialKey(m);
        return;
    case WM_SETFOCUS:
        setFocusHandling();
        return;
    case WM_KILLFOCUS:
        killFocusHandling();
        return;
    case CM_ENTER:
        // The value is selected, never the prefix or suffix.
        if (AutoSelect && !MouseCapture()) SelectAll();
        TCustomEdit::WndProc(m);
        if (!*alive) return;
        SetEditRect();
        Invalidate();
        return;
    case CM_EXIT:
        TCustomMaskEdit::WndProc(m);
        if (*alive) Invalidate();
        return;
    case WM_LBUTTONDOWN: {
        const int x = LoWordSigned(m.LParam);
        if (Editable() && SelLength() > 0 && Focused()) {
            // The index of the character under the press; with SelStart 2 and SelLength 3, indices
            // 2, 3 and 4 count as on the selection.
            const int at = CharFromPos(x);
            if (at >= SelStart() && at < SelStart() + SelLength()) {
                // A press on the selection keeps it, for dragging it away.
                buttonDown_ = true;
                return;
            }
        }
        TCustomMaskEdit::WndProc(m);
        // A picker without a typing editor opens on a click, unless the pop-up lost its activation
        // to this same click within 250 ms.
        if (*alive && !editorEnabled_) ShowDropDownOnClick();
        return;
    }
    case WM_LBUTTONUP:
        afterMouseRelease(m);
        return;
    case EM_SETREADONLY:
        // The drop button shows whether the value may be dropped down.
        TCustomMaskEdit::WndProc(m);
        if (*alive && button_) button_->Invalidate();
        return;
    case CM_ENABLEDCHANGED:
        TCustomMaskEdit::WndProc(m);
        if (button_) button_->SetEnabled(Enabled());
        if (TLabel* label = label_.Label(); label && !label_.AlwaysEnabled) label->SetEnabled(Enabled());
        return;
    case CM_VISIBLECHANGED:
        TCustomMaskEdit::WndProc(m);
        if (!*alive) return;
        // The pop-up never outlives the edit it drops from.
        if (!m.WParam && droppedDown_) DoHideDropDown(true);
        if (!*alive) return;
        if (TLabel* label = label_.Label(); label && !label->Caption().isEmpty()) label->SetVisible(Visible());
        return;
    case CM_MOUSEENTER:
    case CM_MOUSELEAVE: {
        TCustomMaskEdit::WndProc(m);
        const bool over = m.Msg == CM_MOUSEENTER;
        // Only a change of hover state repaints, and a disabled edit keeps its hover state as it
        // was.
        if (over != mouseInControl_ && Enabled()) {
            mouseInControl_ = over;
            Invalidate();
        }
        return;
    }
    case CM_FONTCHANGED:
        TCustomMaskEdit::WndProc(m);
        SetEditRect();
        return;
    case CM_PARENTFONTCHANGED:
        TCustomMaskEdit::WndProc(m);
        // The label copies the font only while the edit takes its font from its parent.
        if (ParentFont() && label_.Label()) {
            label_.Label()->Font().Assign(Font());
            updateLabel();
        }
        return;
    default:
        break;
    }
    TCustomMaskEdit::WndProc(m);
}

// The base handler's result is returned as it is; a negative delta always goes to HandleWheelDown,
// and a zero or positive one to HandleWheelUp.
bool TExCustomDropDown::DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) {
    const auto alive = alive_.Watch();
    const bool handled = TCustomMaskEdit::DoMouseWheel(Shift, WheelDelta, MousePos);
    if (!*alive) return handled;
    if (WheelDelta < 0) HandleWheelDown();
    else HandleWheelUp();
    return handled;
}

// ---- focus

void TExCustomDropDown::setFocusHandling() {
    const auto alive = alive_.Watch();
    TMessage enter{WM_SETFOCUS, 0, 0, 0};
    // The base handler runs first, and the selection is set after it.
    TCustomMaskEdit::WndProc(enter);
    if (!*alive) return;
    if (Editable()) {
        if (AutoSelect) SelectAll();
        else if (editType_ == etFloat || editType_ == etMoney) SelectBeforeDecimal();
    }
    Invalidate();
}

void TExCustomDropDown::killFocusHandling() {
    const bool decimal = editType_ == etFloat || editType_ == etMoney;
    const bool empty = Text().isEmpty();
    // Empty text is reformatted only when a null value is not allowed; the modified flag is saved
    // and set back around the rewrite.
    if (precision_ > 0 && decimal && (!empty || !AllowNumericNullValue)) {
        // The value is shown with its decimals; leaving the edit modifies nothing.
        const bool modified = isModified_;
        SetFloatValue(FloatValue());
        SetIsModified(modified);
    }
    // With null values refused, empty numeric text becomes "0" and empty decimal text becomes the
    // float value 0.
    if (editType_ == etNumeric && Text().isEmpty() && !AllowNumericNullValue) SetText("0");
    if (decimal && Text().isEmpty() && !AllowNumericNullValue) SetFloatValue(0);
    const auto alive = alive_.Watch();
    TMessage exit{WM_KILLFOCUS, 0, 0, 0};
    TCustomMaskEdit::WndProc(exit);
    if (*alive) Invalidate();
}

// ---- the mouse on the selection

void TExCustomDropDown::afterMouseRelease(TMessage& m) {
    if (!Editable() || ReadOnly()) Invalidate();
    // Only a press that landed on the selection moves the caret to the release point.
    if (buttonDown_) SetSelStart(CharFromPos(LoWordSigned(m.LParam)));
    buttonDown_ = false;
    const auto alive = alive_.Watch();
    TCustomMaskEdit::WndProc(m);
    if (!*alive) return;
    const int pre = valueStart();
    const int end = pre + static_cast<int>(Text().size());
    // With a two-character prefix and the value "123", the value runs from 2 to 5: a start of 1
    // becomes 2 with length 3, a start of 7 becomes 5, and a start of 3 with length 4 becomes
    // length 2.
    if (SelStart() < pre) {
        SetSelStart(pre);
        SetSelLength(end - pre);
    } else if (SelStart() > end) {
        SetSelStart(end);
    } else if (SelStart() + SelLength() > end) {
        SetSelLength(end - SelStart());
    }
}
