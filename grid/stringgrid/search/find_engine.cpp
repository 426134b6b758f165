// Searching the cells: the find engine with its options, find first and next, replacing in the
// found cells, and the row lookup behind type-ahead navigation.
#include "grid/foundation/filter_matching.h"
#include "grid/foundation/html_text.h"
#include "grid/stringgrid/cells/cell_lookup.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "grid/stringgrid/model/owned_settings.h"
#include "grid/stringgrid/model/shown_fixed_columns.h"

#include <algorithm>

namespace {
const QString emptyCellText = QStringLiteral("\"\"");

// Inclusive limits of one scan direction.
struct Span {
    int First, Last;
    bool contains(int i) const { return i >= First && i <= Last; }
};

// How many characters of Text from From upper-case to Upper; 0 when they do not. A character
// may upper-case to more than one ("ß" to "SS"), so the two lengths may differ.
qsizetype upperCaseMatchAt(const QString& Text, qsizetype From, QStringView Upper) {
    qsizetype i = From, matched = 0;
    while (matched < Upper.size()) {
        if (i >= Text.size()) return 0;
        const qsizetype n = Text[i].isHighSurrogate() && i + 1 < Text.size() ? 2 : 1;
        const QString upper = Text.mid(i, n).toUpper();
        if (!Upper.mid(matched).startsWith(upper)) return 0;
        matched += upper.size();
        i += n;
    }
    return i - From;
}

// Every occurrence of Find in Text replaced by By, matched upper-cased as the search matches.
QString replaceIgnoringCase(const QString& Text, const QString& Find, const QString& By) {
    const QString upper = Find.toUpper();
    QString out;
    for (qsizetype i = 0; i < Text.size();) {
        if (const qsizetype n = upperCaseMatchAt(Text, i, upper)) {
            out += By;
            i += n;
        } else {
            out += Text[i++];
        }
    }
    return out;
}

bool isAscii(QStringView Text) {
    for (QChar c : Text)
        if (c.unicode() >= 0x80) return false;
    return true;
}

bool isNodeRow(TExStringGrid& grid, int RealRow) {
    const TCellGraphic* graphic = GraphicByRealRow(grid, 0, RealRow);
    return graphic && graphic->CellType == ctNode;
}
}  // namespace

TPoint TExStringGrid::SearchCell() const { return p->FSearchCell; }
void TExStringGrid::SetSearchCell(TPoint Value) { p->FSearchCell = Value; }

bool TExStringGridPrivate::matchFindCell(int ACol, int ARow) {
    const TFindParams params = FFindParams;
    const TRealCol col = foundCol(ACol, params);
    // A merged range is one cell: only its base cell is tested.
    const bool allRows = params & fnIncludeHiddenRows;
    if (!allRows || !q.IsHiddenRow(ARow)) {
        const TShownRow row = allRows ? shown(TRealRow(ARow)) : TShownRow(ARow);
        if (q.IsMergedNonBaseCell(col.Value, row.Value)) return false;
    }
    QString text = foundCellText({ACol, ARow}, params);
    if (params & fnIgnoreHTMLTags) text = HTMLToPlainText(text);
    const QString& find = FFindText;
    if (find == emptyCellText) return text.isEmpty();
    const bool matchCase = params & fnMatchCase;
    // Without case both texts are upper-cased: a letter may grow on the way ("ß" to "SS"),
    // which a letter by letter comparison without case would not see. Texts of ASCII alone
    // upper-case letter for letter, so those are compared without a copy.
    Qt::CaseSensitivity cs = Qt::CaseSensitive;
    if (!matchCase) {
        if (!(params & fnMatchRegular) && isAscii(find) && isAscii(text)) cs = Qt::CaseInsensitive;
        else text = text.toUpper();
    }
    if (params & fnMatchRegular) return ::MatchFilter(find, text, matchCase);
    if (params & fnMatchFull) return text.compare(find, cs) == 0;
    if (params & fnMatchStart) return text.startsWith(find, cs);
    return text.contains(find, cs);
}

