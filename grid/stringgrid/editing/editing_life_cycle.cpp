// When a cell of the string grid may be edited, how an edit opens and ends, and whether the
// current cell may move meanwhile.
#include "grid/stringgrid/inplace/editor_value.h"
#include "grid/foundation/codings.h"
#include "grid/foundation/html_text.h"
#include "grid/stringgrid/editing/editor_kinds.h"
#include "grid/stringgrid/inplace/ex_inplace_edit.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "grid/stringgrid/model/string_grid_unit.h"
#include "grid/stringgrid/search/search_panel.h"
#include "platform/controls/inplace_edit.h"
#include "platform/graphics/graphic.h"

#include <utility>

bool TExStringGrid::EditMode() const { return p->Editing.onCell(); }
TEditorType TExStringGrid::EditControl() const { return p->EditControl; }
TWinControl* TExStringGrid::EditCtrl() const { return p->EditCtrl; }

bool TExStringGrid::IsEditable(int ACol, int ARow) {
    const bool mayEdit = (Options() & goEditing) || p->MouseActions->RangeSelectAndEdit || p->FEditDisable;
    return mayEdit && CellEditable(ACol, ARow);
}

void TExStringGrid::SetOptions(TGridOptions Value) {
    // Editing a read-only cell took off is still to come back on an editable one after a write of
    // other options only; a write that switches editing, or restates the options as they stand
    // (editing off included), is the program's own word on editing.
    const TGridOptions old = Options();
    if (p && (((Value ^ old) & goEditing) || Value == old)) p->FEditDisable = false;
    TBaseGrid::SetOptions(Value);
}

bool TExStringGrid::CellEditable(int ACol, int ARow) {
    // The range's first shown cell stands for it, as the painter and the editors ask it: its
    // stored column is the base's, or the one that shows first while the base's is hidden.
    const TExStringGridPrivate::TShownRange range = p->shownRange(TShownCol(ACol), TShownRow(ARow));
    return p->canEditCell(p->real(range.Left), range.Top) && !p->fixedCell(range.Left, range.Top);
}

// The base grid asks before it shows its text editor; a control kind opens its control instead,
// and the base grid then shows nothing.
bool TExStringGrid::CanEditShow() { return p->openEditor() == TOpenEditor::TextEditor; }

TOpenEditor TExStringGridPrivate::openEditor() {
    // The floating footer's row keeps the current cell only where no data row is left: no edit
    // opens there, under the strip.
    if (FValidating || isFooterRow(q.Row()) || !q.TBaseGrid::CanEditShow()) return TOpenEditor::Closed;
    const TCellAt base = baseCell(currentCol(), currentRow());
    if (!Editing.onCell()) {
        // A range's control is the painted one, its first shown cell's while its base column is hidden.
        if (isControlCell(currentCol(), currentRow())) return TOpenEditor::Closed;
        FNoEditChange = true;
        FCellCache = q.GetCurrentCell();
        BeginEditorValue(q);
        // Validation compares the edited value with the cell as it was before this edit.
        Editing.CarriesClosedEdit = closedEditAwaits() && keepsSnapshotOf(q.Col(), q.Row());
        q.SaveCellState(q.Col(), q.Row());
        EditControl = q.DefaultEditor;
        // A range's editor is its first shown cell's, as its editability, also while its base
        // column is hidden.
        const TShownRange range = currentRange();
        q.GetCellEditor(real(range.Left).Value, range.Top.Value, EditControl);
        if (EditControl == edNone) return TOpenEditor::Closed;
        // A cell scrolled away (the view moves without the current cell) comes back into view
        // before a control or the focus window is placed over it.
        if (q.TStringGrid::CellRect(q.Col(), q.Row()) == TRect{}) q.ScrollInView(q.Col(), q.Row());
        EditControl = AvailableEditorKind(EditControl);
        if (!IsTextEditorKind(EditControl)) {
            Editing.Editor = TOpenEditor::ControlEditor;
            q.ShowEditControl(shown(base.Col).Value, base.Row.Value);
            FEntered = true;
            if (FocusHelper->Enabled) q.ShowFocusWindow(q.CellRect(q.Col(), q.Row()));
            return TOpenEditor::ControlEditor;
        }
        Editing.Editor = TOpenEditor::TextEditor;
        FShowEditProcess = true;
    }
    // The text editor opens, or shows again over an edit that is open already.
    FEntered = true;
    Editing.AwaitsValidation = true;
    if (FocusHelper->Enabled) q.ShowFocusWindow(q.CellRect(q.Col(), q.Row()));
    return TOpenEditor::TextEditor;
}

