/*
 * Paints a button face in one of several styles from a description of its state, in two passes:
 * LayoutLbButtonFace turns the face into a layout (pressed state, face colour, glyph cell, trimmed
 * caption and where caption and glyph go), then DrawLbButtonFace paints background, edges,
 * caption, glyph and an optional drop-down arrow from that layout. Glyphs come from a strip of
 * equal cells picked by state and are copied with the colour of the cell's bottom-left pixel left
 * out. The layout step sets the canvas font before measuring, so the caption is drawn with the
 * font it was measured in.
 */
#include "common/buttons/lb_button_painter.h"

#include "platform/graphics/canvas.h"
#include "platform/graphics/text_extent.h"
#include "platform/graphics/graphic.h"
#include "platform/system/resources.h"

#include <algorithm>

namespace {

// Any alignment other than left or right justify is drawn centred.
unsigned alignmentFormat(TAlignment alignment) {
    switch (alignment) {
    case taLeftJustify: return DT_LEFT;
    case taRightJustify: return DT_RIGHT;
    default: return DT_CENTER;
    }
}

// The drop-down arrow, loaded once.
const TBitmap& dropDownArrow() {
    static TBitmap arrow;
    // The local static is initialised on the first call only, so the resource is loaded once; the
    // result of the load is not checked.
    static const bool loaded = arrow.LoadFromData(LoadResourceData("LBARROW"));
    (void)loaded;
    return arrow;
}

// Draws a polyline with a solid pen; points must not be empty, since the first one is dereferenced
// unconditionally.
void line(TCanvas& canvas, TColor color, std::initializer_list<TPoint> points) {
    canvas.Pen.Color = color;
    canvas.Pen.Style = psSolid;
    auto p = points.begin();
    canvas.MoveTo(p->X, p->Y);
    for (++p; p != points.end(); ++p) canvas.LineTo(p->X, p->Y);
}

// Leaves the canvas brush solid in the given colour.
void fill(TCanvas& canvas, const TRect& r, TColor color) {
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = color;
    canvas.FillRect(r);
}

void drawBackground(TCanvas& canvas, const TLbButtonFace& face, const TLbButtonFaceLayout& layout) {
    const int w = face.Width, h = face.Height;
    switch (face.Style) {
    case bsShape:
        fill(canvas, Rect(0, 0, w, h), LbTransparentColor);
        break;
    case bsNormal:
    case bsEncarta:
    case bsOld:
        fill(canvas, Rect(0, 0, w, h), layout.FaceColor);
        break;
    case bsModern:
        // Two gradients inside a 2-pixel margin: light to face colour down to a quarter of the
        // height, then back to light; when pressed, Offset moves the meeting line down one pixel.
        FillGradient(canvas, face.LightColor, layout.FaceColor, 2, 2, w - 2, h / 4 + layout.Offset);
        FillGradient(canvas, layout.FaceColor, face.LightColor, 2, h / 4 + layout.Offset, w - 2, h - 1);
        break;
    case bsQuicken:
        // The caller has filled the image with the transparent colour.
        break;
    }
}

void drawEdges(TCanvas& canvas, const TLbButtonFace& face, const TLbButtonFaceLayout& layout) {
    const int w = face.Width, h = face.Height;
    const bool down = layout.Down;
    // Flat faces show edges only while enabled and hot or pressed; the modern and Quicken styles
    // draw their outline regardless.
    const bool edges = !face.Flat || (face.Enabled && (face.Hot || down));
    canvas.Brush.Style = bsClear;
    switch (face.Style) {
    case bsNormal:
    case bsEncarta:
        if (!edges) return;
        // Light on top and left, shadow on bottom and right, swapped when pressed so the face
        // looks sunk.
        line(canvas, down ? face.ShadowColor : face.LightColor, {{0, h - 1}, {0, 0}, {w - 1, 0}});
        line(canvas, down ? face.LightColor : face.ShadowColor, {{w - 1, 0}, {w - 1, h - 1}, {0, h - 1}});
        return;
    case bsOld:
        if (!edges) return;
        // An inner shadow line inside the outer edge: along the top-left when pressed, along the
        // bottom-right otherwise.
        if (down) line(canvas, face.ShadowColor, {{1, h - 3}, {1, 1}, {w - 2, 1}});
        else line(canvas, face.ShadowColor, {{w - 2, 0}, {w - 2, h - 2}, {0, h - 2}});
        line(canvas, down ? cl3DDkShadow : face.LightColor, {{0, h - 1}, {0, 0}, {w - 1, 0}});
        line(canvas, down ? face.LightColor : cl3DDkShadow, {{w - 1, 0}, {w - 1, h - 1}, {-1, h - 1}});
        return;
    case bsModern:
        canvas.Pen.Style = psSolid;
        canvas.Pen.Color = down ? face.ShadowColor : layout.FaceColor;
        // With a clear brush only the outlines are drawn: an inner rectangle in face colour
        // (shadow when pressed), then a rounded outer border.
        canvas.Rectangle(1, 1, w - 1, h - 1);
        canvas.Pen.Color = face.ShadowColor;
        canvas.RoundRect(Rect(0, 0, w, h), 6, 6);
        return;
    case bsQuicken:
        canvas.Pen.Style = psClear;
        canvas.Brush.Style = bsSolid;
        canvas.Brush.Color = layout.FaceColor;
        // Pen cleared so the rounded body is filled with no outline; the flat shadow lines top and
        // bottom stop 4 pixels short of each corner.
        canvas.RoundRect(Rect(0, 1, w, h), 4, 4);
        canvas.Brush.Style = bsClear;
        line(canvas, face.ShadowColor, {{4, 0}, {w - 5, 0}});
        line(canvas, face.ShadowColor, {{4, h - 1}, {w - 5, h - 1}});
        return;
    case bsShape:
        return;
    }
}

void drawCaption(TCanvas& canvas, const TLbButtonFaceLayout& layout) {
    if (layout.Caption.isEmpty()) return;
    // A local copy is handed to DrawText, so the layout's rectangle stays as computed.
    TRect r = layout.CaptionRect;
    canvas.Brush.Style = bsClear;
    canvas.DrawText(layout.Caption, r, layout.CaptionFormat);
}

void drawGlyph(TCanvas& canvas, const TLbButtonFace& face, const TLbButtonFaceLayout& layout) {
    if (!face.Glyph || layout.CellWidth <= 0) return;
    // Cells lie side by side in the strip, so cell k starts at k times the cell width.
    DrawGlyphCell(canvas, *face.Glyph, layout.GlyphPos.X, layout.GlyphPos.Y, layout.GlyphCell * layout.CellWidth, 0,
                  layout.CellWidth, layout.GlyphHeight);
}

// Example with width 100, cell 16, text width 40, no offset, centred: glyph left gives
// (100-16)/2-20 = 22, glyph right 42+20 = 62, so glyph and caption sit together around the middle.
int glyphLeft(const TLbButtonFace& face, int cw, int tw, int off) {
    const int w = face.Width;
    const bool leftish = face.WordWrap || face.Alignment == taLeftJustify;
    switch (face.Layout) {
    case blGlyphLeft:
        if (leftish) return off + 4;
        if (face.Alignment == taRightJustify) return w - 4 - cw - tw + off;
        return (w - cw) / 2 + off - tw / 2;
    case blGlyphRight:
        if (leftish) return off + 4 + tw;
        if (face.Alignment == taRightJustify) return w - 4 - cw + off;
        return (w - cw) / 2 + off + tw / 2;
    default:
        if (face.Alignment == taLeftJustify) return off + 4;
        if (face.Alignment == taRightJustify) return w - cw - 4 + off;
        return (w - cw) / 2 + off;
    }
}

}  // namespace

