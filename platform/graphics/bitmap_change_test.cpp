#include "platform/graphics/canvas.h"
#include "platform/graphics/graphic.h"
#include "platform/graphics/text_line.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// A bitmap drawn on reports one change per drawing: a run of calls, a pixel loop among them,
// counts once; looking at the pixels (drawing the bitmap elsewhere) or the event loop's next
// turn ends the drawing, and measuring text or reading is no drawing.
TEST(BitmapChange, ADrawingOnTheCanvasReportsOneChange) {
    TBitmap bitmap(8, 8);
    int changes = 0;
    bitmap.OnChange = [&](TObject*) { ++changes; };
    TCanvas& canvas = bitmap.Canvas();
    canvas.TextWidth(QStringLiteral("measured"));
    EXPECT_EQ(canvas.Pixel(1, 1), clWhite);
    EXPECT_EQ(changes, 0);

    canvas.Brush.Color = clRed;
    canvas.FillRect({0, 0, 8, 4});
    for (int x = 0; x < 8; ++x) canvas.SetPixel(x, 6, clBlue);
    canvas.MoveTo(0, 7);
    canvas.LineTo(8, 7);
    EXPECT_EQ(changes, 1);

    QImage target(8, 8, QImage::Format_ARGB32);
    QPainter painter(&target);
    TCanvas(&painter).Draw(0, 0, bitmap);  // shown elsewhere
    bitmap.Canvas().Rectangle({0, 0, 4, 4});
    EXPECT_EQ(changes, 2);
    bitmap.Canvas().TextOut(0, 0, QStringLiteral("x"));
    EXPECT_EQ(changes, 2);
    // Reading a pixel is no look from outside: a loop that reads and writes pixel by pixel
    // (a grey or inverted copy made in place) is one drawing.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) bitmap.Canvas().SetPixel(x, y, bitmap.Canvas().Pixel(x, y) == clRed ? clBlue : clRed);
    EXPECT_EQ(changes, 2);
    // Once the event loop has run, the next call starts the next drawing.
    QCoreApplication::processEvents();
    bitmap.Canvas().SetPixel(0, 0, clGreen);
    EXPECT_EQ(changes, 3);
}

// Text laid out line by line (formatted text draws its runs so) is a drawing too; measuring it
// is none.
TEST(BitmapChange, TextDrawnLineByLineReportsAChange) {
    TBitmap bitmap(40, 20);
    int changes = 0;
    bitmap.OnChange = [&](TObject*) { ++changes; };
    TRect r{0, 0, 40, 20};
    DrawTextLine(bitmap.Canvas(), QStringLiteral("ab"), r, DT_CALCRECT);
    EXPECT_EQ(changes, 0);
    r = {0, 0, 40, 20};
    DrawTextLine(bitmap.Canvas(), QStringLiteral("ab"), r, 0);
    EXPECT_EQ(changes, 1);
}

}  // namespace
