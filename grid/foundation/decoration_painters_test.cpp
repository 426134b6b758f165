/*
 * Tests the painters for grid cell decorations: progress bars, pies, range indicators, extended
 * progress bars, shapes and error underlines. Each test draws onto an in-memory bitmap prefilled
 * with a known background, then checks single pixels or counts the pixels of one colour inside a
 * rectangle. Every Surface is a fresh bitmap, so one draw never shows in another check unless a
 * test reuses the same surface on purpose. FormatProgressValue is checked both through the bar and
 * directly. ProgressFormat runs under the settings fixture so the number separators are fixed.
 */
#include "grid/foundation/decoration_painters.h"

#include "grid/foundation/format_settings_fixture.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/graphic.h"
#include "platform/testkit/testkit.h"

#include <gtest/gtest.h>

namespace {

// The colour every Surface starts with; a pixel still of this colour was left untouched by the
// painter.
constexpr TColor Paper = 0x102030;

class Surface {
public:
    // The whole bitmap is filled with Paper, so counting Paper measures the area the painter did
    // not reach.
    explicit Surface(int w = 120, int h = 40) : bitmap(w, h) {
        canvas().Brush.Color = Paper;
        canvas().FillRect({0, 0, w, h});
    }
    TCanvas& canvas() { return bitmap.Canvas(); }
    TColor at(int x, int y) { return canvas().Pixel(x, y); }
    // Counts the pixels of colour c in r, with Right and Bottom exclusive; {2, 2, 98, 28} covers
    // 96 by 26 pixels.
    int count(TColor c, const TRect& r) {
        int n = 0;
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x) n += at(x, y) == c;
        return n;
    }
    TBitmap bitmap;
};

// The colours given to DrawProgressBar for the done part, the rest, the text over each, and the
// border.
constexpr TColor Done = 0x00C000, Rest = 0xC0C0C0, TextDone = 0xFFFFFF, TextRest = 0x000080, Border = 0x800000;

TEST(ProgressBar, WithoutAFormatTheValueIsThePercentageClampedForTheBar) {
    Surface s;
    // Pixels (0, 0) and (99, 29) take this colour, so the brush set before the call paints the
    // outermost ring.
    s.canvas().Brush.Color = 0x0000FF;  // remembered for the outer frame
    // The bar fills columns 2 to 97, the border lies on row and column 1 and 98, and the outer
    // frame on 0 and 99, as the checks below show.
    DrawProgressBar(s.canvas(), {0, 0, 100, 30}, Done, TextDone, Rest, TextRest, 150, 2, 2, 0, 100, QString(), Border,
                    false);
    EXPECT_EQ(s.at(2, 2), Done);
    EXPECT_EQ(s.at(97, 2), Done);  // full, though the text says 150%
    EXPECT_EQ(s.at(97, 27), Done);
    EXPECT_EQ(s.at(1, 1), Border);
    EXPECT_EQ(s.at(98, 28), Border);
    EXPECT_EQ(s.at(0, 0), 0x0000FF);
    EXPECT_EQ(s.at(99, 29), 0x0000FF);
    // (100, 30) is the rectangle's exclusive corner, so nothing may be drawn there.
    EXPECT_EQ(s.at(100, 30), Paper);
    // With the bar full there is no rest part, so all the text is in TextDone and none in
    // TextRest.
    EXPECT_GT(s.count(TextDone, {2, 2, 98, 28}), 10);
    EXPECT_EQ(s.count(TextRest, {2, 2, 98, 28}), 0);
}

TEST(ProgressBar, AFormatShowsTheValueAndTheShareOfTheRangeAndTheTextChangesColourWhereTheBarEnds) {
    Surface s;
    s.canvas().Font.SetHeight(-12);
    // Value 5 in the range 0..10 is half, so 48 of the 96 inner columns are done.
    DrawProgressBar(s.canvas(), {0, 0, 100, 30}, Done, TextDone, Rest, TextRest, 5, 2, 2, 0, 10,
                    QStringLiteral("%d of 10"), clNone, false);
    // Half of the 96 inner pixels: 2..49.
    EXPECT_EQ(s.at(49, 3), Done);
    EXPECT_EQ(s.at(50, 3), Rest);
    EXPECT_EQ(s.at(97, 3), Rest);
    // The text counts are split at column 50: left of it only TextDone, right of it only TextRest,
    // so the text colour changes exactly where the bar ends.
    EXPECT_GT(s.count(TextDone, {2, 2, 50, 28}), 5);
    EXPECT_EQ(s.count(TextRest, {2, 2, 50, 28}), 0);
    EXPECT_GT(s.count(TextRest, {50, 2, 98, 28}), 5);
    EXPECT_EQ(s.count(TextDone, {50, 2, 98, 28}), 0);
    EXPECT_EQ(s.at(1, 1), Paper);  // no border colour: only the outer frame
    // The value replaces %d and the rest of the format is kept as it is.
    EXPECT_EQ(FormatProgressValue(QStringLiteral("%d of 10"), 5), QStringLiteral("5 of 10"));
}

