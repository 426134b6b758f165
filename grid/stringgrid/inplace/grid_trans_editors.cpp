// The editors of fixed cells, and how the grid opens them.
#include "grid/stringgrid/inplace/grid_trans_editors.h"

#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "platform/core/string_list.h"

#include <type_traits>

namespace {

// Lays a fixed-cell editor over its cell where the cell now stands: the combo a pixel up and left
// of the cell's inside, the edit box exactly on it.
void layFixedCellEditor(TExStringGrid& Grid, TWinControl& Editor, TShownCol ACol, int ARow) {
    TRect r = Grid.CellRect(ACol.Value, ARow);
    r = {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
    if (dynamic_cast<TCustomComboBox*>(&Editor)) Editor.SetBounds(r.Left - 1, r.Top - 1, r.Width() + 1, r.Height());
    else Editor.SetBounds(r.Left, r.Top, r.Width(), r.Height());
}

}  // namespace

template <class Base>
TGridTransEditor<Base>::TGridTransEditor(TComponent* AOwner)
    : Base(AOwner), FGrid(static_cast<TExStringGrid*>(dynamic_cast<TWinControl*>(AOwner))) {
    this->SetVisible(false);
}

template <class Base>
bool TGridTransEditor<Base>::StopEdit() {
    if (FStopping) return true;
    if (!FGrid) {
        this->Hide();
        return true;
    }
    QString value = this->Text();
    // A list left with nothing picked has no text to give: the cell keeps its own.
    if constexpr (std::is_base_of_v<TCustomComboBox, Base>)
        if (this->ListStyle() && this->ItemIndex() < 0) value = FGrid->GetCellEx(Col.Value, Row);
    bool valid = true;
    FGrid->OnCellValidate(FGrid, Col.Value, Row, value, valid);
    if (!valid) {
        // The grid's current cell follows where it can: a fixed cell is never current.
        TExStringGridPrivate& grid = TExStringGridPrivate::of(*FGrid);
        const int col = grid.shown(Col).Value;
        if (col >= FGrid->FixedCols() && col < FGrid->ColCount()) FGrid->SetCol(col);
        if (Row >= FGrid->FixedRows() && Row < FGrid->RowCount()) FGrid->SetRow(Row);
        // Brought back into view, the cell may stand elsewhere: the editor goes with it.
        layFixedCellEditor(*FGrid, *this, grid.shown(Col), Row);
        this->SetFocus();
        return false;
    }
    FStopping = true;
    FGrid->OnEditingDone(FGrid);
    FGrid->SetCellEx(Col.Value, Row, value);
    this->Hide();
    TEditState& editing = TExStringGridPrivate::of(*FGrid).Editing;
    if (editing.Editor == TOpenEditor::FixedCellEditor) editing.Editor = TOpenEditor::Closed;
    FStopping = false;
    return true;
}

template <class Base>
void TGridTransEditor<Base>::KeyPress(QChar& Key) {
    if (Key == QChar('\r')) Key = QChar();
    Base::KeyPress(Key);
}

template <class Base>
void TGridTransEditor<Base>::DoExit() {
    Base::DoExit();
    if (this->Visible()) StopEdit();
}

template class TGridTransEditor<TCustomMaskEdit>;
template class TGridTransEditor<TCustomComboBox>;

// ---- the grid's side

bool TExStringGridPrivate::stopFixedCellEdit() {
    if (EditTrans && EditTrans->Visible() && !EditTrans->StopEdit()) return false;
    return !(ComboTrans && ComboTrans->Visible() && !ComboTrans->StopEdit());
}

void TExStringGrid::EditFixedCell(int ACol, int ARow) {
    if (!p->stopFixedCellEdit()) return;
    bool allow = true;
    // Asked of the stored column, as every other editing check asks it.
    OnCanEditCell(this, ARow, p->real(TShownCol(ACol)).Value, allow);
    if (!allow) return;
    // A cell's edit still open would close the fixed cell's editor as the keyboard leaves it
    // for that editor: it goes first, and a refused value keeps it.
    if (p->editPutAwayRefused()) return;
    p->FFixedEditCol = ACol;
    p->FFixedEditRow = ARow;
    const TMouseActions& mouse = *p->MouseActions;
    TGridFixedCellEditor kind = ACol == 0 ? mouse.FixedColsEditor : mouse.FixedRowsEditor;
    TStringList values;
    values.Assign(mouse.FixedComboValues());
    DoFixedEdit(ACol, ARow, kind, &values);
    // An edit on the current cell stays the one the grid's state tells.
    if (!p->Editing.onCell()) p->Editing.Editor = TOpenEditor::FixedCellEditor;
    const TRealCol realCol = p->real(TShownCol(ACol));
    const QString text = GetCellEx(realCol.Value, ARow);
    auto change = [this](TObject* Sender) { FixedEditChange(Sender); };
    if (kind == fceComboEdit || kind == fceComboList) {
        if (!p->ComboTrans) {
            p->ComboTrans = new TGridTransCombo(this);
            p->ComboTrans->SetParent(this);
        }
        TGridTransCombo& combo = *p->ComboTrans;
        // Loading the cell's text is no change of the user's.
        combo.OnChange = nullptr;
        layFixedCellEditor(*this, combo, TShownCol(ACol), ARow);
        combo.SetStyle(kind == fceComboEdit ? csDropDown : csDropDownList);
        combo.SetItems(values.ToStringList());
        if (kind == fceComboEdit) combo.SetText(text);
        else combo.SetItemIndex(int(combo.Items().indexOf(text)));
        combo.OnChange = change;
        combo.Col = realCol;
        combo.Row = ARow;
        combo.Show();
        combo.SetFocus();
        return;
    }
    if (!p->EditTrans) {
        p->EditTrans = new TGridTransEdit(this);
        p->EditTrans->SetParent(this);
        p->EditTrans->SetBorderStyle(bsNone);
    }
    TGridTransEdit& edit = *p->EditTrans;
    edit.OnChange = nullptr;
    layFixedCellEditor(*this, edit, TShownCol(ACol), ARow);
    edit.SetText(text);
    edit.OnChange = change;
    edit.Col = realCol;
    edit.Row = ARow;
    edit.Show();
    edit.SetFocus();
}