QString TExStringGrid::GetEditText(int ACol, int ARow) {
    p->FNoEditChange = true;
    const TRealCol col = p->real(TShownCol(ACol));
    // The text editor follows the cell's vertical alignment.
    if (TExInplaceEdit* edit = NormalEdit()) {
        TAlignment horizontal = taLeftJustify;
        TVAlignment vertical = vtaTop;
        GetCellAlignment(col.Value, ARow, horizontal, vertical);
        edit->SetVAlign(vertical == vtaCenter);
    }
    const TPoint base = BaseCell(col.Value, ARow);
    const QString text = TBaseGrid::GetEditText(base.X, base.Y);
    return EditWithTags ? text : HTMLToPlainText(text);
}

void TExStringGrid::SetEditText(int ACol, int ARow, const QString& Value) {
    // The text editor closing on a text the user did not change leaves the cell as it is: its
    // tags, line breaks and blanks stay.
    const TInplaceEdit* text = InplaceEditor();
    if (text && text->Visible() && !EditorChanged(*this)) return;
    const TPoint base = BaseCell(p->real(TShownCol(ACol)).Value, ARow);
    TBaseGrid::SetEditText(base.X, base.Y, Value);
    if (p->Editing.onCell()) NoteEditorWrote(*this);
}

void TExStringGrid::EditorTextChanged() {
    MarkEditorChanged(*this);
    // Live update: the cell follows the typing for the text kinds that take any text.
    if (p->FShowEditProcess && p->Editing.onCell() && IsLiveTextKind(p->EditControl)) TBaseGrid::EditorTextChanged();
}

void TExStringGrid::DoEditingDone(int ACol, int ARow) {
    OnEditingDone(this);
    p->Editing.closeOnCell();
    PostMessage(this, GridEditDoneMessage(), static_cast<uintptr_t>(ACol), ARow);
}

void TExStringGridPrivate::GridEditDone(const TMessage& Message) {
    q.OnEditCellDone(&q, static_cast<int>(Message.WParam), static_cast<int>(Message.LParam));
    if (!MouseActions->EditOnDblClickOnly()) return;
    q.HideEditor();
    Editing.closeOnCell();
    q.TBaseGrid::SetOptions(q.Options() & ~goEditing);
}

void TExStringGrid::ShowInplaceEdit() {
    if (p->isControlCell(p->currentCol(), p->currentRow())) return;
    if (Row() < TopRow()) SetTopRow(Row());
    if (Col() < LeftCol()) SetLeftCol(Col());
    p->FEditText = GetCurrentCell();
    ShowEditor();
}

void TExStringGrid::HideInplaceEdit() {
    // An edit the program closed is validated here too, before what puts edits away moves or
    // reorders the cells under it; not while an editor is going: its control losing the
    // keyboard to the grid comes back here, and the edit is validated by what puts it away.
    if (p->closeInplaceEdit() || (p->closedEditAwaits() && !p->editorGoing())) SelectCell(Col(), Row());
}

bool TExStringGridPrivate::closeInplaceEdit() {
    stopFixedCellEdit();
    if (!Editing.onCell()) return false;
    const bool wasPuttingAway = std::exchange(FPuttingEditAway, true);
    q.HideEditor();
    q.HideEditControl(q.Col(), q.Row());
    FPuttingEditAway = wasPuttingAway;
    Editing.closeOnCell();
    if (q.GridState() == gsEditing) q.SetGridState(gsNormal);
    return true;
}

