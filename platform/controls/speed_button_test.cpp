/*
 * Tests the speed button's press, release and glyph drawing. They also check that a modal form or
 * a dropped list taking the mouse mid-press leaves the button up and unclicked.
 */
#include "platform/controls/speed_button.h"

#include "platform/controls/combo_box.h"
#include "platform/controls/form.h"
#include "platform/graphics/canvas.h"
#include "platform/testkit/testkit.h"

#include <gtest/gtest.h>

namespace {

TEST(SpeedButton, HeldDownWhileTheMouseStaysOverItAndClicksOnReleaseOverIt) {
    TForm form(nullptr);
    auto* button = new TSpeedButton(&form);
    button->SetParent(&form);
    button->SetBounds(10, 10, 20, 20);
    int clicks = 0;
    button->OnClick = [&](TObject*) { ++clicks; };

    mouseMessage(*button, WM_LBUTTONDOWN, 5, 5, MK_LBUTTON);
    EXPECT_EQ(button->State(), bsDown);
    EXPECT_TRUE(button->MouseCapture());
    // Moving off the button while it is held brings it up, and a release there clicks nothing.
    mouseMessage(*button, WM_MOUSEMOVE, 40, 40, MK_LBUTTON);
    EXPECT_EQ(button->State(), bsUp);
    mouseMessage(*button, WM_LBUTTONUP, 40, 40);
    EXPECT_EQ(clicks, 0);

    click(*button, 5, 5);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->State(), bsUp);
}

TEST(SpeedButton, DrawsItsGlyphWithTheBottomLeftColourLeftOut) {
    TSpeedButton button(nullptr);
    button.SetBounds(0, 0, 20, 20);
    // The glyph is red with one blue pixel at its top-left; its bottom-left is red, so all red
    // becomes clear and only the blue pixel shows.
    TBitmap glyph(4, 2);
    glyph.Canvas().Brush.Color = clRed;
    glyph.Canvas().FillRect({0, 0, 4, 2});
    glyph.Canvas().SetPixel(0, 0, clBlue);
    button.SetGlyph(&glyph);
    const QImage image = renderToImage(button);
    int blue = 0, red = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            const QColor c = image.pixelColor(x, y);
            blue += c == QColor(0, 0, 255);
            red += c == QColor(255, 0, 0);
        }
    EXPECT_EQ(blue, 1);
    EXPECT_EQ(red, 0);
}

}  // namespace

namespace {

// A box opened during the press, by the button's own OnMouseDown or later, or a list dropped
// down meanwhile takes the mouse: the button is up, and the release after it clicks nothing.
TEST(SpeedButton, ABoxOrAListDuringThePressBringsItUpUnclicked) {
    enum TTaker { boxFromMouseDown, boxLater, listDropped };
    // The mouse is taken from inside OnMouseDown, after the press by a modal form, or by a dropped
    // combo list.
    for (const TTaker taker : {boxFromMouseDown, boxLater, listDropped}) {
        SCOPED_TRACE(int(taker));
        TForm form(nullptr);
        auto* button = new TSpeedButton(&form);
        button->SetParent(&form);
        button->SetBounds(10, 10, 20, 20);
        auto* combo = new TComboBox(&form);
        combo->SetParent(&form);
        combo->SetBounds(10, 40, 80, 20);
        combo->AddItem("one");
        int clicks = 0;
        button->OnClick = [&](TObject*) { ++clicks; };
        if (taker == boxFromMouseDown)
            button->OnMouseDown = [](TObject*, TMouseButton, TShiftState, int, int) { TForm(nullptr).ShowModal(); };
        mouseMessage(*button, WM_LBUTTONDOWN, 5, 5, MK_LBUTTON);
        if (taker == boxLater) TForm(nullptr).ShowModal();
        if (taker == listDropped) combo->SetDroppedDown(true);
        EXPECT_EQ(button->State(), bsUp);
        EXPECT_FALSE(button->MouseCapture());
        // A move and a release over the button after the mouse was taken must neither press it
        // again nor click it.
        mouseMessage(*button, WM_MOUSEMOVE, 6, 6, MK_LBUTTON);
        EXPECT_EQ(button->State(), bsUp);
        mouseMessage(*button, WM_LBUTTONUP, 6, 6);
        EXPECT_EQ(clicks, 0);
        // The list is closed before the form and the combo box go out of scope.
        combo->SetDroppedDown(false);
    }
}

}  // namespace
