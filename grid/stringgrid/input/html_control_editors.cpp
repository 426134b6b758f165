// The editors of form controls in cells, and how the grid opens and closes them.
#include "grid/stringgrid/input/html_control_editors.h"

#include "grid/foundation/grid_options.h"
#include "grid/foundation/html_controls.h"
#include "grid/foundation/html_renderer.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "platform/core/string_list.h"

namespace {

// Enter and Tab typed in a form control's editor are the grid's that opened it.
bool gridTakesKey(TWinControl& Editor, QChar& Key) {
    // The editor's parent is the grid that StartControlEdit set. If the parent is not a
    // TExStringGrid, the key is not taken and goes on to the box's own key press.
    auto* grid = dynamic_cast<TExStringGrid*>(Editor.Parent());
    return grid && TExStringGridPrivate::of(*grid).ControlEditKey(Editor, Key);
}

}  // namespace

// The box starts hidden. StartControlEdit places it over a cell's control and shows it.
TControlEdit::TControlEdit(TComponent* AOwner) : TCustomMaskEdit(AOwner) { SetVisible(false); }

void TControlEdit::WndProc(TMessage& m) {
    // Tab stays with the box; Enter is left to its key press.
    if (m.Msg == WM_GETDLGCODE && (m.WParam == VK_TAB || m.WParam == VK_RETURN)) {
        m.Result = m.WParam == VK_TAB ? int(DLGC_WANTTAB) : 0;
        return;
    }
    // Other messages, and WM_GETDLGCODE for any other key, get the mask edit's usual handling.
    TCustomMaskEdit::WndProc(m);
}

void TControlEdit::KeyPress(QChar& Key) {
    // When the grid takes Enter or Tab, the key has already been cleared, so the mask edit never
    // sees it. Every other key goes on.
    if (gridTakesKey(*this, Key)) return;
    TCustomMaskEdit::KeyPress(Key);
}

TControlCombo::TControlCombo(TComponent* AOwner) : TAsgComboBox(AOwner) { SetVisible(false); }

void TControlCombo::WndProc(TMessage& m) {
    // Unlike the text box, the combo claims only Tab. Enter's WM_GETDLGCODE goes to TAsgComboBox.
    if (m.Msg == WM_GETDLGCODE && m.WParam == VK_TAB) {
        m.Result = DLGC_WANTTAB;
        return;
    }
    TAsgComboBox::WndProc(m);
}

void TControlCombo::KeyPress(QChar& Key) {
    if (gridTakesKey(*this, Key)) return;
    TAsgComboBox::KeyPress(Key);
}

TControlEdit* TExStringGridPrivate::ControlEdit() {
    // The box is made once, owned by the grid, and reused for every text-type control. Its OnExit
    // is wired only here.
    if (!FEditControl) {
        FEditControl = new TControlEdit(&q);
        FEditControl->OnExit = [this](TObject* Sender) { ControlEditExit(Sender); };
    }
    return FEditControl;
}

TControlCombo* TExStringGridPrivate::ControlCombo() {
    // The combo is also made once. OnSelect passes each selection on to the grid's
    // OnControlComboSelect.
    if (!FComboControl) {
        FComboControl = new TControlCombo(&q);
        FComboControl->OnExit = [this](TObject* Sender) { ControlEditExit(Sender); };
        FComboControl->OnSelect = [this](TObject* Sender) { ControlComboSelect(Sender); };
    }
    return FComboControl;
}

