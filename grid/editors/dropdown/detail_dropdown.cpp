/*
 * A drop-down whose pop-up lists detail items, each drawn as a picture or image-list glyph, a
 * caption and HTML notes, with the chosen item's caption written into the edit. The keys helper
 * built in the constructor drives the list through four callbacks: the item count, a refill,
 * Home/End and stepping. BeforeDropDown refills the list and remembers the index that a cancelled
 * close puts back. Typing is completed from the captions in Change, but the found item is applied
 * only at KeyUp. WndProc routes key-downs to the list and swallows the one character whose letter
 * already found an item.
 */
#include "grid/editors/dropdown/detail_dropdown.h"

#include "grid/editors/dropdown/dropdown_form.h"
#include "grid/editors/dropdown/dropdown_text.h"
#include "grid/editors/dropdown/selector_list.h"
#include "grid/editors/dropdown/typed_completion.h"
#include "platform/controls/image_list.h"
#include "platform/controls/window_backend.h"
#include "platform/graphics/canvas.h"

#include <utility>

void TDetailItem::Assign(const TDetailItem& Source) {
    AssignPicture(Source);
    Notes = Source.Notes;
    Tag = Source.Tag;
    ItemObject = Source.ItemObject;
}

// Compares whole captions exactly, in their case. With duplicate captions the first one wins, and
// -1 means no caption matches.
int TDetailItems::IndexOf(const QString& AValue) const {
    for (size_t i = 0; i < size(); ++i)
        if ((*this)[i].Caption.Value() == AValue) return static_cast<int>(i);
    return -1;
}

TExDetailDropDown::TExDetailDropDown(TComponent* AOwner)
    : TExCustomDropDown(AOwner),
      keys_(this, {[this] { return static_cast<int>(items_.size()); }, [this] { fillList(); },
                   [this](bool Last) {
                       // Home or End chooses the first or last item only when the edit takes no
                       // typing. Otherwise this callback does nothing.
                       if (!EditorEnabled()) Last ? SelectLast() : SelectFirst();
                   },
                   [this](bool Next) { Next ? SelectNext() : SelectPrevious(); }}) {
    SetEditorEnabled(true);
    DropDownEnabled = true;
    captionFont_.Assign(Font());
    notesFont_.Assign(Font());
    // The base made its pop-up before this class existed: the list joins it now.
    CreateDropDownForm();
}

TExDetailDropDown::~TExDetailDropDown() = default;

// Setting the current index again returns at once, so the text is not rewritten and OnSelect does
// not fire twice. With 3 items, 5 and -2 are both ignored, while -1 clears the text.
void TExDetailDropDown::SetItemIndex(int Value) {
    if (Value == itemIndex_) return;
    if (Value >= 0 && Value < static_cast<int>(items_.size())) {
        itemIndex_ = Value;
        const QString caption = items_[static_cast<size_t>(Value)].Caption;
        SetText(caption);
        SetSelStart(0);
        SetSelLength(static_cast<int>(caption.size()));
        Invalidate();
        if (list_) list_->Invalidate();
        OnSelect(this);
    } else if (Value == -1) {
        SetText(QString());
        itemIndex_ = -1;
    }
}

void TExDetailDropDown::step(TListStep Step) {
    // SteppedIndex gives a negative value where no step is possible, for example past the last
    // item; the index then stays.
    if (const int v = SteppedIndex(Step, itemIndex_, static_cast<int>(items_.size())); v >= 0) SetItemIndex(v);
}

// ---- the list

void TExDetailDropDown::CreateDropDownForm() {
    TExCustomDropDown::CreateDropDownForm();
    bool made = false;
    // made reports whether the list was created on this call, so the handlers below are attached
    // only once.
    list_ = PlaceSelectorList(*this, list_, made);
    if (!made) return;
    list_->OnDrawItem = [this](TObject*, TCanvas& Canvas, TRect R, int Index) { drawDetailItem(Canvas, R, Index); };
    list_->OnItemSize = [this](TObject*, TSize& Size) {
        // For example, a pop-up 200 wide with a 17-pixel scroll bar and 1-pixel borders gives
        // items 200 - 17 - 2 - 4 = 177 wide and ItemHeight high.
        int width = DropDownWidth() > 0 ? DropDownWidth() : DropDownForm()->Width();
        if (list_->VertScrollBar().Visible()) width -= GetSystemMetrics(SM_CXVSCROLL);
        Size = {width - 2 * GetSystemMetrics(SM_CYBORDER) - 4, ItemHeight};
    };
    list_->UpdateSelectorPanel();
    list_->OnResize = [this](TObject*) { list_->UpdateSelectorPanel(); };
}

