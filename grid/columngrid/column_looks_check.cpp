// On a real display, two column grids that show the same cells, one of them storing a column and a
// row it keeps out of view, among the others: each column has its own colour, fonts, alignment and
// banding, the fixed column "Lock" among them. A range dragged over the hidden column by the X
// server's pointer, cells coloured after columns and rows were swapped and moved, a column picked
// and the grids mirrored: at each step the screen shows the same in both, and the cell coloured
// last in its own colour.
#include "grid/columngrid/ex_column_grid.h"
#include "grid/foundation/grid_options.h"
#include "platform/controls/form.h"
#include "platform/graphics/bidi_mode.h"
#include "platform/testkit/display_check_frame.h"
#include "platform/testkit/input_robot.h"

#include <cstdio>
#include <vector>

namespace {

// The shown columns; the grid with hidden parts stores "Ghost" after Name and a row "ghost" after
// the second row.
enum { Nr, Name, Mode, Lock, Note };
const QStringList Headers = {"Nr", "Name", "Mode", "Lock", "Note"};
constexpr int GhostCol = 2, GhostRow = 3;

TExColumnGrid* makeGrid(TForm* Form, int Left, bool Hidden) {
    auto* grid = PlaceOn<TExColumnGrid>(Form, Bounds(Left, 10, 360, 190));
    QStringList headers = Headers;
    if (Hidden) headers.insert(GhostCol, "Ghost");
    grid->SetFixedCols(1);
    grid->SetFixedRows(1);
    grid->SetColCount(int(headers.size()));
    grid->SetRowCount(Hidden ? 7 : 6);
    grid->SetDefaultColWidth(70);
    grid->SetDefaultRowHeight(24);
    for (int c = 0; c < headers.size(); ++c) {
        TGridColumnItem& item = *grid->Columns().Items(c);
        const QString& header = headers[c];
        const TColor own = header == "Ghost" ? clRed : TColor(0x40A040 + 0x201008 * int(Headers.indexOf(header)));
        item.SetHeader(header);
        item.SetColor(own);
        item.Font().SetColor(header == "Ghost" ? clYellow : clNavy);
        item.Font().SetStyle(header == "Note" ? TFontStyles{fsBold} : TFontStyles{});
        item.HeaderFont().SetColor(header == "Ghost" ? clLime : clMaroon);
        item.SetAlignment(header == "Mode" || header == "Ghost" ? taRightJustify : taLeftJustify);
        item.SetShowBands(header == "Mode" || header == "Ghost");
        item.SetFixed(header == "Lock");
    }
    grid->Loaded();
    int shownRow = 1;
    for (int r = 1; r < grid->RowCount(); ++r) {
        const bool ghost = Hidden && r == GhostRow;
        for (int c = 0; c < headers.size(); ++c)
            grid->SetCells(c, r, ghost || headers[c] == "Ghost" ? "ghost" : headers[c].left(1) + QString::number(shownRow));
        if (!ghost) ++shownRow;
    }
    grid->SetOptions((grid->Options() & ~goEditing) | goRangeSelect);
    grid->Bands().SetActive(true);
    grid->Bands().SetPrimaryColor(clAqua);
    grid->Bands().SetSecondaryColor(clSilver);
    if (Hidden) {
        grid->HideColumn(GhostCol);
        grid->HideRow(GhostRow);
    }
    return grid;
}

}  // namespace

