// On a real display: the hint of a cell the X server's pointer rests on, and the wheel turned
// there. The cells scroll under the pointer; the hint of the cell that was there goes with the
// first notch and shows again only for a new rest.
#include "grid/stringgrid/model/check_grid.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "platform/controls/form.h"
#include "platform/controls/hint_window.h"
#include "platform/testkit/display_check_frame.h"

int main(int argc, char** argv) {
    DisplayCheck check(argc, argv, {40, 40, 560, 340});
    check.form->SetCaption("Wheel and hint");
    TExStringGrid* grid = CheckGridOn(*check.form, 5);
    grid->SetRowCount(60);
    grid->ShowHint = true;
    grid->MouseActions().SetWheelAction(waScroll);
    grid->OnGridHint = [](TObject*, int ARow, int ACol, QString& hint) { hint = QStringLiteral("cell %1,%2").arg(ACol).arg(ARow); };
    const TExStringGridPrivate& state = TExStringGridPrivate::of(*grid);
    const auto hint = [&] { return state.FCellHintWnd && state.FCellHintWnd->Showing() ? state.FCellHintWnd->Caption() : QString(); };
    XServerPointer& pointer = check.pointer;
    const auto onCell = [&] {
        const TRect r = grid->CellRect(2, 3);
        return NativeScreenPoint(*grid, {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
    };
    int top = 0;
    check.whenShown([&] { pointer.moveTo(onCell()); });
    check.script.add("the hint of the cell under the pointer", [&] { return hint() == "cell 2,3"; }, [&] {
        top = grid->TopRow();
        pointer.press(5);
        pointer.release(5);
    });
    check.script.add("the rows scrolled", [&] { return grid->TopRow() != top; }, [] {});
    check.script.add("a while later", [&] { return check.clock.after(300); }, [&] {
        if (!hint().isEmpty()) check.faults << "the hint stays after the wheel: " + hint();
    });
    return check.run(20000, "the wheel took the hint of the cell that scrolled away");
}
