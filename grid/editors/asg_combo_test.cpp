/*
 * Google Test checks for the custom combo box, each starting from a coloured 400 by 200 form with
 * the combo at (100, 50), 120 by 22, holding three items. Painting is checked through pixels of
 * renderToImage, and the states come from simulated mouse button state, mouse moves and messages
 * sent to the combo. The label tests work out positions from the fixture's geometry and the
 * label's measured text width, and the themed test compares the scripted theme service's log of
 * calls.
 */
#include "grid/editors/asg_combo.h"

#include "grid/foundation/scripted_theme_service.h"
#include "grid/foundation/visual_styles.h"
#include "platform/controls/activation.h"
#include "platform/controls/edit.h"
#include "platform/controls/form.h"
#include "platform/controls/key_state.h"
#include "platform/controls/label.h"
#include "platform/testkit/testkit.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

class AsgComboTest : public ::testing::Test {
protected:
    // The label tests depend on these bounds: left 100, top 50, width 120, height 22.
    AsgComboTest() {
        form.SetBounds(0, 0, 400, 200);
        form.SetColor(0x00C0C0);
        combo = new TAsgComboBox(&form);
        combo->SetParent(&form);
        combo->SetBounds(100, 50, 120, 22);
        combo->SetItems({"Off", "On", "Auto"});
    }
    QColor at(const QImage& image, int x, int y) { return image.pixelColor(x, y); }
    // Goes through ColorToRGB, so system colours compare as the pixels they render to.
    static QColor qcolor(TColor c) {
        const TColor rgb = ColorToRGB(c);
        return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
    }

    TForm form{nullptr};
    TAsgComboBox* combo;
};

TEST_F(AsgComboTest, ButtonWidthIsTakenOnlyFrom14To32AndSelectItemOnlyKnownTexts) {
    const int start = combo->ButtonWidth();
    // 13 and 33 lie just outside the accepted range, so the width stays where it started.
    combo->SetButtonWidth(13);
    combo->SetButtonWidth(33);
    EXPECT_EQ(combo->ButtonWidth(), start);
    combo->SetButtonWidth(14);
    EXPECT_EQ(combo->ButtonWidth(), 14);
    combo->SetButtonWidth(32);
    EXPECT_EQ(combo->ButtonWidth(), 32);

    combo->SelectItem("Auto");
    EXPECT_EQ(combo->ItemIndex(), 2);
    // An unknown text leaves the index at 2.
    combo->SelectItem("Never");
    EXPECT_EQ(combo->ItemIndex(), 2);
}

TEST_F(AsgComboTest, CustomButtonColoursFollowTheMouseAndItsButtons) {
    combo->ButtonColors.ButtonColor = 0x00FF00;
    combo->ButtonColors.ButtonColorHot = 0xFF0000;
    combo->ButtonColors.ButtonColorDown = 0x0000FF;
    combo->ButtonColors.ButtonTextColor = 0x000000;
    combo->ButtonColors.ButtonTextColorDown = 0xFFFFFF;
    combo->ButtonColors.ButtonBorderColor = 0x808080;
    // The button strip: R' starts at W - BW + 2, its arrow from R'.Left + 4.
    const int left = combo->Width() - combo->ButtonWidth() + 2;
    // The fill is sampled 2 pixels into the strip at y 4 and the arrow at left + 7, y 10; with
    // width 120 and button width w, left is 122 - w.
    const QPoint fill(left + 2, 4), arrow(left + 7, 1 + 1 + 8);

    QImage image = renderToImage(*combo);
    EXPECT_EQ(at(image, fill.x(), fill.y()), qcolor(0x00FF00));
    EXPECT_EQ(at(image, arrow.x(), arrow.y()), qcolor(0x000000));
    EXPECT_EQ(at(image, left, 4), qcolor(0x808080));  // the button's left border

    // A mouse button held elsewhere: the arrow takes its down colour, the fill stays.
    SetAsyncKeyState(VK_LBUTTON, true);
    image = renderToImage(*combo);
    EXPECT_EQ(at(image, fill.x(), fill.y()), qcolor(0x00FF00));
    EXPECT_EQ(at(image, arrow.x(), arrow.y()), qcolor(0xFFFFFF));

    // x = Width - 5 lies inside the button strip: held, the fill takes its down colour; released,
    // its hot colour.
    mouseMove(*combo, combo->Width() - 5, 5);
    EXPECT_TRUE(combo->MouseOverButton());
    image = renderToImage(*combo);
    EXPECT_EQ(at(image, fill.x(), fill.y()), qcolor(0x0000FF));
    SetAsyncKeyState(VK_LBUTTON, false);
    image = renderToImage(*combo);
    EXPECT_EQ(at(image, fill.x(), fill.y()), qcolor(0xFF0000));
    mouseMove(*combo, 5, 5);
    EXPECT_FALSE(combo->MouseOverButton());
}

