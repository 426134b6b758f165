/*
 * The push-button editor of a grid cell. A press, by releasing the mouse or Space, goes through
 * passThroughEllipsClick: OnEllipsClick may rewrite the caption, and the result is stored as the
 * editor value, marked as changed. The arrow keys are handed to the grid as a full key press, and
 * the button closes in between. Escape, Enter and Tab go through LeaveCellEditor with a validator
 * that always accepts. WM_GETDLGCODE claims the arrows and the editor keys, so they reach KeyDown
 * instead of dialog navigation.
 */
#include "grid/stringgrid/inplace/editor_value.h"
#include "grid/stringgrid/inplace/grid_button.h"

#include "grid/stringgrid/inplace/editor_tab.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"

namespace {
// The four keys that close the button and move the grid, in both KeyDown and WndProc.
bool isArrow(uint16_t Key) { return Key == VK_LEFT || Key == VK_UP || Key == VK_RIGHT || Key == VK_DOWN; }
}  // namespace

TGridButton::TGridButton(TComponent* AOwner) : TButton(AOwner), FGrid(dynamic_cast<TExStringGrid*>(AOwner)) {
    // Every click, also one made with Space, goes to the grid's GridButtonClick.
    OnClick = [this](TObject* Sender) {
        if (FGrid) FGrid->GridButtonClick(Sender);
    };
}

void TGridButton::passThroughEllipsClick() {
    QString s = Caption();
    const TExStringGridPrivate& p = TExStringGridPrivate::of(*FGrid);
    // The caption is passed by reference; the handler's rewrite becomes the new caption.
    FGrid->DoEllipsClick(p.currentCol().Value, p.currentRow().Value, s);
    SetCaption(s);
    // A press is the user's: Escape takes what it wrote back.
    MarkEditorChanged(*FGrid);
    StoreEditorValue(*FGrid, s);
}

void TGridButton::close() {
    SetVisible(false);
    SetEnabled(false);
    TExStringGridPrivate::of(*FGrid).Editing.closeOnCell();
    FGrid->SetFocus();
}

void TGridButton::KeyDown(uint16_t& Key, TShiftState Shift) {
    if (!FGrid) {
        TButton::KeyDown(Key, Shift);
        return;
    }
    TExStringGrid& grid = *FGrid;
    if (isArrow(Key)) {
        // Key is a reference, so its value is copied before the grid gets the key down and the key
        // up around the close.
        const uint16_t key = Key;
        grid.Perform(WM_KEYDOWN, key);
        close();
        grid.Perform(WM_KEYUP, key);
        return;
    }
    if (Key == VK_ESCAPE || Key == VK_RETURN || Key == VK_TAB) {
        // Escape takes back what a press wrote; Enter and Tab leave the cell as from the other
        // editors, rather than pressing a window button or moving out of the grid.
        TLeavingEditor editor;
        editor.Control = this;
        // The value already reached the editor value at each press, so leaving has nothing to
        // check.
        editor.Validate = [](bool) { return true; };
        editor.Reopens = false;
        editor.EscapeClosesAsAnyKey = false;
        LeaveCellEditor(grid, Key, Shift, editor);
        return;
    }
    TButton::KeyDown(Key, Shift);
}

void TGridButton::KeyUp(uint16_t& Key, TShiftState Shift) {
    // Only the Space release acts; other key ups are dropped, and the base class never sees them
    // either.
    if (Key != VK_SPACE) return;
    TButton::KeyUp(Key, Shift);
    if (!FGrid) return;
    passThroughEllipsClick();
    // The focus comes back and the button repaints with the caption OnEllipsClick returned.
    SetFocus();
    Invalidate();
}

void TGridButton::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TButton::MouseUp(Button, Shift, X, Y);
    // Only a left-button release counts, and only while the button sits on its grid.
    if (Button == mbLeft && FGrid && Parent() == FGrid) passThroughEllipsClick();
}

void TGridButton::DoExit() {
    // The value is written back before the base DoExit runs the exit handlers.
    if (FGrid) TExStringGridPrivate::of(*FGrid).hideInplaceEdit();
    TButton::DoExit();
}

void TGridButton::WndProc(TMessage& m) {
    TButton::WndProc(m);
    if (m.Msg != WM_GETDLGCODE || !FGrid) return;
    // A result of 1, DLGC_WANTARROWS, replaces whatever the base answered, so arrows reach
    // KeyDown.
    if (isArrow(static_cast<uint16_t>(m.WParam))) m.Result = 1;
    else ClaimEditorKeys(m, *FGrid);
}
