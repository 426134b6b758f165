/*
 * Implements a drop-down over a column list grid whose edit text is the LookupColumn line of the
 * chosen item. BuildLookupItems keeps two lists in step with the items, holding the texts and
 * their upper-case forms. Enter, Escape and typed completion search these lists by index. Change
 * completes typed text into an item and leaves the result in itemIdx_ and itemSel_; KeyUp then
 * applies it, so the index and selection land after the key has been handled. RememberOpening and
 * RestoreOpening save and put back the index and text around a drop.
 */
#include "grid/editors/dropdown/column_list_dropdown.h"

#include "grid/editors/dropdown/column_list_sizing.h"
#include "grid/editors/dropdown/dropdown_form.h"
#include "grid/editors/dropdown/ex_strips.h"
#include "grid/editors/dropdown/selector_list_keys.h"
#include "grid/editors/dropdown/typed_completion.h"
#include "platform/controls/string_grid.h"
#include "platform/controls/window_backend.h"

TColumnListDropDown::TColumnListDropDown(TComponent* AOwner, int HeightMargin, bool Office2010)
    : TExCustomDropDown(AOwner), heightMargin_(HeightMargin), office2010_(Office2010) {
    SetDropDownColor(clWhite);
    SetDropDownHeight(200);
    AutoSelect = true;
    // The base chose its selection colours before this class existed: the line colours follow.
    LineColor = clSilver;
    SetSelectionColorStyle(scOffice2007);
}

TColumnListDropDown::~TColumnListDropDown() = default;

void TColumnListDropDown::Loaded() {
    TExCustomDropDown::Loaded();
    // The lookup lists are built once loading has set the items and LookupColumn.
    BuildLookupItems();
}

TDropDownItems& TColumnListDropDown::Items() const {
    // Items are made on first use, even from const callers, through a const_cast on this.
    if (!items_) {
        auto* self = const_cast<TColumnListDropDown*>(this);
        items_ = self->CreateItems(self);
    }
    return *items_;
}

void TColumnListDropDown::BuildLookupItems() {
    // With no lookup column or no items, this returns before the lists are cleared.
    if (LookupColumn < 0 || Items().empty()) return;
    lookupItems_.clear();
    lookupUpper_.clear();
    lookupItems_.reserve(Items().Count());
    lookupUpper_.reserve(Items().Count());
    for (const TDropDownItem& item : Items()) {
        // Both lists grow in the items' order, so an index found in lookupUpper_ is also the
        // item's index.
        lookupItems_ << item.Line(LookupColumn);
        lookupUpper_ << lookupItems_.back().toUpper();
    }
}

// ---- the chosen item

void TColumnListDropDown::SetItemIndex(int Value) {
    // An index past the items is ignored; a negative one, or an item without a line in
    // LookupColumn, empties the text.
    if (Value >= Items().Count()) return;
    itemIndex_ = Value;
    const bool has = Value >= 0 && Items()[static_cast<size_t>(Value)].HasLine(LookupColumn);
    SetText(has ? Items()[static_cast<size_t>(Value)].Text[LookupColumn] : QString());
}

void TColumnListDropDown::RememberOpening() {
    oldItemIndex_ = itemIndex_;
    openText_ = Text();
}

void TColumnListDropDown::RestoreOpening() {
    // The index is set directly rather than through SetItemIndex, so the opening text comes back
    // even when no item held it.
    itemIndex_ = oldItemIndex_;
    SetText(openText_);
}

void TColumnListDropDown::step(int Value) {
    // A negative index from SteppedIndex changes nothing.
    if (Value >= 0) SetItemIndex(Value);
}

void TColumnListDropDown::SelectFirst() { step(SteppedIndex(lsFirst, itemIndex_, DataCount())); }
void TColumnListDropDown::SelectLast() { step(SteppedIndex(lsLast, itemIndex_, DataCount())); }
void TColumnListDropDown::SelectNext() { step(SteppedIndex(lsNext, itemIndex_, DataCount())); }
void TColumnListDropDown::SelectPrevious() { step(SteppedIndex(lsPrevious, itemIndex_, DataCount())); }

void TColumnListDropDown::SelectNextPage() {
    const int count = DataCount();
    if (count == 0) return;
    // Pages by 10 rows and stops at the last. Example: at 95 of 100 items the next page is 99, and
    // with nothing chosen it is 0.
    SetItemIndex(itemIndex_ < 0 ? 0 : std::min(itemIndex_ + 10, count - 1));
}

void TColumnListDropDown::SelectPreviousPage() {
    if (DataCount() == 0) return;
    // Example: from 25 the previous page is 15, from 7 it is 0, and with nothing chosen it is 0.
    SetItemIndex(itemIndex_ >= 0 && itemIndex_ - 10 >= 0 ? itemIndex_ - 10 : 0);
}

