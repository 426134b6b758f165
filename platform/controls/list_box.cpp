/*
 * A single-column list the control paints itself: rows of ItemHeight inside a one-pixel edge, a
 * vertical scroll bar when the items outnumber a page, and a hint for any item whose text is cut.
 * topIndex_ is the first visible row; SetTopIndex clamps it and moves the bar with it.
 * updateScrollBar runs again after a resize, a change of items or a change of direction. Keys and
 * type-ahead select through selectByUser as a native pick, while the pointer only sets ItemIndex.
 * Right-to-left mirrors X in hit tests and on the canvas.
 */
#include "platform/controls/list_box.h"

#include "platform/controls/control_hint.h"
#include "platform/controls/scroll_bar.h"
#include "platform/controls/window_backend.h"
#include "platform/graphics/canvas.h"
#include "platform/messages/message_ids.h"

#include <QFontMetrics>
#include <algorithm>

namespace {
constexpr int Edge = 1;
// The text of an item starts this far into its row.
constexpr int Text_Indent = 2;
// Rows scrolled per wheel notch of 120.
constexpr int Wheel_Lines = 3;
}  // namespace

TListBox::TListBox(TComponent* AOwner) : TCustomListControl(AOwner) {
    SetBounds(0, 0, 121, 97);
    SetColor(clWindow);
    TabStop = true;
    ControlStyle |= csClickEvents;
    SetHintMadeOnRequest(*this, true, true);
}

// Never below 1, even when the list is shorter than a row. For example, height 97 with rows of 16
// gives (97 − 2) / 16 = 5.
int TListBox::PageCount() const { return std::max(1, (Height() - 2 * Edge) / ItemHeight()); }

int TListBox::itemsWidth() const {
    // The scroll bar's width is taken off only while the bar is visible.
    return Width() - (bar_ && bar_->Visible() ? bar_->Width() : 0);
}

TRect TListBox::ItemRect(int Index) const {
    // Rows are placed relative to topIndex_, so a row above the top gets a negative Top.
    const int top = Edge + (Index - topIndex_) * ItemHeight();
    return {Edge, top, itemsWidth() - Edge, top + ItemHeight()};
}

// Mirrors X about the right edge: with a width of 121, X = 0 maps to 120.
int TListBox::LayoutX(int X) const { return UseRightToLeftAlignment() ? Width() - 1 - X : X; }

int TListBox::ItemAtPos(TPoint p) const {
    const int x = LayoutX(p.X);
    // Points on the edges, over the scroll bar, or below the last item give -1.
    if (p.Y < Edge || x < 0 || x >= itemsWidth() || p.Y >= Height() - Edge) return -1;
    const int index = topIndex_ + (p.Y - Edge) / ItemHeight();
    return index < Count() ? index : -1;
}

void TListBox::SetTopIndex(int Index) {
    // The top is clamped so the last page stays full: 10 items with a page of 5 allow tops 0 to 5.
    // A list shorter than a page stays at 0.
    const int top = std::clamp(Index, 0, std::max(0, Count() - PageCount()));
    if (top == topIndex_) return;
    topIndex_ = top;
    if (bar_) bar_->SetPosition(top);
    Invalidate();
}

void TListBox::updateScrollBar() {
    // The bar is made on first need and afterwards only hidden, never deleted.
    const bool needed = Count() > PageCount();
    if (needed && !bar_) {
        bar_ = new TScrollBar(this);
        bar_->SetKind(sbVertical);
        bar_->Notify = this;
        bar_->OwnBar = true;
        bar_->SetParent(this);
    }
    if (bar_) {
        const int sw = GetSystemMetrics(SM_CXVSCROLL);
        const int left = UseRightToLeftAlignment() ? Edge : Width() - Edge - sw;
        bar_->SetBounds(left, Edge, sw, std::max(0, Height() - 2 * Edge));
        bar_->SetInfo({0, std::max(0, Count() - 1), PageCount(), topIndex_, topIndex_});
        bar_->SetVisible(needed);
    }
    // Clamps the top again, since Count or PageCount may have changed.
    SetTopIndex(topIndex_);
}

void TListBox::scrollIntoView(int Index) {
    // With no selection (-1) nothing scrolls. An item past the page becomes the last visible row:
    // top 0, page 5, item 7 gives a top of 3.
    if (Index < 0) return;
    if (Index < topIndex_) SetTopIndex(Index);
    else if (Index >= topIndex_ + PageCount()) SetTopIndex(Index - PageCount() + 1);
}

void TListBox::ItemsChanged() {
    updateScrollBar();
    scrollIntoView(ItemIndex());
}

void TListBox::selectByUser(int Index, bool Pick) {
    // An index out of range is ignored, so a click below the last item (-1) keeps the selection.
    if (Index < 0 || Index >= Count()) return;
    scrollIntoView(Index);
    // The pointer's choice is told by the click of its release.
    if (Pick) ItemSelectedNatively(Index);
    else SetItemIndex(Index);
}

void TListBox::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    // A click below the last item keeps the selection, as on the platform's list. A list
    // standing alone as a pop-up leaves the keyboard with the window it stands by.
    if (Button == mbLeft) {
        typeAhead_.Forget();
        // A list with no parent, standing alone as a pop-up, does not take the focus.
        if (Parent() && CanFocus() && !Focused()) SetFocus();
        selectByUser(ItemAtPos({X, Y}), false);
    }
    TCustomListControl::MouseDown(Button, Shift, X, Y);
}

