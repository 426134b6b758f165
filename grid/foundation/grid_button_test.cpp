/*
 * Tests drive TExGridButton through properties, mouse messages and painting, and read back its
 * state, its events and the pixels it draws. The fixture makes 40 by 20 buttons with its form as
 * owner and parent, and paints a button on its own by sending WM_PAINT with a bitmap's canvas, so
 * pixels are checked off screen. The cases cover defaults, down state in groups and check style,
 * the drop-down part and its menu, the action link, the grey disabled glyph, looks and theme
 * adaptation, flat and classic faces, and where the glyph stands beside the caption. TearDown
 * frees the theme library, which the looks test loads.
 */
#include "grid/foundation/grid_button.h"

#include "grid/foundation/scripted_theme_service.h"
#include "grid/foundation/visual_styles.h"
#include "platform/controls/action.h"
#include "platform/controls/form.h"
#include "platform/controls/invalidation_recorder.h"
#include "platform/controls/popup_menu.h"
#include "platform/graphics/canvas.h"
#include "platform/testkit/testkit.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

class GridButtonTest : public ::testing::Test {
protected:
    // Freeing the theme library after each test keeps a library loaded in one test from deciding
    // the look picked in the next.
    void TearDown() override { ExXPVS().FreeThemeLibrary(); }

    // Tests that place buttons 50 apart leave 10 pixels between each 40-pixel button, so a click
    // at a local point lands on one button only.
    TExGridButton* button(int left = 0, int group = 0) {
        auto* b = new TExGridButton(&form);
        b->SetParent(&form);
        b->SetBounds(left, 0, 40, 20);
        b->SetGroupIndex(group);
        return b;
    }
    // The button painted alone on a bitmap of its size.
    static std::unique_ptr<TBitmap> paint(TExGridButton& b) {
        auto bitmap = std::make_unique<TBitmap>(b.Width(), b.Height());
        // The canvas pointer goes in as the message's second argument, so the button draws into
        // this bitmap and the form need not be shown.
        b.Perform(WM_PAINT, 0, reinterpret_cast<intptr_t>(&bitmap->Canvas()));
        return bitmap;
    }
    // A red square in a fuchsia frame; the bottom-left pixel makes fuchsia transparent.
    static void giveRedGlyph(TExGridButton& b) {
        TBitmap glyph(6, 6);
        glyph.Canvas().Brush.Color = clFuchsia;
        glyph.Canvas().FillRect({0, 0, 6, 6});
        glyph.Canvas().Brush.Color = clRed;
        // The red fill covers (1,1) to (5,5) exclusive, a 4 by 4 square inside a one-pixel fuchsia
        // ring that later tests expect never to be painted.
        glyph.Canvas().FillRect({1, 1, 5, 5});
        b.SetGlyph(glyph);
    }
    // Comparing with ColorToRGB lets system colours such as clBtnShadow or clGrayText match their
    // resolved RGB value; each comparison adds 0 or 1.
    static int count(TBitmap& bitmap, TColor c) {
        int n = 0;
        for (int y = 0; y < bitmap.Height(); ++y)
            for (int x = 0; x < bitmap.Width(); ++x) n += bitmap.Canvas().Pixel(x, y) == ColorToRGB(c);
        return n;
    }

    // The form has no owner and lives as long as the fixture, giving every button made by button()
    // a parent to paint, click and map to the screen through.
    TForm form{nullptr};
};