TEST_F(AsgComboTest, ASimpleComboGetsItsFrameButNoButton) {
    // The border colour shows on both edges, and no pixel anywhere has the button colour.
    combo->SetStyle(csSimple);
    combo->SetBorderColor(0x0000FF);
    combo->ButtonColors.ButtonColor = 0x00FF00;
    const QImage image = renderToImage(*combo);
    EXPECT_EQ(at(image, 0, 10), qcolor(0x0000FF));
    EXPECT_EQ(at(image, combo->Width() - 1, 10), qcolor(0x0000FF));
    int green = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) green += at(image, x, y) == qcolor(0x00FF00);
    EXPECT_EQ(green, 0);
}

TEST_F(AsgComboTest, ARightToLeftComboPaintsNoButtonOfItsOwn) {
    combo->ButtonColors.ButtonColor = 0x00FF00;
    auto green = [&] {
        const QImage image = renderToImage(*combo);
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += at(image, x, y) == qcolor(0x00FF00);
        return n;
    };
    ASSERT_GT(green(), 0);
    // The combo takes right-to-left from the form and paint skips DrawButton; its own
    // left-to-right setting clears ParentBiDiMode and brings the button back.
    form.SetBiDiMode(bdRightToLeft);
    EXPECT_EQ(combo->BiDiMode(), bdRightToLeft) << "taken from the form";
    EXPECT_EQ(green(), 0);
    combo->SetBiDiMode(bdLeftToRight);
    EXPECT_FALSE(combo->ParentBiDiMode());
    EXPECT_GT(green(), 0);
}

TEST_F(AsgComboTest, AFlatComboTakesItsParentsColourWhileDisabled) {
    // Without flatParentColor_, SetFlat applies the loaded colour, and then the combo's own colour
    // is set.
    combo->SetFlatParentColor(false);
    combo->SetFlat(true);
    combo->SetColor(0xE0E0E0);
    // Disabling takes the parent's colour; enabling restores 0xE0E0E0 and clears ParentColor.
    combo->SetEnabled(false);
    EXPECT_EQ(combo->Color(), form.Color());
    EXPECT_TRUE(combo->ParentColor());
    combo->SetEnabled(true);
    EXPECT_EQ(combo->Color(), 0xE0E0E0);
    EXPECT_FALSE(combo->ParentColor());
}

TEST_F(AsgComboTest, TheFocusColourLastsWhileFocusedAndTheOwnColourComesBack) {
    combo->SetColor(0xF0F0F0);
    combo->FocusColor = 0x00FFFF;
    combo->FocusLabel = true;
    combo->SetLabelCaption("Mode");
    // Focus brings FocusColor and a bold label; focusing the form restores both.
    combo->SetFocus();
    EXPECT_EQ(combo->Color(), 0x00FFFF);
    EXPECT_TRUE(combo->ComboLabel()->Font().Style() & fsBold);
    form.SetFocus();
    // Never loaded: the colour before the focus, not black, comes back.
    EXPECT_EQ(combo->Color(), 0xF0F0F0);
    EXPECT_FALSE(combo->ComboLabel()->Font().Style() & fsBold);
}

TEST_F(AsgComboTest, AutoFocusTakesTheFocusOnlyInTheActiveWindow) {
    auto* other = new TEdit(&form);
    other->SetParent(&form);
    form.Show();
    other->SetFocus();
    combo->AutoFocus = true;
    TForm elsewhere{nullptr};
    elsewhere.Show();
    // Another window is active, so the first mouse enter must not take the focus, while the
    // second, after the form is activated, must.
    ActivateWindow(&elsewhere);
    // The pointer crossing the combo's edge, as the native window reports it.
    DeliverMessage(*combo, CM_MOUSEENTER);
    EXPECT_FALSE(combo->Focused()) << "its window is not the one the user works in";
    DeliverMessage(*combo, CM_MOUSELEAVE);
    ActivateWindow(&form);
    DeliverMessage(*combo, CM_MOUSEENTER);
    EXPECT_TRUE(combo->Focused());
}

// Alt and the label's underlined letter focus the combo, as a click on the label does.
TEST_F(AsgComboTest, TheLabelsAcceleratorFocusesTheCombo) {
    auto* other = new TEdit(&form);
    other->SetParent(&form);
    combo->SetLabelCaption("&Mode");
    form.Show();
    other->SetFocus();
    // Alt+M, pressed in the other edit, reaches the combo through the label's accelerator.
    keyDown(*other, 'M', ssAlt, "m");
    EXPECT_TRUE(combo->Focused());
}

