#pragma once

#include "platform/controls/list_control.h"

class TComboBoxList;

// A drop-down list: the user picks one of the items and cannot type others. Text is the
// chosen item ("" with ItemIndex -1). Picking another item fires OnClick, then OnChange;
// setting ItemIndex or the items in code fires neither. The Up and Down keys pick the
// neighbouring item like a pick from the list.
//
// The dropped list is a pop-up of the layer's (a list box standing alone): it takes neither
// the keyboard nor the pointer, and closes at a press elsewhere or when the program loses the
// activation. While it shows, the combo box's keys move through it: Enter picks the item
// highlighted and closes it, Esc closes it and keeps the item held. A release over an item
// picks it.
class TComboBox : public TCustomListControl {
public:
    explicit TComboBox(TComponent* AOwner);
    ~TComboBox() override;

    TNativeKind NativeKind() const override { return nkComboBox; }

    QString Text() const { return Items().value(ItemIndex()); }

    bool DroppedDown() const;
    void SetDroppedDown(bool Value);
    // Items the dropped list shows without scrolling.
    int DropDownCount = 8;
    // The dropped list's pop-up window; nullptr until it first drops.
    TWinControl* DropList() const;

    TNotifyEvent OnChange;

protected:
    void ItemPicked() override;
    void KeyDown(uint16_t& Key, TShiftState Shift) override;
    void PaintWindow(TCanvas& canvas) override;

private:
    friend class TComboBoxList;
    // Closes the list; with Accept the item highlighted in it is picked.
    void closeUp(bool Accept);
    TComboBoxList* list_ = nullptr;
};
