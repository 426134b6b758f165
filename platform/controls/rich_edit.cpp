/*
 * Keeps a TRichEdit's formatted text in a private QTextDocument and keeps that document in step
 * with the plain Text held by the edit base class. Rich text comes in through LoadRTF and ReadRTF
 * and goes out through SaveRTF. Text set by code replaces the document with plain text in WndProc,
 * while the user's edits reach StoreEditedText, which rewrites only the span that differs. The
 * Storing flag marks the control's own changes, so the CM_TEXTCHANGED branch does not treat them
 * as new text. A format chosen by SetSelOffset with nothing selected waits in the state until
 * typing at that position uses it or the selection moves away.
 */
#include "platform/controls/rich_edit.h"

#include "platform/controls/rtf_codec.h"
#include "platform/controls/window_backend.h"
#include "platform/graphics/canvas.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <cmath>
#include <optional>

struct TRichEdit::TState {
    QTextDocument Doc;
    // Set while the document itself gave the text, so the text change does not reload it.
    bool Storing = false;
    // A format chosen at the caret, for the text typed there next.
    std::optional<QTextCharFormat> CaretFormat;
    // Position where CaretFormat was chosen; the format applies only to an edit that starts there,
    // and it is -1 until one is chosen.
    int CaretFormatAt = -1;
};

