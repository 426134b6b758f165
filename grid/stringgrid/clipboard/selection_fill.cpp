// The paste over a selection: the pasted cells, then with AllowSmartClipboard the rest of the
// selection filled from them, with one value, a series of numbers or dates, or repeated texts.
#include "grid/foundation/date_routines.h"
#include "grid/foundation/decoration_painters.h"
#include "grid/stringgrid/clipboard/pasted_rows.h"
#include "grid/stringgrid/data/cell_records.h"
#include "grid/stringgrid/model/disjunct_rows_held_off.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "grid/stringgrid/model/string_grid_unit.h"
#include "platform/core/exception.h"
#include "platform/core/stream.h"
#include "platform/system/clipboard.h"
#include "platform/system/date_time_text.h"
#include "platform/system/regional.h"

#include <functional>
#include <utility>

namespace {

enum class TSeries { Dates, Floats, Integers, Texts };

TSeries seriesOf(const QString& C1, const QString& C2) {
    const TFormatSettings& fs = FormatSettings;
    const auto dateOrTime = [&](const QString& s) { return IsDateText(s) || s.contains(fs.TimeSeparator); };
    if (dateOrTime(C1) && dateOrTime(C2)) return TSeries::Dates;
    if (C1.contains(fs.DecimalSeparator) || C2.contains(fs.DecimalSeparator)) return TSeries::Floats;
    int i = 0;
    if (TryStrToInt(C1, i) && TryStrToInt(C2, i)) return TSeries::Integers;
    return TSeries::Texts;
}

bool parseDateOrTime(const QString& S, TDateTime& Value) {
    return S.contains(FormatSettings.DateSeparator) ? TryStrToDate(S, Value) : TryStrToTime(S, Value);
}

// The texts of a series: Next answers the text of the next cell, or false when the series ends.
using TSeriesStep = std::function<bool(QString&)>;

TSeriesStep seriesSteps(TSeries Kind, const QString& C1, const QString& C2, const QString& FloatFormat) {
    switch (Kind) {
    case TSeries::Dates: {
        TDateTime d1 = 0, d2 = 0;
        if (!parseDateOrTime(C1, d1) || !parseDateOrTime(C2, d2)) return nullptr;
        int y1, m1, day1, y2, m2, day2;
        DecodeDate(d1, y1, m1, day1);
        DecodeDate(d2, y2, m2, day2);
        const bool dates = C1.contains(FormatSettings.DateSeparator);
        return [=, v = d1, first = true](QString& Text) mutable {
            if (!first) {
                try {
                    v = IncrementDate(y2 - y1, m2 - m1, day2 - day1, v, d2 - d1);
                } catch (const Exception&) {
                    return false;
                }
            }
            first = false;
            Text = dates ? DateToStr(v) : TimeToStr(v);
            return true;
        };
    }
    case TSeries::Floats: {
        double f1 = 0, f2 = 0;
        if (!TryStrToFloat(C1, f1) || !TryStrToFloat(C2, f2)) return nullptr;
        return [=, k = 0](QString& Text) mutable {
            Text = FormatProgressValue(FloatFormat, f1 + (f2 - f1) * k++);
            return true;
        };
    }
    case TSeries::Integers: {
        const qint64 i1 = StrToInt(C1), i2 = StrToInt(C2);
        return [=, k = qint64(0)](QString& Text) mutable {
            Text = QString::number(i1 + (i2 - i1) * k++);
            return true;
        };
    }
    case TSeries::Texts: break;
    }
    return nullptr;
}

// The columns and rows of the grid's own cell block on the clipboard when a paste takes it, as
// the paste itself reports the grid's new counts instead; false when the paste takes text.
bool ownBlockSize(TClipboard& Clipboard, bool Formatted, int& Cols, int& Rows) {
    if (!Formatted) return false;
    const QByteArray block = Clipboard.FormatData(GridClipboardFormat());
    if (block.isEmpty()) return false;
    TMemoryStream stream(block);
    try {
        const TCellRecord header = TCellRecord::Read(stream);
        Cols = static_cast<int>(header.Int("ColCount"));
        Rows = static_cast<int>(header.Int("RowCount"));
    } catch (const Exception&) {
        return false;  // the paste refuses the block itself
    }
    return true;
}

// The values a pasted text brought, and the cells it wrote, while the fill runs: a cell the paste
// did not write (not editable, covered by a merged range, or refused by the paste event) lends the
// fill the value pasted there, not its own text. Empty for the grid's own block, which writes
// every cell it lands on.
QStringList PastedValues;
const TPasteRecord* PastedCells = nullptr;

class TPastedValues {
public:
    TPastedValues(QStringList Values, const TPasteRecord& Cells) {
        PastedValues = std::move(Values);
        PastedCells = &Cells;
    }
    ~TPastedValues() {
        PastedValues.clear();
        PastedCells = nullptr;
    }
    TPastedValues(const TPastedValues&) = delete;
    TPastedValues& operator=(const TPastedValues&) = delete;
};

// The cell holds what the paste gave it.
bool holdsPasted(TShownCol ACol, TShownRow ARow) {
    return PastedValues.isEmpty() || (PastedCells && PastedCells->Wrote(ACol.Value, ARow.Value));
}

// The text the fill takes from the K-th cell of the selection's row or column, at (ACol, ARow).
QString fillSource(TExStringGridPrivate& d, TShownCol ACol, TShownRow ARow, int K) {
    return holdsPasted(ACol, ARow) ? d.cellEx(d.real(ACol), ARow) : PastedValues[K % PastedValues.size()];
}

}  // namespace