TEST_F(GridButtonTest, Defaults) {
    // Made with no owner and no bounds, the button shows its built-in size of 22 by 23.
    TExGridButton b(nullptr);
    EXPECT_EQ(b.Width(), 22);
    EXPECT_EQ(b.Height(), 23);
    EXPECT_TRUE(b.Flat());
    EXPECT_EQ(b.Spacing(), 4);
    EXPECT_EQ(b.Margin(), -1);
    EXPECT_EQ(b.Color(), clBtnFace);
    EXPECT_EQ(b.ColorHot, 0xCAC7C7);
    EXPECT_EQ(b.ColorDown, 0xD8D3D2);
    EXPECT_EQ(b.ColorChecked(), 0x808080);
    EXPECT_EQ(b.Style(), tasButton);
    EXPECT_EQ(b.Layout(), blGlyphLeft);
    EXPECT_TRUE(b.Shaded());
    EXPECT_TRUE(b.ShowCaption());
    // A negative margin other than -1 reads back as -1, while a non-negative one is kept as given.
    b.SetMargin(-2);
    EXPECT_EQ(b.Margin(), -1);
    b.SetMargin(3);
    EXPECT_EQ(b.Margin(), 3);
}

TEST_F(GridButtonTest, DownCountsOnlyInAGroupOrAsACheckButton) {
    // A tasButton in group 0 ignores SetDown(true); down only sticks once the style is tasCheck,
    // and can then be cleared again.
    TExGridButton* plain = button();
    plain->SetDown(true);
    EXPECT_FALSE(plain->Down());
    plain->SetStyle(tasCheck);
    plain->SetDown(true);
    EXPECT_TRUE(plain->Down());
    plain->SetDown(false);
    EXPECT_FALSE(plain->Down());
}

TEST_F(GridButtonTest, ButtonsOfAGroupReleaseEachOther) {
    TExGridButton* first = button(0, 1);
    TExGridButton* second = button(50, 1);
    TExGridButton* other = button(100, 2);
    // Group 2 holds only this button, so later presses in group 1 must leave it down.
    other->SetDown(true);
    first->SetDown(true);
    EXPECT_TRUE(first->Down());
    second->SetDown(true);
    EXPECT_TRUE(second->Down());
    EXPECT_FALSE(first->Down());
    EXPECT_TRUE(other->Down());  // another group
    second->SetDown(false);      // no AllowAllUp: stays down
    EXPECT_TRUE(second->Down());

    int clicks = 0;
    first->OnClick = [&](TObject*) { ++clicks; };
    // A click on a grouped button presses it, releases its group mate and fires OnClick exactly
    // once.
    click(*first, 5, 5);
    EXPECT_TRUE(first->Down());
    EXPECT_FALSE(second->Down());
    EXPECT_EQ(clicks, 1);

    second->SetAllowAllUp(true);  // handed to the others of the group
    EXPECT_TRUE(first->AllowAllUp());
    // AllowAllUp now reads true on the first button too, so a click on it while down raises it.
    click(*first, 5, 5);
    EXPECT_FALSE(first->Down());
}

TEST_F(GridButtonTest, APressOnTheDropDownPartOpensItAndDoesNotPress) {
    TExGridButton* b = button();
    b->SetDropDownButton(true);
    int drops = 0, clicks = 0;
    b->OnDropDown = [&](TObject*) { ++drops; };
    b->OnClick = [&](TObject*) { ++clicks; };
    // On a 40-wide button, x=35 falls in the drop-down part and x=20 in the button part.
    click(*b, 35, 5);
    EXPECT_EQ(drops, 1);
    EXPECT_EQ(clicks, 0);
    click(*b, 20, 5);
    EXPECT_EQ(drops, 1);
    EXPECT_EQ(clicks, 1);
    // A release outside after a press inside is no click.
    mouseMessage(*b, WM_LBUTTONDOWN, 5, 5, MK_LBUTTON);
    // x=60 lies past the 40-pixel width, so this release is outside the button.
    mouseMessage(*b, WM_LBUTTONUP, 60, 5);
    EXPECT_EQ(clicks, 1);
}

