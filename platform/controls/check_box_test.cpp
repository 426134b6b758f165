/*
 * Drives a check box on a form through the testkit's mouse and key helpers, recording every
 * OnClick to check when the state changes and how many events fire.
 */
#include "platform/controls/check_box.h"
#include "platform/controls/form.h"
#include "platform/controls/keyboard.h"
#include "platform/testkit/testkit.h"

#include <gtest/gtest.h>

namespace {

TEST(CheckBox, ClicksAndCodeToggleItAndEveryChangeFiresOnClick) {
    TForm form(nullptr);
    form.SetColor(0xEDF7F8);
    auto* box = new TCheckBox(&form);
    box->SetParent(&form);
    // SetParentColor in the constructor makes the box take the form's colour.
    EXPECT_EQ(box->Color(), 0xEDF7F8);
    std::vector<bool> seen;
    box->OnClick = [&](TObject*) { seen.push_back(box->Checked()); };
    click(*box, 3, 3);
    EXPECT_TRUE(box->Checked());
    typeChar(*box, ' ');
    EXPECT_FALSE(box->Checked());
    box->SetChecked(true);
    box->SetChecked(true);  // no change, no event
    box->CheckedNatively(false);
    // Four events: the click ticks the box, Space unticks it, code ticks it and the native box
    // unticks it; the repeated SetChecked(true) adds none.
    EXPECT_EQ(seen, (std::vector<bool>{true, false, true, false}));
}

// A held Space toggles once: the window system repeats it by presses (marked as repeats or
// not) until the one release.
TEST(CheckBox, AHeldSpaceTogglesOnce) {
    TForm form(nullptr);
    auto* box = new TCheckBox(&form);
    box->SetParent(&form);
    int clicks = 0;
    box->OnClick = [&](TObject*) { ++clicks; };
    keyDown(*box, VK_SPACE, 0, " ");
    // Only the first press toggles; the presses that follow, whether marked as repeats or not, add
    // no click.
    for (int i = 0; i < 5; ++i) keyDown(*box, VK_SPACE, 0, " ");
    DeliverKeyDown(*box, VK_SPACE, 0, " ", true);
    // The release ends the hold, so the next press can toggle again.
    keyUp(*box, VK_SPACE);
    EXPECT_EQ(clicks, 1);
    keyDown(*box, VK_SPACE, 0, " ");
    keyUp(*box, VK_SPACE);
    EXPECT_EQ(clicks, 2) << "the next press toggles again";
}

}  // namespace
