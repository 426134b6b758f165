/*
 * Joins a list grid to the drop-down and keeps the grid's row and the chosen item in step: grid
 * row n shows item n - 1, and row 0 is the header. BeforeDropDown loads the grid from the
 * drop-down and sets showing_, so rows set while the pop-up opens choose nothing. DoShowDropDown
 * then scrolls to the chosen row, focuses the grid and clears the flag. A close without cancel
 * takes the grid's row only when ConfirmSelection is set, while a cancelled close restores what
 * RememberOpening stored. Characters typed into the open list search the items' lookup column
 * through lookupChar and lookup.
 */
#include "grid/editors/dropdown/multi_column_dropdown.h"

#include "grid/editors/dropdown/dropdown_form.h"
#include "grid/editors/dropdown/typed_completion.h"
#include "platform/controls/keyboard.h"

using MultiColumnList::TExColGrid;

TExMultiColumnDropDown::TExMultiColumnDropDown(TComponent* AOwner) : TColumnListDropDown(AOwner, 0, true) {
    // The base made its pop-up before this class existed: the list joins it now.
    CreateDropDownForm();
}

TExMultiColumnDropDown::~TExMultiColumnDropDown() = default;

void TExMultiColumnDropDown::Assign(const TExMultiColumnDropDown& Source) {
    TExCustomDropDown::Assign(Source);
    CaseSensitive = Source.CaseSensitive;
    DropDownAutoWidth = Source.DropDownAutoWidth;
    DropDownRowHeight = Source.DropDownRowHeight;
    LineColor = Source.LineColor;
    FixedLineColor = Source.FixedLineColor;
    ColumnSizing = Source.ColumnSizing;
    ColumnSizeWithDropDown = Source.ColumnSizeWithDropDown;
    columns_ = Source.columns_;
    HeaderColor = Source.HeaderColor;
    HeaderColorTo = Source.HeaderColorTo;
    HeaderHeight = Source.HeaderHeight;
    headerFont_.Assign(Source.headerFont_);
    LookupColumn = Source.LookupColumn;
    SelectionTextColor = Source.SelectionTextColor;
    Items().Assign(Source.Items());
    // Written to the field directly after the items are copied; no setter runs for it.
    itemIndex_ = Source.itemIndex_;
}

// ---- the pop-up

void TExMultiColumnDropDown::CreateDropDownForm() { MakeListGrid(grid_, this); }

void TExMultiColumnDropDown::BeforeDropDown() {
    TExCustomDropDown::BeforeDropDown();
    if (!DropDownForm()) return;
    // A click elsewhere closes the list keeping its choice.
    DropDownForm()->CancelOnDeActivate = false;
    // Stays true until the end of DoShowDropDown, so the rows set while opening do not change the
    // chosen item through OnSelectCell.
    showing_ = true;
    if (grid_) {
        grid_->SyncFromDropDown(*this);
        grid_->SetOptions(grid_->Options() | goThumbTracking);
        grid_->SetColor(DropDownColor());
        grid_->OnSelectCell = [this](TObject*, int, int ARow, bool&) {
            // Row ARow is item ARow - 1 because row 0 is the header; rows reached by the wheel or
            // set while opening are left unchosen.
            if (!grid_->MouseWheelSelection() && !showing_) SetItemIndex(ARow - 1);
        };
        grid_->OnSelect = [this](TObject*) { gridSelect(); };
        // With no item chosen, itemIndex_ + 1 is 0, the header, so the row is raised to the first
        // item row: -1 gives max(0, 1) = 1.
        if (grid_->RowCount() > 1) grid_->SetRow(std::max(itemIndex_ + 1, grid_->FixedRows()));
    }
    RememberOpening();
}

void TExMultiColumnDropDown::DoShowDropDown() {
    TExCustomDropDown::DoShowDropDown();
    if (grid_ && DroppedDown()) {
        ResizeColumnsToForm();
        if (grid_->RowCount() > 1) {
            grid_->SetRow(itemIndex_ < 0 ? 1 : itemIndex_ + 1);
            const TRect r = grid_->GetCellRect(0, grid_->Row());
            // A cell rect at or before the origin is taken as the row lying outside the shown
            // rows; the top row is then set so that row is the last one shown, e.g. row 20 with 6
            // visible rows gives top row 15.
            if (r.Left <= 0 && r.Top <= 0) grid_->SetTopRow(grid_->Row() - grid_->VisibleRowCount() + 1);
        }
        RememberShownRow(grid_->Row());
        if (grid_->CanFocus()) grid_->SetFocus();
    }
    // Cleared even when the pop-up did not open, so later row changes choose items again.
    showing_ = false;
}