// The drop-down part pops the menu up below the button's bottom-left corner; a freed menu is
// forgotten.
TEST_F(GridButtonTest, TheDropDownPartPopsItsMenuUpBelowTheButton) {
    TExGridButton* b = button(30);
    b->SetDropDownButton(true);
    auto* menu = new TPopupMenu(&form);
    menu->Items = {"Sort", "Filter"};
    b->SetDropDownMenu(menu);
    form.Show();
    click(*b, 35, 5);
    ASSERT_EQ(driver().menus().size(), 1u);
    // The button is 20 high, so (0,20) in client coordinates is its bottom-left corner.
    const TPoint corner = b->ClientToScreen(TPoint{0, 20});
    EXPECT_EQ(driver().menus()[0].X, corner.X);
    EXPECT_EQ(driver().menus()[0].Y, corner.Y);
    click(*b, 5, 5);
    EXPECT_EQ(driver().menus().size(), 1u) << "the button part opens no menu";
    // Deleting the menu clears the button's reference, so the next drop-down click records no
    // further menu.
    delete menu;
    EXPECT_EQ(b->DropDownMenu(), nullptr);
    click(*b, 35, 5);
    EXPECT_EQ(driver().menus().size(), 1u);
}

// The link passes on the caption while the button shows the action's, the checked state to a
// group button that may go all up, and the group while the button is in the action's; a click
// without OnClick executes the action, and a button released by its group unchecks it.
TEST_F(GridButtonTest, AButtonFollowsItsActionAsItsLinkSays) {
    // Both buttons share group 1, the action's group, so a press on the other one acts on b
    // through the group.
    TExGridButton* b = button(0, 1);
    TExGridButton* other = button(50, 1);
    TCustomAction action(nullptr);
    action.SetCaption("Bold");
    action.SetGroupIndex(1);
    int runs = 0;
    action.OnExecute = [&](TObject*) { ++runs; };
    b->SetAction(&action);
    EXPECT_EQ(b->Caption(), "Bold");
    action.SetCaption("Heavy");
    EXPECT_EQ(b->Caption(), "Heavy");

    // With AllowAllUp off, checking the action leaves the button up; once it is on, the checked
    // state puts the button down.
    action.SetChecked(true);
    EXPECT_FALSE(b->Down()) << "AllowAllUp is off";
    action.SetChecked(false);
    b->SetAllowAllUp(true);
    action.SetChecked(true);
    EXPECT_TRUE(b->Down());

    form.Show();
    // The other group member's click releases b, and that release unchecks the action.
    click(*other, 5, 5);
    EXPECT_TRUE(other->Down());
    EXPECT_FALSE(b->Down());
    EXPECT_FALSE(action.Checked());

    // Moving the action to group 2 moves the button along with it.
    action.SetGroupIndex(2);
    EXPECT_EQ(b->GroupIndex(), 2);
    // With no OnClick set, a click runs the action's OnExecute.
    click(*b, 5, 5);
    EXPECT_EQ(runs, 1);
    b->OnClick = [&](TObject*) {};
    click(*b, 5, 5);
    EXPECT_EQ(runs, 1) << "OnClick takes the action's place";
}

TEST_F(GridButtonTest, TheDisabledGlyphIsAGreyCopy) {
    TExGridButton* b = button();
    TBitmap glyph(2, 2);
    glyph.Canvas().SetPixel(0, 0, RGB(255, 255, 255));
    glyph.Canvas().SetPixel(1, 0, RGB(0, 0, 0));
    glyph.Canvas().SetPixel(0, 1, RGB(30, 60, 91));  // mean 60.33: 60 / 2 + 96
    glyph.Canvas().SetPixel(1, 1, RGB(200, 0, 0));
    b->SetGlyph(glyph);
    TCanvas& grey = b->GlyphDisabled().Canvas();
    // White has mean 255, giving 255 / 2 + 96 = 223; black gives 96, and RGB(200, 0, 0) has mean
    // 66, giving 33 + 96 = 129.
    EXPECT_EQ(grey.Pixel(0, 0), RGB(223, 223, 223));
    EXPECT_EQ(grey.Pixel(1, 0), RGB(96, 96, 96));
    EXPECT_EQ(grey.Pixel(0, 1), RGB(126, 126, 126));
    EXPECT_EQ(grey.Pixel(1, 1), RGB(129, 129, 129));
    // A disabled glyph already given stays.
    TBitmap other(2, 2);
    b->SetGlyph(other);
    // (0,0) still holding 223, the grey of the first glyph's white pixel, shows the grey copy was
    // not rebuilt from the new glyph.
    EXPECT_EQ(b->GlyphDisabled().Canvas().Pixel(0, 0), RGB(223, 223, 223));
}

