/*
 * Colour arithmetic on resolved RGB values, and painters built on one gradient routine. Each
 * colour goes through ColorToRGB before its channels are read, and mixChannels applies a
 * per-channel rule to one or two colours. GradientFillRect paints overlapping solid bands.
 * DrawMirroredGradient and DrawSelectionGradient cut their area with halves and pass each part to
 * GradientFillRect. The painters set pen and brush colours as they go and restore neither.
 */
#include "grid/foundation/color_routines.h"

#include "platform/graphics/canvas.h"
#include "platform/graphics/graphic.h"
#include "platform/system/resources.h"

#include <algorithm>
#include <cmath>
#include <utility>

// std::nearbyint follows the current rounding mode, which by default sends ties to even: 2.5 gives
// 2, 3.5 gives 4.
int NearestInt(double x) { return static_cast<int>(std::nearbyint(x)); }

namespace {

// Applies f to each channel of a resolved colour pair.
template <class F>
TColor mixChannels(TColor a, TColor b, F f) {
    // f gets a channel of a and the matching channel of b. Callers with one colour pass it twice
    // and ignore the second argument.
    return RGB(f(GetRValue(a), GetRValue(b)), f(GetGValue(a), GetGValue(b)), f(GetBValue(a), GetBValue(b)));
}

// Pen and brush in one colour, the rectangle drawn.
void solidRect(TCanvas& canvas, TColor color, const TRect& r) {
    canvas.Pen.Color = color;
    canvas.Brush.Color = color;
    canvas.Rectangle(r);
}

void line(TCanvas& canvas, int x1, int y1, int x2, int y2) {
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
}

// R cut at its middle: the top and bottom halves, or the left and right ones.
std::pair<TRect, TRect> halves(const TRect& r, bool vertical) {
    if (vertical) {
        // The middle rounds toward the top: rows 0..5 split at 2, so the lower half gets the extra
        // row.
        const int mid = r.Top + (r.Bottom - r.Top) / 2;
        return {{r.Left, r.Top, r.Right, mid}, {r.Left, mid, r.Right, r.Bottom}};
    }
    const int mid = r.Left + (r.Right - r.Left) / 2;
    return {{r.Left, r.Top, mid, r.Bottom}, {mid, r.Top, r.Right, r.Bottom}};
}
}  // namespace

TColor HalveColor(TColor Color) {
    const TColor c = ColorToRGB(Color);
    // Division truncates: 201 becomes 100, and 255 becomes 127.
    return mixChannels(c, c, [](int v, int) { return v / 2; });
}

TColor BrightenColor(TColor Color, int Percent) {
    const TColor c = ColorToRGB(Color);
    // The mask wraps overflow instead of clamping. Red 200 at 50 percent gives 300, and 300 & 0xFF
    // is 44. At -20 percent, 100 becomes 80.
    return mixChannels(c, c, [Percent](int v, int) { return (v + NearestInt(v * Percent / 100.0)) & 0xFF; });
}

TColor InterpolateColor(TColor FromColor, TColor ToColor, int MinValue, int MaxValue, int Position) {
    if (ToColor == clNone) return FromColor;
    const double span = MaxValue - MinValue;
    // Each channel moves (t - f) / span per unit of Position. Black toward (255, 5, 9) with span 4
    // at Position 2 gives 127.5 and 2.5, which round to 128 and 2.
    return mixChannels(ColorToRGB(FromColor), ColorToRGB(ToColor),
                       [&](int f, int t) { return f + NearestInt((t - f) / span * Position); });
}

