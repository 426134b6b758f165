// On a real display: the grid learns each of the X server's mouse buttons as itself. A middle
// click and a click of the mouse's back button leave the current cell where it was (neither is
// the left button); a drag with the middle button held pans the view; a right double click is two
// presses of the right button. The pointer and its buttons are the X server's own.
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/model/check_grid.h"
#include "grid/stringgrid/model/ex_string_grid.h"
#include "platform/controls/form.h"
#include "platform/testkit/display_check_frame.h"

#include <QElapsedTimer>

namespace {

constexpr unsigned Middle = 2, Right = 3, Back = 8;

}  // namespace

int main(int argc, char** argv) {
    DisplayCheck check(argc, argv, {40, 40, 400, 300});
    XServerPointer& pointer = check.pointer;
    QStringList& faults = check.faults;
    auto* grid = NewCheckGrid(check.form, Bounds(10, 10, 330, 220), {.Cols = 8, .Rows = 100});
    grid->MouseActions().SetWheelAction(waScroll);
    int rightPresses = 0;
    grid->OnMouseDown = [&](TObject*, TMouseButton Button, TShiftState, int, int) {
        if (Button == mbRight) ++rightPresses;
    };

    const auto cellKept = [&](const char* after) {
        const TGridRect s = grid->Selection();
        if (grid->Col() != 1 || grid->Row() != 1 || s.Left != 1 || s.Top != 1 || s.Right != 1 || s.Bottom != 1)
            faults << QString("after %1 the current cell is %2,%3").arg(after).arg(grid->Col()).arg(grid->Row());
    };
    const auto click = [&](unsigned button) {
        pointer.press(button);
        pointer.release(button);
    };
    TPoint cell;
    QElapsedTimer since;
    since.start();
    const auto settled = [&] { return since.elapsed() > 300; };
    StepRunner& script = check.script;
    script.add("the grid shown", [&] { return NativeWindowExposed(*check.form); }, [&] {
        const TRect r = grid->CellRect(3, 4);
        cell = NativeScreenMiddle(*grid, r);
        pointer.moveTo(cell);
        since.restart();
    });
    script.add("the pointer on a cell", [&] { return settled() && pointer.position() == cell; }, [&] {
        click(Middle);
        since.restart();
    });
    // The middle click started panning; the pointer stands still, so nothing moves.
    script.add("a middle click", settled, [&] {
        cellKept("a middle click");
        click(Back);
        since.restart();
    });
    script.add("a back-button click", settled, [&] {
        cellKept("a click of the back button");
        click(Middle);  // a second middle click ends panning
        since.restart();
    });
    // A middle press soon after the last middle click is that button's double click, which
    // starts no panning: the press waits well past the double-click time.
    script.add("panning ended", [&] { return since.elapsed() > 900; }, [&] {
        pointer.press(Middle);
        pointer.moveTo({cell.X, cell.Y + 80});
        since.restart();
    });
    script.add("the view panned by the middle drag", [&] { return grid->TopRow() > 1 || since.elapsed() > 3000; }, [&] {
        if (grid->TopRow() <= 1) faults << "a drag with the middle button held did not pan";
        pointer.release(Middle);
        pointer.moveTo(cell);
        click(Middle);
        since.restart();
    });
    script.add("the pan ended", settled, [&] {
        cellKept("the middle drag");
        rightPresses = 0;
        click(Right);
        click(Right);
        since.restart();
    });
    script.add("a right double click", settled, [&] {
        if (rightPresses != 2) faults << QString("a right double click gave %1 presses").arg(rightPresses);
    });

    return check.run(20000, "each button acted as itself");
}