// The text editor open on another cell than (ACol, ARow) with a value that waits for validation
// validates it before the current cell moves there; false when the value was refused. A refused
// value stops the move, as it stops a move by keys: the edit goes on over its cell with what was
// typed.
static bool textEditValidatedBeforeMove(TExStringGrid& Grid, const TExStringGridPrivate& p, int ACol, int ARow) {
    TInplaceEdit* text = Grid.InplaceEditor();
    if (p.FValidating || !p.Editing.AwaitsValidation || !text || !text->Visible() || TPoint{ACol, ARow} == text->EditCell())
        return true;
    if (!ValidateEditorValue(Grid, text->MaskedText())) return false;
    // The editor closes on what validation left in the cell, as when the edit is left by keys.
    text->SetTextQuietly(Grid.GetCurrentCell());
    return true;
}

// Left open, the editor and the validation awaiting it would take the new current cell's text
// for the edit's and write it into the edited cell.
bool TExStringGridPrivate::mayLeaveTextEdit(int ACol, int ARow) {
    TInplaceEdit* text = q.InplaceEditor();
    if (FValidating || !text || !text->Visible() || TPoint{ACol, ARow} == text->EditCell()) return true;
    if (!textEditValidatedBeforeMove(q, *this, ACol, ARow)) return false;
    closeInplaceEdit();
    return true;
}

void TExStringGrid::HideCellEdit() { HideEditControl(Col(), Row()); }

void TExStringGrid::ShowCellEdit() { Perform(WM_KEYDOWN, VK_F2); }

void TExStringGrid::RestoreEditCell() {
    // Only what the edit itself wrote is taken back: a change made by code meanwhile stays.
    if (!TakeEditorWrote(*this)) return;
    // Where the edit wrote: a merged range's base, also when the current cell stands for it.
    const TExStringGridPrivate::TCellAt base = p->baseCell(p->currentCol(), p->currentRow());
    p->setCellEx(base.Col, base.Row, p->FCellCache);
    p->setCellEx(base.Col, base.Row, p->cellEx(base.Col, base.Row));
}

void TExStringGrid::CommitEditValue(int ACol, int ARow, const QString& Value) {
    // An editor loaded with the cell's tags left out gives back that same text when nothing was
    // changed: the cell keeps its tags.
    const TPoint base = BaseCell(ACol, ARow);
    const QString stored = TBaseGrid::GetEditText(base.X, base.Y);
    if (!EditWithTags && Value != stored && Value == HTMLToPlainText(stored)) return;
    SetEditText(p->shown(TRealCol(ACol)).Value, ARow, Value);
    SetCells(base.X, base.Y, Value);
}

void TExStringGrid::UpdateEditorPlace() {
    TBaseGrid::UpdateEditorPlace();
    // A fixed-cell editor keeps no place of its own: the grid moving ends its edit.
    p->stopFixedCellEdit();
    // An open editor stays on its cell; once the cell is scrolled out of view the edit is
    // committed rather than left open on no cell.
    TWinControl* control = p->shownEditControl();
    TInplaceEdit* text = InplaceEditor();
    const bool textOpen = p->Editing.onCell() && text && text->Visible();
    if (!textOpen && (!control || !control->Visible())) return;
    if (p->FClearingEditOfStrip) return;
    // A row under the floating footer's strip is out of view too: the editor would hide the strip.
    const bool rowInView = Row() < FixedRows() || (Row() >= TopRow() && Row() <= TopRow() + VisibleRowCount() &&
                                                   !p->underFooterStrip(Col(), Row()));
    const bool colInView = Col() < FixedCols() || (Col() >= LeftCol() && Col() <= LeftCol() + VisibleColCount());
    if (!rowInView || !colInView) HideInplaceEdit();
    else if (!textOpen) p->PlaceEditControl(Col(), Row());
}

