// On a real display, whole columns, rows and the whole grid selected by the X server's pointer
// on the headers, in a grid that hides a column and a row inside what the presses span, beside
// one that hides nothing: a column header pressed and another pressed with Shift, a row header
// pressed and another pressed with Shift, a drag along the column headers, and the top-left
// corner. Each grid must select the same shown columns and rows. Then, with the last column a
// right fixed one and the last row a footer: their header cell and fixed cell show no selecting
// cursor under the pointer and a press there selects nothing.
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/input/grid_cursors.h"
#include "grid/stringgrid/model/check_grid.h"
#include "grid/stringgrid/model/ex_string_grid.h"
#include "platform/controls/form.h"
#include "platform/testkit/display_check_frame.h"
#include "platform/testkit/input_robot.h"

#include <vector>

namespace {

const QStringList Headers = {"Nr", "Name", "Mode", "Lock", "Text"};
constexpr int Rows = 6;

// The shown headers and rows; with Hidden, a column "Ghost" stored between Name and Mode and a
// row stored between the second and the third, both hidden.
TExStringGrid* makeGrid(TForm* form, int Left, bool Hidden) {
    QStringList headers = Headers;
    if (Hidden) headers.insert(2, "Ghost");
    auto* grid = NewCheckGrid(form, Bounds(Left, 10, 330, 200),
                              {.Cols = int(headers.size()), .Rows = Rows + (Hidden ? 1 : 0),
                               .ColWidth = 60, .RowHeight = 24});
    int shownRow = 0;
    for (int r = 0; r < grid->RowCount(); ++r) {
        const bool ghost = Hidden && r == 3;
        for (int c = 0; c < headers.size(); ++c)
            grid->SetCells(c, r, r == 0 ? headers[c] : ghost ? "ghost" : headers[c].left(1).toLower() + QString::number(shownRow));
        if (!ghost) ++shownRow;
    }
    grid->SetOptions((grid->Options() | goRangeSelect) & ~goColSizing & ~goRowSizing);
    TMouseActions& mouse = grid->MouseActions();
    mouse.ColSelect = mouse.RowSelect = mouse.AllSelect = true;
    if (Hidden) {
        grid->HideColumn(2);
        grid->HideRow(3);
    }
    return grid;
}

TPoint middleOf(const TExStringGrid& Grid, int ACol, int ARow) {
    return NativeScreenMiddle(Grid, Grid.CellRect(ACol, ARow));
}

// The selection by the texts of its corner cells.
QString selected(TExStringGrid& Grid) {
    const TGridRect s = Grid.Selection();
    return Grid.Cells(Grid.RealColIndex(s.Left), s.Top) + ".." + Grid.Cells(Grid.RealColIndex(s.Right), s.Bottom);
}

}  // namespace

int main(int argc, char** argv) {
    DisplayCheck check(argc, argv, {40, 40, 760, 260});
    check.form->SetCaption("Header selections beside hidden parts");
    TExStringGrid* grids[] = {makeGrid(check.form, 10, true), makeGrid(check.form, 360, false)};
    XServerPointer& pointer = check.pointer;
    const int last = int(Headers.size()) - 1;
    // Where each press goes (a shown cell), with Shift or not, dragged to a cell or not.
    struct TPress {
        TPoint At;
        bool Shift;
        TPoint DragTo;
    };
    const std::vector<TPress> presses = {{{2, 0}, false, {-1, -1}}, {{1, 0}, true, {-1, -1}}, {{0, 2}, false, {-1, -1}},
                                         {{0, 4}, true, {-1, -1}},  {{1, 0}, false, {last, 0}}, {{0, 0}, false, {-1, -1}}};
    QStringList seen[2];

    check.whenShown();
    for (int g = 0; g < 2; ++g) {
        TExStringGrid* grid = grids[g];
        for (const TPress& p : presses) {
            check.script.add("ready to hover", [] { return robot::inputDue(); }, [&, grid, p] {
                pointer.moveTo(middleOf(*grid, p.At.X, p.At.Y));
            });
            check.script.add("ready to press", [] { return robot::inputDue(); }, [&, grid, p] {
                if (p.Shift) pointer.key(Qt::Key_Shift, true);
                pointer.press();
                if (p.DragTo.X >= 0) pointer.moveTo(middleOf(*grid, p.DragTo.X, p.DragTo.Y));
            });
            check.script.add("ready to release", [] { return robot::inputDue(); }, [&, p] {
                pointer.release();
                if (p.Shift) pointer.key(Qt::Key_Shift, false);
                check.clock.restart();
            });
            check.script.add("the press taken", [&check] { return check.clock.after(300); },
                             [&, grid, g] { seen[g] << selected(*grid); });
        }
    }
    // The right fixed column's header and the footer row's fixed cell: the cursor the pointer
    // shows there, and the selection after a press.
    QStringList fixedSeen[2];
    for (int g = 0; g < 2; ++g) {
        TExStringGrid* grid = grids[g];
        for (const TPoint at : {TPoint{last, 0}, TPoint{0, Rows - 1}}) {
            check.script.add("ready to hover a right fixed or footer cell", [] { return robot::inputDue(); }, [&, grid, at] {
                grid->SetFixedRightCols(1);
                grid->SetFixedFooters(1);
                grid->FocusCell(1, 2);
                pointer.moveTo(middleOf(*grid, at.X, at.Y));
                check.clock.restart();
            });
            check.script.add("the hover taken", [&, grid, at] {
                return pointer.position() == middleOf(*grid, at.X, at.Y) && check.clock.after(300);
            }, [&, grid, g] {
                const TCursor c = grid->Cursor();
                fixedSeen[g] << (c == crSelectColumn ? "column" : c == crSelectRow ? "row" : "plain");
                pointer.press();
            });
            check.script.add("ready to release", [] { return robot::inputDue(); }, [&] {
                pointer.release();
                check.clock.restart();
            });
            check.script.add("the press taken", [&check] { return check.clock.after(300); },
                             [&, grid, g] { fixedSeen[g] << selected(*grid); });
        }
    }
    check.script.add("both walked", [] { return true; }, [&] {
        const QStringList fixedExpected = {"plain", "n2..n2", "plain", "n2..n2"};
        for (int g = 0; g < 2; ++g)
            check.expect(QStringLiteral("%1: the right fixed header and the footer's fixed cell show %2")
                             .arg(g ? "nothing hidden" : "hidden parts", fixedSeen[g].join(' ')),
                         fixedSeen[g] == fixedExpected);
        const QStringList expected = {"m1..m5", "n1..m5", "n2..t2", "n2..t4", "n1..t5", "n1..t5"};
        check.expect(QStringLiteral("the grid with nothing hidden selects %1").arg(seen[1].join(' ')), seen[1] == expected);
        check.expect(QStringLiteral("the grid with hidden parts selects %1, not %2").arg(seen[0].join(' '), seen[1].join(' ')),
                     seen[0] == seen[1]);
    });
    return check.run(30000, "header presses select the same shown columns and rows beside hidden parts");
}