TEST(ProgressBar, AnEmptyRangeGivesAnEmptyOrAFullBar) {
    Surface s;
    // Minimum and maximum are both 3. A value at the maximum gives a full bar that reaches (98, 1)
    // with no insets, and a value below it gives an empty bar.
    DrawProgressBar(s.canvas(), {0, 0, 100, 30}, Done, TextDone, Rest, TextRest, 3, 0, 0, 3, 3, QStringLiteral("%d"),
                    clNone, false);
    EXPECT_EQ(s.at(98, 1), Done);
    // The same surface is drawn again, so a Rest pixel proves that the second draw replaced the
    // first.
    DrawProgressBar(s.canvas(), {0, 0, 100, 30}, Done, TextDone, Rest, TextRest, 2, 0, 0, 3, 3, QStringLiteral("%d"),
                    clNone, false);
    EXPECT_EQ(s.at(1, 1), Rest);
}

TEST(ProgressBar, ValuesBeyondTheIntegerRangeFillTheBarAndKeepTheirNumber) {
    // Runs once with the default percentage text and once with a %d format; 1e12 lies beyond int,
    // yet the bar must still be full.
    for (const QString& fmt : {QString(), QStringLiteral("%d")}) {
        Surface s;
        DrawProgressBar(s.canvas(), {0, 0, 100, 30}, Done, TextDone, Rest, TextRest, 1e12, 2, 2, 0, 100, fmt, clNone,
                        false);
        EXPECT_EQ(s.at(3, 3), Done) << qPrintable(fmt);
        EXPECT_EQ(s.at(97, 3), Done) << qPrintable(fmt);
    }
    // The number is printed in full rather than cut to int range: 10^12 and -3·10^9.
    EXPECT_EQ(FormatProgressValue(QStringLiteral("%d%%"), 1e12), QStringLiteral("1000000000000%"));
    EXPECT_EQ(FormatProgressValue(QStringLiteral("%d"), -3e9), QStringLiteral("-3000000000"));
}

class ProgressFormat : public FormatSettingsFixture {};

TEST_F(ProgressFormat, ConversionsOfOneValue) {
    // Makes the decimal separator a comma and the thousands separator a dot, as the %f and %n rows
    // show.
    Use(u',', u'.');
    // Each row is a format, a value and the expected text. Here %d rounds half to even and drops
    // the sign of a value that rounds to zero. Precision pads with zeros and width pads with
    // spaces, on the right with -. %f shows two decimals and %x shows uppercase hex. %s and a
    // trailing % are not conversions and stay as they are.
    const struct {
        const char* fmt;
        double value;
        const char* expected;
    } cases[] = {
        {"%d%%", 42.5, "42%"},  // ties to even
        {"%.3d", 7, "007"},
        {"%d", -0.3, "0"},
        {"%.3d", -7, "-007"},
        {"%5d|", 12, "   12|"},
        {"%-5d|", 12, "12   |"},
        {"%.1f kg", 2.26, "2,3 kg"},
        {"%f", 1, "1,00"},
        {"%n", 1234567.891, "1.234.567,89"},
        {"%x", 255, "FF"},
        {"%s", 1, "%s"},
        {"100%", 1, "100%"},
    };
    // Streaming c.fmt names the failing row in the message.
    for (const auto& c : cases)
        EXPECT_EQ(FormatProgressValue(QString::fromLatin1(c.fmt), c.value), QString::fromLatin1(c.expected)) << c.fmt;
}

