/*
 * Tests the drawing rules of TCanvas on TBitmap surfaces by drawing and then reading the pixels
 * back. Most tests draw on a fixture's white 20×20 bitmap; text tests make bitmaps of their own
 * sizes. Together they cover pixel coverage, pen modes, clipping, text layout with tabs, prefixes
 * and ellipsis, flood fills, focus frames, pixel formats, font conversion and mirrored drawing.
 */
#include "platform/graphics/canvas.h"
#include "platform/graphics/graphic.h"
#include "platform/graphics/text_line.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

class CanvasTest : public ::testing::Test {
protected:
    // Declared before canvas so that the bitmap exists when the reference is bound. Tests count on
    // it starting all white.
    TBitmap bitmap{20, 20};
    TCanvas& canvas = bitmap.Canvas();
    TColor at(int x, int y) { return canvas.Pixel(x, y); }
};

// Points become pixels in a wide type: a size near the end of int reaches no overflow, and a
// text in such a font is drawn without one.
TEST_F(CanvasTest, FontSizesAtTheEndOfIntKeepTheirHeightInRange) {
    TFont font;
    font.SetSize(12);
    EXPECT_EQ(font.Height(), -16);
    // The heights at both ends of int stay inside int's range, so the point-to-pixel conversion
    // cannot overflow.
    font.SetSize(2147483647);
    EXPECT_EQ(font.Height(), -2147483647);
    font.SetSize(-2147483647 - 1);
    EXPECT_EQ(font.Height(), 2147483647);
    font.SetSize(MaxFontPoints);
    EXPECT_EQ(font.Height(), -MaxFontPixels);
    canvas.Font.SetSize(MaxFontPoints);
    canvas.TextOut(0, 0, "W");
}

TEST_F(CanvasTest, RectangleCoversLeftToRightMinusOneWithPenInside) {
    canvas.Brush.Color = clYellow;
    canvas.Pen.Color = clRed;
    // Pen pixels at (2,3) and (7,8) are the outline's corners. Column 8 and row 9 stay white
    // because the rectangle covers only Left..Right-1 and Top..Bottom-1.
    canvas.Rectangle(2, 3, 8, 9);
    EXPECT_EQ(at(2, 3), clRed);
    EXPECT_EQ(at(7, 8), clRed);
    EXPECT_EQ(at(8, 8), clWhite);
    EXPECT_EQ(at(7, 9), clWhite);
    EXPECT_EQ(at(3, 4), clYellow);
    EXPECT_EQ(at(6, 7), clYellow);
}

TEST_F(CanvasTest, ADottedNotXorLineInvertsEveryOtherPixelAndASecondStrokeRestoresThem) {
    canvas.Brush.Color = 0x336699;
    // The background is filled first so that every inverted pixel can be told apart from it.
    canvas.FillRect({0, 0, 20, 20});
    canvas.Pen.Color = clBlack;
    canvas.Pen.Style = psDot;
    canvas.Pen.Mode = pmNotXor;
    canvas.MoveTo(2, 5);
    canvas.LineTo(2, 12);
    // NotXor with a black pen inverts each byte: 0x33→0xCC, 0x66→0x99 and 0x99→0x66. Dot style
    // touches rows 5, 7, 9 and 11 only.
    EXPECT_EQ(at(2, 5), TColor(0xCC9966));
    EXPECT_EQ(at(2, 6), TColor(0x336699));
    EXPECT_EQ(at(2, 7), TColor(0xCC9966));
    EXPECT_EQ(at(2, 12), TColor(0x336699)) << "the end pixel is left out";
    // The same stroke inverts the same pixels again, which restores the background.
    canvas.MoveTo(2, 5);
    canvas.LineTo(2, 12);
    for (int y = 5; y < 12; ++y) EXPECT_EQ(at(2, y), TColor(0x336699)) << y;
}

TEST_F(CanvasTest, FillRectAndFrameRectStopBeforeRightAndBottom) {
    canvas.Brush.Color = clBlue;
    canvas.FillRect(Rect(0, 0, 4, 4));
    EXPECT_EQ(at(3, 3), clBlue);
    EXPECT_EQ(at(4, 3), clWhite);
    canvas.Brush.Color = clGreen;
    // The frame is one pixel wide in the brush colour, so (14,14) is on it and (12,12) inside
    // stays white.
    canvas.FrameRect(Rect(10, 10, 15, 15));
    EXPECT_EQ(at(14, 14), clGreen);
    EXPECT_EQ(at(12, 12), clWhite);
}

