/*
 * A self-drawn edit whose text may follow an edit mask. Under a mask, typing, Backspace, Delete,
 * Cut and Paste build a new shown text with blanked and placeChar and commit it through maskEdit,
 * which stores it, moves the caret and fires Change only when the text differs. The selection is
 * SelStart/SelLength plus anchor_, the end that stays put while Shift extends it. Painting, the
 * EM_ line queries and PosFromChar lay the shown text out through lines; painting and
 * EM_GETFIRSTVISIBLELINE move firstLine_, the scroll position, after the caret through
 * firstShownLine, and PosFromChar reads it.
 */
#include "platform/controls/mask_edit.h"

#include "platform/controls/application.h"
#include "platform/controls/edit_lines.h"
#include "platform/controls/message_beep.h"
#include "platform/core/exception.h"
#include "platform/system/clipboard.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/frame_control.h"

#include <QFontMetrics>
#include <QRegularExpression>
#include <algorithm>

// Bounds come first so the formatting rectangle matches the default size.
TCustomMaskEdit::TCustomMaskEdit(TComponent* AOwner) : TCustomEdit(AOwner) {
    SetBounds(0, 0, 121, 21);
    editRect_ = DefaultEditRect();
}

void TCustomMaskEdit::SetBorderStyle(TBorderStyle Value) {
    borderStyle_ = Value;
    // A rectangle set by EM_SETRECTNP is kept; only the default follows the border width, which
    // the style changes (0 for bsNone).
    if (!editRectSet_) editRect_ = DefaultEditRect();
    Invalidate();
}

void TCustomMaskEdit::SetCtl3D(bool Value) {
    if (ctl3D_ == Value) return;
    ctl3D_ = Value;
    if (!editRectSet_) editRect_ = DefaultEditRect();
    Perform(CM_CTL3DCHANGED);
    Invalidate();
}

void TCustomMaskEdit::SetAlignment(TAlignment Value) {
    alignment_ = Value;
    Invalidate();
}

void TCustomMaskEdit::SetPasswordChar(QChar Value) {
    passwordChar_ = Value;
    Invalidate();
}

void TCustomMaskEdit::SetEditMask(const QString& Value) {
    if (Value == editMask_) return;
    editMask_ = Value;
    mask_ = ParseEditMask(Value);
    if (IsMasked()) {
        // formatting_ stays set while SetCaption runs, so the CM_TEXTCHANGED handler leaves this
        // text alone; clearing the mask leaves the text as it is.
        formatting_ = true;
        SetCaption(mask_.Format(Text()));
        formatting_ = false;
    }
    Invalidate();
}

QString TCustomMaskEdit::MaskedText() const { return IsMasked() ? mask_.ReadBack(Text()) : Text(); }

bool TCustomMaskEdit::ValidateEdit() {
    // FirstMissing is negative when every required place is filled; otherwise the caret goes onto
    // the first empty one.
    const int missing = mask_.FirstMissing(Text());
    if (missing < 0) return true;
    Application->HandleException(Exception(QStringLiteral("Invalid input value.  Use escape key to abandon changes")));
    moveCaret(missing, false);
    return false;
}

// Only input places are emptied, literals stay, and the range stops at the text's end, so the
// length never changes.
QString TCustomMaskEdit::blanked(int From, int Count) const {
    QString shown = Text();
    for (int i = From; i < From + Count && i < shown.size(); ++i)
        if (mask_.IsInput(i)) shown[i] = mask_.Blank;
    return shown;
}

