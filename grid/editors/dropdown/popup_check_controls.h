#pragma once

#include "grid/editors/dropdown/memo_dropdown.h"
#include "platform/controls/custom_combo_box.h"
#include "platform/controls/form.h"
#include "platform/testkit/x_pointer.h"

// What the pop-up checks on the display open: a memo drop-down and, beside it, a combo box of
// three items whose list takes no typing; clicked with the X server's own pointer.
struct PopupCheckControls {
    PopupCheckControls(TForm& form, XServerPointer& pointer)
        : memo(new TExMemoDropDown(&form)), combo(new TCustomComboBox(&form)), pointer(pointer) {
        memo->SetParent(&form);
        memo->SetBounds(20, 20, 160, 21);
        combo->SetParent(&form);
        combo->SetBounds(220, 20, 150, 21);
        combo->SetStyle(csDropDownList);
        for (const char* item : {"one", "two", "three"}) combo->AddItem(item);
    }
    void clickAt(TPoint at) const {
        pointer.moveTo(at);
        pointer.press();
        pointer.release();
    }
    // The drop button stands at the edit's right edge.
    void clickArrow() const { clickAt(NativeScreenPoint(*memo, {memo->Width() - 8, memo->Height() / 2})); }
    void clickCombo() const { clickAt(NativeScreenPoint(*combo, {combo->Width() - 8, 10})); }
    bool popupShown() const { return memo->DroppedDown() && NativeWindowExposed(*memo->DropDownForm()); }

    TExMemoDropDown* memo;
    TCustomComboBox* combo;
    XServerPointer& pointer;
};
