/*
 * Keeps a list control's item texts and chosen index. Every change, by code or by the native list,
 * goes through itemsChanged, which passes it to the window backend while a handle exists, calls
 * the ItemsChanged hook and repaints; only a native pick also calls ItemPicked.
 */
#include "platform/controls/list_control.h"

#include "platform/controls/window_backend.h"

void TCustomListControl::itemsChanged() {
    if (HandleAllocated()) WindowBackend().ItemsChanged(*this);
    ItemsChanged();
    Invalidate();
}

void TCustomListControl::SetItems(const QStringList& items) {
    items_ = items;
    itemIndex_ = -1;
    itemsChanged();
}

void TCustomListControl::AddItem(const QString& item) {
    items_.append(item);
    itemsChanged();
}

void TCustomListControl::SetItemIndex(int index) {
    // An index out of range, such as 5 with three items, becomes -1.
    const int next = index >= 0 && index < Count() ? index : -1;
    if (next == itemIndex_) return;
    itemIndex_ = next;
    itemsChanged();
}

void TCustomListControl::ItemSelectedNatively(int index) {
    if (index < 0 || index >= Count() || index == itemIndex_) return;
    itemIndex_ = index;
    itemsChanged();
    ItemPicked();
}

void TCustomListControl::Notify(uint16_t Code) {
    const uintptr_t wParam = MakeWParam(0, Code);
    HWND self = this;
    Perform(CN_COMMAND, wParam);
    // The control's own handling may have freed it.
    if (IsWindow(self) && Parent()) Parent()->Perform(WM_COMMAND, wParam, reinterpret_cast<intptr_t>(this));
}
