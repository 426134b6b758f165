/*
 * Draws the canvas's shapes, lines, text and images onto a QPainter, either in pixels (MM_TEXT) or
 * in MM_LOMETRIC logical units, which are scaled to device pixels with Y growing upward. Drawing
 * calls hold a TDrawnNotice for their length, and Pixel tells the watching observer of a read.
 * Font names are resolved to installed families once per name and cached. DrawText strips tabs and
 * "&" prefixes, lays the text out in lines and underlines the accelerators. A mirror axis set by
 * SetMirror flips the painter, and text is placed so that it still reads left to right.
 */
#include "platform/graphics/canvas.h"

#include "platform/graphics/canvas_watch.h"
#include "platform/graphics/device_caps.h"
#include "platform/graphics/graphic.h"
#include "platform/graphics/text_extent.h"
#include "platform/graphics/text_line.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPolygon>
#include <QRegion>
#include <QStringList>
#include <cmath>
#include <mutex>
#include <unordered_map>

namespace {

// The QColor takes only the red, green and blue of ColorToRGB's value, so it is opaque.
QColor toQColor(TColor c) {
    const TColor rgb = ColorToRGB(c);
    return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

// The Debian font that stands in for a font the windows name, chosen for its widths: a
// stand-in wider than the named font cuts captions and headers that fit in the windows' room.
QString standInFamily(const QString& name) {
    static const std::pair<const char*, const char*> standIns[] = {
        {"Tahoma", "Liberation Sans"},          {"MS Sans Serif", "Liberation Sans"},
        {"Microsoft Sans Serif", "Liberation Sans"}, {"Arial", "Liberation Sans"},
        {"Segoe UI", "Liberation Sans"},        {"Verdana", "DejaVu Sans"},
        {"Courier New", "Liberation Mono"},     {"Courier", "Liberation Mono"},
        {"Times New Roman", "Liberation Serif"},
    };
    for (const auto& [named, standIn] : standIns)
        if (name.compare(QLatin1String(named), Qt::CaseInsensitive) == 0 && QFontDatabase::hasFamily(standIn))
            return QString::fromLatin1(standIn);
    return QStringLiteral("DejaVu Sans");
}

QString resolveFamily(const QString& name) {
    static std::mutex lock;
    static std::unordered_map<QString, QString> cache;
    std::lock_guard<std::mutex> guard(lock);
    auto it = cache.find(name);
    if (it != cache.end()) return it->second;
    const QString family = QFontDatabase::hasFamily(name) ? name : standInFamily(name);
    cache.emplace(name, family);
    return family;
}

// One laid-out line, with its width in device pixels under the font it was measured with.
struct Line {
    QString text;
    int width = 0;
};

// Cuts text so that it fits width with "..." at its end.
QString ellipsize(const QFontMetrics& fm, const QString& text, int width) {
    // Characters are chopped one at a time until the cut plus the dots fits. When the width is too
    // small even for the dots, the whole text goes and "..." alone is returned.
    if (fm.horizontalAdvance(text) <= width) return text;
    const QString dots = QStringLiteral("...");
    QString cut = text;
    while (!cut.isEmpty() && fm.horizontalAdvance(cut + dots) > width) cut.chop(1);
    return cut + dots;
}

// Tabs as blanks: up to the next stop of eight characters with DT_EXPANDTABS, else one blank
// each. Left to the toolkit, a tab jumps to a stop of its own that the measuring does not know
// and the text after it lands outside the rectangle.
QString withoutTabs(const QString& text, unsigned flags) {
    if (!text.contains(u'\t')) return text;
    if (!(flags & DT_EXPANDTABS)) return QString(text).replace(u'\t', u' ');
    QString out;
    qsizetype column = 0;
    for (const QChar c : text) {
        if (c == u'\t') {
            // At column 3 a tab adds 5 blanks to reach column 8; at column 8 it adds a full 8.
            const qsizetype blanks = 8 - column % 8;
            out += QString(blanks, u' ');
            column += blanks;
            continue;
        }
        out += c;
        // The column counts from each line break, so tab stops start over on every line.
        column = c == u'\n' || c == u'\r' ? 0 : column + 1;
    }
    return out;
}

// The "&" prefixes of a caption: "&x" shows an x to be underlined (its place goes to marked),
// "&&" one ampersand, and a last lone "&" nothing.
QString withoutPrefixes(const QString& text, std::vector<qsizetype>& marked) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'&') {
            out += text[i];
            continue;
        }
        if (++i == text.size()) break;
        // "Save &As" gives "Save As" with 5 in marked; "R&&D" gives "R&D" and marks nothing.
        if (text[i] != u'&') marked.push_back(out.size());
        out += text[i];
    }
    return out;
}