namespace {

// Places Ch in Shown at or after Caret, as typing it there does; Caret moves on past it and
// past the literals after it. A literal typed is taken as already typed when the caret has
// just skipped one equal to it, else as a step over the next literal equal to it. False when the mask takes
// no such character there.
bool placeChar(const TEditMask& Mask, QString& Shown, int& Caret, QChar Ch) {
    auto literalAt = [&](int Pos) { return !Mask.IsInput(Pos) && Mask.Places.at(Pos).Literal == Ch; };
    if (Caret < Mask.Length() && literalAt(Caret)) {
        Caret = Mask.NextInput(Caret + 1);
        return true;
    }
    // Otherwise the character goes to the first input place at or after the caret, stored as
    // Accepts leaves it in typed.
    const int at = Mask.NextInput(Caret);
    QChar typed = Ch;
    if (at < Mask.Length() && Mask.Accepts(at, typed)) {
        Shown[at] = typed;
        Caret = Mask.NextInput(at + 1);
        return true;
    }
    // Refused there, a literal equal to Ch just behind the caret counts as already typed. Example:
    // input places 0, 1, 3 and 4 with '-' at 2; after two characters the caret has skipped to 3,
    // and a '-' typed there, if place 3 refuses it, changes nothing.
    for (int i = std::min(Caret, Mask.Length()) - 1; i >= 0 && !Mask.IsInput(i); --i)
        if (literalAt(i)) return true;
    // Last, a literal equal to Ch further on is stepped over; input places before it stay as they
    // were.
    for (int i = Caret; i < Mask.Length(); ++i) {
        if (!literalAt(i)) continue;
        Caret = Mask.NextInput(i + 1);
        return true;
    }
    return false;
}

}  // namespace

// Change fires after the caret moves, so handlers see the new caret; an edit that leaves the text
// equal, such as Delete on a literal, fires nothing.
void TCustomMaskEdit::maskEdit(const QString& Shown, int Caret) {
    const bool changed = Shown != Text();
    if (changed) StoreEditedText(Shown);
    moveCaret(Caret, false);
    if (changed) Change();
}

bool TCustomMaskEdit::maskType(QChar Ch) {
    // Over a selection its places are emptied and Ch goes in from its start; if the mask refuses
    // Ch, nothing changes.
    QString shown = SelLength() > 0 ? blanked(SelStart(), SelLength()) : Text();
    int caret = SelStart();
    if (!placeChar(mask_, shown, caret, Ch)) return false;
    maskEdit(shown, caret);
    return true;
}

void TCustomMaskEdit::MaskPaste(const QString& Pasted) {
    QString shown = SelLength() > 0 ? blanked(SelStart(), SelLength()) : Text();
    int caret = SelStart();
    // Characters placed before the first misfit stay, and one maskEdit commits them all, so Change
    // fires at most once.
    for (const QChar ch : Pasted)
        if (!placeChar(mask_, shown, caret, ch)) break;
    maskEdit(shown, caret);
}

int TCustomMaskEdit::maskStep(int Caret, bool Forward) const {
    if (Forward) return mask_.NextInput(Caret + 1);
    // Back goes to the previous input place, or stays put when there is none before the caret.
    const int before = mask_.PreviousInput(Caret - 1);
    return before < 0 ? Caret : before;
}

void TCustomMaskEdit::KeyPress(QChar& Key) {
    TCustomEdit::KeyPress(Key);
    MaskKeyPress(Key);
}

void TCustomMaskEdit::MaskKeyPress(QChar& Key) {
    if (!IsMasked() || Key.isNull()) return;
    // Other control characters, such as Enter or Escape, pass on unchanged.
    if (Key != QChar('\b') && Key.unicode() < 0x20) return;
    const QChar typed = Key;
    // The key is taken before the ReadOnly test, so a read-only masked edit passes no typing on.
    Key = QChar();
    if (ReadOnly()) return;
    if (typed != QChar('\b')) {
        if (!maskType(typed)) MessageBeep(0);
        return;
    }
    if (SelLength() > 0) {
        maskEdit(blanked(SelStart(), SelLength()), SelStart());
        return;
    }
    // Backspace with no selection empties the nearest input place before the caret and moves onto
    // it; with none before, nothing happens.
    const int before = mask_.PreviousInput(SelStart() - 1);
    if (before >= 0) maskEdit(blanked(before, 1), before);
}

void TCustomMaskEdit::SetWordWrap(bool Value) {
    if (wordWrap_ == Value) return;
    wordWrap_ = Value;
    Invalidate();
}

