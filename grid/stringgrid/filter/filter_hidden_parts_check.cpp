// On a real display: two grids that show the same rows, one storing a column hidden before the
// filtered one and a row hidden among the rows, whose text the filter would pass. Each list
// offers the same values, spellings that differ in case apart. A value picked with the X
// server's pointer from the filter button's list, and then "(All)", leave the same shown cells
// in each, and the hidden row stays hidden.
#include "grid/stringgrid/filter/drop_lists.h"
#include "grid/stringgrid/model/check_grid.h"
#include "grid/stringgrid/model/ex_string_grid.h"
#include "platform/controls/form.h"
#include "platform/testkit/display_check_frame.h"
#include "platform/testkit/input_robot.h"

#include <cstdio>

namespace {

const QStringList Fruit{"Apple", "Pear", "Plum", "PEAR", "Apple"};
constexpr int HiddenAt = 1;  // the stored column and the stored row of the hidden parts

// Nr, Fruit and Note over the rows of Fruit; with Hidden, a column "Ghost" and a row of "Pear"
// stored at HiddenAt and hidden.
TExStringGrid* makeGrid(TForm* form, int Left, bool Hidden) {
    QStringList headers{"Nr", "Fruit", "Note"};
    QStringList fruit = Fruit;
    if (Hidden) {
        headers.insert(HiddenAt, "Ghost");
        fruit.insert(HiddenAt - 1, "Pear");
    }
    auto* grid = NewCheckGrid(form, Bounds(Left, 10, 330, 200),
                              {.Cols = int(headers.size()), .Rows = int(fruit.size()) + 1,
                               .ColWidth = 100, .RowHeight = 22});
    for (int c = 0; c < headers.size(); ++c) grid->SetCells(c, 0, headers[c]);
    for (int r = 1, shown = 1; r < grid->RowCount(); ++r) {
        const bool ghost = Hidden && r == HiddenAt;
        for (int c = 0; c < headers.size(); ++c) {
            const QString text = headers[c].left(1).toLower() + QString::number(shown);
            grid->SetCells(c, r, headers[c] == "Fruit" ? fruit[r - 1] : ghost ? "ghost " + text : text);
        }
        if (!ghost) ++shown;
    }
    if (Hidden) {
        grid->HideColumn(HiddenAt);
        grid->HideRow(HiddenAt);
    }
    grid->SetFilterDropDownAuto(true);
    return grid;
}

QString shownCells(const TExStringGrid& Grid) {
    QStringList rows;
    for (int r = 0; r < Grid.RowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < Grid.ColCount(); ++c) row << Grid.Cells(Grid.RealColIndex(c), r);
        rows << row.join(',');
    }
    return rows.join('|');
}

}  // namespace

int main(int argc, char** argv) {
    DisplayCheck check(argc, argv, {40, 40, 720, 260});
    check.form->SetCaption("Filter beside hidden parts");
    TExStringGrid* grids[2] = {makeGrid(check.form, 10, true), makeGrid(check.form, 360, false)};
    XServerPointer& pointer = check.pointer;
    const auto clickAt = [&pointer](TWinControl& Control, TPoint Client) {
        pointer.moveTo(NativeScreenPoint(Control, Client));
        pointer.press();
        pointer.release();
    };
    // The filter button at the right end of the Fruit header.
    const auto clickFilterButton = [clickAt](TExStringGrid& Grid) {
        const TRect h = Grid.CellRect(1, 0);
        clickAt(Grid, {h.Right - 9, h.Top + 8});
    };
    const auto clickItem = [clickAt](TListBox& List, int Index) {
        const TRect r = List.ItemRect(Index);
        clickAt(List, {r.Left + 40, (r.Top + r.Bottom) / 2});
    };
    QStringList seen[2], offered[2];
    check.report = [&] {
        for (TExStringGrid* grid : grids) std::printf("%s\n", qPrintable(shownCells(*grid)));
    };

    check.whenShown();
    for (int g = 0; g < 2; ++g) {
        TExStringGrid& grid = *grids[g];
        const QString name = g == 0 ? "with hidden parts: " : "with nothing hidden: ";
        // Pear, then (All), each picked from the list the filter button opens.
        for (const int item : {3, 0}) {
            check.script.add(name + "the filter button pressed", [] { return robot::inputDue(); },
                             [&grid, clickFilterButton] { clickFilterButton(grid); });
            check.script.add(name + "its list open", [&grid] { return grid.FilterDropList().Visible(); },
                             [&offered, &grid, g] { offered[g] << grid.FilterDropList().Items().join('/'); });
            check.script.add(name + "an item picked", [] { return robot::inputDue(); },
                             [&grid, clickItem, item] { clickItem(grid.FilterDropList(), item); });
            check.script.add(name + "the list closed", [&grid] { return !grid.FilterDropList().Visible(); },
                             [&seen, &grid, g] { seen[g] << shownCells(grid); });
        }
    }
    check.script.add("both walked", [] { return true; }, [&] {
        for (int g = 0; g < 2; ++g) std::printf("%s\n", qPrintable(seen[g].join(" / ")));
        for (int g = 0; g < 2; ++g) std::printf("%s\n", qPrintable(offered[g].join(" / ")));
        check.expect("the grid with hidden parts shows otherwise than the one with nothing hidden", seen[0] == seen[1]);
        check.expect("the lists offer otherwise", offered[0] == offered[1]);
        check.expect("the list offers otherwise", offered[1].value(0) == "(All)/Apple/PEAR/Pear/Plum");
        check.expect("Pear picked shows otherwise", seen[1].value(0) == "Nr,Fruit,Note|n2,Pear,n2");
        TExStringGrid& hidden = *grids[0];
        check.expect("the hidden row shows", hidden.RowCount() == grids[1]->RowCount());
        hidden.UnHideRowsAll();
        hidden.UnHideColumnsAll();
        check.expect("the hidden row lost its cells", hidden.Cells(0, HiddenAt) == "ghost n1");
    });
    return check.run(40000, "a filter picked beside hidden parts shows as on the grid with nothing hidden");
}