TEST_F(CanvasTest, LineLeavesOutItsEndPixel) {
    struct Case { int x1, y1, x2, y2; };
    // The cases cover a horizontal, a vertical and a diagonal line. Each one must leave its end
    // pixel out and move PenPos to the end point.
    for (const Case c : {Case{1, 1, 6, 1}, Case{1, 1, 1, 6}, Case{1, 1, 6, 6}}) {
        // The surface is repainted white for each case so that an earlier line cannot mark the end
        // pixel of the next.
        bitmap.Canvas().Brush.Color = clWhite;
        bitmap.Canvas().FillRect(Rect(0, 0, 20, 20));
        canvas.Pen.Color = clBlack;
        canvas.MoveTo(c.x1, c.y1);
        canvas.LineTo(c.x2, c.y2);
        EXPECT_EQ(at(c.x1, c.y1), clBlack);
        EXPECT_EQ(at(c.x2, c.y2), clWhite) << c.x2 << "," << c.y2;
        EXPECT_EQ(canvas.PenPos(), (TPoint{c.x2, c.y2}));
    }
}

TEST_F(CanvasTest, PolygonIsOutlinedThroughEveryVertexAndFilledInside) {
    canvas.Pen.Color = clRed;
    canvas.Brush.Color = clBlue;
    canvas.MoveTo(1, 1);
    // Unlike LineTo, the outline reaches the last vertex (8,11). The row from (5,8) to (11,8) is
    // all pen, and (8,9) is brush.
    canvas.Polygon({{5, 8}, {11, 8}, {8, 11}});
    for (int x = 5; x <= 11; ++x) EXPECT_EQ(at(x, 8), clRed) << x;
    for (TPoint p : {TPoint{6, 9}, TPoint{10, 9}, TPoint{7, 10}, TPoint{9, 10}, TPoint{8, 11}})
        EXPECT_EQ(at(p.X, p.Y), clRed) << p.X << "," << p.Y;
    EXPECT_EQ(at(8, 9), clBlue);
    for (TPoint p : {TPoint{4, 8}, TPoint{12, 8}, TPoint{5, 9}, TPoint{11, 9}, TPoint{8, 12}, TPoint{7, 11}})
        EXPECT_EQ(at(p.X, p.Y), clWhite) << p.X << "," << p.Y;
    // Polygon does not move the pen position set by MoveTo.
    EXPECT_EQ(canvas.PenPos(), (TPoint{1, 1}));

    canvas.Brush.Style = bsClear;
    // With a clear brush, only the outline is drawn, including the corner (6,5).
    canvas.Polygon({{1, 1}, {6, 1}, {6, 5}, {1, 5}});
    EXPECT_EQ(at(6, 5), clRed);
    EXPECT_EQ(at(3, 3), clWhite);
}

TEST_F(CanvasTest, ClipRectIsTheClipBoundsOrTheWholeSurface) {
    EXPECT_EQ(canvas.ClipRect(), Rect(0, 0, 20, 20));
    canvas.SetClipRect(Rect(3, 4, 9, 12));
    EXPECT_EQ(canvas.ClipRect(), Rect(3, 4, 9, 12));
    canvas.ResetClip();
    canvas.Painter()->translate(5, 5);
    // Under a translation of (5,5), the whole surface is reported in logical coordinates, from -5
    // to 15.
    EXPECT_EQ(canvas.ClipRect(), Rect(-5, -5, 15, 15));
    canvas.Painter()->resetTransform();
}

