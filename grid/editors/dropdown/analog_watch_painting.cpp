/*
 * Paints the watch in two layers: Paint rebuilds a bitmap of the face only when it is missing,
 * resized or marked stale, then copies it and draws the hands on top on every paint. The face
 * bitmap holds the background, border, tick marks, numbers and AM/PM box. Positions come from
 * polar, which turns an angle clockwise from twelve and a distance from the centre into a pixel,
 * and from GetWatchCenter, GetWatchRect and GetRadius. The drawing helpers set their own pen and
 * brush and put the pen width back to 1, so each step starts from a known state. The AM/PM roll is
 * drawn from rollStep_ and rollSteps_, which the roll timer advances.
 */
#include "grid/editors/dropdown/analog_watch.h"

#include "grid/editors/dropdown/dropdown_drawing.h"
#include "grid/editors/dropdown/dropdown_text.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/clip_scope.h"
#include "platform/system/date_time_text.h"

#include <cmath>
#include <vector>

// The face is drawn once into the cache; the hands are drawn over a copy of it.

namespace {

constexpr double Degree = M_PI / 180;

// Ties go to the even integer under the default rounding mode.
int roundHalfEven(double Value) { return static_cast<int>(std::nearbyint(Value)); }

// The point at Angle degrees clockwise from twelve o'clock and Distance from C.
TPoint polar(TPoint C, double Angle, double Distance) {
    // Screen Y grows downwards, hence the minus on the cosine. From 90,90 at 90 degrees and
    // distance 40 the result is 130,90; a negative distance points the opposite way, which gives
    // the hands their tails.
    return {C.X + roundHalfEven(Distance * std::sin(Angle * Degree)), C.Y - roundHalfEven(Distance * std::cos(Angle * Degree))};
}

TPoint shifted(TPoint P, int DX, int DY) { return {P.X + DX, P.Y + DY}; }

// A line with a pen of Width pixels.
void wideLine(TCanvas& Canvas, TPoint From, TPoint To, int Width, TColor Color) {
    Canvas.Pen.Color = Color;
    Canvas.Pen.Style = psSolid;
    Canvas.Pen.Width = std::max(1, Width);
    Canvas.MoveTo(From.X, From.Y);
    Canvas.LineTo(To.X, To.Y);
    // Reset so the next drawing does not inherit the wide pen.
    Canvas.Pen.Width = 1;
}

// A shape's outline with a pen of Width pixels centred on it.
void wideOutline(TCanvas& Canvas, const TRect& R, int Width, TColor Color, int Corner, bool Ellipse) {
    Canvas.Pen.Color = Color;
    Canvas.Pen.Style = psSolid;
    Canvas.Pen.Width = std::max(1, Width);
    Canvas.Brush.Style = bsClear;
    if (Ellipse) Canvas.Ellipse(R);
    else if (Corner > 0) Canvas.RoundRect(R, Corner, Corner);
    else {
        // The canvas keeps a rectangle's pen inside it: widened, the pen straddles the outline.
        const int half = Width / 2;
        Canvas.Rectangle(TRect{R.Left - half, R.Top - half, R.Right + half, R.Bottom + half});
    }
    Canvas.Pen.Width = 1;
    // Pen width and brush style are put back for later drawing.
    Canvas.Brush.Style = bsSolid;
}

void circle(TCanvas& Canvas, TPoint C, int Diameter) {
    // An odd diameter rounds up and to the left: diameter 5 at 90,90 spans 88 to 93.
    const int left = C.X - Diameter / 2, top = C.Y - Diameter / 2;
    Canvas.Ellipse(TRect{left, top, left + Diameter, top + Diameter});
}

}  // namespace

void TExWatch::Paint() {
    TCanvas& canvas = Canvas();
    const TRect client = ClientRect();
    // Rebuilt into a fresh bitmap only when none exists, the client size differs or faceChanged
    // marked it; hand-only repaints reuse it.
    if (!cache_ || cache_->Width() != client.Width() || cache_->Height() != client.Height() || faceDirty_) {
        cache_ = std::make_unique<TBitmap>(client.Width(), client.Height());
        PaintWatch(cache_->Canvas());
        faceDirty_ = false;
    }
    canvas.Draw(0, 0, *cache_);
    // Hands go on the window's canvas over the copy, never into the cache.
    DrawHands(canvas);
}

void TExWatch::PaintWatch(TCanvas& Canvas) {
    Canvas.Brush.Style = bsSolid;
    Canvas.Brush.Color = Color();
    // Each layer draws over the earlier ones, so this order decides what stays visible.
    Canvas.FillRect(ClientRect());
    DrawFace(Canvas, ClientRect());
    DrawTickMarks(Canvas);
    DrawNumbers(Canvas);
    DrawAMPM(Canvas);
}

