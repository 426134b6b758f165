/*
 * A drop-down edit whose pop-up is a string grid, kept in step with the edit's text and item
 * index. Each opening copies the owned bands, mouse, navigation and search settings and the
 * current options into the grid, refills it from Items when UseItems is set, sorts it and picks
 * the row matching the current choice. While the list is open, selecting a cell records selRow_,
 * and a close with ConfirmSelection set takes that row over, while a cancel restores the opening
 * state. Typed characters build up lookupEntry_, which either finds the first row starting with it
 * or filters the list down to it. Around calls that fire events, alive_ is checked afterwards, and
 * the method stops if the drop-down is gone.
 */
#include "grid/stringgrid/dropdown/grid_dropdown.h"

#include "grid/editors/dropdown/dropdown_form.h"
#include "grid/editors/dropdown/typed_completion.h"
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/model/owned_settings.h"

using GridDropDown::TExColGrid;

namespace {

// The typed letters without blanks and control characters around them.
QString trimmedEntry(const QString& Entry) {
    // Every character up to the blank is trimmed, control characters included: "  ab\t" gives
    // "ab", and an all-blank entry gives an empty string.
    qsizetype from = 0, to = Entry.size();
    while (from < to && Entry[from] <= QChar(' ')) ++from;
    while (to > from && Entry[to - 1] <= QChar(' ')) --to;
    return Entry.mid(from, to - from);
}

// The keys that move the list's row: ControlKeyDown keeps them from the edit unless Alt is held,
// and ControlKeyUp clears the lookup entry on them.
bool rowKey(uint16_t Key) {
    return Key == VK_PRIOR || Key == VK_NEXT || Key == VK_END || Key == VK_HOME || Key == VK_UP || Key == VK_DOWN;
}

}  // namespace

// The settings objects are owned here apart from the grid and copied into it at each opening.
TCustomExGridDropDown::TCustomExGridDropDown(TComponent* AOwner)
    : TColumnListDropDown(AOwner, 4, false),
      bands_(std::make_unique<TBands>()),
      mouseActions_(std::make_unique<TMouseActions>(this)),
      navigation_(std::make_unique<TNavigation>()),
      searchFooter_(std::make_unique<TSearchFooter>(this, false)) {
    navigation_->HomeEndKey = heFirstLastRow;
    // The base made its pop-up before this class existed: the list joins it now.
    CreateDropDownForm();
}

TCustomExGridDropDown::~TCustomExGridDropDown() = default;

// Each setter copies the value into the owned object with Assign, never keeping the caller's
// object.
void TCustomExGridDropDown::SetBands(const TBands& Value) { bands_->Assign(Value); }
void TCustomExGridDropDown::SetMouseActions(const TMouseActions& Value) { mouseActions_->Assign(Value); }
void TCustomExGridDropDown::SetNavigation(const TNavigation& Value) { navigation_->Assign(Value); }
void TCustomExGridDropDown::SetSearchFooter(const TSearchFooter& Value) { searchFooter_->Assign(Value); }

void TCustomExGridDropDown::SetStyle(TDropDownStyle Value) {
    style_ = Value;
    // Only dsDropDown enables the edit; with dsDropDownList typed characters only look up.
    SetEditorEnabled(Value == dsDropDown);
}

void TCustomExGridDropDown::Loaded() {
    TColumnListDropDown::Loaded();
    if (grid_) grid_->FillFromItems();
}

void TCustomExGridDropDown::Notification(TComponent* AComponent, TOperation Operation) {
    TColumnListDropDown::Notification(AComponent, Operation);
    // Clearing GridImages on its removal leaves neither the drop-down nor the grid holding the
    // removed list.
    if (Operation == opRemove && AComponent && AComponent == reinterpret_cast<TComponent*>(GridImages)) {
        GridImages = nullptr;
        if (grid_) grid_->SetGridImages(nullptr);
    }
}

int TCustomExGridDropDown::DataCount() const {
    if (UseItems) return Items().Count();
    // Without a grid there are no data rows.
    return grid_ ? grid_->RowCount() - grid_->FixedRows() : 0;
}

// ---- the chosen item

void TCustomExGridDropDown::SetItemIndex(int Value) {
    if (UseItems) {
        TColumnListDropDown::SetItemIndex(Value);
        return;
    }
    // Without a grid only the index is stored; the text follows once a grid exists.
    if (!grid_) {
        itemIndex_ = Value;
        return;
    }
    // An equal index is ignored. A negative one clears the text; otherwise the text comes from row
    // Value + 1, the row below the one header row, so index 2 reads row 3.
    if (Value == itemIndex_ || Value >= grid_->RowCount()) return;
    itemIndex_ = Value;
    SetText(Value < 0 ? QString() : lookupCell(Value + 1));
}

