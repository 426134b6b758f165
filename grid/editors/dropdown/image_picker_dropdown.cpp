/*
 * Implements a drop-down whose edit area paints the chosen item's picture and whose pop-up is a
 * selector list filled from items_. Every change of choice goes through SetItemIndex, reached from
 * the list's choice handler, from step via the Select methods, and from keys_, which holds
 * callbacks for the item count, refilling, first or last, and next or previous. BeforeDropDown
 * refills the list and records the index so that a cancelled hide can restore it. WndProc lets
 * keys_ act on a key press after the base has handled it.
 */
#include "grid/editors/dropdown/image_picker_dropdown.h"

#include "grid/editors/dropdown/dropdown_form.h"
#include "grid/editors/dropdown/selector_list.h"
#include "platform/controls/image_list.h"
#include "platform/graphics/canvas.h"
#include "platform/system/files.h"

// keys_ reaches the picker only through these four callbacks: the item count, a refill of the
// list, a jump to the first or last item, and a step to the next or previous one.
TExImagePickerDropDown::TExImagePickerDropDown(TComponent* AOwner)
    : TExCustomDropDown(AOwner),
      keys_(this, {[this] { return static_cast<int>(items_.size()); }, [this] { fillList(); },
                   [this](bool Last) { Last ? SelectLast() : SelectFirst(); },
                   [this](bool Next) { Next ? SelectNext() : SelectPrevious(); }}) {
    SetEditorEnabled(false);
    DropDownEnabled = true;
    SetCursor(crArrow);
    // The base made its pop-up before this class existed: the list joins it now.
    CreateDropDownForm();
}

TExImagePickerDropDown::~TExImagePickerDropDown() = default;

void TExImagePickerDropDown::SetItemIndex(int Value) {
    // Unchanged or too large values are dropped before anything fires; with five items, 9 is
    // ignored, while -1 clears the choice. Invalidate repaints the edit area before OnChange and
    // then OnSelect run.
    if (Value == itemIndex_ || Value >= static_cast<int>(items_.size())) return;
    itemIndex_ = Value;
    Invalidate();
    OnChange(this);
    OnSelect(this);
}

int TExImagePickerDropDown::ImageIndex() const {
    return itemIndex_ < 0 ? -1 : items_[static_cast<size_t>(itemIndex_)].ImageIndex;
}

void TExImagePickerDropDown::SetImageIndex(int Value) {
    // Takes the first item carrying the glyph index. With none, as for 42 among glyphs 0 to 4,
    // SetItemIndex(-1) clears the choice, and it fires only if something was chosen.
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i].ImageIndex == Value) {
            SetItemIndex(static_cast<int>(i));
            return;
        }
    SetItemIndex(-1);
}

void TExImagePickerDropDown::AddImagesFromFolder(const QString& AFolder, bool SetImageCaption) {
    // AFolder holds both the folder and the file mask; the folder part is prefixed to each entry
    // name for loading.
    const QString folder = ExtractFilePath(AFolder);
    for (const TSearchRec& entry : FindFiles(folder, ExtractFileName(AFolder))) {
        // The item is added before the load is tried, so a failed load still leaves it in place;
        // the caption is set only after a successful load.
        TImageItem& item = items_.Add();
        // A file that is no picture keeps an empty item; nothing is reported.
        if (item.Image->LoadFromFile(folder + entry.Name) && SetImageCaption) item.Caption = entry.Name;
    }
}

void TExImagePickerDropDown::AddImagesFromImageList() {
    if (!Images()) return;
    // Appends without clearing, so calling twice gives each glyph index two items.
    for (int i = 0; i < Images()->Count(); ++i) items_.Add().ImageIndex = i;
}

void TExImagePickerDropDown::step(TListStep Step) {
    // SteppedIndex gives a negative value when there is nowhere to move, and then the choice
    // stays.
    if (const int v = SteppedIndex(Step, itemIndex_, static_cast<int>(items_.size())); v >= 0) SetItemIndex(v);
}

// ---- the list

void TExImagePickerDropDown::CreateDropDownForm() {
    TExCustomDropDown::CreateDropDownForm();
    bool made = false;
    list_ = PlaceSelectorList(*this, list_, made);
}

void TExImagePickerDropDown::fillList() {
    // The list is rebuilt from scratch with the current Columns, Layout, colour and appearance, so
    // changes to these or to items_ show at the next opening.
    ResetSelectorList(*list_, Columns, Images(), Layout, DropDownColor(), appearance_);
    for (const TImageItem& image : items_)
        AddSelectorItem(*list_, image.Caption, *image.Image, image.ImageIndex)->Hint = image.Hint;
    // Copies the list's index back. A choice made through keys_ (InternalCall set) keeps the
    // pop-up open; any other choice, such as a click, closes it.
    FinishSelectorList(*list_, itemIndex_, [this](TObject*) {
        SetItemIndex(list_->ItemIndex());
        if (!keys_.InternalCall) DoHideDropDown(false);
    });
    list_->ShowHint = ShowHint;
}