TEST(ProgressPie, FillsClockwiseFromTwelveUpToTheGreyOutline) {
    // 41 by 41 pixels puts the centre at (20, 20), so the four probes below each sit in one
    // quadrant.
    const TRect r{0, 0, 41, 41};
    {
        Surface s;
        // The unfilled part of the pie is painted in the brush colour, which is white here.
        s.canvas().Brush.Color = clWhite;
        // At 0% there are no Done pixels, only the grey outline and the grey radius from the
        // centre up to twelve o'clock.
        DrawProgressPie(s.canvas(), r, Done, 0, false);
        EXPECT_EQ(s.count(Done, r), 0);
        EXPECT_EQ(s.at(20, 5), clGray);  // the twelve o'clock radius
        EXPECT_EQ(s.at(20, 15), clGray);
        EXPECT_EQ(s.at(30, 10), clWhite);
        EXPECT_EQ(s.at(20, 0), clGray);  // the outline
    }
    {
        Surface s;
        s.canvas().Brush.Color = clWhite;
        // At 25% only the upper-right quadrant is filled, bounded by the twelve and three o'clock
        // radii.
        DrawProgressPie(s.canvas(), r, Done, 25, false);
        EXPECT_EQ(s.at(28, 12), Done);   // between twelve and three
        EXPECT_EQ(s.at(28, 28), clWhite);
        EXPECT_EQ(s.at(12, 28), clWhite);
        EXPECT_EQ(s.at(12, 12), clWhite);
        EXPECT_EQ(s.at(35, 20), clGray);  // the three o'clock radius
    }
    {
        Surface s;
        s.canvas().Brush.Color = clWhite;
        // At 100% every quadrant is filled, but the corner stays Paper because only the ellipse is
        // painted.
        DrawProgressPie(s.canvas(), r, Done, 100, false);
        for (const TPoint p : {TPoint{28, 12}, TPoint{28, 28}, TPoint{12, 28}, TPoint{12, 12}}) EXPECT_EQ(s.at(p.X, p.Y), Done);
        EXPECT_EQ(s.at(0, 0), Paper);  // outside the ellipse
    }
}

// In a 44-pixel-wide box the bars start at column 22 and reach at most 20 columns either way.
// value / range scales that half width: 5/10 gives 10 columns, 50/10 is capped at 20, and -99/10
// reaches column 2.
TEST(RangeIndicator, BarsRunFromTheMiddleAndStopAtTheHalfWidth) {
    const TColor Pos = 0x00FF00, Neg = 0x0000FF;
    const struct {
        int value, range;
        int left, right;  // the painted columns, right exclusive
        TColor color;
    } cases[] = {
        {50, 10, 22, 42, Pos},
        {5, 10, 22, 32, Pos},
        {-5, 10, 12, 22, Neg},
        {-99, 10, 2, 22, Neg},
        {0, 10, 22, 22, Pos},
        {5, 0, 22, 22, Pos},  // no range, no bar
    };
    for (const auto& c : cases) {
        Surface s(44, 20);
        DrawRangeIndicator(s.canvas(), {0, 0, 44, 20}, c.value, c.range, false, Neg, Pos);
        SCOPED_TRACE(c.value);
        // Painted rows are 2 to 17, so each painted column holds exactly 16 pixels of the bar
        // colour and no others anywhere.
        EXPECT_EQ(s.count(c.color, {0, 0, 44, 20}), (c.right - c.left) * 16);
        if (c.right > c.left) {
            EXPECT_EQ(s.at(c.left, 2), c.color);
            EXPECT_EQ(s.at(c.right - 1, 17), c.color);
            EXPECT_EQ(s.at(c.left, 1), Paper);
        }
    }
    Surface s(44, 20);
    s.canvas().Font.SetColor(clBlack);
    // With the flag true, something is written in the font colour as well as the bar.
    DrawRangeIndicator(s.canvas(), {0, 0, 44, 20}, 5, 10, true, Neg, Pos);
    EXPECT_GT(s.count(clBlack, {0, 0, 44, 20}), 0);
}

// Four level colours with boundaries at 30 and 70 percent. Every ColorTo is white, the background
// is white and the border is shown.
TProgressDrawInfo appearance() {
    TProgressDrawInfo info;
    info.Level0Color = 0x0000A0;
    info.Level1Color = 0x00A000;
    info.Level2Color = 0xA00000;
    info.Level3Color = 0xA0A000;
    info.Level0ColorTo = info.Level1ColorTo = info.Level2ColorTo = info.Level3ColorTo = clWhite;
    info.Level1Perc = 30;
    info.Level2Perc = 70;
    info.BorderColor = Border;
    info.ShowBorder = true;
    info.BackgroundColor = clWhite;
    info.Steps = 10;
    return info;
}

