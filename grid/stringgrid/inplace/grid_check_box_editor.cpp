#include "grid/stringgrid/inplace/grid_check_box_editor.h"

#include "grid/stringgrid/inplace/editor_tab.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "platform/controls/keyboard.h"

TGridCheckBox::TGridCheckBox(TComponent* AOwner) : TCheckBox(AOwner) {
    FGrid = dynamic_cast<TExStringGrid*>(AOwner);
    // Its caption is the cell's text: an "&" in it is data, not an accelerator.
    SetShowAccelChar(false);
}

void TGridCheckBox::ReCreate() {
    if (!HandleAllocated()) return;
    DestroyHandle();
    HandleNeeded();
}

void TGridCheckBox::WndProc(TMessage& m) {
    if (m.Msg == WM_LBUTTONDOWN) Toggle();
    // A held Space toggles once, at its first press.
    if (m.Msg == WM_KEYDOWN && m.WParam == VK_SPACE && (m.LParam & Key_Was_Down)) return;
    // Space toggled the box as it went down.
    if (m.Msg == WM_CHAR && m.WParam == ' ') return;
    TCheckBox::WndProc(m);
    // Tab moves on to the next cell as from the other editors, not out of the grid.
    if (m.Msg == WM_GETDLGCODE && FGrid) ClaimEditorKeys(m, *FGrid);
}

void TGridCheckBox::KeyDown(uint16_t& Key, TShiftState Shift) {
    if (Key == VK_SPACE) Toggle();
    switch (Key) {
    case VK_TAB: case VK_RETURN: case VK_ESCAPE: case VK_PRIOR: case VK_NEXT: case VK_END:
    case VK_LEFT: case VK_UP: case VK_RIGHT: case VK_DOWN:
        break;
    default:
        TCheckBox::KeyDown(Key, Shift);
        return;
    }
    if (!FGrid) return;
    TExStringGrid& grid = *FGrid;
    TLeavingEditor editor;
    editor.Control = this;
    // It writes nothing into the cell: there is nothing to validate.
    editor.Validate = [](bool) { return true; };
    editor.Cancel = [this, &grid] { SetCaption(grid.GetCurrentCell()); };
    editor.EscapeClosesAsAnyKey = false;
    // Every other leaving key closes it where it stands; Up and Down then move the grid.
    editor.ListShown = [] { return true; };
    editor.LeaveList = [&grid](uint16_t& K, TShiftState S) {
        TExStringGridPrivate::of(grid).hideInplaceEdit();
        grid.SetFocus();
        if (K == VK_UP || K == VK_DOWN) TExStringGridPrivate::of(grid).keyDown(K, S);
        // Enter goes on to advance; the grid does not get the others a second time.
        if (K != VK_RETURN) K = 0;
    };
    LeaveCellEditor(grid, Key, Shift, editor);
}

void TGridCheckBox::DoExit() {
    if (FGrid) TExStringGridPrivate::of(*FGrid).hideInplaceEdit();
    TCheckBox::DoExit();
}
