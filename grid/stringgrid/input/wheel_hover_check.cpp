// On a real display: the X server's pointer rests on a cell's button and then on a link, and the
// wheel is turned there. The cells scroll under the pointer: the button now under it is drawn
// hovered, and the hand of the link that scrolled away goes with it over plain text. The walk
// "mirrored" runs it right to left.
#include "grid/stringgrid/input/wheel_check_grid.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "platform/controls/form.h"

int main(int argc, char** argv) {
    const bool mirrored = MirroredWalk(argc, argv);
    DisplayCheck check(argc, argv, {40, 40, 560, 340});
    TExStringGrid* grid = WheelGridOn(check, "Wheel and hover");
    grid->SetOptions(grid->Options() | goEditing);
    grid->SetCursor(crIBeam);
    // Buttons down column 2; links in the first rows of column 3 only.
    for (int row = 1; row < 60; ++row) {
        grid->AddButton(2, row, 30, 14, "Go", haLeft, vaTop);
        grid->SetCells(3, row, row < 5 ? "<A HREF=\"x\">link</A> text" : "plain text");
    }
    if (mirrored) grid->SetBiDiMode(bdRightToLeft);
    const TExStringGridPrivate& state = TExStringGridPrivate::of(*grid);
    XServerPointer& pointer = check.pointer;
    TPoint at;
    const auto onButton = [&] {
        TRect r;
        grid->GetCellButtonRect(2, 2, r);
        at = {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
        return NativeScreenPoint(*grid, at);
    };
    const auto onLink = [&] {
        const TRect r = grid->CellRect(3, 2);
        at = {mirrored ? r.Right - 8 : r.Left + 8, r.Top + 10};
        return NativeScreenPoint(*grid, at);
    };
    check.whenShown([&] { pointer.moveTo(onButton()); });
    WheelDownWhen(check, *grid, "the button under the pointer hovers", [&] { return state.FHoverButton == TPoint{2, 2}; }, [&] {
        int col = -1, row = -1;
        grid->MouseToCell(at.X, at.Y, col, row);
        if (state.FHoverButton != TPoint{col, row})
            check.faults << QStringLiteral("the button of %1,%2 hovers, the pointer is on %3,%4")
                                .arg(state.FHoverButton.X).arg(state.FHoverButton.Y).arg(col).arg(row);
        grid->SetTopRow(1);
        pointer.moveTo(onLink());
    });
    WheelDownWhen(check, *grid, "the hand over the link", [&] { return grid->Cursor() == crHandPoint; }, [&] {
        if (grid->Cursor() != crIBeam) check.faults << QStringLiteral("the cursor over plain text is %1").arg(grid->Cursor());
    });
    return check.run(20000, "the button hover and the link's hand followed the cells the wheel brought under the pointer");
}
