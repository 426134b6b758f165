#include "grid/editors/dropdown/dropdown_edit_button.h"
#include "grid/editors/dropdown/dropdown_fixture.h"

#include "grid/foundation/scripted_theme_service.h"
#include "platform/graphics/canvas.h"

#include <QImage>

namespace {

class DropButton : public DropDownFixture {
protected:
    TDropDownEditButton& holder() { return *dd->Button(); }
    TColor pixel(int x, int y) {
        const QImage image = renderToImage(holder());
        const QColor c = image.pixelColor(x, y);
        return RGB(c.red(), c.green(), c.blue());
    }
};

TEST_F(DropButton, KeepsItsWidthAndTheArrowFillsItsHeight) {
    holder().SetBounds(3, 4, 40, 30);
    EXPECT_EQ(holder().Width(), 17);
    EXPECT_EQ(holder().Button()->BoundsRect(), Rect(0, 0, 17, 30));
    dd->SetDropDownButtonWidth(20);
    EXPECT_EQ(holder().Width(), 20);
    EXPECT_EQ(holder().Button()->Height(), holder().Height());
    // Inside the edit's border, one row from its top and bottom.
    EXPECT_EQ(holder().Height(), dd->Height() - 4);
}

TEST_F(DropButton, ColourTonesPaintTheFaceAndAnUnsetArrowIsBlack) {
    TColorTones tones;
    tones.Background = {0x00FF00, 0x0000FF, clBlack};
    tones.Hover = {0xFF0000, 0, 0};
    tones.Selected = {0x00FFFF, 0, 0};
    dd->SetColorTones(tones);
    EXPECT_EQ(pixel(12, 3), 0x00FF00);
    EXPECT_EQ(pixel(0, 3), 0x0000FF);  // the line in the edit's frame colour
    EXPECT_EQ(pixel(8, 8), clBlack);   // the arrow
    holder().Button()->Perform(CM_MOUSEENTER);
    EXPECT_EQ(pixel(12, 3), 0xFF0000);
}

TEST_F(DropButton, AGlyphShowsOnAFaceWithAGreyFrame) {
    TBitmap glyph(4, 4);
    glyph.Canvas().Brush.Color = clRed;
    glyph.Canvas().FillRect(Rect(0, 0, 4, 4));
    glyph.Canvas().SetPixel(0, 3, clWhite);  // the transparent colour
    dd->SetDropDownButtonGlyph(&glyph);
    EXPECT_EQ(pixel(0, 10), 0x808080);
    EXPECT_EQ(pixel(10, 10), ColorToRGB(clBtnFace));
    EXPECT_EQ(pixel(1, 1), clRed);
}

// Where the red pixels of a painted button lie.
TRect redBounds(const QImage& image) {
    TRect b{image.width(), image.height(), -1, -1};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == QColor(Qt::red))
                b = {std::min<int>(b.Left, x), std::min<int>(b.Top, y), std::max<int>(b.Right, x + 1), std::max<int>(b.Bottom, y + 1)};
    return b;
}

// The drop button's glyph stands at (0, 0) also while held; the flat push-button face moves its
// glyph by (1, 1) while down and shows all of it.
TEST_F(DropButton, AGlyphStaysOnTheDropButtonAndMovesWholeOnAFlatFace) {
    TBitmap glyph(10, 10);
    glyph.Canvas().Brush.Color = clRed;
    glyph.Canvas().FillRect(Rect(0, 0, 10, 10));
    glyph.Canvas().SetPixel(0, 0, clWhite);  // the transparent colour of the flat face
    glyph.Canvas().SetPixel(0, 9, clWhite);  // the transparent colour of the drop face
    TExDropDownSpeedButton& button = *holder().Button();
    dd->SetDropDownButtonGlyph(&glyph);
    holder().SetBounds(0, 0, 16, 20);
    const TRect up = redBounds(renderToImage(holder()));
    mouseMessage(button, WM_LBUTTONDOWN, 5, 5, MK_LBUTTON);
    ASSERT_EQ(button.State(), bsDown);
    EXPECT_EQ(redBounds(renderToImage(holder())), up);
    mouseMessage(button, WM_LBUTTONUP, 5, 5);

    button.SetButtonStyle(bsButton);
    button.SetFlat(true);
    dd->SetDropDownButtonWidth(16);
    holder().SetBounds(0, 0, 16, 16);  // an inset place of exactly 10 x 10
    const TRect face = redBounds(renderToImage(holder()));
    EXPECT_EQ(face, Rect(3, 3, 13, 13));
    mouseMessage(button, WM_LBUTTONDOWN, 5, 5, MK_LBUTTON);
    EXPECT_EQ(redBounds(renderToImage(holder())), Rect(4, 4, 14, 14));
    mouseMessage(button, WM_LBUTTONUP, 5, 5);
}

TEST_F(DropButton, AReadOnlyDropDownShowsADisabledArrow) {
    dd->SetReadOnly(true);
    renderToImage(holder());
    EXPECT_FALSE(holder().Button()->Enabled());
    dd->SetReadOnly(false);
    renderToImage(holder());
    EXPECT_TRUE(holder().Button()->Enabled());
}

// The push-button face under visual styles: a caption without a glyph is centred across the
// top, not in the middle; a grouped button that stays down keeps its glyph in place.
TEST_F(DropButton, AThemedPushButtonFaceCentresItsCaptionAcrossAndKeepsAStayingGlyphInPlace) {
    TScriptedThemeService themes;
    ATXPVS().InitThemeLibrary();
    TExDropDownSpeedButton& button = *holder().Button();
    button.SetButtonStyle(bsButton);
    holder().SetBounds(0, 0, 40, 40);
    button.SetCaption("X");
    QImage image = renderToImage(holder());
    const QColor paper = image.pixelColor(image.width() - 1, image.height() - 1);
    const TColor face = RGB(paper.red(), paper.green(), paper.blue());
    EXPECT_GT(paintedAround(image, face, {0, 0, 40, 18}).first, 0);
    EXPECT_EQ(paintedAround(image, face, {0, 0, 40, 18}).second, 0) << "drawn from the top";

    button.SetCaption(QString());
    TBitmap glyph(4, 4);
    glyph.Canvas().Brush.Color = clRed;
    glyph.Canvas().FillRect(Rect(0, 0, 4, 4));
    glyph.Canvas().SetPixel(0, 3, clWhite);
    button.SetGlyph(&glyph);
    const auto redAt = [&] {
        const QImage shown = renderToImage(holder());
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (shown.pixelColor(x, y) == QColor(Qt::red)) return TPoint{x, y};
        return TPoint{-1, -1};
    };
    const TPoint up = redAt();
    button.GroupIndex = 1;
    button.SetDown(true);
    EXPECT_EQ(redAt(), up);
    ATXPVS().FreeThemeLibrary();
}

}  // namespace