void GradientFillRect(TCanvas& Canvas, TColor FromColor, TColor ToColor, int Steps, TRect R, bool Horizontal) {
    if (R.Top == R.Bottom) return;
    if (R.Bottom < R.Top) std::swap(R.Top, R.Bottom);
    // With one end missing, the whole rectangle is solid in the other colour.
    if (FromColor == clNone || ToColor == clNone) {
        solidRect(Canvas, FromColor == clNone ? ToColor : FromColor, R);
        return;
    }
    const TColor from = ColorToRGB(FromColor), to = ColorToRGB(ToColor);
    const int extent = Horizontal ? R.Right - R.Left - 1 : R.Bottom - R.Top - 1;
    // The length less one is the offset of the last pixel, and Steps is kept to 1..extent. A
    // 10-pixel bar gets at most 9 steps, and Steps 0 becomes 1, giving just the two end colours.
    Steps = std::max(1, std::min(Steps, extent));
    const double band = static_cast<double>(extent) / Steps;
    // Each band is one pixel longer than its fractional spacing, so truncated offsets leave no
    // gaps; the next band overwrites the overlap.
    const int bandSize = static_cast<int>(band + 1);
    // There are Steps + 1 bands. With extent 9 and 3 steps, bands start at 0, 3, 6 and 9 in red 0,
    // 30, 60 and 90, and the last is a single pixel at the far edge.
    for (int k = 0; k <= Steps; ++k) {
        const TColor color =
            mixChannels(from, to, [&](int f, int t) { return f + NearestInt(k * (t - f) / double(Steps)); });
        const int offset = static_cast<int>(k * band);
        if (Horizontal)
            solidRect(Canvas, color, {R.Left + offset, R.Top, std::min(R.Right, R.Left + offset + bandSize), R.Bottom});
        else
            solidRect(Canvas, color, {R.Left, R.Top + offset, R.Right, std::min(R.Bottom, R.Top + offset + bandSize)});
    }
}

void DrawMirroredGradient(TCanvas& Canvas, TRect R, TColor Color, TColor ColorTo, TColor ColorMirror,
                          TColor ColorMirrorTo, bool Vertical, TColor BorderColor, bool SideLinesOnly, bool Fill) {
    if (Fill && Color != clNone) {
        // With neither a second nor a mirror colour, the fill is solid and reaches one row below
        // R.
        if (ColorMirror == clNone && ColorTo == clNone) {
            Canvas.Brush.Style = bsSolid;
            Canvas.Pen.Width = 1;
            Canvas.Pen.Style = psSolid;
            solidRect(Canvas, Color, {R.Left, R.Top, R.Right, R.Bottom + 1});
        } else if (ColorMirror == clNone) {
            // Vertical means the colour changes from top to bottom, which is GradientFillRect's
            // non-horizontal direction.
            GradientFillRect(Canvas, Color, ColorTo, 128, R, !Vertical);
        } else {
            const auto [first, second] = halves(R, Vertical);
            GradientFillRect(Canvas, Color, ColorTo, 128, first, !Vertical);
            GradientFillRect(Canvas, ColorMirror, ColorMirrorTo, 128, second, !Vertical);
        }
    }
    if (BorderColor == clNone) return;
    if (SideLinesOnly) {
        Canvas.Pen.Color = BorderColor;
        line(Canvas, R.Left, R.Top, R.Left, R.Bottom);
        line(Canvas, R.Right - 1, R.Top, R.Right - 1, R.Bottom);
    } else {
        // FrameRect draws with the brush, so the border colour goes on the brush, not the pen.
        Canvas.Brush.Color = BorderColor;
        Canvas.FrameRect(R);
    }
}

