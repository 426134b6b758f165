// The 3D edges that the classic, button-like and soft looks give fixed cells.
#include "grid/stringgrid/paint/cell_painter.h"

#include "grid/foundation/color_routines.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/frame_control.h"

namespace {
void line(TCanvas& Canvas, int X1, int Y1, int X2, int Y2) {
    Canvas.MoveTo(X1, Y1);
    Canvas.LineTo(X2, Y2);
}
}  // namespace

// The edges grow the working rectangle as they go: the decoration, the draw events and the focus
// frame painted after them take the grown one.
void TCellPainter::drawLookEdges() {
    // The pen is saved here and restored at the end, so the colours and width set by each look do
    // not reach the steps painted after the edges.
    const TPen saved = canvas.Pen;
    canvas.Pen.Width = 1;
    const bool horzLines = g.Options() & goFixedHorzLine, vertLines = g.Options() & goFixedVertLine;
    // The shade is half the fixed colour; it is used for the dark bottom and right lines.
    const TColor shade = HalveColor(g.FixedColor());
    switch (g.Look) {
    case glClassic: {
        // Classic moves Left and Top in by one and Bottom out by one: {10,20,60,40} becomes
        // {11,21,60,41}.
        Rect = {Rect.Left + 1, Rect.Top + 1, Rect.Right, Rect.Bottom + 1};
        const TRect r = Rect;
        // The edge is reset from r before each DrawEdge, so every edge starts from the same grown
        // rectangle.
        TRect edge = r;
        DrawEdge(canvas, edge, BDR_RAISEDINNER, BF_LEFT);
        edge = r;
        DrawEdge(canvas, edge, BDR_RAISEDINNER, BF_TOP);
        edge = r;
        DrawEdge(canvas, edge, BDR_RAISEDINNER | BDR_RAISEDOUTER, BF_RIGHT | BF_BOTTOM);
        // The black line runs down the right side and then along the bottom, ending one pixel left
        // of r.
        canvas.Pen.Color = clBlack;
        canvas.MoveTo(r.Right - 1, r.Top);
        canvas.LineTo(r.Right - 1, r.Bottom - 1);
        canvas.LineTo(r.Left - 1, r.Bottom - 1);
        break;
    }
    case glDUD:
    case glXP: {
        // These looks grow only the bottom. They always get the white top-left highlight, and get
        // the shaded bottom line only with goFixedHorzLine.
        ++Rect.Bottom;
        const TRect r = Rect;
        if (horzLines) {
            canvas.Pen.Color = shade;
            line(canvas, r.Left, r.Bottom - 1, r.Right - 1, r.Bottom - 1);
        }
        canvas.Pen.Color = clWhite;
        canvas.MoveTo(r.Right - 2, r.Top + 1);
        canvas.LineTo(r.Left + 1, r.Top + 1);
        canvas.LineTo(r.Left + 1, r.Bottom - 1);
        break;
    }
    case glSoft: {
        // Soft grows Right and Bottom by one. Its lines depend on the options: horizontal lines
        // give a shaded bottom and a white top-left, and vertical lines give a shaded line at
        // Right-2 beside a white one at Right-1.
        Rect = {Rect.Left, Rect.Top, Rect.Right + 1, Rect.Bottom + 1};
        const TRect r = Rect;
        if (horzLines) {
            canvas.Pen.Color = shade;
            line(canvas, r.Left, r.Bottom - 1, r.Right - 1, r.Bottom - 1);
            canvas.Pen.Color = clWhite;
            canvas.MoveTo(r.Right, r.Top + 1);
            canvas.LineTo(r.Left + 1, r.Top + 1);
            canvas.LineTo(r.Left + 1, r.Bottom - 1);
        }
        if (vertLines) {
            canvas.Pen.Color = shade;
            line(canvas, r.Right - 2, r.Top, r.Right - 2, r.Bottom - 1);
            canvas.Pen.Color = clWhite;
            line(canvas, r.Right - 1, r.Top, r.Right - 1, r.Bottom - 1);
        }
        break;
    }
    // Other looks draw nothing and keep Rect as it was.
    default: break;
    }
    canvas.Pen = saved;
}
