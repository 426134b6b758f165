// An editor control closed by one of its exit keys hands the key to the grid.
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "platform/core/at_scope_end.h"

void TExStringGrid::DoneInplaceEdit(uint16_t& Key, TShiftState Shift) {
    {
        // The focus held back, and AlwaysEdit off for the move, while the key is handed on:
        // both come back however a handler on the way ends.
        p->FBlockFocus = true;
        const AtScopeEnd unblock{[this] { p->FBlockFocus = false; }};
        p->Editing.AwaitsValidation = false;
        HideInplaceEdit();
        const bool stepped = p->Navigation->AppendOnArrowDown && Key == VK_DOWN && p->IsLastNormalRow() && p->appendedByDown();
        if (stepped) {
            uint16_t key = Key;
            OnKeyDown(this, key, Shift);
        } else if (Key == VK_TAB || Key == VK_LEFT || Key == VK_UP || Key == VK_RIGHT || Key == VK_DOWN) {
            KeyDown(Key, Shift);
        }
        const auto held = HeldForScope(Navigation().AlwaysEdit, false);
        SetFocus();
        // The move alone: an editor that opens again on the cell reached does so itself, after
        // this (LeaveCellEditor).
        if (Key == VK_RETURN) AdvanceCell(Col(), Row(), {.Then = TAfterAdvance::Nothing});
    }
    // Escape closed the editor: it is done with, and no Escape character follows.
    if (Key == VK_ESCAPE) Key = 0;
}