TEST_F(GridButtonTest, LooksAndTheDesktopsColourScheme) {
    TExGridButton* b = button();
    b->SetLook(2);
    EXPECT_EQ(b->Color(), 0xFDEADA);
    EXPECT_EQ(b->ColorTo(), 0xE4AE88);
    EXPECT_EQ(b->ColorCheckedTo(), 0x55ADFF);
    EXPECT_EQ(b->BorderHotColor, 0);
    EXPECT_FALSE(b->Rounded());
    // Look 7 is not taken: the look stays 2.
    b->SetLook(7);
    EXPECT_EQ(b->Look(), 2);
    b->SetLook(0);
    EXPECT_TRUE(b->Rounded());
    EXPECT_EQ(b->BorderDownColor, 0xAF987A);

    // With auto adaptation on and no theme library loaded, look 1 is chosen along with its
    // colours.
    b->SetAutoThemeAdapt(true);  // no themes: look 1
    EXPECT_EQ(b->Look(), 1);
    EXPECT_EQ(b->ColorHot, 0xEED2C1);

    // The scripted service reports a theme name; once the library is loaded, WM_THEMECHANGED makes
    // the button pick look 3 for this name.
    TScriptedThemeService themes(QStringLiteral("HomeStead"));
    ExXPVS().InitThemeLibrary();
    b->Perform(WM_THEMECHANGED);
    EXPECT_EQ(b->Look(), 3);
    TScriptedThemeService metallic(QStringLiteral("Metallic"));
    ExXPVS().FreeThemeLibrary();
    ExXPVS().InitThemeLibrary();
    // This raw message number also makes the button read the theme again, and the second name
    // gives look 4.
    b->Perform(0xB035);
    EXPECT_EQ(b->Look(), 4);
    // With adaptation off, a theme change keeps the look set by hand.
    b->SetAutoThemeAdapt(false);
    b->SetLook(5);
    b->Perform(WM_THEMECHANGED);
    EXPECT_EQ(b->Look(), 5);
}

TEST_F(GridButtonTest, FlatFacesInTheirStates) {
    TExGridButton* b = button();
    b->SetColor(0x00A000);
    {
        const auto painted = paint(*b);
        TBitmap& face = *painted;
        EXPECT_EQ(face.Canvas().Pixel(1, 1), 0x00A000);
        EXPECT_EQ(face.Canvas().Pixel(38, 18), 0x00A000);
        EXPECT_EQ(face.Canvas().Pixel(0, 0), clWhite);  // a pixel in without a down border
    }
    b->ColorHot = 0x0000C0;
    b->BorderHotColor = 0xC00000;
    // Once hot, the edge at (1,1) takes BorderHotColor and the inside takes ColorHot.
    b->Perform(CM_MOUSEENTER);
    {
        const auto painted = paint(*b);
        TBitmap& face = *painted;
        EXPECT_EQ(face.Canvas().Pixel(1, 1), 0xC00000);
        EXPECT_EQ(face.Canvas().Pixel(5, 5), 0x0000C0);
    }
    b->Perform(CM_MOUSELEAVE);
    b->SetStyle(tasCheck);
    // A down check button paints its face in ColorChecked instead of Color.
    b->SetDown(true);
    b->SetColorChecked(0x404040);
    {
        const auto painted = paint(*b);
        TBitmap& face = *painted;
        EXPECT_EQ(face.Canvas().Pixel(5, 5), 0x404040);
    }
    b->SetDown(false);
    // With ColorTo set, the face runs from Color at the top to ColorTo at the bottom, so the red
    // channel grows downward.
    b->SetColorTo(0xFFFFFF);
    b->SetColor(0x000000);
    {
        const auto painted = paint(*b);
        TBitmap& face = *painted;  // 16 bands from black at the top to white
        EXPECT_EQ(face.Canvas().Pixel(5, 1), 0x000000);
        const TColor low = face.Canvas().Pixel(5, 18);
        EXPECT_GT(GetRValue(low), 200);
        EXPECT_LT(GetRValue(face.Canvas().Pixel(5, 9)), GetRValue(low));
    }
}

