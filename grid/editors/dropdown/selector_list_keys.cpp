/*
 * Turns keys and wheel turns into moves on an item selector. With the list dropped down they move
 * its ItemIndex or its hot item; closed, most of them go to the owner's steps. Typed characters
 * build a search string that the list looks up, and a timer clears it 500 ms after the last key.
 * InternalCall is true only while a change passed through internal is running.
 */
#include "grid/editors/dropdown/selector_list_keys.h"

#include "grid/editors/dropdown/item_selector.h"
#include "platform/controls/timer.h"

#include <algorithm>

// An empty list gives -1, and with no selection both lsNext and lsPrevious give 0. Otherwise
// moving past either end gives -1: Index 2 with Count 3 and lsNext gives -1.
int SteppedIndex(TListStep Step, int Index, int Count) {
    if (Count <= 0) return -1;
    switch (Step) {
    case lsFirst: return 0;
    case lsLast: return Count - 1;
    case lsNext: return Index < 0 ? 0 : Index + 1 < Count ? Index + 1 : -1;
    case lsPrevious: return Index < 0 ? 0 : Index - 1;
    }
    return -1;
}

// The timer shuts itself off on its first tick, so each burst of typing clears the search once.
TSelectorListKeys::TSelectorListKeys(TComponent* Owner, TOwnerSteps Steps) : steps_(std::move(Steps)) {
    keyTimer_ = new TTimer(Owner);
    keyTimer_->SetEnabled(false);
    keyTimer_->SetInterval(500);
    keyTimer_->OnTimer = [this](TObject*) {
        keyTimer_->SetEnabled(false);
        curSearch_.clear();
    };
}

void TSelectorListKeys::internal(const std::function<void()>& Step) {
    InternalCall = true;
    Step();
    InternalCall = false;
}

// Indexes at or past the item count are ignored. Only the selection is marked internal; the scroll
// is not.
void TSelectorListKeys::SetListIndex(TExCustomItemSelector& List, int Value) {
    if (Value >= List.Items().Count()) return;
    internal([&] { List.SetItemIndex(Value); });
    List.ScrollItemInView(Value);
}

bool TSelectorListKeys::TakeHot(TExCustomItemSelector& List) {
    if (List.ItemHot() < 0) return false;
    List.SetItemIndex(List.ItemHot());
    return true;
}

// Returns true only for Enter when TookHot is false. LookedUp stays true only when a typed key
// found an item.
bool TSelectorListKeys::KeyDown(TExCustomItemSelector& List, uint16_t Key, TShiftState Shift, bool TookHot,
                                int Columns, bool DroppedDown, bool EditorEnabled) {
    const int count = steps_.Count();
    LookedUp = false;
    switch (Key) {
    case VK_RETURN: return !TookHot;
    case VK_PRIOR:
    case VK_NEXT: {
        if (List.Items().Count() != count) steps_.Refill();
        const int n = List.GetVisibleItemCount();
        if (n < 1) break;
        if (Key == VK_PRIOR) SetListIndex(List, std::max(0, List.ItemIndex() - n));
        else if (const int v = std::min(List.ItemIndex() + n, count - 1); v >= 0) SetListIndex(List, v);
        break;
    }
    case VK_END:
    case VK_HOME:
        if (DroppedDown) internal([&] { Key == VK_END ? List.SelectLast() : List.SelectFirst(); });
        else steps_.SelectEnd(Key == VK_END);
        break;
    case VK_LEFT:
    case VK_RIGHT:
        if (!EditorEnabled && DroppedDown)
            internal([&] { Key == VK_LEFT ? List.SelectPrevious() : List.SelectNext(); });
        break;
    case VK_UP:
    case VK_DOWN:
        if (DroppedDown) {
            // Moves by Columns, so a whole row in a many-column list. With Columns 4, Up from
            // index 2 gives -2, which is skipped.
            const int v = List.ItemIndex() < 0 ? 0 : List.ItemIndex() + (Key == VK_UP ? -Columns : Columns);
            if (v >= 0) SetListIndex(List, v);
        } else {
            steps_.SelectStep(Key == VK_DOWN);
        }
        break;
    default:
        if (Shift & ssCtrl) break;
        curSearch_ += QChar(Key);
        internal([&] { LookedUp = List.LookupItem(curSearch_); });
        // Turning the timer off and on restarts the 500 ms, so keys typed in quick succession
        // extend one search.
        keyTimer_->SetEnabled(false);
        keyTimer_->SetEnabled(true);
        break;
    }
    return false;
}

void TSelectorListKeys::Wheel(TExCustomItemSelector& List, bool Down, bool DroppedDown) {
    // While dropped down the wheel moves only the hot item; closed, it changes the selection
    // itself.
    if (DroppedDown) Down ? List.HotNext() : List.HotPrevious();
    else internal([&] { Down ? List.SelectNext() : List.SelectPrevious(); });
}
