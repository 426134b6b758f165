/*
 * Lays the items of the outer TExCustomItemSelector out as a grid of equal cells on an inner panel
 * and handles that panel's painting, mouse hover, clicks and keyboard steps. The panel keeps only
 * the selected and hot indices; the items, their rectangles and the appearance all live in the
 * outer control. The outer control passes item changes and property setters on to UpdateItems,
 * which measures one cell, places each item and resizes the panel. It then scrolls itself so that
 * the item just stepped to is in view.
 */
#include "grid/editors/dropdown/item_selector.h"

#include "grid/editors/dropdown/dropdown_text.h"
#include "grid/editors/dropdown/selector_layout.h"
#include "grid/editors/dropdown/selector_list_keys.h"
#include "platform/controls/control_hint.h"
#include "grid/foundation/html_text.h"
#include "platform/controls/image_list.h"
#include "platform/core/exception.h"
#include "platform/graphics/canvas.h"
#include "platform/system/conversions.h"

#include <algorithm>

// ---- the panel

namespace {
// The panel reaches every setting through its owner, so it can only be owned by an outer selector;
// any other owner raises "Invalid parent" while the panel is being constructed.
TExCustomItemSelector* outerOf(TComponent* AOwner) {
    auto* outer = dynamic_cast<TExCustomItemSelector*>(AOwner);
    if (!outer) throw Exception("Invalid parent");
    return outer;
}
}  // namespace

TCustomItemSelector::TCustomItemSelector(TComponent* AOwner)
    : TCustomControl(AOwner), exItemSelector_(outerOf(AOwner)) {
    SetParentColor(true);
}

// Also false with no outer control. Most item look-ups go through this, so an index past the items
// is ignored rather than read.
bool TCustomItemSelector::inRange(int Index) const {
    return exItemSelector_ && Index >= 0 && Index < exItemSelector_->Items().Count();
}

bool TCustomItemSelector::itemEnabled(int Index) const {
    return inRange(Index) && exItemSelector_->Items().Items(Index)->Enabled;
}

// The client area less OffSetX on the left and right and OffSetY on the top and bottom; the cells
// are laid out inside it.
void TCustomItemSelector::GetItemsRect(TRect& R) {
    R = ClientRect();
    R.Left += OffSetX;
    R.Right -= OffSetX;
    R.Top += OffSetY;
    R.Bottom -= OffSetY;
}

// An empty list gives the panel a fixed 100 x 50 and keeps the old rectangles and hot index.
void TCustomItemSelector::UpdateItems() {
    TSelectorItems& items = exItemSelector_->Items();
    if (items.Count() == 0) {
        SetBounds(Left(), Top(), 100, 50);
        return;
    }
    // The hot item is dropped because the old rectangles no longer match what is under the mouse.
    itemHot_ = -1;
    TSize cell{};
    GetItemSize(cell);
    TRect area;
    GetItemsRect(area);
    // The same margin on all four sides of the grid of cells.
    const TSize size = LayOutSelectorCells(items.Count(), exItemSelector_->Columns(), cell, area, 0, {},
                                           [&items](int i, const TRect& r) { items.Items(i)->Rect = r; });
    // With 2 columns of 40 x 20 cells and five items, three rows plus a margin of 2 on each side
    // give 84 x 64. This is also what GetSelectorSize reports.
    SetBounds(Left(), Top(), size.cx, size.cy);
    Invalidate();
}

// The panel's size is the scrolled extent, so the outer control's scroll bars are worked out again
// after each resize.
void TCustomItemSelector::Resize() {
    TCustomControl::Resize();
    exItemSelector_->UpdateScrollBars();
}

const TGraphic* TCustomItemSelector::pictureOf(int Index) const {
    const TBitmap& image = exItemSelector_->Items().Items(Index)->Image;
    return image.Empty() ? nullptr : &image;
}