// The edit permission of the cell a move reaches switches goEditing. Off a control cell an edit
// still open is put away, and the cell's text handed back.
void TExStringGridPrivate::switchEditingForTarget(TShownCol ACol, int ARow, QString& TargetText) {
    const int realCol = real(ACol).Value;
    const bool editing = q.Options() & goEditing;
    bool allow = true;
    if (q.IsControlCell(realCol, ARow)) {
        q.CanEditCell(realCol, ARow, allow);
        if (!FEditDisable) FEditDisable = !allow && (editing || MouseActions->RangeSelectAndEdit);
        if (!editing && !(q.Options() & goRowSelect) && allow) {
            FEditChange = true;
            q.TBaseGrid::SetOptions(q.Options() | goEditing);
        }
        return;
    }
    allow = editing || FEditDisable;
    q.CanEditCell(realCol, ARow, allow);
    if (MouseActions->DirectEdit && allow && q.HasNoEditor(realCol, ARow)) allow = false;
    if (MouseActions->EditOnDblClickOnly()) allow = false;
    if (allow) {
        FEditDisable = false;
        if (!(q.Options() & goEditing)) {
            FEditChange = true;
            if (!Editing.onCell()) q.SaveCellState(ACol.Value, ARow);
            if (MouseActions->RangeSelectAndEdit) q.TBaseGrid::SetOptions(q.Options() & ~goRowSelect);
            q.TBaseGrid::SetOptions(q.Options() | goEditing);
        }
        if (Editing.onCell()) q.HideInplaceEdit();
    } else {
        if (Editing.onCell()) q.HideInplaceEdit();
        // A refused value keeps its edit open over the old cell, and editing on: the move stops.
        if ((q.Options() & goEditing) && !Editing.onCell()) {
            Editing.closeOnCell();
            FEditDisable = true;
            FEditChange = true;
            q.TBaseGrid::SetOptions(q.Options() & ~goEditing);
            q.TBaseGrid::HideEditor();
        }
    }
    TargetText = q.GetCellEx(realCol, ARow);
}

// A cell that would lie under the floating footer is scrolled up above it.
void TExStringGridPrivate::scrollClearOfFooter(int ACol, int ARow) {
    TFloatingFooter& footer = *FloatingFooter;
    const bool lastRowStyle = footerRowShown();
    if (!lastRowStyle) footer.Invalidate();
    else if (ARow >= q.TopRow() + q.VisibleRowCount())
        q.SetTopRow(std::max(q.FixedRows(), ARow + q.FixedRows() - q.VisibleRowCount()));
    const int bound = lastRowStyle ? q.RowCount() - 1 : q.RowCount();
    if (ARow < bound && underFooterStrip(ACol, ARow) && q.TopRow() < q.RowCount() - 1) q.SetTopRow(q.TopRow() + 1);
}

bool TExStringGridPrivate::underFooterStrip(int ACol, int ARow) const {
    if (!FloatingFooter->Visible) return false;
    // A search panel stands under the footer.
    const int panel = SearchFooter->Visible() && FSearchPanel ? FSearchPanel->Height() + 2 : 0;
    return q.CellRect(ACol, ARow).Bottom > q.ClientRect().Bottom - FloatingFooter->Height - panel + 2;
}

void TExStringGridPrivate::keepEditClearOfStrip() {
    if (!Editing.onCell()) return;
    const int col = q.Col(), row = q.Row();
    {
        const bool wasClearing = std::exchange(FClearingEditOfStrip, true);
        while (underFooterStrip(col, row) && q.TopRow() < row) {
            const int top = q.TopRow();
            q.SetTopRow(top + 1);
            if (q.TopRow() == top) break;  // the grid scrolls no further
        }
        FClearingEditOfStrip = wasClearing;
    }
    if (Editing.onCell()) q.UpdateEditorPlace();
}

