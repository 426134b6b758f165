// Clicks and focus changes keep the snapshot of the current cell and the edit consistent.
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "platform/controls/inplace_edit.h"

void TExStringGrid::Click() {
    TBaseGrid::Click();
    p->FEntered = false;
    SaveCellState(Col(), Row());
}

void TExStringGrid::DoEnter() {
    // An editor control is handing the focus back.
    if (p->FBlockFocus) return;
    // The focus coming back from the grid's own editor is no entry into the grid: an edit whose
    // value still waits for validation is validated by the move that follows (a press on
    // another cell, which a refused value stops) against the snapshot the edit began with.
    if (p->Editing.AwaitsValidation) {
        TBaseGrid::DoEnter();
        return;
    }
    struct Snapshot {
        TExStringGrid& grid;
        ~Snapshot() { grid.SaveCellState(grid.Col(), grid.Row()); }
    } snapshot{*this};
    TBaseGrid::DoEnter();
    // An edit still open is validated once its value is committed, not before; one being put
    // away is validated by what puts it away.
    if (p->Editing.onCell() || p->FPuttingEditAway) return;
    if ((Options() & goEditing) || p->MouseActions->RangeSelectAndEdit) SelectCell(Col(), Row());
}

void TExStringGrid::DoExit() {
    if (p->FBlockKill) return;
    if (p->FSelChange && p->MouseActions->DisjunctRowSelect()) UpdateRowSelect(false);
    p->FSelChange = false;
    TBaseGrid::DoExit();
}

// Whether the current cell lies in the scrolled part in view.
static bool currentInView(TExStringGrid& Grid) {
    return Grid.Col() >= Grid.LeftCol() && Grid.Col() < Grid.LeftCol() + Grid.VisibleColCount() &&
           Grid.Row() >= Grid.TopRow() && Grid.Row() < Grid.TopRow() + Grid.VisibleRowCount();
}

bool TExStringGridPrivate::FocusMessage(TMessage& Message) {
    if (Message.Msg == WM_KILLFOCUS) {
        // An editor control is being hidden: the grid does not lose its edit.
        if (FBlockKill) {
            Message.Result = 1;
            return true;
        }
        q.TBaseGrid::WndProc(Message);
        if (isMergedCell(currentCol(), currentRow())) repaintCell(currentShownCol(), currentRow());
        // A form button held down in a cell is let go: the release will never come here.
        htmlButtonRelease();
        return true;
    }
    if (Message.Msg != WM_SETFOCUS) return false;
    if (InvokedFocusChange) {
        InvokedFocusChange = false;
        return true;
    }
    q.TBaseGrid::WndProc(Message);
    if (hasCheckBox(currentCol(), currentRow())) return true;
    TNavigation& nav = *Navigation;
    const bool moving = q.GridState() == gsRowMoving || q.GridState() == gsColMoving;
    auto mayEdit = [this]() { return canEditCell(currentCol(), currentRow()) && currentInView(q); };
    if (TInplaceEdit* textEditor = q.InplaceEditor()) {
        auto* from = reinterpret_cast<TWinControl*>(Message.WParam);
        if (from != textEditor && !moving && nav.AlwaysEdit && EditControl == edNormal && mayEdit()) {
            q.ShowInplaceEdit();
            Message.Result = 0;
            return true;
        }
    } else if (nav.AlwaysEdit && mayEdit() && !MouseActions->DirectEdit && !ControlLook->DropDownAlwaysVisible &&
               hasComboBox(currentCol(), currentRow())) {
        q.ShowInplaceEdit();
    }
    if (isMergedCell(currentCol(), currentRow())) repaintCell(currentShownCol(), currentRow());
    return true;
}