TEST(CanvasText, TabsAreBlanksThatTheMeasuringKnows) {
    // Drawn and measured as the blanks they stand for, the text after a tab stays in the cell.
    const auto drawn = [](const QString& text, unsigned flags, int* width) {
        TBitmap bitmap(120, 20);
        TCanvas& canvas = bitmap.Canvas();
        canvas.Font.SetColor(clBlack);
        TRect r{0, 0, 120, 20};
        canvas.DrawText(text, r, flags);
        TRect calc{0, 0, 120, 20};
        canvas.DrawText(text, calc, flags | DT_CALCRECT);
        *width = calc.Width();
        return bitmap.Image().copy();
    };
    int tabbed = 0, blanks = 0;
    // Without DT_EXPANDTABS each tab draws and measures as one blank, so both the images and the
    // widths match.
    EXPECT_EQ(drawn("ab\tc", DT_SINGLELINE, &tabbed), drawn("ab c", DT_SINGLELINE, &blanks));
    EXPECT_EQ(tabbed, blanks);
    // With DT_EXPANDTABS, "ab" plus six blanks reaches the stop at column 8, and "d" takes seven.
    EXPECT_EQ(drawn("ab\tc\nd\te", unsigned(DT_EXPANDTABS) | unsigned(DT_WORDBREAK), &tabbed), drawn("ab      c\nd       e", DT_WORDBREAK, &blanks));
    EXPECT_EQ(tabbed, blanks);
}

TEST(CanvasText, DrawTextAlignsAndMeasures) {
    TBitmap bitmap(200, 40);
    TCanvas& canvas = bitmap.Canvas();
    canvas.Font.SetName("Verdana");
    const int width = canvas.TextWidth("Step 1");
    EXPECT_GT(width, 0);
    TRect calc{0, 0, 200, 40};
    canvas.DrawText("Step 1", calc, DT_CALCRECT | DT_SINGLELINE);
    // Measuring one line with DT_CALCRECT gives exactly TextWidth across and TextHeight down.
    EXPECT_EQ(calc.Width(), width);
    EXPECT_EQ(calc.Height(), canvas.TextHeight("Step 1"));

    TRect narrow{0, 0, 40, 40};
    // Forty pixels cannot hold the three words on one line, so word breaks make at least two
    // lines.
    canvas.DrawText("one two three", narrow, DT_CALCRECT | DT_WORDBREAK);
    EXPECT_GE(narrow.Height(), 2 * canvas.TextHeight("x"));

    // Right-aligned text leaves the left part of the rectangle untouched.
    TRect box{0, 0, 200, 40};
    canvas.Font.SetColor(clBlack);
    canvas.DrawText("Step 1", box, DT_RIGHT | DT_SINGLELINE);
    const QImage& image = bitmap.Image();
    bool leftInked = false, rightInked = false;
    for (int y = 0; y < 40; ++y) {
        // Columns up to 200-width-2 must stay white, which leaves one column of slack before where
        // the text starts.
        for (int x = 0; x < 200 - width - 1; ++x) leftInked |= image.pixelColor(x, y) != Qt::white;
        for (int x = 200 - width; x < 200; ++x) rightInked |= image.pixelColor(x, y) != Qt::white;
    }
    EXPECT_FALSE(leftInked);
    EXPECT_TRUE(rightInked);
}

// "&x" shows an underlined x and "&&" one ampersand, drawn and measured alike; with
// DT_NOPREFIX the text shows as written. The underline stands below the marked letter alone.
TEST(CanvasText, APrefixUnderlinesItsLetterUnlessNoPrefixIsAsked) {
    const auto drawn = [](const QString& text, unsigned flags, int* width) {
        TBitmap bitmap(120, 20);
        TCanvas& canvas = bitmap.Canvas();
        canvas.Font.SetColor(clBlack);
        TRect r{0, 0, 120, 20};
        canvas.DrawText(text, r, flags | DT_SINGLELINE);
        TRect calc{0, 0, 120, 20};
        canvas.DrawText(text, calc, flags | DT_SINGLELINE | DT_CALCRECT);
        *width = calc.Width();
        return bitmap.Image().copy();
    };
    int prefixed = 0, plain = 0, doubled = 0, one = 0, kept = 0;
    const QImage accel = drawn("&Alpha", 0, &prefixed);
    const QImage bare = drawn("Alpha", 0, &plain);
    // The prefix ampersand adds no width.
    EXPECT_EQ(prefixed, plain);
    // What differs is a line under the A alone.
    QRect changed;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 120; ++x)
            if (accel.pixel(x, y) != bare.pixel(x, y)) changed |= QRect(x, y, 1, 1);
    // The pixels that differ must form a band at most two rows high, ending no further right than
    // the width of an "A".
    ASSERT_FALSE(changed.isEmpty());
    EXPECT_LE(changed.height(), 2);
    TBitmap measure(1, 1);
    EXPECT_LE(changed.right(), measure.Canvas().TextWidth("A"));
    // A doubled ampersand shows one ampersand, the same as "R&D" drawn with DT_NOPREFIX.
    EXPECT_EQ(drawn("R&&D", 0, &doubled), drawn("R&D", DT_NOPREFIX, &one));
    EXPECT_EQ(doubled, one);
    int bareRD = 0;
    drawn("RD", DT_NOPREFIX, &bareRD);
    drawn("R&D", DT_NOPREFIX, &kept);
    // With DT_NOPREFIX the ampersand is kept and measured, so "R&D" comes out wider than "RD".
    EXPECT_GT(kept, bareRD) << "the ampersand kept";
}