// Underlines the accelerators of one line drawn at x, y: marked holds their places in shown,
// the whole text, which the lines are looked up in from searchFrom on. A line cut short with an
// ellipsis is not found whole, and keeps no underline.
void underlineMarked(QPainter& painter, const QFontMetrics& fm, const QString& shown, const std::vector<qsizetype>& marked,
                     qsizetype& searchFrom, const QString& line, int x, int y) {
    // The lines are looked up in order: searchFrom moves past each line found, so a line whose
    // text occurs twice is matched at its own place rather than the first.
    const qsizetype start = shown.indexOf(line, searchFrom);
    if (start < 0) return;
    searchFrom = start + line.size();
    // The underline sits below the baseline by the font's underline position, at least one pixel,
    // and is as thick as the font's line width, also at least one.
    const int top = y + fm.ascent() + std::max(1, fm.underlinePos());
    for (const qsizetype at : marked) {
        if (at < start || at >= start + line.size()) continue;
        const qsizetype i = at - start;
        // The left edge is measured from the line's start to the marked character; the width is
        // that of the character alone.
        const int left = x + fm.horizontalAdvance(line.left(i));
        painter.fillRect(QRect(left, top, fm.horizontalAdvance(line.at(i)), std::max(1, fm.lineWidth())), painter.pen().color());
    }
}

// Splits text into lines at line breaks and, with word breaking, at blanks so that each
// line fits width; a word longer than the width stays whole on its own line.
std::vector<Line> layoutLines(const QFontMetrics& fm, const QString& text, int width, unsigned flags) {
    std::vector<Line> lines;
    const bool single = flags & DT_SINGLELINE;
    const QStringList paragraphs =
        single ? QStringList{QString(text).replace('\r', ' ').replace('\n', ' ')} : text.split('\n');
    for (QString paragraph : paragraphs) {
        if (paragraph.endsWith('\r')) paragraph.chop(1);
        if (single || !(flags & DT_WORDBREAK)) {
            lines.push_back({paragraph, fm.horizontalAdvance(paragraph)});
            continue;
        }
        const QStringList words = paragraph.split(' ');
        QString current;
        for (const QString& word : words) {
            const QString candidate = current.isEmpty() ? word : current + ' ' + word;
            // A word starts a new line only when the line already has words and adding it would
            // pass the width. At width 50, with two 30-pixel words, the second word goes onto a
            // line of its own.
            if (!current.isEmpty() && fm.horizontalAdvance(candidate) > width) {
                lines.push_back({current, fm.horizontalAdvance(current)});
                current = word;
            } else {
                current = candidate;
            }
        }
        lines.push_back({current, fm.horizontalAdvance(current)});
    }
    // The ellipsis is applied to each line after layout, and the width is measured again, so
    // centring and right alignment use the cut text.
    if (flags & DT_END_ELLIPSIS)
        for (Line& line : lines) {
            line.text = ellipsize(fm, line.text, width);
            line.width = fm.horizontalAdvance(line.text);
        }
    return lines;
}

}  // namespace