bool TExStringGridPrivate::ControlEditKey(TWinControl& Editor, QChar& Key) {
    // Only Enter and Tab are handled. Key is then cleared so the box's own key press has nothing
    // left to do.
    if (Key != QChar('\r') && Key != QChar('\t')) return false;
    const bool tab = Key == QChar('\t');
    Key = QChar();
    // The id and cell are copied before the exit handler runs, so the code below works from the
    // control that was being edited.
    const QString id = FCtrlID;
    const TPoint cell = FCtrlXY;
    // This is the same exit path as losing focus. If Editing.FormControl is still true afterwards
    // (for example, a masked value was refused and the box kept focus), the key is swallowed and
    // nothing moves.
    Editor.OnExit(&Editor);
    if (Editing.FormControl) return true;
    if (!tab) {
        if (q.CanFocus()) q.SetFocus();
    } else if (q.Navigation().AdvanceAuto()) {
        q.AdvanceCell(q.Col(), q.Row(), {.ByTab = true, .Then = TAfterAdvance::OpenControlCell});
    } else {
        // cell.X is a real column. EditNextHTMLControl expects a shown column and converts it back
        // to real.
        EditNextHTMLControl(shown(TRealCol(cell.X)).Value, cell.Y, id);
    }
    return true;
}

void TExStringGridPrivate::StartControlEdit(const QString& CellText, const QString& CtrlType, int ARow, int RealCol,
                                            int /*ACol*/, TRect CtrlRect, const QString& CtrlValue,
                                            const QString& CtrlID) {
    const bool textBox = CtrlType == "EDIT" || CtrlType == "PASSWORD" || CtrlType == "MASK";
    // Other control types return here and leave the grid's control state untouched.
    if (!textBox && CtrlType != "COMBO") return;
    // FCtrlXY holds the real column. ControlEditExit reads and writes the cell through it.
    FCtrlXY = {RealCol, ARow};
    FCtrlID = CtrlID;
    FCtrlType = CtrlType;
    // This must be true before the box takes focus, because ControlEditExit returns at once while
    // it is false.
    Editing.FormControl = true;
    if (textBox) {
        TControlEdit& edit = *ControlEdit();
        edit.SetWidth(0);
        edit.SetPasswordChar(CtrlType == "PASSWORD" ? QChar('*') : QChar());
        edit.SetEditMask(CtrlType == "MASK" ? GetHTMLControlProp(CellText, CtrlID) : QString());
        edit.SetText(CtrlValue);
        FCtrlValue = CtrlValue;
        // FCtrlShown is the text as the mask displays it. ControlEditExit compares against it to
        // tell an untouched box from an edited one.
        FCtrlShown = edit.Text();
        edit.SetBorderStyle(bsNone);
        edit.SetParent(&q);
        edit.SetBounds(CtrlRect.Left + 1, CtrlRect.Top + 8, CtrlRect.Width() - 4, 14);
        // The maximum length is read from the cell's HTML for this control.
        edit.MaxLength = GetHTMLControlMaxLen(CellText, CtrlID);
        edit.Show();
        edit.SetFocus();
        return;
    }
    TControlCombo& combo = *ControlCombo();
    combo.SetWidth(0);
    combo.SetIsWinXP(FIsWinXP);
    combo.SetFlat(false);
    combo.SetParent(&q);
    combo.SetBounds(CtrlRect.Left - 1, CtrlRect.Top + 4, CtrlRect.Width(), combo.Height());
    bool editable = true;
    int dropCount = 8;
    TStringList values;
    // The handler fills the values and may change editable and dropCount. Without changes, the
    // combo is editable and shows 8 items.
    q.OnControlComboList(&q, ARow, RealCol, CtrlID, CtrlType, CtrlValue, &values, editable, dropCount);
    combo.SetItems(values.ToStringList());
    combo.SetStyle(editable ? csDropDown : csDropDownList);
    // indexOf gives -1 for a value not in the list, which selects no item. An editable combo still
    // shows the value through SetText.
    combo.SetItemIndex(static_cast<int>(combo.Items().indexOf(CtrlValue)));
    if (editable) combo.SetText(CtrlValue);
    combo.DropDownCount = dropCount;
    // The height covers dropCount items plus two more item heights. For example, 8 items of 16
    // pixels give 160.
    combo.SetHeight(combo.ItemHeight() * (dropCount + 2));
    combo.MaxLength = GetHTMLControlMaxLen(CellText, CtrlID);
    combo.Show();
    combo.SetFocus();
    combo.SetDroppedDown(true);
}