namespace {

QColor toColor(TColor c) {
    const TColor rgb = ColorToRGB(c);
    return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

// The offset is stored in twips, and its sign picks the vertical alignment: 40 gives superscript,
// -40 subscript and 0 normal.
void setOffset(QTextCharFormat& f, int twips) {
    f.setProperty(RichTextOffsetProperty, twips);
    f.setVerticalAlignment(twips > 0   ? QTextCharFormat::AlignSuperScript
                           : twips < 0 ? QTextCharFormat::AlignSubScript
                                       : QTextCharFormat::AlignNormal);
}

// The format text typed at position takes: that of the character before it, or after it at
// the start of a paragraph.
QTextCharFormat typingFormat(QTextDocument& doc, int position) {
    QTextCursor c(&doc);
    // characterCount includes the final paragraph separator, so the last valid cursor position is
    // characterCount - 1; the clamp keeps any position inside the document.
    c.setPosition(std::clamp(position, 0, doc.characterCount() - 1));
    return c.charFormat();
}

}  // namespace

// A document margin of 0 leaves all spacing to the insets or to PaintWindow's default of 3 and 2
// pixels; the document keeps no undo history.
TRichEdit::TRichEdit(TComponent* AOwner) : TCustomEdit(AOwner), d_(std::make_unique<TState>()) {
    SetBounds(0, 0, 185, 89);
    d_->Doc.setDocumentMargin(0);
    d_->Doc.setUndoRedoEnabled(false);
}

// The native field shows the document: it goes before the document does.
TRichEdit::~TRichEdit() { DestroyHandle(); }

QTextDocument* TRichEdit::Document() const { return &d_->Doc; }
bool TRichEdit::DocumentChanging() const { return d_->Storing; }

QString TRichEdit::RTFToPlainText(const QString& Rtf) {
    QTextDocument doc;
    ReadRTF(Rtf, doc);
    return DocumentPlainText(doc);
}

// Any waiting caret format is dropped. Storing keeps the text change from SetText from replacing
// the document that was just read, and clNone returns the text to its own colours.
void TRichEdit::LoadRTF(const QString& Rtf) {
    d_->CaretFormat.reset();
    d_->Storing = true;
    ReadRTF(Rtf, d_->Doc);
    SetText(DocumentPlainText(d_->Doc));
    d_->Storing = false;
    textColor_ = clNone;
    Invalidate();
}

// Rich text gives font sizes in half-points (the reader halves \fs), so the point size is doubled.
QString TRichEdit::SaveRTF() const { return WriteRTF(d_->Doc, Font().Name(), Font().Size() * 2); }

void TRichEdit::SetAllTextColor(TColor Value) {
    if (textColor_ == Value) return;
    textColor_ = Value;
    Invalidate();
}

// EM_GETRECT and EM_SETRECTNP are answered here and return without reaching the base class; every
// other message, CM_TEXTCHANGED included, goes on to TCustomEdit::WndProc.
void TRichEdit::WndProc(TMessage& m) {
    if (m.Msg == EM_GETRECT && m.LParam) {
        const TRect& in = textInsets_;
        *reinterpret_cast<TRect*>(m.LParam) =
            textInsetsSet_ ? TRect{in.Left, in.Top, Width() - in.Right, Height() - in.Bottom} : ClientRect();
        return;
    }
    if (m.Msg == EM_SETRECTNP && m.LParam) {
        const TRect& r = *reinterpret_cast<const TRect*>(m.LParam);
        // The rectangle is kept as distances from each side, clamped at 0. With Width 185 and
        // r.Right 180 the right inset is 5; an r.Right beyond the width gives 0.
        const TRect insets{std::max(0, r.Left), std::max(0, r.Top), std::max(0, Width() - r.Right),
                           std::max(0, Height() - r.Bottom)};
        if (textInsetsSet_ && insets == textInsets_) return;
        textInsets_ = insets;
        textInsetsSet_ = true;
        // The native field reads the insets only when its window is made, so an existing window is
        // destroyed and made again.
        if (HandleAllocated()) {
            DestroyHandle();
            HandleNeeded();
        }
        Invalidate();
        return;
    }
    // Text set by code replaces the document with plain text in the control's font.
    if (m.Msg == CM_TEXTCHANGED && !d_->Storing && DocumentPlainText(d_->Doc) != Text()) {
        d_->CaretFormat.reset();
        d_->Storing = true;
        // Comparing plain texts first keeps the formatting when code sets the text the document
        // already holds. Otherwise clearing and inserting with an empty format drops every run, so
        // the text shows in the control's font.
        d_->Doc.clear();
        QTextCursor(&d_->Doc).insertText(Text(), QTextCharFormat());
        d_->Storing = false;
    }
    TCustomEdit::WndProc(m);
}

// Matches the old and new text from both ends and replaces only the middle. For example, old
// "boldit" and new "boldXit" give head 4 and tail 2 ("it"), so the empty range 4..4 becomes "X" in
// the format of the "d" before it.
void TRichEdit::StoreEditedText(const QString& text) {
    TState& s = *d_;
    const QString old = DocumentPlainText(s.Doc);
    // Only the part the user replaced changes; the rest keeps its format.
    const qsizetype shorter = std::min(old.size(), text.size());
    qsizetype head = 0;
    while (head < shorter && old[head] == text[head]) ++head;
    qsizetype tail = 0;
    while (tail < shorter - head && old[old.size() - 1 - tail] == text[text.size() - 1 - tail]) ++tail;
    s.Storing = true;
    // Storing is set before the caption changes, so the text change that follows does not rebuild
    // the document.
    TControl::SetCaption(text);
    if (head + tail < old.size() || head + tail < text.size()) {
        QTextCharFormat format = typingFormat(s.Doc, int(head));
        // The waiting caret format applies only when the edit starts where it was chosen, and one
        // edit uses it up.
        if (s.CaretFormat && s.CaretFormatAt == head) format.merge(*s.CaretFormat);
        QTextCursor c(&s.Doc);
        c.setPosition(int(head));
        c.setPosition(int(old.size() - tail), QTextCursor::KeepAnchor);
        c.removeSelectedText();
        c.insertText(text.mid(head, text.size() - head - tail), format);
    }
    s.CaretFormat.reset();
    s.Storing = false;
}

void TRichEdit::SelectionMoved() {
    // A selection, or a caret moved away from CaretFormatAt, cancels the waiting format;
    // OnSelectionChange fires on every move.
    if (d_->CaretFormat && (SelLength() > 0 || SelStart() != d_->CaretFormatAt)) d_->CaretFormat.reset();
    OnSelectionChange(this);
}

void TRichEdit::SelectionChangedNatively(int Start, int Length) {
    if (Start == SelStart() && Length == SelLength()) return;
    SetSelStart(Start);
    SetSelLength(Length);
}

// A waiting caret format at the caret answers first, so an offset set with nothing selected reads
// back at once. For a selection, start + 1 makes typingFormat read the first selected character:
// with "x2" and "2" selected, position 2 reads "2".
int TRichEdit::SelOffset() const {
    if (SelLength() == 0 && d_->CaretFormat && d_->CaretFormatAt == SelStart())
        return d_->CaretFormat->intProperty(RichTextOffsetProperty);
    // A selection answers for its first character.
    return typingFormat(d_->Doc, SelLength() > 0 ? SelStart() + 1 : SelStart()).intProperty(RichTextOffsetProperty);
}

// The format holds only the offset, so merging it leaves the selected text's other properties as
// they were. With nothing selected, the format waits for the next typing at the caret and the
// document stays unchanged.
void TRichEdit::SetSelOffset(int Twips) {
    QTextCharFormat f;
    setOffset(f, Twips);
    if (SelLength() == 0) {
        d_->CaretFormat = f;
        d_->CaretFormatAt = SelStart();
        return;
    }
    QTextCursor c(&d_->Doc);
    c.setPosition(SelStart());
    c.setPosition(SelStart() + SelLength(), QTextCursor::KeepAnchor);
    c.mergeCharFormat(f);
    Invalidate();
}

namespace {

// Draws the document wrapped into r (device pixels) on the painter.
void drawDocument(QTextDocument& doc, QPainter& painter, const QRect& r, const QFont& font, TColor fontColor,
                  TColor allColor) {
    // An overriding colour is applied to a clone, so the stored document keeps its own colours.
    std::unique_ptr<QTextDocument> recoloured;
    QTextDocument* shown = &doc;
    if (allColor != clNone) {
        recoloured.reset(doc.clone());
        QTextCursor all(recoloured.get());
        all.select(QTextCursor::Document);
        QTextCharFormat f;
        f.setForeground(toColor(allColor));
        all.mergeCharFormat(f);
        shown = recoloured.get();
    }
    if (shown->defaultFont() != font) shown->setDefaultFont(font);
    // Layout wraps at the rectangle's width. The painter moves to the rectangle's top-left corner,
    // so the document draws from 0,0 and is clipped to the rectangle.
    shown->setTextWidth(r.width());
    painter.save();
    painter.translate(r.topLeft());
    const QRect clip(0, 0, r.width(), r.height());
    painter.setClipRect(clip, Qt::IntersectClip);
    QAbstractTextDocumentLayout::PaintContext context;
    // Text whose format has no colour of its own is drawn in fontColor, taken from the palette.
    context.palette.setColor(QPalette::Text, toColor(fontColor));
    context.clip = clip;
    shown->documentLayout()->draw(&painter, context);
    painter.restore();
}

}  // namespace

// A text width of -1 lays the document out without wrapping, so idealWidth gives the widest line;
// both sizes round up to whole pixels.
TSize TRichEdit::ContentSize(int Width) const {
    QTextDocument& doc = d_->Doc;
    const QFont font = ToQFont(Font());
    if (doc.defaultFont() != font) doc.setDefaultFont(font);
    doc.setTextWidth(Width > 0 ? Width : -1);
    const int width = int(std::ceil(Width > 0 ? doc.size().width() : doc.idealWidth()));
    return {width, int(std::ceil(doc.size().height()))};
}

void TRichEdit::PaintWindow(TCanvas& canvas) {
    canvas.Brush.Color = Color();
    // bsSingle draws a frame in clBtnShadow filled with the brush colour; bsNone only fills.
    if (BorderStyle == bsSingle) {
        canvas.Pen.Color = clBtnShadow;
        canvas.Rectangle(ClientRect());
    } else {
        canvas.FillRect(ClientRect());
    }
    const TRect& in = textInsets_;
    // Without insets the text stands 3 pixels in from each side and 2 from the top and bottom, so
    // the default 185 x 89 gives a 179 x 85 rectangle.
    const QRect r = textInsetsSet_ ? QRect(in.Left, in.Top, Width() - in.Left - in.Right, Height() - in.Top - in.Bottom)
                                   : QRect(3, 2, Width() - 6, Height() - 4);
    if (r.width() <= 0 || r.height() <= 0) return;
    drawDocument(d_->Doc, *canvas.Painter(), r, ToQFont(Font()), Font().Color(), textColor_);
}

// Nothing is drawn for a resolution of 0 or less or for an empty rectangle, and no background is
// painted.
void TRichEdit::FormatRange(TCanvas& Canvas, TRect Rect, int DpiX, int DpiY) {
    if (DpiX <= 0 || DpiY <= 0) return;
    // Converts twips to pixels, rounded to the nearest: 1440 twips at 96 dpi gives 96 pixels.
    auto px = [](int twips, int dpi) { return int(std::lround(twips * double(dpi) / 1440.0)); };
    const TRect r{px(Rect.Left, DpiX), px(Rect.Top, DpiY), px(Rect.Right, DpiX), px(Rect.Bottom, DpiY)};
    if (r.IsEmpty()) return;
    drawDocument(d_->Doc, *Canvas.Painter(), QRect(r.Left, r.Top, r.Width(), r.Height()), ToQFont(Font()),
                 Font().Color(), textColor_);
}
