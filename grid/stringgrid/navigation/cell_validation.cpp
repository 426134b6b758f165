// An edited value becomes the cell's value only once validated; a refused one reopens the
// editor on its cell.
#include "grid/foundation/cell_checker.h"
#include "grid/foundation/grid_undo.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "grid/stringgrid/model/owned_settings.h"
#include "grid/stringgrid/navigation/invalid_entry_balloon.h"
#include "platform/controls/inplace_edit.h"

namespace {

// Runs the snapshot of the now current cell and ends the validation, also when a handler raises.
class ValidationScope {
public:
    explicit ValidationScope(TExStringGrid& Grid, bool& Validating) : grid_(Grid), validating_(Validating) {
        validating_ = true;
    }
    ~ValidationScope() {
        grid_.SaveCellState(grid_.Col(), grid_.Row());
        validating_ = false;
    }
    ValidationScope(const ValidationScope&) = delete;
    ValidationScope& operator=(const ValidationScope&) = delete;

private:
    TExStringGrid& grid_;
    bool& validating_;
};

// Keeps AdvanceOnEnter off while the validation event runs.
class AdvanceOffScope {
public:
    explicit AdvanceOffScope(TNavigation& Nav) : nav_(Nav), old_(Nav.AdvanceOnEnter) { nav_.AdvanceOnEnter = false; }
    ~AdvanceOffScope() { nav_.AdvanceOnEnter = old_; }
    AdvanceOffScope(const AdvanceOffScope&) = delete;
    AdvanceOffScope& operator=(const AdvanceOffScope&) = delete;

private:
    TNavigation& nav_;
    bool old_;
};

// The masked editor the value comes from: the text editor while it is open, else the open
// editor control when it is one.
TCustomMaskEdit* openMaskEdit(TExStringGrid& Grid, const TExStringGridPrivate& p) {
    TInplaceEdit* text = Grid.InplaceEditor();
    if (text && text->Visible()) return text;
    return p.EditCtrl ? dynamic_cast<TCustomMaskEdit*>(p.EditCtrl) : nullptr;
}

}  // namespace

// The text editor left open over a refused value shows the cell's text again, as it would
// opening anew; hiding it to reopen would commit the refused text. Its own leaving keys then
// show the validator's text instead.
static void reloadTextEditor(TExStringGrid& Grid, TInplaceEdit& Editor) {
    Editor.SetTextQuietly(Grid.GetCurrentCell());
    if (Grid.Navigation().EditSelectAll) Editor.SelectAll();
    else Editor.SetSelStart(Editor.TextEnd());
}

// The refused value's cell gets Text, the current cell goes back to the edited cell and the
// edit goes on there on the cell's text: a closed editor opens again, the text editor still open
// is loaded anew, and an editor control still open is left to the key that validated it.
static void reopenOnRefusal(TExStringGrid& Grid, TExStringGridPrivate& p, int ACol, int ARow, const QString& Text,
                            const std::function<void(int, int, const QString&)>& Store) {
    Store(ACol, ARow, Text);
    if (Grid.Col() != p.FOldCol.Value || Grid.Row() != p.FOldRow) Grid.FocusCell(p.FOldCol.Value, p.FOldRow);
    p.FValidating = false;
    TInplaceEdit* textEditor = Grid.InplaceEditor();
    const bool textOpen = textEditor && textEditor->Visible();
    if (textOpen) reloadTextEditor(Grid, *textEditor);
    // Not every control kind is kept as EditCtrl: the date editors are not.
    TWinControl* control = p.shownEditControl();
    const bool controlOpen = control && control->Visible();
    if (!textOpen && !controlOpen) {
        // The editor opens only on a focused grid; the control being left may hold the focus.
        if (!Grid.Focused()) Grid.SetFocus();
        p.Editing.AwaitsValidation = true;
        Grid.ShowInplaceEdit();
    }
    p.Editing.AwaitsValidation = true;
    p.FRefusedEditGoesOn = Grid.EditMode();
}

