// Adding whole rows and columns, removing rows by content, joining columns and finding cells.
#include "grid/stringgrid/data/hidden_row_merges.h"
#include "grid/stringgrid/data/row_column_store.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "grid/stringgrid/model/owned_settings.h"

#include <QLocale>
#include <QSet>

#include <algorithm>

namespace {
// The two characters that open a text stored as wide text.
const QString wideTextMarker = QStringLiteral("|\\");
}  // namespace

void TExStringGrid::AddRow() {
    // Footer rows, the floating footer's too, stay last.
    InsertRows(RowCount() - FixedFooters(), 1, true);
}

// After every stored column, so a hidden last column keeps its place.
void TExStringGrid::AddColumn() { InsertCols(TotalColCount(), 1); }

void TExStringGrid::RemoveCheckedRows(int CheckBoxColumn, bool RemoveChecked) {
    std::vector<int> rows;
    for (int r = FixedRows(); r < RowCount(); ++r)
        if (IsChecked(CheckBoxColumn, p->real(TShownRow(r)).Value) == RemoveChecked) rows.push_back(r);
    // Gone as RemoveRows takes rows: with disjunct row selection the current row moves too.
    TRowRemoval how;
    how.DisjunctMovesRow = true;
    TGridRowColumnStore::RemoveRows(*this, rows, how);
}

void TExStringGrid::RemoveDuplicates(int ACol, bool DoCase) {
    const int col = p->real(TShownCol(ACol)).Value;
    const QLocale locale;
    QSet<QString> seen;
    std::vector<int> rows;
    for (int r = FixedRows(); r < RowCount() - FixedFooters(); ++r) {
        const QString text = GetCellEx(col, r);
        const QString key = DoCase ? text : locale.toUpper(text);
        if (seen.contains(key)) rows.push_back(r);
        else seen.insert(key);
    }
    p->removeRowList(rows);
}

void TExStringGrid::MergeCols(int ColIndex1, int ColIndex2, const QString& Separator) {
    const auto joined = [&](const QString& A, const QString& B) { return (A + Separator + B).trimmed(); };
    TStandInsAcrossJoin standIns(*this, ColIndex1, ColIndex2, joined);
    for (int r = FixedRows(); r < RowCount(); ++r) SetCells(ColIndex1, r, joined(Cells(ColIndex1, r), Cells(ColIndex2, r)));
    standIns.Follow();
    // The removal below reaches the rows out of view as well: their cells are joined too.
    for (int i = 0; i < p->FGridItems.Count(); ++i) {
        TStringList& held = p->FGridItems.Items(i)->Items();
        if (std::max(ColIndex1, ColIndex2) < held.Count())
            held.SetStrings(ColIndex1, joined(held.Strings(ColIndex1), held.Strings(ColIndex2)));
    }
    RemoveCols(ColIndex2, 1);
}

bool TExStringGrid::IsWideCell(int ACol, int ARow) { return GetCellEx(ACol, ARow).startsWith(wideTextMarker); }

bool TExStringGrid::IsCell(const QString& SubStr, int& ACol, int& ARow) {
    for (int r = 0; r < RowCount(); ++r)
        for (int c = 0; c < TotalColCount(); ++c)
            if (Cells(c, r) == SubStr) {
                ACol = c;
                ARow = r;
                return true;
            }
    return false;
}