TEST(CanvasText, EllipsisCutsTextToTheWidth) {
    TBitmap bitmap(200, 40);
    TCanvas& canvas = bitmap.Canvas();
    TRect r{0, 0, 60, 20};
    canvas.DrawText("a rather long caption", r, DT_CALCRECT | DT_SINGLELINE | DT_END_ELLIPSIS);
    // With an end ellipsis, the measured width does not grow past the 60-pixel box.
    EXPECT_LE(r.Width(), 60);
}

TEST_F(CanvasTest, FloodFillStopsAtTheBorderColourOrStaysOnTheSurfaceColour) {
    canvas.Pen.Color = clGray;
    canvas.Brush.Style = bsClear;
    // A clear brush leaves the inside of the grey frame at columns and rows 2 to 9 white, so the
    // fill has white to cover.
    canvas.Rectangle(2, 2, 10, 10);
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = clRed;
    // Filling up to grey paints the inside red, but neither the frame nor the white outside it.
    canvas.FloodFill(5, 5, clGray, fsBorder);
    EXPECT_EQ(at(3, 3), clRed);
    EXPECT_EQ(at(8, 8), clRed);
    EXPECT_EQ(at(2, 5), clGray);
    EXPECT_EQ(at(12, 5), clWhite);
    // On the surface colour: the white outside, around the frame, but not inside it.
    canvas.Brush.Color = clBlue;
    // Filling over white from the corner covers only white pixels. That is the outside, and the
    // frame walls off the red inside.
    canvas.FloodFill(0, 0, clWhite, fsSurface);
    EXPECT_EQ(at(19, 19), clBlue);
    EXPECT_EQ(at(5, 5), clRed);
    EXPECT_EQ(at(2, 2), clGray);
    // A start on the border fills nothing.
    canvas.Brush.Color = clGreen;
    // A start pixel that is already the border colour fills nothing.
    canvas.FloodFill(2, 2, clGray, fsBorder);
    EXPECT_EQ(at(5, 5), clRed);
}

TEST_F(CanvasTest, AFocusRectangleIsDottedAndDrawnTwiceItIsGone) {
    canvas.DrawFocusRect(Rect(2, 2, 8, 6));
    EXPECT_EQ(at(2, 2), clBlack);
    EXPECT_EQ(at(3, 2), clWhite);
    EXPECT_EQ(at(4, 2), clBlack);
    EXPECT_EQ(at(4, 4), clWhite);  // inside
    int dots = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) dots += at(x, y) == clBlack;
    // The frame from (2,2) to (8,6) has an outline of 2·6 + 2·4 - 4 = 16 pixels, and every other
    // one is inverted to black.
    EXPECT_EQ(dots, 8);  // half of the 16 outline pixels
    // Inverting the same pixels again leaves the surface all white.
    canvas.DrawFocusRect(Rect(2, 2, 8, 6));
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) ASSERT_EQ(at(x, y), clWhite) << x << "," << y;
}

TEST(CanvasText, AnOrientedFontTurnsTheTextUpwards) {
    TBitmap bitmap(120, 120);
    TCanvas& canvas = bitmap.Canvas();
    canvas.Brush.Style = bsClear;
    canvas.Font.SetColor(clBlack);
    canvas.Font.SetHeight(-14);
    // This orientation makes the text run up from (40,100) instead of to the right.
    canvas.Font.SetOrientation(900);
    canvas.TextOut(40, 100, "WWWWWW");
    int left = 120, right = -1, top = 120, bottom = -1;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 120; ++x)
            if (canvas.Pixel(x, y) == clBlack) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    // Six W glyphs are far longer than they are high, so ink much taller than wide shows that the
    // text is turned.
    EXPECT_GT(bottom - top, 2 * (right - left));  // taller than wide
    EXPECT_LE(bottom, 100);                        // runs up from the start point
    EXPECT_GE(left, 40);                           // the top of the glyphs faces left of x + height
    // With a 14-pixel font, the turned glyphs stay within 20 columns to the right of x.
    EXPECT_LT(right, 40 + 20);
}