void TExStringGrid::PasteSelectionFromClipboard() {
    // A selection the program hid outside the cells is no place to paste: a cell block would
    // grow the grid to land beyond its last column and row.
    if (const TGridRect hidden = Selection(); hidden.Left >= ColCount() || hidden.Top >= RowCount()) return;
    const TNavigation& nav = *p->Navigation;
    // With no normal row left (a filter no row passes) the selection stands on the last header
    // row, which the paste must neither write nor skip a line on: it goes to a row grown below.
    // With insertion the lines or the block make their own rows there: the grown one only carries
    // the selection, and goes again once they are in. Where no row can be made for what the
    // clipboard holds, the paste changes nothing, as a paste of all does.
    const bool inserting = nav.ClipboardPasteAction == paInsert;
    int carrier = -1, grown = -1;
    if (Selection().Top < FixedRows()) {
        const TExStringGridPrivate::TPasteFormat format = p->pasteFormat();
        const bool takes = format == TExStringGridPrivate::pfOwnBlock ||
                           (format != TExStringGridPrivate::pfNone && p->takesPastedText());
        // Rich text is one cell of its own: it inserts no row.
        const bool makesRows = nav.AllowClipboardRowGrow || (inserting && format != TExStringGridPrivate::pfRichText);
        if (!takes || !makesRows) return;
        SetRowCount(RowCount() + 1);
        if (Row() < FixedRows()) return;
        grown = Row();
        if (inserting) carrier = grown;
    }
    ImportNotification(isImportStart, -1);
    p->FPasteAll = false;
    ExtendSelectionToMergedCells();
    const TGridRect s = Selection();
    int cols = 0, rows = 0, blockCols = 0, blockRows = 0;
    // Repeating and series follow the shape of what was pasted.
    const bool own = ownBlockSize(Clipboard(), AllowFormattedPaste(), blockCols, blockRows);
    const TPasteRecord written;
    // A selection of whole rows is pasted from their first scrolling column on, every time.
    const int startCol = (Options() & goRowSelect) ? FixedCols() : s.Left;
    const int rowsBefore = RowCount();
    const int n = PasteFromClipboardAt(startCol, s.Top, cols, rows);
    if (carrier >= 0 && RowCount() > rowsBefore) {
        RemoveRows(carrier + RowCount() - rowsBefore, 1);
    } else if (grown >= 0 && !own && !written.WroteAny()) {
        // Text or rich text that wrote no cell: the row grown for it goes again.
        RemoveRows(grown, 1);
        return;
    }
    if (own) cols = blockCols, rows = blockRows;
    const int cells = (s.Right - s.Left + 1) * (s.Bottom - s.Top + 1);
    // n = cells + 1: the text filled the selection exactly, its final line break counted.
    if (!nav.AllowSmartClipboard || n == cells + 1) return;
    const TPastedValues pasted(own || n == 0 ? QStringList() : PastedLeadingValues(Clipboard().AsText(), s.Left == s.Right),
                                written);
    // A value with a line break after it is the value alone.
    const bool oneValue = n == 1 || (!own && n == 2 && rows == 1 && cols == 1);
    const bool always = nav.AllowClipboardAlways;
    BeginPaste();
    const TShownRect shown = p->shownRect(s);
    if (oneValue && cells > 1) {
        const TRealCol rc = p->real(shown.Left);
        QString value = fillSource(*p, shown.Left, shown.Top, 0);
        bool checked = false;
        if (holdsPasted(shown.Left, shown.Top) && p->checkBoxState(rc, p->real(shown.Top), checked))
            value = checked ? CheckTrue : CheckFalse;
        for (TShownCol c = shown.Left; c <= shown.Right; ++c)
            for (TShownRow r = shown.Top; r <= shown.Bottom; ++r) {
                const bool topLeft = c == shown.Left && r == shown.Top;
                // The paste had its turn at the first cell: one it did not write stays as it is.
                if ((!always && !p->editable(c, r)) || (topLeft && !holdsPasted(c, r))) continue;
                if (p->fillCell(c, r, value, topLeft))
                    CellsPasted(p->FClipTopLeft, TGridRect{c.Value, r.Value, c.Value, r.Value}, p->FClipLastOp);
            }
    }
    EndPaste();
    const bool several = n > 1 && !oneValue;
    if (several && (s.Left == s.Right || s.Top == s.Bottom) && p->fillSeries(shown, s.Left == s.Right ? rows : cols)) return;
    // Rich text counts no cells, yet it is one row of one cell: it repeats as such a row does.
    if (!oneValue && s.Bottom > s.Top && s.Right > s.Left && (rows == 1 || cols == 1)) {
        // A single row pasted again on every row of the selection, a single column on every column.
        // Each paste is made from the current cell, as the first one was: what handles a pasted
        // row or cell sees the grid's current row or column on it.
        // Moved for the paste only: the rows picked one by one stay as they were.
        if (rows == 1)
            for (int r = s.Top + 1; r <= s.Bottom; ++r) {
                {
                    const auto held = DisjunctRowsHeldOff(*p->MouseActions);
                    SetRow(r);
                }
                PasteFromClipboardAt(startCol, r, cols, rows);
            }
        else
            for (int c = s.Left + 1; c <= s.Right; ++c) {
                SetCol(c);
                PasteFromClipboardAt(c, s.Top, cols, rows);
            }
        SetSelection(s);
    }
    ImportNotification(isImportDone, -1);
    p->cellsChanged(shown.Left, shown.Top, shown.Right, shown.Bottom);
    AllCellsChanged();
}

