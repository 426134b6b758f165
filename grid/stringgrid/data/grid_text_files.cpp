// The grid's own text file and text stream: counts, column widths and every non-empty cell as
// "col,row,text" with its line breaks coded; and a cell read as a number.
#include "grid/foundation/codings.h"
#include "grid/foundation/grid_lists.h"
#include "grid/foundation/number_routines.h"
#include "grid/stringgrid/data/exchange_files.h"
#include "grid/stringgrid/data/grid_text_lines.h"
#include "grid/stringgrid/data/hidden_row_merges.h"
#include "grid/stringgrid/data/import_limits.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "grid/stringgrid/model/string_grid_errors.h"
#include "platform/controls/application.h"
#include "platform/core/stream.h"
#include "platform/system/regional.h"

#include <algorithm>
#include <vector>

namespace {

// One line of a cell or a width, read in full before the grid changes.
struct TCellLine {
    bool Width = false;
    int Col = 0;
    int Row = 0;  // the width's pixels for a width line
    QString Text;  // every line of it
};

// "cw I,W": the column and its width.
TCellLine widthLine(const QString& Line) {
    const QString body = Line.mid(3);
    const qsizetype comma = body.indexOf(u',');
    return {true, StrToInt(body.left(comma)), ImportedPixels(StrToInt(comma < 0 ? QString() : body.mid(comma + 1))), QString()};
}

QString countLine(int Cols, int Rows) { return QStringLiteral("%1,%2").arg(Cols).arg(Rows); }

// A column a text file or stream holds: the index it is written under, and where its cells are.
struct TSavedColumn {
    int Index;
    TRealCol Col;
};

// The columns of the save range. With Hidden every stored column from the first up to the last
// shown one plus the hidden count, each under its stored index; else the shown ones, each under
// where it shows, so that a column hidden inside the range neither takes the place of the last
// shown one nor reads back into another.
std::vector<TSavedColumn> savedColumns(const TExStringGridPrivate& d, bool Hidden) {
    const TExStringGrid& g = d.q;
    std::vector<TSavedColumn> cols;
    if (Hidden)
        for (int c = g.SaveStartCol(); c <= g.SaveEndCol() + g.NumHiddenColumns(); ++c) cols.push_back({c, TRealCol(c)});
    else
        for (int c = g.SaveStartCol(); c <= g.SaveEndCol(); ++c) cols.push_back({c, d.real(TShownCol(c))});
    return cols;
}

// Where a column index read from a file or stream puts its cells: a stored column, or a shown one
// turned into its stored column; none (-1) outside the grid.
TRealCol readColumn(const TExStringGridPrivate& d, qint64 Index, bool Stored) {
    const TExStringGrid& g = d.q;
    if (Index < 0 || Index >= (Stored ? g.TotalColCount() : g.ColCount())) return TRealCol();
    return Stored ? TRealCol(int(Index)) : d.real(TShownCol(int(Index)));
}

// The rows a save leaves below its range: the floating footer's when the fixed rows stay out.
// A load puts them back below what it reads, so a round trip keeps every row.
int rowsBelowSave(const TExStringGrid& Grid) { return Grid.RowCount() - 1 - Grid.SaveEndRow(); }

// Whether a read cell may land on the row: the floating footer's row keeps its own cells.
bool dataRow(const TExStringGridPrivate& d, qint64 Row) {
    return Row >= 0 && Row < d.q.RowCount() - (d.footerRowShown() ? 1 : 0);
}

// A grid without multi-line cells takes the first line of a text read.
QString loadedText(const TExStringGrid& Grid, QString Text) { return Grid.Multilinecells ? Text : GetNextLine(Text, false); }

}  // namespace