TEST(BitmapFormats, RowsHoldTheBytesOfThePixelFormatAndTheCanvasDrawsOnEach) {
    TBitmap b(4, 3);
    EXPECT_EQ(b.PixelFormat(), pfDevice);
    b.Canvas().SetPixel(1, 1, RGB(10, 20, 30));
    // A 24-bit row holds blue, green and red for each pixel, so pixel 1 sits at bytes 3 to 5.
    b.SetPixelFormat(pf24bit);
    const uint8_t* row = b.ScanLine(1);
    EXPECT_EQ(row[3], 30);  // blue, green, red
    EXPECT_EQ(row[4], 20);
    EXPECT_EQ(row[5], 10);
    b.Canvas().Brush.Color = RGB(1, 2, 3);
    b.Canvas().FillRect({2, 0, 3, 3});
    // The canvas still draws after the format change: the blue byte of pixel 2 in row 2 is 3.
    EXPECT_EQ(b.ScanLine(2)[6], 3);
    b.SetSize(6, 3);  // keeps its format and pixels
    EXPECT_EQ(b.PixelFormat(), pf24bit);
    EXPECT_EQ(b.Canvas().Pixel(1, 1), RGB(10, 20, 30));
    // Row 3 of a three-row bitmap is out of range and gives nullptr.
    EXPECT_EQ(b.ScanLine(3), nullptr);

    b.SetPixelFormat(pf32bit);
    // A 32-bit pixel is four bytes, with alpha 255 after blue, green and red, so pixel 1's red is
    // at byte 6.
    EXPECT_EQ(b.ScanLine(1)[4 + 3], 255);  // alpha after blue, green, red
    EXPECT_EQ(b.ScanLine(1)[4 + 2], 10);
    TBitmap copy;
    // Assign carries over both the pixel format and the pixels.
    copy.Assign(b);
    EXPECT_EQ(copy.PixelFormat(), pf32bit);
    EXPECT_EQ(copy.Canvas().Pixel(2, 2), RGB(1, 2, 3));
}

TEST_F(CanvasTest, AWidePenIsCentredOnARoundedOutline) {
    canvas.Brush.Style = bsClear;
    canvas.Pen.Color = clRed;
    canvas.Pen.Width = 4;
    canvas.RoundRect(Rect(4, 4, 16, 16), 2, 2);
    EXPECT_EQ(at(10, 1), clWhite);
    // The pen of width 4 is centred on the top edge at y=4, so it covers rows 2 to 5. Rectangle
    // instead keeps its pen inside.
    for (int y = 2; y <= 5; ++y) EXPECT_EQ(at(10, y), clRed) << y;
    EXPECT_EQ(at(10, 6), clWhite);
    EXPECT_EQ(at(10, 10), clWhite);
}

TEST(Colors, SystemColorsResolveAndPlainColorsStay) {
    // System colours resolve to RGB. A plain colour passes through unchanged, with red in its low
    // byte.
    EXPECT_EQ(ColorToRGB(clBtnFace), RGB(240, 240, 240));
    EXPECT_EQ(ColorToRGB(0xEDF7F8), 0xEDF7F8);
    EXPECT_EQ(GetRValue(0xEDF7F8), 0xF8);
}

TEST(Font, SizeAndHeightConvertAt96Dpi) {
    TFont font;
    font.SetSize(8);
    // At 96 dpi, 8 points is 10.67 pixels, which rounds to 11. Going back, 11 pixels is 8.25
    // points, which becomes 8.
    EXPECT_EQ(font.Height(), -11);
    font.SetHeight(-11);
    EXPECT_EQ(font.Size(), 8);
    int changes = 0;
    font.OnChange = [&](TObject*) { ++changes; };
    font.SetStyle(fsBold);
    font.SetStyle(fsBold);
    // OnChange fires only when a value really changes, so setting the same style twice counts
    // once.
    EXPECT_EQ(changes, 1);
}

