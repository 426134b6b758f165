// The pasting side of the grid's clipboard: the richest format on the clipboard pasted at a
// cell, tab-separated text spread over the grid, and the SelectionAsText property.
#include "grid/foundation/codings.h"
#include "grid/foundation/grid_undo.h"
#include "grid/foundation/html_text.h"
#include "grid/stringgrid/cells/check_box_undo.h"
#include "grid/stringgrid/clipboard/clipboard_formats.h"
#include "grid/stringgrid/clipboard/pasted_rows.h"
#include "grid/stringgrid/clipboard/shown_text_column.h"
#include "grid/stringgrid/data/cell_records.h"
#include "grid/stringgrid/model/cell_graphic.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "grid/stringgrid/model/owned_settings.h"
#include "grid/stringgrid/model/string_grid_unit.h"
#include "platform/controls/rich_edit.h"
#include "platform/core/stream.h"
#include "platform/system/clipboard.h"

#include <QRegularExpression>
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace {

// A pasted text as lines of tab-separated fields. A line ends at CR (an LF right after it
// going with it) or at LF. A field that starts with a double quote runs to the quote that
// closes it (one followed by a tab, a line end or the end), over tabs and line ends, as
// spreadsheets write cells of several lines; doubled quotes inside stand for one. A quote that
// is never closed is text.
struct TPastedText {
    std::vector<QStringList> Lines;
    // The text ends with a line break: its last line is the empty one after it.
    bool FinalBreak = false;
    // The lines that hold fields: all but the empty one after a final break.
    size_t DataLines() const { return Lines.size() - (FinalBreak ? 1 : 0); }
};

// A quoted field's text as a cell holds it.
QString pastedField(const QString& Field) {
    // Line breaks of other programs become the grid's CR LF, as does the character 11 form.
    QString v = Field;
    v.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n').replace(u'\n', QLatin1String("\r\n"));
    CSVFieldToLines(v);
    return v;
}

bool endsField(const QString& T, qsizetype i) {
    return i >= T.size() || T[i] == u'\t' || T[i] == u'\r' || T[i] == u'\n';
}

// The quoted field starting at T[i] and the index after its closing quote; -1 when unclosed.
qsizetype quotedField(const QString& T, qsizetype i, QString& Value) {
    Value.clear();
    for (qsizetype j = i + 1; j < T.size(); ++j) {
        if (T[j] != u'"') {
            Value += T[j];
        } else if (j + 1 < T.size() && T[j + 1] == u'"') {
            Value += u'"';
            ++j;
        } else if (endsField(T, j + 1)) {
            return j + 1;
        } else {
            Value += u'"';
        }
    }
    return -1;
}

TPastedText splitPastedText(const QString& T) {
    TPastedText out;
    out.Lines.emplace_back();
    QString field;
    bool fieldStart = true;
    for (qsizetype i = 0; i < T.size();) {
        const QChar ch = T[i];
        if (fieldStart && ch == u'"') {
            QString value;
            const qsizetype next = quotedField(T, i, value);
            if (next >= 0) {
                field = pastedField(value);
                fieldStart = false;
                i = next;
                continue;
            }
        }
        fieldStart = false;
        if (ch == u'\t' || ch == u'\r' || ch == u'\n') {
            out.Lines.back() << field;
            field.clear();
            fieldStart = true;
            if (ch != u'\t') {
                if (ch == u'\r' && i + 1 < T.size() && T[i + 1] == u'\n') ++i;
                out.Lines.emplace_back();
            }
            ++i;
            continue;
        }
        field += ch;
        ++i;
    }
    out.Lines.back() << field;
    out.FinalBreak = T.endsWith(u'\r') || T.endsWith(u'\n');
    return out;
}


// Whether one field of Text reads as the rich text's words, line breaks, quotes and blanks
// aside, or as its code with HTML tags taken out, as a copy that drops tags gives it; and
// whether any other field holds something.
struct TRichFields {
    bool RichField = false, More = false;
};

TRichFields richFieldsOf(const QString& Rtf, const TPastedText& Pasted) {
    const QString rich = TRichEdit::RTFToPlainText(Rtf).simplified();
    const QString untagged = Rtf.contains(QLatin1String("</")) ? HTMLToPlainText(Rtf).simplified() : rich;
    TRichFields found;
    const size_t lines = Pasted.DataLines();
    for (size_t li = 0; li < lines; ++li)
        for (const QString& field : Pasted.Lines[li]) {
            const QString words = field.simplified();
            if (!found.RichField && (words == rich || words == untagged)) found.RichField = true;
            else if (!field.isEmpty()) found.More = true;
        }
    return found;
}

// Whether the rich text lays out rows of a table: another program's copy of table cells, whose
// text brings them one by one. A doubled backslash before the word is a backslash of the text.
bool holdsTableRow(const QString& Rtf) {
    static const QRegularExpression row(QStringLiteral(R"((?<!\\)(?:\\\\)*\\trowd(?![a-z]))"));
    return Rtf.contains(row);
}

// The rule RichTextTakesAll and TakesRichText share; TablesAsCells sends a table's cells to cells.
bool takesRichText(const QString& Rtf, const QString& Text, TOfferedBy By, bool TablesAsCells) {
    // No rich text came, or text under its name: the text says it all.
    if (!Rtf.contains(QLatin1String("{\\"))) return false;
    if (IsOfferedRangeRichText(By, Rtf, Text)) return true;
    const TPastedText pasted = splitPastedText(Text);
    const auto dataEnd = pasted.Lines.cbegin() + std::ptrdiff_t(pasted.DataLines());
    const bool severalOnALine =
        std::any_of(pasted.Lines.cbegin(), dataEnd, [](const QStringList& Line) { return Line.size() > 1; });
    if (pasted.DataLines() <= 1 && !severalOnALine) return true;
    // A rich cell copied beside empty ones keeps its rich text; beside filled ones, the text
    // brings them all back.
    const TRichFields found = richFieldsOf(Rtf, pasted);
    if (found.RichField) return !found.More;
    // No field reads as the rich text: another program's paragraphs, taken whole, or its table,
    // several fields on a line or one a line, whose cells go to cells as its text.
    return !TablesAsCells || (!severalOnALine && !holdsTableRow(Rtf));
}

}  // namespace

