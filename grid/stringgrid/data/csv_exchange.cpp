// The grid's cells as delimiter-separated values, written and read.
#include "grid/foundation/codings.h"
#include "grid/foundation/text_routines.h"
#include "grid/stringgrid/data/csv_direct_rows.h"
#include "grid/stringgrid/data/csv_reader.h"
#include "grid/stringgrid/data/exchange_files.h"
#include "grid/stringgrid/data/hidden_row_merges.h"
#include "grid/stringgrid/data/import_limits.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "grid/stringgrid/model/owned_settings.h"
#include "platform/core/exception.h"
#include "platform/core/stream.h"
#include "platform/system/text_file.h"

#include <algorithm>
#include <vector>

namespace {

// With OemConvert the fields are already the OEM code page's bytes, one character each, and are
// written as they are; a byte-order mark would not make such a file Unicode.
TTextEncoding csvEncoding(bool Unicode, bool Oem) {
    return Oem ? TTextEncoding::Latin1 : Unicode ? TTextEncoding::Utf8 : TTextEncoding::Windows1252;
}

// The text of a CSV file. With Oem, a file without a byte-order mark is in the OEM code page:
// its bytes become characters as they are and, when Convert, are read in that code page (an
// append keeps them as bytes, to be written back unchanged). Bytes that cannot be read right
// raise, before the grid changes.
QString csvText(const QByteArray& Bytes, bool Oem, bool Convert, const QString& Source) {
    if (Oem && !HasByteOrderMark(Bytes)) {
        QString text = QString::fromLatin1(Bytes);
        if (Convert) OemToString(text);
        return text;
    }
    return CheckedExchangeText(Bytes, Source);
}

// What a field holds that decides its quoting, found in one scan.
struct TFieldMarks {
    bool Delimiter = false, Quote = false, LineBreak = false, LeadingBlank = false;
};

TFieldMarks fieldMarks(QStringView t, QChar d) {
    TFieldMarks marks;
    const char16_t delimiter = d.unicode();
    for (QChar ch : t) {
        const char16_t c = ch.unicode();
        if (c == delimiter) {
            marks.Delimiter = true;
        } else if (c <= u'"') {  // quotes and line ends are rare: one test passes the rest
            marks.Quote |= c == u'"';
            marks.LineBreak |= c == u'\r' || c == u'\n';
        }
    }
    marks.LeadingBlank = t.startsWith(u' ');
    return marks;
}

}  // namespace

void TExStringGridPrivate::appendCSVField(QString& Text, const QString& Cell, QChar d) {
    QString oem;
    if (q.OemConvert) StringToOem(oem = Cell);
    // The OEM code pages keep ASCII: quotes, delimiters and line ends are where they were.
    const QString& cell = q.OemConvert ? oem : Cell;
    const TFieldMarks marks = fieldMarks(cell, d);
    if (!q.AlwaysQuotes && !cell.isEmpty() && !marks.Quote && !marks.LineBreak && !marks.LeadingBlank) {
        // Most cells need nothing, and those with a delimiter only their quotes.
        if (!marks.Delimiter) {
            Text += cell;
            return;
        }
        if (!q.JavaCSV) {
            Text += u'"';
            Text += cell;
            Text += u'"';
            return;
        }
    }
    QString t = DoubleQuoteChars(cell);
    bool quoted = false;
    // The reader drops the blanks a field begins with unless they stand inside quotes.
    if (q.AlwaysQuotes || (!marks.Delimiter && (marks.Quote || marks.LeadingBlank))) {
        t = u'"' + t + u'"';
        quoted = true;
    }
    if (t.isEmpty()) t = q.JavaCSV ? QStringLiteral("^") : q.QuoteEmptyCells ? QStringLiteral("\"\"") : QString();
    // A lone LF ends a line as a CR does. Inside quotes line breaks stay as they are, and the
    // reader keeps them so.
    if (marks.Delimiter || marks.LineBreak) {
        if (q.JavaCSV) CRToTilde(t);
        else if (!quoted) LinesToCSVField(t);
    }
    // Bare, a field that holds the delimiter would read back as two.
    if (q.JavaCSV && marks.Delimiter && !quoted) t = u'"' + t + u'"';
    Text += t;
}

