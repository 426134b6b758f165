#include "platform/controls/combo_box.h"
#include "platform/controls/form.h"
#include "platform/controls/list_box.h"
#include "platform/testkit/scripted_screen.h"
#include "platform/testkit/testkit.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

TEST(ComboBox, OnlyAPickByTheUserFiresItsEvents) {
    TForm form(nullptr);
    auto* combo = new TComboBox(&form);
    combo->SetParent(&form);
    QStringList events;
    combo->OnClick = [&](TObject*) { events << "click " + combo->Text(); };
    combo->OnChange = [&](TObject*) { events << "change " + combo->Text(); };
    combo->SetItems({"NONE", "ODD", "EVEN"});
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_EQ(combo->Text(), "");
    combo->SetItemIndex(2);
    EXPECT_EQ(combo->Text(), "EVEN");
    combo->SetItemIndex(5);
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_TRUE(events.isEmpty());

    combo->ItemSelectedNatively(1);
    combo->ItemSelectedNatively(1);  // the same item again
    keyPress(*combo, VK_DOWN);
    keyPress(*combo, VK_DOWN);  // past the last item: nothing
    keyPress(*combo, VK_UP);
    EXPECT_EQ(events, (QStringList{"click ODD", "change ODD", "click EVEN", "change EVEN", "click ODD", "change ODD"}));
}

}  // namespace

namespace {

// A drop-down list of the update dialog's options, with the keyboard, and a field after it.
class DroppedComboTest : public ::testing::Test {
protected:
    void SetUp() override {
        form.SetBounds(100, 100, 300, 200);
        combo = new TComboBox(&form);
        combo->SetParent(&form);
        combo->SetBounds(10, 10, 150, 22);
        combo->SetItems({"Firmware + Configuration", "Firmware", "Configuration"});
        combo->SetItemIndex(0);
        next = new TComboBox(&form);
        next->SetParent(&form);
        next->SetBounds(10, 50, 150, 22);
        combo->OnChange = [this](TObject*) { events << "change " + combo->Text(); };
        form.Show();
        combo->SetFocus();
    }
    TListBox& list() { return *dynamic_cast<TListBox*>(combo->DropList()); }
    // The item the dropped list holds, which the field shows.
    QString held() { return combo->Items().value(list().ItemIndex()); }
    void wheel(int notches) {
        for (int i = 0; i < std::abs(notches); ++i)
            combo->Perform(WM_MOUSEWHEEL, MakeWParam(0, static_cast<uint16_t>(notches > 0 ? 120 : -120)));
    }

