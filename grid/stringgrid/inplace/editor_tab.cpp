#include "grid/stringgrid/inplace/editor_tab.h"

#include "grid/stringgrid/inplace/editor_value.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "platform/system/clipboard.h"

bool HandTabToGrid(TExStringGrid& Grid, TShiftState Shift) {
    if (Grid.Options() & goTabs) {
        TExStringGridPrivate::of(Grid).hideInplaceEdit();
        Grid.SetFocus();
        Grid.TabNavigate(Shift & ssShift);
        return true;
    }
    PostMessage(&Grid, WM_KEYDOWN, VK_TAB, Shift);
    return false;
}

void LeaveCellEditor(TExStringGrid& Grid, uint16_t& Key, TShiftState Shift, const TLeavingEditor& Editor) {
    const bool enter = Key == VK_RETURN;
    if (Key == VK_ESCAPE) {
        // An editor that wrote into the cell as it changed gives the cell its old text back.
        CancelEditorValue(Grid);
        Editor.CloseEdit();
        Grid.SetFocus();
        // Done with: the grid hears the Escape as the cancel's character.
        Key = 0;
        return;
    }
    if (Editor.Commits(Key)) {
        if (Editor.BeforeCommit) Editor.BeforeCommit(Key);
        if (!Editor.Validate(true)) {
            Key = 0;
            Editor.HoldAdvance();
            return;
        }
    }
    if (Key == VK_TAB && Grid.WantsTabFromEditor()) {
        if (!Editor.Validate(false)) {
            Key = 0;
            return;
        }
        if (HandTabToGrid(Grid, Shift)) return;
    }
    if (Editor.ListShown()) {
        Editor.LeaveList(Key, Shift);
    } else if (Key == VK_END) {
        Editor.OwnKeyDown(Key, Shift);
        return;
    }
    Grid.DoneInplaceEdit(Key, Shift);
    const TNavigation& nav = Grid.Navigation();
    if (nav.AdvanceOnEnter && nav.AdvanceAutoEdit) Grid.ShowInplaceEdit();
    Key = 0;
    Editor.OwnKeyDown(Key, Shift);
    // The key-down took the Enter, so no character follows of itself; the editor's key press
    // (OnKeyPress, the combo's OnReturnKey) still hears it once, as the window system posts it.
    if (enter && Editor.Control) PostMessage(Editor.Control, WM_CHAR, '\r', 0);
}

void ClaimEditorKeys(TMessage& m, bool WantsTab) {
    const auto key = static_cast<uint16_t>(m.WParam);
    if (key == VK_RETURN || key == VK_ESCAPE || (key == VK_TAB && WantsTab)) m.Result = 1;
}

void WalkFromEditor(TExStringGrid& Grid, bool Right, const QString& Text) {
    TNavigation& nav = Grid.Navigation();
    const int col = Grid.Col(), row = Grid.Row();
    const int target = Right ? col + Grid.CellSpan(Grid.RealColIndex(col), row).X + 1 : col - 1;
    const bool direct = Right ? col < Grid.ColCount() - Grid.FixedRightCols() - 1 : col > Grid.FixedCols();
    if (direct && Grid.IsControlCell(Grid.RealColIndex(target), row)) {
        if (Grid.ValidateCell(Text)) {
            TExStringGridPrivate::of(Grid).hideInplaceEdit();
            Grid.SetCol(target);
        }
        return;
    }
    Grid.SetFocus();
    const TAdvanceDirection direction = nav.AdvanceDirection();
    nav.SetAdvanceDirection(adLeftRight);
    Grid.AdvanceCell(col, row, true, false, Right, true, true);
    nav.SetAdvanceDirection(direction);
    if (nav.CursorWalkAlwaysEdit) Grid.ShowEditor();
}

bool TextToPaste(TExStringGrid& Grid, TObject* Sender, QString& Pasted) {
    Pasted = Clipboard().AsText();
    bool allow = !Pasted.isEmpty();
    Grid.OnClipboardPaste(Sender, allow);
    if (!allow) return false;
    Grid.OnClipboardBeforePasteCell(Sender, Grid.Col(), Grid.Row(), Pasted, allow);
    return allow;
}