// One size that fits every item: the widest and tallest graphic and caption over all items.
// OnItemSize, when set, replaces the whole measurement.
void TCustomItemSelector::GetItemSize(TSize& ASize) {
    TExCustomItemSelector& outer = *exItemSelector_;
    if (outer.OnItemSize) {
        outer.OnItemSize(this, ASize);
        return;
    }
    int gw = 0, gh = 0;
    if (outer.SelectorType() == stColor) {
        gw = outer.ColorBoxWidth();
        gh = outer.ColorBoxHeight();
    }
    TCanvas& canvas = Canvas();
    canvas.Font.Assign(outer.ItemAppearance().Font);
    int tw = 0, th = 0;
    for (int i = 0; i < outer.Items().Count(); ++i) {
        const TSelectorItem& item = *outer.Items().Items(i);
        if (outer.SelectorType() == stImage) {
            if (const TGraphic* picture = pictureOf(i)) {
                gw = std::max(gw, picture->Width());
                gh = std::max(gh, picture->Height());
            } else if (outer.Images() && item.ImageIndex() >= 0) {
                gw = std::max(gw, outer.Images()->Width);
                gh = std::max(gh, outer.Images()->Height);
            }
        }
        TPoint size{};
        DrawHTMLItemText(canvas, item.Caption(), {0, 0, 1000, 500}, outer.Images(), false, nullptr, size);
        tw = std::max(tw, size.X);
        th = std::max(th, size.Y);
    }
    // Caption right, with ItemOffSetX, ItemOffSetY and CaptionGap of 4, a caption 50 x 16 and a
    // colour box 14 x 14: cx = 8 + 14 + 4 + 54 = 80 and cy = max(16, 14) + 8 = 24. The gap is
    // added only when there is both a graphic and a caption.
    if (tw > 0) tw += 4;
    if (outer.ItemLayout() == ilCaptionLeft || outer.ItemLayout() == ilCaptionRight) {
        ASize.cx = 2 * ItemOffSetX + (gw > 0 ? gw : 0) + (gw > 0 && tw > 0 ? CaptionGap : 0) + tw;
        ASize.cy = std::max(th, gh) + 2 * ItemOffSetY;
    } else {
        ASize.cx = std::max(tw, gw) + 2 * ItemOffSetX;
        ASize.cy = 2 * ItemOffSetY + (gh > 0 ? gh : 0) + (gh > 0 && th >= 1 ? CaptionGap : 0) + th;
    }
}

// Rectangles are half-open, so a point on a shared edge belongs to the item to its right or below
// it. Points between cells give -1.
int TCustomItemSelector::ItemAtPos(int X, int Y) const {
    const TSelectorItems& items = exItemSelector_->Items();
    for (int i = 0; i < items.Count(); ++i) {
        const TRect& r = items.Items(i)->Rect;
        if (X >= r.Left && X < r.Right && Y >= r.Top && Y < r.Bottom) return i;
    }
    return -1;
}

// Indices outside the items give the rectangle -1, -1, -1, -1.
void TCustomItemSelector::GetItemRect(int Index, TRect& R) const {
    R = inRange(Index) ? exItemSelector_->Items().Items(Index)->Rect : TRect{-1, -1, -1, -1};
}

void TCustomItemSelector::InvalidateItem(int Index) {
    if (inRange(Index)) InvalidateRect(exItemSelector_->Items().Items(Index)->Rect);
}

// An in-range disabled item is refused. An index past the items is stored and reported, and fires
// OnItemSelect.
void TCustomItemSelector::SetItemIndex(int Value) {
    if (inRange(Value) && !itemEnabled(Value)) return;
    if (itemIndex_ >= 0 && Value != itemIndex_) {
        const int old = itemIndex_;
        itemIndex_ = -1;
        InvalidateItem(old);
    }
    itemIndex_ = Value;
    // Any negative index only clears the selection and fires no OnItemSelect. A non-negative one
    // fires it even when it is already the selected index.
    if (Value < 0) return;
    // Only the two items concerned are painted again.
    InvalidateItem(Value);
    OnItemSelect(this);
}

TSelectionColorStyle TCustomItemSelector::ItemColorStyle() const {
    return exItemSelector_->ItemAppearance().ColorStyle();
}
TColor TCustomItemSelector::ItemColorHot() const { return exItemSelector_->ItemAppearance().ColorHot; }
TColor TCustomItemSelector::ItemColorHotTo() const { return exItemSelector_->ItemAppearance().ColorHotTo; }
TColor TCustomItemSelector::ItemColorSelected() const { return exItemSelector_->ItemAppearance().ColorSelected; }
TColor TCustomItemSelector::ItemColorSelectedTo() const { return exItemSelector_->ItemAppearance().ColorSelectedTo; }

// Uses the same rules as SetItemIndex but without an event. A repeated index is ignored, so moving
// within one item does not repaint it.
void TCustomItemSelector::SetItemHot(int Index) {
    if (Index == itemHot_ || (inRange(Index) && !itemEnabled(Index))) return;
    if (itemHot_ >= 0) {
        const int old = itemHot_;
        itemHot_ = -1;
        InvalidateItem(old);
    }
    itemHot_ = Index;
    if (Index >= 0) InvalidateItem(Index);
}