TColor BlendHotTrackColor(TColor Color, TColor HotTrackColor, int HotTrackStep) {
    const TColor c = ColorToRGB(Color), h = ColorToRGB(HotTrackColor);
    const double t = HotTrackStep / 8.0;
    // Linear blend with t = step/8: step 0 keeps Color, step 8 gives HotTrackColor, step 4 turns
    // channels 0 and 200 into 100.
    auto mix = [t](int from, int to) { return static_cast<int>(from * (1 - t) + to * t); };
    return RGB(mix(GetRValue(c), GetRValue(h)), mix(GetGValue(c), GetGValue(h)), mix(GetBValue(c), GetBValue(h)));
}

void FillGradient(TCanvas& Canvas, TColor FromColor, TColor ToColor, int Left, int Top, int Right, int Bottom) {
    const TColor from = ColorToRGB(FromColor), to = ColorToRGB(ToColor);
    const int span = Bottom - Top;
    // Band tops fall span/31 apart after rounding, so a height of span/31+1 covers the widest gap
    // and leaves no unpainted rows; each band is clipped at Bottom.
    const int bandHeight = span / 31 + 1;
    double r = GetRValue(from), g = GetGValue(from), b = GetBValue(from);
    // 32 bands with 31 steps between them, so the last band reaches ToColor.
    const double dr = (GetRValue(to) - r) / 31, dg = (GetGValue(to) - g) / 31, db = (GetBValue(to) - b) / 31;
    const TPenStyle pen = Canvas.Pen.Style;
    // Pen cleared while filling and restored afterwards so the caller's pen style is kept.
    Canvas.Pen.Style = psClear;
    for (int i = 0; i <= 31; ++i) {
        const int top = Top + i * span / 31;
        fill(Canvas, Rect(Left, top, Right, std::min(top + bandHeight, Bottom)),
             RGB(static_cast<int>(r), static_cast<int>(g), static_cast<int>(b)));
        r += dr;
        g += dg;
        b += db;
    }
    Canvas.Pen.Style = pen;
}

