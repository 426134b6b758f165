// Plain text for people and for programs of fixed columns: the aligned listing and fixed-width
// fields, written and read.
#include "grid/foundation/grid_lists.h"
#include "grid/stringgrid/data/exchange_files.h"
#include "grid/stringgrid/data/hidden_row_merges.h"
#include "grid/stringgrid/data/import_limits.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "grid/stringgrid/model/string_grid_errors.h"
#include "platform/core/exception.h"
#include "platform/system/files.h"

#include <algorithm>
#include <vector>

namespace {

QStringList cellLines(const QString& Text) {
    QString text = Text;
    text.replace(QLatin1String("\r\n"), QLatin1String("\r"));
    return text.split(u'\r');
}

// Aligned in a field of W characters and one blank after it.
QString alignedField(const QString& Text, TAlignment Align, int W) {
    QString t = Text;
    if (Align == taRightJustify)
        while (t.size() < W) t.prepend(u' ');
    else if (Align == taCenter)
        while (t.size() < W) t = u' ' + t + u' ';
    if (t.size() < W + 1) t += QString(W + 1 - t.size(), u' ');
    return t;
}

}  // namespace

void TExStringGrid::SaveToASCII(const QString& FileName, bool Unicode) { p->writeASCII(FileName, Unicode, QString()); }

void TExStringGrid::AppendToASCII(const QString& FileName, bool Unicode) { p->writeASCII(FileName, Unicode, FileName); }

void TExStringGridPrivate::writeASCII(const QString& FileName, bool Unicode, const QString& Before) {
    TBusyCursor busy(q);
    // An append keeps the file's bytes as they are and writes the new lines in its encoding, or
    // refuses where a cell cannot be written in it.
    TExchangeFileWriter out(FileName, ReadForAppend(Before, Unicode, TTextEncoding::Windows1252), Unicode);
    const int fc = q.SaveFixedCells || q.SaveFixedCols ? 0 : q.FixedCols();
    const int fr = q.SaveFixedCells || q.SaveFixedRows ? 0 : q.FixedRows();
    // Hidden columns are written as the real columns they are, without changing the grid.
    const int lastCol = q.ColCount() - 1 + (q.SaveHiddenCells ? q.NumHiddenColumns() : 0);
    std::vector<int> widths;
    for (int c = fc; c <= lastCol; ++c) widths.push_back(q.GetMaxColTextLen(savedCol(c).Value));
    q.ExportNotification(esExportStart, fr);
    for (int r = fr; r < q.RowCount(); ++r) {
        q.ExportNotification(esExportNextRow, r);
        QString line;
        QStringList more;
        int start = 0;
        for (int c = fc; c <= lastCol; ++c) {
            const int w = widths[static_cast<size_t>(c - fc)];
            TAlignment ha = taLeftJustify;
            TVAlignment va = vtaTop;
            const TRealCol col = savedCol(c);
            q.GetCellAlignment(col.Value, r, ha, va);
            const QStringList parts = cellLines(exportCell(col, r));
            line += alignedField(parts[0], ha, w);
            for (qsizetype k = 1; q.Multilinecells && k < parts.size(); ++k) {
                if (more.size() < k) more << QString();
                QString& next = more[k - 1];
                if (next.size() < start) next += QString(start - next.size(), u' ');
                next += alignedField(parts[k], ha, w);
            }
            start += w + 1;
        }
        out.Text() += line + QLatin1String("\r\n");
        for (const QString& l : more) out.Text() += l + QLatin1String("\r\n");
        out.LineDone();
    }
    q.ExportNotification(esExportDone, -1);
    out.Commit();
}

void TExStringGrid::SaveToFixed(const QString& FileName, TIntList& Positions) {
    const int lastCol = SaveEndCol() + (SaveHiddenCells ? NumHiddenColumns() : 0);
    for (int c = SaveStartCol(); c <= lastCol; ++c)
        if (c - SaveStartCol() >= Positions.Count()) Positions.Add(GetMaxColTextLen(p->savedCol(c).Value) + 1);
    QStringList lines;
    ExportNotification(esExportStart, SaveStartRow());
    for (int r = SaveStartRow(); r <= SaveEndRow(); ++r) {
        ExportNotification(esExportNextRow, r);
        QString line;
        for (int c = SaveStartCol(); c <= lastCol; ++c) {
            const int w = std::max(0, Positions.GetInteger(c - SaveStartCol()));
            const QString t = p->exportCell(p->savedCol(c), r).left(w);
            line += t + QString(w - t.size(), u' ');
        }
        lines << line;
    }
    ExportNotification(esExportDone, -1);
    const QByteArray bytes = ExchangeLines(lines, TTextEncoding::Windows1252, false);
    RefuseMarkBytes(FileName, bytes);
    RefuseWideStart(FileName, bytes, bytes.size());
    TUtf8Evidence evidence;
    evidence.Add(bytes);
    RefuseMisreadCodePage(FileName, evidence);
    WriteExchangeFile(FileName, bytes, QStringLiteral("Cannot Create file ") + FileName);
}

void TExStringGrid::LoadFromFixed(const QString& FileName, TIntList& Positions, bool DoTrim, int MaxRows) {
    RefuseNonRegularFile(FileName);
    QByteArray bytes;
    try {
        bytes = ReadExchangeBytes(FileName);
    } catch (const Exception&) {
        throw VEriRodiVizev(QStringLiteral("File ") + FileName + QStringLiteral(" not found"));
    }
    // A file that is there but cannot be read right says so, and the grid stays as it was.
    const QStringList lines = SplitTextLines(CheckedExchangeText(bytes, TextFileSource(FileName)));
    std::vector<int> at;
    for (int i = 0; i < Positions.Count(); ++i) at.push_back(Positions.GetInteger(i));
    std::sort(at.begin(), at.end());
    Positions.Clear();
    for (int v : at) Positions.Add(v);
    // Fewer than two positions mark no field.
    if (at.size() < 2) return;
    int row = SaveStartRow();
    const qsizetype count = MaxRows == -1 ? lines.size() : std::min<qsizetype>(lines.size(), std::max(MaxRows, 1));
    // The grid is sized once for every line, and only when it can hold them; the footer rows
    // stay below the lines read.
    // The fields fill the columns from the first one loaded: a fixed column saved with them is one.
    const qint64 cols = SaveStartCol() + qint64(at.size()) - 1,
                 rows = std::max<qint64>(RowCount(), row + qint64(count) + FixedFooters());
    CheckImportSize(cols, rows, QStringLiteral("The file ") + FileName);
    // With SaveHiddenCells the fields hold the hidden columns too, which stay hidden.
    SetColCount(static_cast<int>(ImportedColCount(*this, cols)));
    SetRowCount(static_cast<int>(rows));
    for (qsizetype i = 0; i < count; ++i) {
        int col = SaveStartCol();
        for (size_t k = 0; k + 1 < at.size(); ++k) {
            QString field = lines[i].mid(std::max<qint64>(at[k] - qint64(1), 0), std::max<qint64>(qint64(at[k + 1]) - at[k], 0));
            if (DoTrim) field = field.trimmed();
            LoadCell(ImportedColumn(*this, col++), row, field);
        }
        ++row;
    }
    StandInsInHoldNothingWritten(*this, {ImportedColumn(*this, SaveStartCol()), SaveStartRow(),
                                         ImportedColumn(*this, SaveStartCol() + int(at.size()) - 2), row - 1});
    p->wholeGridChanged();
}
