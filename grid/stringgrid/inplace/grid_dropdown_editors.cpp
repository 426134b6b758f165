#include "grid/stringgrid/inplace/editor_value.h"
#include "grid/stringgrid/inplace/grid_dropdown_editors.h"

#include "grid/stringgrid/inplace/editor_tab.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"

template <class Base>
TGridDropDownEditor<Base>::TGridDropDownEditor(TComponent* AOwner)
    : Base(AOwner), FGrid(dynamic_cast<TExStringGrid*>(AOwner)) {}

template <class Base>
bool TGridDropDownEditor<Base>::Leaves(uint16_t Key) const {
    switch (Key) {
    // A Tab the grid does not take is the window's, even from a picker that types nothing.
    case VK_TAB: return FGrid->WantsTabFromEditor();
    case VK_RETURN: case VK_ESCAPE: case VK_PRIOR: case VK_NEXT: case VK_END: case VK_UP: case VK_DOWN:
        return true;
    default: return false;
    }
}

bool TGridColorDropDown::Leaves(uint16_t Key) const {
    if (Key == VK_RETURN || Key == VK_ESCAPE) return true;
    if (DroppedDown() && Key != VK_TAB) return false;
    return Key == VK_HOME || TGridDropDownEditor::Leaves(Key);
}

void TGridCalculatorDropDown::BeforeCommit(uint16_t Key) {
    if (Key == VK_RETURN && (OperationPending() || !FGrid || EditorChanged(*FGrid))) CalcResult();
}

QString TGridImageDropDown::CellValue() const {
    TExStringGridPrivate& p = TExStringGridPrivate::of(*FGrid);
    switch (FGrid->GetCellType(p.currentCol().Value, p.currentRow().Value)) {
    case ctDataImage: return QString::number(ImageIndex());
    case ctImageList: return FGrid->GetCurrentCell();
    default: return Text();
    }
}

template <class Base>
bool TGridDropDownEditor<Base>::validate(bool SelectAllOnRefusal) {
    TExStringGrid& grid = *FGrid;
    // A value the user left as loaded (a time or colour the cell's text only stood in for) is
    // not written, nor shown again once accepted; a refused one shows the validator's text.
    const bool changed = EditorChanged(grid);
    if (ValidateEditorValue(grid, CellValue())) {
        if (changed) SetEditorText(grid.GetCurrentCell());
        return true;
    }
    SetEditorText(TExStringGridPrivate::of(grid).FNewCellText);
    if (SelectAllOnRefusal) this->SelectAll();
    else this->SetSelStart(static_cast<int>(this->EditText().size()));
    this->Invalidate();
    return false;
}

template <class Base>
void TGridDropDownEditor<Base>::KeyDown(uint16_t& Key, TShiftState Shift) {
    if (!FGrid) {
        Base::KeyDown(Key, Shift);
        return;
    }
    TExStringGrid& grid = *FGrid;
    Forced = false;
    WorkMode = Key != VK_BACK && Key != VK_DELETE;
    const bool altDown = Key == VK_DOWN && (Shift & ssAlt);
    if (altDown || !Leaves(Key)) {
        // A Tab the grid does not take moves the focus on and ends the edit: the pop-up closes,
        // keeping what the field shows.
        if (Key == VK_TAB && this->DroppedDown()) this->DoHideDropDown(false);
        Base::KeyDown(Key, Shift);
        return;
    }
    TLeavingEditor editor;
    editor.Control = this;
    editor.HearsItsKeys = true;
    editor.Commits = [this](uint16_t K) { return Commits(K); };
    editor.BeforeCommit = [this](uint16_t K) { BeforeCommit(K); };
    editor.Validate = [this](bool SelectAllOnRefusal) { return validate(SelectAllOnRefusal); };
    editor.HoldAdvance = [&grid] { TExStringGridPrivate::of(grid).FNoAutoAdvance = true; };
    editor.EndStays = true;
    editor.EscapeClosesAsAnyKey = false;
    editor.ListShown = [this] { return this->DroppedDown(); };
    editor.LeaveList = [&grid](uint16_t& K, TShiftState) {
        TExStringGridPrivate::of(grid).hideInplaceEdit();
        if (K == VK_PRIOR || K == VK_NEXT || K == VK_UP || K == VK_DOWN) K = 0;
    };
    editor.OwnKeyDown = [this](uint16_t& K, TShiftState S) { Base::KeyDown(K, S); };
    LeaveCellEditor(grid, Key, Shift, editor);
}

