#pragma once

#include "grid/editors/dropdown/memo_dropdown.h"
#include "platform/controls/custom_combo_box.h"
#include "platform/controls/form.h"

// What the pop-up checks on the display open: a memo drop-down and, beside it, a combo box of
// three items whose list takes no typing.
struct PopupCheckControls {
    explicit PopupCheckControls(TForm& form) : memo(new TExMemoDropDown(&form)), combo(new TCustomComboBox(&form)) {
        memo->SetParent(&form);
        memo->SetBounds(20, 20, 160, 21);
        combo->SetParent(&form);
        combo->SetBounds(220, 20, 150, 21);
        combo->SetStyle(csDropDownList);
        for (const char* item : {"one", "two", "three"}) combo->AddItem(item);
    }
    TExMemoDropDown* memo;
    TCustomComboBox* combo;
};
