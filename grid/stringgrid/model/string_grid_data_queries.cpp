// What importing, the filter drop-down and the Insert and Delete keys ask of the grid.
#include "grid/stringgrid/model/ex_string_grid_p.h"

#include <algorithm>
#include <utility>

void TExStringGrid::LoadCell(int ACol, int ARow, const QString& Value) {
    // A copy only for a handler to change: a large import stores most cells as they come.
    if (!OnLoadCell) return SetGridCell(ACol, ARow, Value);
    QString value = Value;
    OnLoadCell(this, ACol, ARow, value);
    SetGridCell(ACol, ARow, value);
}

// ARow is a real row: the keys hand on the row as it stands with hidden rows counted.
void TExStringGrid::AutoInsertRow(int ARow) {
    const TShownRow shown = p->shown(TRealRow(ARow));
    if (!HasNodes()) InsertRows(shown.Value, 1, true);
    // A row within a node's rows joins that node.
    else if (GetParentRow(shown.Value) == -1) InsertNormalRow(ARow);
    else InsertChildRow(ARow, 0);
}

void TExStringGrid::AutoDeleteRow(int ARow) {
    const TShownRow shown = p->shown(TRealRow(ARow));
    if (HasNodes()) {
        if (GetParentRow(shown.Value) == -1) RemoveNormalRow(shown.Value);
        else RemoveChildRow(ARow);
    } else if (RowCount() - FixedRows() - FixedFooters() == 1 && !FixedRowAlways) {
        // The last normal row is emptied rather than removed, unless fixed rows are kept anyway.
        ClearRows(shown.Value, 1);
    } else {
        RemoveRowsInternal(shown.Value, 1);
    }
    OnAutoDeleteRow(this, ARow);
}

// A value with a blank, or a blank value, is offered under its own name with a quoted condition.
QString TFilterListValue::EntryOf(const QString& Value) {
    const QString condition = ConditionOf(Value);
    return condition == Value ? Value : Value + QLatin1Char('=') + condition;
}

// An empty condition would pass every row; a quoted empty one passes only the blank ones.
QString TFilterListValue::ConditionOf(const QString& Value) {
    return Value.isEmpty() || Value.contains(QLatin1Char(' ')) ? QStringLiteral("\"%1\"").arg(Value) : Value;
}

namespace {
// The column's own values go in its filter list: a normal column, or any with fdAll. Fixed
// columns are the first shown ones: a stored column is judged by where it shows.
bool offersAutoFilterValues(const TExStringGrid& Grid, TRealCol ACol) {
    const TShownCol shown = TExStringGridPrivate::of(Grid).shown(ACol);
    return Grid.FilterDropDownAuto && (shown >= TShownCol(Grid.FixedCols()) || Grid.FilterDropDownColumns == fdAll);
}
}  // namespace

// Each distinct value once, in the alphabetical order of the names the list shows, the blank
// one first. Spellings that differ in case are values of their own, which a case-sensitive
// condition keeps apart; they stand side by side. Each entry carries its value: a value holding
// "=", "&" or "*" is still only itself.
void TExStringGridPrivate::addFilterValues(TStringList& List, QStringList Values) {
    std::sort(Values.begin(), Values.end(), [](const QString& a, const QString& b) {
        const int folded = QString::compare(a, b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
    Values.erase(std::unique(Values.begin(), Values.end()), Values.end());
    List.SetSorted(false);
    for (const QString& value : Values) {
        FFilterListValues.push_back(std::make_unique<TFilterListValue>(value));
        List.AddObject(TFilterListValue::EntryOf(value), FFilterListValues.back().get());
    }
}

bool TExStringGrid::GetFilterValues(int ACol) {
    const TRealCol col(ACol);
    TStringList& list = *p->FilterList;
    list.Clear();
    p->FFilterListValues.clear();
    if (offersAutoFilterValues(*this, col)) {
        QStringList values;
        for (TShownRow r(FixedRows()); r.Value < RowCount() - FixedFooters(); ++r) values << p->cellEx(col, r).trimmed();
        // Trimmed as the shown rows' texts and as the filter tests a row: untrimmed, a held
        // text would stand beside its shown twin as a second entry that matches no row.
        if (!FilterIncremental)
            for (int i = 0; i < p->FGridItems.Count(); ++i) {
                const TStringList& held = p->FGridItems.Items(i)->Items();
                if (col.Value < held.Count()) values << held.Strings(col.Value).trimmed();
            }
        p->addFilterValues(list, std::move(values));
        if (!FilterDropDownClear.isEmpty()) list.Insert(0, FilterDropDownClear);
    }
    OnGetColumnFilter(this, ACol, &list);
    return list.Count() > 0;
}

bool TExStringGrid::HasFilterValues(int ACol) {
    if (OnGetColumnFilter) return GetFilterValues(ACol);
    const TRealCol col(ACol);
    if (!offersAutoFilterValues(*this, col)) return false;
    if (!FilterDropDownClear.isEmpty() || RowCount() - FixedFooters() > FixedRows()) return true;
    if (FilterIncremental) return false;
    // The texts of hidden rows are held by stored column.
    for (int i = 0; i < p->FGridItems.Count(); ++i)
        if (col.Value < p->FGridItems.Items(i)->Items().Count()) return true;
    return false;
}