void TExMultiColumnDropDown::gridSelect() {
    // ConfirmSelection is set by a mouse press and cleared by the wheel, so a row reached by the
    // wheel alone is not taken here.
    if (grid_->ConfirmSelection) SetItemIndex(grid_->Row() - 1);
    DoHideDropDown(false);
    OnSelect(this);
}

void TExMultiColumnDropDown::DoHideDropDown(bool Cancel) {
    // With no pop-up showing there is neither a row to take nor an opening to restore.
    if (!DropDownForm() || !DropDownForm()->Visible()) {
        TExCustomDropDown::DoHideDropDown(Cancel);
        return;
    }
    TExCustomDropDown::DoHideDropDown(Cancel);
    if (Cancel) {
        RestoreOpening();
    } else {
        if (grid_ && grid_->ConfirmSelection && TakesListRow(grid_->Row(), grid_->Row() - 1))
            SetItemIndex(grid_->Row() - 1);
        // Records the value a close without cancel kept; a cancelled close leaves it as it was.
        oldItemIndex_ = itemIndex_;
    }
}

// ---- keys in the open list

void TExMultiColumnDropDown::ControlKeyDown(uint16_t& Key, TShiftState Shift) {
    // Plain PageUp, PageDown, Up and Down stay with the grid to move its row; every other key, and
    // these four with Alt, go to the edit as its own key message.
    const bool gridKey = Key == VK_PRIOR || Key == VK_NEXT || Key == VK_UP || Key == VK_DOWN;
    if (!gridKey || (Shift & ssAlt)) Perform(WM_KEYDOWN, Key, Shift);
}

void TExMultiColumnDropDown::ControlKeyUp(uint16_t& Key, TShiftState Shift) {
    const bool gridKey = Key == VK_PRIOR || Key == VK_NEXT || Key == VK_UP || Key == VK_DOWN;
    if (!gridKey || (Shift & ssAlt)) Perform(WM_KEYUP, Key, Shift);
}

void TExMultiColumnDropDown::ControlKeyPress(QChar& Key) {
    // A list the user edits keeps its characters: they look nothing up.
    const bool closing = (Key == QChar('\r') || Key == QChar(27)) && GetKeyState(VK_MENU) >= 0;
    // Enter or Escape without Alt (a key state that is not negative means Alt is up) is left for
    // closing: the letters so far are dropped and the key goes on unchanged.
    if (closing || (grid_ && (grid_->Options() & goEditing))) {
        ClearLookupEntry();
        return;
    }
    const int r = lookupChar(Key);
    // The character is consumed whatever the search found, so the grid never acts on it.
    Key = QChar();
    if (r < 0 || !grid_) {
        ClearLookupEntry();
        return;
    }
    // Item index r sits at grid row r + FixedRows; a row outside the visible ones becomes the top
    // row before it is selected.
    const int row = r + grid_->FixedRows();
    if (row < grid_->TopRow() || row >= grid_->TopRow() + grid_->VisibleRowCount()) grid_->SetTopRow(row);
    grid_->SetRow(row);
    grid_->SetCol(0);
    // Taking the row wrote the item's text again: the letters after the typed ones stay selected.
    SelectAfterTyped(*this, static_cast<int>(lookupEntry_.size()));
}

bool TExMultiColumnDropDown::lookup(const QString& Entry) {
    // Without a grid nothing is looked up; on a match the index is set directly and the edit shows
    // that item's lookup-column text.
    const int found = grid_ ? Items().IndexStartingWith(LookupColumn, Entry, CaseSensitive) : -1;
    if (found < 0) return false;
    itemIndex_ = found;
    SetText(Items()[static_cast<size_t>(found)].Text[LookupColumn]);
    return true;
}

int TExMultiColumnDropDown::lookupChar(QChar C) {
    if (C == QChar('\b')) {
        // Typed into the open list, the key left the value as it was.
        DropLookupLetter(Text());
        return -1;
    }
    // A Tab adds nothing and repeats the search with the letters typed so far.
    if (C != QChar('\t')) lookupEntry_ += C;
    // For example, after an entry "b" a typed "x" is first tried as "bx", then as "x" alone, which
    // on a match starts the entry again as "x"; when both fail the entry is cleared.
    if (!lookup(lookupEntry_)) {
        // The letters so far lead nowhere: the search starts again from this one.
        if (!lookup(QString(C))) {
            lookupEntry_.clear();
            return -1;
        }
        lookupEntry_ = C;
    }
    SelectAfterTyped(*this, static_cast<int>(lookupEntry_.size()));
    return itemIndex_;
}