// A cell that would lie under the search panel is scrolled up above it.
void TExStringGridPrivate::scrollClearOfSearchPanel(int ACol, int ARow) {
    if (!SearchFooter->Visible() || !FSearchPanel) return;
    while (ARow <= q.RowCount() - 1 && q.TopRow() < q.RowCount() - 1 &&
           q.CellRect(ACol, ARow).Bottom > q.ClientRect().Bottom - FSearchPanel->Height() + 2) {
        const int top = q.TopRow();
        q.SetTopRow(top + 1);
        if (q.TopRow() == top) break;  // the grid scrolls no further
    }
}

void TExStringGridPrivate::repaintRowIndicator(int ARow) {
    if (q.RowIndicator().Empty() || q.FixedCols() == 0) return;
    q.RepaintCell(0, q.Row());
    q.RepaintCell(0, ARow);
}

// The header cells in line with a cell: the last fixed row's in its column, the last fixed
// column's in its row.
static void repaintActiveCellHeaders(TExStringGrid& Grid, int ACol, int ARow) {
    if (Grid.FixedRows() > 0) Grid.RepaintCell(ACol, Grid.FixedRows() - 1);
    if (Grid.FixedCols() > 0) Grid.RepaintCell(Grid.FixedCols() - 1, ARow);
}

// What shows the current cell or depends on the selection moves with an asked move, also with a
// refused one.
void TExStringGridPrivate::repaintForMove(const TGridRect& OldSel, int OldCol, int OldRow, int ACol, int ARow) {
    if (ActiveCellShow) {
        repaintActiveCellHeaders(q, OldCol, OldRow);
        repaintActiveCellHeaders(q, ACol, ARow);
        if (OldSel.Left != OldCol && OldSel.Top != OldRow) repaintActiveCellHeaders(q, OldSel.Left, OldSel.Top);
    }
    if (q.ActiveRowShow()) {
        q.RepaintRow(ARow);
        q.RepaintRow(OldSel.Top);
    }
    if (q.SelectionRectangle()) q.InvalidateGridRect(q.Selection());
}

// A control edit of a cell that held wide text when the edit began is validated as wide text.
bool TExStringGridPrivate::validateControlEdit() {
    const TCellAt b = baseCell(currentCol(), currentRow());
    if (q.IsWideCell(b.Col.Value, b.Row.Value) || TextType(FCellCache, false) == 5)
        return q.ValidateCellWide(q.WideCells(b.Col.Value, b.Row.Value));
    return q.ValidateCell(q.GetCurrentCell());
}

// An edit ended with no editor left open (the program hid it) still waits for validation, which
// reads the current cell: the program moving that cell settles it first, on the edited cell.
bool TExStringGridPrivate::settleClosedEdit(int ACol, int ARow) {
    if (!closedEditAwaits() || (ACol == q.Col() && ARow == q.Row())) return true;
    return validateControlEdit();
}

bool TExStringGridPrivate::closedEditAwaits() const {
    if (!Editing.AwaitsValidation || FValidating) return false;
    const TInplaceEdit* text = q.InplaceEditor();
    const TWinControl* control = shownEditControl();
    return !(text && text->Visible()) && !(control && control->Visible());
}

bool TExStringGridPrivate::editorGoing() const { return FPuttingEditAway || FBlockKill; }

bool TExStringGridPrivate::editPutAwayBeforeCellsMove() {
    // A fixed cell's editor is put away too, and has no value to refuse.
    if (!Editing.onCell() && !closedEditAwaits()) {
        q.HideInplaceEdit();
        return true;
    }
    FRefusedEditGoesOn = false;
    q.HideInplaceEdit();
    return !std::exchange(FRefusedEditGoesOn, false);
}

bool TExStringGridPrivate::keepsSnapshotOf(int ACol, int ARow) const {
    if (!Editing.AwaitsValidation || FValidating || FOldCol.Value != ACol || FOldRow != ARow) return false;
    return Editing.CarriesClosedEdit || (!Editing.onCell() && closedEditAwaits());
}

