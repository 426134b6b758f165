#include "grid/stringgrid/inplace/editor_value.h"
#include "grid/stringgrid/inplace/grid_combo.h"

#include "grid/stringgrid/inplace/typing_filter.h"
#include "grid/stringgrid/inplace/editor_tab.h"
#include "grid/stringgrid/inplace/edit_link.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "platform/controls/combo_drop_list.h"
#include "platform/graphics/canvas.h"

namespace {

constexpr int kButtonWidth = 16;

// Runs F with the option off, giving it back its value after.
template <class F>
void withOptionOff(bool& Option, F&& f) {
    const bool kept = Option;
    Option = false;
    f();
    Option = kept;
}

}  // namespace

TGridCombo::TGridCombo(TComponent* AOwner) : TAsgComboBox(AOwner) {
    FGrid = dynamic_cast<TExStringGrid*>(AOwner);
    SetButtonWidth(kButtonWidth);
}

void TGridCombo::AddItemObject(const QString& S, TObject* AObject) {
    FObjects.resize(Items().size(), nullptr);
    AddItem(S);
    FObjects.push_back(AObject);
}

TObject* TGridCombo::Objects(int Index) const {
    if (Index < 0 || Index >= static_cast<int>(FObjects.size())) return nullptr;
    return FObjects[static_cast<size_t>(Index)];
}

void TGridCombo::DeleteItem(int Index) {
    if (Index < 0 || Index >= Count()) return;
    QStringList items = Items();
    items.removeAt(Index);
    SetItems(items);
    if (Index < static_cast<int>(FObjects.size())) FObjects.erase(FObjects.begin() + Index);
}

void TGridCombo::ClearItems() {
    Clear();
    FObjects.clear();
}

void TGridCombo::comboChanged(const QString& Selection) {
    const int col = TExStringGridPrivate::of(*FGrid).currentCol().Value;
    const int index = ItemIndex();
    FGrid->OnComboChange(FGrid, col, FGrid->Row(), index, Selection);
    FGrid->OnComboObjectChange(FGrid, col, FGrid->Row(), index, Selection, Objects(index));
}

bool TGridCombo::validate(bool SelectAllOnRefusal) {
    TExStringGrid& grid = *FGrid;
    TExStringGridPrivate& p = TExStringGridPrivate::of(grid);
    // A value the user left as loaded (a list's first item standing in for a text that is no
    // item) is not written.
    if (!EditorChanged(grid)) return grid.ValidateCell(grid.GetCurrentCell());
    grid.SetCurrentCell(Text());
    if (grid.ValidateCell(Text())) {
        if (Style() == csDropDownList) {
            const int index = static_cast<int>(Items().indexOf(grid.GetCurrentCell()));
            if (index >= 0 || !SelectAllOnRefusal) SetItemIndex(index);
        } else {
            SetText(grid.GetCurrentCell());
        }
        return true;
    }
    SetText(p.FNewCellText);
    if (!SelectAllOnRefusal) SetSelStart(static_cast<int>(Text().size()));
    else if (Style() != csDropDownList) SelectAll();
    Invalidate();
    return false;
}

