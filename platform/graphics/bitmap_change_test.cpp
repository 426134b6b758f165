#include "platform/graphics/canvas.h"
#include "platform/graphics/graphic.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// A bitmap drawn on reports one change per drawing: a run of calls, a pixel loop among them,
// counts once; looking at the pixels (drawing the bitmap elsewhere, reading a pixel) ends the
// drawing, and measuring text or reading is no drawing.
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
    (void)bitmap.Canvas().Pixel(0, 0);
    bitmap.Canvas().SetPixel(0, 0, clGreen);
    EXPECT_EQ(changes, 3);
}

}  // namespace