TPoint TExStringGridPrivate::findInRange(TPoint StartCell, const QString& s, TFindParams FindParams) {
    FFindParams = FindParams;
    FFindBusy = true;
    FFindText = (FindParams & fnMatchCase) ? s : s.toUpper();
    const TPoint none{-1, -1};
    if (q.ColCount() <= q.FixedCols() || q.TotalRowCount() <= q.FixedRows()) {
        FFindBusy = false;
        return none;
    }

    Span cols{q.FixedCols(), q.ColCount() - VisibleFixedRightCols(q) - 1};
    Span rows{q.FixedRows(), q.RowCount() - q.FixedFooters() - 1};
    if (FindParams & fnIncludeFixed) {
        cols = {0, q.ColCount() - 1};
        rows = {0, q.RowCount() - 1};
    }
    if (FindParams & fnSelectedCells) {
        const TGridRect sel = q.Selection();
        cols = {std::min(sel.Left, sel.Right), std::max(sel.Left, sel.Right)};
        rows = {std::min(sel.Top, sel.Bottom), std::max(sel.Top, sel.Bottom)};
    }
    if (FindParams & fnIncludeHiddenColumns) cols.Last += q.NumHiddenColumns();
    if (FindParams & fnIncludeHiddenRows) rows.Last += q.NumHiddenRows();
    if (FindParams & fnFindInPresetRow) rows = {q.FindRow, q.FindRow};
    else if (FindParams & fnFindInCurrentRow) rows = {q.Row(), q.Row()};
    if (FindParams & fnFindInPresetCol) cols = {q.FindCol, q.FindCol};
    else if (FindParams & fnFindInCurrentCol) cols = {q.Col(), q.Col()};

    // The scan runs along the inner direction and steps the outer one at each edge: rows within
    // a column top to bottom, or columns within a row left to right.
    const bool byRows = FindParams & fnDirectionLeftRight;
    const int step = (FindParams & fnBackward) ? -1 : 1;
    const Span outer = byRows ? rows : cols;
    const Span inner = byRows ? cols : rows;
    const int innerStart = step > 0 ? inner.First : inner.Last;
    int o, i;
    if (StartCell.X == -1 && StartCell.Y == -1) {
        o = step > 0 ? outer.First : outer.Last;
        i = innerStart;
    } else {
        o = byRows ? StartCell.Y : StartCell.X;
        i = (byRows ? StartCell.X : StartCell.Y) + step;
        // A restriction to one row (column) starts there whatever the start cell.
        if (outer.First == outer.Last) o = outer.First;
        if (step > 0 ? o < outer.First : o > outer.Last) {
            o = step > 0 ? outer.First : outer.Last;
            i = innerStart;
        }
    }
    if (!inner.contains(i) && (step > 0 ? i < inner.First : i > inner.Last)) i = innerStart;

    for (; outer.contains(o); o += step, i = innerStart) {
        for (; inner.contains(i); i += step) {
            const int c = byRows ? i : o;
            const int r = byRows ? o : i;
            q.ExportNotification(esExportNewRow, r);
            // The ignored columns are listed by real column, as the sort reads them.
            if (q.IsIgnoredColumn(foundCol(c, FindParams).Value) || !matchFindCell(c, r)) continue;
            FSearchCell = {c, r};
            if (FindParams & fnAutoGoto) gotoFoundCell(c, r, FindParams);
            return {c, r};
        }
    }
    FFindBusy = false;
    return none;
}

// The found cell becomes current: a row hidden in collapsed nodes has them expanded first.
void TExStringGridPrivate::gotoFoundCell(int ACol, int ARow, TFindParams FindParams) {
    int row = ARow;
    if ((FindParams & fnIncludeHiddenRows) && q.NumHiddenRows() > 0) {
        // Outer nodes come first, so that an inner one is seen as its outer one left it.
        for (int r = q.FixedRows(); r < row && q.IsHiddenRow(row); ++r) {
            const TCellGraphic* node = GraphicByRealRow(q, 0, r);
            if (!node || node->CellType != ctNode || !node->CellBoolean) continue;
            int end = r + 1;
            if (node->CellIndex > 0) end = r + node->CellIndex;
            else
                while (end < q.TotalRowCount() && !isNodeRow(q, end)) ++end;
            if (row < end) q.ExpandNode(r);
        }
        // A row still hidden (by a filter) cannot become current.
        if (q.IsHiddenRow(row)) return;
    }
    const TShownRow shownRow = (FindParams & fnIncludeHiddenRows) ? shown(TRealRow(row)) : TShownRow(row);
    const TShownCol shownCol = (FindParams & fnIncludeHiddenColumns) ? shown(TRealCol(ACol)) : TShownCol(ACol);
    if (q.MouseActions().DisjunctRowSelect()) {
        selectOnly(shownRow);
        q.SetRow(shownRow.Value);
    } else {
        q.SetCol(shownCol.Value);
        q.SetRow(shownRow.Value);
    }
}

