/*
 * Tests the edit-with-button controls using a TAsgUnitEditBtn placed on a form at 120 x 21, whose
 * button clicks and unit changes the fixture records in order. The tests cover splitting a value
 * into text and unit, F4 and the button opening the unit menu, and focus and the EditorEnabled
 * lock on a plain TAsgEditBtn. They also check the text rect and button bounds, and how the glyphs
 * and the unit text are rendered, judged by sampled pixels.
 */
#include "grid/editors/asg_unit_edit_btn.h"

#include "platform/controls/form.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/graphic.h"
#include "platform/testkit/testkit.h"

#include <gtest/gtest.h>

namespace {

class EditBtnTest : public ::testing::Test {
protected:
    EditBtnTest() {
        edit = new TAsgUnitEditBtn(&form);
        edit->SetParent(&form);
        edit->SetBounds(10, 10, 120, 21);
        edit->OnClickBtn = [this](TObject* sender) { clicks << sender; };
        edit->OnUnitChanged = [this](TObject*, const QString& unit) { changes << unit; };
    }
    TForm form{nullptr};
    TAsgUnitEditBtn* edit;
    QList<TObject*> clicks;
    QStringList changes;
};

TEST_F(EditBtnTest, AValueSplitsAtTheFirstUnitThatEndsItAndOccursNowhereEarlier) {
    // The first unit listed that ends the value wins, unless it also occurs earlier: m is skipped
    // for 12mm because another m precedes the last one, but taken for 3km, leaving 3k. An empty
    // unit is ignored, a value that is only a unit leaves empty text, and no match leaves the text
    // 0 with no unit.
    struct Case {
        QStringList units;
        const char* value;
        const char* text;
        const char* unit;
    } cases[] = {
        {{"m", "mm"}, "12mm", "12", "mm"}, {{"m", "mm"}, "5m", "5", "m"}, {{"m", "km"}, "3km", "3k", "m"},
        {{"mm"}, "mm", "", "mm"},          {{"", "s"}, "7s", "7", "s"},  {{"m"}, "12 kg", "0", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        TAsgUnitEditBtn probe(nullptr);
        probe.SetUnits(c.units);
        probe.SetTextAndUnit(c.value);
        EXPECT_EQ(probe.Text(), c.text);
        EXPECT_EQ(probe.UnitID(), c.unit);
        // The round trip holds only when a unit was found; for 12 kg the text became 0.
        if (*c.unit) {
            EXPECT_EQ(probe.TextAndUnit(), c.value);
        }
    }
}

TEST_F(EditBtnTest, F4AndTheButtonClickAndTheMenuSetsTheUnit) {
    edit->SetUnits({"V", "mV"});
    edit->SetUnitID("V");
    edit->SetFocus();
    // answerNextMenu(2) picks the second item, mV, when the next menu pops up.
    driver().answerNextMenu(2);
    keyPress(*edit, VK_F4);
    processPosted();
    EXPECT_EQ(edit->UnitID(), "mV");
    ASSERT_EQ(driver().menus().size(), 1u);
    EXPECT_EQ(driver().menus()[0].Items, (QStringList{"V", "mV"}));
    const TPoint corner = edit->ClientToScreen({2 + 116 - 15, 2 + 17});
    EXPECT_EQ(driver().menus()[0].X, corner.X);
    EXPECT_EQ(driver().menus()[0].Y, corner.Y);

    // Alt+F4 opens no menu, so the count stays at one.
    keyPress(*edit, VK_F4, ssAlt);
    EXPECT_EQ(driver().menus().size(), 1u);
    driver().answerNextMenu(2);  // the unit shown already
    click(*edit->Button()->Button(), 3, 3);
    processPosted();
    // Choosing the unit that is already shown fires no second OnUnitChanged.
    EXPECT_EQ(changes, (QStringList{"mV"}));
    // Unlike the plain edit, the unit edit reports itself as sender for both F4 and the button
    // click.
    EXPECT_EQ(clicks, (QList<TObject*>{edit, edit}));
}

TEST_F(EditBtnTest, TheButtonReleaseFiresWithTheButtonAndFocusesTheEdit) {
    form.Show();
    TAsgEditBtn plain(&form);
    plain.SetParent(&form);
    QList<TObject*> senders;
    plain.OnClickBtn = [&](TObject* sender) { senders << sender; };
    click(*plain.Button()->Button(), 3, 3);
    // The plain edit's sender is the TAsgEditButton, and the click moves focus to the edit because
    // the edit is the button's focus control.
    EXPECT_EQ(senders, (QList<TObject*>{plain.Button()}));
    EXPECT_TRUE(plain.Focused());
    // With EditorEnabled off, typed characters are dropped and the text stays 1.
    plain.EditorEnabled = false;
    plain.SetText("1");
    plain.SetSelStart(1);
    typeChar(plain, '2');
    EXPECT_EQ(plain.Text(), "1");
}

TEST_F(EditBtnTest, TheTextEndsLeftOfTheUnitStripAndTheButton) {
    TRect r;
    edit->Perform(EM_GETRECT, 0, reinterpret_cast<intptr_t>(&r));
    // The default unit strip is 20 wide: inner width 116, minus the 18-wide button, 5 pixels, the
    // strip and a 3-pixel gap.
    EXPECT_EQ(r.Right, 116 - 18 - 5 - 20 - 3);
    edit->SetUnitSpace(0);
    edit->Perform(EM_GETRECT, 0, reinterpret_cast<intptr_t>(&r));
    EXPECT_EQ(r.Right, 116 - 18 - 5);
    // The button is 18 x 16, from (99, 2) to (117, 18), so it sits at the right of the client
    // area.
    EXPECT_EQ(edit->Button()->BoundsRect(), (TRect{2 + 120 - 18 - 5, 2, 2 + 120 - 5, 2 + 21 - 5}));
}

}  // namespace

namespace {

// Renders the control and packs the sampled pixel with RGB, so it compares directly with the
// TColor constants used by the tests.
TColor pixelOf(TControl& control, int x, int y) {
    const QColor c = renderToImage(control).pixelColor(x, y);
    return RGB(c.red(), c.green(), c.blue());
}

TEST_F(EditBtnTest, TheGlyphAndItsCountReachTheButtonThatDrawsIt) {
    form.Show();
    // Two pictures side by side: red for up, blue for disabled; the white bottom-left pixel is
    // the transparent colour.
    TBitmap glyph(8, 4);
    glyph.Canvas().Brush.Color = 0x0000FF;
    glyph.Canvas().FillRect({0, 0, 4, 4});
    glyph.Canvas().Brush.Color = 0xFF0000;
    glyph.Canvas().FillRect({4, 0, 8, 4});
    glyph.Canvas().SetPixel(0, 3, 0xFFFFFF);
    edit->SetGlyph(&glyph);
    // NumGlyphs 2 splits the 8-pixel bitmap into two 4 x 4 pictures; the edit forwards both the
    // glyph and the count to its speed button, which keeps the full 8-pixel bitmap.
    edit->SetNumGlyphs(2);
    TExSpeedButton& button = *edit->Button()->Button();
    EXPECT_EQ(button.NumGlyphs(), 2);
    EXPECT_EQ(edit->NumGlyphs(), 2);
    EXPECT_EQ(button.Glyph().Width(), 8);
    // The up picture, centred on the 18 x 16 face.
    EXPECT_EQ(pixelOf(button, button.Width() / 2, button.Height() / 2), 0x0000FF);
}

TEST_F(EditBtnTest, AGlyphLargerThanTheButtonStartsAtItsTopLeftCorner) {
    form.Show();
    TBitmap glyph(30, 30);
    glyph.Canvas().Brush.Color = 0xFF0000;
    glyph.Canvas().FillRect({0, 0, 30, 30});
    glyph.Canvas().Brush.Color = 0x00FF00;
    glyph.Canvas().FillRect({0, 0, 4, 4});
    glyph.Canvas().SetPixel(0, 29, 0xFFFFFF);
    edit->SetGlyph(&glyph);
    TExSpeedButton& button = *edit->Button()->Button();
    // The glyph must be larger than the face for the corner check to mean anything.
    ASSERT_LT(button.Width(), 30);
    // Pixel (1, 1) lies in the green 4 x 4 corner, so the glyph was drawn from the face's top-left
    // corner.
    EXPECT_EQ(pixelOf(button, 1, 1), 0x00FF00);
}

// Whatever colours the edit has, the unit stands in black on white.
TEST_F(EditBtnTest, TheUnitIsDrawnInThePlainTextColours) {
    form.Show();
    edit->SetColor(0x00FFFF);
    edit->Font().SetColor(0x0000FF);
    edit->SetText("");
    edit->SetUnitID("mm");
    // Only pixels left of the button are counted, so the button's face and glyph are left out.
    const QImage image = renderToImage(*edit);
    int black = 0, white = 0, red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < edit->Button()->Left(); ++x) {
            const QColor c = image.pixelColor(x, y);
            black += c == QColor(0, 0, 0);
            white += c == QColor(255, 255, 255);
            red += c == QColor(255, 0, 0);
        }
    EXPECT_GT(black, 0);
    EXPECT_GT(white, 0);
    // No pixel takes the edit's red font colour; since the text is empty, the black and white come
    // from the unit.
    EXPECT_EQ(red, 0);
}

}  // namespace
