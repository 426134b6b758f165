// The grid's cells as delimiter-separated values, written and read.
#include "grid/foundation/codings.h"
#include "grid/foundation/text_routines.h"
#include "grid/stringgrid/data/csv_direct_rows.h"
#include "grid/stringgrid/data/csv_reader.h"
#include "grid/stringgrid/data/exchange_files.h"
#include "grid/stringgrid/data/import_limits.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "grid/stringgrid/model/owned_settings.h"
#include "platform/core/exception.h"
#include "platform/core/stream.h"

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

QString csvFileText(const QString& FileName, bool Oem, bool Convert) {
    return csvText(ReadExchangeBytes(FileName), Oem, Convert, TextFileSource(FileName));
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

void TExStringGrid::appendCSVField(QString& Text, const QString& Cell, QChar d) {
    QString oem;
    if (OemConvert) StringToOem(oem = Cell);
    // The OEM code pages keep ASCII: quotes, delimiters and line ends are where they were.
    const QString& cell = OemConvert ? oem : Cell;
    const TFieldMarks marks = fieldMarks(cell, d);
    if (!AlwaysQuotes && !cell.isEmpty() && !marks.Quote && !marks.LineBreak && !marks.LeadingBlank) {
        // Most cells need nothing, and those with a delimiter only their quotes.
        if (!marks.Delimiter) {
            Text += cell;
            return;
        }
        if (!JavaCSV) {
            Text += u'"';
            Text += cell;
            Text += u'"';
            return;
        }
    }
    QString t = DoubleQuoteChars(cell);
    bool quoted = false;
    // The reader drops the blanks a field begins with unless they stand inside quotes.
    if (AlwaysQuotes || (!marks.Delimiter && (marks.Quote || marks.LeadingBlank))) {
        t = u'"' + t + u'"';
        quoted = true;
    }
    if (t.isEmpty()) t = JavaCSV ? QStringLiteral("^") : QuoteEmptyCells ? QStringLiteral("\"\"") : QString();
    // A lone LF ends a line as a CR does. Inside quotes line breaks stay as they are, and the
    // reader keeps them so.
    if (marks.Delimiter || marks.LineBreak) {
        if (JavaCSV) CRToTilde(t);
        else if (!quoted) LinesToCSVField(t);
    }
    Text += t;
}

void TExStringGrid::writeCSV(TExchangeFileWriter& Out) {
    TExchangeProgress Progress(*this);
    const QChar d = Delimiter.isNull() ? QChar(u',') : Delimiter;
    const int hidden = SaveHiddenCells ? NumHiddenColumns() : 0;
    const int firstCol = SaveStartCol(), lastCol = SaveEndCol() + hidden;
    const bool directTaken = TCSVDirectRows::Takes(Out, d);
    // Without hooks, a cell without a record (no merging, no check box, no properties) saves the
    // text it stores, unless that is markup, which the direct writer leaves to SaveCell.
    const auto savesStoredTexts = [&] {
        const bool storedShown = !OnGetFloatFormat && !OnGetDisplText && !OnGetDisplWideText && !URLShowInText() &&
                                 !p->Grouping->ShowGroupCount;
        return isOwnClass() && !OnSaveCell && (!SaveVirtCells || storedShown) && !OemConvert && !AlwaysQuotes &&
               !JavaCSV;
    };
    TCSVDirectRows direct(Out, d);
    std::vector<int> realCols;
    // A progress handler may change the grid: then the choice is made again after each row.
    bool asStored = false;
    const auto choose = [&] {
        asStored = directTaken && savesStoredTexts();
        realCols.clear();
        if (asStored)
            for (int c = firstCol; c <= lastCol; ++c) realCols.push_back(SaveHiddenCells ? c : RealColIndex(c));
    };
    choose();
    QString field;
    ExportNotification(esExportStart, SaveStartRow());
    for (int r = SaveStartRow(); r <= SaveEndRow(); ++r) {
        ExportNotification(esExportNextRow, r);
        if (asStored) {
            const TGridCellStore& store = CellStore();
            for (size_t i = 0; i < realCols.size(); ++i) {
                if (i > 0) direct.AppendDelimiter();
                const int c = realCols[i];
                if (!store.Object(c, r) && direct.AppendStored(store.Text(c, r))) continue;
                field.resize(0);
                appendCSVField(field, exportCell(c, r), d);
                direct.AppendField(field);
            }
            direct.EndLine();
        } else {
            QString& text = Out.Text();
            for (int c = firstCol; c <= lastCol; ++c) {
                if (c > firstCol) text += d;
                appendCSVField(text, exportCell(SaveHiddenCells ? c : RealColIndex(c), r), d);
            }
            text += QLatin1String("\r\n");
            Out.LineDone();
        }
        Progress.Report(r, std::max(1, RowCount() - 1));
        if (Progress.Wanted()) {
            const bool before = asStored;
            choose();
            if (before && !asStored) direct.Flush();
        }
    }
    direct.Flush();
    ExportNotification(esExportDone, -1);
    Out.Commit();
}

void TExStringGrid::SaveToCSV(const QString& FileName, bool Unicode) {
    TExchangeFileWriter out(FileName, csvEncoding(Unicode, OemConvert), Unicode && !OemConvert);
    writeCSV(out);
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
    writeCSV(out);
}

void TExStringGrid::LoadFromCSV(const QString& FileName, int MaxRows) {
    const QString text = csvFileText(FileName, OemConvert, true);
    if (!text.isEmpty()) loadCSVText(text, false, MaxRows);
}

void TExStringGrid::InsertFromCSV(const QString& FileName, int MaxRows) {
    const QString text = csvFileText(FileName, OemConvert, true);
    if (!text.isEmpty()) loadCSVText(text, true, MaxRows);
}

void TExStringGrid::LoadFromCSVStream(TStream& AStream, int MaxRows) {
    const QString text = csvText(AStream.ReadRest(), OemConvert, true, QStringLiteral("the stream"));
    if (text.isEmpty()) throw Exception(QStringLiteral("File is empty"));
    loadCSVText(text, false, MaxRows);
}

void TExStringGrid::loadCSVText(const QString& Text, bool Insert, int MaxRows) {
    const QChar d = Delimiter.isNull() ? DetectCSVDelimiter(Text) : Delimiter;
    const int hidden = SaveHiddenCells ? NumHiddenColumns() : 0;
    // The text is read once into the rows it becomes; the grid is sized once, and a text it
    // cannot hold leaves it as it was.
    int row = Insert ? RowCount() : SaveStartRow();
    const bool keepFooter = Insert && FloatingFooter().Visible && RowCount() > FixedRows();
    if (keepFooter) row = RowCount() - 1;
    const auto gridCols = [&](qsizetype widest) { return std::max<qint64>(ColCount(), qint64(SaveStartCol()) + widest - hidden); };
    const auto gridRows = [&](qsizetype records) { return row + qint64(records) + FixedFooters(); };
    const auto fits = [&](qsizetype widest, qsizetype records) { return ImportSizeFits(gridCols(widest), gridRows(records)); };
    TCSVRecords read = ReadCSVRecords(Text, d, !LoadFirstRow, MaxRows, SaveStartCol(), MaxImportCells, MaxImportCount, fits);
    const QString source = QStringLiteral("The CSV text");
    const qint64 cols = gridCols(read.Widest);
    CheckImportSize(cols, gridRows(read.Records), source);
    if (!read.Complete) CheckImportSize(read.Widest, read.Records, source);

    // An insert goes before a shown floating footer, whose cells end up in the new last row.
    QStringList footer;
    if (keepFooter)
        for (int c = 0; c < TotalColCount(); ++c) footer << GetGridCell(c, row), SetGridCell(c, row, QString());
    SetColCount(static_cast<int>(cols));
    SetRowCount(row + static_cast<int>(read.Records) + FixedFooters());
    TExchangeProgress progress(*this);
    // Line breaks coded as character 11 are looked for in cells only when the text has one.
    const bool codedBreaks = !JavaCSV && Text.contains(QChar(11));
    // A row that holds nothing yet takes its cells in one piece, when no hook asks for each.
    const bool wholeRows = !OnLoadCell && isOwnClass();
    const auto first = static_cast<size_t>(SaveStartCol());
    qsizetype done = 0;
    auto reportUpTo = [&](qsizetype records) {
        for (; done < records; ++done) progress.Report(double(done + 1), double(read.Records));
    };
    for (TCSVRow& record : read.Rows) {
        TGridCellStore::Row& cells = record.Cells;
        const int at = row + static_cast<int>(record.Record);
        if (JavaCSV || codedBreaks)
            for (size_t c = first; c < cells.size(); ++c) {
                if (JavaCSV) TildeToCRLF(cells[c].Text);
                else CSVFieldToLines(cells[c].Text);
            }
        if (wholeRows && CellStore().ColsStored(at) == 0) PutRowCells(at, std::move(cells));
        else
            for (size_t c = first; c < cells.size(); ++c) LoadCell(static_cast<int>(c), at, cells[c].Text);
        reportUpTo(record.Record + 1);
    }
    reportUpTo(read.Records);
    p->FMaxRowCount = RowCount();
    if (keepFooter)
        for (int c = 0; c < footer.size(); ++c) SetGridCell(c, RowCount() - 1, footer[c]);
    CellsChanged(TRect{0, 0, ColCount(), RowCount()});
    AllCellsChanged();
}