bool TExStringGridPrivate::fillCell(TShownCol Col, TShownRow Row, const QString& Value, bool TopLeft) {
    // A merged range is filled where it shows; the cells it covers would write over it.
    if (!standsForRange(Col, Row)) return false;
    const int ACol = Col.Value, ARow = Row.Value;
    QString v = Value;
    bool allow = true;
    if (!TopLeft) q.OnClipboardBeforePasteCell(&q, ACol, ARow, v, allow);
    if (!allow) return false;
    q.PasteCell(ACol, ARow, v);
    if (!TopLeft) q.OnClipboardAfterPasteCell(&q, ACol, ARow, v);
    return true;
}

bool TExStringGridPrivate::fillSeries(const TShownRect& S, int Period) {
    const bool column = S.Left == S.Right;
    const QString c1 = fillSource(*this, S.Left, S.Top, 0);
    // The second cell is one the paste wrote: a paste of one line (one column) into a column (row)
    // leaves the cell after the first as it was, and that starts no series.
    const bool hasSecond = Period > 1 && (column ? S.Top.Value + 1 < q.RowCount() : S.Left.Value + 1 < q.ColCount());
    const QString c2 = !hasSecond ? QString()
                       : column   ? fillSource(*this, S.Left, S.Top + 1, 1)
                                  : fillSource(*this, S.Left + 1, S.Top, 1);
    const TSeries kind = hasSecond ? seriesOf(c1, c2) : TSeries::Texts;
    if (kind != TSeries::Texts) {
        TSeriesStep next = seriesSteps(kind, c1, c2, q.FloatFormat);
        TShownCol lastCol = S.Left;
        TShownRow lastRow = S.Top;
        for (TShownCol c = S.Left; next && c <= S.Right; ++c)
            for (TShownRow r = S.Top; r <= S.Bottom; ++r) {
                QString text;
                if (!next(text)) {
                    next = nullptr;
                    break;
                }
                const bool topLeft = c == S.Left && r == S.Top;
                if (!editable(c, r) || (topLeft && !holdsPasted(c, r))) continue;
                if (fillCell(c, r, text, topLeft)) lastCol = c, lastRow = r;
            }
        cellsChanged(lastCol, lastRow, lastCol, lastRow);
        return true;
    }
    // Texts repeat the pasted ones: each cell takes the one Period cells before it.
    Period = std::max(Period, 1);
    if (column)
        for (TShownRow r = S.Top + Period; r <= S.Bottom; ++r) {
            if (editable(S.Left, r)) fillCell(S.Left, r, fillSource(*this, S.Left, r - Period, r - Period - S.Top), false);
        }
    else
        for (TShownCol c = S.Left + Period; c <= S.Right; ++c) {
            if (editable(c, S.Top)) fillCell(c, S.Top, fillSource(*this, c - Period, S.Top, c - Period - S.Left), false);
        }
    q.CellsPasted(FClipTopLeft, gridRect(S), FClipLastOp);
    return false;
}
