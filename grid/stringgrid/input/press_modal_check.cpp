// On a real display: the X server's pointer pressed and held on a cell the grid handles itself (a
// cell's button) and on a sorting header, whose press handler opens a message box; the box is
// closed with a key while the button is still down, and the button let go after it. The press
// ended with the box: the late release clicks no button and sorts nothing, the grid holds no
// press and draws no button pushed, and a click afterwards works as ever; also where the box
// comes before the press reaches the button. Also a fixed column's border dragged, whose sizing
// event opens the box: the click afterwards sizes nothing; and a sorting header double clicked,
// whose double click opens the box: the release after it sorts no more.
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/model/cell_graphic.h"
#include "grid/stringgrid/model/check_grid.h"
#include "grid/stringgrid/model/ex_string_grid.h"
#include "grid/stringgrid/model/owned_settings.h"
#include "platform/controls/form.h"
#include "platform/dialogs/message_box.h"
#include "platform/testkit/input_robot.h"

#include <cstdio>
#include <functional>
#include <memory>

int main(int argc, char** argv) {
    DisplayCheck check(argc, argv, {40, 40, 520, 300});
    check.form->SetCaption("A press opening a box");
    TExStringGrid& grid = *CheckGridOn(*check.form, 6);
    grid.SortSettings().Show = true;
    // A button clicks on a cell that may be edited.
    grid.SetOptions(grid.Options() | goEditing);
    grid.AddButton(2, 2, 30, 14, "Go", haLeft, vaTop);
    int boxes = 0, buttonClicks = 0, clicks = 0;
    // The box comes from the click on the cell, or from OnCanClickCell before the press reaches
    // the button, which the press then pushes.
    bool inBox = false, boxOnPress = true, boxBeforeButton = false;
    const auto openBox = [&] {
        ++boxes;
        inBox = true;
        MessageDlg("Pressed", mtInformation, mbOK);
        inBox = false;
    };
    grid.OnClickCell = [&](TObject*, int, int) {
        if (boxOnPress && !boxBeforeButton) openBox();
    };
    grid.OnCanClickCell = [&](TObject*, int, int, bool&) {
        if (boxOnPress && boxBeforeButton) openBox();
    };
    grid.OnButtonClick = [&](TObject*, int, int) { ++buttonClicks; };
    grid.OnClick = [&](TObject*) { ++clicks; };
    XServerPointer& pointer = check.pointer;
    const auto at = [&grid](int Col, int Row, int X, int Y) {
        const TRect r = grid.CellRect(Col, Row);
        return NativeScreenPoint(grid, {r.Left + X, r.Top + Y});
    };
    // Given a moment to take the keyboard once it is up.
    const auto boxUp = [&] { return inBox && check.clock.after(500); };
    const auto settled = [&] { return robot::inputDue() && check.clock.after(400); };
    check.report = [&] {
        std::printf("boxes %d, button clicks %d, clicks %d, sorted on %d\n", boxes, buttonClicks, clicks,
                    grid.SortSettings().Column);
    };
    // Steps: the box closed with Escape while the button is held (Before acts first), then the
    // button let go.
    const auto closeBoxThenLetGo = [&](const QString& Name, std::function<void()> Before) {
        check.script.add(Name + ": the box closed with Escape", [&] { return robot::inputDue() && boxUp(); }, [&, Before] {
            Before();
            pointer.key(Qt::Key_Escape, true);
            pointer.key(Qt::Key_Escape, false);
            check.clock.restart();
        });
        check.script.add(Name + ": the button let go", [&] { return settled() && !inBox; }, [&] {
            pointer.release();
            check.clock.restart();
        });
    };
    const auto walk = [&](const QString& Name, int Row, int X, int Y, bool BeforeButton = false) {
        check.script.add(Name + ": set", [] { return robot::inputDue(); }, [&, BeforeButton] {
            boxes = buttonClicks = clicks = 0;
            boxOnPress = true;
            boxBeforeButton = BeforeButton;
            grid.SortSettings().Column = -1;
        });
        check.script.add(Name + ": pressed and held", [] { return robot::inputDue(); }, [&, Row, X, Y] {
            pointer.moveTo(at(2, Row, X, Y));
            pointer.press();
            check.clock.restart();
        });
        closeBoxThenLetGo(Name, [] {});
        check.script.add(Name + ": released", settled, [&, Name, Row, X, Y] {
            check.expect(QStringLiteral("%1: one box, shown %2 times").arg(Name).arg(boxes), boxes == 1);
            check.expect(QStringLiteral("%1: no button clicked, %2").arg(Name).arg(buttonClicks), buttonClicks == 0);
            check.expect(QStringLiteral("%1: no click, %2").arg(Name).arg(clicks), clicks == 0);
            check.expect(QStringLiteral("%1: nothing sorted, %2").arg(Name).arg(grid.SortSettings().Column),
                         grid.SortSettings().Column == -1);
            check.expect(Name + ": the mouse held no longer", GetCaptureControl() != &grid);
            check.expect(Name + ": the press ended, not selecting", grid.GridState() == gsNormal);
            const TCellGraphic* button = grid.GetCellGraphic(2, 2);
            check.expect(Name + ": the cell's button drawn up", !button || !button->CellBoolean);
            boxOnPress = false;
            pointer.moveTo(at(2, Row, X, Y));
            pointer.press();
            pointer.release();
            check.clock.restart();
        });
        check.script.add(Name + ": clicked again", settled, [&, Name, Row] {
            if (Row > 0)
                check.expect(QStringLiteral("%1: the button clicks, %2").arg(Name).arg(buttonClicks), buttonClicks == 1);
            else
                check.expect(QStringLiteral("%1: the header sorts, on %2").arg(Name).arg(grid.SortSettings().Column),
                             grid.SortSettings().Column == 2);
        });
    };
    // The fixed column's border dragged, the box opened by the sizing's event: the sizing ends with
    // it, and the click afterwards sizes nothing.
    const auto fixedSizing = [&] {
        const QString Name = "fixed column sizing";
        const int border = grid.CellRect(0, 3).Right, y = grid.CellRect(0, 3).Top + 10;
        check.script.add(Name + ": set", [] { return robot::inputDue(); }, [&, border, y] {
            boxes = 0;
            grid.MouseActions().SizeFixedCol = true;
            grid.OnColumnSizing = [&](TObject*, int, int) {
                if (boxes > 0) return;
                ++boxes;
                inBox = true;
                MessageDlg("Sizing", mtInformation, mbOK);
                inBox = false;
            };
            pointer.moveTo(NativeScreenPoint(grid, {border, y}));
            check.clock.restart();
        });
        check.script.add(Name + ": pressed and dragged", settled, [&, border, y] {
            pointer.press();
            pointer.moveTo(NativeScreenPoint(grid, {border + 30, y}));
            check.clock.restart();
        });
        check.script.add(Name + ": the box closed with Escape", [&] { return robot::inputDue() && boxUp(); }, [&] {
            pointer.key(Qt::Key_Escape, true);
            pointer.key(Qt::Key_Escape, false);
            check.clock.restart();
        });
        check.script.add(Name + ": the button let go", [&] { return settled() && !inBox; }, [&, border, y] {
            pointer.release();
            pointer.moveTo(NativeScreenPoint(grid, {border + 50, y + 20}));
            check.clock.restart();
        });
        check.script.add(Name + ": a cell clicked", settled, [&] {
            const TRect r = grid.CellRect(4, 3);
            check.clickAt(grid, {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
        });
        check.script.add(Name + ": clicked", [&] { return robot::inputDue() && check.clock.after(300); }, [&, Name] {
            check.expect(QStringLiteral("%1: one box, shown %2 times").arg(Name).arg(boxes), boxes == 1);
            check.expect(QStringLiteral("%1: the fixed column as wide as before, %2").arg(Name).arg(grid.ColWidths(0)),
                         grid.ColWidths(0) == 60);
            check.expect(Name + ": the cell clicked current", grid.Col() == 4 && grid.Row() == 3);
        });
    };
    // A sorting header double clicked, the box opened by the double click's handler while the
    // second press is held: the first click sorted, the late release sorts no more.
    const auto doubleClick = [&] {
        const QString Name = "double click on a sorting header";
        auto direction = std::make_shared<TSortDirection>();
        check.script.add(Name + ": set", settled, [&] {
            boxes = 0;
            boxOnPress = false;
            grid.SortSettings().Column = -1;
            grid.OnDblClickCell = [&](TObject*, int, int) {
                ++boxes;
                inBox = true;
                MessageDlg("Double clicked", mtInformation, mbOK);
                inBox = false;
            };
            pointer.moveTo(at(3, 0, 30, 10));
            check.clock.restart();
        });
        check.script.add(Name + ": clicked, pressed again and held", settled, [&] {
            pointer.press();
            pointer.release();
            pointer.press();
            check.clock.restart();
        });
        closeBoxThenLetGo(Name, [&, direction] { *direction = grid.SortSettings().Direction; });
        check.script.add(Name + ": released", settled, [&, Name, direction] {
            check.expect(QStringLiteral("%1: one box, shown %2 times").arg(Name).arg(boxes), boxes == 1);
            check.expect(QStringLiteral("%1: sorted on %2").arg(Name).arg(grid.SortSettings().Column),
                         grid.SortSettings().Column == 3);
            check.expect(Name + ": not sorted again by the late release", grid.SortSettings().Direction == *direction);
            check.expect(Name + ": the mouse held no longer", GetCaptureControl() != &grid);
            check.expect(Name + ": the press ended, not selecting", grid.GridState() == gsNormal);
        });
    };
    check.whenShown();
    walk("cell button", 2, 10, 8);
    walk("sorting header", 0, 30, 10);
    walk("cell button, the box before it", 2, 10, 8, true);
    fixedSizing();
    doubleClick();
    return check.run(40000, "a box opened by a press ends it: the late release does nothing");
}