template <class Base>
void TGridDropDownEditor<Base>::KeyPress(QChar& Key) {
    if (FGrid) {
        FGrid->OnKeyPress(this, Key);
        if (Key == QChar(27) || Key == QChar('\r') || Key == QChar('\t')) Key = QChar();
    }
    Base::KeyPress(Key);
}

template <class Base>
void TGridDropDownEditor<Base>::Change() {
    const int before = this->ChangeCount();
    Base::Change();
    if (FLeavingUnchanged) {
        EditorValueLoaded(*FGrid);
        return;
    }
    // Only changes made while the editor is open on its cell are the cell's.
    if (FGrid && FGrid->EditCtrl() == this && this->ChangeCount() != before)
        FGrid->OnEditChange(FGrid, FGrid->Col(), FGrid->Row(), this->Text());
}

template <class Base>
void TGridDropDownEditor<Base>::DoEnter() {
    Base::DoEnter();
    FToldPick.clear();
    if (!FGrid) return;
    TExStringGridPrivate& p = TExStringGridPrivate::of(*FGrid);
    // The flag serves the click that opened this edit only.
    const bool clicked = p.LButFlg;
    p.LButFlg = false;
    // Placed once the focus handling has selected the text.
    FCaretAtClick = clicked && CaretAtClick();
}

template <class Base>
bool TGridDropDownEditor<Base>::NewPick(const QString& Value) {
    if (FCancelling || Value == FToldPick) return false;
    FToldPick = Value;
    return true;
}

template <class Base>
void TGridDropDownEditor<Base>::BeforeDropDown() {
    FToldPick.clear();
    Base::BeforeDropDown();
}

template <class Base>
void TGridDropDownEditor<Base>::DoHideDropDown(bool Cancel) {
    const auto alive = this->alive_.Watch();
    FCancelling = Cancel;
    Base::DoHideDropDown(Cancel);
    if (*alive) FCancelling = false;
}

template <class Base>
void TGridDropDownEditor<Base>::DoExit() {
    // Focus that goes into the editor's own pop-up stays in the edit.
    if (FGrid && !this->DroppedDown()) TExStringGridPrivate::of(*FGrid).hideInplaceEdit();
    Base::DoExit();
}

// A drop-down that takes no typing (a picker) drops every key but Enter and Escape before its
// key-down: the keys that leave the editor reach the rule all the same. True when the key was
// taken so.
template <class Base>
bool TGridDropDownEditor<Base>::leavingKeyDown(TMessage& m) {
    auto key = static_cast<uint16_t>(m.WParam);
    const auto shift = static_cast<TShiftState>(m.LParam);
    if (this->EditorEnabled() || !this->Enabled() || key == VK_RETURN || key == VK_ESCAPE || !Leaves(key) ||
        (key == VK_DOWN && (shift & ssAlt)))
        return false;
    KeyDown(key, shift);
    if (key != 0 && FGrid->EditMode() && FGrid->EditCtrl() == this) return false;
    m.Result = 1;
    return true;
}

template <class Base>
void TGridDropDownEditor<Base>::WndProc(TMessage& m) {
    if (FGrid && m.Msg == WM_KILLFOCUS && FGrid->EditCtrl() == this && FGrid->EditMode()) {
        FLeavingUnchanged = !EditorChanged(*FGrid);
        Base::WndProc(m);
        FLeavingUnchanged = false;
        return;
    }
    if (FGrid && m.Msg == WM_KEYDOWN && leavingKeyDown(m)) return;
    Base::WndProc(m);
    if (FGrid && m.Msg == WM_SETFOCUS && FCaretAtClick) {
        FCaretAtClick = false;
        this->SetSelStart(this->CharFromPos(TExStringGridPrivate::of(*FGrid).Clickposx - this->Left()));
        this->SetSelLength(0);
    }
    if (!FGrid || m.Msg != WM_GETDLGCODE) return;
    const auto key = static_cast<uint16_t>(m.WParam);
    ClaimEditorTab(m, *FGrid);
    if ((key == VK_RETURN || key == VK_ESCAPE) && ClaimsEnterEscape()) m.Result = 1;
}

template class TGridDropDownEditor<TExTrackBarDropDown>;
template class TGridDropDownEditor<TExMemoDropDown>;
template class TGridDropDownEditor<TExCalculatorDropdown>;
template class TGridDropDownEditor<TExTimePickerDropDown>;
template class TGridDropDownEditor<TExDetailDropDown>;
template class TGridDropDownEditor<TExMultiColumnDropDown>;
template class TGridDropDownEditor<TExColorPickerDropDown>;
template class TGridDropDownEditor<TExImagePickerDropDown>;
template class TGridDropDownEditor<TCustomExGridDropDown>;
