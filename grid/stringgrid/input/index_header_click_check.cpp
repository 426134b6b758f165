// On a real display: headers clicked with the X server's pointer, some with Shift or Ctrl held,
// in a grid that sorts on an index list and hides a column left of the sort columns and a row.
// The held key of IndexSortKey adds a column or turns it; any other click starts the list
// afresh or turns its only column. Every row keeps its own cells, the hidden one's included.
#include "grid/foundation/grid_lists.h"
#include "grid/stringgrid/model/check_grid.h"
#include "grid/stringgrid/model/ex_string_grid.h"
#include "grid/stringgrid/model/owned_settings.h"
#include "platform/controls/form.h"
#include "platform/testkit/display_check_frame.h"

#include <iterator>

namespace {

// Row k's cells, by real column: its name, the hidden column, two sort columns, its tag.
const char* const SortA[] = {"", "b", "a", "b", "a", "b"};
const char* const SortB[] = {"", "3", "1", "1", "2", "2"};

QString cellOf(int ACol, int Key) {
    switch (ACol) {
    case 1: return QStringLiteral("x%1").arg(Key);
    case 2: return SortA[Key];
    case 3: return SortB[Key];
    default: return QStringLiteral("y%1").arg(Key);
    }
}

struct TClick {
    const char* What;
    int RealCol;
    Qt::Key Held;  // Qt::Key_unknown: none
    TIndexSortKey Key;
    const char* Indexes;
};

}  // namespace

int main(int argc, char** argv) {
    DisplayCheck check(argc, argv, {40, 40, 560, 340});
    check.form->SetCaption("Index header clicks");
    TExStringGrid* grid = CheckGridOn(*check.form, 5);
    for (int c = 0; c < grid->ColCount(); ++c) grid->SetCells(c, 0, QStringLiteral("h%1").arg(c));
    for (int r = 1; r < grid->RowCount(); ++r)
        for (int c = 1; c < grid->ColCount(); ++c) grid->SetCells(c, r, cellOf(c, r));
    grid->HideColumn(1);
    grid->HideRow(2);
    TSortSettings& ss = grid->SortSettings();
    ss.SetShow(true);
    ss.IndexShow = true;
    int sorts = 0;
    grid->OnClickSort = [&](TObject*, int) { ++sorts; };

    // Each row whole, and in the order of the list.
    const auto rowsFault = [&]() -> QString {
        QStringList keys;
        for (int r = 1; r < grid->RowCount(); ++r) {
            const int key = grid->GetGridCell(4, r).mid(1).toInt();
            keys << QString::number(key);
            for (int c = 1; c <= 4; ++c)
                if (grid->GetGridCell(c, r) != cellOf(c, key)) return "row " + QString::number(r) + " torn";
        }
        if (grid->AllCells(2, 2) != SortA[2] || grid->AllCells(1, 2) != "x2") return "the hidden row changed";
        const TSortIndexList& list = grid->SortIndexes();
        for (int r = 2; r < grid->RowCount(); ++r)
            for (int i = 0; i < list.Count(); ++i) {
                const int c = list.SortColumns(i);
                const int order = QString::compare(grid->GetGridCell(c, r - 1), grid->GetGridCell(c, r));
                if (order == 0) continue;
                if ((order < 0) != list.SortDirections(i)) return "rows out of order: " + keys.join(' ');
                break;
            }
        return {};
    };

    static const TClick clicks[] = {
        {"a plain click", 2, Qt::Key_unknown, ikShift, "u2"},
        {"Shift+click on another column", 3, Qt::Key_Shift, ikShift, "u2;u3"},
        {"Shift+click on it again", 3, Qt::Key_Shift, ikShift, "u2;d3"},
        {"Ctrl+click with the Shift key set", 3, Qt::Key_Control, ikShift, "u3"},
        {"a plain click on the only column", 3, Qt::Key_unknown, ikShift, "d3"},
        {"Ctrl+click with the Ctrl key set", 2, Qt::Key_Control, ikCtrl, "d3;u2"},
        {"Shift+click with the Ctrl key set", 4, Qt::Key_Shift, ikCtrl, "u4"},
    };
    XServerPointer& pointer = check.pointer;
    const auto header = [&](int RealCol) { return NativeScreenMiddle(*grid, grid->CellRect(grid->RealToDisplCol(RealCol), 0)); };
    int expectedSorts = 0;
    check.whenShown([&] { pointer.moveTo(header(clicks[0].RealCol)); });
    for (size_t i = 0; i < std::size(clicks); ++i) {
        const TClick& c = clicks[i];
        check.script.add(QStringLiteral("on the header for %1").arg(c.What), [&, c] { return pointer.position() == header(c.RealCol); },
                         [&, c] {
                             ss.IndexSortKey = c.Key;
                             if (c.Held != Qt::Key_unknown) pointer.key(c.Held, true);
                             pointer.press();
                         });
        check.script.add("held", [] { return true; }, [&] { pointer.release(); });
        check.script.add(QStringLiteral("%1 released").arg(c.What), [&, c] { return sorts > expectedSorts; }, [&, c, i] {
            ++expectedSorts;
            if (c.Held != Qt::Key_unknown) pointer.key(c.Held, false);
            const QString list = grid->SortIndexes().SaveToString();
            if (list != c.Indexes) check.faults << QStringLiteral("%1: sorted on %2, not %3").arg(c.What, list, c.Indexes);
            if (const QString fault = rowsFault(); !fault.isEmpty()) check.faults << QStringLiteral("%1: %2").arg(c.What, fault);
            if (ss.Column != grid->SortIndexes().SortColumns(0))
                check.faults << QStringLiteral("%1: sort column %2").arg(c.What).arg(ss.Column);
            if (i + 1 < std::size(clicks)) pointer.moveTo(header(clicks[i + 1].RealCol));
        });
    }
    return check.run(30000, "the index list built and turned by plain, Shift and Ctrl header clicks; rows kept whole");
}