bool RichTextTakesAll(const QString& Rtf, const QString& Text, TOfferedBy By) {
    return takesRichText(Rtf, Text, By, false);
}

bool TakesRichText(const QString& Rtf, const QString& Text, TOfferedBy By) { return takesRichText(Rtf, Text, By, true); }

TPoint TExStringGrid::CountTextCells(const QString& Text) {
    const TPastedText pasted = splitPastedText(Text);
    int cols = 0, emptyLines = 0;
    for (const QStringList& line : pasted.Lines) {
        cols = std::max(cols, int(line.size()));
        if (line.size() == 1 && line.front().isEmpty()) ++emptyLines;
    }
    // The empty rest after a final line break counts as an empty line; a text of empty lines
    // alone has no rows beyond its first.
    const int breaks = int(pasted.Lines.size()) - 1;
    return TPoint{cols, std::max(0, breaks - emptyLines)};
}

void TExStringGrid::PasteCell(int ACol, int ARow, const QString& Value) {
    const TShownCol col(ACol);
    const TShownRow row(ARow);
    const TRealCol rc = p->real(col);
    TExGridUndoRedo* undo = UndoRedo();
    const QString old = p->cellEx(rc, row);
    // A check box is reached by its stored row. The cell's own true text checks it too: a box
    // whose column or handler names other texts takes back what its copy gave.
    bool checked = false;
    if (p->checkBoxState(rc, p->real(row), checked)) {
        QString ownTrue = CheckTrue;
        GetCheckTrue(rc.Value, ARow, ownTrue);
        const bool now = Value == CheckTrue || Value == ownTrue;
        p->setCheckBoxState(rc, p->real(row), now);
        // A plain box is undone by its state under its caption; a data box by the text it now
        // holds, its own true or false text.
        const TCellGraphic* graphic = p->cellGraphic(rc, row);
        if (undo && graphic && graphic->CellType == ctCheckBox)
            undo->RegisterCheckBoxChange(rc.Value, ARow, WriteUndoneCheckState, checked ? cbChecked : cbUnchecked,
                                         now ? cbChecked : cbUnchecked, old, old);
        else if (undo) undo->RegisterChange(rc.Value, ARow, old, p->cellEx(rc, row));
    } else {
        if (undo) undo->RegisterChange(rc.Value, ARow, old, Value);
        p->setCellEx(rc, row, Value);
    }
    if (rc.Value != ACol) RepaintCell(ACol, ARow);
}