TEST_F(GridButtonTest, ClassicFacesRiseAndSinkAndDisabledCaptionsAreEtched) {
    TExGridButton* b = button();
    b->SetFlat(false);
    {
        const auto painted = paint(*b);
        TBitmap& face = *painted;
        // Raised: highlight at the top-left corner and dark shadow at the bottom-right one,
        // (39,19) on a 40 by 20 face.
        EXPECT_EQ(face.Canvas().Pixel(0, 0), ColorToRGB(clBtnHighlight));
        EXPECT_EQ(face.Canvas().Pixel(39, 19), ColorToRGB(cl3DDkShadow));
    }
    // While pressed, the top-left corner turns to shadow, so the face reads as sunk.
    mouseMessage(*b, WM_LBUTTONDOWN, 5, 5, MK_LBUTTON);
    {
        const auto painted = paint(*b);
        TBitmap& face = *painted;
        EXPECT_EQ(face.Canvas().Pixel(0, 0), ColorToRGB(clBtnShadow));
    }
    mouseMessage(*b, WM_LBUTTONUP, 5, 5);
    b->SetCaption(QStringLiteral("Go"));
    b->Font().SetColor(clBlack);
    {
        const auto painted = paint(*b);
        TBitmap& face = *painted;
        EXPECT_GT(count(face, clBlack), 5);
        EXPECT_EQ(count(face, clGrayText), 0);
    }
    // Disabled, the caption gives up its font colour and is drawn in shadow.
    b->SetEnabled(false);
    {
        const auto painted = paint(*b);
        TBitmap& face = *painted;
        EXPECT_EQ(count(face, clBlack), 0);
        // The face's edge accounts for 2 * 38 shadow pixels, so more than 5 beyond that must come
        // from the etched caption.
        EXPECT_GT(count(face, clBtnShadow), 5 + 2 * 38);  // the caption besides the face's edge
    }
}

TEST_F(GridButtonTest, WithoutACaptionTheGlyphSitsAtTheTopLeft) {
    TExGridButton* b = button();
    TBitmap glyph(3, 3);
    glyph.Canvas().Brush.Color = clRed;
    // Only the top two rows of the 3 by 3 glyph are red, so red must show at (0,0) and (2,1) and
    // stop at x=3.
    glyph.Canvas().FillRect({0, 0, 3, 2});
    b->SetGlyph(glyph);
    const auto painted = paint(*b);
    EXPECT_EQ(painted->Canvas().Pixel(0, 0), clRed);
    EXPECT_EQ(painted->Canvas().Pixel(2, 1), clRed);
    EXPECT_NE(painted->Canvas().Pixel(3, 1), clRed);
}

TEST_F(GridButtonTest, AHiddenCaptionKeepsTheGlyphInItsPlace) {
    TExGridButton* b = button();
    b->SetBounds(0, 0, 60, 20);
    giveRedGlyph(*b);
    b->SetCaption(QStringLiteral("Caption"));
    b->Font().SetColor(clBlack);
    const auto shown = paint(*b);
    // Hiding the caption must leave every red glyph pixel where it was and draw no black text.
    b->SetShowCaption(false);
    const auto hidden = paint(*b);
    EXPECT_EQ(count(*hidden, clRed), count(*shown, clRed));
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 60; ++x)
            if (shown->Canvas().Pixel(x, y) == clRed) {
                ASSERT_EQ(hidden->Canvas().Pixel(x, y), clRed) << x << "," << y;
            }
    EXPECT_EQ(count(*hidden, clBlack), 0);  // the caption itself is not drawn
}