QFont ToQFont(const TFont& font) {
    QFont f(resolveFamily(font.Name()));
    // Height 0 asks for the default size, as the platform's font mapper answers it.
    f.setPixelSize(font.Height() == 0 ? DefaultFontPixelHeight : std::max(1, std::abs(font.Height())));
    f.setBold(font.Style() & fsBold);
    f.setItalic(font.Style() & fsItalic);
    f.setUnderline(font.Style() & fsUnderline);
    f.setStrikeOut(font.Style() & fsStrikeOut);
    // With antialiasing off, glyph edges stay whole pixels of the font colour, as they do on the
    // painter the canvas sets up.
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

TCanvas::TCanvas(QPainter* painter) : painter_(painter) {
    // Without antialiasing, shapes and text land on whole pixels in their own colours, which is
    // what the pixel-by-pixel drawing and the reads of Pixel work with.
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->setRenderHint(QPainter::TextAntialiasing, false);
}

TCanvas::~TCanvas() = default;

// ---- mapping modes

int TCanvas::SetMapMode(int mode) {
    const int before = mapMode_;
    // Any mode other than MM_LOMETRIC falls back to MM_TEXT. The mode from before is returned, and
    // passing it back restores it.
    mapMode_ = mode == MM_LOMETRIC ? MM_LOMETRIC : MM_TEXT;
    return before;
}

// At 254 device pixels per inch one logical unit is one pixel; at 96 it is about 0.38 of one.
double TCanvas::scaleX() const { return mapMode_ == MM_LOMETRIC ? DevicePixelsPerInchX(*this) / 254.0 : 1.0; }
double TCanvas::scaleY() const { return mapMode_ == MM_LOMETRIC ? DevicePixelsPerInchY(*this) / 254.0 : 1.0; }

TPoint TCanvas::LPtoDP(TPoint p) const {
    if (mapMode_ == MM_TEXT) return p;
    // Y is negated because logical Y grows upward: at 254 dpi, the logical point (100, -100) maps
    // to the device point (100, 100).
    return {static_cast<int>(std::lround(p.X * scaleX())), static_cast<int>(std::lround(-p.Y * scaleY()))};
}

TPoint TCanvas::DPtoLP(TPoint p) const {
    if (mapMode_ == MM_TEXT) return p;
    return {static_cast<int>(std::lround(p.X / scaleX())), static_cast<int>(std::lround(-p.Y / scaleY()))};
}

TRect TCanvas::LPtoDP(const TRect& r) const {
    const TPoint a = LPtoDP(TPoint{r.Left, r.Top}), b = LPtoDP(TPoint{r.Right, r.Bottom});
    return {a.X, a.Y, b.X, b.Y};
}

TRect TCanvas::DPtoLP(const TRect& r) const {
    const TPoint a = DPtoLP(TPoint{r.Left, r.Top}), b = DPtoLP(TPoint{r.Right, r.Bottom});
    return {a.X, a.Y, b.X, b.Y};
}

QRect TCanvas::devRect(const TRect& r) const {
    // In MM_LOMETRIC a rectangle's Bottom is usually below its Top in number, so the corners are
    // ordered to give the QRect a positive size.
    if (mapMode_ == MM_TEXT) return QRect(r.Left, r.Top, r.Width(), r.Height());
    const TRect d = LPtoDP(r);
    return QRect(QPoint(std::min(d.Left, d.Right), std::min(d.Top, d.Bottom)),
                 QSize(std::abs(d.Right - d.Left), std::abs(d.Bottom - d.Top)));
}

QFont TCanvas::deviceFont() const {
    QFont f = ToQFont(Font);
    if (mapMode_ == MM_LOMETRIC) {
        // The font height is taken in logical units and scaled to device pixels; a height of 0
        // takes 35 units.
        const int height = Font.Height() == 0 ? 35 : std::abs(Font.Height());
        f.setPixelSize(std::max(1, static_cast<int>(std::lround(height * scaleY()))));
    }
    return f;
}

void TCanvas::FillRect(const TRect& r) {
    // The notice is held from the start, before the early returns, so it also covers a clear brush
    // or an empty rectangle.
    const TDrawnNotice notice(this);
    if (Brush.Style == bsClear) return;
    const QRect q = devRect(r);
    if (q.isEmpty()) return;
    painter_->fillRect(q, toQColor(Brush.Color));
}

// A one-pixel frame in the brush colour, not the pen's, drawn as four strips along the rectangle's
// inside edges.
void TCanvas::FrameRect(const TRect& r) {
    const TDrawnNotice notice(this);
    const QRect q = devRect(r);
    if (q.isEmpty()) return;
    const QColor c = toQColor(Brush.Color);
    painter_->fillRect(QRect(q.left(), q.top(), q.width(), 1), c);
    painter_->fillRect(QRect(q.left(), q.bottom(), q.width(), 1), c);
    painter_->fillRect(QRect(q.left(), q.top(), 1, q.height()), c);
    painter_->fillRect(QRect(q.right(), q.top(), 1, q.height()), c);
}

void TCanvas::Rectangle(const TRect& r) {
    const TDrawnNotice notice(this);
    const QRect d = devRect(r);
    if (d.isEmpty()) return;
    // The pen width in device pixels: at least 1, and scaled in MM_LOMETRIC. It is 0 for a clear
    // pen, and then the fill covers the whole rectangle.
    const int w = Pen.Style == psClear ? 0 : std::max(1, static_cast<int>(std::lround(std::max(1, Pen.Width) * scaleX())));
    if (Brush.Style != bsClear) {
        // The fill stays inside the outline, so a pen of 2 on a 10x10 rectangle fills the middle
        // 6x6.
        const QRect inner = d.adjusted(w, w, -w, -w);
        if (!inner.isEmpty()) painter_->fillRect(inner, toQColor(Brush.Color));
    }
    if (w == 0) return;
    const QColor c = toQColor(Pen.Color);
    // The outline is drawn as w nested one-pixel frames and stops where they meet in the middle: a
    // rectangle 3 pixels high with a pen of 5 gets 2 frames.
    for (int i = 0; i < w && 2 * i < d.width() && 2 * i < d.height(); ++i) {
        const QRect q = d.adjusted(i, i, -i, -i);
        painter_->fillRect(QRect(q.left(), q.top(), q.width(), 1), c);
        painter_->fillRect(QRect(q.left(), q.bottom(), q.width(), 1), c);
        painter_->fillRect(QRect(q.left(), q.top(), 1, q.height()), c);
        painter_->fillRect(QRect(q.right(), q.top(), 1, q.height()), c);
    }
}

void TCanvas::RoundRect(const TRect& r, int cornerWidth, int cornerHeight) {
    const TDrawnNotice notice(this);
    if (r.IsEmpty() || mapMode_ != MM_TEXT) return;
    painter_->save();
    // A wide pen is centred on the outline.
    painter_->setPen(Pen.Style == psClear ? QPen(Qt::NoPen) : QPen(toQColor(Pen.Color), Pen.Width > 1 ? Pen.Width : 0));
    painter_->setBrush(Brush.Style == bsClear ? QBrush(Qt::NoBrush) : QBrush(toQColor(Brush.Color)));
    // With the width and height cut by one, the outline's last pixels fall on Right-1 and
    // Bottom-1, inside r. A corner size is the width of the corner's ellipse, so half of it is the
    // radius Qt takes.
    painter_->drawRoundedRect(QRect(r.Left, r.Top, r.Width() - 1, r.Height() - 1), cornerWidth / 2.0,
                              cornerHeight / 2.0);
    painter_->restore();
}

void TCanvas::Ellipse(const TRect& r) {
    const TDrawnNotice notice(this);
    if (r.IsEmpty() || mapMode_ != MM_TEXT) return;
    painter_->save();
    // A wide pen is centred on the outline, as for the rounded rectangle.
    painter_->setPen(Pen.Style == psClear ? QPen(Qt::NoPen) : QPen(toQColor(Pen.Color), Pen.Width > 1 ? Pen.Width : 0));
    painter_->setBrush(Brush.Style == bsClear ? QBrush(Qt::NoBrush) : QBrush(toQColor(Brush.Color)));
    painter_->drawEllipse(QRect(r.Left, r.Top, r.Width() - 1, r.Height() - 1));
    painter_->restore();
}

void TCanvas::Polygon(const std::vector<TPoint>& points) {
    const TDrawnNotice notice(this);
    if (points.empty()) return;
    if (Brush.Style != bsClear) {
        QPolygon shape;
        for (const TPoint& p : points) {
            const TPoint d = LPtoDP(p);
            shape << QPoint(d.X, d.Y);
        }
        painter_->save();
        painter_->setPen(Qt::NoPen);
        painter_->setBrush(toQColor(Brush.Color));
        // The odd-even rule leaves the regions where the outline crosses itself alternately filled
        // and empty.
        painter_->drawPolygon(shape, Qt::OddEvenFill);
        painter_->restore();
    }
    // Each edge leaves out its end pixel, which the next edge starts with.
    for (size_t i = 0; i < points.size(); ++i) {
        const TPoint& from = points[i];
        const TPoint& to = points[(i + 1) % points.size()];
        // The last edge joins the last point back to the first. A lone point is drawn as a single
        // pixel in the pen colour.
        if (points.size() > 1) strokeLine(from.X, from.Y, to.X, to.Y);
        else if (Pen.Style != psClear) SetPixel(from.X, from.Y, Pen.Color);
    }
}

void TCanvas::MoveTo(int x, int y) { penPos_ = {x, y}; }

void TCanvas::LineTo(int x, int y) {
    const TDrawnNotice notice(this);
    // The end point is not drawn, and the pen moves there, so the next LineTo starts on it and
    // that point is drawn once.
    strokeLine(penPos_.X, penPos_.Y, x, y);
    penPos_ = {x, y};
}

// Maps x to mirror_ - x. Applied twice, the flip cancels, which SetMirror uses to take the old
// axis off before it puts the new one on.
void TCanvas::flipPainter() {
    painter_->translate(mirror_, 0);
    painter_->scale(-1, 1);
}

void TCanvas::SetMirror(int Axis) {
    if (Axis == mirror_) return;
    if (mirror_) flipPainter();
    mirror_ = Axis;
    if (mirror_) flipPainter();
}

// Flips the painter once more, which cancels the mirror until the caller's restore. It returns
// where a box of width w at x lands in the mirror: with axis 100, x 10 and w 20 it gives 70, so
// the box is drawn unmirrored at 70..90.
int TCanvas::UnmirroredBox(int x, int w) {
    if (!mirror_) return x;
    flipPainter();
    return mirror_ - x - w;
}

// Bresenham from (x1, y1) up to, not including, (x2, y2).
void TCanvas::strokeLine(int x1, int y1, int x2, int y2) {
    if (Pen.Style == psClear) return;
    if (mirror_) {
        // The pixel left of the mirrored point is the one right of the point before mirroring.
        --x1;
        --x2;
    }
    if (mapMode_ == MM_LOMETRIC) {
        // Paper wants real lines of the pen's width, not pixels one by one.
        const TPoint a = LPtoDP(TPoint{x1, y1}), b = LPtoDP(TPoint{x2, y2});
        // The pen width is scaled like a rectangle's outline, to at least one pixel; flat caps
        // keep the ends at the points given.
        QPen pen(toQColor(Pen.Color), std::max(1.0, Pen.Width * scaleX()));
        pen.setCapStyle(Qt::FlatCap);
        if (Pen.Style == psDash) pen.setStyle(Qt::DashLine);
        else if (Pen.Style == psDot) pen.setStyle(Qt::DotLine);
        else if (Pen.Style == psDashDot) pen.setStyle(Qt::DashDotLine);
        else if (Pen.Style == psDashDotDot) pen.setStyle(Qt::DashDotDotLine);
        painter_->save();
        painter_->setPen(pen);
        painter_->drawLine(a.X, a.Y, b.X, b.Y);
        painter_->restore();
        return;
    }
    if (Pen.Width > 1 && Pen.Style == psSolid && Pen.Mode == pmCopy) {
        // A wide pen is one solid stroke with round ends, not one-pixel lines side by side.
        QPen pen(toQColor(Pen.Color), Pen.Width);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        painter_->save();
        painter_->setRenderHint(QPainter::Antialiasing, false);
        painter_->setPen(pen);
        // Centred on the pixels' middles, as the one-pixel lines are.
        painter_->drawLine(QLineF(x1 + 0.5, y1 + 0.5, x2 + 0.5, y2 + 0.5));
        painter_->restore();
        return;
    }
    QPaintDevice* device = painter_->device();
    QImage* image = device && device->devType() == QInternal::Image ? static_cast<QImage*>(device) : nullptr;
    const QColor c = toQColor(Pen.Color);
    // From (0,0) to (4,2), with dx 4, dy -2 and err 2, the pixels set are (0,0), (1,1), (2,1) and
    // (3,2); the end point is left out.
    const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    const QTransform& t = painter_->transform();
    const bool mixing = Pen.Mode != pmCopy;
    // Pixels go straight into the image only when nothing on the way changes their place or
    // colour: the device is an image, there is no transform and no clip, and the mode is copy.
    const bool plain = image && t.isIdentity() && !painter_->hasClipping() && !mixing;
    // The other modes combine with the pixels below by XOR, or by XOR and then NOT. In either
    // mode, drawing the same line twice puts the pixels back.
    if (mixing) {
        painter_->save();
        painter_->setCompositionMode(Pen.Mode == pmXor ? QPainter::RasterOp_SourceXorDestination
                                                       : QPainter::RasterOp_NotSourceXorDestination);
    }
    // A dotted pen sets every other pixel, starting with the first.
    const bool dotted = Pen.Style == psDot;
    for (bool on = true; !(x1 == x2 && y1 == y2); on = !dotted || !on) {
        if (!on) {
        } else if (plain) {
            if (x1 >= 0 && y1 >= 0 && x1 < image->width() && y1 < image->height()) image->setPixelColor(x1, y1, c);
        } else {
            painter_->fillRect(QRect(x1, y1, 1, 1), c);
        }
        const int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x1 += sx; }
        if (e2 <= dx) { err += dx; y1 += sy; }
    }
    if (mixing) painter_->restore();
}

