// Three views of a cell's text besides the stored one: as displayed (with a number format per
// cell), as exported, and its size as painted.
#include "grid/foundation/codings.h"
#include "grid/foundation/decoration_painters.h"
#include "grid/foundation/html_renderer.h"
#include "grid/foundation/html_text.h"
#include "grid/foundation/link_routines.h"
#include "grid/foundation/number_routines.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "grid/stringgrid/paint/rotated_text.h"
#include "platform/controls/rich_edit.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/text_line.h"

#include <algorithm>
#include <exception>

namespace {
// These are the TextType results this file branches on.
constexpr int TextTypeHTML = 1, TextTypeRTF = 2, TextTypeFormula = 3;

bool isNumber(const QString& s) {
    const int kind = NumericType(s);
    // Only NumericType kinds 0, 1 and 5 are passed to the float-format hook.
    return kind == 0 || kind == 1 || kind == 5;
}
}  // namespace

QString TExStringGrid::GetFormattedCell(int ACol, int ARow) {
    const QString stored = GetCellEx(ACol, ARow);
    if (!OnGetFloatFormat || !isNumber(stored)) return stored;
    bool isFloat = true;
    QString format = FloatFormat;
    // The hook may clear isFloat or change the format. An empty format or false isFloat leaves the
    // stored text.
    OnGetFloatFormat(this, ACol, ARow, isFloat, format);
    if (!isFloat || format.isEmpty()) return stored;
    try {
        // A format containing 'd' formats the integer value, and any other format the float value.
        // If formatting throws a std::exception, the stored text is returned.
        if (format.contains(QLatin1Char('d'))) return FormatProgressValue(format, Ints(ACol, ARow));
        return FormatProgressValue(format, Floats(ACol, ARow));
    } catch (const std::exception&) {
        return stored;
    }
}

QString TExStringGrid::SaveCell(int ACol, int ARow) {
    // A cell no hook, link or record changes is saved as stored, without asking for its display.
    const QString* stored = SaveVirtCells && !OnGetFloatFormat ? p->storedDisplayText(ACol, ARow) : nullptr;
    QString value = stored                            ? *stored
                    : SaveVirtCells                   ? GetFormattedCell(ACol, ARow)
                                                      : GetGridCell(ACol, ARow);
    // An empty checkbox cell saves the text for checked or unchecked instead. The shown row is
    // mapped to its real row to read the state.
    if (value.isEmpty()) {
        const TCellType type = GetCellType(ACol, ARow);
        TCheckBoxState state = cbUnchecked;
        if ((type == ctCheckBox || type == ctTriStateCheckBox) && GetCheckBoxState(ACol, p->real(TShownRow(ARow)).Value, state)) {
            if (state == cbChecked) GetCheckTrue(ACol, ARow, value);
            else GetCheckFalse(ACol, ARow, value);
        }
    }
    // Passing true detects HTML whatever EnableHTML is set to.
    const int type = TextType(value, true);
    if (type == TextTypeHTML && !SaveWithHTML) value = StripHTMLTags(value);
    if (type == TextTypeRTF) {
        // With SaveWithRTF the RTF is kept with its CR and LF removed. Otherwise it is loaded into
        // the rich edit and saved as plain text.
        if (SaveWithRTF) value.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
        else {
            RichEdit()->LoadRTF(value);
            value = RichEdit()->Text();
        }
    }
    OnSaveCell(this, ACol, ARow, value);
    return value;
}

// Measures characters of the saved text over every row, fixed rows included. For example,
// "ab\r\ncde" gives lines "ab" and "cde", so 3.
int TExStringGrid::GetMaxColTextLen(int ACol) {
    int longest = 0;
    for (int r = 0; r < RowCount(); ++r) {
        QString text = SaveCell(ACol, r);
        // A CR LF ends a line as one break.
        if (Multilinecells) text.replace(QLatin1String("\r\n"), QLatin1String("\r"));
        const QStringList lines = Multilinecells ? text.split(QLatin1Char('\r')) : QStringList{text};
        for (const QString& line : lines) longest = std::max(longest, int(line.size()));
    }
    return longest;
}

int TExStringGrid::GetMaxLinesInRow(int ARow) {
    if (!Multilinecells || ColCount() == 0) return 1;
    int most = 0;
    // Walks every shown column, mapped to its real column, and counts the lines of the raw cell
    // text.
    for (const TRealCol c : p->realCols(TShownCol(0), TShownCol(ColCount() - 1)))
        most = std::max(most, LineCount(GetGridCell(c.Value, ARow), true));
    return most;
}

TSize TExStringGrid::GetCellTextSize(int ACol, int ARow, bool VS, bool SB) {
    TSize size{0, 0};
    // CellTextSize needs the displayed column for CellRect and the real one for the content.
    CellTextSize(ACol, p->shown(TRealCol(ACol)).Value, ARow, VS, SB, size);
    return size;
}

