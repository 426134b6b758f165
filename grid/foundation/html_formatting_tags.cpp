/*
 * Applies each markup tag to the canvas, the call's shared state and the current pass.
 * ProcessHTMLTag sends closing tags to closingTag and all others to openingTag, which pick the
 * effect from the first letter of the name and sometimes the next. An opening tag saves the brush,
 * font colour or orientation in a field of the call for its closing tag to restore, so a second
 * opening before the close overwrites it. Line breaks, indents and list levels change in every
 * pass, while most painting happens only when p.Draws.
 */
#include "grid/foundation/html_layout.h"

#include "grid/foundation/html_colors.h"
#include "grid/foundation/html_markup.h"
#include "grid/foundation/html_picture.h"
#include "platform/graphics/clip_scope.h"
#include "platform/graphics/text_line.h"
#include "platform/system/regional.h"

#include <algorithm>

namespace {

// The character at i of the tag, upper-cased; none past its end.
QChar at(QStringView tag, qsizetype i) { return i < tag.size() ? tag[i].toUpper() : QChar(); }

void setStyle(TCanvas& canvas, TFontStyle style, bool on) {
    const TFontStyles styles = canvas.Font.Style();
    canvas.Font.SetStyle(on ? styles | style : styles & ~style);
}

// A colour value of FONT: "#RRGGBB", else a colour name.
TColor fontColor(const QString& value) {
    return !value.isEmpty() && value[0] == '#' ? HexToColor(value) : ColorNameToColor(value.toLower());
}

// The size a FONT tag's SIZE asks for, in points: 1 to 5 are the steps of the markup, other
// numbers points themselves (0 the platform's default). Sizes past any use are held at 1000.
int fontPoints(int size) {
    // SIZE="3" gives 12 points, SIZE="24" gives 24, and SIZE="5000" is held at 1000.
    switch (size) {
    case 1: return 8;
    case 2: return 10;
    case 3: return 12;
    case 4: return 14;
    case 5: return 16;
    default: return std::min(size, 1000);
    }
}

// Fills r with the colour, the pen in it too; the pen colour comes back after.
void fillWithPen(TCanvas& canvas, const TRect& r, TColor color) {
    const TColor penColor = canvas.Pen.Color;
    canvas.Pen.Color = color;
    canvas.Rectangle(r);
    canvas.Pen.Color = penColor;
}

void lineBreak(THTMLPass& p) { p.LineBreak = true; }

void font(THTMLCall& call, THTMLPass& p, QStringView tag) {
    TCanvas& canvas = call.Canvas;
    // Attributes are read from an upper-cased copy, so a FACE name arrives upper-cased and colour
    // names are lowered again in fontColor.
    const QString upper = tag.toString().toUpper();
    if (HasHTMLAttribute(upper, QLatin1StringView("FACE"))) canvas.Font.SetName(HTMLAttributeText(upper, QLatin1StringView("FACE")));
    // With the space, so that BGCOLOR is not taken for it.
    if (HasHTMLAttribute(upper, QLatin1StringView(" COLOR")) && !call.O.KeepColours)
        canvas.Font.SetColor(fontColor(HTMLAttribute(upper, QLatin1StringView(" COLOR"))));
    // The brush in use before a BGCOLOR is kept in FontSavedBrush for closeFont, and only in the
    // drawing pass.
    if (HasHTMLAttribute(upper, QLatin1StringView("BGCOLOR")) && p.Draws && !call.O.KeepColours) {
        call.FontSavedBrush = call.Brush;
        call.SetBrush(fontColor(HTMLAttribute(upper, QLatin1StringView("BGCOLOR"))));
    }
    const int size = HTMLFontSize(upper);
    if (size >= 0) canvas.Font.SetSize(fontPoints(size));
}

void closeFont(THTMLCall& call, THTMLPass& p) {
    TCanvas& canvas = call.Canvas;
    // Closing any FONT resets the name and height to the base font, not to what an outer FONT set.
    // Colour and brush come back only when drawing and colours are not kept.
    canvas.Font.SetName(call.BaseFont.Name());
    canvas.Font.SetHeight(call.BaseFont.Height());
    if (p.Draws && !call.O.KeepColours) {
        canvas.Font.SetColor(call.BaseFont.Color());
        call.SetBrush(call.FontSavedBrush);
    }
}

void body(THTMLCall& call, THTMLPass& p, QStringView tag) {
    if (!p.Draws) return;
    TCanvas& canvas = call.Canvas;
    const QString upper = tag.toString().toUpper();
    if (HasHTMLAttribute(upper, QLatin1StringView("BACKGROUND"))) {
        THTMLPicture* picture = FindHTMLPicture(call, HTMLAttributeText(upper, QLatin1StringView("BACKGROUND")));
        const int w = picture ? picture->Width() : 0, h = picture ? picture->Height() : 0;
        // The picture is tiled from the rectangle's top left and clipped to it; a width and height
        // above zero keep both loops advancing.
        if (picture && !picture->Empty() && w > 0 && h > 0) {
            const TClipScope clip(canvas, call.Rect);
            for (int y = call.Rect.Top; y < call.Rect.Bottom; y += h)
                for (int x = call.Rect.Left; x < call.Rect.Right; x += w) picture->Draw(canvas, {x, y, x + w, y + h});
        }
    }
    if (HasHTMLAttribute(upper, QLatin1StringView("BGCOLOR"))) {
        const QString value = HTMLAttribute(upper, QLatin1StringView("BGCOLOR"));
        TColor color = clNone;
        // The value is upper-cased, so clRed arrives as CLRED, is found by its CL and lowered for
        // the lookup. A hex value is read from its '#' on, and anything else leaves clNone and
        // returns.
        if (value.contains(QLatin1StringView("CL"))) color = ColorNameToColor(value.toLower());
        else if (value.contains('#')) color = HexToColor(value.mid(value.indexOf('#')));
        if (color == clNone) return;
        call.SetBrush(color);
        // FontSavedBrush takes the body colour too, so closing a FONT that had no BGCOLOR brings
        // this colour back.
        call.FontSavedBrush = color;
        fillWithPen(canvas, call.Rect, color);
    }
}

void hilight(THTMLCall& call, THTMLPass& p) {
    if (!p.Draws) return;
    call.HiSavedFontColor = call.Canvas.Font.Color();
    call.HiSavedBrush = call.Brush;
    call.SetBrush(HilightBackColor());
    call.Canvas.Font.SetColor(HilightTextColor());
}

void closeHilight(THTMLCall& call, THTMLPass& p) {
    if (!p.Draws) return;
    call.Canvas.Font.SetColor(call.HiSavedFontColor);
    call.SetBrush(call.HiSavedBrush);
}

void horizontalRule(THTMLCall& call, THTMLPass& p) {
    // The line breaks in every pass; the rule itself is drawn one pixel below the text bottom,
    // across the line's rectangle.
    lineBreak(p);
    if (!p.Draws) return;
    TCanvas& canvas = call.Canvas;
    const TColor penColor = canvas.Pen.Color;
    canvas.Pen.Color = clBlack;
    canvas.Pen.Width = 1;
    canvas.MoveTo(p.LineRect.Left, p.TextBottom + 1);
    canvas.LineTo(p.LineRect.Right, p.TextBottom + 1);
    canvas.Pen.Color = penColor;
}

// Measured from the left edge of the whole text's rectangle, wherever the line was aligned.
void indent(const THTMLCall& call, THTMLPass& p, QStringView tag) {
    int n = 0;
    // X only moves the pen forward. With p.X at 25, X="40" puts the run at Rect.Left + 40, while
    // X="10" or a non-number changes nothing.
    if (!TryStrToInt(HTMLAttribute(tag, QLatin1StringView("X")), n) || n <= p.X) return;
    n = std::min(n, MaxMarkupPixels);
    p.X = n;
    p.Run.Left = AddPixels(call.Rect.Left, n);
}

// A list item: indented by its level, with a bullet in the 12 pixels before its text. A second
// item on the line starts the next one, its indent still counted in the width of this one.
void listItem(THTMLCall& call, THTMLPass& p) {
    const int level = call.S.ListLevel * 12;
    p.X = AddPixels(p.X, level);
    if (p.ListItemMet && p.Decides) {
        p.LineFull = true;
        return;
    }
    p.ListItemMet = true;
    // The bullet sits 12 pixels left of the text: Run.Left moves by level - 12 now and by 12 after
    // drawing, 24 in all for level 2.
    p.Run.Left = AddPixels(p.Run.Left, level - 12);
    if (p.Draws) {
        TCanvas& canvas = call.Canvas;
        const QString name = canvas.Font.Name();
        canvas.Font.SetName(QStringLiteral("Symbol"));
        TRect r = p.Run;
        // Odd levels draw character 0x00B7 and even ones an 'o', in the Symbol font, and the font
        // name is restored right after.
        DrawTextLine(canvas, call.S.ListLevel % 2 ? QString(QChar(0x00B7)) : QStringLiteral("o"), r, 0);
        canvas.Font.SetName(name);
    }
    p.Run.Left = AddPixels(p.Run.Left, 12);
}

void paragraph(THTMLCall& call, THTMLPass& p, QStringView tag) {
    const QString upper = tag.toString().toUpper();
    if (HasHTMLAttribute(upper, QLatin1StringView("ALIGN"))) {
        const QString value = HTMLAttribute(upper, QLatin1StringView("ALIGN"));
        // Later checks win: a value holding both RIGHT and CENTER centres the paragraph, and one
        // holding LEFT and RIGHT aligns it left.
        if (value.contains(QLatin1StringView("RIGHT"))) call.Align = THTMLAlign::Right;
        if (value.contains(QLatin1StringView("LEFT"))) call.Align = THTMLAlign::Left;
        if (value.contains(QLatin1StringView("CENTER"))) call.Align = THTMLAlign::Center;
    }
    if (HasHTMLAttribute(upper, QLatin1StringView("INDENT")))
        call.Indent = std::min(LeadingNumber(HTMLAttribute(upper, QLatin1StringView("INDENT"))), MaxMarkupPixels);
    if (HasHTMLAttribute(upper, QLatin1StringView("BGCOLOR")) && p.Draws) {
        const QString value = HTMLAttribute(upper, QLatin1StringView("BGCOLOR"));
        // An empty value gives clNone, and the brush is still set to it but nothing is filled.
        // Otherwise the fill spans the whole text width for the current line only.
        const TColor color = value.startsWith('#') ? HexToColor(value) : value.isEmpty() ? clNone : ColorNameToColor(value.toLower());
        call.ParagraphBackground = true;
        call.ParagraphSavedBrush = call.Brush;
        call.SetBrush(color);
        if (color != clNone) fillWithPen(call.Canvas, {call.Rect.Left, p.LineRect.Top, call.Rect.Right, p.LineRect.Bottom}, color);
    }
}

void closeParagraph(THTMLCall& call, THTMLPass& p) {
    // The paragraph ends its line in every pass; the brush and the background flag are restored
    // only when drawing.
    lineBreak(p);
    if (!p.Draws) return;
    call.SetBrush(call.ParagraphSavedBrush);
    call.ParagraphBackground = false;
}

// The following runs turned by the angle of attribute "a", in degrees.
void rotate(THTMLCall& call, QStringView tag) {
    TFont& font = call.Canvas.Font;
    call.RememberedOrientation = font.Orientation();
    // Orientation is in tenths of a degree: a="45" gives 450, and a="400" wraps to 40 degrees,
    // which is 400.
    font.SetOrientation(LeadingNumber(HTMLAttribute(tag, QLatin1StringView("A"))) % 360 * 10);
}

void openingTag(THTMLCall& call, THTMLLine& line, THTMLPass& p, QStringView tag) {
    TCanvas& canvas = call.Canvas;
    // at() upper-cases and gives a null character past the end, so "<br>" reads as 'B' then 'R',
    // and a tag that is too short falls to the default case.
    const QChar third = at(tag, 2);
    switch (at(tag, 1).unicode()) {
    case 'A': OpenHTMLAnchor(call, p, tag); break;
    case 'B':
        // A lone B is bold. BR breaks the line and, in the deciding pass, adds a carriage return
        // to the plain text. BL gives the font StartBrushColor while BlinkVisible is false, and BO
        // is a body.
        if (third == '>') setStyle(canvas, fsBold, true);
        else if (third == 'R') {
            lineBreak(p);
            if (p.Decides) call.R.PlainText += '\r';
        } else if (third == 'L') {
            if (!call.O.BlinkVisible) canvas.Font.SetColor(call.StartBrushColor);
        } else if (third == 'O') body(call, p, tag);
        break;
    case 'C': PlaceHTMLControl(call, line, p, tag); break;
    case 'E':
        if (p.Draws) call.ErrorMark = true;
        break;
    case 'F': font(call, p, tag); break;
    case 'H':
        if (third == 'I') hilight(call, p);
        else if (third == 'R') horizontalRule(call, p);
        break;
    case 'I':
        if (third == '>') setStyle(canvas, fsItalic, true);
        else if (third == 'N') indent(call, p, tag);
        else if (third == 'M') PlaceHTMLImage(call, line, p, tag);
        break;
    case 'L': listItem(call, p); break;
    case 'P': paragraph(call, p, tag); break;
    case 'R': rotate(call, tag); break;
    case 'S':
        // S followed by '>' is strike-out and SH is shadow; SUB and SUP are told apart by their
        // full names.
        if (third == '>') setStyle(canvas, fsStrikeOut, true);
        else if (third == 'H') call.S.Shadow = true;
        else if (tag.startsWith(QLatin1StringView("<SUB>"), Qt::CaseInsensitive)) call.S.Subscript = true;
        else if (tag.startsWith(QLatin1StringView("<SUP>"), Qt::CaseInsensitive)) call.S.Superscript = true;
        break;
    case 'U':
        if (third == '>') setStyle(canvas, fsUnderline, true);
        else {
            // Any other U tag, such as UL, opens a list level and breaks the line.
            ++call.S.ListLevel;
            lineBreak(p);
        }
        break;
    case 'Z': call.S.Hidden = true; break;
    default: break;
    }
}

void closingTag(THTMLCall& call, THTMLLine& line, THTMLPass& p, QStringView tag) {
    TCanvas& canvas = call.Canvas;
    const QChar fourth = at(tag, 3);
    switch (at(tag, 2).unicode()) {
    case 'A': CloseHTMLAnchor(call, line, p); break;
    case 'B':
        if (fourth == '>') setStyle(canvas, fsBold, false);
        else canvas.Font.SetColor(call.BaseFont.Color());
        break;
    case 'E':
        if (p.Draws) call.ErrorMark = false;
        break;
    case 'F': closeFont(call, p); break;
    case 'H': closeHilight(call, p); break;
    case 'I': setStyle(canvas, fsItalic, false); break;
    case 'L': lineBreak(p); break;
    case 'P': closeParagraph(call, p); break;
    case 'R': canvas.Font.SetOrientation(call.RememberedOrientation); break;
    case 'S':
        if (fourth == 'U') call.S.Subscript = call.S.Superscript = false;
        else if (fourth == 'H') call.S.Shadow = false;
        else setStyle(canvas, fsStrikeOut, false);
        break;
    case 'U':
        // A longer closing U tag lowers the list level while one is open. At level 0 it ends the
        // underline instead, as a plain closing U does.
        if (fourth == '>' || call.S.ListLevel < 1) setStyle(canvas, fsUnderline, false);
        else --call.S.ListLevel;
        break;
    case 'Z': call.S.Hidden = false; break;
    default: break;
    }
}

}  // namespace

void ProcessHTMLTag(THTMLCall& call, THTMLLine& line, THTMLPass& p, QStringView tag) {
    // A closing tag needs at least four characters with '/' second; "</>" has three and goes to
    // openingTag, where '/' matches no case.
    if (tag.size() >= 4 && tag[1] == '/') closingTag(call, line, p, tag);
    else openingTag(call, line, p, tag);
}
