// On a real display: a double click of the X server's pointer on a cell whose handler opens a
// message box, closed with a key. The release the box took drags nothing: the pointer moved
// over the grid afterwards selects nothing, the grid holds no press (a header border shows the
// sizing cursor), and a click then picks its cell alone.
// Also with range select and edit, where the double click opens the cell's editor, and with the
// box opened by the control's OnDblClick.
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/model/check_grid.h"
#include "grid/stringgrid/model/ex_string_grid.h"
#include "grid/stringgrid/model/owned_settings.h"
#include "platform/controls/form.h"
#include "platform/dialogs/message_box.h"
#include "platform/testkit/input_robot.h"

#include <cstdio>

namespace {

QString rectText(const TGridRect& r) {
    return QStringLiteral("%1,%2-%3,%4").arg(r.Left).arg(r.Top).arg(r.Right).arg(r.Bottom);
}

}  // namespace

int main(int argc, char** argv) {
    DisplayCheck check(argc, argv, {40, 40, 520, 300});
    check.form->SetCaption("Double click opening a box");
    TExStringGrid& grid = *CheckGridOn(*check.form, 6);
    grid.SetOptions(grid.Options() | goRangeSelect | goColSizing);
    int boxes = 0;
    bool inBox = false;
    // The box comes from the cell's handler, or from the control's OnDblClick before the
    // platform grid's press.
    bool fromControl = false;
    const auto openBox = [&] {
        ++boxes;
        inBox = true;
        MessageDlg("Double clicked", mtInformation, mbOK);
        inBox = false;
    };
    grid.OnDblClickCell = [&](TObject*, int, int) {
        if (!fromControl) openBox();
    };
    grid.OnDblClick = [&](TObject*) {
        if (fromControl) openBox();
    };
    XServerPointer& pointer = check.pointer;
    const auto at = [&grid](int Col, int Row) {
        const TRect r = grid.CellRect(Col, Row);
        return NativeScreenPoint(grid, {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
    };
    // Given a moment to take the keyboard once it is up.
    const auto boxUp = [&] { return inBox && check.clock.after(500); };
    check.report = [&] {
        std::printf("boxes %d, cell %d,%d, selection %s\n", boxes, grid.Col(), grid.Row(),
                    qPrintable(rectText(grid.Selection())));
    };
    const auto walk = [&](const QString& Name, bool RangeEdit, bool FromControl) {
        check.script.add(Name + ": set", [] { return robot::inputDue(); }, [&, RangeEdit, FromControl] {
            fromControl = FromControl;
            grid.MouseActions().RangeSelectAndEdit = RangeEdit;
            grid.SetOptions(grid.Options() & ~goEditing);
            grid.FocusCell(1, 1);
            boxes = 0;
        });
        check.script.add(Name + ": a double click", [] { return robot::inputDue(); }, [&] {
            pointer.moveTo(at(2, 2));
            for (int i = 0; i < 2; ++i) {
                pointer.press();
                pointer.release();
            }
            check.clock.restart();
        });
        check.script.add(Name + ": the box closed with Escape", [&] { return robot::inputDue() && boxUp(); }, [&] {
            pointer.key(Qt::Key_Escape, true);
            pointer.key(Qt::Key_Escape, false);
        });
        // Over the grid with no button held, cell by cell.
        for (int step = 3; step <= 4; ++step)
            check.script.add(Name + ": the pointer moved on", [&] { return robot::inputDue() && !boxUp(); },
                             [&, step] { pointer.moveTo(at(step, step)); check.clock.restart(); });
        const auto settled = [&] { return robot::inputDue() && check.clock.after(400); };
        check.script.add(Name + ": settled", settled, [&, Name, RangeEdit] {
            check.expect(QStringLiteral("%1: one box, shown %2 times").arg(Name).arg(boxes), boxes == 1);
            check.expect(Name + ": the cell double clicked current", grid.Col() == 2 && grid.Row() == 2);
            check.expect(Name + ": its cell alone selected, " + rectText(grid.Selection()),
                         grid.Selection() == TGridRect{2, 2, 2, 2});
            check.expect(Name + ": editing as the setting asks", grid.EditorMode() == RangeEdit);
            check.expect(Name + ": the press ended, not selecting", grid.GridState() != gsSelecting);
            check.expect(Name + ": the mouse held no longer", GetCaptureControl() != &grid);
            const TRect header = grid.CellRect(1, 0);
            pointer.moveTo(NativeScreenPoint(grid, {header.Right, (header.Top + header.Bottom) / 2}));
            check.clock.restart();
        });
        check.script.add(Name + ": on a header border", settled, [&, Name, RangeEdit] {
            // An open editor keeps the grid editing, where a border offers no sizing.
            if (!RangeEdit)
                check.expect(QStringLiteral("%1: the sizing cursor there, %2").arg(Name).arg(grid.Cursor()),
                             grid.Cursor() == crHSplit);
            const TRect r = grid.CellRect(4, 3);
            check.clickAt(grid, {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
        });
        check.script.add(Name + ": clicked", [&] { return robot::inputDue() && check.clock.after(300); }, [&, Name] {
            check.expect(Name + ": the cell clicked alone selected, " + rectText(grid.Selection()),
                         grid.Col() == 4 && grid.Row() == 3 && grid.Selection() == TGridRect{4, 3, 4, 3});
        });
    };
    check.whenShown();
    walk("plain", false, false);
    walk("range select and edit", true, false);
    walk("from OnDblClick", false, true);
    walk("from OnDblClick, range select and edit", true, true);
    return check.run(40000, "a double click whose handler opened a box leaves no drag under way");
}