void TExStringGrid::CellsPasted(TGridCoord, TGridRect Target, int) {
    if (!p->ShowModified->Enabled) return;
    // A block that ran past the last row marks no row the grid does not have yet.
    for (int r = Target.Top; r <= Target.Bottom && r < RowCount(); ++r) p->markModified(TShownRow(r));
}

bool TExStringGridPrivate::pasteTextField(TShownCol Col, TShownRow Row, const QString& Field) {
    const int ACol = Col.Value, ARow = Row.Value;
    bool allow = true;
    QString value = Field;
    // Wide text goes to its own events decoded, and is stored as it came.
    const bool wide = value.startsWith(QLatin1String("|\\"));
    if (wide) {
        QString w = DecodeWideText(value);
        q.OnClipboardBeforePasteWideCell(&q, ACol, ARow, w, allow);
        value = EncodeWideText(w);
    } else {
        q.OnClipboardBeforePasteCell(&q, ACol, ARow, value, allow);
    }
    if (!allow) return false;
    q.PasteCell(ACol, ARow, value);
    if (wide) q.OnClipboardAfterPasteWideCell(&q, ACol, ARow, value);
    else q.OnClipboardAfterPasteCell(&q, ACol, ARow, value);
    return true;
}

int PastedTextRows(const QString& Text) {
    const TPastedText pasted = splitPastedText(Text);
    return int(pasted.DataLines());
}

QStringList PastedLeadingValues(const QString& Text, bool Down) {
    const TPastedText pasted = splitPastedText(Text);
    if (!Down) return pasted.Lines.front();
    QStringList values;
    const size_t lines = pasted.DataLines();
    for (size_t li = 0; li < lines; ++li) values << pasted.Lines[li].front();
    return values;
}

namespace {
TPasteRecord* InnermostPasteRecord = nullptr;
}  // namespace

TPasteRecord::TPasteRecord() : FOuter(std::exchange(InnermostPasteRecord, this)) {}

TPasteRecord::~TPasteRecord() { InnermostPasteRecord = FOuter; }

void TPasteRecord::NoteUnwritten() {
    if (InnermostPasteRecord) ++InnermostPasteRecord->FUnwritten;
}

void TPasteRecord::NoteWritten(int ACol, int ARow) {
    if (InnermostPasteRecord) InnermostPasteRecord->FWritten.insert({ACol, ARow});
}

namespace {
// A merged range takes the field that lands where it shows; one on a cell it covers would write
// over it, or fill that cell's own storage for a copy or an unmerge to bring back. It is left
// unwritten; an empty one loses nothing.
bool fallsOnCoveredCell(const TExStringGridPrivate& Grid, TShownCol ACol, TShownRow ARow, const QString& Field) {
    if (Grid.standsForRange(ACol, ARow)) return false;
    if (!Field.isEmpty()) TPasteRecord::NoteUnwritten();
    return true;
}
}  // namespace

bool TExStringGridPrivate::pastTheRows(int ARow) const {
    return ARow == q.RowCount() - (footerRowShown() ? 1 : 0);
}

bool TExStringGridPrivate::makeRowForPaste(int ARow) {
    if (!pastTheRows(ARow)) return true;
    if (!Navigation->AllowClipboardRowGrow) return false;
    q.SetRowCount(q.RowCount() + 1);
    return true;
}