void TGridCombo::KeyDown(uint16_t& Key, TShiftState Shift) {
    if (!FGrid) {
        TAsgComboBox::KeyDown(Key, Shift);
        return;
    }
    TExStringGrid& grid = *FGrid;
    TNavigation& nav = grid.Navigation();
    Forced = false;
    const bool listMode = Style() == csDropDownList || DroppedDown();
    bool leaving = false;
    switch (Key) {
    case VK_TAB: case VK_RETURN: case VK_ESCAPE: leaving = true; break;
    case VK_LEFT: case VK_RIGHT: leaving = listMode; break;
    case VK_PRIOR: case VK_NEXT: case VK_END: case VK_UP: case VK_DOWN: leaving = !listMode; break;
    default: break;
    }
    WorkMode = Key != VK_BACK && Key != VK_DELETE;
    // Alt+Down drops the list also where plain Up and Down move the grid.
    const bool altDown = Key == VK_DOWN && (Shift & ssAlt);
    if ((Key == VK_UP || Key == VK_DOWN) && !altDown && !nav.ComboGetUpDown && !DroppedDown()) {
        TExStringGridPrivate::of(grid).hideInplaceEdit();
        withOptionOff(nav.AlwaysEdit, [&] { grid.SetFocus(); });
        TExStringGridPrivate::of(grid).keyDown(Key, Shift);
        Key = 0;
        return;
    }
    if (altDown) leaving = false;
    // Enter takes the item highlighted in the open list, by the pointer or the wheel.
    if (Key == VK_RETURN && DroppedDown() && DropList()->HotIndex() >= 0) PickItem(DropList()->HotIndex());
    if (!leaving) {
        TAsgComboBox::KeyDown(Key, Shift);
        return;
    }
    TLeavingEditor editor;
    editor.Control = this;
    editor.HearsItsKeys = true;
    // Its key press hears them (and tells OnReturnKey) once the key-down is done.
    QChar heard;
    editor.HearKey = [&heard](QChar Ch) { heard = Ch; };
    editor.Commits = [](uint16_t K) { return K == VK_RETURN || K == VK_UP || K == VK_DOWN; };
    editor.Validate = [this](bool SelectAllOnRefusal) { return validate(SelectAllOnRefusal); };
    editor.HoldAdvance = [&grid] { TExStringGridPrivate::of(grid).FNoAutoAdvance = true; };
    editor.EndStays = true;
    editor.EscapeClosesAsAnyKey = false;
    editor.ListShown = [listMode] { return listMode; };
    editor.LeaveList = [&grid](uint16_t& K, TShiftState S) {
        withOptionOff(grid.MouseActions().DirectComboClose, [&] { TExStringGridPrivate::of(grid).hideInplaceEdit(); });
        if (K == VK_LEFT || K == VK_RIGHT) TExStringGridPrivate::of(grid).keyDown(K, S);
        if (K == VK_PRIOR || K == VK_NEXT || K == VK_LEFT || K == VK_UP || K == VK_RIGHT || K == VK_DOWN) K = 0;
    };
    editor.OwnKeyDown = [this](uint16_t& K, TShiftState S) { TAsgComboBox::KeyDown(K, S); };
    LeaveCellEditor(grid, Key, Shift, editor);
    // At once, not posted: keys typed in one burst behind it are queued already and are heard
    // after it, by the edit they open again.
    if (!heard.isNull()) Perform(WM_CHAR, heard.unicode(), 0);
}

void TGridCombo::typed(QChar& Key) {
    // The field is completed by the grid's own lookup (DoChange) alone; a list searches the
    // letters typed as every combo box does.
    if (ListStyle()) TAsgComboBox::KeyPress(Key);
    else withOptionOff(AutoComplete, [&] { TAsgComboBox::KeyPress(Key); });
}

void TGridCombo::KeyPress(QChar& Key) {
    if (!FGrid) {
        typed(Key);
        return;
    }
    FGrid->OnKeyPress(this, Key);
    if (Key == QChar(27)) Key = QChar();
    if (Key == QChar('\r')) OnReturnKey(this);
    if (Key == QChar('\r') || Key == QChar('\t')) Key = QChar();
    const int before = ItemIndex();
    const int picksBefore = FPicks;
    typed(Key);
    // A pick by type-search was reported already.
    if (ItemIndex() != before && FPicks == picksBefore) comboChanged(Text());
}

void TGridCombo::closedUp() {
    TExStringGrid& grid = *FGrid;
    TExStringGridPrivate& p = TExStringGridPrivate::of(grid);
    const int row = p.currentRow().Value, col = p.currentCol().Value;
    // A direct close commits the picked item at once, as an editable combo would.
    if (grid.MouseActions().DirectComboClose && p.Editing.onCell() && p.EditCtrl == this) {
        if (ItemIndex() >= 0) SetText(Items().at(ItemIndex()));
        comboChanged(Text());
        p.EditControl = edComboEdit;
        withOptionOff(grid.MouseActions().DirectEdit, [&] { TExStringGridPrivate::of(grid).hideInplaceEdit(); });
        grid.SetFocus();
    }
    grid.DoComboCloseUp(row, col);
}