void TCustomItemSelector::SelectFirst() { stepTo(SteppedIndex(lsFirst, itemIndex_, exItemSelector_->Items().Count()), false); }
void TCustomItemSelector::SelectLast() { stepTo(SteppedIndex(lsLast, itemIndex_, exItemSelector_->Items().Count()), false); }
void TCustomItemSelector::SelectNext() { stepTo(SteppedIndex(lsNext, itemIndex_, exItemSelector_->Items().Count()), false); }
void TCustomItemSelector::SelectPrevious() {
    stepTo(SteppedIndex(lsPrevious, itemIndex_, exItemSelector_->Items().Count()), false);
}
void TCustomItemSelector::HotNext() { stepTo(SteppedIndex(lsNext, itemHot_, exItemSelector_->Items().Count()), true); }
void TCustomItemSelector::HotPrevious() { stepTo(SteppedIndex(lsPrevious, itemHot_, exItemSelector_->Items().Count()), true); }

// SteppedIndex returns a negative index when there is no step to make, such as Next on the last
// item or Previous on the first. Such a step changes nothing and fires no event.
void TCustomItemSelector::stepTo(int Index, bool Hot) {
    if (Index < 0) return;
    if (Hot) SetItemHot(Index);
    else SetItemIndex(Index);
}

// The typed text is compared as given, while each caption is stripped of HTML, trimmed and
// upper-cased. Lower-case input therefore never matches. The first match wins, and true is
// returned even when that item is disabled and SetItemIndex refuses it.
bool TCustomItemSelector::LookupItem(const QString& s) {
    if (s.isEmpty()) return false;
    const TSelectorItems& items = exItemSelector_->Items();
    for (int i = 0; i < items.Count(); ++i) {
        if (Trim(HTMLToPlainText(items.Items(i)->Caption())).toUpper().startsWith(s)) {
            SetItemIndex(i);
            return true;
        }
    }
    return false;
}

void TCustomItemSelector::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TCustomControl::MouseDown(Button, Shift, X, Y);
    const int index = ItemAtPos(X, Y);
    // Clicks on gaps or on disabled items leave the selection as it was.
    if (itemEnabled(index)) SetItemIndex(index);
}

void TCustomItemSelector::MouseMove(TShiftState Shift, int X, int Y) {
    TCustomControl::MouseMove(Shift, X, Y);
    const int index = ItemAtPos(X, Y);
    // Over a disabled item the hot index becomes -1, yet that item's hint is still taken.
    if (index >= 0) {
        if (index == itemHot_) return;
        SetItemHot(itemEnabled(index) ? index : -1);
        SetHint(exItemSelector_->Items().Items(index)->Hint);
        // The previous item's hint must not stay over this one; this one's may come.
        CancelControlHint();
    } else if (itemHot_ >= 0) {
        SetItemHot(-1);
    }
}

void TCustomItemSelector::WndProc(TMessage& Message) {
    TCustomControl::WndProc(Message);
    // Without this the last item stays highlighted after the mouse leaves the panel.
    if (Message.Msg == CM_MOUSELEAVE && itemHot_ >= 0) SetItemHot(-1);
}

void TCustomItemSelector::Paint() { DrawAllItems(Canvas()); }

void TCustomItemSelector::DrawAllItems(TCanvas& Canvas) {
    for (int i = 0; i < exItemSelector_->Items().Count(); ++i) DrawItem(i, Canvas);
}

// ---- the outer control

TExCustomItemSelector::TExCustomItemSelector(TComponent* AOwner) : TScrollingWinControl(AOwner) {
    SetColor(clWindow);
    // Every change to the items, whether added, deleted, cleared or a setting changed, lays the
    // panel out again.
    items_.OnChange = [this](TObject*) { UpdateSelectorPanel(); };
    appearance_.SetColorStyle(scOffice2007);
    CreateSelectorPanel();
    UpdateSelectorPanel();
}

TExCustomItemSelector::~TExCustomItemSelector() = default;

void TExCustomItemSelector::CreateSelectorPanel() {
    if (panel_) return;
    panel_ = new TCustomItemSelector(this);
    panel_->SetParent(this);
    // The outer control is the sender, so handlers see the control they attached to and not the
    // panel.
    panel_->OnItemSelect = [this](TObject*) { OnItemSelect(this); };
}

void TExCustomItemSelector::UpdateSelectorPanel() {
    if (panel_) panel_->UpdateItems();
}

void TExCustomItemSelector::SetSelectorType(TSelectorType Value) {
    if (Value == selectorType_) return;
    selectorType_ = Value;
    UpdateSelectorPanel();
}

void TExCustomItemSelector::SetColumns(int Value) {
    // Zero and negative counts are ignored, so the column count stays at least one.
    if (Value == columns_ || Value <= 0) return;
    columns_ = Value;
    UpdateSelectorPanel();
}

void TExCustomItemSelector::SetColorBoxWidth(int Value) {
    if (Value == colorBoxWidth_) return;
    colorBoxWidth_ = Value;
    UpdateSelectorPanel();
}

void TExCustomItemSelector::SetColorBoxHeight(int Value) {
    if (Value == colorBoxHeight_) return;
    colorBoxHeight_ = Value;
    UpdateSelectorPanel();
}