TExStringGridPrivate::TPasteStart TExStringGridPrivate::pasteStart() const {
    const int footerHeight = footerRowShown() ? q.RowHeights(q.RowCount() - 1) : -1;
    // A hidden selection stands outside the cells: what counts is where it comes back.
    const TGridRect selection = FSelHidden ? FOldSelection : q.Selection();
    return {q.RowCount(), q.Col(), q.Row(), q.TopRow(), footerHeight, selection, FSelHidden};
}

void TExStringGridPrivate::takeBackPasteRows(int First, const TPasteStart& Start) {
    if (q.RowCount() <= Start.Rows) return;
    q.RemoveRows(First, q.RowCount() - Start.Rows);
    // Rows grown under the footer's row took its height along; the removal of rows inserted
    // above the cursor, or on it, moved the cursor to the last row.
    if (Start.FooterHeight >= 0 && footerRowShown()) q.SetRowHeights(q.RowCount() - 1, Start.FooterHeight);
    if (Start.SelHidden) {
        // Inserted rows showed a hidden selection: it goes out of sight again, and comes back
        // where the program hid it, not where the removal left the cursor.
        if (!FSelHidden) q.HideSelection();
        FOldSelection = Start.Selection;
    } else {
        q.FocusCell(Start.Col, Start.Row);
        q.SetSelection(Start.Selection);
    }
    q.SetTopRow(Start.TopRow);
}

TExStringGridPrivate::TPasteFormat TExStringGridPrivate::pasteFormat() const {
    TClipboard& clipboard = Clipboard();
    if (q.AllowFormattedPaste() && !clipboard.FormatData(GridClipboardFormat()).isEmpty()) return pfOwnBlock;
    if (Navigation->AllowRTFClipboard) {
        const QString rtf = RichTextFromClipboardData(clipboard.FormatData(RichTextClipboardFormat));
        const QString text = clipboard.AsText();
        // An entry under the rich text's name that holds no rich text is none.
        if (rtf.contains(QLatin1String("{\\rtf")) && TakesRichText(rtf, text, TOfferedBy::Copy)) return pfRichText;
    }
    return clipboard.AsText().isEmpty() ? pfNone : pfText;
}

bool TExStringGridPrivate::takesPastedText() const {
    return (q.Options() & goEditing) || Navigation->AllowClipboardAlways || MouseActions->RangeSelectAndEdit;
}

namespace {

// A row as it stands once Count rows from First are gone: one among them goes to the row above.
int afterRemoval(int Row, int First, int Count) {
    if (Row >= First + Count) return Row - Count;
    return Row >= First ? std::max(First - 1, 0) : Row;
}

// The rows First .. First + Count - 1, made for lines of a paste that wrote none of them, go again
// as the rows of a paste that wrote nothing go: the cursor, the selection and the view stay on
// the rows the paste wrote. The floating footer's row keeps the height it had at Start.
void takeBackUnwrittenRows(TExStringGridPrivate& Grid, int First, int Count, const TExStringGridPrivate::TPasteStart& Start) {
    if (Count <= 0) return;
    TExStringGridPrivate::TPasteStart now = Grid.pasteStart();
    now.Rows -= Count;
    now.Row = afterRemoval(now.Row, First, Count);
    now.TopRow = afterRemoval(now.TopRow, First, Count);
    now.Selection.Top = afterRemoval(now.Selection.Top, First, Count);
    now.Selection.Bottom = afterRemoval(now.Selection.Bottom, First, Count);
    now.FooterHeight = Start.FooterHeight;
    Grid.takeBackPasteRows(First, now);
}

}  // namespace