bool TGridCombo::walk(uint16_t& Key) {
    const bool left = Key == VK_LEFT && SelLength() == 0 && SelStart() == 0;
    const bool right = Key == VK_RIGHT && SelLength() == 0 && SelStart() == Text().size();
    if (!left && !right) return false;
    Key = 0;
    WalkFromEditor(*FGrid, right, [this] { return validate(false); });
    return true;
}

void TGridCombo::KeyUp(uint16_t& Key, TShiftState Shift) {
    if (!FGrid) {
        TAsgComboBox::KeyUp(Key, Shift);
        return;
    }
    const bool plain = !(Shift & (ssShift | ssCtrl | ssAlt));
    if (Style() == csDropDown && FGrid->Navigation().CursorWalkEditor && plain) walk(Key);
    TExStringGridPrivate::of(*FGrid).FNoAutoAdvance = false;
    if (Key != VK_RETURN) TAsgComboBox::KeyUp(Key, Shift);
    DoChange();
}

void TGridCombo::DoChange() {
    if (!FGrid || !WorkMode || !FGrid->Lookup) return;
    // An empty prefix begins every item: nothing to complete yet.
    const QString prefix = Text().left(SelStart());
    if (prefix.isEmpty()) return;
    const bool caseSensitive = FGrid->LookupCaseSensitive;
    QString completed;
    const int inItems = FindCompletion(Items(), prefix, caseSensitive, completed);
    const int index =
        inItems >= 0 ? inItems : FindCompletion(FGrid->LookupItems().ToStringList(), prefix, caseSensitive, completed);
    if (index < 0) return;
    if (inItems >= 0) SetItemIndex(inItems);
    SetText(completed);
    SetSelStart(static_cast<int>(prefix.size()));
    SetSelLength(static_cast<int>(completed.size() - prefix.size()));
    ItemIdx = index;
    ItemChange = true;
}

void TGridCombo::wheel(int Delta) {
    if (!DroppedDown()) itemOfText();
    int index = ItemIndex();
    if (Delta < 0) index = std::min(index + 1, Count() - 1);
    else if (Delta > 0) index = std::max(index - 1, 0);
    SetItemIndex(index);
    if (DroppedDown()) DropList()->SetHotIndex(index);
    const QString item = Items().value(index);
    const TExStringGridPrivate& p = TExStringGridPrivate::of(*FGrid);
    FGrid->OnEditChange(FGrid, p.currentCol().Value, p.currentRow().Value, item);
    comboChanged(item);
}

void TGridCombo::WndProc(TMessage& m) {
    if (FGrid && m.Msg == WM_MOUSEWHEEL) {
        wheel(static_cast<int16_t>(m.WParam >> 16));
        m.Result = 0;
        return;
    }
    if (FGrid && m.Msg == CN_COMMAND && (m.WParam >> 16) == CBN_SELCHANGE) {
        // An item picked in the dropped list or with the keys: the windows fill the rest of
        // the row from it.
        TAsgComboBox::WndProc(m);
        ++FPicks;
        // A pick is the user's choice, also of the item already shown.
        if (!TExStringGridPrivate::of(*FGrid).FNoEditChange) MarkEditorChanged(*FGrid);
        comboChanged(Text());
        return;
    }
    if (FGrid && m.Msg == CN_COMMAND && (m.WParam >> 16) == CBN_SELENDOK) {
        TAsgComboBox::WndProc(m);
        // An item clicked in the list is the user's choice, also the one already shown: it is
        // written. Only a new item is told, by its selection change: a window that rebuilds
        // from the pick (a module's subslots) must not lose what hangs on the shown one.
        if (!TExStringGridPrivate::of(*FGrid).FNoEditChange) MarkEditorChanged(*FGrid);
        return;
    }
    if (FGrid && m.Msg == CN_COMMAND && (m.WParam >> 16) == CBN_EDITCHANGE) {
        TAsgComboBox::WndProc(m);
        const int index = ItemIndex();
        if (TExStringGridPrivate::of(*FGrid).Editing.onCell()) comboChanged(index >= 0 ? Items().at(index) : Text());
        // Every edit change is also told by the display column, with no item.
        FGrid->OnComboChange(FGrid, FGrid->Col(), FGrid->Row(), -1, Text());
        return;
    }
    if (FGrid && m.Msg == CN_COMMAND && (m.WParam >> 16) == CBN_DROPDOWN) {
        TAsgComboBox::WndProc(m);
        const TExStringGridPrivate& p = TExStringGridPrivate::of(*FGrid);
        FGrid->DoComboDropDown(p.currentRow().Value, p.currentCol().Value);
        return;
    }
    if (FGrid && m.Msg == CN_COMMAND && (m.WParam >> 16) == CBN_CLOSEUP) {
        TAsgComboBox::WndProc(m);
        closedUp();
        return;
    }
    if (FGrid && m.Msg == WM_GETDLGCODE) {
        m.Result = 0;
        ClaimEditorKeys(m, *FGrid);
        return;
    }
    TAsgComboBox::WndProc(m);
}

