// A release on the filter button of a header cell opens the column's list of filter values; a
// release anywhere else closes it.
#include "grid/stringgrid/filter/drop_lists.h"
#include "grid/stringgrid/model/cell_model_records.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "grid/stringgrid/model/owned_settings.h"
#include "platform/controls/window_backend.h"
#include "platform/graphics/canvas.h"

#include <algorithm>

// The press on the grid takes the keyboard and the mouse from an open list, which closes: a
// press on that list's own button is the click that closes it.
void TExStringGridPrivate::noteFilterListAtPress() {
    const bool open = (FDropList && FDropList->Visible()) || (FDropCheckList && FDropCheckList->Visible());
    FFilterColAtPress = open ? FFilterCol : -1;
}

bool TExStringGridPrivate::filterButtonRelease(int X, int Y) {
    int col = -1, row = -1;
    q.MouseToCell(X, Y, col, row);
    if (col < 0 || row < 0 || row != q.FilterDropDownRow) return false;
    // Compared in the unmirrored layout, where the cell paints it (ShownRect turns both ways).
    const TRect r = q.ShownRect(q.CellRect(col, row));
    // A merged header is painted whole with the button of the cell that answers for it.
    const int realCol = rangeCell(real(TShownCol(col)), TShownRow(row)).Col.Value, x = q.LayoutX(X);
    if (realCol == FFilterCol || realCol == FFilterColAtPress || x <= r.Right - 16 || x >= r.Right - 3 || Y >= r.Top + 19) return false;
    if (!q.GetFilterValues(realCol)) return false;
    openFilterDropDown(col, realCol);
    return true;
}

void TExStringGridPrivate::openFilterDropDown(int ACol, int RealCol) {
    FFilterCol = RealCol;
    const bool check = q.FilterDropDownCheck;
    TListBox& list = check ? static_cast<TListBox&>(q.FilterCheckList()) : static_cast<TListBox&>(q.FilterDropList());
    const TFilterDropDown& look = q.FilterDropDown();
    list.SetColor(look.Color);
    list.Font().Assign(look.Font);
    list.Clear();
    TCanvas& canvas = q.Canvas();
    canvas.Font.Assign(look.Font);
    int widest = 0;
    const TStringList& values = *FilterList;
    for (int i = 0; i < values.Count(); ++i) {
        QString name, condition;
        const bool isValue = filterListEntry(i, name, condition);
        list.AddItem(name);
        widest = std::max(widest, canvas.TextWidth(name) + 8);
        if (!check) continue;
        const QString shown = name.contains(' ') ? QStringLiteral("\"%1\"").arg(name) : name;
        // Also marked by the condition its tick gives, which a column may keep apart from its name.
        QString tickedName, ticked;
        bool caseSensitive = true;
        q.CheckedFilterEntry(RealCol, i, tickedName, ticked, caseSensitive);
        bool marked = false;
        for (int f = 0; f < Filter->Count(); ++f) {
            const TFilterData& item = *Filter->Items(f);
            // A value ticked before is held as it stands.
            const bool same = item.Method == fmLiteral ? isValue && item.Condition == name
                                                       : item.Condition == shown || item.Condition == ticked;
            if (item.Column == RealCol && same) marked = true;
        }
        q.FilterCheckList().SetChecked(i, marked);
    }
    if (!check && values.Count() > 0) list.SetItemIndex(0);

    const int edge = 2;
    int width = look.Width, height = look.Height;
    if (look.AutoSize) {
        height = values.Count() * list.ItemHeight() + 2 * edge;
        // Room for the widest entry and a scroll bar on either side of it.
        width = widest + 2 * GetSystemMetrics(SM_CXVSCROLL);
    }
    // Placed at its button in the unmirrored layout, where the cell paints it, and shown
    // turned back: mirrored, the list opens leftwards from the button at the cell's left.
    const TRect r = q.ShownRect(q.CellRect(ACol, q.FilterDropDownRow));
    int left = r.Right - 16;
    if (look.ColumnWidth) {
        left = r.Left;
        width = r.Right - r.Left;
    }
    // A list reaching past the grid ends at the column's right edge instead.
    if (left + width > q.Width()) left = std::max(0, q.ShownRect(q.CellRect(ACol, 0)).Right - width);
    const TRect shown = q.ShownRect({left, r.Top + 16, left + width, r.Top + 16 + height});
    list.SetBounds(shown.Left, shown.Top, width, height);
    list.SetVisible(true);
    if (list.CanFocus()) list.SetFocus();
}

void TExStringGridPrivate::closeFilterDropDown() {
    if (FDropList && FDropList->Visible()) FDropList->SetVisible(false);
    FFilterCol = -1;
}