int TExStringGrid::PasteText(int ACol, int ARow, int& Cols, int& Rows, const QString& Text) {
    const TNavigation& nav = *p->Navigation;
    if (ACol < 0 || ARow < 0 || !p->takesPastedText()) return 0;
    // A line that goes past the last data row gets a row of its own, unless each line inserts one
    // anyway; the first line too.
    const bool inserting = nav.ClipboardPasteAction == paInsert;
    const TExStringGridPrivate::TPasteStart start = p->pasteStart();
    if (!inserting && !p->makeRowForPaste(ARow)) {
        // Nothing of it landed: a move dropped as text keeps its source.
        if (!Text.isEmpty()) TPasteRecord::NoteUnwritten();
        return 0;
    }
    const TPastedText pasted = splitPastedText(Text);
    const size_t lines = pasted.DataLines();
    const int startCols = ColCount();
    TExGridUndoRedo* undo = UndoRedo();
    if (undo) undo->StartSequence();
    int count = 0, row = ARow, lastCol = -1, lastRow = -1;
    Rows = 0;
    for (size_t li = 0; li < pasted.Lines.size(); ++li) {
        const QStringList& fields = pasted.Lines[li];
        ImportNotification(p->FPasteAll ? isImportNewRow : isImportSelRow, row);
        // The empty rest after a final line break counts as a field but holds nothing.
        if (li >= lines) {
            ++count;
            break;
        }
        ++Rows;
        Cols = int(fields.size());
        // An empty line is a row of the text too: the row it writes is a new one.
        if (nav.ClipboardPasteAction == paInsert) InsertRows(row, 1, true);
        TShownCol col(ACol);
        // The floating footer's row holds none of the data: a line that reaches it, the grid not
        // growing, is left out as one past the last row.
        const bool onRow = row < RowCount() && !p->pastTheRows(row);
        for (const QString& field : fields) {
            ++count;
            // The column just after the last one grows the grid when that is allowed.
            if (col.Value == ColCount() && onRow && nav.AllowClipboardColGrow) SetColCount(col.Value + 1);
            const bool inGrid = col.Value < ColCount() && onRow;
            const bool covered = inGrid && fallsOnCoveredCell(*p, col, TShownRow(row), field);
            if (!covered && inGrid && (nav.AllowClipboardAlways || p->editable(col, TShownRow(row))) &&
                p->pasteTextField(col, TShownRow(row), field)) {
                TPasteRecord::NoteWritten(col.Value, row);
                lastCol = std::max(lastCol, col.Value);
                lastRow = std::max(lastRow, row);
            } else if (!covered) {
                TPasteRecord::NoteUnwritten();
            }
            ++col;
        }
        if (li + 1 < lines) {
            ++row;
            if (!inserting && p->pastTheRows(row) && nav.AllowClipboardRowGrow) SetRowCount(RowCount() + 1);
        }
    }
    if (undo) undo->StopSequence();
    // Columns grown for fields none of which was written go again, as the rows do.
    if (ColCount() > startCols) SetColCount(std::max(startCols, lastCol + 1));
    if (lastCol >= 0) {
        // Rows made for the last lines, none of whose fields was written, go again.
        const int footer = p->footerRowShown() ? 1 : 0;
        const int first = std::max(lastRow + 1, inserting ? ARow : start.Rows - footer);
        takeBackUnwrittenRows(*p, first, (inserting ? ARow + Rows : RowCount() - footer) - first, start);
        CellsPasted(p->FClipTopLeft, TGridRect{ACol, ARow, lastCol, lastRow}, p->FClipLastOp);
        p->cellsChanged(TShownCol(ACol), TShownRow(ARow), TShownCol(lastCol), TShownRow(lastRow));
    } else {
        // Inserted rows start at the first line's; grown ones where the data rows ended.
        p->takeBackPasteRows(inserting ? ARow : start.Rows - (p->footerRowShown() ? 1 : 0), start);
    }
    return count;
}

