// Rich-text cells exchanged with a rich edit control. A cell keeps its rich text as characters
// of one byte each, as the control's stream would hold it; any other cell is plain text.
#include "grid/stringgrid/model/ex_string_grid.h"
#include "platform/controls/rich_edit.h"

void TExStringGrid::CellToRich(int Col, int Row, TRichEdit& Richeditor) {
    const QString cell = GetCellEx(Col, Row);
    // A cell that holds no rich text is plain Unicode text, shown as it is.
    if (!cell.startsWith(QStringLiteral("{\\rtf"))) {
        Richeditor.SetText(cell);
        return;
    }
    QByteArray bytes;
    bytes.reserve(cell.size());
    for (const QChar c : cell) bytes.append(static_cast<char>(c.unicode() & 0xFF));
    Richeditor.LoadRTF(QString::fromLatin1(bytes));
}

QString TExStringGrid::RichToString(TRichEdit& Richeditor) {
    if (FDestroying) return QString();
    return QString::fromLatin1(Richeditor.SaveRTF().toLatin1());
}

void TExStringGrid::RichToCell(int Col, int Row, TRichEdit& Richeditor) { SetCellEx(Col, Row, RichToString(Richeditor)); }