void TExStringGrid::CellTextSize(int ACol, int DisplCol, int ARow, bool VS, bool SB, TSize& Size) {
    QString text = GetFormattedCell(ACol, ARow);
    int type = TextType(text, EnableHTML);
    TCanvas& canvas = Canvas();
    GetFontProperties(DisplCol, ACol, ARow, 0, canvas.Font, canvas.Brush, true);
    const bool fixed = DisplCol < FixedCols() || ARow < FixedRows();
    // Fixed cells are measured bold when the active cell font is bold, and the zoom factor adds to
    // the font size.
    if (fixed && p->ActiveCellShow && (p->ActiveCellFont->Style() & fsBold))
        canvas.Font.SetStyle(canvas.Font.Style() | fsBold);
    if (ZoomFactor != 0) canvas.Font.SetSize(canvas.Font.Size() + ZoomFactor);
    if (type == TextTypeFormula) {
        // A formula is measured as its calculated text, whose type is checked again.
        text = GetCalculatedCell(ACol, ARow);
        type = TextType(text, EnableHTML);
    }

    TRect R = CellRect(DisplCol, ARow);
    R.Left += XYOffset.X;
    R.Top += XYOffset.Y;
    // XYOffset shrinks the left and top edges, and the right and bottom ones unless
    // XYOffsetTopLeftOnly is set. SB reserves 17 pixels for a cell scroll bar.
    if (!XYOffsetTopLeftOnly) {
        R.Right -= XYOffset.X;
        R.Bottom -= XYOffset.Y;
    }
    if (SB) R.Right -= 17;

    if (type == TextTypeHTML) {
        // HTML is measured with unbounded height, and unbounded width unless VS is set. It wraps
        // unless EnhTextSize is on, and 2 pixels are added each way.
        R.Bottom = 65535;
        if (!VS) R.Right = 65535;
        THTMLDrawOptions options = p->HTMLDrawOptions();
        options.MeasureOnly = true;
        options.WordWrap = !EnhTextSize;
        THTMLDrawResults results;
        DrawHTMLText(canvas, text, R, options, results);
        Size = {results.MaxLineWidth + 2, results.TotalHeight + 2};
        return;
    }
    // Rich text: the size the rich edit asks for its formatted text, wrapped at the cell's
    // inner width with the grid's word wrap, else its widest line.
    if (type == TextTypeRTF) {
        TRichEdit& edit = *RichEdit();
        edit.LoadRTF(text);
        const int width = VS ? R.Width() - 4 : R.Width();
        const TSize wanted = edit.ContentSize(WordWrap ? width : 0);
        Size = {wanted.cx, wanted.cy + 4};
        return;
    }
    int angle = 0;
    const bool rotated = IsRotated(ACol, ARow, angle);
    if (VS) {
        R = {R.Left + 2, R.Top + 2, R.Right - 2, R.Bottom - 2};
        const int width = R.Width();
        // While the current cell is being edited, a trailing newline gets a character after it, so
        // the empty last line adds to the height.
        if (EditActive() && TRealCol(ACol) == p->currentCol() && TShownRow(ARow) == p->currentRow() && text.endsWith(QLatin1Char('\n')))
            text += QLatin1Char('w');
        TRect measured = R;
        const unsigned breaking = rotated ? unsigned(DT_SINGLELINE) : unsigned(DT_WORDBREAK);
        // DT_CALCRECT returns the height without drawing, and rotated text is kept to one line.
        // The width reported is the inner rectangle's width, not the text's.
        const int height =
            canvas.DrawText(text, measured, unsigned(DT_CALCRECT) | breaking | unsigned(DT_EXPANDTABS) | unsigned(DT_NOPREFIX));
        Size = {width, height};
    } else {
        // Lines split at CR, with one leading or trailing LF dropped from each. Shown URLs are
        // measured without their protocol, and the height is the height of "gh" times the line
        // count.
        const QStringList lines = Multilinecells ? text.split(QLatin1Char('\r')) : QStringList{text};
        int widest = 0;
        for (QString line : lines) {
            if (line.endsWith(QLatin1Char('\n'))) line.chop(1);
            if (line.startsWith(QLatin1Char('\n'))) line.remove(0, 1);
            if (URLShow() && !URLFull() && IsURL(line)) StripURLProtocol(line);
            widest = std::max(widest, canvas.TextWidth(line));
        }
        Size = {widest, canvas.TextHeight(QStringLiteral("gh")) * int(lines.size())};
    }
    // Rotated text gets its extent turned by the cell's angle.
    if (rotated) Size = TurnedTextExtent(Size, angle);
}