// Each line feed ends a paragraph and each paragraph gives at least one line, even when empty, so
// the result is never empty. Wrapped lines of a paragraph follow on without a gap; the next
// paragraph starts past its line feed.
QVector<TCustomMaskEdit::TLine> TCustomMaskEdit::lines(const QString& Text, int Width,
                                                       const std::function<int(const QString&)>& Measure) const {
    QVector<TLine> out;
    int start = 0;
    while (true) {
        int end = static_cast<int>(Text.indexOf(QChar('\n'), start));
        const bool lastParagraph = end < 0;
        if (lastParagraph) end = static_cast<int>(Text.size());
        // A paragraph, without the carriage return before its line feed.
        int paragraphEnd = end;
        if (paragraphEnd > start && Text.at(paragraphEnd - 1) == QChar('\r')) --paragraphEnd;
        int from = start;
        while (wordWrap_ && from < paragraphEnd && Measure(Text.mid(from, paragraphEnd - from)) > Width) {
            // The longest head that fits, broken after its last blank when it has one.
            int fits = 1;
            while (from + fits < paragraphEnd && Measure(Text.mid(from, fits + 1)) <= Width) ++fits;
            // fits starts at 1, so even a character wider than Width makes progress. Example: "ab
            // cd" with room for four characters gives fits 4; the blank at 2 lies inside, so the
            // line is "ab " and "cd" follows. A blank before from does not count, and the head is
            // then cut at fits.
            const int blank = static_cast<int>(Text.lastIndexOf(QChar(' '), from + fits - 1));
            const int length = blank >= from && blank < from + fits ? blank - from + 1 : fits;
            out.append({from, length});
            from += length;
        }
        out.append({from, paragraphEnd - from});
        if (lastParagraph) break;
        start = end + 1;
    }
    return out;
}

int TCustomMaskEdit::lineHolding(const QVector<TLine>& Shown, int Pos) {
    int line = 0;
    while (line + 1 < Shown.size() && Shown.at(line + 1).Start <= Pos) ++line;
    return line;
}

int TCustomMaskEdit::firstShownLine(const QVector<TLine>& Shown, int LineHeight) {
    const int fits = std::max(1, textArea().Height() / std::max(1, LineHeight));
    const int caretLine = lineHolding(Shown, caretPos());
    if (caretLine < firstLine_) firstLine_ = caretLine;
    if (caretLine >= firstLine_ + fits) firstLine_ = caretLine - fits + 1;
    // No empty room below the last line while earlier lines are out of view.
    firstLine_ = std::clamp(firstLine_, 0, std::max(0, static_cast<int>(Shown.size()) - fits));
    return firstLine_;
}

int TCustomMaskEdit::caretPos() const {
    const int end = SelStart() + SelLength();
    // A selection made leftward has the anchor at its end and the caret at its start; otherwise
    // the caret is at the end.
    return SelLength() > 0 && anchor_ == end ? SelStart() : end;
}

QString TCustomMaskEdit::displayText() const {
    // One password character per text character keeps positions in step with the text.
    return passwordChar_.isNull() ? Text() : QString(Text().size(), passwordChar_);
}

int TCustomMaskEdit::BorderWidth() const { return borderStyle_ == bsNone ? 0 : (ctl3D_ ? 2 : 1); }

TRect TCustomMaskEdit::DefaultEditRect() const { return {1, 1, InnerWidth() - 1, InnerHeight()}; }

void TCustomMaskEdit::Resize() {
    if (!editRectSet_) editRect_ = DefaultEditRect();
    TCustomEdit::Resize();
}