void TExStringGridPrivate::writeCSV(TExchangeFileWriter& Out) {
    TExchangeProgress Progress(q);
    const QChar d = q.Delimiter.isNull() ? QChar(u',') : q.Delimiter;
    const int hidden = q.SaveHiddenCells ? q.NumHiddenColumns() : 0;
    const int firstCol = q.SaveStartCol(), lastCol = q.SaveEndCol() + hidden;
    const bool directTaken = TCSVDirectRows::Takes(Out, d);
    // Without hooks, a cell without a record (no merging, no check box, no properties) saves the
    // text it stores, unless that is markup, which the direct writer leaves to SaveCell.
    const auto savesStoredTexts = [&] {
        const bool storedShown = !q.OnGetFloatFormat && !q.OnGetDisplText && !q.OnGetDisplWideText && !q.URLShowInText() &&
                                 !Grouping->ShowGroupCount;
        return isOwnClass() && !q.OnSaveCell && (!q.SaveVirtCells || storedShown) && !q.OemConvert && !q.AlwaysQuotes &&
               !q.JavaCSV;
    };
    TCSVDirectRows direct(Out, d);
    std::vector<TRealCol> realCols;
    // A progress handler may change the grid: then the choice is made again after each row.
    bool asStored = false;
    const auto choose = [&] {
        asStored = directTaken && savesStoredTexts();
        realCols.clear();
        if (asStored)
            for (int c = firstCol; c <= lastCol; ++c) realCols.push_back(savedCol(c));
    };
    choose();
    QString field;
    q.ExportNotification(esExportStart, q.SaveStartRow());
    for (int r = q.SaveStartRow(); r <= q.SaveEndRow(); ++r) {
        q.ExportNotification(esExportNextRow, r);
        if (asStored) {
            const TGridCellStore& store = q.CellStore();
            for (size_t i = 0; i < realCols.size(); ++i) {
                if (i > 0) direct.AppendDelimiter();
                const TRealCol c = realCols[i];
                if (!store.Object(c.Value, r) && direct.AppendStored(store.Text(c.Value, r))) continue;
                field.resize(0);
                appendCSVField(field, exportCell(c, r), d);
                direct.AppendField(field);
            }
            direct.EndLine();
        } else {
            QString& text = Out.Text();
            for (int c = firstCol; c <= lastCol; ++c) {
                if (c > firstCol) text += d;
                appendCSVField(text, exportCell(savedCol(c), r), d);
            }
            text += QLatin1String("\r\n");
            Out.LineDone();
        }
        Progress.Report(r, std::max(1, q.RowCount() - 1));
        if (Progress.Wanted()) {
            const bool before = asStored;
            choose();
            if (before && !asStored) direct.Flush();
        }
    }
    direct.Flush();
    q.ExportNotification(esExportDone, -1);
    Out.Commit();
}

void TExStringGrid::SaveToCSV(const QString& FileName, bool Unicode) {
    TExchangeFileWriter out(FileName, csvEncoding(Unicode, OemConvert), Unicode && !OemConvert);
    p->writeCSV(out);
}

void TExStringGrid::AppendToCSV(const QString& FileName, bool Unicode) {
    // The rows already in the file keep their bytes; the new ones follow in the file's own
    // encoding, or the append is refused where a cell cannot be written in it. Unicode picks the
    // encoding of an empty file, and of one in ASCII, which reads the same in either.
    const QByteArray bytes = ReadExchangeBytes(FileName);
    const QString text = csvText(bytes, OemConvert, false, TextFileSource(FileName));
    const TTextEncoding encoding = OemConvert && !HasByteOrderMark(bytes) ? TTextEncoding::Latin1
                                                                           : AppendEncoding(bytes, csvEncoding(Unicode, OemConvert));
    TExchangeFileWriter out(FileName, encoding, bytes.isEmpty() && Unicode && !OemConvert, true);
    out.Continue(bytes, text);
    p->writeCSV(out);
}