int TCustomExGridDropDown::lookupListColumn() const {
    // The user may have moved the list's columns: the lookup column is where it went.
    return LookupColumn < 0 || !grid_ ? LookupColumn : grid_->ColumnPosition(LookupColumn);
}

QString TCustomExGridDropDown::lookupCell(int ARow) const {
    const int column = lookupListColumn();
    return column < 0 ? QString() : grid_->Cells(column, ARow);
}

bool TCustomExGridDropDown::LookupText(const QString& Value, QString& FullText, int& Row) const {
    FullText.clear();
    Row = -1;
    // An empty value or a negative lookup column finds nothing, with FullText empty and Row -1.
    if (Value.isEmpty() || LookupColumn < 0) return false;
    if (UseItems) {
        // With UseItems, Row is the item's index, not a grid row.
        Row = Items().IndexStartingWith(LookupColumn, Value, CaseSensitive);
        if (Row >= 0) FullText = Items()[static_cast<size_t>(Row)].Text[LookupColumn];
        return Row >= 0;
    }
    if (!grid_) return false;
    const QString key = CaseSensitive ? Value : Value.toUpper();
    // The scan starts below the fixed rows and the first match wins: with rows "Apple" and
    // "apricot", "ap" without case sensitivity becomes "AP" and matches "Apple".
    for (int r = grid_->FixedRows(); r < grid_->RowCount(); ++r) {
        const QString cell = lookupCell(r);
        if (CaseSensitive ? cell.startsWith(key) : StartsWithUpper(cell, key)) {
            FullText = cell;
            Row = r;
            return true;
        }
    }
    return false;
}

// ---- the pop-up

void TCustomExGridDropDown::CreateDropDownForm() {
    MakeListGrid(grid_, this);
    if (DropDownForm()) grid_->Navigation().HomeEndKey = heFirstLastRow;
}

void TCustomExGridDropDown::BeforeDropDown() {
    // Losing the activation closes the list keeping its choice.
    if (DropDownForm()) DropDownForm()->CancelOnDeActivate = false;
    if (!grid_) {
        TExCustomDropDown::BeforeDropDown();
        RememberOpening();
        return;
    }
    grid_->SyncFromDropDown(*this);
    grid_->SetColor(DropDownColor());
    TSortSettings& sort = grid_->SortSettings();
    sort.Show = Sorting != gsNone;
    sort.IndexShow = Sorting == gsMultiColumn;
    // Reset at every opening.
    balloonInit_ = false;
    bindGridEvents();
    grid_->SearchFooter().Assign(*searchFooter_);
    grid_->MouseActions().Assign(*mouseActions_);
    grid_->Navigation().Assign(*navigation_);
    grid_->Bands().Assign(*bands_);
    // Row select and editing are cleared and set again from RowSelect and GridEditable, so each
    // opening reflects the current properties.
    TGridOptions options = (grid_->Options() | goThumbTracking) & ~(goRowSelect | goEditing);
    if (RowSelect) options |= goRowSelect;
    if (GridEditable) options |= goEditing;
    grid_->SetOptions(options);
    grid_->SetGridImages(GridImages);
    grid_->SetComponentStyle(GetComponentStyle());
    // A style's look brings a border back: the pop-up frames the list, which keeps none.
    grid_->SetBorderStyle(bsNone);
    // The list is sorted before its row is chosen: it opens on the chosen item's row, which a
    // confirmed close takes over.
    const auto sortAsShown = [&] {
        // Sorts only when a sort column is set and sorting is shown.
        if (sort.Column >= 0 && sort.Show) grid_->QSort();
    };
    if (UseItems) {
        // OnBeforeDropDown may fill the items.
        const auto alive = alive_.Watch();
        TExCustomDropDown::BeforeDropDown();
        // The base call may fire an event that destroys the drop-down; nothing more is touched
        // then.
        if (!*alive) return;
        // One row for each item plus a header row. The header becomes fixed only when there is at
        // least one item; with zero items the grid has one row and no fixed rows.
        grid_->SetRowCount(Items().Count() + 1);
        if (grid_->RowCount() > 1) grid_->SetFixedRows(1);
        grid_->FillFromItems();
        sortAsShown();
        // The row is found after sorting. An index with no row in range, such as -1, leaves the
        // grid's row unchanged.
        const int row = grid_->RowOfItem(itemIndex_);
        if (row >= grid_->FixedRows() && row < grid_->RowCount()) grid_->SetRow(row);
    } else {
        sortAsShown();
        QString full;
        int row = -1;
        // Otherwise the first data row is chosen; with no data rows the row is left as it is.
        if (LookupText(Text(), full, row)) grid_->SetRow(row);
        else if (grid_->RowCount() > grid_->FixedRows()) grid_->SetRow(grid_->FixedRows());
    }
    RememberOpening();
    // Without UseItems the base call runs only after the row is chosen.
    if (!UseItems) TExCustomDropDown::BeforeDropDown();
}