void TExImagePickerDropDown::BeforeDropDown() {
    TExCustomDropDown::BeforeDropDown();
    if (list_) {
        fillList();
        // Drawing is forwarded only while OnDrawItem is set; otherwise the handler is cleared, so
        // none from an earlier opening remains.
        if (OnDrawItem)
            list_->OnDrawItem = [this](TObject*, TCanvas& Canvas, TRect R, int Index) { OnDrawItem(this, Canvas, R, Index); };
        else list_->OnDrawItem = nullptr;
    }
    // Recorded after the refill; DoHideDropDown returns to it when the pop-up is cancelled, e.g.
    // back to 8 after Home moved the choice to 0.
    oldItemIndex_ = itemIndex_;
}

void TExImagePickerDropDown::SetDropDownSize() {
    if (list_) SizeToSelector(*list_);
    else TExCustomDropDown::SetDropDownSize();
}

void TExImagePickerDropDown::DoHideDropDown(bool Cancel) {
    TExCustomDropDown::DoHideDropDown(Cancel);
    if (Cancel && list_) SetItemIndex(oldItemIndex_);
}

void TExImagePickerDropDown::SetSelectionColorStyle(TSelectionColorStyle AStyle) {
    TExCustomDropDown::SetSelectionColorStyle(AStyle);
    if (list_) list_->ItemAppearance().SetColorStyle(AStyle);
}

void TExImagePickerDropDown::SetComponentStyle(TExStyle AStyle) {
    TExCustomDropDown::SetComponentStyle(AStyle);
    SetItemAppearanceStyle(&appearance_, AStyle);
}

// ---- the wheel and the keys

void TExImagePickerDropDown::wheel(bool Down) {
    // The wheel moves the choice only when the control is enabled, writable and has a list; keys_
    // is told whether the pop-up is open.
    if (Enabled() && !ReadOnly() && list_) keys_.Wheel(*list_, Down, DroppedDown());
}

void TExImagePickerDropDown::HandleWheelDown() {
    TExCustomDropDown::HandleWheelDown();
    wheel(true);
}

void TExImagePickerDropDown::HandleWheelUp() {
    TExCustomDropDown::HandleWheelUp();
    wheel(false);
}

void TExImagePickerDropDown::WndProc(TMessage& Message) {
    if (Message.Msg != WM_KEYDOWN) {
        TExCustomDropDown::WndProc(Message);
        return;
    }
    const auto key = static_cast<uint16_t>(Message.WParam);
    const auto shift = static_cast<TShiftState>(Message.LParam);
    // Handlers run by the base or by keys_ can destroy the control, so each stage checks the watch
    // before touching members.
    const auto alive = alive_.Watch();
    // Evaluated before the base sees the key, so the hot item under the pointer is taken while the
    // pop-up is still open.
    const bool tookHot = Enabled() && DroppedDown() && key == VK_RETURN && list_ && keys_.TakeHot(*list_);
    if (!*alive) return;
    TExCustomDropDown::WndProc(Message);
    // Alt combinations are left to the base alone.
    if (!*alive || !Enabled() || (shift & ssAlt) || !list_) return;
    // OnSelect fires here only when keys_ reports that it moved the choice.
    if (keys_.KeyDown(*list_, key, shift, tookHot, Columns, DroppedDown(), EditorEnabled())) OnSelect(this);
}

// ---- the edit area

void TExImagePickerDropDown::PaintEditArea(TCanvas& Canvas) {
    TExCustomDropDown::PaintEditArea(Canvas);
    const TRect R = GetEditRect();
    // A set OnDrawSelectedImage replaces the default picture drawing, though the base still paints
    // first.
    if (OnDrawSelectedImage) {
        OnDrawSelectedImage(this, Canvas, R);
        return;
    }
    if (itemIndex_ < 0) return;
    const TImageItem& item = items_[static_cast<size_t>(itemIndex_)];
    // The item's own picture wins over its Images glyph. Both are centred, so a 16-wide glyph in a
    // 100-wide rect starts 42 pixels in.
    if (!item.Image->Empty()) {
        Canvas.Draw(R.Left + (R.Width() - item.Image->Width()) / 2, R.Top + (R.Height() - item.Image->Height()) / 2,
                    *item.Image);
    } else if (Images() && item.ImageIndex >= 0) {
        Images()->Draw(Canvas, R.Left + (R.Width() - Images()->Width) / 2, R.Top + (R.Height() - Images()->Height) / 2,
                       item.ImageIndex);
    }
}
