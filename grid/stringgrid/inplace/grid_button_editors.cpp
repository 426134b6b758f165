/*
 * The grid's edit-with-button editors (TGridEditBtn) and value-and-unit editors
 * (TGridUnitEditBtn). A typed character goes through typed, which maps the grid's current editor
 * kind to a text kind and asks FilterTypedChar whether to type, drop or beep. A leaving key goes
 * through LeaveCellEditor with a validator that writes the value through ValidateEditorValue; on a
 * refusal, the editor stays open with a corrected text. The button click passes the text through
 * the grid's DoEllipsClick. TGridEditBtn also writes each change into the cell, pastes from the
 * clipboard, completes from the lookup items, and walks to a neighbour cell with Left or Right at
 * the text's ends.
 */
#include "grid/stringgrid/inplace/editor_value.h"
#include "grid/stringgrid/inplace/grid_button_editors.h"

#include "grid/stringgrid/inplace/typing_filter.h"
#include "grid/stringgrid/inplace/editor_tab.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "platform/controls/keyboard.h"
#include "platform/controls/message_beep.h"
#include "platform/system/regional.h"

namespace {

// The keys that end the edit of a cell. Left and Right are not among them: they move the caret and
// can only walk to a neighbour cell, in KeyUp.
bool leavingKey(uint16_t Key) {
    switch (Key) {
    case VK_TAB: case VK_RETURN: case VK_ESCAPE: case VK_PRIOR: case VK_NEXT: case VK_UP: case VK_DOWN: return true;
    default: return false;
    }
}

// The text kind whose typing rule an editor kind follows; edNone types nothing, edNormal
// everything.
TEditorType typingKind(TEditorType Kind) {
    switch (Kind) {
    case edEditBtn: case edMaskEditBtn: case edUnitEditBtn: return edNormal;
    case edNumericEditBtn: case edNumericUnitEditBtn: return edNumeric;
    case edFloatEditBtn: case edFloatUnitEditBtn: return edFloat;
    default: return edNone;
    }
}

// Whether the character typed into an editor of the grid's current kind reaches the edit.
bool typed(TExStringGrid& Grid, TCustomEdit& Edit, QChar& Key) {
    // The kind is read from the grid, not from the edit that receives the character.
    const TEditorType kind = typingKind(Grid.EditControl());
    if (kind == edNone) return false;
    if (kind == edNormal) return true;
    // GetKeyState is negative while Ctrl is held down, and the filter is told so; a float editor
    // then lets a character typed with Ctrl through.
    const TTypedEdit edit{Edit.Text(), Edit.SelStart(), Edit.SelLength(), GetKeyState(VK_CONTROL) < 0};
    // The separators follow the regional settings, so the decimal point a float accepts depends on
    // the locale.
    const TTypingRules rules{Grid.ValidChars, Grid.ValidCharSet, FormatSettings.DecimalSeparator,
                             FormatSettings.ThousandSeparator};
    switch (FilterTypedChar(kind, Key, edit, rules)) {
    // A beep refuses the character audibly; tyDrop drops it silently.
    case tyBeep: MessageBeep(0); return false;
    case tyDrop: return false;
    case tyType: return true;
    }
    // A result outside the three cases types nothing.
    return false;
}

}  // namespace

// ---- TGridEditBtn

TGridEditBtn::TGridEditBtn(TComponent* AOwner) : TAsgEditBtn(AOwner), FGrid(dynamic_cast<TExStringGrid*>(AOwner)) {}

void TGridEditBtn::ClickButton(TObject* Sender) {
    // The base click runs first; the text then goes through OnEllipsClick, and its answer replaces
    // the text.
    TAsgEditBtn::ClickButton(Sender);
    if (!FGrid) return;
    QString s = Text();
    const TExStringGridPrivate& p = TExStringGridPrivate::of(*FGrid);
    FGrid->DoEllipsClick(p.currentCol().Value, p.currentRow().Value, s);
    SetText(s);
    // The new text is left fully selected; for "<1:1>", SelLength is 5.
    SelectAll();
    Invalidate();
    // With StopEditAfterClick, hideInplaceEdit writes the answer into the cell and closes the
    // editor.
    if (StopEditAfterClick) {
        TExStringGridPrivate::of(*FGrid).hideInplaceEdit();
        FGrid->SetFocus();
    }
}

bool TGridEditBtn::validate() {
    TExStringGrid& grid = *FGrid;
    // A text the user left as loaded (a mask's rendering of a cell that does not fit it) is
    // not written, nor shown again once accepted; a refused one shows the validator's text.
    const bool changed = EditorChanged(grid);
    const bool valid = ValidateEditorValue(grid, Text());
    // FNewCellText holds the validator's text. For example, a handler that refuses "bad" and sets
    // "fix me" leaves "fix me" in the editor.
    if (changed || !valid) SetText(TExStringGridPrivate::of(grid).FNewCellText);
    return valid;
}