void TExDetailDropDown::fillList() {
    ResetSelectorList(*list_, 1, Images(), Layout, DropDownColor(), appearance_);
    for (const TDetailItem& detail : items_) AddSelectorItem(*list_, detail.Caption, *detail.Image, detail.ImageIndex);
    // The caption is written again after SetItemIndex because that call returns early on an
    // unchanged index, which would leave typed text in place.
    FinishSelectorList(*list_, itemIndex_, [this](TObject*) {
        SetItemIndex(list_->ItemIndex());
        if (itemIndex_ >= 0) {
            const QString caption = items_[static_cast<size_t>(itemIndex_)].Caption;
            SetText(caption);
            SetSelStart(0);
            SetSelLength(static_cast<int>(caption.size()));
        }
        // When the keys helper moves the list's selection itself, this handler runs too, but the
        // pop-up must stay open.
        if (!keys_.InternalCall) DoHideDropDown(false);
    });
}

void TExDetailDropDown::BeforeDropDown() {
    TExCustomDropDown::BeforeDropDown();
    if (list_) fillList();
    // This is the index a cancelled close restores in DoHideDropDown.
    oldItemIndex_ = itemIndex_;
}

void TExDetailDropDown::DoShowDropDown() {
    TExCustomDropDown::DoShowDropDown();
    // Focus goes to the list so that the following keys reach it.
    if (list_ && DroppedDown() && list_->CanFocus()) list_->SetFocus();
}

void TExDetailDropDown::SetDropDownSize() {
    if (list_) {
        list_->Align = alNone;
        // An unset drop-down width takes the edit's width, and an unset height takes 100 pixels.
        list_->SetBounds(list_->Left(), list_->Top(), DropDownWidth() <= 0 ? Width() : list_->Width(),
                         DropDownHeight() <= 0 ? 100 : list_->Height());
    }
    TExCustomDropDown::SetDropDownSize();
}

void TExDetailDropDown::DoHideDropDown(bool Cancel) {
    TExCustomDropDown::DoHideDropDown(Cancel);
    // Only a moved selection is put back: an unmoved one keeps its text and fires no OnSelect.
    if (Cancel && list_ && oldItemIndex_ != -1) SetItemIndex(oldItemIndex_);
}

void TExDetailDropDown::DropDownFormSizing() {
    TExCustomDropDown::DropDownFormSizing();
    if (list_) list_->UpdateSelectorPanel();
}

void TExDetailDropDown::SetSelectionColorStyle(TSelectionColorStyle AStyle) {
    TExCustomDropDown::SetSelectionColorStyle(AStyle);
    if (list_) list_->ItemAppearance().SetColorStyle(AStyle);
}

void TExDetailDropDown::SetComponentStyle(TExStyle AStyle) {
    TExCustomDropDown::SetComponentStyle(AStyle);
    SetItemAppearanceStyle(&appearance_, AStyle);
}

void TExDetailDropDown::drawDetailItem(TCanvas& Canvas, TRect R, int Index) {
    // This handler replaces the whole drawing of the row, including its graphic and text.
    if (OnDrawSelectedImage) {
        OnDrawSelectedImage(this, Canvas, R);
        return;
    }
    if (Index < 0 || Index >= static_cast<int>(items_.size())) return;
    const TDetailItem& item = items_[static_cast<size_t>(Index)];
    const bool captioned = !item.Caption.Value().isEmpty();
    // A picture wins over the glyph; without a caption the graphic stands centred.
    if (!item.Image->Empty()) {
        const int w = item.Image->Width(), h = item.Image->Height();
        // The picture's bottom-left colour lets the row show through.
        Canvas.DrawTransparent(captioned ? R.Left + 2 : R.Left + (R.Width() - w) / 2, R.Top + (R.Height() - h) / 2,
                               *item.Image);
        // The text starts after the graphic plus a 4-pixel gap, also when the graphic is centred.
        R.Left += w + 4;
    } else if (Images() && item.ImageIndex >= 0) {
        const int w = Images()->Width, h = Images()->Height;
        Images()->Draw(Canvas, captioned ? R.Left + 2 : R.Left + (R.Width() - w) / 2, R.Top + (R.Height() - h) / 2,
                       item.ImageIndex);
        R.Left += w + 4;
    }
    const auto textColor = [&](TFont& font) {
        // The selected colour is set after the hot one, so a row that is both hot and selected
        // shows the selected text colour.
        if (Index == list_->ItemHot()) font.SetColor(appearance_.ColorHotText);
        if (Index == itemIndex_) font.SetColor(appearance_.ColorSelectedText);
    };
    Canvas.Font.Assign(captionFont_);
    textColor(Canvas.Font);
    Canvas.Brush.Style = bsClear;
    R.Left += 4;
    R.Top += 2;
    R.Right -= 4;
    TRect caption = R;
    Canvas.DrawText(item.Caption, caption, DT_END_ELLIPSIS | DT_NOPREFIX);
    if (!item.Notes.isEmpty()) {
        // The notes start one caption line lower; "gh" gives the full height, with ascender and
        // descender, in the caption's font.
        R.Top += GetTextSize(Canvas, "gh").cy;
        Canvas.Font.Assign(notesFont_);
        textColor(Canvas.Font);
        TPoint size{};
        DrawHTMLItemText(Canvas, item.Notes, R, Images(), true, nullptr, size);
    }
    Canvas.Brush.Style = bsSolid;
}