void TExStringGrid::SaveToFile(const QString& FileName, bool Unicode) {
    const int hidden = SaveHiddenCells ? NumHiddenColumns() : 0;
    const std::vector<TSavedColumn> cols = savedColumns(*p, SaveHiddenCells);
    QStringList lines{countLine(SaveColCount() + hidden, SaveRowCount())};
    for (const auto& [i, col] : cols) lines << QStringLiteral("cw %1,%2").arg(i).arg(p->allColWidth(col));
    TExchangeProgress progress(*this);
    ExportNotification(esExportStart, SaveStartRow());
    for (int r = SaveStartRow(); r <= SaveEndRow(); ++r) {
        ExportNotification(esExportNextRow, r);
        for (const auto& [c, col] : cols) {
            const QString text = p->exportCell(col, r);
            if (!text.isEmpty()) lines << CellLine(c, r, text);
        }
        progress.Report(r, std::max(1, SaveRowCount() - 1));
    }
    ExportNotification(esExportDone, -1);
    // Through the writer that checks the file will read back as written.
    TExchangeFileWriter out(FileName, Unicode ? TTextEncoding::Utf16LE : TTextEncoding::Windows1252, Unicode);
    for (const QString& line : lines) {
        out.Text() += line;
        out.Text() += QLatin1String("\r\n");
        out.LineDone();
    }
    out.Commit();
}

void TExStringGrid::LoadFromFile(const QString& FileName) {
    const QStringList lines = SplitTextLines(ReadExchangeText(FileName));
    if (lines.isEmpty()) RaiseListIndexError(0);
    const int fc = SaveFixedCells || SaveFixedCols ? 0 : FixedCols();
    const int fr = SaveFixedCells || SaveFixedRows ? 0 : FixedRows();
    qint64 cols = ColCount(), rows = RowCount();
    if (!lines[0].isEmpty()) {
        const qsizetype comma = lines[0].indexOf(u',');
        cols = fc + qint64(StrToInt(lines[0].left(comma)));
        rows = fr + qint64(StrToInt(comma < 0 ? QString() : lines[0].mid(comma + 1)));
    }
    if (cols <= 0 || rows <= 0) throw VEriRodiVizev(QStringLiteral("File contains no data or corrupt file ") + FileName);
    // Counted before the rows it leaves below: a file of no rows holds no data for them either.
    if (!lines[0].isEmpty()) rows += rowsBelowSave(*this);
    // With the hidden cells the count holds the hidden columns, which stay beside the shown ones;
    // a grid hiding more columns than the file holds keeps one shown.
    if (SaveHiddenCells && !lines[0].isEmpty()) cols = std::max<qint64>(1, ImportedColCount(*this, cols));
    CheckImportSize(cols, rows, QStringLiteral("The file ") + FileName);
    // Every line is read before the grid changes, so a bad one leaves the grid as it was.
    std::vector<TCellLine> items;
    items.reserve(static_cast<size_t>(lines.size()));
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line.startsWith(QLatin1String("cw"))) {
            items.push_back(widthLine(line));
            continue;
        }
        QString c, r, text;
        if (!ReadCellLine(line, c, r, text)) StrToInt(line);  // a line without a cell is no number either
        else items.push_back({false, StrToInt(c), StrToInt(r), text});
    }
    SetColCount(static_cast<int>(cols));
    SetRowCount(static_cast<int>(rows));
    TExchangeProgress progress(*this);
    for (const TCellLine& item : items) {
        // Columns are named as the save named them: stored ones with the hidden cells, else shown.
        const TRealCol col = readColumn(*p, item.Col, SaveHiddenCells);
        if (item.Width) {
            if (col.Value >= 0) SetAllColWidths(col.Value, item.Row);
            continue;
        }
        if (col.Value >= 0 && dataRow(*p, item.Row))
            LoadCell(col.Value, item.Row, loadedText(*this, item.Text));
        progress.Report(item.Row, std::max(1, RowCount() - 1));
        // A large file must not freeze the window while it loads.
        Application->ProcessMessages();
    }
    StandInsHoldNothingWritten(*this);
    p->wholeGridChanged();
}

namespace {

void writeStreamLine(TStream& Stream, const QString& Line) {
    const QByteArray bytes = EncodeText(Line + QLatin1String("\r\n"), TTextEncoding::Utf16LE, false);
    Stream.Write(bytes.constData(), bytes.size());
}

// UTF-16 units up to and including a CR; the unit after the CR is taken as well.
QString readStreamLine(TStream& Stream) {
    QString line;
    char unit[2];
    while (Stream.Read(unit, 2) == 2) {
        const QChar c(static_cast<char16_t>(static_cast<unsigned char>(unit[0]) | (static_cast<unsigned char>(unit[1]) << 8)));
        if (c == u'\r') {
            Stream.Read(unit, 2);
            break;
        }
        line += c;
    }
    return line;
}

bool streamAtEnd(const TStream& Stream) { return Stream.Size() - Stream.Position() < 2; }

}  // namespace

