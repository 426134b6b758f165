/*
 * Exercises TCustomComboBox through simulated keys, mouse messages and wheel input. Each test
 * checks the combo box's text, its picked index, the drop list's size and place, and the order of
 * its notifications. The Combo subclass and the fixture's handlers write into one shared notes
 * list, so a test can assert how the CN_COMMAND codes interleave with OnChange, OnDropDown and
 * OnCloseUp. Every test starts from a focused combo box on a form, holding the four items Alpha,
 * Beta, Bravo and Charlie.
 */
#include "platform/controls/custom_combo_box.h"

#include "platform/controls/combo_drop_list.h"
#include "platform/controls/form.h"
#include "platform/testkit/testkit.h"

#include <gtest/gtest.h>
#include <functional>

namespace {

class Combo : public TCustomComboBox {
public:
    using TCustomComboBox::TCustomComboBox;
    QStringList notes;
    void WndProc(TMessage& m) override {
        // Logs the notification code from the high word of wParam, then passes the message on
        // unchanged.
        if (m.Msg == CN_COMMAND) notes << QString("command %1").arg(m.WParam >> 16);
        TCustomComboBox::WndProc(m);
    }
};

class CustomComboBoxTest : public ::testing::Test {
protected:
    CustomComboBoxTest() {
        combo = new Combo(&form);
        combo->SetParent(&form);
        combo->SetItems({"Alpha", "Beta", "Bravo", "Charlie"});
        // These handlers log into the same notes as the commands, so expectations see one
        // interleaved order; OnChange records the text as it is at the moment it fires.
        combo->OnChange = [this](TObject*) { combo->notes << "change " + combo->Text(); };
        combo->OnDropDown = [this](TObject*) { combo->notes << "drop"; };
        combo->OnCloseUp = [this](TObject*) { combo->notes << "close"; };
        combo->SetFocus();
    }
    TForm form{nullptr};
    Combo* combo;
};

TEST_F(CustomComboBoxTest, TheListDropsPicksWithTheKeysAndEscTakesThePickBack) {
    combo->SetStyle(csDropDownList);
    keyPress(*combo, VK_F4);
    EXPECT_TRUE(combo->DroppedDown());
    EXPECT_TRUE(combo->DropList()->Visible());
    // Starting from no pick, the first Down picks Alpha and the second Beta, each with its own
    // command and change; Esc then restores index -1, which shows as a change to empty text.
    keyPress(*combo, VK_DOWN);
    keyPress(*combo, VK_DOWN);
    EXPECT_EQ(combo->Text(), "Beta");
    keyPress(*combo, VK_ESCAPE);
    EXPECT_FALSE(combo->DroppedDown());
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_EQ(combo->notes, (QStringList{"drop", "command 7", "command 1", "change Alpha", "command 1", "change Beta",
                                         "change ", "command 8", "close"}));

    combo->notes.clear();
    // Alt+Down opens the list as F4 does; the Down after it picks Alpha again from the restored
    // -1, and Enter keeps it.
    keyPress(*combo, VK_DOWN, ssAlt);
    keyPress(*combo, VK_DOWN);
    keyPress(*combo, VK_RETURN);
    EXPECT_EQ(combo->Text(), "Alpha");
    EXPECT_FALSE(combo->DroppedDown());
}

TEST_F(CustomComboBoxTest, AClickInTheDroppedListPicksTheItemAndClosesIt) {
    combo->SetItemHeight(15);
    // A click 5 pixels from the right edge lands in the drop button strip, which opens the list.
    click(*combo, combo->Width() - 5, 5);
    ASSERT_TRUE(combo->DroppedDown());
    TComboDropList& list = *combo->DropList();
    // All four items fit under the default DropDownCount of 8, so the expected height is 4 × 15
    // plus 2 pixels.
    EXPECT_EQ(list.Height(), 4 * 15 + 2);
    EXPECT_EQ(list.Top(), combo->Height());
    // y 34 is 1 + 2 × 15 + 3: it is past the first pixel and two 15-pixel rows, so it falls inside
    // the third item, Bravo.
    click(list, 10, 1 + 2 * 15 + 3);
    EXPECT_EQ(combo->Text(), "Bravo");
    EXPECT_FALSE(combo->DroppedDown());
}

// A press drops the list; dragged into it, it highlights the item under it, and released there it
// picks that item and closes the list. Released on the field, it leaves the list dropped.
TEST_F(CustomComboBoxTest, APressDraggedIntoTheListAndReleasedOnAnItemPicksIt) {
    combo->SetItemHeight(15);
    combo->SetStyle(csDropDownList);
    for (const bool ontoAnItem : {false, true}) {
        SCOPED_TRACE(ontoAnItem ? "released on an item" : "released on the field");
        // In csDropDownList a press on the field drops the list. The later move and release are
        // sent to the combo box, not to the list, so the point in the list is converted into the
        // combo box's client coordinates.
        mouseMessage(*combo, WM_LBUTTONDOWN, 10, 5, MK_LBUTTON);
        ASSERT_TRUE(combo->DroppedDown());
        TComboDropList& list = *combo->DropList();
        const TPoint at = ontoAnItem ? combo->ScreenToClient(list.ClientToScreen({10, 1 + 2 * 15 + 3})) : TPoint{12, 6};
        mouseMessage(*combo, WM_MOUSEMOVE, at.X, at.Y, MK_LBUTTON);
        if (ontoAnItem) {
            EXPECT_EQ(list.HotIndex(), 2);
        }
        combo->notes.clear();
        mouseMessage(*combo, WM_LBUTTONUP, at.X, at.Y);
        EXPECT_EQ(combo->DroppedDown(), !ontoAnItem);
        if (ontoAnItem) {
            EXPECT_EQ(combo->notes, (QStringList{"command 1", "change Bravo", "command 9", "command 8", "close"}));
        } else {
            EXPECT_TRUE(combo->notes.isEmpty());
            // Nothing was picked in this pass, so Esc only closes the list and the next pass
            // starts closed.
            keyPress(*combo, VK_ESCAPE);
        }
    }
    // The first pass left nothing picked, so Bravo comes from the release in the second pass.
    EXPECT_EQ(combo->Text(), "Bravo");
}

TEST_F(CustomComboBoxTest, APressElsewhereCancelsTheListAndHidingTheComboBoxClosesIt) {
    combo->SetStyle(csDropDownList);
    combo->SetItemIndex(0);
    TForm other(nullptr);
    struct Case {
        const char* what;
        std::function<void()> close;
        bool pressed, pressSwallowed;
    };
    intptr_t answer = -1;
    // WM_CLOSE on the drop list carries in lParam the control that was pressed; the test expects a
    // nonzero answer only when that press must be swallowed.
    const Case cases[] = {
        {"a press elsewhere", [&] { answer = combo->DropList()->Perform(WM_CLOSE, 0, reinterpret_cast<intptr_t>(&other)); }, true, false},
        // The press on the combo box only closes: it must not drop the list again.
        {"a press on the combo box", [&] { answer = combo->DropList()->Perform(WM_CLOSE, 0, reinterpret_cast<intptr_t>(combo)); }, true, true},
        {"the combo box hidden", [&] { combo->SetVisible(false); }, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case shows the combo box again, since the last case hides it. answer is reset to 0,
        // so the hiding case, which sends nothing, reads as not swallowed.
        combo->SetVisible(true);
        answer = 0;
        keyPress(*combo, VK_F4);
        // Down moves the pick from 0 to 1, so a cancelled close must restore index 0.
        keyPress(*combo, VK_DOWN);
        ASSERT_TRUE(combo->DroppedDown());
        c.close();
        EXPECT_FALSE(combo->DroppedDown());
        EXPECT_FALSE(combo->DropList()->Visible());
        if (c.pressed) {
            EXPECT_EQ(combo->ItemIndex(), 0);  // the pick taken back
        }
        EXPECT_EQ(answer != 0, c.pressSwallowed);
    }
}

TEST_F(CustomComboBoxTest, TypingCompletesToTheFirstItemItBegins) {
    // The default csDropDown style completes the text: 'b' begins Beta, the first matching item,
    // and the added "eta" is selected from position 1 for 3 characters.
    typeChar(*combo, 'b');
    EXPECT_EQ(combo->Text(), "Beta");
    EXPECT_EQ(combo->SelStart(), 1);
    EXPECT_EQ(combo->SelLength(), 3);
    // The typed 'r' replaces the selected part, so the field holds "br", which Bravo begins; the
    // pick follows the completed text.
    typeChar(*combo, 'r');
    EXPECT_EQ(combo->Text(), "Bravo");
    EXPECT_EQ(combo->ItemIndex(), 2);
    // No item begins "brx", so the text stays as typed and nothing is picked.
    typeChar(*combo, 'x');
    EXPECT_EQ(combo->Text(), "Brx");
    EXPECT_EQ(combo->ItemIndex(), -1);
    typeChar(*combo, '\b');
    EXPECT_EQ(combo->Text(), "Br");  // no completion while deleting
}

TEST_F(CustomComboBoxTest, InTheListStylesTypedCharactersSearchUntilAPause) {
    combo->SetStyle(csDropDownList);
    typeChar(*combo, 'b');
    typeChar(*combo, 'r');
    EXPECT_EQ(combo->Text(), "Bravo");
    // 600 ms is past the 500 ms AutoCompleteDelay, so 'c' starts a fresh search rather than
    // extending "br".
    advance(600);
    typeChar(*combo, 'c');
    EXPECT_EQ(combo->Text(), "Charlie");
    typeChar(*combo, 'a');  // "ca" begins nothing: "a" alone
    EXPECT_EQ(combo->Text(), "Alpha");
}

// Without AutoComplete each letter stands alone: it picks the next item that begins with it,
// round to the first, as the platform's list does.
TEST_F(CustomComboBoxTest, InTheListStylesALetterPicksTheNextItemItBegins) {
    combo->SetStyle(csDropDownList);
    combo->AutoComplete = false;
    QStringList picked;
    // 'b' picks Beta, a second 'b' the next item Bravo, and 'B' wraps round to Beta with case
    // ignored. 'x' matches nothing and leaves Beta; 'a' picks Alpha.
    for (const char ch : {'b', 'b', 'B', 'x', 'a'}) {
        typeChar(*combo, ch);
        picked << combo->Text();
    }
    EXPECT_EQ(picked, (QStringList{"Beta", "Bravo", "Beta", "Beta", "Alpha"}));
}

// The wheel scrolls the open list under the resting pointer: the item it now rests on is
// highlighted, and Enter takes it.
TEST_F(CustomComboBoxTest, EnterTakesTheItemTheWheelBroughtUnderThePointer) {
    combo->SetStyle(csDropDownList);
    // With only two rows visible the four items can scroll, which gives the wheel room to move
    // TopIndex.
    combo->DropDownCount = 2;
    keyPress(*combo, VK_DOWN, ssAlt);
    TComboDropList& list = *combo->DropList();
    const TRect first = list.ItemRect(0);
    const TPoint screen = list.ClientToScreen({first.Left + 5, (first.Top + first.Bottom) / 2});
    // The wheel delta of -120 goes in the high word of wParam and the pointer's screen position in
    // lParam; the pointer rests on the middle of the first visible row.
    DeliverMessage(list, WM_MOUSEWHEEL, static_cast<uintptr_t>(static_cast<uint16_t>(-120)) << 16,
                   MakeLParam(screen.X, screen.Y));
    // After one row of scrolling the pointer rests on item 1, which becomes the highlighted item
    // that Enter takes.
    EXPECT_EQ(list.TopIndex(), 1);
    EXPECT_EQ(list.HotIndex(), 1);
    keyPress(*combo, VK_RETURN);
    EXPECT_FALSE(combo->DroppedDown());
    EXPECT_EQ(combo->Text(), "Beta");
}

TEST_F(CustomComboBoxTest, OwnerDrawnItemsTakeTheirMeasuredHeights) {
    combo->SetStyle(csOwnerDrawVariable);
    combo->OnMeasureItem = [](TWinControl*, int index, int& height) { height = 10 + index; };
    QList<int> drawn;
    combo->OnDrawItem = [&](TWinControl*, TCanvas&, int index, TRect r, TOwnerDrawState) { drawn << r.Height(); };
    combo->SetDroppedDown(true);
    // The measured heights 10, 11, 12 and 13 sum to 46; adding 2 gives 48.
    EXPECT_EQ(combo->DropList()->Height(), 10 + 11 + 12 + 13 + 2);
    renderToImage(*combo->DropList());
    EXPECT_EQ(drawn, (QList<int>{10, 11, 12, 13}));
    // y 23 = 1 + 10 + 11 + 1 lies one pixel into the third row, item 2.
    EXPECT_EQ(combo->DropList()->ItemAtPos({5, 1 + 10 + 11 + 1}), 2);
}

TEST_F(CustomComboBoxTest, TheDroppedWidthIsAtLeastTheControlsWidth) {
    // Asking for 20 pixels returns the control's width, since the dropped width is never below it;
    // 300 is kept, and the list then opens at that width.
    EXPECT_EQ(combo->Perform(CB_SETDROPPEDWIDTH, 20), combo->Width());
    EXPECT_EQ(combo->Perform(CB_SETDROPPEDWIDTH, 300), 300);
    combo->SetDroppedDown(true);
    EXPECT_EQ(combo->DropList()->Width(), 300);
}

}  // namespace
