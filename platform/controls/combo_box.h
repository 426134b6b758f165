#pragma once

#include "platform/controls/list_control.h"
#include "platform/controls/type_ahead.h"

class TComboBoxList;

// A drop-down list: the user picks one of the items and cannot type others. Text is the
// chosen item ("" with ItemIndex -1). Picking another item fires OnClick, then OnChange, once;
// setting ItemIndex or the items in code fires neither, nor do opening the list and closing it
// without a pick. The control draws itself, so that every key, press and wheel turn is its own.
//
// Closed, with the keyboard: Up, Down, Home, End, Page Up, Page Down, the wheel and a typed
// letter (TTypeAhead) pick an item; F4, Alt+Down and Alt+Up drop the list, as does a press.
//
// The dropped list is a pop-up of the layer's (a list box standing alone) below the combo box,
// or above it at the bottom of the screen: it takes neither the keyboard nor the pointer, and
// closes at a press elsewhere or when the program loses the activation. While it shows, it
// holds the one item the field shows: the keys, a typed letter, the wheel and the pointer move
// both together, and Enter, Tab, F4, Alt+Up, Alt+Down or a release over an item (also of the
// press that dropped the list, dragged into it) pick that item and close the list; Esc, a
// press elsewhere or the loss of the keyboard close it and keep the item held before.
class TComboBox : public TCustomListControl {
public:
    explicit TComboBox(TComponent* AOwner);
    ~TComboBox() override;

    QString Text() const { return Items().value(ItemIndex()); }

    bool DroppedDown() const;
    void SetDroppedDown(bool Value);
    // Items the dropped list shows without scrolling.
    int DropDownCount = 8;
    // The dropped list's pop-up window; nullptr until it first drops.
    TWinControl* DropList() const;

    TNotifyEvent OnChange;

    void WndProc(TMessage& Message) override;

protected:
    void ItemPicked() override;
    void KeyDown(uint16_t& Key, TShiftState Shift) override;
    void KeyPress(QChar& Key) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    bool DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) override;
    void PaintWindow(TCanvas& canvas) override;

private:
    friend class TComboBoxList;
    // Closes the list; with Accept the item it holds is picked.
    void closeUp(bool Accept);
    // The item the field shows: the dropped list's while it shows.
    int shownIndex() const;
    // Moves to an item as the user does: the dropped list's, or a pick while closed.
    void moveTo(int Index);
    // The item of the dropped list under a point of the combo box's client area, -1 beside it.
    int listItemAt(int X, int Y) const;
    TComboBoxList* list_ = nullptr;
    TTypeAhead typeAhead_;
};