TEST_F(AsgComboTest, TheLabelComesWithTheFirstCaptionAndStandsWhereItsPositionSays) {
    // No label exists until a caption is set.
    EXPECT_EQ(combo->LabelCaption(), "");
    EXPECT_EQ(combo->ComboLabel(), nullptr);
    combo->SetLabelCaption("Mode");
    TLabel* label = combo->ComboLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Parent(), &form);
    const int tw = LabelTextWidth(*label);
    // By default the label's text ends 4 pixels left of the combo, with its top level with the
    // combo's.
    EXPECT_EQ(label->Left(), 100 - tw - 4);
    EXPECT_EQ(label->Top(), 50);

    combo->SetLabelPosition(lpTopCenter);
    // At top centre it stands its height plus 4 above and is centred over the 120-pixel width.
    EXPECT_EQ(label->Top(), 50 - label->Height() - 4);
    EXPECT_EQ(label->Left(), 100 + (120 - label->Width()) / 2);

    combo->SetLabelMargin(0);
    combo->SetLabelPosition(lpLeftCenter);
    label->SetAutoSize(false);
    label->SetHeight(40);  // taller than the combo box: above its top by half the difference
    combo->SetBounds(100, 60, 120, 22);
    // With margin 0 and a 40-pixel label: 60 - (40 - 22) / 2 = 51.
    EXPECT_EQ(label->Top(), 60 - (40 - 22) / 2);

    combo->SetVisible(false);
    EXPECT_FALSE(label->Visible());
}

// The label stands its text's width and the margin left of the combo: measured without the
// accelerator's "&", and measured again when a larger font comes down from the parent.
TEST_F(AsgComboTest, TheLabelStandsByItsShownTextWithAnAcceleratorAndAParentsNewFont) {
    // The combo follows the form's font, so a font change on the form reaches the label.
    combo->SetParentFont(true);
    combo->SetLabelCaption("Mode");
    TLabel* label = combo->ComboLabel();
    ASSERT_NE(label, nullptr);
    const int plain = label->Left();
    // The "&" is not measured, so the label stays where it was.
    combo->SetLabelCaption("&Mode");
    EXPECT_EQ(label->Left(), plain);
    // Doubling the form's font sends the label the larger font and places it again by its new
    // width.
    form.Font().SetSize(form.Font().Size() * 2);
    EXPECT_EQ(label->Font().Size(), form.Font().Size());
    EXPECT_EQ(label->Left(), 100 - LabelTextWidth(*label) - 4);
    EXPECT_LT(label->Left(), plain) << "the wider label moved clear of the combo";
}

TEST_F(AsgComboTest, ClosingTheListFiresOnDropUp) {
    int dropUps = 0;
    combo->OnDropUp = [&](TObject*) { ++dropUps; };
    combo->SetFocus();
    // F4 only opens the list; Down picks "Off", and Return closes the list, firing OnDropUp once.
    keyPress(*combo, VK_F4);
    EXPECT_EQ(dropUps, 0);
    keyPress(*combo, VK_DOWN);
    keyPress(*combo, VK_RETURN);
    EXPECT_EQ(dropUps, 1);
    EXPECT_EQ(combo->Text(), "Off");
}

TEST_F(AsgComboTest, UnderVisualStylesTheButtonIsTheThemedComboButtonInItsState) {
    TScriptedThemeService themes;
    ExXPVS().FreeThemeLibrary();
    // The theme library is loaded again, so the scripted service receives the calls.
    ExXPVS().InitThemeLibrary();
    combo->SetBorderColor(0x0000FF);
    mouseMove(*combo, combo->Width() - 5, 5);
    renderToImage(*combo);
    combo->SetEnabled(false);
    renderToImage(*combo);
    ExXPVS().FreeThemeLibrary();
    // The expected strip runs from Width - ButtonWidth + 3 to one pixel inside the right and
    // bottom edges.
    const int l = combo->Width() - combo->ButtonWidth() + 3;
    const QString rect = QString("(%1,1,%2,%3)").arg(l).arg(combo->Width() - 1).arg(combo->Height() - 1);
    // One open and draw pair is expected for the render while the mouse is over the button, and
    // one for the disabled render.
    EXPECT_EQ(themes.calls, (QStringList{"open combobox", "draw 1 2 " + rect, "open combobox", "draw 1 4 " + rect}));
}

}  // namespace