void TListBox::MouseMove(TShiftState Shift, int X, int Y) {
    // The selection follows the pointer while the button is held.
    if ((Shift & ssLeft) && MouseCapture()) selectByUser(ItemAtPos({X, std::clamp(Y, Edge, Height() - Edge - 1)}), false);
    TCustomListControl::MouseMove(Shift, X, Y);
}

void TListBox::KeyDown(uint16_t& Key, TShiftState Shift) {
    TCustomListControl::KeyDown(Key, Shift);
    if (Count() == 0) return;
    const int at = ItemIndex();
    int next = -1;
    switch (Key) {
    case VK_UP: next = std::max(0, at - 1); break;
    // Down with no selection picks the first item, and Up with none also gives 0.
    case VK_DOWN: next = at < 0 ? 0 : std::min(Count() - 1, at + 1); break;
    case VK_HOME: next = 0; break;
    case VK_END: next = Count() - 1; break;
    // A page step is PageCount − 1, so one row of the old page stays in view: at 10 with a page of
    // 5, Page Up goes to 6.
    case VK_PRIOR: next = std::max(0, at - PageCount() + 1); break;
    case VK_NEXT: next = std::min(Count() - 1, std::max(0, at) + PageCount() - 1); break;
    default: return;
    }
    selectByUser(next, true);
}

void TListBox::KeyPress(QChar& Key) {
    TCustomListControl::KeyPress(Key);
    // The base handler may have taken the key by clearing it.
    if (Key.isNull()) return;
    selectByUser(typeAhead_.Find(Items(), ItemIndex(), Key), true);
}

bool TListBox::DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) {
    if (TCustomListControl::DoMouseWheel(Shift, WheelDelta, MousePos)) return true;
    // Integer division by 120 before multiplying: a delta of 240 scrolls up 6 rows, and any delta
    // below 120 scrolls nothing.
    SetTopIndex(topIndex_ - WheelDelta / 120 * Wheel_Lines);
    return true;
}

void TListBox::Resize() {
    TCustomListControl::Resize();
    updateScrollBar();
}

bool TListBox::itemCut(int Index) const {
    const TRect r = ItemRect(Index);
    // This is the same test as the ellipsis in DrawItem: the text is wider than the row minus its
    // indent.
    return QFontMetrics(ToQFont(Font())).horizontalAdvance(Items().value(Index)) > r.Width() - Text_Indent;
}

void TListBox::itemHint(THintInfo& Info) const {
    const int index = ItemAtPos(Info.CursorPos);
    // Only cut items get a hint; otherwise the base handler's hint stays.
    if (index < 0 || !itemCut(index)) return;
    Info.HintStr = Items()[index];
    // The hint stays while the pointer rests on the item, mirrored or not.
    const TRect r = ItemRect(index);
    // ItemRect is in unmirrored coordinates, so when mirrored its left and right sides are
    // reflected about Width.
    Info.CursorRect = UseRightToLeftAlignment() ? TRect{Width() - r.Right, r.Top, Width() - r.Left, r.Bottom} : r;
}

void TListBox::WndProc(TMessage& Message) {
    if (Message.Msg == CM_HINTSHOW) {
        TCustomListControl::WndProc(Message);
        itemHint(*reinterpret_cast<THintInfo*>(Message.LParam));
        return;
    }
    // Mirrored, the scroll bar moves to the other side.
    if (Message.Msg == CM_BIDIMODECHANGED) updateScrollBar();
    if (Message.Msg != WM_VSCROLL) {
        TCustomListControl::WndProc(Message);
        return;
    }
    // The low word of WParam is the scroll code and the high word is the signed thumb position.
    const auto pos = static_cast<int16_t>((Message.WParam >> 16) & 0xFFFF);
    switch (static_cast<uint16_t>(Message.WParam & 0xFFFF)) {
    case SB_LINEUP: SetTopIndex(topIndex_ - 1); break;
    case SB_LINEDOWN: SetTopIndex(topIndex_ + 1); break;
    case SB_PAGEUP: SetTopIndex(topIndex_ - PageCount()); break;
    case SB_PAGEDOWN: SetTopIndex(topIndex_ + PageCount()); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: SetTopIndex(pos); break;
    default: break;
    }
    Message.Result = 0;
}

void TListBox::PaintWindow(TCanvas& canvas) {
    // The previous mirror axis is restored afterwards, so the caller's canvas is left as it was.
    const int axisBefore = canvas.MirrorAxis();
    if (UseRightToLeftAlignment()) canvas.SetMirror(Width());
    paintItems(canvas);
    canvas.SetMirror(axisBefore);
}

void TListBox::paintItems(TCanvas& canvas) {
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = Color();
    canvas.Pen.Color = clBtnShadow;
    canvas.Rectangle(ClientRect());
    canvas.Font.Assign(Font());
    for (int i = topIndex_; i < Count(); ++i) {
        const TRect r = ItemRect(i);
        // Drawing stops at the first row that starts past the bottom edge; a partly visible last
        // row is still drawn.
        if (r.Top >= Height() - Edge) break;
        canvas.Brush.Style = bsSolid;
        DrawItem(canvas, i, r);
    }
}

void TListBox::DrawItem(TCanvas& canvas, int Index, TRect Rect) {
    const bool selected = Index == ItemIndex();
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = selected ? clHighlight : Color();
    canvas.FillRect(Rect);
    canvas.Font.SetColor(selected ? clHighlightText : clWindowText);
    canvas.Brush.Style = bsClear;
    TRect text = Rect;
    text.Left += Text_Indent;
    // DT_NOPREFIX shows "&" as written, and DT_END_ELLIPSIS marks the cut text that itemHint then
    // shows in full.
    canvas.DrawText(Items()[Index], text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    if (selected && Focused()) canvas.DrawFocusRect(Rect);
}