void TCustomExGridDropDown::DoShowDropDown() {
    TExCustomDropDown::DoShowDropDown();
    if (!grid_ || !DroppedDown()) return;
    if (!UseItems)
        while (columns_.Count() < grid_->ColCount()) columns_.Add();
    ResizeColumnsToForm();
    // Scrolling happens only when not every row fits, and a chosen row outside the shown rows
    // becomes the top row.
    if (grid_->VisibleRowCount() + grid_->FixedRows() < grid_->RowCount()) {
        if (grid_->VisibleRowCount() + grid_->TopRow() < grid_->Row()) grid_->SetTopRow(grid_->Row());
        if (grid_->Row() < grid_->TopRow()) grid_->SetTopRow(grid_->Row());
    }
    // The row shown as chosen is the one a confirmed close takes over, until another is selected.
    selRow_ = grid_->Row();
    RememberShownRow(selRow_);
    grid_->TabStop = true;
    if (grid_->CanFocus()) grid_->SetFocus();
}

void TCustomExGridDropDown::DoHideDropDown(bool Cancel) {
    if (DropDownForm() && DropDownForm()->Visible()) {
        if (Cancel) {
            RestoreOpening();
        } else if (grid_ && grid_->ConfirmSelection) {
            // Rows map to items through the grid, or by subtracting the fixed rows: with one fixed
            // row, selRow_ 4 gives item 3.
            const int item = UseItems ? grid_->ItemOfRow(selRow_) : selRow_ - grid_->FixedRows();
            if (TakesListRow(selRow_, item)) SetItemIndex(item);
            oldItemIndex_ = itemIndex_;
            // The next close again takes over the row only if it is confirmed again.
            grid_->ConfirmSelection = false;
        }
    }
    TExCustomDropDown::DoHideDropDown(Cancel);
}

// ---- choosing in the list

void TCustomExGridDropDown::gridSelectCell(int ARow) {
    selRow_ = ARow;
    // selRow_ follows wheel selection too, but the edit's text is not rewritten for it.
    if (grid_->MouseWheelSelection()) return;
    if (UseItems) {
        // The chosen item's row found again (the list opening or sorting) rewrites nothing.
        if (const int item = grid_->ItemOfRow(ARow); item != itemIndex_) SetItemIndex(item);
    } else {
        SetText(lookupCell(ARow));
        itemIndex_ = ARow - grid_->FixedRows();
    }
}

void TCustomExGridDropDown::gridSelect() {
    // Without UseItems the item is the row minus one header row.
    if (grid_->ConfirmSelection) SetItemIndex(UseItems ? grid_->ItemOfRow(grid_->Row()) : grid_->Row() - 1);
    const auto alive = alive_.Watch();
    // An editable list stays open after a choice; OnSelect fires only if the close left the
    // drop-down alive.
    if (!GridEditable) DoHideDropDown(false);
    if (*alive) OnSelect(this);
}

// ---- keys

void TCustomExGridDropDown::ConfirmListSelection() {
    if (grid_) grid_->ConfirmSelection = true;
}

bool TCustomExGridDropDown::ListEditEnter(uint16_t& Key, TShiftState Shift) {
    // Handles only an unshifted Return while a cell is being edited. It writes the row's lookup
    // text into the edit and zeroes Key so the key goes no further.
    if (!grid_ || !(grid_->Options() & goEditing) || !grid_->EditMode() || Key != VK_RETURN || (Shift & ssShift))
        return false;
    grid_->HideInplaceEdit();
    SetText(lookupCell(grid_->Row()));
    itemIndex_ = grid_->Row() - grid_->FixedRows();
    Key = 0;
    return true;
}

void TCustomExGridDropDown::ListEditKeyUp(uint16_t Key, TShiftState Shift) {
    if (!grid_ || !(grid_->Options() & goEditing) || !grid_->EditMode() || Key != VK_RETURN || (Shift & ssShift))
        return;
    // Return in the lookup column closes the list keeping the choice; in another column it only
    // ends the edit.
    if (grid_->Col() == lookupListColumn()) HideDropDown(false);
    else grid_->HideInplaceEdit();
}

void TCustomExGridDropDown::WndProc(TMessage& Message) {
    if (Message.Msg == WM_CHAR) {
        const auto alive = alive_.Watch();
        // The text is read before the base call so that a backspace lookup can drop a letter from
        // it.
        const QString before = Text();
        TColumnListDropDown::WndProc(Message);
        if (!*alive) return;
        const QChar ch(static_cast<char16_t>(Message.WParam));
        // Printable characters, backspace and tab reach the lookup; other control characters do
        // not.
        if (ch >= QChar(' ') || ch == QChar('\b') || ch == QChar('\t')) lookupChar(ch, before);
        if (*alive && AutoShowDropDown) ShowDropDown();
        return;
    }
    TColumnListDropDown::WndProc(Message);
    if (Message.Msg == CM_ENTER) {
        // Gaining focus removes the list's filters and starts a fresh lookup.
        if (grid_) grid_->RemoveAllFilters();
        ClearLookupEntry();
    }
}

