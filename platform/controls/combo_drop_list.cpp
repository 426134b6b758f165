/*
 * Shows a combo box's items in a pop-up window, drawn with the combo box's own DrawItem, with a
 * top index for scrolling and a hot (highlighted) index. Prepare must run before each showing: it
 * resets both indexes from the combo box and sets the size and place. Moves of the pointer
 * highlight, a left release on an item picks it through ChooseItem, and the wheel scrolls. Keys
 * and a close request go to the combo box.
 */
#include "platform/controls/combo_drop_list.h"

#include "platform/controls/custom_combo_box.h"
#include "platform/controls/screen.h"
#include "platform/graphics/canvas.h"

#include <algorithm>

TComboDropList::TComboDropList(TCustomComboBox& Combo) : TCustomControl(nullptr), combo_(Combo) {
    SetVisible(false);
    SetColor(clWindow);
}

// At least one row even with no items; e.g. 3 items with DropDownCount 8 give 3.
int TComboDropList::visibleCount() { return std::max(1, std::min(combo_.Count(), combo_.DropDownCount)); }

void TComboDropList::Prepare(int MinWidth) {
    hotIndex_ = combo_.ItemIndex();
    topIndex_ = 0;
    int height = 2;
    // Two pixels for the frame plus each visible item's height; an empty list gets one row of
    // ItemHeight.
    for (int i = 0; i < visibleCount(); ++i) height += combo_.Count() ? combo_.ItemHeightOf(i) : combo_.ItemHeight();
    Font().Assign(combo_.Font());
    const TPoint origin = combo_.ClientToScreen({0, 0});
    const TRect r = DroppedListBounds(Rect(origin.X, origin.Y, origin.X + combo_.Width(), origin.Y + combo_.Height()),
                                      {std::max(MinWidth, combo_.Width()), height});
    SetBounds(r.Left, r.Top, r.Width(), r.Height());
    scrollTo(hotIndex_);
}

void TComboDropList::SetHotIndex(int Index) {
    // Out-of-range or unchanged indexes do nothing; -1 clears the highlight without scrolling.
    if (Index < -1 || Index >= combo_.Count() || Index == hotIndex_) return;
    hotIndex_ = Index;
    scrollTo(Index);
    Invalidate();
}

void TComboDropList::scrollTo(int Index) {
    if (Index < 0) return;
    // Scrolls just enough to show Index; e.g. top 0, 3 visible, Index 5 gives top 3.
    if (Index < topIndex_) topIndex_ = Index;
    else if (Index >= topIndex_ + visibleCount()) topIndex_ = Index - visibleCount() + 1;
}

TRect TComboDropList::ItemRect(int Index) {
    int top = 1;
    for (int i = topIndex_; i < Index && i < combo_.Count(); ++i) top += combo_.ItemHeightOf(i);
    return {1, top, Width() - 1, top + combo_.ItemHeightOf(Index)};
}

int TComboDropList::ItemAtPos(TPoint p) {
    if (p.X < 0 || p.X >= Width()) return -1;
    for (int i = topIndex_; i < combo_.Count() && i < topIndex_ + visibleCount(); ++i)
        if (ItemRect(i).Contains({1, p.Y})) return i;
    return -1;
}

void TComboDropList::WndProc(TMessage& m) {
    if (m.Msg == WM_CLOSE) {
        // A press elsewhere closes the list; on the combo box it does nothing more, or the
        // combo box would drop the list again.
        combo_.CloseUp(false);
        m.Result = reinterpret_cast<TControl*>(m.LParam) == &combo_;
        return;
    }
    // A native pop-up takes the keyboard while it shows; the keys are the combo box's.
    if (m.Msg == WM_KEYDOWN || m.Msg == WM_KEYUP || m.Msg == WM_CHAR) {
        combo_.WndProc(m);
        return;
    }
    TCustomControl::WndProc(m);
}

void TComboDropList::MouseMove(TShiftState Shift, int X, int Y) {
    TCustomControl::MouseMove(Shift, X, Y);
    const int index = ItemAtPos({X, Y});
    // A point beside the items keeps the last hot item.
    if (index >= 0 && index != hotIndex_) {
        hotIndex_ = index;
        Invalidate();
    }
}

void TComboDropList::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TCustomControl::MouseUp(Button, Shift, X, Y);
    if (Button != mbLeft) return;
    const int index = ItemAtPos({X, Y});
    if (index < 0) return;
    combo_.ChooseItem(index);
}

bool TComboDropList::DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) {
    const int last = std::max(0, combo_.Count() - visibleCount());
    // One item per notch whatever the delta; the clamp keeps the last page full, e.g. 10 items
    // with 8 visible stop at top 2.
    topIndex_ = std::clamp(topIndex_ + (WheelDelta > 0 ? -1 : 1), 0, last);
    // The items move under a resting pointer: the one it now rests on is highlighted.
    const int under = ItemAtPos(ScreenToClient(MousePos));
    if (under >= 0) hotIndex_ = under;
    Invalidate();
    // True keeps the wheel from being passed on to a parent.
    return true;
}

void TComboDropList::Paint() {
    TCanvas& canvas = Canvas();
    canvas.Brush.Color = clWindow;
    canvas.FillRect(ClientRect());
    canvas.Brush.Color = clWindowFrame;
    canvas.FrameRect(ClientRect());
    for (int i = topIndex_; i < combo_.Count() && i < topIndex_ + visibleCount(); ++i) {
        const TRect r = ItemRect(i);
        canvas.SaveDC();
        // The clip keeps DrawItem inside its row, off its neighbours and the frame.
        canvas.IntersectClipRect(r);
        combo_.DrawItem(canvas, i, r, i == hotIndex_ ? TOwnerDrawState(odSelected | odFocused) : TOwnerDrawState(0));
        canvas.RestoreDC();
    }
}