namespace {

// What a file's bytes hold that steers its reading, found in one pass over them.
struct TCSVBytes {
    // The bytes read as the same characters in every encoding a file without a byte-order mark
    // may be in: ASCII, and not a beginning that would read as a wide text without its mark. Such
    // a file is split as it was read, each field widened as it is kept, unless OemConvert reads
    // its bytes through the OEM code page's table.
    bool AsBytes = false;
    // Character 11, the coded line break of a cell, stands somewhere.
    bool CodedBreaks = false;
};

TCSVBytes csvBytes(const QByteArray& Bytes) {
    const auto* b = reinterpret_cast<const unsigned char*>(Bytes.constData());
    const qsizetype n = Bytes.size();
    unsigned char high = 0, coded = 0;
    for (qsizetype i = 0; i < n; ++i) {
        high |= b[i];
        coded |= static_cast<unsigned char>(b[i] == 11);
    }
    return {high < 0x80 && WideTextStart(Bytes, n) < 0, coded != 0};
}

// A file in ASCII, split as its bytes, with what the pass over them found.
struct TASCIIText {
    QLatin1StringView Bytes;
    bool CodedBreaks = false;
};

const QString& csvChars(const QString& Text) { return Text; }
QLatin1StringView csvChars(const TASCIIText& Text) { return Text.Bytes; }
bool holdsCodedBreaks(const QString& Text) { return Text.contains(QChar(11)); }
bool holdsCodedBreaks(const TASCIIText& Text) { return Text.CodedBreaks; }

}  // namespace

