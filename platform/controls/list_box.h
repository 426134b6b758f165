#pragma once

#include "platform/controls/list_control.h"
#include "platform/controls/type_ahead.h"

class TCanvas;
class TScrollBar;
struct THintInfo;

// A list of texts with one selected item (ItemIndex -1: none), drawn by the layer itself so
// that every press, release, key and wheel turn reaches the control as on the platform's list.
// A press (or a drag with the button held) selects an item and its release fires OnClick; Up,
// Down, Home, End, Page Up and Page Down select one and fire OnClick; setting ItemIndex in code
// fires nothing. A typed letter selects an item as TTypeAhead finds it and fires OnClick. Items beyond the client area are
// reached by a vertical scroll bar that shows when they do not fit, by the wheel (three items a
// notch) and by the keys, which scroll the selected item into view. Right to left, the list is
// shown mirrored: its scroll bar at the left, its items from the right edge. An item too long
// for the list ends in "..." and shows whole as a hint under the pointer.
class TListBox : public TCustomListControl {
public:
    explicit TListBox(TComponent* AOwner);

    int ItemHeight() const { return 16; }
    // The item under a client point (as the pointer gives it), -1 beside the items.
    int ItemAtPos(TPoint p) const;
    // Where an item is drawn, in the unmirrored layout; above or below the client area while
    // scrolled out of view.
    TRect ItemRect(int Index) const;
    // A client x in the unmirrored layout: mirrored right to left.
    int LayoutX(int X) const;
    int TopIndex() const { return topIndex_; }
    void SetTopIndex(int Index);
    // Items that fit whole in the client area.
    int PageCount() const;

    void WndProc(TMessage& Message) override;

protected:
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void KeyDown(uint16_t& Key, TShiftState Shift) override;
    void KeyPress(QChar& Key) override;
    bool DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) override;
    void Resize() override;
    void ItemsChanged() override;
    void PaintWindow(TCanvas& canvas) override;
    // One item: the highlight and text of the selected one, the window's colours for the others.
    virtual void DrawItem(TCanvas& canvas, int Index, TRect Rect);

private:
    // The width the items take: the client width less a shown scroll bar.
    int itemsWidth() const;
    // The item's text does not fit its row and is shown cut short.
    bool itemCut(int Index) const;
    // The hint of an item cut short under the pointer.
    void itemHint(THintInfo& Info) const;
    // Pick tells the choice at once (keys); the pointer's is told by its release's click.
    void selectByUser(int Index, bool Pick);
    void scrollIntoView(int Index);
    void updateScrollBar();
    void paintItems(TCanvas& canvas);
    TScrollBar* bar_ = nullptr;
    int topIndex_ = 0;
    TTypeAhead typeAhead_;
};
