// On a real display, cells picked one by one with the X server's pointer: a press on the second
// shown column of a merged cell behind a hidden column, with the pointer moving a little inside
// it before the release, picks the merged cell once; Ctrl and another such press on a plain cell
// add that cell alone.
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/model/check_grid.h"
#include "grid/stringgrid/model/ex_string_grid.h"
#include "platform/controls/form.h"
#include "platform/testkit/display_check_frame.h"

int main(int argc, char** argv) {
    DisplayCheck check(argc, argv, {40, 40, 560, 360});
    check.form->SetCaption("Cells picked one by one over a merged cell");
    auto* grid = NewCheckGrid(check.form, Bounds(10, 10, 500, 280),
                              {.Cols = 7, .Rows = 8, .ColWidth = 60, .RowHeight = 24});
    grid->SetOptions((grid->Options() & ~goEditing) | goRangeSelect);
    grid->MouseActions().SetDisjunctCellSelect(true);
    grid->HideColumn(2);
    // Stored columns 3 and 4 of row 2 are one cell, shown in display columns 2 and 3.
    grid->MergeCells(3, 2, 2, 1);
    int releases = 0;
    grid->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { ++releases; };

    const auto picks = [&] {
        QStringList out;
        for (int i = 0; i < grid->SelectedCellsCount(); ++i)
            out << QStringLiteral("%1,%2").arg(grid->SelectedCell(i).X).arg(grid->SelectedCell(i).Y);
        out.sort();
        return out.join(' ');
    };
    // Pressed at the cell's middle, moved 3 pixels right and down with the button held, released.
    XServerPointer& pointer = check.pointer;
    const auto pressAndJiggle = [&](int ACol, int ARow) {
        const TRect r = grid->CalcCellRect(ACol, ARow);
        const TPoint at{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
        pointer.moveTo(NativeScreenPoint(*grid, at));
        pointer.press();
        pointer.moveTo(NativeScreenPoint(*grid, {at.X + 3, at.Y + 3}));
        pointer.release();
    };
    check.whenShown();
    check.then("the press on the merged cell's second column", [&] { pressAndJiggle(3, 2); });
    check.script.add("its release", [&] { return releases == 1; }, [&] {
        check.expect(QStringLiteral("the press picks %1, not the merged cell alone (2,2)").arg(picks()), picks() == "2,2");
        pointer.key(Qt::Key_Control, true);
        pressAndJiggle(5, 5);
        pointer.key(Qt::Key_Control, false);
    });
    check.script.add("the Ctrl press's release", [&] { return releases == 2; }, [&] {
        check.expect(QStringLiteral("Ctrl adds to %1, not 5,5 alone").arg(picks()), picks() == "2,2 5,5");
    });
    return check.run(20000, "a press moving inside a merged cell picks it once");
}