TEST_F(GridButtonTest, AGlyphChangedInPlaceRepaintsAndAnAutomaticDragButtonStaysUnlit) {
    TExGridButton* b = button();
    TInvalidationRecorder repaints;
    form.HandleNeeded();
    // Resizing the glyph in place must invalidate a rectangle that covers the button's (5,5).
    b->Glyph().SetSize(8, 8);
    EXPECT_TRUE(repaints.Covers({5, 5}));

    b->ColorHot = 0x0000C0;
    // While DragMode is dmAutomatic, entering the button does not paint it in ColorHot; under
    // dmManual it does.
    b->DragMode = dmAutomatic;
    b->Perform(CM_MOUSEENTER);
    EXPECT_NE(paint(*b)->Canvas().Pixel(5, 5), 0x0000C0);
    b->Perform(CM_MOUSELEAVE);
    b->DragMode = dmManual;
    b->Perform(CM_MOUSEENTER);
    EXPECT_EQ(paint(*b)->Canvas().Pixel(5, 5), 0x0000C0);
}

// Drawing on the glyph in place repaints the button once per drawing, however many calls or
// pixels it takes; the button's own painting, which reads the glyph and builds its shadow,
// starts no repaint.
TEST_F(GridButtonTest, AGlyphDrawnOnInPlaceRepaintsOncePerDrawing) {
    TExGridButton* b = button();
    TBitmap glyph(6, 6);
    glyph.Canvas().Brush.Color = clFuchsia;
    glyph.Canvas().FillRect({0, 0, 6, 6});
    b->SetGlyph(glyph);
    form.HandleNeeded();
    TInvalidationRecorder repaints;
    TCanvas& canvas = b->Glyph().Canvas();
    canvas.Brush.Color = clRed;
    canvas.FillRect({0, 0, 6, 3});
    // A fill and six separate pixels together count as one drawing and must give one invalidated
    // rectangle.
    for (int x = 0; x < 6; ++x) canvas.SetPixel(x, 4, clRed);
    canvas.TextWidth(QStringLiteral("x"));  // measuring draws nothing
    ASSERT_EQ(repaints.Rects.size(), 1u);
    EXPECT_TRUE(repaints.Covers({5, 5}));
    EXPECT_EQ(paint(*b)->Canvas().Pixel(0, 4), clRed);

    b->Perform(CM_MOUSEENTER);  // hot and shaded: the shadow is drawn too
    // The record is cleared first, so any rectangle after paint() comes from painting the hot,
    // shaded button.
    repaints.Rects.clear();
    paint(*b);
    EXPECT_TRUE(repaints.Rects.empty()) << "painting starts no other paint";

    b->Glyph().Canvas().FillRect({0, 5, 6, 6});
    EXPECT_EQ(repaints.Rects.size(), 1u) << "the next drawing repaints again";
}

// A caption's accelerator "&" takes no room: the glyph of "&OK" stands where that of "OK" does.
TEST_F(GridButtonTest, TheGlyphStandsByTheCaptionAsItIsDrawn) {
    TExGridButton* b = button();
    b->SetBounds(0, 0, 80, 20);
    giveRedGlyph(*b);
    // Scans row 9, through the middle of the glyph, for the first red pixel; -1 if none shows.
    const auto firstRed = [&](const QString& caption) {
        b->SetCaption(caption);
        const auto painted = paint(*b);
        for (int x = 0; x < 80; ++x)
            if (painted->Canvas().Pixel(x, 9) == clRed) return x;
        return -1;
    };
    EXPECT_EQ(firstRed("&OK"), firstRed("OK"));
}

