// The filter drop-down of a column grid: a column's own filter entries, "name=condition".
#include "grid/columngrid/ex_column_grid.h"

#include "grid/stringgrid/filter/drop_lists.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"

bool TExColumnGrid::GetFilterValues(int ACol) {
    TStringList& list = FilterList();
    list.SetSorted(false);
    const bool own = TExStringGrid::GetFilterValues(ACol);
    const TGridColumnItem* item = itemOf(TRealCol(ACol));
    // A column without entries of its own offers the string grid's values.
    if (!item || item->Filter().Count() == 0) return own;
    list.Clear();
    for (int i = 0; i < item->Filter().Count(); ++i) list.Add(item->Filter().Strings(i).section(QLatin1Char('='), 0, 0));
    return true;
}

bool TExColumnGrid::HasFilterValues(int ACol) {
    const TGridColumnItem* item = itemOf(TRealCol(ACol));
    return (item && item->Filter().Count() > 0) || TExStringGrid::HasFilterValues(ACol);
}

void TExColumnGrid::FilterDropDownSelect(TObject* Sender, int ItemIndex) {
    const int col = FilterColumn();
    TGridColumnItem* item = itemOf(TRealCol(col));
    if (!item || item->Filter().Count() == 0) {
        TExStringGrid::FilterDropDownSelect(Sender, ItemIndex);
        return;
    }
    // The list that had the keys is gone: they come back here, as after the grid's own values.
    if (CanFocus()) SetFocus();
    if (ItemIndex >= 0 && ItemIndex < item->Filter().Count()) {
        QString name, condition;
        SplitFilterEntry(item->Filter().Strings(ItemIndex), name, condition);
        if (AutoFilterDisplay) item->SetHeader(name);
        if (AutoFilterUpdate) SetFilterActive(false);
        OnFilterSelect(this, col, ItemIndex, name, condition);
        TFilterData& entry = *Filter().GetColFilter(col);
        entry.Condition = condition;
        // A value picked from the grid's own list before is held literally: this is a condition.
        entry.Method = fmExpression;
        entry.CaseSensitive = item->FilterCaseSensitive;
        Filter().RepaintColumn(col);
        if (AutoFilterUpdate) {
            SetFilterActive(true);
            if (RowCount() != FixedRows() && (RowCount() != 1 || !FixedRowAlways)) SetRow(FixedRows());
            DoFilterDone();
        }
    }
    SetFilterColumn(-1);
}

void TExColumnGrid::CheckedFilterEntry(int ACol, int Index, QString& Name, QString& Condition, bool& CaseSensitive) {
    const TGridColumnItem* item = itemOf(TRealCol(ACol));
    // The list shows the entries' names only; their conditions stay with the column.
    if (!item || Index >= item->Filter().Count()) {
        TExStringGrid::CheckedFilterEntry(ACol, Index, Name, Condition, CaseSensitive);
        return;
    }
    SplitFilterEntry(item->Filter().Strings(Index), Name, Condition);
    CaseSensitive = item->FilterCaseSensitive;
}