void TCustomExGridDropDown::ControlKeyDown(uint16_t& Key, TShiftState Shift) {
    // Keys other than row keys, and any key with Alt, go to the edit. DoKeyDown runs for every
    // key, zero included.
    if (Key && (!rowKey(Key) || (Shift & ssAlt))) Perform(WM_KEYDOWN, Key, Shift);
    DoKeyDown(this, Key, Shift);
}

void TCustomExGridDropDown::ControlKeyUp(uint16_t& Key, TShiftState Shift) {
    if (rowKey(Key) && !(Shift & ssAlt)) ClearLookupEntry();
    else if (Key) Perform(WM_KEYUP, Key, Shift);
    DoKeyUp(this, Key, Shift);
}

void TCustomExGridDropDown::ControlKeyPress(QChar& Key) {
    if ((grid_ && (grid_->Options() & goEditing)) || Key == QChar('\r') || Key == QChar(27)) {
        ClearLookupEntry();
    } else if (grid_) {
        // The key reaches no edit: the value stands as it was.
        int r = lookupChar(Key, Text());
        // Under lmLookup with UseItems the result is an item index and becomes its row; a narrow
        // down already returns a row.
        if (r >= 0 && LookupMethod == lmLookup && UseItems) r = grid_->RowOfItem(r);
        if (r < grid_->FixedRows() || r >= grid_->RowCount()) {
            ClearLookupEntry();
        } else {
            // When the list scrolls, the found row becomes the top row.
            if (grid_->VisibleRowCount() + grid_->FixedRows() < grid_->RowCount()) grid_->SetTopRow(r);
            const QString text = EditText();
            const int selStart = SelStart(), selLength = SelLength();
            grid_->SetRow(r);
            grid_->SetCol(0);
            // Taking the row wrote the same text again: the selection made by the lookup stays.
            if (EditText() == text) {
                SetSelStart(selStart);
                SetSelLength(selLength);
            }
            grid_->Invalidate();
        }
        // The character is consumed so it never reaches the edit, and DoKeyPress sees it cleared.
        Key = QChar();
    }
    DoKeyPress(this, Key);
}

// ---- looking up typed letters

void TCustomExGridDropDown::showLookup(const QString& FullText) {
    SetText(FullText);
    // In dsDropDown the text after the typed letters is selected: entry "ab" found as "abacus"
    // selects from position 2.
    if (style_ == dsDropDown) SelectAfterTyped(*this, static_cast<int>(lookupEntry_.size()));
}

int TCustomExGridDropDown::lookupChar(QChar C, const QString& Before) {
    if (LookupMethod == lmNone) return -1;
    // Backspace only drops a letter and reports no row.
    if (C == QChar('\b')) {
        DropLookupLetter(Before);
        return -1;
    }
    // Tab adds nothing but repeats the lookup on the current letters.
    if (C != QChar('\t')) lookupEntry_ += C;
    const QString key = trimmedEntry(lookupEntry_);
    if (LookupMethod == lmNarrowDown) {
        if (!grid_) return -1;
        // An empty key shows every row again; otherwise the header row is kept, and in dsDropDown
        // the first remaining row's text fills the edit.
        if (key.isEmpty()) {
            grid_->RemoveAllFilters();
        } else {
            grid_->FixedRowAlways = true;
            grid_->NarrowDown(key, lookupListColumn());
            if (style_ == dsDropDown && grid_->RowCount() > grid_->FixedRows())
                showLookup(lookupCell(grid_->FixedRows()));
        }
        // Returns the first data row even when the filter left none.
        return grid_->FixedRows();
    }
    QString full;
    int row = -1;
    const auto found = [&](const QString& Value) {
        if (!LookupText(Value, full, row)) return false;
        // Items keep the found index, while grid rows lose the fixed rows.
        itemIndex_ = UseItems ? row : row - (grid_ ? grid_->FixedRows() : 0);
        showLookup(full);
        return true;
    };
    if (found(key)) return row;
    // In dsDropDown the letters stay after a miss. In dsDropDownList a miss on "abx" restarts the
    // search from "x", and a second miss clears the entry.
    if (style_ == dsDropDown) return -1;
    // The letters so far lead nowhere: the search starts again from this one.
    lookupEntry_ = C;
    if (found(QString(C))) return row;
    lookupEntry_.clear();
    return -1;
}