void TCanvas::applyFont() {
    painter_->setFont(deviceFont());
    painter_->setPen(toQColor(Font.Color()));
}

void TCanvas::TextOut(int x, int y, const QString& text) {
    const TDrawnNotice notice(this);
    applyFont();
    const QFontMetrics fm(painter_->font());
    const int turned = Font.Orientation();
    const TPoint d = LPtoDP(TPoint{x, y});
    painter_->save();
    // TextOut's point is the text's top-left corner, not its baseline. The painter moves there and
    // turns by the font's orientation in tenths of a degree (900 is a quarter turn), and the text
    // is drawn one ascent lower.
    painter_->translate(UnmirroredBox(d.X, fm.horizontalAdvance(text)), d.Y);
    if (turned) painter_->rotate(-turned / 10.0);
    if (Brush.Style != bsClear)
        painter_->fillRect(QRect(0, 0, fm.horizontalAdvance(text), fm.height()), toQColor(Brush.Color));
    painter_->drawText(0, fm.ascent(), text);
    painter_->restore();
    // The pen position ends after the text, in logical units: 50 device pixels at a scale of 0.5
    // advance x by 100.
    penPos_ = {x + static_cast<int>(std::lround(fm.horizontalAdvance(text) / scaleX())), y};
}

void TCanvas::TextRect(const TRect& r, int x, int y, const QString& text) {
    painter_->save();
    painter_->setClipRect(devRect(r), Qt::IntersectClip);
    // The background is filled inside the clip, and then the brush is cleared so that TextOut does
    // not fill a second background of its own. The brush style is put back afterwards.
    if (Brush.Style != bsClear) FillRect(r);
    const TBrushStyle keep = Brush.Style;
    Brush.Style = bsClear;
    TextOut(x, y, text);
    Brush.Style = keep;
    painter_->restore();
}

