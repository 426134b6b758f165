// On a real display, two grids that show the same cells, one of them with a column hidden to the
// left: a range selected over both by the X server's pointer, up to the last column and over a
// column beside a fixed one, looks the same in each, in the selection's own text colour; and so do
// columns picked one by one before the column hid.
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/model/check_grid.h"
#include "grid/stringgrid/model/ex_string_grid.h"
#include "platform/controls/form.h"
#include "platform/testkit/display_check_frame.h"
#include "platform/testkit/input_robot.h"

#include <vector>

namespace {

const QStringList Headers = {"Nr", "Name", "Mode", "Lock", "Note"};

// A grid of the shown headers and their rows; with Hidden, a column "Ghost" stored after the
// first and hidden. "Lock" is a fixed column, as the handler says.
TExStringGrid* makeGrid(TForm* form, int Left, bool Hidden) {
    QStringList headers = Headers;
    if (Hidden) headers.insert(1, "Ghost");
    auto* grid = NewCheckGrid(form, Bounds(Left, 10, 320, 160),
                              {.Cols = int(headers.size()), .Rows = 5, .ColWidth = 60, .RowHeight = 24});
    for (int c = 0; c < headers.size(); ++c)
        for (int r = 0; r < grid->RowCount(); ++r)
            grid->SetCells(c, r, r == 0 ? headers[c] : headers[c].left(1).toLower() + QString::number(r));
    grid->OnIsFixedCell = [grid](TObject*, int ARow, int ACol, bool& IsFixed) {
        if (ARow > 0 && grid->Cells(grid->RealColIndex(ACol), 0) == "Lock") IsFixed = true;
    };
    if (Hidden) grid->HideColumn(1);
    grid->SetSelectionTextColor(clRed);
    return grid;
}

TPoint middleOf(const TExStringGrid& Grid, int ACol, int ARow) {
    return NativeScreenMiddle(Grid, Grid.CalcCellRect(ACol, ARow));
}

}  // namespace

int main(int argc, char** argv) {
    DisplayCheck check(argc, argv, {40, 40, 760, 240});
    check.form->SetCaption("Selection beside a hidden column");
    TExStringGrid* hidden = makeGrid(check.form, 10, true);
    TExStringGrid* twin = makeGrid(check.form, 350, false);
    XServerPointer& pointer = check.pointer;
    const int last = int(Headers.size()) - 1;

    check.whenShown();
    // Name..Note of rows 1 and 2 dragged with the pointer in each grid; each grid is taken while
    // it has the focus.
    std::vector<TColor> seen[2];
    int width = 0;
    for (int g = 0; g < 2; ++g) {
        TExStringGrid* grid = g == 0 ? hidden : twin;
        check.script.add("ready to press", [] { return robot::inputDue(); }, [&, grid] {
            pointer.moveTo(middleOf(*grid, 1, 1));
            pointer.press();
        });
        check.script.add("ready to drag", [] { return robot::inputDue(); }, [&, grid] { pointer.moveTo(middleOf(*grid, last, 2)); });
        check.script.add("ready to release", [] { return robot::inputDue(); }, [&] {
            pointer.release();
            check.clock.restart();
        });
        check.script.add("the range selected and painted", [&check, grid, last] {
            const TGridRect s = grid->Selection();
            return s.Left == 1 && s.Top == 1 && s.Right == last && s.Bottom == 2 && grid->Focused() && check.clock.after(500);
        }, [&, grid, g] { seen[g] = robot::screenColors(*grid, width); });
    }
    check.script.add("both taken", [] { return true; }, [&] {
        if (seen[0].empty() || seen[0].size() != seen[1].size()) {
            check.faults << "the grids were not both on the screen";
            return;
        }
        int differing = 0;
        for (size_t i = 0; i < seen[0].size(); ++i)
            if (seen[0][i] != seen[1][i]) ++differing;
        if (differing > 0) check.faults << QStringLiteral("%1 pixels differ from the grid with nothing hidden").arg(differing);
        // The text of the last column's selected cells is in the selection's colour.
        const TRect cell = hidden->CalcCellRect(last, 1);
        bool red = false;
        for (int y = cell.Top; y < cell.Bottom; ++y)
            for (int x = cell.Left; x < cell.Right; ++x) red = red || seen[0][size_t(y) * size_t(width) + size_t(x)] == clRed;
        if (!red) check.faults << "the last column's selected text is not in the selection's colour";
    });
    // Columns Name and Mode picked one by one, by a press and a Ctrl+press; in the first grid
    // while Ghost shows, hidden after the picks: each grid shows its picks on Name and Mode.
    std::vector<TColor> picked[2];
    for (int g = 0; g < 2; ++g) {
        TExStringGrid* grid = g == 0 ? hidden : twin;
        const int first = g == 0 ? 2 : 1, second = g == 0 ? 3 : 2;
        check.script.add("ready to pick", [] { return robot::inputDue(); }, [&, grid, g, first] {
            if (g == 0) grid->UnHideColumn(1);
            grid->MouseActions().SetDisjunctColSelect(true);
            pointer.moveTo(middleOf(*grid, first, 1));
            pointer.press();
        });
        check.script.add("ready to release the first", [] { return robot::inputDue(); }, [&] { pointer.release(); });
        check.script.add("ready to hold Ctrl", [] { return robot::inputDue(); }, [&, grid, second] {
            pointer.key(Qt::Key_Control, true);
            pointer.moveTo(middleOf(*grid, second, 1));
        });
        const auto onSecond = [&, grid, second] {
            return robot::inputDue() && pointer.position() == middleOf(*grid, second, 1);
        };
        check.script.add("on the second column", onSecond, [&] { pointer.press(); });
        check.script.add("ready to let go", [] { return robot::inputDue(); }, [&] {
            pointer.release();
            pointer.key(Qt::Key_Control, false);
        });
        check.script.add("both picked", [grid] { return grid->SelectedColCount() == 2; }, [&, grid, g] {
            // Hiding leaves the current cell at its shown place: it goes back to Mode.
            if (g == 0) {
                grid->HideColumn(1);
                grid->SetCol(2);
            }
            // Painted whole: a line crossing beside a pick repainted alone may differ by a pixel.
            grid->Invalidate();
            check.clock.restart();
        });
        check.script.add("the picks painted", [&check] { return check.clock.after(500); },
                         [&, grid, g] { picked[g] = robot::screenColors(*grid, width); });
    }
    check.script.add("both picks taken", [] { return true; }, [&] {
        if (picked[0].empty() || picked[0].size() != picked[1].size()) {
            check.faults << "the picked grids were not both on the screen";
            return;
        }
        int differing = 0;
        for (size_t i = 0; i < picked[0].size(); ++i) differing += picked[0][i] != picked[1][i];
        if (differing > 0)
            check.faults << QStringLiteral("columns picked before another hid: %1 pixels differ from the grid with nothing hidden").arg(differing);
    });
    return check.run(40000, "a selection beside a hidden column looks as on the grid with nothing hidden");
}
