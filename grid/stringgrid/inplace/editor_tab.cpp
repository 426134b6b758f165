#include "grid/stringgrid/inplace/editor_tab.h"

#include "grid/stringgrid/inplace/editor_value.h"
#include "grid/stringgrid/input/shown_cell_span.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "grid/stringgrid/model/shown_fixed_columns.h"
#include "platform/system/clipboard.h"

bool HandTabToGrid(TExStringGrid& Grid, TShiftState Shift) {
    if (Grid.Options() & goTabs) {
        TExStringGridPrivate::of(Grid).hideInplaceEdit();
        Grid.SetFocus();
        Grid.TabNavigate(Shift & ssShift);
        return true;
    }
    return false;
}

bool CommitKey(uint16_t Key) { return Key == VK_TAB || Key == VK_RETURN || Key == VK_UP || Key == VK_DOWN; }

namespace {

// The character of a key that left an editor, heard once by the grid's OnKeyPress: from the
// editor when it reports its keys, else from the grid.
void hearLeavingKey(TExStringGrid& Grid, const TLeavingEditor& Editor, QChar Ch) {
    if (Editor.HearsItsKeys && Editor.HearKey) {
        Editor.HearKey(Ch);
        return;
    }
    QChar key = Ch;
    Grid.OnKeyPress(Editor.HearsItsKeys ? static_cast<TObject*>(Editor.Control) : &Grid, key);
}

}  // namespace

void LeaveCellEditor(TExStringGrid& Grid, uint16_t& Key, TShiftState Shift, const TLeavingEditor& Editor) {
    // A Tab the grid does not take leaves no cell: the editor's own key-down sees it, and the
    // window moves the focus on.
    if (Key == VK_TAB && !Grid.WantsTabFromEditor()) {
        if (Editor.OwnKeyDown) Editor.OwnKeyDown(Key, Shift);
        return;
    }
    const bool enter = Key == VK_RETURN;
    if (Key == VK_ESCAPE) {
        if (Editor.Cancel) Editor.Cancel();
        // An editor that wrote into the cell as it changed gives the cell its old text back; the
        // Escape is heard as the cancel's character.
        CancelEditorValue(Grid);
        if (Editor.HearsItsKeys) hearLeavingKey(Grid, Editor, QChar(0x1B));
        Key = 0;
        if (Editor.EscapeClosesAsAnyKey) {
            Grid.DoneInplaceEdit(Key, Shift);
        } else {
            TExStringGridPrivate::of(Grid).hideInplaceEdit();
            Grid.SetFocus();
        }
        if (!Editor.HearsItsKeys) TellGridEscape(Grid);
        return;
    }
    const bool commits = Editor.Commits && Editor.Commits(Key);
    bool tabToGrid = false;
    if (commits) {
        if (Editor.BeforeCommit) Editor.BeforeCommit(Key);
        if (!Editor.Validate(true)) {
            Key = 0;
            if (Editor.HoldAdvance) Editor.HoldAdvance();
            return;
        }
    }
    if (Key == VK_TAB) {
        if (!commits && !Editor.Validate(false)) {
            Key = 0;
            return;
        }
        if (HandTabToGrid(Grid, Shift)) {
            Key = 0;
            return;
        }
        tabToGrid = true;
    }
    if (Editor.ListShown && Editor.ListShown()) {
        Editor.LeaveList(Key, Shift);
    } else if (Key == VK_END && Editor.EndStays) {
        Editor.OwnKeyDown(Key, Shift);
        return;
    }
    Grid.DoneInplaceEdit(Key, Shift);
    const TNavigation& nav = Grid.Navigation();
    if (Editor.Reopens && nav.AdvanceOnEnter && nav.AdvanceAutoEdit) Grid.ShowInplaceEdit();
    Key = 0;
    if (Editor.OwnKeyDown) Editor.OwnKeyDown(Key, Shift);
    // The key-down took the Enter, so no character follows of itself.
    if (enter) hearLeavingKey(Grid, Editor, QChar('\r'));
    // Once the edit has ended, and at once, not posted: keys typed in one burst behind the Tab
    // are queued already and go where it moves the focus.
    if (tabToGrid) Grid.Perform(WM_KEYDOWN, VK_TAB, Shift);
}

void ClaimEditorTab(TMessage& m, TExStringGrid& Grid) {
    if (m.WParam == VK_TAB) m.Result = Grid.WantsTabFromEditor() ? 1 : 0;
}

void ClaimEditorKeys(TMessage& m, TExStringGrid& Grid) {
    if (m.WParam == VK_RETURN || m.WParam == VK_ESCAPE) m.Result = 1;
    ClaimEditorTab(m, Grid);
}

bool WalksForward(const TExStringGrid& Grid, bool Right) { return Right != Grid.UseRightToLeftAlignment(); }

bool WalkIntoControlCell(TExStringGrid& Grid, bool Forward) {
    TExStringGridPrivate& d = TExStringGridPrivate::of(Grid);
    const int col = Grid.Col(), row = Grid.Row();
    const TShownCol target = Forward ? ShownColAfterCell(Grid, TShownCol(col), TShownRow(row)) : TShownCol(col) - 1;
    // Forward, the column after the cell's range must still be a normal one: a range that ends at
    // the last normal column has none after it, even beside a fixed column at the right.
    const bool direct = Forward ? target.Value < Grid.ColCount() - VisibleFixedRightCols(Grid) : col > Grid.FixedCols();
    if (!direct || !Grid.IsControlCell(d.real(target).Value, row)) return false;
    d.hideInplaceEdit();
    Grid.SetCol(target.Value);
    // With range select on, the column alone may stop inside a range merged down: the walk lands
    // where the range stands, as the arrows do.
    if (const TExStringGridPrivate::TShownRange range = d.currentRange(); !range.startsAt(d.currentShownCol(), d.currentRow()))
        Grid.FocusCell(range.Left.Value, range.Top.Value);
    // The rows picked one by one follow, as after every other walk.
    if (Grid.MouseActions().DisjunctRowSelect()) d.selectOnly(d.currentRow());
    return true;
}

void WalkFromEditor(TExStringGrid& Grid, bool Right, const std::function<bool()>& Validate) {
    // A refused value keeps the edit on its cell, as for every key that leaves the editor.
    if (!Validate()) return;
    TNavigation& nav = Grid.Navigation();
    const int col = Grid.Col(), row = Grid.Row();
    const bool forward = WalksForward(Grid, Right);
    if (WalkIntoControlCell(Grid, forward)) return;
    Grid.SetFocus();
    const TAdvanceDirection direction = nav.AdvanceDirection();
    nav.SetAdvanceDirection(adLeftRight);
    Grid.AdvanceCell(col, row, {.Forward = forward, .ByTab = true, .Then = TAfterAdvance::AutoEdit});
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