int TCanvas::TextWidth(const QString& text) {
    // In MM_TEXT the text is measured in the font as it is. In MM_LOMETRIC it is measured in the
    // device font and turned back into logical units, so the answer agrees with LPtoDP.
    if (mapMode_ == MM_TEXT) return QFontMetrics(ToQFont(Font)).horizontalAdvance(text);
    return static_cast<int>(std::lround(QFontMetrics(deviceFont()).horizontalAdvance(text) / scaleX()));
}

int TCanvas::TextHeight(const QString& text) {
    if (mapMode_ == MM_TEXT) return QFontMetrics(ToQFont(Font)).height();
    return static_cast<int>(std::lround(QFontMetrics(deviceFont()).height() / scaleY()));
}

int TCanvas::DrawText(const QString& text, TRect& r, unsigned flags) {
    applyFont();
    const QFontMetrics fm(painter_->font());
    const QRect d = devRect(r);
    // Unless DT_NOPREFIX, "&x" shows an underlined x and "&&" one ampersand, drawn and measured
    // alike: captions show their accelerator; text that is data passes DT_NOPREFIX.
    std::vector<qsizetype> marked;
    // Tabs are expanded before the prefixes are stripped, so the marked places refer to the text
    // exactly as it is drawn.
    QString shown = withoutTabs(text, flags);
    if (!(flags & DT_NOPREFIX) && shown.contains(u'&')) shown = withoutPrefixes(shown, marked);
    // Lines are laid out in device pixels against the width of the device rectangle.
    const std::vector<Line> lines = layoutLines(fm, shown, d.width(), flags);
    const int lineHeight = fm.height();
    const int total = lineHeight * static_cast<int>(lines.size());
    const int logicalTotal = static_cast<int>(std::lround(total / scaleY()));
    // DT_CALCRECT only measures, so no notice is held and nothing is drawn. r takes the widest
    // line and the height of all lines; in MM_LOMETRIC its Bottom goes below Top.
    if (flags & DT_CALCRECT) {
        int widest = 0;
        for (const Line& line : lines) widest = std::max(widest, line.width);
        r.Right = r.Left + static_cast<int>(std::lround(widest / scaleX()));
        r.Bottom = mapMode_ == MM_LOMETRIC ? r.Top - logicalTotal : r.Top + total;
        return logicalTotal;
    }
    const TDrawnNotice notice(this);
    int y = d.top();
    // Vertical centring and bottom alignment apply to a single line only: a 20-pixel line in a
    // 30-pixel rectangle starts 5 pixels down.
    if ((flags & DT_SINGLELINE) && (flags & DT_VCENTER)) y = d.top() + (d.height() - lineHeight) / 2;
    else if ((flags & DT_SINGLELINE) && (flags & DT_BOTTOM)) y = d.top() + d.height() - lineHeight;
    painter_->save();
    if (!(flags & DT_NOCLIP)) painter_->setClipRect(d, Qt::IntersectClip);
    const bool mirrored = mirror_;
    if (mirrored) flipPainter();
    qsizetype searchFrom = 0;
    for (const Line& line : lines) {
        // With DT_EDITCONTROL, a multi-line text stops before the first line that would not fit
        // whole. Without it, later lines are drawn and left to the clip, or to no clip with
        // DT_NOCLIP.
        if ((flags & DT_EDITCONTROL) && !(flags & DT_SINGLELINE) && y + lineHeight > d.bottom() + 1) break;
        int x = d.left();
        // Centred, a 40-pixel line in a 100-pixel rectangle starts 30 pixels in; with DT_RIGHT it
        // starts 60 in.
        if (flags & DT_CENTER) x = d.left() + (d.width() - line.width) / 2;
        else if (flags & DT_RIGHT) x = d.left() + d.width() - line.width;
        // The painter was flipped back, so each line's x is mirrored by hand and its glyphs still
        // read left to right.
        if (mirrored) x = mirror_ - x - line.width;
        painter_->drawText(x, y + fm.ascent(), line.text);
        if (!marked.empty()) underlineMarked(*painter_, fm, shown, marked, searchFrom, line.text, x, y);
        y += lineHeight;
    }
    painter_->restore();
    return logicalTotal;
}