// This runs when either box loses focus, from ControlEditKey on Enter or Tab, and from
// endFormControlEdit. A null Sender is accepted.
void TExStringGridPrivate::ControlEditExit(TObject* Sender) {
    if (!Editing.FormControl) return;
    const TPoint cell = FCtrlXY;
    const bool combo = FCtrlType == "COMBO";
    // The box Tab left hears that it lost the keyboard only once the next control's box took
    // it: that box is not the one it leaves.
    TWinControl* editor = combo ? static_cast<TWinControl*>(ControlCombo()) : ControlEdit();
    if (Sender && Sender != editor) return;
    // An unchanged box leaves the cell as it was; a masked value the user left with a required
    // place empty is not taken, and the box stays.
    const bool unchanged = !combo && ControlEdit()->Text() == FCtrlShown;
    if (!combo && !unchanged && !ControlEdit()->ValidateEdit()) {
        if (ControlEdit()->CanFocus()) ControlEdit()->SetFocus();
        return;
    }
    Editing.FormControl = false;
    // An untouched text box reports the original FCtrlValue, not the mask's rendering of it.
    const QString value = combo ? ControlCombo()->Text() : unchanged ? FCtrlValue : ControlEdit()->MaskedText();
    QString text = q.GetCellEx(cell.X, cell.Y);
    // The cell is rewritten only if it was changed and SetHTMLControlValue reports that it updated
    // the control's value in the cell's HTML.
    if (!unchanged && SetHTMLControlValue(text, FCtrlID, value)) q.SetCellEx(cell.X, cell.Y, text);
    editor->Hide();
    // The event fires even for an unchanged box, carrying the kept value.
    q.OnControlEditDone(&q, cell.Y, cell.X, FCtrlID, FCtrlType, value);
    FCtrlType.clear();
}

// The grid ends the edit itself (its view scrolled away from the box): the keyboard the box held
// comes back to the grid.
void TExStringGridPrivate::endFormControlEdit() {
    if (!Editing.FormControl) return;
    TWinControl* editor = FCtrlType == "COMBO" ? static_cast<TWinControl*>(ControlCombo()) : ControlEdit();
    // Focus is read before the exit, since hiding the box moves it.
    const bool hadKeyboard = editor->Focused();
    ControlEditExit(editor);
    // The grid takes focus only if the edit really closed and the box had the keyboard.
    if (!Editing.FormControl && hadKeyboard && q.CanFocus()) q.SetFocus();
}

void TExStringGridPrivate::ControlComboSelect(TObject* /*Sender*/) {
    if (!q.OnControlComboSelect) return;
    const TControlCombo& combo = *ControlCombo();
    // If no item is selected, ItemIndex is -1 and QList::value returns an empty string.
    q.OnControlComboSelect(&q, FCtrlXY.Y, FCtrlXY.X, combo.ItemIndex(), FCtrlID,
                           combo.Items().value(combo.ItemIndex()));
}

void TExStringGridPrivate::EditNextHTMLControl(int ACol, int ARow, const QString& ControlID) {
    // ACol is a shown column. The cell text is read by real column, while the hit test uses the
    // shown one.
    const int realCol = real(TShownCol(ACol)).Value;
    const QString text = q.GetCellEx(realCol, ARow);
    const QString next = GetNextHTMLControlID(text, ControlID);
    THTMLDrawResults found;
    // With no next control, or none found by the hit test, the edit chain ends and the grid takes
    // focus.
    if (next.isEmpty() || !cellHTMLHitTest(ACol, ARow, -1, -1, found, next)) {
        if (q.CanFocus()) q.SetFocus();
        return;
    }
    StartControlEdit(text, found.ControlType, ARow, realCol, ACol, found.ControlRect, found.ControlValue, next);
}