    TForm form{nullptr};
    TComboBox* combo = nullptr;
    TComboBox* next = nullptr;
    QStringList events;
};

// With the list dropped, every way of moving moves the one item the list holds and the field
// shows; Enter keeps it and tells it once; Esc keeps the item held before and tells nothing.
TEST_F(DroppedComboTest, TheDroppedListAndTheFieldMoveTogetherAndEnterKeepsWhatTheFieldShows) {
    const std::pair<QString, std::function<void()>> ways[] = {
        {"a typed letter", [this] { typeChar(*combo, 'c'); }},
        {"the wheel", [this] { wheel(-2); }},
        {"the keys", [this] { keyPress(*combo, VK_END); }},
    };
    for (const auto& [way, move] : ways) {
        SCOPED_TRACE(way.toStdString());
        combo->SetItemIndex(0);
        events.clear();
        keyPress(*combo, VK_F4);
        ASSERT_TRUE(combo->DroppedDown());
        move();
        EXPECT_EQ(held(), "Configuration");
        EXPECT_TRUE(events.isEmpty()) << "nothing is told while the list shows";
        keyPress(*combo, VK_ESCAPE);
        EXPECT_FALSE(combo->DroppedDown());
        EXPECT_EQ(combo->Text(), "Firmware + Configuration");
        keyPress(*combo, VK_DOWN, ssAlt);
        EXPECT_EQ(held(), "Firmware + Configuration") << "dropped again on the item kept";
        move();
        keyPress(*combo, VK_RETURN);
        EXPECT_FALSE(combo->DroppedDown());
        EXPECT_EQ(combo->Text(), "Configuration");
        EXPECT_EQ(events, QStringList{"change Configuration"});
    }
}

// Closed, with the keyboard, a letter steps to the next item it begins and the wheel moves
// by one; without the keyboard the wheel goes on to the window.
TEST_F(DroppedComboTest, ClosedALetterAndTheWheelPickWhileItHasTheKeyboard) {
    typeChar(*combo, 'f');
    EXPECT_EQ(combo->Text(), "Firmware");
    typeChar(*combo, 'x');
    wheel(1);
    EXPECT_EQ(combo->Text(), "Firmware + Configuration");
    int windowNotches = 0;
    form.OnMouseWheel = [&](TObject*, TShiftState, int, TPoint, bool& handled) { handled = ++windowNotches > 0; };
    next->SetFocus();
    wheel(-1);
    EXPECT_EQ(combo->Text(), "Firmware + Configuration");
    EXPECT_EQ(windowNotches, 1);
    EXPECT_EQ(events, (QStringList{"change Firmware", "change Firmware + Configuration"}));
}

// Tab with the list dropped closes it, keeps what the field shows and moves on; a list left
// over the window would take a later click meant for what lies under it.
TEST_F(DroppedComboTest, TabClosesTheListKeepsWhatTheFieldShowsAndMovesOn) {
    keyPress(*combo, VK_F4);
    typeChar(*combo, 'c');
    keyPress(*combo, VK_TAB);
    EXPECT_FALSE(combo->DroppedDown());
    EXPECT_EQ(events, QStringList{"change Configuration"});
    EXPECT_TRUE(next->Focused());
}

// A press drops the list; dragged into it and released on an item, it picks that item. A click
// on the field leaves the list dropped, a second one closes it.
TEST_F(DroppedComboTest, APressDraggedIntoTheListAndReleasedOnAnItemPicksIt) {
    mouseMessage(*combo, WM_LBUTTONDOWN, 20, 10, MK_LBUTTON);
    ASSERT_TRUE(combo->DroppedDown());
    // The list lies below the field: its second item, in the field's coordinates.
    const TPoint item = combo->ScreenToClient(list().ClientToScreen({20, 1 + 16 + 8}));
    mouseMessage(*combo, WM_MOUSEMOVE, item.X, item.Y, MK_LBUTTON);
    EXPECT_EQ(held(), "Firmware");
    mouseMessage(*combo, WM_LBUTTONUP, item.X, item.Y);
    EXPECT_FALSE(combo->DroppedDown());
    EXPECT_EQ(events, QStringList{"change Firmware"});

    click(*combo, 20, 10);
    EXPECT_TRUE(combo->DroppedDown());
    click(*combo, 20, 10);
    EXPECT_FALSE(combo->DroppedDown());
    EXPECT_EQ(events, QStringList{"change Firmware"});
}

// At the bottom of the screen the list drops above the field, whole on the work area: End then
// picks an item the user sees.
TEST_F(DroppedComboTest, AtTheBottomOfTheScreenTheListDropsAbove) {
    TScriptedScreen screen;
    combo->DropDownCount = 3;
    form.SetBounds(100, 680, 300, 60);
    keyPress(*combo, VK_F4);
    ASSERT_TRUE(combo->DroppedDown());
    const TPoint field = combo->ClientToScreen({0, 0});
    EXPECT_LE(list().BoundsRect().Bottom, screen.WorkArea.Bottom);
    EXPECT_EQ(list().BoundsRect().Bottom, field.Y);
    form.SetBounds(100, 100, 300, 60);
    keyPress(*combo, VK_ESCAPE);
    keyPress(*combo, VK_F4);
    EXPECT_EQ(list().Top(), combo->ClientToScreen({0, combo->Height()}).Y) << "below where there is room";
}

}  // namespace