// The colours along the middle row of a horizontal bar, one letter a pixel: B border,
// . background, 0..3 the levels.
QString row(Surface& s, const TRect& r, int y) {
    // Any colour not in the appearance, such as a gradient or text pixel, shows as '?'.
    const TProgressDrawInfo info = appearance();
    QString out;
    for (int x = r.Left; x < r.Right; ++x) {
        const TColor c = s.at(x, y);
        out += c == Border ? u'B' : c == clWhite ? u'.' : c == info.Level0Color ? u'0' : c == info.Level1Color ? u'1'
             : c == info.Level2Color ? u'2' : c == info.Level3Color ? u'3' : u'?';
    }
    return out;
}

// A 102-pixel box with the border at columns 0 and 101 leaves 100 pixels of length.
TEST(ExProgressBar, BlocksOfSevenWithGapsOfTwo) {
    const TRect r{0, 0, 102, 20};  // 100 pixels of length
    {
        Surface s;
        DrawExProgressBar(s.canvas(), r, 50, appearance());
        // Value 50 lights columns 1 to 50. Blocks of seven start at column 2 with gaps of two, so
        // the sixth block is cut to four pixels at column 50, in level 1.
        const QString blocks = QStringLiteral("B.1111111..1111111..1111111..1111111..1111111..1111") + QString(50, u'.') + u'B';
        EXPECT_EQ(row(s, r, 10), blocks);
        EXPECT_EQ(row(s, r, 1), u'B' + QString(100, u'.') + u'B');  // the 2-pixel margin
        EXPECT_EQ(row(s, r, 2).mid(0, 4), QStringLiteral("B.11"));
        EXPECT_EQ(row(s, r, 17).mid(0, 4), QStringLiteral("B.11"));
        // The blocks cover rows 2 to 17 only.
        EXPECT_EQ(row(s, r, 18).mid(0, 4), QStringLiteral("B..."));
    }
    {
        Surface s;
        DrawExProgressBar(s.canvas(), r, 2, appearance());
        // Value 2 reaches column 2, the first pixel of the first block, in level 0.
        EXPECT_EQ(row(s, r, 10), QStringLiteral("B.0") + QString(98, u'.') + u'B');
    }
    {
        Surface s;
        DrawExProgressBar(s.canvas(), r, 1, appearance());
        // Value 1 reaches only column 1, which lies before the first block, so nothing shows.
        EXPECT_EQ(row(s, r, 10), u'B' + QString(100, u'.') + u'B');
    }
    {
        Surface s;
        DrawExProgressBar(s.canvas(), r, 100, appearance());
        EXPECT_EQ(row(s, r, 10).mid(92), QStringLiteral("3333333..B"));  // 11 full blocks and one of 1
    }
}

TEST(ExProgressBar, SmoothAndStackedBars) {
    const TRect r{0, 0, 102, 20};
    TProgressDrawInfo info = appearance();
    // Smooth completion fills one solid run with no gaps, across the whole thickness including row
    // 1.
    info.CompletionSmooth = true;
    {
        Surface s;
        DrawExProgressBar(s.canvas(), r, 80, info);
        // 80 columns from column 1, in level 2 because 80 lies beyond Level2Perc.
        EXPECT_EQ(row(s, r, 10), u'B' + QString(80, u'2') + QString(20, u'.') + u'B');
        EXPECT_EQ(row(s, r, 1), u'B' + QString(80, u'2') + QString(20, u'.') + u'B');
    }
    info.Stacked = true;
    {
        Surface s;
        DrawExProgressBar(s.canvas(), r, 100, info);
        // Stacked, each level takes its share of the length: 30 columns in level 0, 40 in level 1,
        // and the last 30 in level 3 at 100%.
        EXPECT_EQ(row(s, r, 10), u'B' + QString(30, u'0') + QString(40, u'1') + QString(30, u'3') + u'B');
    }
    {
        Surface s;
        DrawExProgressBar(s.canvas(), r, 50, info);
        // At 50% the stack stops inside the level 1 share, after 20 of its columns.
        EXPECT_EQ(row(s, r, 10), u'B' + QString(30, u'0') + QString(20, u'1') + QString(50, u'.') + u'B');
    }
    {
        Surface s;
        DrawExProgressBar(s.canvas(), r, 0, info);
        EXPECT_EQ(row(s, r, 10), u'B' + QString(100, u'.') + u'B');
    }
}