TEST_F(GridButtonTest, TheGlyphStandsBeforeTheCaptionByMarginAndSpacing) {
    TExGridButton* b = button();
    b->SetBounds(0, 0, 60, 20);
    giveRedGlyph(*b);
    b->SetCaption(QStringLiteral("x"));
    b->SetMargin(4);
    {
        const auto painted = paint(*b);
        TBitmap& face = *painted;  // flat: the content starts 2 pixels in
        EXPECT_EQ(count(face, clFuchsia), 0);
        // Flat content starts at 2, the margin adds 4 and the glyph's fuchsia ring 1, so red
        // begins at x=7 and not at x=6.
        EXPECT_EQ(face.Canvas().Pixel(2 + 4 + 1, 9), clRed);
        EXPECT_NE(face.Canvas().Pixel(2 + 4, 9), clRed);
    }
    b->SetLayout(blGlyphRight);
    {
        const auto painted = paint(*b);
        TBitmap& face = *painted;
        // Content is 56 wide (60 less 2 each side); with margin 4 the glyph ends at 54, its ring
        // pixel is 53, and red ends at 52.
        EXPECT_EQ(face.Canvas().Pixel(2 + 56 - 4 - 2, 9), clRed);
        EXPECT_NE(face.Canvas().Pixel(2 + 56 - 4 - 1, 9), clRed);
    }
    // Right-to-left text swaps the two sides.
    SetSysLocaleMiddleEastForTests(true);
    b->SetBiDiMode(bdRightToLeftReadingOnly);
    for (const TButtonLayout layout : {blGlyphLeft, blGlyphRight}) {
        // Under right-to-left reading, asking for the opposite layout puts the glyph where the
        // named layout would put it.
        b->SetLayout(layout == blGlyphLeft ? blGlyphRight : blGlyphLeft);
        const auto painted = paint(*b);
        const int glyphLeft = layout == blGlyphLeft ? 2 + 4 + 1 : 2 + 56 - 4 - 2;
        EXPECT_EQ(painted->Canvas().Pixel(glyphLeft, 9), clRed) << layout;
    }
    // Resetting the override keeps the right-to-left locale from reaching later tests.
    SetSysLocaleMiddleEastForTests(std::nullopt);
}

}  // namespace

namespace {

// A box opened during the press, by OnMouseDown or later, takes the mouse: the button shows up
// again, and the release after the box neither clicks nor toggles a check button.
TEST_F(GridButtonTest, ABoxDuringThePressBringsItUpAndItsLateReleaseDoesNothing) {
    // The box opens either from OnMouseDown or after the press message has been handled.
    for (const bool fromMouseDown : {false, true}) {
        SCOPED_TRACE(fromMouseDown ? "from OnMouseDown" : "later");
        TExGridButton* b = button();
        b->SetStyle(tasCheck);
        int clicks = 0;
        b->OnClick = [&](TObject*) { ++clicks; };
        // The face before any press is the reference the face after the box must match.
        const QImage up = paint(*b)->Image();
        if (fromMouseDown) b->OnMouseDown = [](TObject*, TMouseButton, TShiftState, int, int) { TForm(nullptr).ShowModal(); };
        mouseMessage(*b, WM_LBUTTONDOWN, 5, 5, MK_LBUTTON);
        if (!fromMouseDown) TForm(nullptr).ShowModal();
        EXPECT_EQ(paint(*b)->Image(), up);
        mouseMessage(*b, WM_LBUTTONUP, 5, 5);
        // The late release after the box neither toggles the check button nor fires OnClick.
        EXPECT_FALSE(b->Down());
        EXPECT_EQ(clicks, 0);
        // Each pass builds and deletes its own button, so the second pass starts from a fresh one.
        delete b;
    }
}

}  // namespace