void DrawSelectionGradient(TCanvas& Canvas, TColor Color, TColor ColorTo, TColor ColorMirror, TColor ColorMirrorTo,
                           TColor InnerTopColor, TColor InnerBottomColor, TColor BorderColor, TColor CornerColor,
                           TColor BkColor, TRect R, int Segment) {
    // Rt is the last column, and B is two rows above R.Bottom. A bar in (0, 0, 20, 12) has its
    // bottom border on row 10 and leaves row 11 untouched.
    const int L = R.Left, T = R.Top, Rt = R.Right - 1, B = R.Bottom - 2;
    const bool leftEdge = Segment == 0 || Segment == 1;
    const bool rightEdge = Segment == 0 || Segment == 2;
    const int M = T + (B - T) / 2;

    Canvas.Pen.Color = InnerTopColor;
    line(Canvas, L, T + 1, Rt, T + 1);
    if (leftEdge) line(Canvas, L + 1, T + 1, L + 1, M);
    if (rightEdge) line(Canvas, Rt - 2, T + 1, Rt - 2, M);

    Canvas.Pen.Color = InnerBottomColor;
    line(Canvas, L, B - 1, Rt, B - 1);
    if (leftEdge) line(Canvas, L + 1, M, L + 1, B - 1);
    if (rightEdge) line(Canvas, Rt - 2, M, Rt - 2, B - 1);

    // A piece that joins a neighbour on a side runs its border and fill to that side: 2 and 3 on
    // the left, 1 and 3 on the right. The others stay two pixels in, clear of the rounded corner.
    const int leftInset = (Segment == 2 || Segment == 3) ? 0 : 2;
    const int rightInset = (Segment == 1 || Segment == 3) ? 0 : 2;

    Canvas.Pen.Color = BorderColor;
    line(Canvas, L + leftInset, T, Rt - rightInset, T);
    line(Canvas, L + leftInset, B, Rt - rightInset, B);
    if (rightEdge) line(Canvas, Rt - 1, T + 2, Rt - 1, B - 1);
    if (leftEdge) line(Canvas, L, T + 2, L, B - 1);

    // Rounded corners: x is the inner column of the edge, outer the edge itself.
    const auto corners = [&](int x, int outer) {
        // Three pixels at each corner get CornerColor, then the outermost one gets BkColor, which
        // rounds the corner. For a left edge at L 0, (1, T), (1, T + 1) and (0, T + 1) get
        // CornerColor, and (0, T) shows the background.
        for (const TPoint p : {TPoint{x, T}, TPoint{x, T + 1}, TPoint{outer, T + 1}, TPoint{x, B}, TPoint{x, B - 1},
                               TPoint{outer, B - 1}})
            Canvas.SetPixel(p.X, p.Y, CornerColor);
        Canvas.SetPixel(outer, T, BkColor);
        Canvas.SetPixel(outer, B, BkColor);
    };
    if (leftEdge) corners(L + 1, L);
    if (rightEdge) corners(Rt - 2, Rt - 1);

    // The fill lies between the inner lines on T + 1 and B - 1 and inside the side edges, so
    // painting it last covers none of them.
    const TRect inner{L + leftInset, T + 2, Rt - rightInset, B - 1};
    if (ColorTo == clNone) {
        solidRect(Canvas, Color, inner);
    } else if (ColorMirror == clNone) {
        GradientFillRect(Canvas, Color, ColorTo, 16, inner, false);
    } else {
        const auto [upper, lower] = halves(inner, true);
        GradientFillRect(Canvas, Color, ColorTo, 16, upper, false);
        GradientFillRect(Canvas, ColorMirror, ColorMirrorTo, 16, lower, false);
    }
}

void DrawDownTriangle(TCanvas& Canvas, int X, int Y, TColor Color) {
    // The outlined and filled polygon (X - 3, Y), (X + 3, Y), (X, Y + 3), row by row.
    Canvas.Pen.Color = Color;
    Canvas.Brush.Color = Color;
    // Four rows of widths 7, 5, 3 and 1, each centred on X: row dy covers X - 3 + dy through X + 3
    // - dy.
    for (int dy = 0; dy <= 3; ++dy) Canvas.FillRect({X - 3 + dy, Y + dy, X + 4 - dy, Y + dy + 1});
}

void FillRectColor(TCanvas& Canvas, TRect R, TColor Color) {
    Canvas.Brush.Color = Color;
    Canvas.FillRect(R);
}

void DrawTransparentBitmap(TCanvas& Canvas, TBitmap& Bitmap, TColor BkColor, TRect R, bool CutToR) {
    const int w = CutToR ? std::min(Bitmap.Width(), R.Width()) : Bitmap.Width();
    const int h = CutToR ? std::min(Bitmap.Height(), R.Height()) : Bitmap.Height();
    if (w <= 0 || h <= 0) return;
    TCanvas& source = Bitmap.Canvas();
    const TColor key = source.Pixel(0, 0);
    // The key is replaced in a copy, so Bitmap itself stays unchanged.
    TBitmap copy(w, h);
    TCanvas& target = copy.Canvas();
    const TColor bk = ColorToRGB(BkColor);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const TColor p = source.Pixel(x, y);
            target.SetPixel(x, y, p == key ? bk : p);
        }
    Canvas.Draw(R.Left, R.Top, copy);
}

void DrawTransparentResBitmap(TCanvas& Canvas, TColor BkColor, TRect R, const QString& ResName) {
    TBitmap bitmap;
    // If the resource data does not load, nothing is drawn.
    if (bitmap.LoadFromData(LoadResourceData(ResName))) DrawTransparentBitmap(Canvas, bitmap, BkColor, R);
}