void TGridCombo::Change() {
    TAsgComboBox::Change();
    if (FGrid && !TExStringGridPrivate::of(*FGrid).FNoEditChange)
        FGrid->OnEditChange(FGrid, FGrid->Col(), FGrid->Row(), Text());
}

void TGridCombo::DropDown() {
    // The arrows step on from the item the field shows, and Enter takes it.
    itemOfText();
    TAsgComboBox::DropDown();
}

void TGridCombo::itemOfText() {
    if (!ListStyle()) TCustomListControl::SetItemIndex(static_cast<int>(Items().indexOf(Text())));
}

void TGridCombo::DoEnter() {
    TAsgComboBox::DoEnter();
    if (!FGrid) return;
    TExStringGridPrivate& p = TExStringGridPrivate::of(*FGrid);
    if (!FGrid->Navigation().EditSelectAll && Style() == csDropDown) SetSelStart(static_cast<int>(Text().size()));
    // A click that started the edit puts the caret where it pointed.
    if (p.LButFlg && Style() == csDropDown) SetSelStart(CharFromPos(p.Clickposx - Left()));
    p.LButFlg = false;
}

void TGridCombo::DoExit() {
    if (FGrid) {
        if (FGrid->LookupHistory && !Text().isEmpty() && !Items().contains(Text())) AddItem(Text());
        TExStringGridPrivate::of(*FGrid).hideInplaceEdit();
    }
    TAsgComboBox::DoExit();
}

void TGridCombo::SizeDropDownWidth() {
    if (!FGrid) return;
    TCanvas& canvas = FGrid->Canvas();
    // Measured in the font the list draws its items in, not in the one the grid painted last.
    TFont gridFont;
    gridFont.Assign(canvas.Font);
    canvas.Font.Assign(Font());
    const bool scrollBar = Count() > DropDownCount;
    int width = Width();
    for (const QString& item : Items()) {
        const int textWidth = canvas.TextWidth(item);
        if (scrollBar) {
            if (textWidth > width - 25) width = textWidth + 25;
        } else if (textWidth > width - 5) {
            width = textWidth + 8;
        }
    }
    canvas.Font.Assign(gridFont);
    Perform(CB_SETDROPPEDWIDTH, static_cast<uintptr_t>(width));
}

// The grid's own combo tells its changes itself; a combo that a custom editor put into the grid
// is heard here, and an edit change of any child is told once more by the display column.
void TExStringGridPrivate::WMCommand(TMessage& Message) {
    const unsigned code = static_cast<unsigned>(Message.WParam >> 16) & 0xFFFF;
    const intptr_t child = Message.LParam;
    if (!child || child == reinterpret_cast<intptr_t>(static_cast<TWinControl*>(EditCombo))) return;
    if (code != CBN_SELCHANGE && code != CBN_EDITCHANGE) return;
    if (q.EditLink) {
        TWinControl* control = q.EditLink->GetEditControl();
        auto* combo = dynamic_cast<TCustomListControl*>(control);
        if (combo && child == reinterpret_cast<intptr_t>(control)) {
            const int index = combo->ItemIndex();
            q.OnComboChange(&q, q.Col(), q.Row(), index, index >= 0 ? combo->Items().at(index) : QString());
        }
    }
    if (code == CBN_EDITCHANGE) q.OnComboChange(&q, q.Col(), q.Row(), -1, EditCombo ? EditCombo->Text() : QString());
}