// The machine has none of the fonts the windows name: each takes a Debian font of its widths,
// the one the text is really drawn and measured with.
TEST(Font, ANamedFontTheMachineLacksTakesAStandInOfItsWidths) {
    const std::pair<const char*, const char*> cases[] = {
        {"Tahoma", "Liberation Sans"},     {"MS Sans Serif", "Liberation Sans"}, {"Verdana", "DejaVu Sans"},
        {"Courier New", "Liberation Mono"}, {"No Such Font", "DejaVu Sans"},
    };
    // Each family the machine lacks resolves to a fallback of similar widths. An unknown name gets
    // the default sans family.
    for (const auto& [named, standIn] : cases) {
        TFont font;
        font.SetName(named);
        EXPECT_EQ(QFontInfo(ToQFont(font)).family(), standIn) << named;
    }
}

}  // namespace

namespace {

// The columns of row y that hold ink, read left to right on the surface.
std::vector<int> inkColumns(TCanvas& canvas, int width, int y) {
    // A pixel counts as ink when it is anything but white.
    std::vector<int> columns;
    for (int x = 0; x < width; ++x)
        if (canvas.Pixel(x, y) != clWhite) columns.push_back(x);
    return columns;
}

}  // namespace

TEST_F(CanvasTest, AMirroredCanvasFillsTheMirroredPixelsAndDrawsALineAtTheMirroredPoint) {
    // With axis 20, logical x maps to device 20-x. The fill of columns 0 to 2 therefore lands on
    // device columns 17 to 19.
    canvas.SetMirror(20);
    canvas.Brush.Color = clYellow;
    canvas.FillRect({0, 0, 3, 2});
    // A line at x = 3 stands on the pixel left of the mirrored point: the fill's last column.
    canvas.Pen.Color = clRed;
    canvas.MoveTo(3, 4);
    canvas.LineTo(3, 6);
    // Pixel reads go through the mirror too: logical 2 is device 17, where the line stands.
    EXPECT_EQ(canvas.Pixel(2, 4), clRed) << "read back through the mirror";
    // The mirror is switched off so that inkColumns reads device columns.
    canvas.SetMirror(0);
    EXPECT_EQ(inkColumns(canvas, 20, 0), (std::vector<int>{17, 18, 19}));
    EXPECT_EQ(inkColumns(canvas, 20, 4), (std::vector<int>{17}));
}

TEST(CanvasText, AMirroredCanvasSetsTextInTheMirroredBoxWithItsGlyphsTheRightWayRound) {
    TBitmap plain(120, 20), mirrored(120, 20);
    for (TBitmap* b : {&plain, &mirrored}) {
        b->Canvas().Brush.Style = bsClear;
        b->Canvas().Font.SetColor(clBlack);
    }
    mirrored.Canvas().SetMirror(120);
    TRect r{10, 0, 110, 20};
    plain.Canvas().DrawText("Lp", r, DT_LEFT | DT_SINGLELINE);
    // The box [10,110) mirrored about 120 is the same span, but left alignment now puts the text
    // at its right end.
    mirrored.Canvas().DrawText("Lp", r, DT_LEFT | DT_SINGLELINE);
    mirrored.Canvas().SetMirror(0);
    const int width = plain.Canvas().TextWidth("Lp");
    // Left-aligned text ends at the mirrored box's right edge, 10 pixels from the surface's.
    const QImage a = plain.Image(), b = mirrored.Image();
    const QImage expected = a.copy(10, 0, width, 20);
    // The glyphs end at device 110, and they match the unmirrored ones pixel for pixel.
    EXPECT_EQ(b.copy(120 - 10 - width, 0, width, 20), expected) << "the same glyphs, not their mirror image";
    // TextOut places the text box by its left point likewise.
    TBitmap out(120, 20);
    out.Canvas().Brush.Style = bsClear;
    out.Canvas().SetMirror(120);
    // TextOut's box [10, 10+width) maps to [110-width, 110) with its glyphs the right way round.
    out.Canvas().TextOut(10, 0, "Lp");
    out.Canvas().SetMirror(0);
    EXPECT_EQ(out.Image().copy(120 - 10 - width, 0, width, 20), expected);
}
