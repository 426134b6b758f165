// The editor control of each editor kind: shown over the cell with its value, kept there while
// the grid scrolls or sizes, and committed back into the cell when the edit ends.
#include "grid/stringgrid/inplace/editor_value.h"
#include "grid/foundation/number_routines.h"
#include "grid/stringgrid/editing/editor_kinds.h"
#include "grid/stringgrid/editing/editor_placement.h"
#include "grid/stringgrid/inplace/edit_link.h"
#include "grid/stringgrid/inplace/ex_inplace_edit.h"
#include "grid/stringgrid/inplace/ex_rich_edit.h"
#include "grid/stringgrid/inplace/grid_button.h"
#include "grid/stringgrid/inplace/grid_button_editors.h"
#include "grid/stringgrid/inplace/grid_check_box_editor.h"
#include "grid/stringgrid/inplace/grid_combo.h"
#include "grid/stringgrid/inplace/grid_date_editors.h"
#include "grid/editors/dropdown/ex_custom_dropdown.h"
#include "grid/stringgrid/inplace/grid_spin.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "grid/stringgrid/paint/control_look.h"
#include "platform/core/at_scope_end.h"
#include "platform/system/date_time_text.h"

namespace {

// The background the painter gives the cell, and its font.
TColor cellLook(TExStringGrid& grid, int ACol, int ARow, TFont& font) {
    TGridDrawState state = 0;
    TBrush brush;
    TColor colorTo = clNone, mirror = clNone, mirrorTo = clNone;
    TAlignment ha = taLeftJustify;
    TVAlignment va = vtaTop;
    bool ww = false;
    TCellGradientDirection gd{};
    grid.GetVisualProperties(ACol, ARow, state, false, false, true, brush, colorTo, mirror, mirrorTo, font, ha, va,
                             ww, gd);
    return brush.Color;
}

}  // namespace

TInplaceEdit* TExStringGrid::CreateEditor() {
    p->FNormalEdit = new TExInplaceEdit(this);
    return p->FNormalEdit;
}

TGridCheckBox* TExStringGridPrivate::checkEditor() {
    if (!EditCheck) {
        EditCheck = new TGridCheckBox(&q);
        EditCheck->SetParent(&q);
        PutAway(*EditCheck);
    }
    return EditCheck;
}

void TExStringGrid::SetComboSelection(int Index) { p->FComboIdx = Index; }

bool TExStringGrid::SetComboSelectionString(const QString& S) {
    const int index = static_cast<int>(Combobox()->Items().indexOf(S));
    if (index < 0) return false;
    SetComboSelection(index);
    return true;
}