int main(int argc, char** argv) {
    DisplayCheck check(argc, argv, {20, 20, 820, 280});
    check.form->SetCaption("Column looks beside hidden parts");
    TExColumnGrid* const grids[2] = {makeGrid(check.form, 10, true), makeGrid(check.form, 400, false)};
    XServerPointer& pointer = check.pointer;
    const auto middle = [](TExColumnGrid* Grid, int ACol, int ARow) {
        return NativeScreenMiddle(*Grid, Grid->CellRect(ACol, ARow));
    };
    // What each grid shows after the pointer pressed (and dragged) in it: compared once both are taken.
    std::vector<TColor> seen[2];
    int width = 0;
    // One step of the walk: Change to both grids, then in each the pointer pressed on From and
    // released on To, the screen taken once the grid has the keyboard and has painted.
    const auto stepIn = [&](const QString& What, std::function<void(TExColumnGrid&)> Change, TPoint From, TPoint To,
                            std::function<void()> Check) {
        check.script.add(What, [] { return robot::inputDue(); }, [=] {
            for (TExColumnGrid* grid : grids) Change(*grid);
        });
        for (int g = 0; g < 2; ++g) {
            TExColumnGrid* grid = grids[g];
            check.script.add("ready to press", [] { return robot::inputDue(); }, [&, grid, From] {
                pointer.moveTo(middle(grid, From.X, From.Y));
                pointer.press();
            });
            check.script.add("ready to drag", [] { return robot::inputDue(); }, [&, grid, To] { pointer.moveTo(middle(grid, To.X, To.Y)); });
            check.script.add("ready to release", [] { return robot::inputDue(); }, [&] {
                pointer.release();
                check.clock.restart();
            });
            check.script.add("painted", [&check, grid] { return grid->Focused() && check.clock.after(500); },
                             [&, grid, g] { seen[g] = robot::screenColors(*grid, width); });
        }
        check.script.add("compared", [] { return true; }, [&, What, Check] {
            if (seen[0].empty() || seen[0].size() != seen[1].size()) {
                check.faults << What + ": the grids were not both on the screen";
                return;
            }
            // Inside the cells: where a line meets a cell's edge, the last cell repainted wins.
            int differing = 0;
            for (int r = 0; r < grids[0]->RowCount(); ++r)
                for (int c = 0; c < grids[0]->ColCount(); ++c) {
                    const TRect cell = grids[0]->CellRect(c, r);
                    for (int y = cell.Top + 2; y < cell.Bottom - 2; ++y)
                        for (int x = cell.Left + 2; x < cell.Right - 2; ++x) {
                            const size_t i = size_t(y) * size_t(width) + size_t(x);
                            differing += i < seen[0].size() && seen[0][i] != seen[1][i];
                        }
                }
            std::printf("%s: %d pixels differ\n", qPrintable(What), differing);
            if (differing > 0) check.faults << QStringLiteral("%1: %2 pixels differ from the grid with nothing hidden").arg(What).arg(differing);
            Check();
        });
    };
    // The share of a shown cell's pixels in a colour, on the grid with hidden parts.
    const auto share = [&](int ACol, int ARow, TColor Colour) {
        const TRect cell = grids[0]->CellRect(ACol, ARow);
        int n = 0;
        for (int y = cell.Top; y < cell.Bottom; ++y)
            for (int x = cell.Left; x < cell.Right; ++x) n += seen[0][size_t(y) * size_t(width) + size_t(x)] == Colour;
        return double(n) / std::max(1, cell.Width() * cell.Height());
    };
    const auto expectPainted = [&](const QString& What, int ACol, int ARow, TColor Colour) {
        if (share(ACol, ARow, Colour) < 0.5) check.faults << What + " is not painted in its colour";
    };

    check.whenShown();
    stepIn("a range dragged over the hidden column", [](TExColumnGrid&) {}, {Name, 2}, {Note, 4}, [&] {
        if (share(Name, 1, clRed) > 0 || share(Mode, 1, clRed) > 0) check.faults << "the hidden column's colour shows";
    });
    stepIn("a cell coloured after columns and rows were swapped and moved", [](TExColumnGrid& g) {
        g.SwapColumns(Name, Note);
        g.SwapRows(1, 4);
        g.MoveRow(5, 2);
        g.MoveColumn(Mode, Lock);
        g.SetColors(g.RealColIndex(Note), 3, clFuchsia);
        g.SetColors(g.RealColIndex(Lock), 1, clYellow);
    }, {Name, 5}, {Name, 5}, [&] {
        expectPainted("the cell coloured last", Note, 3, clFuchsia);
        expectPainted("the moved fixed column's cell with a colour of its own", Lock, 1, clYellow);
    });
    stepIn("a column picked", [](TExColumnGrid& g) {
        g.MouseActions().SetDisjunctColSelect(true);
        g.SetColSelect(Note, true);
    }, {Nr, 5}, {Nr, 5}, [] {});
    stepIn("mirrored", [](TExColumnGrid& g) {
        g.MouseActions().SetDisjunctColSelect(false);
        g.SetBiDiMode(bdRightToLeft);
        g.SetColors(g.RealColIndex(Name), 4, clFuchsia);
    }, {Mode, 1}, {Note, 2}, [&] { expectPainted("the mirrored cell coloured last", Name, 4, clFuchsia); });
    return check.run(60000, "column looks beside hidden parts show as on the grids with nothing hidden");
}