int TExStringGrid::PasteFromClipboardAt(int ACol, int ARow, int& Cols, int& Rows) {
    const TNavigation& nav = *p->Navigation;
    TClipboard& clipboard = Clipboard();
    const TExStringGridPrivate::TPasteFormat format = p->pasteFormat();
    if (format == TExStringGridPrivate::pfOwnBlock) {
        const QByteArray block = clipboard.FormatData(GridClipboardFormat());
        TMemoryStream stream(block);
        // A block cut short or garbled raises here, before the grid changes.
        const TCellRecord header = p->checkedCellStream(stream);
        const int cols = int(header.Int("ColCount")), rows = int(header.Int("RowCount"));
        // Rows inserted for the block make its room, and the grid grows by them alone; else a
        // grid that shows no row grows one.
        const bool inserting = nav.ClipboardPasteAction == paInsert;
        if (!inserting && !p->makeRowForPaste(ARow)) return 0;
        BeginPaste();
        if (nav.AllowClipboardColGrow && ACol + cols >= ColCount()) SetColCount(ACol + cols);
        // The floating footer's row stays below the block.
        const int footer = p->footerRowShown() ? 1 : 0;
        if (!inserting && nav.AllowClipboardRowGrow && ARow + rows >= RowCount() - footer)
            SetRowCount(ARow + rows + footer);
        Cols = ColCount();
        Rows = RowCount();
        if (inserting) InsertRows(ARow, rows, true);
        p->loadCellBlock(TShownCol(ACol), TShownRow(ARow), stream);
        const TGridCoord from = header.Int("ID") == p->cellStreamID() ? p->FClipTopLeft : TGridCoord{-1, -1};
        CellsPasted(from, TGridRect{ACol, ARow, ACol + cols - 1, ARow + rows - 1}, p->FClipLastOp);
        EndPaste();
        return cols * rows;
    }
    if (format == TExStringGridPrivate::pfRichText) {
        const QByteArray rtf = clipboard.FormatData(RichTextClipboardFormat);
        const TExStringGridPrivate::TPasteStart start = p->pasteStart();
        if (!p->makeRowForPaste(ARow)) return 0;
        const QString text = RichTextFromClipboardData(rtf);
        // Pasted again down a block, it meets the rows a range covers: the range takes it once.
        if (IsEditable(ACol, ARow) && !fallsOnCoveredCell(*p, TShownCol(ACol), TShownRow(ARow), text)) {
            PasteCell(ACol, ARow, text);
            TPasteRecord::NoteWritten(ACol, ARow);
        } else {
            p->takeBackPasteRows(ARow, start);
        }
        Cols = Rows = 1;
        return 0;
    }
    return format == TExStringGridPrivate::pfText ? PasteText(ACol, ARow, Cols, Rows, clipboard.AsText()) : 0;
}

void TExStringGrid::PasteFromClipboard() {
    ImportNotification(isImportStart, -1);
    p->FPasteAll = true;
    int cols = 0, rows = 0;
    PasteFromClipboardAt(SaveStartCol(), SaveStartRow(), cols, rows);
    ImportNotification(isImportDone, -1);
    AllCellsChanged();
}

void TExStringGrid::SetSelectionAsText(const QString& Value) {
    TGridRect s = Selection();
    // With no normal row left (a filter no row passes) the selection stands on the last header
    // row, or on the floating footer's: the text goes to a row grown below the headers, above
    // the footer. An empty text has nothing to put there and makes no row.
    if (s.Top < FixedRows() || p->pastTheRows(s.Top)) {
        if (Value.isEmpty()) return;
        SetRowCount(RowCount() + 1);
        s.Top = s.Bottom = std::max(s.Top, FixedRows());
    }
    const TPastedText pasted = splitPastedText(Value);
    const size_t lines = pasted.DataLines();
    int row = s.Top;
    TShownCol lastCol(s.Left);
    TShownRow lastRow(s.Top);
    for (size_t li = 0; li < lines; ++li) {
        TShownCol col(s.Left);
        for (const QString& field : pasted.Lines[li]) {
            if (ColCount() < col.Value + 1) SetColCount(col.Value + 1);
            if (!fallsOnCoveredCell(*p, col, TShownRow(row), field)) {
                p->setGridCell(ShownTextColumn(*p, col, TShownRow(row)), TShownRow(row), field);
                lastCol = std::max(lastCol, col);
                lastRow = TShownRow(row);
            }
            ++col;
        }
        if (li + 1 < lines) {
            if (row + 1 >= RowCount() - (p->footerRowShown() ? 1 : 0)) SetRowCount(RowCount() + 1);
            ++row;
        }
    }
    p->cellsChanged(TShownCol(s.Left), TShownRow(s.Top), lastCol, lastRow);
}
