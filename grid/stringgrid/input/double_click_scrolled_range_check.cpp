// On a real display: double clicks of the X server's pointer with range select and edit, beside a
// hidden column and row. One on a merged cell whose first column and row are scrolled out of view
// edits the range, not the header beside it, also mirrored with a column and a row hidden inside
// it; one on the current cell whose clicks the program refuses edits nothing.
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/model/check_grid.h"
#include "grid/stringgrid/model/ex_string_grid.h"
#include "grid/stringgrid/model/owned_settings.h"
#include "platform/controls/form.h"
#include "platform/controls/inplace_edit.h"
#include "platform/graphics/bidi_mode.h"
#include "platform/testkit/input_robot.h"

#include <cstdio>

int main(int argc, char** argv) {
    DisplayCheck check(argc, argv, {40, 40, 520, 300});
    check.form->SetCaption("Double click on a scrolled range");
    TExStringGrid& grid = *NewCheckGrid(check.form, Bounds(10, 10, 480, 240), {.Cols = 20, .Rows = 20, .ColWidth = 60});
    grid.MouseActions().RangeSelectAndEdit = true;
    grid.MouseActions().FixedColsEdit = fceLeftClick;
    grid.MouseActions().FixedRowsEdit = fceLeftClick;
    grid.SetCells(3, 6, "range");
    grid.MergeCells(3, 6, 3, 3);
    grid.HideColumn(1);
    grid.HideRow(2);
    // Shown, the range starts at (2, 5); the cell at (6, 8) refuses its clicks.
    grid.OnCanClickCell = [](TObject*, int ARow, int ACol, bool& Allow) { Allow = !(ACol == 6 && ARow == 8); };
    XServerPointer& pointer = check.pointer;
    const auto at = [&grid](int Col, int Row) {
        const TRect r = grid.TObjStringGrid::CellRect(Col, Row);
        return NativeScreenPoint(grid, {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
    };
    check.report = [&] {
        std::printf("cell %d,%d, left %d, top %d, editing %d, text %s\n", grid.Col(), grid.Row(), grid.LeftCol(),
                    grid.TopRow(), int(grid.EditorMode()),
                    grid.InplaceEditor() ? qPrintable(grid.InplaceEditor()->Text()) : "-");
    };
    const auto walk = [&](const QString& Name, TPoint Current, TPoint Clicked, bool Edited) {
        check.script.add(Name + ": set", [] { return robot::inputDue(); }, [&, Current] {
            grid.SetEditorMode(false);
            grid.SetOptions(grid.Options() & ~goEditing);
            grid.FocusCell(Current.X, Current.Y);
            grid.SetLeftCol(3);
            grid.SetTopRow(6);
        });
        check.script.add(Name + ": a double click", [] { return robot::inputDue(); }, [&, Clicked] {
            pointer.moveTo(at(Clicked.X, Clicked.Y));
            for (int i = 0; i < 2; ++i) {
                pointer.press();
                pointer.release();
            }
            check.clock.restart();
        });
        check.script.add(Name + ": settled", [&] { return robot::inputDue() && check.clock.after(400); },
                         [&, Name, Edited] {
                             check.expect(Name + ": editing", grid.EditorMode() == Edited);
                             if (!Edited) return;
                             check.expect(Name + ": the range's text edited",
                                          grid.InplaceEditor() && grid.InplaceEditor()->Text() == "range");
                             check.expect(Name + ": the editor has the keyboard",
                                          grid.InplaceEditor() && grid.InplaceEditor()->Focused());
                         });
    };
    check.whenShown();
    walk("range scrolled partly out", {6, 1}, {3, 6}, true);
    check.script.add("the edit closed", [] { return robot::inputDue(); }, [] { robot::pressKey(Qt::Key_Escape); });
    walk("current cell refusing clicks", {6, 8}, {6, 8}, false);
    // Mirrored, with a column and a row hidden inside the range too: shown, it spans (2, 5) to (3, 6).
    check.script.add("mirrored, hidden inside: set", [] { return robot::inputDue(); }, [&] {
        SetSysLocaleMiddleEastForTests(true);
        grid.SetBiDiMode(bdRightToLeft);
        grid.HideColumn(4);
        grid.HideRow(7);
    });
    walk("mirrored, hidden inside", {6, 1}, {3, 6}, true);
    return check.run(30000, "a double click edits a range where it is painted, and no cell refusing clicks");
}