TPoint TExStringGrid::Find(TPoint StartCell, const QString& s, TFindParams FindParams) {
    ExportNotification(esExportStart, -1);
    const TPoint found = p->findInRange(StartCell, s, FindParams);
    ExportNotification(found.X < 0 ? esExportDone : esExportFail, -1);
    if (found.X >= 0 && (FindParams & fnAutoGoto)) {
        const int f = FloatingFooter().Visible ? 2 : 0;
        if (Row() > TopRow() + VisibleRowCount() - f - 2 && VisibleRowCount() + FixedRows() + f < RowCount())
            SetTopRow(TopRow() + f + 1);
    }
    return found;
}

TPoint TExStringGrid::FindWide(TPoint StartCell, const QString& s, TFindParams FindParams) {
    ExportNotification(esExportStart, -1);
    const TPoint found = p->findInRange(StartCell, s, FindParams);
    ExportNotification(found.X < 0 ? esExportDone : esExportFail, -1);
    return found;
}

TPoint TExStringGrid::FindFirst(const QString& s, TFindParams FindParams) {
    p->FSearchCell = Find({-1, -1}, s, FindParams);
    return p->FSearchCell;
}

TPoint TExStringGrid::FindNext() {
    p->FSearchCell = Find(p->FSearchCell, p->FFindText, p->FFindParams);
    return p->FSearchCell;
}

QString TExStringGridPrivate::foundCellText(TPoint Cell, TFindParams FindParams) {
    const TRealCol col = foundCol(Cell.X, FindParams);
    return (FindParams & fnIncludeHiddenRows) ? q.AllCells(col.Value, Cell.Y) : cellEx(col, TShownRow(Cell.Y));
}

void TExStringGridPrivate::setFoundCellText(TPoint Cell, TFindParams FindParams, const QString& Value) {
    const TRealCol col = foundCol(Cell.X, FindParams);
    if (FindParams & fnIncludeHiddenRows) q.SetAllCells(col.Value, Cell.Y, Value);
    else setCellEx(col, TShownRow(Cell.Y), Value);
}

int TExStringGrid::Replace(const QString& OrigStr, const QString& NewStr, TFindParams FindParams) {
    // An empty text would put NewStr between every two characters of every cell.
    if (OrigStr.isEmpty()) return 0;
    int count = 0;
    BeginUpdate();
    for (TPoint cell = Find({-1, -1}, OrigStr, FindParams); cell.X >= 0; cell = Find(cell, OrigStr, FindParams)) {
        p->setFoundCellText(cell, FindParams, replaceIgnoringCase(p->foundCellText(cell, FindParams), OrigStr, NewStr));
        // The mark is kept by real row, a hidden one's too.
        if (ShowModified().Enabled) {
            if (FindParams & fnIncludeHiddenRows) SetRowModified(cell.Y, true);
            else p->markModified(TShownRow(cell.Y));
        }
        ++count;
    }
    EndUpdate();
    return count;
}

int TExStringGrid::Search(const QString& s) {
    if (RowCount() < 2) return -1;
    const TSortSettings& sort = SortSettings();
    // The sort column is kept by its stored index; the first data column is the first one shown
    // after the fixed ones.
    const int firstData = p->real(TShownCol(FixedCols())).Value;
    int col = firstData;
    if (sort.Show) {
        if (sort.IndexShow) col = SortIndexes().Count() > 0 ? SortIndexes().SortColumns(0) : firstData;
        else col = sort.Column;
    }
    if (col < 0 || col >= TotalColCount()) return -1;
    for (int r = FixedRows(); r < RowCount(); ++r)
        if (StripHTMLTags(GetCellEx(col, r)).left(s.size()).toUpper() == s) return r;
    return -1;
}