void TGridEditBtn::KeyDown(uint16_t& Key, TShiftState Shift) {
    if (!FGrid) {
        TAsgEditBtn::KeyDown(Key, Shift);
        return;
    }
    TExStringGrid& grid = *FGrid;
    const bool leaving = leavingKey(Key);
    // The grid's OnKeyDown sees only non-leaving keys; a leaving key goes to this control's own
    // OnKeyDown below.
    if (!leaving) grid.OnKeyDown(&grid, Key, Shift);
    // Backspace and Delete turn off WorkMode, so complete does not put back what the user just
    // deleted.
    WorkMode = Key != VK_BACK && Key != VK_DELETE;
    // The caret position before the key moves; KeyUp needs it to tell whether Left started at
    // position 0.
    FSelKeyDown = SelStart();
    // With Ctrl held, even a leaving key stays with the edit.
    if ((Shift & ssCtrl) || !leaving) {
        TAsgEditBtn::KeyDown(Key, Shift);
        return;
    }
    OnKeyDown(this, Key, Shift);
    const TEditorType kind = grid.EditControl();
    TLeavingEditor editor;
    editor.Control = this;
    editor.Commits = CommitKey;
    editor.Validate = [this, &grid, kind](bool) {
        if (validate()) return true;
        SelectAll();
        Invalidate();
        // On a refusal, the grid's editor kind is set back to the one held before the leave began,
        // so the same editor stays in charge.
        TExStringGridPrivate::of(grid).EditControl = kind;
        return false;
    };
    editor.Reopens = false;
    LeaveCellEditor(grid, Key, Shift, editor);
}

void TGridEditBtn::KeyUp(uint16_t& Key, TShiftState Shift) {
    if (!FGrid) {
        TAsgEditBtn::KeyUp(Key, Shift);
        return;
    }
    FGrid->OnKeyUp(FGrid, Key, Shift);
    // A walk needs no modifier and no selection. For example, on "1:1" with the caret at 3, Right
    // walks; with the caret at 1, it only moves the caret.
    const bool plain = !(Shift & (ssShift | ssCtrl | ssAlt)) && SelLength() == 0;
    const bool left = Key == VK_LEFT && FSelKeyDown == 0;
    const bool right = Key == VK_RIGHT && SelStart() == Text().size();
    if (plain && (left || right) && FGrid->Navigation().CursorWalkEditor) {
        Key = 0;
        // The walk writes the value through the same validate as a leaving key.
        WalkFromEditor(*FGrid, right, [this] { return validate(); });
        return;
    }
    // Enter skips the base key up; completion is tried after every key up that does not walk.
    if (Key != VK_RETURN) TAsgEditBtn::KeyUp(Key, Shift);
    complete();
}

// The clipboard's text replaces the selection or goes in at the caret, as the grid's paste
// events allow, without a length limit or a check by kind.
void TGridEditBtn::paste() {
    TExStringGrid& grid = *FGrid;
    QString pasted;
    // The grid's paste events may refuse the paste or rewrite its text; a refusal leaves the
    // editor as it was.
    if (!TextToPaste(grid, this, pasted)) return;
    pasted = StripFinalLineBreak(pasted);
    QString text = Text();
    const int start = SelStart();
    const bool selection = SelLength() > 0;
    // Worked example: "12" with the caret at 1 and clipboard text "3-4" (after the line break is
    // stripped) gives "13-42" with the caret at 4; "9" over the selection 0..2 of "13-42" gives
    // "9-42" with "9" selected.
    text.replace(start, SelLength(), pasted);
    SetText(text);
    // The cell takes the pasted text at once.
    grid.SetCurrentEditText(Text());
    SetSelStart(selection ? start : start + static_cast<int>(pasted.size()));
    SetSelLength(selection ? static_cast<int>(pasted.size()) : 0);
}

void TGridEditBtn::complete() {
    // Completion needs WorkMode, a grid with Lookup on and no selection; the prefix is the text
    // before the caret.
    if (!WorkMode || !FGrid->Lookup || SelLength() > 0) return;
    const QString prefix = Text().left(SelStart());
    if (prefix.isEmpty()) return;
    QString completed;
    // A negative result means no lookup item completes the prefix.
    if (FindCompletion(FGrid->LookupItems().ToStringList(), prefix, FGrid->LookupCaseSensitive, completed) < 0) return;
    SetText(completed);
    SetSelStart(static_cast<int>(prefix.size()));
    // The completed tail is selected, so typing goes on over it. For example, prefix "ab"
    // completed to "abcd" selects from 2, length 2.
    SetSelLength(static_cast<int>(completed.size() - prefix.size()));
}

