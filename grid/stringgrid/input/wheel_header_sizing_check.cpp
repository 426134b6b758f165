// On a real display: the X server's pointer rests on the row header where a press selects the
// row, and the wheel is turned there. The rows scroll under the pointer until a row border lies
// under it: the cursor shows sizing and a press sizes the row. The walk "mirrored" runs it right
// to left.
#include "grid/stringgrid/input/grid_cursors.h"
#include "grid/stringgrid/input/wheel_check_grid.h"
#include "platform/controls/cursors.h"
#include "platform/controls/form.h"

int main(int argc, char** argv) {
    const bool mirrored = MirroredWalk(argc, argv);
    DisplayCheck check(argc, argv, {40, 40, 560, 340});
    TExStringGrid* grid = WheelGridOn(check, "Wheel over the row header");
    grid->MouseActions().RowSelect = true;
    grid->SetOptions(grid->Options() | goRangeSelect | goRowSizing);
    if (mirrored) grid->SetBiDiMode(bdRightToLeft);
    // A taller first row: once it scrolled away, whole rows stand a border where the middle of
    // row 2 was, however many rows a notch scrolls.
    grid->SetRowHeights(1, grid->DefaultRowHeight() + 10);
    XServerPointer& pointer = check.pointer;
    TPoint at;
    const auto onHeader = [&] {
        grid->SetTopRow(2);
        const int border = grid->CellRect(0, 4).Top;
        grid->SetTopRow(1);
        const TRect r = grid->CellRect(0, 2);
        at = {(r.Left + r.Right) / 2, border};
        return NativeScreenPoint(*grid, at);
    };
    TGridRect selected;
    check.whenShown([&] { pointer.moveTo(onHeader()); });
    WheelDownWhen(check, *grid, "the row header shows row selection", [&] { return grid->Cursor() == crSelectRow; }, [&] {
        if (grid->Cursor() != crVSplit) check.faults << QStringLiteral("the cursor on a row border is %1").arg(grid->Cursor());
        selected = grid->Selection();
        check.clock.restart();
        pointer.press(1);
    });
    check.script.add("the press took", [&] { return grid->GridState() != gsNormal || check.clock.after(500); }, [&] {
        if (grid->GridState() != gsRowSizing) check.faults << "the press on the row border does not size the row";
        check.clock.restart();
        pointer.release(1);
    });
    check.script.add("the release took", [&] { return check.clock.after(200); }, [&] {
        if (grid->Selection() != selected) check.faults << "the press on the row border selected the row";
    });
    return check.run(20000, "the wheel brought a row border under the pointer: the cursor and the press size the row");
}