void TExWatch::DrawFace(TCanvas& Canvas, const TRect& R) {
    const TWatchAppearance& a = appearance_;
    // A circle uses the square from GetWatchRect; every other shape fills the whole client
    // rectangle.
    const TRect F = a.Shape == wsCircle ? GetWatchRect() : R;
    {
        std::unique_ptr<TShapeClipScope> clip;
        // Reaches one pixel past the left and top and two past the right and bottom, so the
        // shape's edge is not cut off. The circle clip gets the area's full size as corners, the
        // rounded rectangle 20, and a plain rectangle has no clip.
        const TRect area{F.Left - 1, F.Top - 1, F.Right + 2, F.Bottom + 2};
        if (a.Shape == wsCircle) clip = std::make_unique<TShapeClipScope>(Canvas, area, area.Width(), area.Height());
        else if (a.Shape == wsRoundRect) clip = std::make_unique<TShapeClipScope>(Canvas, area, 20, 20);
        // Two colours give a gradient, radial when BackgroundGradient says so; one colour gives a
        // plain fill; with none, the control colour stays.
        if (a.BackgroundColor != clNone && a.BackgroundColorTo != clNone) {
            DrawGradient(Canvas, a.BackgroundColor, a.BackgroundColorTo, 80, F, a.BackgroundGradient == wgRadial);
        } else if (a.BackgroundColor != clNone) {
            Canvas.Brush.Style = bsSolid;
            Canvas.Brush.Color = a.BackgroundColor;
            Canvas.FillRect(F);
        }
        if (a.BorderColor != clNone && a.BorderWidth > 0) {
            // The circle's border goes on F; other shapes outline R, with the same 20 corner as
            // the clip for a rounded rectangle.
            if (a.Shape == wsCircle) wideOutline(Canvas, F, a.BorderWidth, a.BorderColor, 0, true);
            else wideOutline(Canvas, R, a.BorderWidth, a.BorderColor, a.Shape == wsRoundRect ? 20 : 0, false);
        }
    }
    // Drawn after the clip has ended, at R's top left corner.
    if (!a.Picture->Empty()) Canvas.DrawTransparent(R.Left, R.Top, *a.Picture);
}

void TExWatch::DrawTickMarks(TCanvas& Canvas) {
    const TWatchAppearance& a = appearance_;
    if (a.TickMarks == tmNone) return;
    const TPoint c = GetWatchCenter();
    // Marks end at the border's inner edge: radius 80 and border 4 give 78. The inner end lies
    // HourMarkLength in from there or, when that is 0, at 90 percent, 70.2.
    const double r0 = GetRadius() - a.BorderWidth / 2;
    const double ri = a.HourMarkLength > 0 ? r0 - a.HourMarkLength : r0 * 0.9;
    const auto mark = [&](double angle, double from, int width, TColor color, int dx, int dy) {
        wideLine(Canvas, shifted(polar(c, angle, from), dx, dy), shifted(polar(c, angle, r0), dx, dy), width, color);
    };
    // The four quarter marks are drawn for every setting except tmNone.
    for (int q = 0; q < 4; ++q) {
        const double angle = q * 90;
        if (a.HourMarkStyle == hmsQuartDblLine) {
            // Three and nine o'clock doubled above and below, six and twelve beside.
            const bool level = q % 2 == 1;
            for (int side : {-2, 2}) mark(angle, ri, a.HourMarkWidth, a.HourColor, level ? 0 : side, level ? side : 0);
        } else {
            mark(angle, ri, a.HourMarkWidth, a.HourColor, 0, 0);
        }
    }
    // tmAll and tmHours add the other eight hour marks, skipping the quarters already drawn.
    if (a.TickMarks == tmAll || a.TickMarks == tmHours)
        for (int hour = 1; hour < 12; ++hour)
            if (hour % 3 != 0) mark(hour * 30, ri, a.HourMarkWidth, a.HourColor, 0, 0);
    if (a.TickMarks != tmAll) return;
    // Minute marks are drawn only for tmAll, 6 degrees apart, skipping the 12 hour positions.
    const double rm = a.MinuteMarkLength > 0 ? r0 - a.MinuteMarkLength : r0 * 0.95;
    for (int minute = 0; minute < 60; ++minute)
        if (minute % 5 != 0) mark(minute * 6, rm, a.MinuteMarkWidth, a.MinuteColor, 0, 0);
}