// ---- wheel and keys

void TExDetailDropDown::wheel(bool Down) {
    if (!DroppedDown() || !list_) {
        Down ? SelectNext() : SelectPrevious();
        return;
    }
    // With nothing selected the list goes to the first row. A step past either end is dropped: at
    // row 2 of 3, wheel down gives 3, which is ignored.
    const int v = list_->ItemIndex() < 0 ? 0 : list_->ItemIndex() + (Down ? 1 : -1);
    if (v >= 0 && v < list_->Items().Count()) keys_.SetListIndex(*list_, v);
    Invalidate();
}

void TExDetailDropDown::HandleWheelDown() {
    TExCustomDropDown::HandleWheelDown();
    wheel(true);
}

void TExDetailDropDown::HandleWheelUp() {
    TExCustomDropDown::HandleWheelUp();
    wheel(false);
}

void TExDetailDropDown::WndProc(TMessage& Message) {
    // The flag is read and cleared in one step, so only the one character following a successful
    // lookup is dropped.
    if (Message.Msg == WM_CHAR && std::exchange(lookedUp_, false)) return;
    // Only unmodified key-downs in an enabled control are handled here; everything else, Alt
    // combinations included, goes to the base unchanged.
    if (Message.Msg != WM_KEYDOWN || !Enabled() || (Message.LParam & ssAlt)) {
        TExCustomDropDown::WndProc(Message);
        return;
    }
    // Clearing the flag here keeps an old lookup from swallowing a later character.
    lookedUp_ = false;
    const auto key = static_cast<uint16_t>(Message.WParam);
    const auto shift = static_cast<TShiftState>(Message.LParam);
    const bool open = DroppedDown();
    // Enter and Escape stay the framework's; a typed letter looks up only while closed.
    const bool listKey = key != VK_RETURN && key != VK_ESCAPE && key != VK_TAB && key != VK_F4 && key != VK_BACK &&
                         key != VK_DELETE && key != VK_SHIFT && key != VK_CONTROL && key != VK_MENU;
    if (list_ && listKey) {
        keys_.KeyDown(*list_, key, shift, false, 1, open, EditorEnabled());
        if (open && (key == VK_UP || key == VK_DOWN)) Invalidate();
        // The letter found an item, whose caption the edit now shows: typed too, it would
        // replace that caption and leave the edit on another text than the item kept.
        lookedUp_ = !open && keys_.LookedUp;
    }
    // While the list is open, arrow and page keys belong to the list and never reach the base,
    // which would otherwise move the caret.
    const bool consumed = open && (key == VK_PRIOR || key == VK_NEXT || key == VK_LEFT || key == VK_UP ||
                                   key == VK_RIGHT || key == VK_DOWN);
    if (!consumed) TExCustomDropDown::WndProc(Message);
}

void TExDetailDropDown::KeyDown(uint16_t& Key, TShiftState Shift) {
    if (!items_.empty()) {
        // Deleting keys turn completion off, so the next Change does not complete the shortened
        // text back to a caption.
        if (Key == VK_BACK || Key == VK_ESCAPE || Key == VK_DELETE) {
            workMode_ = false;
        } else if (Key == VK_RETURN) {
            // Enter takes an item only when the text equals its caption exactly.
            if (const int i = items_.IndexOf(Text()); i >= 0) {
                SetText(items_[static_cast<size_t>(i)].Caption);
                SetItemIndex(i);
                Change();
            }
        } else {
            workMode_ = true;
        }
    }
    TExCustomDropDown::KeyDown(Key, Shift);
    // After the base has handled Escape, a text that equals a caption selects that item.
    if (!items_.empty() && Key == VK_ESCAPE)
        if (const int i = items_.IndexOf(Text()); i >= 0) SetItemIndex(i);
}

void TExDetailDropDown::KeyUp(uint16_t& Key, TShiftState Shift) {
    TExCustomDropDown::KeyUp(Key, Shift);
    // Change only records the completion; it is applied here, once the key is released, and the
    // selection then starts at itemSel_, after the typed letters.
    if (!itemChange_) return;
    SetItemIndex(itemIdx_);
    SelectAfterTyped(*this, itemSel_);
    itemChange_ = false;
}

void TExDetailDropDown::Change() {
    // Cleared first, so a change that finds no completion leaves nothing pending for KeyUp.
    itemChange_ = false;
    TExCustomDropDown::Change();
    if (!workMode_) return;
    SetIsModified(!Text().isEmpty());
    if (items_.empty()) return;
    const auto caption = [this](int i) { return items_[static_cast<size_t>(i)].Caption.Value(); };
    // Captions are passed as written and upper-cased, for matching with and without case. The
    // found index is returned, negative when nothing matches, and itemSel_ receives where the
    // typed letters end.
    const int i = CompleteTypedStart(
        *this, static_cast<int>(items_.size()), caption, [&](int i) { return caption(i).toUpper(); }, MatchCase,
        itemSel_);
    if (i < 0) return;
    itemIndex_ = i;
    itemIdx_ = i;
    itemChange_ = true;
}