void TExStringGrid::ShowEditControl(int ACol, int ARow) {
    p->Editing.AwaitsValidation = p->Editing.ControlShown = true;
    const TRect r = ControlRect(*this, ACol, ARow);
    const int realCol = p->real(TShownCol(ACol)).Value;
    const QString editText = GetEditText(ACol, ARow);
    TFont font;
    const TColor color = cellLook(*this, ACol, ARow, font);
    // A drag that goes on from the press that opened the control selects no cells.
    SetGridState(gsNormal);
    p->EditCtrl = nullptr;
    if (p->EditControl != edCustom) p->FLastValidation = true;
    const QChar start = p->FStartEditChar;
    p->Editing.Editor = TOpenEditor::ControlEditor;
    // Loading the control is no change of the user's: it raises no change event.
    p->FNoEditChange = true;

    switch (p->EditControl) {
    case edComboEdit:
    case edComboList: {
        TGridCombo& combo = *Combobox();
        const bool list = p->EditControl == edComboList;
        combo.DropDownCount = p->ControlLook->DropDownCount;
        DoGetEditorProp(realCol, ARow, nullptr);
        combo.SetDroppedDown(false);
        combo.SetStyle(list ? csDropDownList : csDropDown);
        if (list) {
            int index = static_cast<int>(combo.Items().indexOf(GetCellEx(realCol, ARow)));
            if (index < 0 && p->FComboIdx == -1) {
                // A text that is no item shows no item: what the list shows is what it keeps.
                index = static_cast<int>(combo.Items().indexOf(editText));
            } else if (index < 0) {
                index = p->FComboIdx;
            }
            combo.SetItemIndex(index < combo.Count() ? index : -1);
            // The preset serves one edit.
            p->FComboIdx = -1;
        } else {
            combo.SetText(editText);
            if (p->FComboIdx != -1 && combo.ItemIndex() < 0) combo.SetItemIndex(p->FComboIdx);
            p->FComboIdx = -1;
            combo.MaxLength = MaxComboLength;
        }
        const bool flat = Look == glSoft || Look == glDUD || Look == glXP || Look == glListView || Look == glVista ||
                          Look == glWin7 || Look == glOffice2007;
        combo.SetFlat(flat);
        combo.SetEtched(flat);
        ShowOver(combo, r, color);
        // The list is measured against the width the combo has over this cell.
        if (p->Navigation->AutoComboDropSize) combo.SizeDropDownWidth();
        else if (combo.DropWidth() > 0) combo.SetDropWidth(combo.DropWidth());
        if (p->MouseActions->DirectComboDrop || p->ControlLook->DropDownAlwaysVisible) combo.SetDroppedDown(true);
        if (p->MouseActions->DirectEdit && p->MouseActions->DirectComboDrop) {
            const TGridRect s = Selection();
            DoSelectionChanged(s.Left, s.Top, s.Right, s.Bottom);
        }
        p->EditCtrl = &combo;
        break;
    }
    case edSpinEdit:
    case edFloatSpinEdit:
    case edTimeSpinEdit:
    case edDateSpinEdit: {
        TGridSpin& spin = *SpinEdit();
        spin.ReCreate();
        spin.ExcelStyleDecimalSeparator = ExcelStyleDecimalSeparator;
        DoGetEditorProp(realCol, ARow, nullptr);
        switch (p->EditControl) {
        case edSpinEdit:
            spin.SetSpinType(sptNormal);
            spin.SetValue(editText.trimmed().toInt());
            break;
        case edFloatSpinEdit:
            spin.SetSpinType(sptFloat);
            spin.SetFloatValue(ExtractNumber(editText).toDouble());
            break;
        case edTimeSpinEdit:
            spin.SetSpinType(sptTime);
            spin.SetText(editText);
            break;
        default: {
            spin.SetSpinType(sptDate);
            TDateTime date = 0;
            spin.SetDateValue(!editText.isEmpty() && TryStrToDate(editText, date) ? date : Now());
            break;
        }
        }
        ShowOver(spin, r, color);
        p->EditCtrl = &spin;
        // The glyph clicked to open the edit steps the value: the user's change.
        TExStringGridPrivate::THeldPresses& held = p->FHeld;
        const bool up = held.holds(TExStringGridPrivate::hpSpinUp);
        const bool down = held.holds(TExStringGridPrivate::hpSpinDown);
        if (up || down) {
            EditorValueLoaded(*this);
            p->FNoEditChange = false;
        }
        if (up) spin.IncreaseValue(false);
        if (down) spin.DecreaseValue(false);
        held.end(TExStringGridPrivate::hpSpinUp);
        held.end(TExStringGridPrivate::hpSpinDown);
        break;
    }
    case edEditBtn:
    case edNumericEditBtn:
    case edFloatEditBtn:
    case edMaskEditBtn: {
        TGridEditBtn& edit = *BtnEdit();
        edit.SetEditMask(p->EditControl == edMaskEditBtn ? GetEditMask(realCol, ARow) : QString());
        edit.SetText(editText);
        edit.MaxLength = GetEditLimit();
        ShowOver(edit, r, color);
        p->EditCtrl = &edit;
        break;
    }
    case edUnitEditBtn:
    case edNumericUnitEditBtn:
    case edFloatUnitEditBtn: {
        TGridUnitEditBtn& edit = *BtnUnitEdit();
        edit.MaxLength = GetEditLimit();
        edit.SetUnitID(QString());
        edit.SetText(QString());
        DoGetEditorProp(realCol, ARow, nullptr);
        edit.SetText(editText);
        edit.SetTextAndUnit(editText);
        ShowOver(edit, r, color);
        p->EditCtrl = &edit;
        break;
    }
    case edDateEdit:
    case edDateEditUpDown:
    case edTimeEdit:
    case edDateTimeEdit:
    case edButton:
        p->showDateOrButtonControl(TShownCol(ACol), ARow, color);
        break;
    case edCheckBox: {
        TGridCheckBox& check = *p->checkEditor();
        check.ReCreate();
        check.SetCaption(editText);
        check.SetChecked(false);
        ShowOver(check, r, clNone);
        break;
    }
    case edRichEdit: {
        TExRichEdit& rich = *InplaceRichEdit();
        rich.BorderStyle = TRichEdit::bsNone;
        rich.ReCreate();
        DoGetEditorProp(realCol, ARow, nullptr);
        // Loading the cell sizes no row.
        rich.Lock();
        CellToRich(realCol, ARow, rich);
        rich.Modified = false;
        if (p->Navigation->EditSelectAll) rich.SelectAll();
        else rich.SetSelStart(int(rich.Text().size()));
        // The text stands 2 pixels in from each side of the cell's area.
        rich.SetBounds(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
        TRect text{2, 2, rich.Width() - 2, rich.Height() - 2};
        rich.Perform(EM_SETRECTNP, 0, reinterpret_cast<intptr_t>(&text));
        ShowOver(rich, r, color);
        rich.Unlock();
        p->EditCtrl = &rich;
        break;
    }
    case edCustom:
        if (EditLink) {
            EditLink->ShowInGrid(*this, ACol, ARow, color, font, QChar());
            p->EditCtrl = EditLink->GetEditControl();
        } else {
            p->Editing.ControlShown = false;
        }
        break;
    default:
        if (TExCustomDropDown* dropDown = p->dropDownEditor(p->EditControl)) {
            p->showDropDownControl(*dropDown, TShownCol(ACol), ARow, color);
            break;
        }
        // Kinds without a control of their own (a data check box, or a kind whose control
        // this build lacks) open the edit with nothing shown.
        p->Editing.ControlShown = false;
        break;
    }
    p->FStartEditChar = QChar();
    if (p->FNoEditChange) EditorValueLoaded(*this);
    p->FNoEditChange = false;
    // The key that opened the edit is the editor's first input, typed by the user: it goes in
    // now, ahead of the keys already queued behind it. The time picker opens on the cell's time
    // as it is: a digit typed to open it would replace the hour.
    const bool takesKeys = p->EditControl != edCheckBox && p->EditControl != edButton &&
                           p->EditControl != edTimeEdit && p->EditControl != edDateTimeEdit;
    if (!start.isNull() && takesKeys && p->Editing.onCell() && p->EditCtrl && p->EditCtrl->Visible())
        SendMessage(p->EditCtrl, WM_CHAR, start.unicode());
}

TWinControl* TExStringGridPrivate::shownEditControl() const {
    if (!Editing.onCell()) return nullptr;
    if (IsComboKind(EditControl)) return EditCombo;
    if (IsSpinKind(EditControl)) return FEditSpin;
    if (EditControl == edCheckBox) return EditCheck;
    if (IsEditButtonKind(EditControl)) return EditBtn;
    if (IsUnitKind(EditControl)) return UnitEditBtn;
    if (IsDateKind(EditControl)) return FEditDate;
    if (EditControl == edDateTimeEdit) return FEditDateTime;
    if (EditControl == edButton) return GridButton;
    if (EditControl == edCustom && q.EditLink) return q.EditLink->GetEditControl();
    if (EditControl == edRichEdit) return FInplaceRichEdit;
    return shownDropDown();
}

void TExStringGridPrivate::PlaceEditControl(int ACol, int ARow) {
    if (EditControl == edCustom && q.EditLink) {
        q.EditLink->PlaceOnCell();
        return;
    }
    TWinControl* control = shownEditControl();
    if (!control) return;
    TRect r = ControlRect(q, ACol, ARow);
    // The button covers the grid lines too.
    if (EditControl == edButton) r = {r.Left - 1, r.Top - 1, r.Right + 1, r.Bottom + 1};
    control->SetBounds(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
}

void TExStringGrid::HideEditControl(int ACol, int ARow) {
    if (FDestroying) return;
    // The grid keeps its focus handling out while the control goes, however a handler ends.
    p->FBlockKill = true;
    const AtScopeEnd unblock{[this] { p->FBlockKill = false; }};
    p->FStartEditChar = QChar();
    const TRealCol col = p->real(TShownCol(ACol));
    const int realCol = col.Value;
    // Only a value the user changed is written.
    const bool changed = EditorChanged(*this);
    // Writes an open control's value (when it has one to write) and puts the control away.
    const auto commitAndPutAway = [&](TWinControl* Control, bool Write, auto Value) {
        if (p->Editing.onCell() && Control) {
            p->Editing.closeOnCell();
            if (Write && changed) CommitEditValue(realCol, ARow, Value());
            PutAway(*Control);
        }
        p->Editing.closeOnCell();
    };
    switch (p->EditControl) {
    case edSpinEdit:
    case edFloatSpinEdit:
    case edTimeSpinEdit:
    case edDateSpinEdit: {
        p->Editing.closeOnCell();
        if (!p->FEditSpin) break;
        TGridSpin& spin = *p->FEditSpin;
        if (!changed) {
            PutAway(spin);
            break;
        }
        // A merged range's value goes to its base, also when the edited cell stands for it.
        const TPoint base = BaseCell(realCol, ARow);
        if (spin.AllowEmptyValue && spin.Text().trimmed().isEmpty()) CommitEditValue(realCol, ARow, QString());
        else if (p->EditControl == edSpinEdit) SetInts(base.X, base.Y, spin.Value());
        else if (p->EditControl == edFloatSpinEdit) SetFloats(base.X, base.Y, spin.FloatValue());
        else if (p->EditControl == edTimeSpinEdit) CommitEditValue(realCol, ARow, spin.Text());
        else SetDates(base.X, base.Y, spin.DateValue());
        PutAway(spin);
        break;
    }
    case edComboEdit:
    case edComboList:
        if (!p->Editing.onCell() || !p->EditCombo) break;
        p->Editing.closeOnCell();
        // A list with no item selected (Escape took the combo back to a cell text that is no
        // item) holds no value: the cell keeps its text rather than being emptied.
        if (changed && (p->EditControl == edComboEdit || p->EditCombo->ItemIndex() >= 0))
            CommitEditValue(realCol, ARow, p->EditCombo->Text());
        PutAway(*p->EditCombo);
        break;
    case edEditBtn:
    case edNumericEditBtn:
    case edFloatEditBtn:
    case edMaskEditBtn:
        commitAndPutAway(p->EditBtn, true, [&] { return p->EditBtn->MaskedText(); });
        break;
    case edUnitEditBtn:
    case edNumericUnitEditBtn:
    case edFloatUnitEditBtn:
        commitAndPutAway(p->UnitEditBtn, true, [&] { return p->UnitEditBtn->TextAndUnit(); });
        break;
    case edDateEdit:
    case edDateEditUpDown:
    case edTimeEdit:
    case edDateTimeEdit:
    case edButton:
        p->hideDateOrButtonControl(col, ARow);
        break;
    case edCheckBox:
        if (p->EditCheck) PutAway(*p->EditCheck);
        p->Editing.closeOnCell();
        break;
    case edRichEdit:
        // Only an edited text is written back: the cell keeps its own rich text otherwise.
        commitAndPutAway(p->FInplaceRichEdit, p->FInplaceRichEdit && p->FInplaceRichEdit->Modified,
                         [&] { return RichToString(*p->FInplaceRichEdit); });
        break;
    case edCustom:
        if (p->ControlLook->DropDownAlwaysVisible) QueryEditorType(realCol, ARow, p->EditControl);
        if (EditLink && p->Editing.onCell()) EditLink->HideInGrid();
        p->Editing.closeOnCell();
        break;
    default:
        if (TExCustomDropDown* dropDown = p->shownDropDown()) p->hideDropDownControl(*dropDown, col, ARow);
        // The text editor is no control: its edit goes on, and is validated as it ends.
        if (!IsTextEditorKind(p->EditControl)) p->Editing.closeOnCell();
        break;
    }
    p->EditCtrl = nullptr;
    if (p->EditControl != edNormal && p->Editing.ControlShown) DoEditingDone(realCol, ARow);
    p->Editing.ControlShown = false;
}