void TGridEditBtn::KeyPress(QChar& Key) {
    if (!FGrid) {
        TAsgEditBtn::KeyPress(Key);
        return;
    }
    FGrid->OnKeyPress(FGrid, Key);
    // Tab and Enter are never typed: as keys they were handled in KeyDown.
    if (Key == QChar('\t') || Key == QChar('\r') || !typed(*FGrid, *this, Key)) {
        Key = QChar();
        return;
    }
    TAsgEditBtn::KeyPress(Key);
}

void TGridEditBtn::Change() {
    TAsgEditBtn::Change();
    if (!FGrid || FGrid->EditCtrl() != this) return;
    FGrid->OnEditChange(FGrid, FGrid->Col(), FGrid->Row(), Text());
    // The cell follows what the user types.
    EditorControlChanged(*FGrid, MaskedText());
}

void TGridEditBtn::DblClick() {
    TAsgEditBtn::DblClick();
    if (FGrid) FGrid->OnDblClickCell(FGrid, FGrid->Row(), FGrid->Col());
}

void TGridEditBtn::DoExit() {
    if (FGrid) TExStringGridPrivate::of(*FGrid).hideInplaceEdit();
    TAsgEditBtn::DoExit();
}

void TGridEditBtn::WndProc(TMessage& m) {
    if (FGrid && m.Msg == WM_PASTE) {
        // A paste is swallowed, not passed to the base, when the editor is disabled or read-only.
        if (EditorEnabled && !ReadOnly()) paste();
        return;
    }
    if (FGrid && m.Msg == WM_GETDLGCODE) {
        TAsgEditBtn::WndProc(m);
        // ClaimEditorKeys runs after the base answer, so it adjusts that answer rather than being
        // overwritten by it.
        ClaimEditorKeys(m, *FGrid);
        return;
    }
    TAsgEditBtn::WndProc(m);
}

// ---- TGridUnitEditBtn

TGridUnitEditBtn::TGridUnitEditBtn(TComponent* AOwner)
    : TAsgUnitEditBtn(AOwner), FGrid(dynamic_cast<TExStringGrid*>(AOwner)) {
    // The grid tells the unit with the column as shown.
    OnUnitChanged = [this](TObject* Sender, const QString&) {
        if (FGrid) FGrid->UnitEditChanged(Sender);
    };
}

void TGridUnitEditBtn::ClickButton(TObject* Sender) {
    if (!FGrid) {
        TAsgUnitEditBtn::ClickButton(Sender);
        return;
    }
    // Here the base click is skipped, and there is no StopEditAfterClick: the editor always stays
    // open.
    QString s = Text();
    const TExStringGridPrivate& p = TExStringGridPrivate::of(*FGrid);
    FGrid->DoEllipsClick(p.currentCol().Value, p.currentRow().Value, s);
    SetText(s);
    SelectAll();
    Invalidate();
}

void TGridUnitEditBtn::KeyDown(uint16_t& Key, TShiftState Shift) {
    if (!FGrid || !leavingKey(Key)) {
        TAsgUnitEditBtn::KeyDown(Key, Shift);
        return;
    }
    TExStringGrid& grid = *FGrid;
    TLeavingEditor editor;
    editor.Control = this;
    editor.Commits = CommitKey;
    // A value the user left as loaded is not written; refused, it keeps the editor open as a
    // changed one does.
    editor.Validate = [this, &grid](bool) {
        // TextAndUnit joins the value and the unit, for example "50" and "mm" into "50mm".
        const bool changed = EditorChanged(grid);
        if (!ValidateEditorValue(grid, TextAndUnit())) {
            SetText(grid.GetCurrentCell());
            return false;
        }
        // An accepted changed value is split again from what the cell now holds.
        if (changed) SetTextAndUnit(grid.GetCurrentCell());
        return true;
    };
    LeaveCellEditor(grid, Key, Shift, editor);
}

void TGridUnitEditBtn::KeyPress(QChar& Key) {
    if (!FGrid) {
        TAsgUnitEditBtn::KeyPress(Key);
        return;
    }
    // Unlike TGridEditBtn, this editor passes Tab on to the base and does not report the key to
    // the grid's OnKeyPress.
    if (Key == QChar('\r') || (Key != QChar('\t') && !typed(*FGrid, *this, Key))) {
        Key = QChar();
        return;
    }
    TAsgUnitEditBtn::KeyPress(Key);
}

void TGridUnitEditBtn::DoExit() {
    if (FGrid) TExStringGridPrivate::of(*FGrid).hideInplaceEdit();
    TAsgUnitEditBtn::DoExit();
}

void TGridUnitEditBtn::WndProc(TMessage& m) {
    if (FGrid && m.Msg == WM_GETDLGCODE) {
        TAsgUnitEditBtn::WndProc(m);
        ClaimEditorKeys(m, *FGrid);
        return;
    }
    TAsgUnitEditBtn::WndProc(m);
}