bool TExStringGrid::ValidateCell(const QString& NewValue) {
    if (!p->Editing.AwaitsValidation || p->FValidating) return true;
    p->Editing.AwaitsValidation = p->Editing.CarriesClosedEdit = false;
    bool valid = true;
    {
        ValidationScope scope(*this, p->FValidating);
        const int acol = p->real(p->FOldCol).Value, arow = p->FOldRow;
        p->FNewCellText = NewValue;
        if (NewValue != p->FOldCellText || AlwaysValidate) {
            const bool changed = NewValue != p->FOldCellText;
            QString value = NewValue;
            // A masked value with a required place left empty is refused as it stands.
            TCustomMaskEdit* masked = changed ? openMaskEdit(*this, *p) : nullptr;
            const bool incomplete = masked && !masked->ValidateEdit();
            if (incomplete) {
                valid = false;
            } else {
                AdvanceOffScope advanceOff(*p->Navigation);
                if (p->CellChecker && p->CellChecker->AutoCorrect) value = p->CellChecker->Correct(acol, arow, value);
                OnCellValidate(this, acol, arow, value, valid);
                if (value != p->FOldCellText) {
                    Modified = true;
                    if (FixedCols() > 0) SetRowModified(p->real(TShownRow(arow)).Value, true);
                }
                if (valid) ColumnChanged(acol);
                if (p->CellChecker && p->CellChecker->AutoMarkError) value = p->CellChecker->MarkError(acol, arow, value);
                if (valid && UndoRedo()) UndoRedo()->RegisterChange(acol, arow, p->FOldCellText, value);
                if (valid && changed) CellsChanged(TRect{acol, arow, acol, arow});
            }
            p->FNewCellText = value;
            // A merged range keeps its text in its base cell only, also when the edited cell
            // stands for it because the base column is hidden.
            const TPoint base = BaseCell(acol, arow);
            if (valid) {
                SetCells(base.X, base.Y, value);
                // The footer was summed over the typed text: a handler's own value counts instead.
                if (value != NewValue) CalcFooter(acol);
            } else {
                p->FLastValidation = false;
                const bool oldModified = p->FOldModifiedValue;
                const QString shown = value != NewValue ? value : p->FOldCellText;
                reopenOnRefusal(*this, *p, base.X, base.Y, shown,
                                [this](int c, int r, const QString& s) { SetCells(c, r, s); });
                Modified = oldModified;
                if (!incomplete) ShowInvalidEntryBalloon(*this);
            }
            p->FOldCellText = GetGridCell(base.X, base.Y);
        }
    }
    if (valid) HideFocusWindow();
    return valid;
}

bool TExStringGrid::ValidateCellWide(const QString& NewValue) {
    if (!p->Editing.AwaitsValidation || p->FValidating) return true;
    p->Editing.AwaitsValidation = p->Editing.CarriesClosedEdit = false;
    bool valid = true;
    ValidationScope scope(*this, p->FValidating);
    const int acol = p->real(p->FOldCol).Value, arow = p->FOldRow;
    if (NewValue == p->FOldCellTextWide && !AlwaysValidate) return true;
    const bool changed = NewValue != p->FOldCellTextWide;
    QString value = NewValue;
    {
        AdvanceOffScope advanceOff(*p->Navigation);
        ColumnChanged(acol);
        OnCellValidateWide(this, acol, arow, value, valid);
        if (changed) {
            Modified = true;
            if (p->ShowModified->Enabled && FixedCols() > 0) SetRowModified(p->real(TShownRow(arow)).Value, true);
        }
        if (valid && changed) CellsChanged(TRect{acol, arow, acol, arow});
    }
    const TPoint base = BaseCell(acol, arow);
    if (valid) {
        SetWideCells(base.X, base.Y, value);
        if (value != NewValue) CalcFooter(acol);
    } else {
        // Reopening the editor takes a new snapshot: the flag as the edit found it is kept first.
        const bool oldModified = p->FOldModifiedValue;
        const QString shown = value != NewValue ? value : p->FOldCellTextWide;
        reopenOnRefusal(*this, *p, base.X, base.Y, shown,
                        [this](int c, int r, const QString& s) { SetWideCells(c, r, s); });
        Modified = oldModified;
    }
    p->FOldCellTextWide = WideCells(base.X, base.Y);
    return valid;
}

void TExStringGrid::SaveCellState(int ACol, int ARow) {
    // The value of an edit the program closed on this cell is still to be validated against the
    // cell as it was before that edit: a new edit there, a click or a key keeps that snapshot.
    if (p->keepsSnapshotOf(ACol, ARow)) return;
    p->FOldCol = TShownCol(ACol);
    p->FOldRow = ARow;
    // The text a merged range shows is its base cell's.
    const TPoint base = BaseCell(p->real(p->FOldCol).Value, ARow);
    p->FOldCellText = GetGridCell(base.X, base.Y);
    p->FOldCellTextWide = WideCells(base.X, base.Y);
    p->FOldModifiedValue = Modified;
}
