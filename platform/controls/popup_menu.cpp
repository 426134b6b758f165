/*
 * Shows a menu of captions through the modal driver: TrackPopupMenu returns a 1-based number, and
 * Popup turns it into the 0-based index passed to OnItemClick and the item's action.
 */
#include "platform/controls/popup_menu.h"

#include "platform/controls/action.h"
#include "platform/controls/control.h"
#include "platform/controls/modal_driver.h"

int TrackPopupMenu(const QStringList& Items, int X, int Y, HWND Owner, bool RightAligned) {
    TPopupMenuRequest request;
    request.Items = Items;
    request.X = X;
    request.Y = Y;
    request.RightAligned = RightAligned;
    CancelMouseCapture();
    const int chosen = ModalDriver().PopupMenu(request);
    // A number outside the items, such as 0 for a dismissed menu, counts as no choice, so nothing
    // is posted.
    if (chosen < 1 || chosen > Items.size()) return 0;
    if (Owner) PostMessage(Owner, WM_COMMAND, static_cast<uintptr_t>(chosen), 0);
    return chosen;
}

void TPopupMenu::SetItemAction(int Index, TCustomAction* Action) {
    if (Index < 0) return;
    // Any slots in between are filled with nullptr: setting item 4 on an empty list leaves items 0
    // to 3 without an action.
    if (size_t(Index) >= actions_.size()) actions_.resize(size_t(Index) + 1, nullptr);
    actions_[size_t(Index)] = Action;
    if (Action) Action->FreeNotification(this);
}

TCustomAction* TPopupMenu::ItemAction(int Index) const {
    return Index >= 0 && size_t(Index) < actions_.size() ? actions_[size_t(Index)] : nullptr;
}

void TPopupMenu::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation != opRemove) return;
    for (TCustomAction*& action : actions_)
        if (action == AComponent) action = nullptr;
}

int TPopupMenu::Popup(int X, int Y, bool RightAligned) {
    OnPopup(this);
    // Minus one maps a dismissal, returned as 0, to -1, and item 1 to index 0.
    const int chosen = TrackPopupMenu(Items, X, Y, nullptr, RightAligned) - 1;
    if (chosen < 0) return chosen;
    OnItemClick(this, chosen);
    if (TCustomAction* action = ItemAction(chosen)) action->Execute();
    return chosen;
}