void TExCustomItemSelector::SetImages(TImageList* Value) {
    if (Value == images_) return;
    if (images_) images_->RemoveFreeNotification(this);
    images_ = Value;
    // With the free notification, Notification clears images_ when the list is destroyed, instead
    // of the measuring and drawing code reading it.
    if (images_) images_->FreeNotification(this);
    UpdateSelectorPanel();
}

void TExCustomItemSelector::Notification(TComponent* AComponent, TOperation Operation) {
    TScrollingWinControl::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == images_ && !IsDestroying()) images_ = nullptr;
    // The panel can be destroyed first; every use of panel_ checks it for null.
    if (Operation == opRemove && AComponent == panel_) panel_ = nullptr;
}

int TExCustomItemSelector::ItemIndex() const { return panel_ ? panel_->ItemIndex() : -1; }

void TExCustomItemSelector::SetItemIndex(int Value) {
    if (!panel_) return;
    panel_->SetItemIndex(Value);
    ScrollItemInView(Value);
}

int TExCustomItemSelector::ItemHot() const { return panel_ ? panel_->ItemHot() : -1; }

// After the step the outer control scrolls to the hot index for hot steps and to the selected
// index otherwise.
void TExCustomItemSelector::step(void (TCustomItemSelector::*Step)(), bool Hot) {
    if (!panel_) return;
    (panel_->*Step)();
    ScrollItemInView(Hot ? panel_->ItemHot() : panel_->ItemIndex());
}

void TExCustomItemSelector::SelectFirst() { step(&TCustomItemSelector::SelectFirst, false); }
void TExCustomItemSelector::SelectLast() { step(&TCustomItemSelector::SelectLast, false); }
void TExCustomItemSelector::SelectNext() { step(&TCustomItemSelector::SelectNext, false); }
void TExCustomItemSelector::SelectPrevious() { step(&TCustomItemSelector::SelectPrevious, false); }
void TExCustomItemSelector::HotNext() { step(&TCustomItemSelector::HotNext, true); }
void TExCustomItemSelector::HotPrevious() { step(&TCustomItemSelector::HotPrevious, true); }

bool TExCustomItemSelector::LookupItem(const QString& s) { return panel_ && panel_->LookupItem(s); }

// Only vertical scrolling is done. Cell edges are moved into the outer client's coordinates
// through the panel's Top, which is negative once scrolled, and widened by the bar's margin.
void TExCustomItemSelector::ScrollItemInView(int Index) {
    if (!panel_ || Index < 0 || Index >= items_.Count() || !VertScrollBar().Visible()) return;
    const TRect cell = items_.Items(Index)->Rect;
    const int margin = VertScrollBar().Margin;
    const int top = cell.Top - margin + panel_->Top();
    const int bottom = cell.Bottom + margin + panel_->Top();
    TControlScrollBar& bar = VertScrollBar();
    // With ClientHeight 150, a bar position of 40 and an item bottom at 170, the position becomes
    // 60. An item above the view, with top -30, moves the position back by 30 instead.
    if (top < 0) {
        bar.SetPosition(bar.Position() + top);
    } else if (bottom > ClientHeight()) {
        // An item taller than the view shows its top.
        if (bottom - top > ClientHeight()) bar.SetPosition(bar.Position() + top);
        else bar.SetPosition(bar.Position() + bottom - ClientHeight());
    }
}

int TExCustomItemSelector::GetVisibleItemCount() const {
    if (!panel_ || items_.Count() == 0) return 0;
    const int rowHeight = items_.Items(0)->Rect.Height();
    if (rowHeight <= 0) return 0;
    // Item 0's height stands for every row, and 20 pixels are kept back for a shown horizontal
    // bar. Partial rows are cut off: 150 / 20 = 7 rows, times 2 columns, gives 14.
    return (Height() - (HorzScrollBar().Visible() ? 20 : 0)) / rowHeight * columns_;
}

void TExCustomItemSelector::GetSelectorSize(TSize& ASize) const {
    ASize = panel_ ? TSize{panel_->Width(), panel_->Height()} : TSize{100, 50};
}

void TExCustomItemSelector::WndProc(TMessage& Message) {
    if (Message.Msg == WM_GETDLGCODE) {
        // The arrows and every other key are the control's.
        Message.Result = 5;
        return;
    }
    TScrollingWinControl::WndProc(Message);
    // The thumb's position is in the high word of WParam, read as a signed 16-bit value.
    if (Message.Msg == WM_VSCROLL && (Message.WParam & 0xFFFF) == SB_THUMBTRACK) {
        // The list follows the thumb while it is dragged.
        VertScrollBar().SetPosition(static_cast<int16_t>((Message.WParam >> 16) & 0xFFFF));
    }
}