void TCanvas::Draw(int x, int y, const TGraphic& graphic) {
    const TDrawnNotice notice(this);
    if (graphic.Empty()) return;
    const TPoint d = LPtoDP(TPoint{x, y});
    painter_->drawImage(d.X, d.Y, graphic.Image());
}

void TCanvas::DrawDisabled(int x, int y, const TGraphic& graphic) {
    const TDrawnNotice notice(this);
    if (graphic.Empty()) return;
    // Grey and faded toward white, its transparency kept.
    QImage image = graphic.Image().convertToFormat(QImage::Format_ARGB32);
    for (int row = 0; row < image.height(); ++row) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        for (int col = 0; col < image.width(); ++col) {
            // Half of qGray plus 128 gives greys from 128 to 255: black becomes 128 and white 255.
            const int grey = 128 + qGray(line[col]) / 2;
            line[col] = qRgba(grey, grey, grey, qAlpha(line[col]));
        }
    }
    const TPoint d = LPtoDP(TPoint{x, y});
    painter_->drawImage(d.X, d.Y, image);
}

void TCanvas::StretchDraw(const TRect& r, const TGraphic& graphic) {
    const TDrawnNotice notice(this);
    const QRect d = devRect(r);
    if (graphic.Empty() || d.isEmpty()) return;
    painter_->drawImage(d, graphic.Image());
}