void TExWatch::DrawNumbers(TCanvas& Canvas) {
    const TWatchAppearance& a = appearance_;
    // tmAll numbers 1 to 12, tmQuartHours only 3, 6, 9 and 12; other mark settings show none.
    if (!showNumbers_ || (a.TickMarks != tmAll && a.TickMarks != tmQuartHours)) return;
    const TPoint c = GetWatchCenter();
    const int r = GetRadius() - a.BorderWidth / 2;
    // Radius 78 without HourMarkLength: 7.8 rounds to 8, so m is 10 and f is 5, and numbers centre
    // 78 - 20 - 2 + 5 = 61 from the centre.
    const int m = a.HourMarkLength > 0 ? a.HourMarkLength : roundHalfEven(r - r * 0.9) + 2;
    const int f = m / 2;
    Canvas.Font.Assign(a.HourFont);
    Canvas.Brush.Style = bsClear;
    for (int i = 1; i <= 12; ++i) {
        if (a.TickMarks == tmQuartHours && i % 3 != 0) continue;
        const QString text = QString::number(i);
        const TSize size = GetTextSize(Canvas, text);
        // 10 and 11 sit further in, by 20 and 15 percent of the text height.
        const int d = i == 10 ? roundHalfEven(0.2 * size.cy) : i == 11 ? roundHalfEven(0.15 * size.cy) : 0;
        const double distance = r - 2 * m - 2 + f - d;
        const TPoint p = polar(c, i * 30, distance);
        Canvas.TextOut(p.X - size.cx / 2, p.Y - size.cy / 2, text);
    }
    Canvas.Brush.Style = bsSolid;
}