TEST(ExProgressBar, AVerticalStackedBarGrowsUpwards) {
    TProgressDrawInfo info = appearance();
    info.Stacked = true;
    info.Vertical = true;
    Surface s(20, 110);
    DrawExProgressBar(s.canvas(), {0, 0, 20, 102}, 80, info);
    QString column;
    // Each call reads one pixel at x = 10, and y runs from 101 upward, so the string starts at the
    // bottom of the bar.
    for (int y = 101; y >= 0; --y) column += row(s, {10, 0, 11, 1}, y);
    // Part 1 is a pixel short, part 3 starts one above part 2.
    EXPECT_EQ(column, u'B' + QString(29, u'0') + QString(40, u'1') + u'.' + QString(10, u'3') +
                          QString(20, u'.') + u'B');
}

TEST(ExProgressBar, GradientPartsMeetInTheMiddleOfTheThicknessAndThePercentageIsWritten) {
    TProgressDrawInfo info = appearance();
    info.CompletionSmooth = true;
    info.ShowGradient = true;
    info.ShowBorder = false;
    TFont font;
    // The percentage text is drawn with this font and CompleteFontColor, so black pixels mark the
    // text.
    info.Font = &font;
    info.ShowPercentage = true;
    info.CompleteFontColor = clBlack;
    Surface s;
    DrawExProgressBar(s.canvas(), {0, 0, 102, 22}, 100, info);
    EXPECT_EQ(s.at(50, 1), clWhite);   // ColorTo at both edges of the thickness
    EXPECT_EQ(s.at(50, 20), clWhite);
    EXPECT_EQ(s.at(5, 10), info.Level3Color);  // Color where the halves meet
    EXPECT_EQ(s.at(0, 0), clWhite);    // the frame in the background colour
    // The text sits in the middle columns and leaves the left part of the bar free of black.
    EXPECT_GT(s.count(clBlack, {30, 0, 72, 22}), 5);
    EXPECT_EQ(s.count(clBlack, {0, 0, 30, 22}), 0);
}

TEST(Shapes, EveryShapeStaysInItsBox) {
    // Box from (10, 10) with width 20 and height 16 covers pixels 10..30 by 10..26, hence the
    // exclusive {10, 10, 31, 27}.
    for (int shape = csRectangle; shape <= csHalfStar; ++shape) {
        Surface s(40, 40);
        DrawShape(s.canvas(), 10, 10, 20, 16, shape, clRed, clBlue);
        SCOPED_TRACE(shape);
        EXPECT_GT(s.count(clRed, {10, 10, 31, 27}) + s.count(clBlue, {10, 10, 31, 27}), 0);
        // The sum reaches all 1600 pixels only if every pixel outside the box is still Paper and
        // every pixel inside is Paper, red or blue.
        EXPECT_EQ(s.count(Paper, {0, 0, 40, 40}) + s.count(clRed, {10, 10, 31, 27}) + s.count(clBlue, {10, 10, 31, 27}),
                  1600);
    }
    // Shape numbers outside the table draw nothing at all.
    for (int shape : {-1, 19}) {
        Surface s(40, 40);
        DrawShape(s.canvas(), 10, 10, 20, 16, shape, clRed, clBlue);
        EXPECT_EQ(s.count(Paper, {0, 0, 40, 40}), 1600);
    }
}