void TCanvas::DrawTransparent(int x, int y, const TBitmap& bitmap) {
    const TDrawnNotice notice(this);
    if (bitmap.Empty()) return;
    QImage image = bitmap.Image().convertToFormat(QImage::Format_ARGB32);
    const TColor c = ColorToRGB(bitmap.TransparentColor);
    // With clNone, the key is the colour of the bottom-left pixel. Each pixel with that RGB,
    // whatever its alpha, becomes fully transparent.
    const QRgb key = bitmap.TransparentColor == clNone ? image.pixel(0, image.height() - 1)
                                                        : qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
    const uint32_t keyRgb = key & 0xFFFFFF;
    for (int row = 0; row < image.height(); ++row) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        for (int col = 0; col < image.width(); ++col)
            if ((line[col] & 0xFFFFFF) == keyRgb) line[col] = 0;
    }
    painter_->drawImage(x, y, image);
}

TColor TCanvas::Pixel(int x, int y) const {
    // The read is reported before anything else, even when no colour can be read.
    if (TCanvasObserver* observer = CanvasWatcher(this)) observer->CanvasRead();
    QPaintDevice* device = painter_->device();
    // Only an image device can be read; for any other device, and for a point outside the image,
    // the answer is clNone.
    if (!device || device->devType() != QInternal::Image) return clNone;
    const QImage* image = static_cast<const QImage*>(device);
    // A mirrored pixel lies left of the mirrored point.
    const QPoint p = painter_->transform().map(QPoint(mirror_ ? x + 1 : x, y));
    if (!image->rect().contains(p)) return clNone;
    const QColor c = image->pixelColor(p);
    return RGB(c.red(), c.green(), c.blue());
}

void TCanvas::SetPixel(int x, int y, TColor color) {
    const TDrawnNotice notice(this);
    painter_->fillRect(QRect(x, y, 1, 1), toQColor(color));
}

namespace {
QImage* imageOf(QPainter* painter) {
    QPaintDevice* device = painter->device();
    return device && device->devType() == QInternal::Image ? static_cast<QImage*>(device) : nullptr;
}
}  // namespace