void TCustomMaskEdit::WndProc(TMessage& m) {
    switch (m.Msg) {
    case EM_GETLINECOUNT:
    case EM_LINEFROMCHAR:
    case EM_LINEINDEX:
    case EM_LINELENGTH:
    case EM_GETFIRSTVISIBLELINE: {
        const QFontMetrics metrics(ToQFont(Font()));
        const QVector<TLine> shown =
            lines(displayText(), textArea().Width(), [&](const QString& t) { return metrics.horizontalAdvance(t); });
        // For EM_LINEFROMCHAR and EM_LINEINDEX a negative wParam stands for the selection start;
        // EM_LINELENGTH takes a character index, not a line index, and an EM_LINEINDEX line past
        // the last gives -1.
        const int arg = static_cast<int>(static_cast<intptr_t>(m.WParam));
        // EM_GETFIRSTVISIBLELINE goes through firstShownLine, so it may scroll firstLine_ to the
        // caret.
        if (m.Msg == EM_GETLINECOUNT) m.Result = shown.size();
        else if (m.Msg == EM_GETFIRSTVISIBLELINE) m.Result = firstShownLine(shown, metrics.height());
        else if (m.Msg == EM_LINEFROMCHAR) m.Result = lineHolding(shown, arg < 0 ? SelStart() : arg);
        else if (m.Msg == EM_LINELENGTH) m.Result = shown.at(lineHolding(shown, arg)).Length;
        else {
            const int line = arg < 0 ? lineHolding(shown, SelStart()) : arg;
            m.Result = line < shown.size() ? shown.at(line).Start : -1;
        }
        return;
    }
    case EM_GETRECT:
        if (m.LParam) *reinterpret_cast<TRect*>(m.LParam) = editRect_;
        return;
    case EM_SETRECTNP:
        if (m.LParam) {
            editRect_ = *reinterpret_cast<const TRect*>(m.LParam);
            // Once set, the rectangle no longer follows border or size changes.
            editRectSet_ = true;
            Invalidate();
        }
        return;
    case CM_TEXTCHANGED:
        // Text set by code takes the mask's shape.
        if (IsMasked() && !formatting_) {
            formatting_ = true;
            SetCaption(mask_.Format(Text()));
            formatting_ = false;
        }
        break;
    case WM_CUT:
        if (!IsMasked()) break;
        // Under a mask Cut copies the selection and empties its places instead of removing them;
        // the message is taken even when there is nothing to cut.
        if (SelLength() > 0 && !ReadOnly()) {
            Clipboard().SetContent(SelText(), {});
            maskEdit(blanked(SelStart(), SelLength()), SelStart());
        }
        return;
    case WM_PASTE:
        if (!IsMasked()) break;
        if (!ReadOnly()) MaskPaste(Clipboard().AsText());
        return;
    default:
        break;
    }
    switch (m.Msg) {
    case WM_COPY:
        if (SelLength() > 0) Clipboard().SetContent(SelText(), {});
        return;
    case WM_CUT:
        if (SelLength() > 0 && !ReadOnly()) {
            Clipboard().SetContent(SelText(), {});
            ReplaceSel(QString());
        }
        return;
    case WM_PASTE: {
        // One line only: a pasted text ends at its first line break.
        QString text = Clipboard().AsText();
        const qsizetype lineEnd = text.indexOf(QRegularExpression("[\r\n]"));
        if (lineEnd >= 0) text.truncate(lineEnd);
        if (!ReadOnly()) ReplaceSel(text);
        return;
    }
    case CM_ENTER:
        // A click captures the mouse and places the caret itself, so only focus arriving otherwise
        // selects all; the repaints show or hide the caret, which is drawn only while focused.
        if (AutoSelect && !MouseCapture()) SelectAll();
        Invalidate();
        break;
    case CM_EXIT:
        Invalidate();
        break;
    default:
        break;
    }
    TCustomEdit::WndProc(m);
}

void TCustomMaskEdit::moveCaret(int to, bool extend) {
    const int length = static_cast<int>(Text().size());
    to = std::clamp(to, 0, length);
    if (!extend) {
        anchor_ = to;
        SetSelStart(to);
    } else {
        const int end = SelStart() + SelLength();
        // If the selection was changed elsewhere and the anchor is at neither end, its start
        // becomes the anchor. Example: anchor 2, caret 5, Shift+Left to 4: SelStart 2, SelLength
        // 2.
        if (anchor_ != SelStart() && anchor_ != end) anchor_ = SelStart();
        SetSelStart(std::min(anchor_, to));
        SetSelLength(std::abs(to - anchor_));
    }
    Invalidate();
}

