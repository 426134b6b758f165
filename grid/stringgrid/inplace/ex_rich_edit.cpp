/*
 * A rich edit that the string grid uses both as its in-place editor and as its FRichEdit, whose
 * content size the grid reads. When it is FRichEdit, requestResize only records the size its
 * content needs in FReqWidth and FReqHeight. As the in-place editor, it grows the current row to
 * fit the content while the user types. Losing focus writes the value back through the grid's
 * hideInplaceEdit, unless the grid itself is moving the focus. InplaceRichEdit creates the grid's
 * single in-place instance on first use.
 */
#include "grid/stringgrid/inplace/ex_rich_edit.h"

#include "grid/stringgrid/inplace/editor_value.h"

#include "grid/stringgrid/model/cell_model_records.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"

// FGrid is null when the owner is not a TExStringGrid, and every grid-dependent path below checks
// it first.
TExRichEdit::TExRichEdit(TComponent* AOwner) : TRichEdit(AOwner), FGrid(dynamic_cast<TExStringGrid*>(AOwner)) {}

void TExRichEdit::ReCreate() {
    // Only an existing window is rebuilt; a control without a handle is left to create one when it
    // is first needed.
    if (!HandleAllocated()) return;
    DestroyHandle();
    HandleNeeded();
}

void TExRichEdit::WndProc(TMessage& m) {
    switch (m.Msg) {
    case WM_GETDLGCODE:
        TRichEdit::WndProc(m);
        // Adding DLGC_WANTTAB to the base answer lets Tab reach KeyDown instead of moving the
        // focus by dialog navigation.
        m.Result |= DLGC_WANTTAB;
        return;
    case WM_KILLFOCUS:
        if (FGrid) {
            // While the grid itself changes the focus, the message is swallowed entirely; the base
            // class does not see it either.
            if (TExStringGridPrivate::of(*FGrid).InvokedFocusChange) return;
            // The value reaches its cell before anything else runs: the grid taking the focus
            // back, or a button of the window reading the cells.
            if (FGrid->EditCtrl() == this) TExStringGridPrivate::of(*FGrid).hideInplaceEdit();
        }
        break;
    case CM_TEXTCHANGED:
        TRichEdit::WndProc(m);
        // The resize runs after the base handling, so the text it measures is already the new one.
        requestResize();
        return;
    default:
        break;
    }
    TRichEdit::WndProc(m);
}

void TExRichEdit::setOffset(int Twips) {
    SetSelOffset(Twips);
    // Moving the offset counts as an edit of the value.
    Modified = true;
}

void TExRichEdit::Change() {
    // Set before the base Change, so handlers it runs already see the editor as modified.
    Modified = true;
    TRichEdit::Change();
    // Reported only while this control is the grid's current editor, not when it serves as the
    // measuring FRichEdit.
    if (FGrid && FGrid->EditCtrl() == this) FGrid->OnEditChange(FGrid, FGrid->Col(), FGrid->Row(), Text());
}

void TExRichEdit::KeyDown(uint16_t& Key, TShiftState Shift) {
    TRichEdit::KeyDown(Key, Shift);
    if (!FGrid) return;
    TExStringGrid& grid = *FGrid;
    // Escape leaves the cell as it was.
    if (Key == VK_ESCAPE && grid.EditCtrl() == this) {
        // The editor value is cancelled before the edit closes, and the grid learns of the Escape
        // last; zeroing Key keeps the key from being handled again.
        Modified = false;
        CancelEditorValue(grid);
        grid.DoneInplaceEdit(Key, Shift);
        TellGridEscape(grid);
        Key = 0;
        return;
    }
    // The grid takes the key as if typed to it.
    if (Key == VK_TAB && (grid.Options() & goTabs)) {
        grid.SetFocus();
        grid.Perform(WM_KEYDOWN, Key, Shift);
        // The grid moves its current cell, and the editor then reopens in the new cell.
        grid.ShowInplaceEdit();
        Key = 0;
    } else if ((Key == VK_UP || Key == VK_DOWN) && !grid.WordWrap && !grid.Multilinecells) {
        grid.SetFocus();
        grid.Perform(WM_KEYDOWN, Key, Shift);
        Key = 0;
    }
}

void TExRichEdit::requestResize() {
    if (!FGrid) return;
    TExStringGrid& grid = *FGrid;
    TExStringGridPrivate& p = TExStringGridPrivate::of(grid);
    // The content is laid out in the editor's formatting rectangle, 2 pixels in on each side.
    const TSize need = ContentSize(Width() > 4 ? Width() - 4 : 0);
    if (p.FRichEdit == this) {
        FReqWidth = need.cx;
        FReqHeight = need.cy;
        return;
    }
    // Growing applies only to the visible, unlocked in-place instance, and only while the grid's
    // SizeWhileTyping has Height set.
    if (p.FInplaceRichEdit != this || !grid.SizeWhileTyping().Height || FLocked || !Visible()) return;
    const int a = need.cy;
    const int row = grid.Row();
    // The row only ever grows, and only while it still fits in the grid. For example, content 30
    // high in a row 20 high gives 35 > 20; with the cell's top at 100 and a grid 200 high, 135 <
    // 200, so the editor becomes 39 high and the row 40.
    if (a + 5 > grid.RowHeights(row) && grid.CellRect(grid.Col(), row).Top + a + 5 < grid.Height()) {
        SetHeight(a + 9);
        grid.SetRowHeights(row, a + 10);
        // The grid reports the new height as if the row had been resized.
        grid.OnEndRowSize(&grid, row);
    }
}

TExRichEdit* TExStringGrid::InplaceRichEdit() {
    // Created once and reused for every cell that edits with a rich edit.
    if (!p->FInplaceRichEdit) {
        p->FInplaceRichEdit = new TExRichEdit(this);
        p->FInplaceRichEdit->SetParent(this);
        p->FInplaceRichEdit->SetVisible(false);
        // Selection changes in the editor are forwarded to the grid's handler.
        p->FInplaceRichEdit->OnSelectionChange = [this](TObject* Sender) { RichEditSelectionChanged(Sender); };
    }
    return p->FInplaceRichEdit;
}