void TColumnListDropDown::DropLookupLetter(const QString& Before) {
    // Only a value the letters typed so far account for is theirs to take back; another (the
    // cell's, a row chosen, letters typed after a failed lookup) is the edit's own Backspace.
    if (lookupEntry_.isEmpty() || !Before.startsWith(lookupEntry_, Qt::CaseInsensitive)) {
        ClearLookupEntry();
        return;
    }
    // The lookup entry, one letter shorter, becomes the whole text, with the caret at its end.
    // Example: the entry "TE" over "Teal" leaves "T".
    lookupEntry_.chop(1);
    SetText(lookupEntry_);
    SetSelStart(ValueStart() + static_cast<int>(Text().size()));
}

// ---- the pop-up's size

void TColumnListDropDown::PlaceDropDownControl() {
    // The grid is set as the control before the base places it.
    SetControl(ListGrid());
    TExCustomDropDown::PlaceDropDownControl();
}

void TColumnListDropDown::AdjustDropDownHeight(int& Height) {
    // HeaderHeight + 2 and any visible header or footer are set aside, and FitHeightToRows fits
    // whole rows into the rest.
    int extra = HeaderHeight + 2;
    if (DropDownHeader().Visible()) extra += DropDownHeader().Height;
    if (DropDownFooter().Visible()) extra += DropDownFooter().Height;
    Height = FitHeightToRows(Height, extra, DropDownRowHeight, heightMargin_);
}

int TColumnListDropDown::ListAutoWidth() const {
    const TStringGrid* grid = ListGrid();
    int width = 0;
    for (int i = 0; i < grid->ColCount(); ++i) width += grid->ColWidths(i);
    // A vertical scroll bar is counted when the visible and fixed rows don't cover all rows.
    if (grid->VisibleRowCount() + grid->FixedRows() != grid->RowCount()) width += GetSystemMetrics(SM_CXVSCROLL);
    return width;
}

void TColumnListDropDown::SetDropDownSize() {
    TExCustomDropDown::SetDropDownSize();
    TStringGrid* grid = ListGrid();
    if (!DropDownAutoWidth || !DropDownForm() || !grid) return;
    // The grid is freed from alClient to take the summed width, and the form is sized around it
    // with a border on each side. alClient is then restored for the layout.
    grid->Align = alNone;
    grid->SetBounds(grid->Left(), grid->Top(), ListAutoWidth(), grid->Height());
    TDropDownForm& form = *DropDownForm();
    form.SetBounds(form.Left(), form.Top(), grid->Width() + 2 * DropDownBorderWidth, form.Height());
    grid->Align = alClient;
    form.ArrangeChildren();
}

void TColumnListDropDown::ResizeColumnsToForm() {
    TStringGrid* grid = ListGrid();
    if (!ColumnSizeWithDropDown || !grid || !DropDownForm()) return;
    // Horizontal scrolling is turned off, as the columns are made to fit the form's width.
    grid->SetScrollBars(ssVertical);
    if (columns_.empty()) return;
    int avail = DropDownForm()->Width();
    // When some rows are hidden, the width a vertical scroll bar takes is left out.
    if (grid->VisibleRowCount() < grid->RowCount() - grid->FixedRows()) avail -= GetSystemMetrics(SM_CXVSCROLL);
    std::vector<int> widths;
    for (const TDropDownColumn& column : columns_) widths.push_back(column.Width);
    // ProportionalWidths scales the columns' own widths into the available width; grid columns
    // past the fitted list keep their widths.
    const std::vector<int> fitted = ProportionalWidths(widths, avail);
    for (int i = 0; i < grid->ColCount() && i < static_cast<int>(fitted.size()); ++i)
        grid->SetColWidths(i, fitted[static_cast<size_t>(i)]);
}

void TColumnListDropDown::DropDownFormSizing() {
    TExCustomDropDown::DropDownFormSizing();
    ResizeColumnsToForm();
}

void TColumnListDropDown::HandleWheelDown() {
    TExCustomDropDown::HandleWheelDown();
    // The wheel steps the chosen item as the arrow keys do.
    SelectNext();
}

void TColumnListDropDown::HandleWheelUp() {
    TExCustomDropDown::HandleWheelUp();
    SelectPrevious();
}

// ---- keys in the edit and the completion