void TExStringGrid::SaveToStream(TStream& Stream) {
    writeStreamLine(Stream, countLine(SaveColCount(), SaveRowCount()));
    for (int i = 0; i < ColCount(); ++i) writeStreamLine(Stream, QStringLiteral("cw %1,%2").arg(i).arg(ColWidths(i)));
    ExportNotification(esExportStart, SaveStartRow());
    const std::vector<TSavedColumn> cols = savedColumns(*p, false);
    for (int r = SaveStartRow(); r <= SaveEndRow(); ++r)
        for (const auto& [c, col] : cols) {
            const QString text = p->exportCell(col, r);
            if (!text.isEmpty())
                writeStreamLine(Stream, CellLine(c - SaveStartCol(), r - SaveStartRow(), text));
        }
    ExportNotification(esExportDone, -1);
}

void TExStringGrid::LoadFromStream(TStream& Stream) {
    const qint64 start = Stream.Position();
    qint64 cols = -1, rows = -1;
    std::vector<TCellLine> items;
    try {
        if (!streamAtEnd(Stream)) {
            const QString first = readStreamLine(Stream);
            if (!first.isEmpty()) {
                const qsizetype comma = first.indexOf(u',');
                cols = StrToInt(first.left(comma)) + qint64(SaveStartCol());
                rows = StrToInt(comma < 0 ? QString() : first.mid(comma + 1)) + qint64(SaveStartRow()) + rowsBelowSave(*this);
                CheckImportSize(cols, rows, QStringLiteral("The stream"));
            }
        }
        while (!streamAtEnd(Stream)) {
            const qint64 at = Stream.Position();
            const QString line = readStreamLine(Stream);
            if (line.startsWith(QLatin1String("cw"))) {
                items.push_back(widthLine(line));
                continue;
            }
            QString c, r, text;
            // A line without a cell belongs to whoever reads the stream next.
            if (!ReadCellLine(line, c, r, text)) {
                Stream.SetPosition(at);
                break;
            }
            items.push_back({false, StrToInt(c), StrToInt(r), text});
        }
    } catch (...) {
        Stream.SetPosition(start);
        throw;
    }
    if (cols >= 0) {
        SetColCount(static_cast<int>(cols));
        SetRowCount(static_cast<int>(rows));
    }
    for (const TCellLine& item : items) {
        if (item.Width) {
            if (item.Col >= 0 && item.Col < ColCount()) SetColWidths(item.Col, item.Row);
            continue;
        }
        // The stream names shown columns, as its widths do.
        const TRealCol col = readColumn(*p, item.Col + qint64(SaveStartCol()), false);
        const qint64 r = item.Row + qint64(SaveStartRow());
        if (col.Value >= 0 && dataRow(*p, r))
            LoadCell(col.Value, static_cast<int>(r), loadedText(*this, item.Text));
    }
    // The fixed cells the save left out keep theirs.
    StandInsInHoldNothingWritten(*this, {readColumn(*p, SaveStartCol(), false).Value, SaveStartRow(), TotalColCount() - 1, RowCount() - 1});
    p->wholeGridChanged();
}

double TExStringGrid::CellToReal(int ACol, int ARow) {
    const QString text = GetCellEx(ACol, ARow);
    if (text.isEmpty()) return 0;
    const QString number = ExtractNumber(text);
    // The longest prefix that reads as a number; what follows it is the bad character.
    qsizetype good = 0;
    double value = 0;
    for (qsizetype n = number.size(); n > 0; --n) {
        bool ok = false;
        value = number.left(n).toDouble(&ok);
        if (ok) {
            good = n;
            break;
        }
    }
    if (number.isEmpty() || good < number.size())
        throw VEriRodiVizev(QStringLiteral("Error at position: %1 in Cell [%2, %3].").arg(good + 1).arg(ACol).arg(ARow));
    return value;
}