void TCustomMaskEdit::KeyDown(uint16_t& Key, TShiftState Shift) {
    TCustomEdit::KeyDown(Key, Shift);
    const bool extend = Shift & ssShift;
    const int end = SelStart() + SelLength();
    const int caret = caretPos();
    switch (Key) {
    case VK_LEFT:
        // Without Shift a selection collapses to its near end; with Shift the caret moves one
        // character even under a mask.
        if (!extend && SelLength() > 0) moveCaret(SelStart(), false);
        else moveCaret(IsMasked() && !extend ? maskStep(caret, false) : caret - 1, extend);
        break;
    case VK_RIGHT:
        if (!extend && SelLength() > 0) moveCaret(end, false);
        else moveCaret(IsMasked() && !extend ? maskStep(caret, true) : caret + 1, extend);
        break;
    // Under a mask Home goes to the first input place; End always goes to the text's length.
    case VK_HOME: moveCaret(IsMasked() && !extend ? mask_.NextInput(0) : 0, extend); break;
    case VK_END: moveCaret(static_cast<int>(Text().size()), extend); break;
    case VK_DELETE:
        if (ReadOnly()) break;
        if (IsMasked()) {
            // Under a mask Delete empties the selection or the place at the caret, and the caret
            // stays where it is.
            maskEdit(blanked(SelStart(), std::max(SelLength(), 1)), SelStart());
            break;
        }
        if (SelLength() == 0) {
            if (SelStart() >= Text().size()) break;
            SetSelLength(1);
        }
        ReplaceSel(QString());
        break;
    case 'C':
        // Perform routes these through WndProc, where the mask and ReadOnly are applied.
        if (Shift & ssCtrl) Perform(WM_COPY);
        break;
    case 'X':
        if (Shift & ssCtrl) Perform(WM_CUT);
        break;
    case 'V':
        if (Shift & ssCtrl) Perform(WM_PASTE);
        break;
    default:
        break;
    }
}

TRect TCustomMaskEdit::textArea() const {
    const int b = BorderWidth();
    // editRect_ is relative to the area inside the border, hence the shift by it; the bottom stops
    // at the lower border.
    const int left = editRect_.Left + b, right = editRect_.Right + b;
    const int bottom = std::min(editRect_.Bottom + b, Height() - b);
    // Mirrored, the formatting rectangle lies as far in from the right edge as it is set from
    // the left.
    if (UseRightToLeftAlignment()) return {Width() - right, editRect_.Top + b, Width() - left, bottom};
    return {left, editRect_.Top + b, right, bottom};
}

TAlignment TCustomMaskEdit::shownAlignment() const {
    if (!UseRightToLeftAlignment() || alignment_ == taCenter) return alignment_;
    return alignment_ == taLeftJustify ? taRightJustify : taLeftJustify;
}

int TCustomMaskEdit::textLeft(int textWidth) const {
    const TRect area = textArea();
    switch (shownAlignment()) {
    case taRightJustify: return area.Right - textWidth;
    case taCenter: return area.Left + (area.Width() - textWidth) / 2;
    default: return area.Left;
    }
}

int TCustomMaskEdit::CharFromPos(int x) const {
    const QFontMetrics metrics(ToQFont(Font()));
    const QString text = displayText();
    const int left = textLeft(metrics.horizontalAdvance(text));
    for (int i = 0; i < text.size(); ++i) {
        // The caret goes before character i when X is left of that character's middle, else
        // further on; the whole shown text is measured as one line.
        const int mid = left + (metrics.horizontalAdvance(text.left(i)) + metrics.horizontalAdvance(text.left(i + 1))) / 2;
        if (x < mid) return i;
    }
    return static_cast<int>(text.size());
}

TPoint TCustomMaskEdit::PosFromChar(int Index) const {
    const QFontMetrics metrics(ToQFont(Font()));
    const QString text = displayText();
    const TRect area = textArea();
    const QVector<TLine> shown =
        lines(text, area.Width(), [&](const QString& t) { return metrics.horizontalAdvance(t); });
    Index = std::clamp(Index, 0, static_cast<int>(text.size()));
    const int line = lineHolding(shown, Index);
    const TLine& l = shown.at(line);
    const int left = textLeft(metrics.horizontalAdvance(text.mid(l.Start, l.Length)));
    // Lines scrolled up out of view stand above the formatting rectangle.
    return {left + metrics.horizontalAdvance(text.mid(l.Start, Index - l.Start)),
            area.Top + (line - firstLine_) * metrics.height()};
}