bool TExStringGrid::SelectCell(int ACol, int ARow) {
    if (p->FForceSel) {
        p->repaintRowIndicator(ARow);
        return true;
    }
    if (!Parent()) return TBaseGrid::SelectCell(ACol, ARow);
    if (ACol < 0 || ARow < 0) return false;
    const TShownCol col(ACol);
    const int realCol = p->real(col).Value;
    p->FEditText = GetCellEx(realCol, ARow);
    if (p->FloatingFooter->Visible) p->scrollClearOfFooter(ACol, ARow);
    // The floating footer's row takes no selection.
    if (p->isFooterRow(ARow)) return false;
    p->scrollClearOfSearchPanel(ACol, ARow);
    // A merged range is entered at the cell that stands for it (its first shown one while its base
    // column is hidden), as a move onto that cell: the edit left is validated, the range's own
    // editing permission is taken, and the move may be refused.
    const TExStringGridPrivate::TShownRange range = p->shownRange(col, TShownRow(ARow));
    if (!range.startsAt(col, TShownRow(ARow)) && !(Options() & goRangeSelect)) {
        const int baseCol = range.Left.Value, baseRow = range.Top.Value;
        if (!SelectCell(baseCol, baseRow)) return false;
        FocusCell(baseCol, baseRow);
        RepaintCell(baseCol, baseRow);
        if (p->MouseActions->DirectEdit ||
            (p->ControlLook->DropDownAlwaysVisible && HasComboBox(p->real(range.Left).Value, baseRow)))
            ShowInplaceEdit();
        return false;
    }
    if (ACol == 0 && p->FNumNodes > 0 && !(Options() & goRowSelect)) return false;
    if (UseEnabledRows() && p->Navigation->SkipDisabledRows && !p->rowEnabled(TShownRow(ARow))) return false;

    const TGridRect oldSel = Selection();
    const int oldCol = Col(), oldRow = Row();
    TInplaceEdit* textEditor = InplaceEditor();
    const bool textFocused = textEditor && textEditor->Focused();
    QString targetText;
    bool answer = false;
    // A press moves the current cell straight on, past the editor's own leaving keys.
    const bool refused = !textEditValidatedBeforeMove(*this, *p, ACol, ARow);
    if (!refused) p->switchEditingForTarget(col, ARow, targetText);
    if (refused) {
        targetText = GetCurrentCell();
    } else if (!p->Editing.AwaitsValidation || textFocused) {
        bool allow = true;
        DoCellChanging(Row(), Col(), ARow, ACol, allow);
        if (IsFixed(ACol, ARow) || !allow)
            answer = (allow && (Options() & goRowSelect)) || (FixedRowAlways && RowCount() == FixedRows());
        else answer = TBaseGrid::SelectCell(ACol, ARow);
    } else if (TWinControl* control = p->shownEditControl(); control && control->Visible()) {
        // A control is open again after its value was refused: the move waits for its commit.
        answer = false;
        targetText = GetCurrentCell();
    } else {
        // The edit of a control ended: its committed value is validated before the move.
        const bool valid = p->validateControlEdit();
        bool changing = true;
        DoCellChanging(Row(), Col(), ARow, ACol, changing);
        answer = valid && changing && TBaseGrid::SelectCell(ACol, ARow);
        if (!answer) targetText = GetCurrentCell();
    }
    p->repaintRowIndicator(ARow);
    // The listener hears of every asked move, also of a refused one.
    if (p->FISelect) p->FISelect->CellSelected(Col(), ARow);
    p->repaintForMove(oldSel, oldCol, oldRow, ACol, ARow);
    if (!IsLoading() && ARow != p->FOldRowSel && OnRowUpdate) {
        OnRowUpdate(this, p->FOldRowSel, ARow);
        p->FOldRowSel = ARow;
    }
    // Borders drawn by the event may depend on the selection: its old rows repaint.
    if (HasCellBorderEvent())
        RepaintRect(TRect{FixedCols(), std::min(oldSel.Top, oldSel.Bottom), FixedCols() + VisibleColCount(),
                          std::max(oldSel.Top, oldSel.Bottom)});
    p->FCellCache = targetText;
    TakeEditorWrote(*this);
    return answer;
}
