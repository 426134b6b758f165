// On a real display: double clicks of the X server's pointer with editing on double click only.
// One on a cell OnSelectCell refuses leaves the current cell and opens no editor; one whose
// handler moves the current cell on opens the editor where it moved.
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/model/check_grid.h"
#include "grid/stringgrid/model/ex_string_grid.h"
#include "grid/stringgrid/model/owned_settings.h"
#include "platform/controls/form.h"
#include "platform/controls/inplace_edit.h"
#include "platform/testkit/input_robot.h"

#include <cstdio>

// Runs three scripted double clicks in turn, each with the same three steps: reset, click twice,
// then check the current cell and the editor after a pause.
int main(int argc, char** argv) {
    DisplayCheck check(argc, argv, {40, 40, 520, 300});
    check.form->SetCaption("Double click editing");
    TExStringGrid& grid = *CheckGridOn(*check.form, 6);
    grid.MouseActions().SetEditOnDblClickOnly(true);
    // Only cell (3, 2) is refused, which the "refused cell" walk double clicks.
    grid.OnSelectCell = [](TObject*, int ACol, int ARow, bool& CanSelect) { CanSelect = !(ACol == 3 && ARow == 2); };
    // Negative means the double click handler leaves the current cell alone; each walk sets it in
    // its first step.
    int moveTo = -1;
    grid.OnDblClickCell = [&](TObject*, int, int) {
        // With moveTo 4 the "handler moves on" walk expects the current cell at (2, 4), not the
        // clicked (3, 3).
        if (moveTo >= 0) grid.FocusCell(2, moveTo);
    };
    XServerPointer& pointer = check.pointer;
    const auto at = [&grid](int Col, int Row) {
        const TRect r = grid.CellRect(Col, Row);
        return NativeScreenPoint(grid, {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
    };
    check.report = [&] { std::printf("cell %d,%d, editing %d\n", grid.Col(), grid.Row(), int(grid.EditorMode())); };
    const auto walk = [&](const QString& Name, int Col, int Row, int MoveTo, TPoint Current, bool Edited) {
        // The steps run after walk has returned, so its arguments are captured by value; grid,
        // moveTo and pointer live until run returns.
        check.script.add(Name + ": set", [] { return robot::inputDue(); }, [&, MoveTo] {
            grid.SetEditorMode(false);
            // The double click turns goEditing on to open the editor, so each walk starts with it
            // off again.
            grid.SetOptions(grid.Options() & ~goEditing);
            grid.FocusCell(1, 1);
            moveTo = MoveTo;
        });
        check.script.add(Name + ": a double click", [] { return robot::inputDue(); }, [&, Col, Row] {
            pointer.moveTo(at(Col, Row));
            // Two press and release pairs at one point make the double click.
            for (int i = 0; i < 2; ++i) {
                pointer.press();
                pointer.release();
            }
            // Restarted here so the check waits 400 after the clicks, not after the reset.
            check.clock.restart();
        });
        check.script.add(Name + ": settled", [&] { return robot::inputDue() && check.clock.after(400); },
                         [&, Name, Current, Edited] {
                             check.expect(Name + ": current cell", TPoint{grid.Col(), grid.Row()} == Current);
                             check.expect(Name + ": editing", grid.EditorMode() == Edited);
                             if (Edited && grid.InplaceEditor())
                                 check.expect(Name + ": the editor on the current cell",
                                              grid.InplaceEditor()->EditCell() == Current);
                         });
    };
    check.whenShown();
    walk("refused cell", 3, 2, -1, {1, 1}, false);
    walk("handler moves on", 3, 3, 4, {2, 4}, true);
    walk("plain", 4, 3, -1, {4, 3}, true);
    return check.run(30000, "a double click edits the cell it made current, or where its handler moved");
}