void DrawTransparent(TCanvas& Canvas, int X, int Y, TBitmap& Image, TColor Transparent) {
    const TColor key = ColorToRGB(Transparent);
    TCanvas& source = Image.Canvas();
    // The brush is saved and put back because every fill below changes it.
    const TBrush brush = Canvas.Brush;
    // One fill per run of equal colour: a face is mostly runs.
    for (int y = 0; y < Image.Height(); ++y) {
        int x = 0;
        while (x < Image.Width()) {
            const TColor c = source.Pixel(x, y);
            int end = x + 1;
            while (end < Image.Width() && source.Pixel(end, y) == c) ++end;
            if (c != key) fill(Canvas, Rect(X + x, Y + y, X + end, Y + y + 1), c);
            x = end;
        }
    }
    Canvas.Brush = brush;
}

void DrawGlyphCell(TCanvas& Canvas, const TBitmap& Glyph, int X, int Y, int SourceX, int SourceY, int CellWidth,
                   int CellHeight) {
    if (Glyph.Empty() || CellWidth <= 0 || CellHeight <= 0) return;
    TBitmap cell(CellWidth, CellHeight);
    TCanvas& c = cell.Canvas();
    c.Draw(0, 0, Glyph);
    // Drawing the strip shifted left by SourceX brings the wanted cell to the cell bitmap's
    // origin.
    c.Draw(-SourceX, -SourceY, Glyph);
    // The cell's bottom-left pixel is taken as the transparent colour.
    DrawTransparent(Canvas, X, Y, cell, c.Pixel(0, CellHeight - 1));
}