void TColumnListDropDown::WndProc(TMessage& Message) {
    if (Message.Msg != WM_KEYDOWN) {
        TExCustomDropDown::WndProc(Message);
        return;
    }
    const auto key = static_cast<uint16_t>(Message.WParam);
    const auto shift = static_cast<TShiftState>(Message.LParam);
    // Enter confirms the list's selection before the base handles the key.
    if (key == VK_RETURN) ConfirmListSelection();
    // The base may destroy this control, so alive guards everything after it.
    const auto alive = alive_.Watch();
    TExCustomDropDown::WndProc(Message);
    if (!*alive || !Enabled() || (shift & ssAlt)) return;
    switch (key) {
    // Navigation keys end any typed lookup before stepping, so a later Backspace does not take
    // letters back.
    case VK_PRIOR: ClearLookupEntry(); SelectPreviousPage(); break;
    case VK_NEXT: ClearLookupEntry(); SelectNextPage(); break;
    // Home and End select an item only when HomeEndSelect allows it for this shift state.
    case VK_END: ClearLookupEntry(); if (HomeEndSelect(shift)) SelectLast(); break;
    case VK_HOME: ClearLookupEntry(); if (HomeEndSelect(shift)) SelectFirst(); break;
    case VK_UP: ClearLookupEntry(); SelectPrevious(); break;
    case VK_DOWN: ClearLookupEntry(); SelectNext(); break;
    default: break;
    }
}

void TColumnListDropDown::KeyDown(uint16_t& Key, TShiftState Shift) {
    if (ListEditEnter(Key, Shift)) return;
    // Without a lookup column or items, keys go straight to the base with no completion
    // bookkeeping.
    if (LookupColumn < 0 || Items().empty()) {
        TExCustomDropDown::KeyDown(Key, Shift);
        return;
    }
    bool moveOn = false;
    // Erasing keys turn workMode_ off so that the next Change does not complete the shortened
    // text; other keys turn it on.
    if (Key == VK_BACK || Key == VK_ESCAPE || Key == VK_DELETE) {
        workMode_ = false;
    } else if (Key == VK_RETURN) {
        // Enter takes the item whose lookup text equals the typed text, ignoring case, and reports
        // the change.
        if (const int i = lookupUpper_.indexOf(Text().toUpper()); i >= 0) {
            SetText(lookupItems_[i]);
            SetItemIndex(i);
            Change();
        }
        if (ReturnIsTab) {
            moveOn = true;
            // Clearing Key keeps the base from acting on this Enter; the Tab is sent after it.
            Key = 0;
        }
    } else {
        workMode_ = true;
    }
    // VK_PRIOR through VK_DOWN are Page Up, Page Down, End, Home and the arrows, which end the
    // typed lookup as Escape does.
    if (Key == VK_ESCAPE || (Key >= VK_PRIOR && Key <= VK_DOWN)) ClearLookupEntry();
    const auto alive = alive_.Watch();
    TExCustomDropDown::KeyDown(Key, Shift);
    // Enter moves on as Tab at once: keys typed in one burst after it belong to the next control.
    if (*alive && moveOn) Perform(WM_KEYDOWN, VK_TAB, 0);
    // Only Escape goes on to derive the index again from the text.
    if (!*alive || Key != VK_ESCAPE) return;
    // A value that no item holds names no item, and stays: Escape erases nothing.
    if (const int i = lookupUpper_.indexOf(Text().toUpper()); i >= 0) SetItemIndex(i);
    else itemIndex_ = -1;
}

void TColumnListDropDown::KeyPress(QChar& Key) {
    // With ReturnIsTab the carriage return is swallowed, so the edit does not see it.
    if (Key == QChar('\r') && ReturnIsTab) Key = QChar();
    else TExCustomDropDown::KeyPress(Key);
}

void TColumnListDropDown::KeyUp(uint16_t& Key, TShiftState Shift) {
    // When Enter acts as Tab, its key-up skips the base as well.
    if (!(Key == VK_RETURN && ReturnIsTab)) TExCustomDropDown::KeyUp(Key, Shift);
    ListEditKeyUp(Key, Shift);
    // A completion found by Change during this key is applied now: first the item's index, then
    // the selection of the completed part.
    if (!itemChange_) return;
    SetItemIndex(itemIdx_);
    SelectAfterTyped(*this, itemSel_);
    itemChange_ = false;
}

void TColumnListDropDown::Change() {
    // Any pending completion is dropped on each change, so KeyUp applies only one found by this
    // change.
    itemChange_ = false;
    TExCustomDropDown::Change();
    // Only typing completes; after Backspace, Delete or Escape the text stays as it is.
    if (!workMode_) return;
    SetIsModified(!Text().isEmpty());
    if (lookupItems_.isEmpty()) return;
    int typed = 0;
    // CompleteTypedStart gives the index of a matching lookup text and puts the typed length in
    // typed; a negative index means none matched.
    const int i = CompleteTypedStart(
        *this, static_cast<int>(lookupItems_.size()), [this](int i) { return lookupItems_[i]; },
        [this](int i) { return lookupUpper_[i]; }, MatchCase, typed);
    if (i < 0) return;
    // itemIndex_ is set at once, while itemIdx_ and itemSel_ wait for KeyUp, which sets the text
    // and the selection.
    itemIndex_ = i;
    itemIdx_ = i;
    itemSel_ = typed;
    itemChange_ = true;
}
