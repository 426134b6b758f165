// On a real display: the hint and the balloon of a cell the X server's pointer rests on, and the
// wheel turned there. The cells scroll under the pointer; the hint and the balloon of the cell
// that was there go with the first notch, the hint shows again only for a new rest, and the
// highlighted row is the one now under the pointer. The walk "mirrored" runs it right to left.
#include "grid/stringgrid/input/wheel_check_grid.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "platform/controls/form.h"
#include "platform/controls/hint_window.h"

int main(int argc, char** argv) {
    const bool mirrored = MirroredWalk(argc, argv);
    DisplayCheck check(argc, argv, {40, 40, 560, 340});
    TExStringGrid* grid = WheelGridOn(check, "Wheel and hint");
    grid->ShowHint = true;
    grid->HoverRow = true;
    grid->Balloon().SetEnable(true);
    grid->AddBalloon(2, 3, "Balloon", "of cell 2,3", biInfo);
    if (mirrored) grid->SetBiDiMode(bdRightToLeft);
    grid->OnGridHint = [](TObject*, int ARow, int ACol, QString& hint) { hint = QStringLiteral("cell %1,%2").arg(ACol).arg(ARow); };
    const TExStringGridPrivate& state = TExStringGridPrivate::of(*grid);
    const auto hint = [&] { return state.FCellHintWnd && state.FCellHintWnd->Showing() ? state.FCellHintWnd->Caption() : QString(); };
    const auto balloon = [&] { return grid->BalloonWindow() && grid->BalloonWindow()->Showing(); };
    XServerPointer& pointer = check.pointer;
    // The pointer's place on the grid, which the scroll leaves where it is.
    TPoint at;
    const auto onCell = [&] {
        const TRect r = grid->CellRect(2, 3);
        at = {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
        return NativeScreenPoint(*grid, at);
    };
    check.whenShown([&] { pointer.moveTo(onCell()); });
    WheelDownWhen(check, *grid, "the hint and the balloon of the cell under the pointer", [&] { return hint() == "cell 2,3" && balloon(); }, [&] {
        if (!hint().isEmpty()) check.faults << "the hint stays after the wheel: " + hint();
        if (balloon()) check.faults << "the balloon of the cell that scrolled away stays";
        int col = -1, row = -1;
        grid->MouseToCell(at.X, at.Y, col, row);
        if (state.hoverRowIdx() != row)
            check.faults << QStringLiteral("row %1 is highlighted, the pointer is on row %2").arg(state.hoverRowIdx()).arg(row);
    });
    return check.run(20000, "the wheel took the hint and the balloon of the cell that scrolled away, the hover followed");
}