void TCanvas::FloodFill(int x, int y, TColor color, TFillStyle style) {
    const TDrawnNotice notice(this);
    QImage* image = imageOf(painter_);
    if (!image || Brush.Style == bsClear) return;
    // Colours are compared by red, green and blue alone; alpha plays no part.
    const QRgb target = toQColor(color).rgb() & RGB_MASK;
    const QRgb fill = toQColor(Brush.Color).rgb();
    const auto fillable = [&](int px, int py) {
        if (!image->valid(px, py)) return false;
        const QRgb here = image->pixel(px, py);
        const bool matches = (here & RGB_MASK) == target;
        // fsBorder spreads over pixels that are not the given colour, and any other style over
        // pixels that are. A pixel already in the fill colour stops the spread, so no pixel is
        // filled twice.
        return (style == fsBorder ? !matches : matches) && here != fill;
    };
    // The start point goes through the painter's transform, as drawing would; the neighbours are
    // then walked in image pixels.
    const QPoint start = painter_->transform().map(QPoint(x, y));
    if (!fillable(start.x(), start.y())) return;
    // Pixels wait on a vector used as a stack and are filled when popped, each pushing its four
    // neighbours, so a large area does not deepen the call stack.
    std::vector<QPoint> pending{start};
    while (!pending.empty()) {
        const QPoint p = pending.back();
        pending.pop_back();
        if (!fillable(p.x(), p.y())) continue;
        image->setPixel(p, fill);
        pending.insert(pending.end(), {{p.x() + 1, p.y()}, {p.x() - 1, p.y()}, {p.x(), p.y() + 1}, {p.x(), p.y() - 1}});
    }
}

void TCanvas::DrawFocusRect(const TRect& r) {
    const TDrawnNotice notice(this);
    if (r.IsEmpty()) return;
    painter_->save();
    // With XOR and white, every other pixel round the inside of r is inverted, so drawing the same
    // rectangle twice takes it off. The count runs on round the corners, along the top, down the
    // right, back along the bottom and up the left.
    painter_->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    const QColor white(Qt::white);
    int i = 0;
    const auto dot = [&](int px, int py) {
        if (i++ % 2 == 0) painter_->fillRect(QRect(px, py, 1, 1), white);
    };
    for (int px = r.Left; px < r.Right; ++px) dot(px, r.Top);
    for (int py = r.Top + 1; py < r.Bottom; ++py) dot(r.Right - 1, py);
    // The bottom and left runs are skipped when r is one pixel high or wide, so those pixels are
    // not toggled back.
    for (int px = r.Right - 2; px >= r.Left && r.Bottom - 1 > r.Top; --px) dot(px, r.Bottom - 1);
    for (int py = r.Bottom - 2; py > r.Top && r.Right - 1 > r.Left; --py) dot(r.Left, py);
    painter_->restore();
}

// Rectangles are turned into device pixels through devRect; SaveDC and RestoreDC save and restore
// the painter, clip included.
void TCanvas::SetClipRect(const TRect& r) { painter_->setClipRect(devRect(r)); }

void TCanvas::ResetClip() { painter_->setClipping(false); }

void TCanvas::IntersectClipRect(const TRect& r) { painter_->setClipRect(devRect(r), Qt::IntersectClip); }

void TCanvas::SaveDC() { painter_->save(); }
void TCanvas::RestoreDC() { painter_->restore(); }

void TCanvas::ExcludeClipRect(const TRect& r) {
    QRegion area = painter_->clipRegion();
    // With no clip yet, the area is the whole device mapped back into the painter's coordinates,
    // so cutting out r leaves the rest drawable.
    if (!painter_->hasClipping()) {
        // The world transform only: a widget's painter may carry a redirection offset besides.
        const QTransform toLogical = painter_->worldTransform().inverted();
        area = QRegion(toLogical.mapRect(painter_->device() ? QRect(0, 0, painter_->device()->width(), painter_->device()->height()) : QRect()));
    }
    painter_->setClipRegion(area.subtracted(QRegion(devRect(r))));
}

TRect TCanvas::ClipRect() const {
    QRect r;
    if (painter_->hasClipping()) {
        r = painter_->clipBoundingRect().toAlignedRect();
    } else if (const QPaintDevice* device = painter_->device()) {
        // Without a clip, the device's whole area is mapped into the painter's coordinates; either
        // way the result is turned into logical units.
        r = painter_->transform().inverted().mapRect(QRect(0, 0, device->width(), device->height()));
    }
    return DPtoLP(TRect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()});
}

TSize TextExtentAsDrawn(TCanvas& Canvas, const QString& Text, unsigned Flags) {
    if (Text.isEmpty()) return {0, 0};
    TRect r{0, 0, 0, 0};
    // Measured as one line by DrawText's own layout, with word breaking and ellipsis taken out, so
    // "&" prefixes and tabs count as they do when drawn with the same flags. The height's sign is
    // dropped because MM_LOMETRIC gives a negative one.
    Canvas.DrawText(Text, r, (Flags & ~unsigned(DT_WORDBREAK | DT_END_ELLIPSIS)) | DT_SINGLELINE | DT_CALCRECT);
    return {r.Width(), std::abs(r.Height())};
}