template <class Text>
void TExStringGridPrivate::loadCSV(const Text& Source, bool Insert, int MaxRows) {
    const auto& chars = csvChars(Source);
    const QChar d = q.Delimiter.isNull() ? DetectCSVDelimiter(chars) : q.Delimiter;
    const int hidden = q.SaveHiddenCells ? q.NumHiddenColumns() : 0;
    // The text is read once into the rows it becomes; the grid is sized once, and a text it
    // cannot hold leaves it as it was.
    int row = Insert ? q.RowCount() : q.SaveStartRow();
    const bool keepFooter = Insert && footerRowShown() && q.RowCount() > q.FixedRows();
    if (keepFooter) row = q.RowCount() - 1;
    // The grid's counts before the read, asked once: the fit is weighed after every record.
    const qint64 colsBefore = q.ColCount(), firstCol = q.SaveStartCol(), rowsAround = row + qint64(q.FixedFooters());
    const auto gridCols = [=](qsizetype widest) { return std::max<qint64>(colsBefore, firstCol + widest - hidden); };
    const auto gridRows = [=](qsizetype records) { return rowsAround + qint64(records); };
    const auto fits = [&](qsizetype widest, qsizetype records) { return ImportSizeFits(gridCols(widest), gridRows(records)); };
    TCSVRecords read = ReadCSVRecords(chars, d, !q.LoadFirstRow, MaxRows, q.SaveStartCol(), MaxImportCells, MaxImportCount, fits);
    const QString source = QStringLiteral("The CSV text");
    const qint64 cols = gridCols(read.Widest);
    CheckImportSize(cols, gridRows(read.Records), source);
    if (!read.Complete) CheckImportSize(read.Widest, read.Records, source);

    // An insert goes before a shown floating footer, whose cells end up in the new last row.
    QStringList footer;
    if (keepFooter)
        for (int c = 0; c < q.TotalColCount(); ++c) footer << q.GetGridCell(c, row), q.SetGridCell(c, row, QString());
    q.SetColCount(static_cast<int>(cols));
    q.SetRowCount(row + static_cast<int>(read.Records) + q.FixedFooters());
    TExchangeProgress progress(q);
    // Line breaks coded as character 11 are looked for in cells only when the text has one.
    const bool codedBreaks = !q.JavaCSV && holdsCodedBreaks(Source);
    // A row that holds nothing yet takes its cells in one piece, when no hook asks for each and
    // its fields are the stored columns.
    const bool wholeRows = !q.OnLoadCell && isOwnClass() && (q.SaveHiddenCells || q.NumHiddenColumns() == 0);
    const auto first = static_cast<size_t>(q.SaveStartCol());
    qsizetype done = 0;
    auto reportUpTo = [&](qsizetype records) {
        for (; done < records; ++done) progress.Report(double(done + 1), double(read.Records));
    };
    for (TCSVRow& record : read.Rows) {
        TGridCellStore::Row& cells = record.Cells;
        const int at = row + static_cast<int>(record.Record);
        if (q.JavaCSV || codedBreaks)
            for (size_t c = first; c < cells.size(); ++c) {
                if (q.JavaCSV) TildeToCRLF(cells[c].Text);
                else CSVFieldToLines(cells[c].Text);
            }
        if (wholeRows && q.CellStore().ColsStored(at) == 0) q.PutRowCells(at, std::move(cells));
        else
            for (size_t c = first; c < cells.size(); ++c) q.LoadCell(ImportedColumn(q, static_cast<int>(c)), at, cells[c].Text);
        reportUpTo(record.Record + 1);
    }
    reportUpTo(read.Records);
    FMaxRowCount = q.RowCount();
    if (keepFooter)
        for (int c = 0; c < footer.size(); ++c) q.SetGridCell(c, q.RowCount() - 1, footer[c]);
    if (!Insert) StandInsInHoldNothingWritten(q, {ImportedColumn(q, q.SaveStartCol()), row, q.TotalColCount() - 1, row + int(read.Records) - 1});
    wholeGridChanged();
}

namespace {

void loadCSVFile(TExStringGridPrivate& D, const QString& FileName, bool Insert, int MaxRows) {
    const QByteArray bytes = ReadExchangeBytes(FileName);
    if (bytes.isEmpty()) return;
    if (const TCSVBytes facts = csvBytes(bytes); !D.q.OemConvert && facts.AsBytes) {
        D.loadCSV(TASCIIText{QLatin1StringView(bytes), facts.CodedBreaks}, Insert, MaxRows);
        return;
    }
    const QString text = csvText(bytes, D.q.OemConvert, true, TextFileSource(FileName));
    if (!text.isEmpty()) D.loadCSVText(text, Insert, MaxRows);
}

}  // namespace

void TExStringGrid::LoadFromCSV(const QString& FileName, int MaxRows) { loadCSVFile(*p, FileName, false, MaxRows); }

void TExStringGrid::InsertFromCSV(const QString& FileName, int MaxRows) { loadCSVFile(*p, FileName, true, MaxRows); }

void TExStringGrid::LoadFromCSVStream(TStream& AStream, int MaxRows) {
    const QByteArray bytes = AStream.ReadRest();
    if (const TCSVBytes facts = csvBytes(bytes); !bytes.isEmpty() && !OemConvert && facts.AsBytes) {
        p->loadCSV(TASCIIText{QLatin1StringView(bytes), facts.CodedBreaks}, false, MaxRows);
        return;
    }
    const QString text = csvText(bytes, OemConvert, true, QStringLiteral("the stream"));
    if (text.isEmpty()) throw Exception(QStringLiteral("File is empty"));
    p->loadCSVText(text, false, MaxRows);
}

void TExStringGridPrivate::loadCSVText(const QString& Text, bool Insert, int MaxRows) { loadCSV(Text, Insert, MaxRows); }