void TCustomMaskEdit::SelectFromTo(int Anchor, int Caret) {
    const int length = static_cast<int>(Text().size());
    anchor_ = std::clamp(Anchor, 0, length);
    Caret = std::clamp(Caret, 0, length);
    SetSelStart(std::min(anchor_, Caret));
    SetSelLength(std::abs(Caret - anchor_));
    Invalidate();
}

void TCustomMaskEdit::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (Button == mbLeft) {
        // Focus first so the caret placed next is painted; Shift extends from the anchor.
        if (CanFocus() && !Focused()) SetFocus();
        moveCaret(CharFromPos(X), Shift & ssShift);
    }
    TCustomEdit::MouseDown(Button, Shift, X, Y);
}

void TCustomMaskEdit::PaintWindow(TCanvas& Canvas) {
    Canvas.Brush.Color = Color();
    Canvas.Brush.Style = bsSolid;
    Canvas.FillRect(ClientRect());
    if (borderStyle_ == bsSingle) {
        TRect r = ClientRect();
        if (ctl3D_) {
            DrawEdge(Canvas, r, EDGE_SUNKEN, BF_RECT);
        } else {
            Canvas.Brush.Color = clWindowFrame;
            Canvas.FrameRect(r);
        }
    }
    Canvas.Font.Assign(Font());
    if (!Enabled()) Canvas.Font.SetColor(clGrayText);
    const QString text = displayText();
    const TRect area = textArea();
    const int height = Canvas.TextHeight("Wg");
    const QVector<TLine> shown = lines(text, area.Width(), [&](const QString& t) { return Canvas.TextWidth(t); });
    const int selStart = SelStart(), selEnd = SelStart() + SelLength();
    const TColor textColor = Canvas.Font.Color();
    const int first = firstShownLine(shown, height);
    Canvas.SaveDC();
    // Lines beyond the rectangle, such as those below it, are clipped rather than skipped.
    Canvas.IntersectClipRect(area);
    for (int i = first; i < shown.size(); ++i) {
        const TLine line = shown.at(i);
        const QString part = text.mid(line.Start, line.Length);
        const int left = textLeft(Canvas.TextWidth(part));
        const int top = area.Top + (i - first) * height;
        // Each line is drawn whole in the normal colour, and a selected part is drawn again on the
        // highlight.
        Canvas.Brush.Style = bsClear;
        Canvas.Font.SetColor(textColor);
        Canvas.TextOut(left, top, part);
        if (!Focused()) continue;
        const int lineEnd = line.Start + line.Length;
        // A caret where a long line broke stands at the start of the next.
        const bool wrapsOn = i + 1 < shown.size() && shown.at(i + 1).Start == lineEnd;
        // A paragraph's next line starts past its line feed, so a caret at the paragraph's end
        // stays on its own line.
        const bool caretHere = SelLength() == 0 && selStart >= line.Start && selStart <= lineEnd &&
                               !(wrapsOn && selStart == lineEnd);
        const int from = std::clamp(selStart, line.Start, lineEnd), to = std::clamp(selEnd, line.Start, lineEnd);
        const int x = left + Canvas.TextWidth(text.mid(line.Start, from - line.Start));
        if (SelLength() > 0 && to > from) {
            const int xTo = left + Canvas.TextWidth(text.mid(line.Start, to - line.Start));
            Canvas.Brush.Style = bsSolid;
            Canvas.Brush.Color = clHighlight;
            Canvas.FillRect({x, top, xTo, top + height});
            Canvas.Font.SetColor(clHighlightText);
            Canvas.Brush.Style = bsClear;
            Canvas.TextOut(x, top, text.mid(from, to - from));
        } else if (caretHere && ShowsCaret()) {
            Canvas.Brush.Style = bsSolid;
            Canvas.Brush.Color = clWindowText;
            Canvas.FillRect({x, top, x + 1, top + height});
        }
    }
    Canvas.RestoreDC();
    Canvas.Brush.Style = bsSolid;
}