void TExWatch::DrawAMPM(TCanvas& Canvas) {
    const TWatchAppearance& a = appearance_;
    if (!showAMPM_) return;
    const TRect box = GetAMPMRect();
    Canvas.Font.Assign(a.AMPMFont);
    // Filled or framed only when one of the two colours is set; a missing colour clears that brush
    // or pen.
    if (a.AMPMColor != clNone || a.AMPMBorderColor != clNone) {
        Canvas.Brush.Style = a.AMPMColor == clNone ? bsClear : bsSolid;
        Canvas.Brush.Color = a.AMPMColor;
        Canvas.Pen.Style = a.AMPMBorderColor == clNone ? psClear : psSolid;
        Canvas.Pen.Color = a.AMPMBorderColor;
        Canvas.Pen.Width = 1;
        if (a.AMPMFrame == apRoundRect) Canvas.RoundRect(box, 5, 5);
        else Canvas.Rectangle(box);
        Canvas.Pen.Style = psSolid;
    }
    Canvas.Brush.Style = bsClear;
    if (rollSteps_ > 0) {
        // Rolling: the old text leaves and the new one comes in, a pixel per step.
        const TRect inner{box.Left + 1, box.Top + 1, box.Right - 1, box.Bottom - 1};
        // Clipped one pixel in from the box so the moving text never covers its border.
        TClipScope clip(Canvas, inner);
        // travel is the steps still to go. Towards PM with a 16-pixel box (14 steps), after 3
        // steps the old AM text is 3 pixels up and the new PM text 11 pixels down.
        const int travel = rollSteps_ - rollStep_;
        TRect oldText = box, newText = box;
        // The strip holds "AM" above "PM": towards PM the texts move up, towards AM down.
        const int dir = am_ ? -1 : 1;
        oldText.Top += -dir * (rollSteps_ - travel);
        oldText.Bottom = oldText.Top + box.Height();
        newText.Top += dir * travel;
        newText.Bottom = newText.Top + box.Height();
        Canvas.DrawText(am_ ? "PM" : "AM", oldText, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        Canvas.DrawText(am_ ? "AM" : "PM", newText, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    } else {
        TRect text = box;
        Canvas.DrawText(am_ ? "AM" : "PM", text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    Canvas.Brush.Style = bsSolid;
}

void TExWatch::DrawHands(TCanvas& Canvas) {
    const TWatchAppearance& a = appearance_;
    int h = 0, m = 0, s = 0, ms = 0;
    DecodeTime(GetWatchTime(), h, m, s, ms);
    if (settings_.Auto) {
        // Following the clock, the AM flag tracks the painted hour, raised as internal so no roll
        // starts.
        internalSet_ = true;
        SetAM(h < 12);
        internalSet_ = false;
    }
    const TPoint c = GetWatchCenter();
    const double r = GetRadius();
    // 30 degrees per hour plus half a degree per minute, and 6 per minute or second: 9:30 gives
    // 285 and 180, and 18:15 gives 187.5 and 90.
    const double hourAngle = (h % 12) * 30 + m * 0.5, minuteAngle = m * 6, secondAngle = s * 6;
    if (a.PointerStyle == psLine) {
        // Shadows go first, shifted and a little shorter, so the hands cover them; the minute hand
        // is drawn after the hour hand and lies on top.
        if (a.HourPointerShadow != clNone)
            wideLine(Canvas, shifted(polar(c, hourAngle, -0.1 * r), -1, 3), shifted(polar(c, hourAngle, 0.46 * r), -1, 3),
                     a.HourPointerSize, a.HourPointerShadow);
        if (a.MinutePointerShadow != clNone)
            wideLine(Canvas, shifted(polar(c, minuteAngle, -0.1 * r), 0, 3), shifted(polar(c, minuteAngle, 0.65 * r), 0, 3),
                     a.MinutePointerSize, a.MinutePointerShadow);
        wideLine(Canvas, polar(c, hourAngle, -0.1 * r), polar(c, hourAngle, 0.5 * r), a.HourPointerSize, a.HourPointer);
        wideLine(Canvas, polar(c, minuteAngle, -0.1 * r), polar(c, minuteAngle, 0.7 * r), a.MinutePointerSize, a.MinutePointer);
    } else if (a.PointerStyle == psPointer) {
        const auto pointer = [&](double angle, double length, TColor color, int dx, int dy) {
            if (color == clNone) return;
            Canvas.Pen.Color = color;
            Canvas.Pen.Width = 1;
            Canvas.Brush.Style = bsSolid;
            Canvas.Brush.Color = color;
            // A four-point diamond: the tail a tenth of the radius behind the centre, the sides a
            // twentieth of the radius out at right angles, and the tip at length times the radius.
            Canvas.Polygon({shifted(polar(c, angle, -0.1 * r), dx, dy), shifted(polar(c, angle + 90, 0.05 * r), dx, dy),
                            shifted(polar(c, angle, length * r), dx, dy), shifted(polar(c, angle - 90, 0.05 * r), dx, dy)});
        };
        // Each shadow, shifted 1 right and 3 down, goes under its hand; a clNone colour skips that
        // shape.
        pointer(hourAngle, 0.5, a.HourPointerShadow, 1, 3);
        pointer(hourAngle, 0.5, a.HourPointer, 0, 0);
        pointer(minuteAngle, 0.7, a.MinutePointerShadow, 1, 3);
        pointer(minuteAngle, 0.7, a.MinutePointer, 0, 0);
    }
    // Shown only while following the clock with seconds on, from a fifth of the radius behind the
    // centre to nine tenths out.
    if ((a.PointerStyle == psLine || a.PointerStyle == psPointer) && settings_.Auto && settings_.Second)
        wideLine(Canvas, polar(c, secondAngle, -0.2 * r), polar(c, secondAngle, 0.9 * r), a.SecondPointerSize, a.SecondPointer);
    // Drawn last so it covers the point where the hands meet.
    drawCenterPoint(Canvas);
}

void TExWatch::drawCenterPoint(TCanvas& Canvas) {
    const TWatchAppearance& a = appearance_;
    const int size = a.CenterPointSize;
    if (size <= 0) return;
    const TPoint c = GetWatchCenter();
    if (a.CenterPointColor != clNone) {
        Canvas.Pen.Color = a.CenterPointColor;
        Canvas.Pen.Width = 1;
        Canvas.Brush.Style = bsSolid;
        Canvas.Brush.Color = a.CenterPointColor;
        circle(Canvas, c, size);
    }
    int w = 0;
    if (a.CenterPointOuterBorderColor != clNone) {
        // The outer ring's pen is a fifth of the size, and the inner ring sits on a circle smaller
        // by that width, with a pen a tenth of the size. Size 10 gives an outer pen of 2 and an
        // inner ring 8 wide with pen 1.
        w = roundHalfEven(size * 0.2);
        wideOutline(Canvas, {c.X - size / 2, c.Y - size / 2, c.X - size / 2 + size, c.Y - size / 2 + size},
                    std::max(1, w), a.CenterPointOuterBorderColor, 0, true);
    }
    if (a.CenterPointBorderColor != clNone) {
        const int inner = size - w;
        wideOutline(Canvas, {c.X - inner / 2, c.Y - inner / 2, c.X - inner / 2 + inner, c.Y - inner / 2 + inner},
                    std::max(1, roundHalfEven(size * 0.1)), a.CenterPointBorderColor, 0, true);
    }
    Canvas.Brush.Style = bsSolid;
}
