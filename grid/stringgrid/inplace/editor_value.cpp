/*
 * Records whether the user has changed an open cell editor, so that only a changed value is
 * written to the cell or validated as it. A TEditorValue component, found among the grid's
 * components or created under it, holds the loaded value and the flags. BeginEditorValue resets
 * it, EditorValueLoaded snapshots the control's value, and EditorChanged compares the control
 * against that snapshot. Once Changed is set it stays set until the next reset, and Cancelled
 * overrides it, so after CancelEditorValue nothing more is stored.
 */
#include "grid/stringgrid/inplace/editor_value.h"

#include "grid/stringgrid/inplace/edit_link.h"
#include "grid/stringgrid/inplace/ex_rich_edit.h"
#include "grid/stringgrid/inplace/grid_button_editors.h"
#include "grid/stringgrid/inplace/grid_combo.h"
#include "grid/stringgrid/inplace/grid_date_editors.h"
#include "grid/stringgrid/inplace/grid_spin.h"
#include "grid/stringgrid/model/ex_string_grid.h"
#include "platform/controls/inplace_edit.h"

namespace {

// The open edit's state, owned by its grid.
class TEditorValue : public TComponent {
public:
    using TComponent::TComponent;

    QString Loaded;
    bool Changed = false;
    bool Wrote = false;
    bool Cancelled = false;
};

// Scans the grid's components for its TEditorValue; the first call creates one owned by the grid,
// so later calls return that same state.
TEditorValue& state(TExStringGrid& Grid) {
    for (int i = 0; i < Grid.ComponentCount(); ++i)
        if (auto* found = dynamic_cast<TEditorValue*>(Grid.Components(i))) return *found;
    return *new TEditorValue(&Grid);
}

bool isSpin(TEditorType Kind) {
    return Kind == edSpinEdit || Kind == edFloatSpinEdit || Kind == edTimeSpinEdit || Kind == edDateSpinEdit;
}

bool isEditButton(TEditorType Kind) {
    return Kind == edEditBtn || Kind == edNumericEditBtn || Kind == edFloatEditBtn || Kind == edMaskEditBtn;
}

bool isUnit(TEditorType Kind) {
    return Kind == edUnitEditBtn || Kind == edNumericUnitEditBtn || Kind == edFloatUnitEditBtn;
}

// The open control's value as it would be written.
QString shownValue(TExStringGrid& Grid) {
    const TEditorType kind = Grid.EditControl();
    const QChar gap('\n');
    // The item index follows a newline, so picking another item with the same text (index 0 to 2,
    // say) still differs from the loaded value.
    if (kind == edComboEdit || kind == edComboList)
        return Grid.Combobox()->Text() + gap + QString::number(Grid.Combobox()->ItemIndex());
    if (isSpin(kind)) return Grid.SpinEdit()->Text();
    if (isEditButton(kind)) return Grid.BtnEdit()->Text();
    if (isUnit(kind)) return Grid.BtnUnitEdit()->TextAndUnit();
    if (kind == edDateEdit || kind == edDateEditUpDown || kind == edTimeEdit)
        return Grid.DateTimePicker()->Text() + gap + QString::number(Grid.DateTimePicker()->Checked());
    if (kind == edDateTimeEdit) return Grid.DateAndTimePicker()->CellText();
    if (kind == edRichEdit) return Grid.InplaceRichEdit()->Modified ? "1" : "0";
    if (kind == edCustom) return Grid.EditLink ? Grid.EditLink->GetEditorValue() : QString();
    return DropDownEditorValue(Grid);
}

}  // namespace

void BeginEditorValue(TExStringGrid& Grid) {
    TEditorValue& s = state(Grid);
    s.Changed = s.Wrote = s.Cancelled = false;
    s.Loaded.clear();
}

void EditorValueLoaded(TExStringGrid& Grid) {
    TEditorValue& s = state(Grid);
    s.Loaded = shownValue(Grid);
    s.Changed = false;
}

void MarkEditorChanged(TExStringGrid& Grid) { state(Grid).Changed = true; }

bool EditorChanged(TExStringGrid& Grid) {
    TEditorValue& s = state(Grid);
    // Cancelled is checked first: after Escape even a marked change reports false, so
    // StoreEditorValue writes nothing.
    if (s.Cancelled) return false;
    if (s.Changed) return true;
    // The text editor tells the user's changes itself.
    const TInplaceEdit* text = Grid.InplaceEditor();
    if (text && text->Visible()) return false;
    // Controls other than the visible text editor are compared with the snapshot; a difference
    // latches Changed, so setting the value back afterwards still counts as a change.
    s.Changed = shownValue(Grid) != s.Loaded;
    return s.Changed;
}

QString EditorValue(TExStringGrid& Grid, const QString& Shown) {
    return EditorChanged(Grid) ? Shown : Grid.GetCurrentCell();
}

void StoreEditorValue(TExStringGrid& Grid, const QString& Shown) {
    if (!EditorChanged(Grid)) return;
    Grid.SetCurrentCell(Shown);
    NoteEditorWrote(Grid);
}

bool ValidateEditorValue(TExStringGrid& Grid, const QString& Shown) {
    // Unchanged, the cell's own text is validated, not the form the editor reshaped it into.
    if (!EditorChanged(Grid)) return Grid.ValidateCell(Grid.GetCurrentCell());
    Grid.SetCurrentCell(Shown);
    return Grid.ValidateCell(Shown);
}

void NoteEditorWrote(TExStringGrid& Grid) { state(Grid).Wrote = true; }

bool TakeEditorWrote(TExStringGrid& Grid) {
    TEditorValue& s = state(Grid);
    // Read and cleared together: a second call returns false until the edit writes again.
    const bool wrote = s.Wrote;
    s.Wrote = false;
    return wrote;
}

void CancelEditorValue(TExStringGrid& Grid) {
    Grid.RestoreEditCell();
    state(Grid).Cancelled = true;
}

void TellGridEscape(TExStringGrid& Grid) {
    // The editor took the Escape's key-down; the grid's OnKeyPress hears its character, at once:
    // keys typed in one burst behind it are queued already and are heard after it.
    Grid.Perform(WM_CHAR, 0x1B, 0);
}

void EditorControlChanged(TExStringGrid& Grid, const QString& Value) {
    if (Grid.EditMode()) StoreEditorValue(Grid, Value);
}