TLbButtonFaceLayout LayoutLbButtonFace(TCanvas& Canvas, const TLbButtonFace& Face) {
    TLbButtonFaceLayout L;
    const int w = Face.Width, h = Face.Height;
    L.Down = Face.Down && Face.Enabled;
    // Pressed faces shift by one pixel, except Encarta, which shows a bold caption instead.
    L.Offset = L.Down && Face.Style != bsEncarta ? 1 : 0;
    const int off = L.Offset;
    L.FaceColor = Face.Color;
    if (Face.Enabled && Face.HotTrackColor != clNone)
        L.FaceColor = BlendHotTrackColor(Face.Color, Face.HotTrackColor, Face.HotTrackStep);
    // The pressed colour overrides the hot-track blend because it is applied after it.
    if (L.Down && Face.ColorWhenDown != clNone) L.FaceColor = Face.ColorWhenDown;

    // A strip without cells draws nothing and takes no room.
    const int n = Face.NumGlyphs;
    // The strip is split into NumGlyphs equal cells: a 64-wide strip with 4 cells gives 16-pixel
    // cells.
    L.CellWidth = Face.Glyph && n > 0 ? Face.Glyph->Width() / n : 0;
    L.GlyphHeight = L.CellWidth > 0 ? Face.Glyph->Height() : 0;
    const int cw = L.CellWidth, gh = L.GlyphHeight;
    if (!Face.Enabled) {
        L.GlyphCell = 1;
    } else {
        L.GlyphCell = 0;
        if (Face.Hot && n > 3) L.GlyphCell = 3;
        // Checked after the hot case, so a pressed face shows cell 2 even while hot.
        if (L.Down && n > 2) L.GlyphCell = 2;
    }

    const bool sideGlyph = Face.Style != bsShape && (Face.Layout == blGlyphLeft || Face.Layout == blGlyphRight);
    // Room for the caption: 4 pixels each side, less the cell and a 4-pixel gap for a side glyph;
    // width 100 and cell 16 leave 72, never below 0.
    const int maxW = std::max(0, w - 8 - (sideGlyph && cw > 0 ? cw + 4 : 0));
    Canvas.Font.Assign(Face.Font);
    if (Face.Style == bsEncarta && L.Down) Canvas.Font.SetStyle(Canvas.Font.Style() | fsBold);
    L.CaptionFormat = DT_WORDBREAK | alignmentFormat(Face.Alignment);

    L.Caption = Face.Caption;
    if (!Face.WordWrap)
        while (!L.Caption.isEmpty() && TextExtentAsDrawn(Canvas, L.Caption, L.CaptionFormat).cx > maxW) L.Caption.chop(1);
    if (!L.Caption.isEmpty()) {
        TRect r = Rect(0, 0, maxW, 0);
        // DT_CALCRECT only measures, giving the wrapped height at width maxW.
        Canvas.DrawText(L.Caption, r, L.CaptionFormat | DT_CALCRECT);
        L.TextHeight = r.Height();
        L.TextWidth = r.Width() + 4;
    }
    const int th = L.TextHeight, tw = L.TextWidth;

    if (Face.Style == bsShape) {
        L.CaptionFormat = DT_WORDBREAK | DT_CENTER;
        L.CaptionRect = Rect(off, (h - th) / 2 + off, w, h);
        L.GlyphPos = {(w - cw) / 2, (h - gh) / 2};
        return L;
    }
    // Height of glyph and caption stacked, with a 4-pixel gap when there is a glyph, used to
    // centre the pair vertically.
    const int total = th + (gh > 0 ? gh + 4 : 0);
    int captionTop = 0, glyphTop = 0;
    switch (Face.Layout) {
    case blGlyphLeft:
    case blGlyphRight:
        captionTop = (h - th) / 2 + off;
        glyphTop = (h - gh) / 2 + off;
        break;
    case blGlyphTop:
        glyphTop = (h - total) / 2 + off;
        captionTop = glyphTop + gh;
        break;
    case blGlyphBottom:
        captionTop = (h - total) / 2 + off;
        glyphTop = captionTop + th;
        break;
    }
    const int captionLeft = off + 4 + (Face.Layout == blGlyphLeft && cw > 0 ? cw + 4 : 0);
    L.CaptionRect = Rect(captionLeft, captionTop, captionLeft + maxW, captionTop + th);
    L.GlyphPos = {glyphLeft(Face, cw, tw, off), glyphTop};
    return L;
}

void DrawLbButtonFace(TCanvas& Canvas, const TLbButtonFace& Face) {
    const TLbButtonFaceLayout layout = LayoutLbButtonFace(Canvas, Face);
    drawBackground(Canvas, Face, layout);
    drawEdges(Canvas, Face, layout);
    // Shape faces paint the caption over the glyph, the other styles paint the glyph over the
    // caption.
    if (Face.Style == bsShape) {
        drawGlyph(Canvas, Face, layout);
        drawCaption(Canvas, layout);
    } else {
        if (!Face.Enabled) Canvas.Font.SetColor(clGray);
        drawCaption(Canvas, layout);
        drawGlyph(Canvas, Face, layout);
    }
    if (Face.HasPopupMenu) {
        const TBitmap& arrow = dropDownArrow();
        // The arrow sits 11 pixels in from the right edge, near the vertical middle.
        DrawGlyphCell(Canvas, arrow, Face.Width - 11, Face.Height / 2 - 1, 0, 0, arrow.Width(), arrow.Height());
    }
}