TEST(Shapes, GeometryOfTheTable) {
    {
        Surface s(40, 40);
        // 20 by 10 gives a 10-pixel circle, so columns 10 to 39 of all 40 rows stay Paper.
        DrawShape(s.canvas(), 0, 0, 20, 10, csCircle, clRed, clBlue);  // a 10 x 10 circle
        EXPECT_EQ(s.at(5, 5), clRed);
        EXPECT_EQ(s.count(Paper, {10, 0, 40, 40}), 300 * 4);
    }
    {
        Surface s(40, 40);
        // The outline is drawn in the second colour and the fill in the first, one pixel inside
        // the box on every side.
        DrawShape(s.canvas(), 0, 0, 20, 10, csRectangle, clRed, clBlue);  // inset by one
        EXPECT_EQ(s.at(0, 0), Paper);
        EXPECT_EQ(s.at(1, 1), clBlue);
        EXPECT_EQ(s.at(18, 8), clBlue);
        EXPECT_EQ(s.at(19, 9), Paper);
        EXPECT_EQ(s.at(5, 5), clRed);
    }
    {
        Surface s(40, 40);
        // A vertical line in the middle column 10, covering all 11 rows from 0 to 10.
        DrawShape(s.canvas(), 0, 0, 21, 11, csLineVert, clRed, clBlue);
        EXPECT_EQ(s.count(clBlue, {0, 0, 40, 40}), 11);
        EXPECT_EQ(s.at(10, 0), clBlue);
        EXPECT_EQ(s.at(10, 10), clBlue);
    }
    {
        Surface s(40, 40);
        DrawShape(s.canvas(), 0, 0, 20, 20, csArrowUp, clRed, clBlue);
        EXPECT_EQ(s.at(10, 0), clBlue);   // the tip
        EXPECT_EQ(s.at(10, 15), clRed);   // the shaft between q and 3q
        EXPECT_EQ(s.at(3, 15), Paper);    // beside the shaft
        EXPECT_EQ(s.at(3, 9), clRed);     // the head
    }
    {
        Surface s(40, 40);
        DrawShape(s.canvas(), 0, 0, 20, 20, csStar, clRed, clBlue);
        EXPECT_EQ(s.at(10, 0), clBlue);  // the top point
        EXPECT_EQ(s.at(10, 10), clRed);  // the middle
        EXPECT_EQ(s.at(2, 18), Paper);   // between the lower points
        Surface half(40, 40);
        DrawShape(half.canvas(), 0, 0, 20, 20, csHalfStar, clRed, clBlue);
        // Columns 11 to 39 of every row stay Paper: 29 times 40 pixels.
        EXPECT_EQ(half.count(Paper, {11, 0, 40, 40}), 29 * 40);  // nothing right of the axis
        EXPECT_GT(half.count(clRed, {0, 0, 11, 20}), 20);
    }
}

TEST(ErrorUnderline, AZigzagUnderTheFaultyCharactersOnly) {
    Surface s(200, 30);
    const QString text = QStringLiteral("good badd good");
    s.canvas().Font.SetHeight(-12);
    // The red must start where "good " ends and stop within seven pixels of where "good bad" ends,
    // so it lies under the second word.
    const int from = s.canvas().TextWidth(QStringLiteral("good "));
    const int last = s.canvas().TextWidth(QStringLiteral("good bad"));
    DrawErrorUnderline(nullptr, s.canvas(), text, {10, 5, 190, 25}, 10, 5, 4);
    EXPECT_EQ(s.count(clRed, {0, 0, 10 + from, 30}), 0);
    EXPECT_EQ(s.count(clRed, {10 + last + 7, 0, 200, 30}), 0);
    EXPECT_EQ(s.count(clRed, {0, 0, 200, 15}), 0);  // from YOffset down
    // Red appears only on rows 15 to 19.
    EXPECT_GT(s.count(clRed, {10 + from, 15, 10 + last + 7, 20}), 10);
    EXPECT_EQ(s.count(clRed, {0, 20, 200, 30}), 0);

    Surface after(200, 30);
    after.canvas().Font.SetHeight(-12);
    // The red must lie right of the text's full width and within 12 pixels of it.
    const int end = after.canvas().TextWidth(text);
    DrawErrorUnderline(nullptr, after.canvas(), text, {0, 0, 190, 20}, 0, 20, 3);  // past the end
    EXPECT_EQ(after.count(clRed, {0, 0, end, 30}), 0);
    EXPECT_GT(after.count(clRed, {end, 0, end + 12, 30}), 0);
}

// Under the first character alone: down 3, up to the top and down again, each line once with the
// two-pixel pen.
TEST(ErrorUnderline, EachZigzagLineIsDrawnOnceWithAPenOfWidth2) {
    // The expected surface is drawn by hand with the same colour, pen width and three points, then
    // compared pixel by pixel.
    Surface drawn(40, 30), expected(40, 30);
    DrawErrorUnderline(nullptr, drawn.canvas(), QStringLiteral("abc"), {10, 5, 40, 25}, 0, 0, 1);
    TCanvas& c = expected.canvas();
    c.Pen.Color = clRed;
    c.Pen.Width = 2;
    c.MoveTo(10, 8);
    c.LineTo(13, 5);
    c.LineTo(16, 8);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) ASSERT_EQ(drawn.at(x, y), expected.at(x, y)) << x << "," << y;
}

}  // namespace
