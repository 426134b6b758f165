// On a real display: the X server's pointer pressed on a selected cell of a drag source and moved
// with the button held; the drag's question opens a message box, closed with Escape while the
// button is held, and the button let go after it. The press ended with the box: no drag follows
// the pointer, no range is selected by the moves after it, the grid holds nothing, and a click
// afterwards selects its cell as ever. Once with the drag allowed, once refused.
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/model/check_grid.h"
#include "grid/stringgrid/model/exchange_settings.h"
#include "platform/controls/form.h"
#include "platform/dialogs/message_box.h"
#include "platform/testkit/input_robot.h"

#include <cstdio>

int main(int argc, char** argv) {
    DisplayCheck check(argc, argv, {40, 40, 520, 300});
    check.form->SetCaption("A drag's question opening a box");
    TExStringGrid& grid = *CheckGridOn(*check.form, 6);
    grid.DragDropSettings().OleDropSource = true;
    int boxes = 0, starts = 0;
    bool inBox = false, allow = true;
    grid.OnOleDrag = [&](TObject*, int, int, QString, bool& Allow) {
        Allow = allow;
        ++boxes;
        inBox = true;
        MessageDlg("Drag?", mtInformation, mbOK);
        inBox = false;
    };
    grid.OnOleDragStart = [&](TObject*, int, int) { ++starts; };
    XServerPointer& pointer = check.pointer;
    const auto at = [&grid](int Col, int Row, int Dx = 0) {
        const TRect r = grid.CellRect(Col, Row);
        return NativeScreenPoint(grid, {(r.Left + r.Right) / 2 + Dx, (r.Top + r.Bottom) / 2});
    };
    const auto boxUp = [&] { return inBox && check.clock.after(500); };
    const auto settled = [&] { return robot::inputDue() && check.clock.after(400); };
    check.report = [&] { std::printf("boxes %d, drags started %d\n", boxes, starts); };
    const auto walk = [&](const QString& Name, bool Allow) {
        check.script.add(Name + ": pressed on the selected cell and moved", settled, [&, Allow] {
            allow = Allow;
            boxes = starts = 0;
            grid.FocusCell(2, 2);
            pointer.moveTo(at(2, 2));
            pointer.press();
            pointer.moveTo(at(2, 2, 6));
            pointer.moveTo(at(2, 2, 12));
            check.clock.restart();
        });
        check.script.add(Name + ": the box closed with Escape", [&] { return robot::inputDue() && boxUp(); }, [&] {
            pointer.key(Qt::Key_Escape, true);
            pointer.key(Qt::Key_Escape, false);
            check.clock.restart();
        });
        check.script.add(Name + ": moved on and let go", [&] { return settled() && !inBox; }, [&] {
            pointer.moveTo(at(4, 4));
            pointer.release();
            check.clock.restart();
        });
        check.script.add(Name + ": released", settled, [&, Name] {
            check.expect(QStringLiteral("%1: one box, shown %2 times").arg(Name).arg(boxes), boxes == 1);
            check.expect(QStringLiteral("%1: no drag started, %2").arg(Name).arg(starts), starts == 0);
            check.expect(Name + ": the mouse held no longer", GetCaptureControl() != &grid);
            check.expect(Name + ": not selecting", grid.GridState() == gsNormal);
            const TGridRect s = grid.Selection();
            check.expect(QStringLiteral("%1: no range selected, %2,%3-%4,%5").arg(Name).arg(s.Left).arg(s.Top).arg(s.Right).arg(s.Bottom),
                         s == TGridRect{2, 2, 2, 2});
            pointer.moveTo(at(3, 4));
            pointer.press();
            pointer.release();
            check.clock.restart();
        });
        check.script.add(Name + ": a click afterwards", settled, [&, Name] {
            check.expect(Name + ": the clicked cell selected", grid.Col() == 3 && grid.Row() == 4);
        });
    };
    check.whenShown();
    walk("allowed", true);
    walk("refused", false);
    return check.run(30000, "a box from the drag's question ends the press: no drag, no range, and clicks work after it");
}
