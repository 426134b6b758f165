// On a real display: header cells pressed and released with the X server's own pointer, in a grid
// that drags its cells out and hides a column left of them. Each release on a header is one
// click, also where the press went to the drag source and never to the platform grid. A header
// dragged onto another by the grid's own column move is moved there and sorts nothing.
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/model/check_grid.h"
#include "grid/stringgrid/model/ex_string_grid.h"
#include "grid/stringgrid/model/exchange_settings.h"
#include "grid/stringgrid/model/owned_settings.h"
#include "platform/controls/form.h"
#include "platform/testkit/display_check_frame.h"

int main(int argc, char** argv) {
    DisplayCheck check(argc, argv, {40, 40, 560, 340});
    check.form->SetCaption("Header clicks");
    TExStringGrid* grid = CheckGridOn(*check.form, 6);
    grid->HideColumn(1);
    int clicks = 0, sorts = 0;
    grid->OnClick = [&](TObject*) { ++clicks; };
    grid->OnClickSort = [&](TObject*, int) { ++sorts; };
    // Rows in falling order, so that a sort would show.
    for (int r = 0; r < grid->RowCount(); ++r)
        for (int c = 0; c < grid->TotalColCount(); ++c)
            grid->SetCells(c, r, r == 0 ? QStringLiteral("h%1").arg(c) : QString::number(10 - r));

    const auto header = [&](int ACol) { return NativeScreenMiddle(*grid, grid->CellRect(ACol, 0)); };
    XServerPointer& pointer = check.pointer;
    const auto clickHeader = [&](const char* What, int ACol, const std::function<void()>& Then) {
        check.script.add(QStringLiteral("on the header of %1").arg(What), [&, ACol] { return pointer.position() == header(ACol); },
                         [&] {
                             clicks = 0;
                             pointer.press();
                         });
        check.script.add("held", [] { return true; }, [&] { pointer.release(); });
        check.script.add(QStringLiteral("%1 released").arg(What), [&] { return clicks > 0; }, [&, What, Then] {
            if (clicks != 1) check.faults << QStringLiteral("%1: %2 clicks").arg(What).arg(clicks);
            Then();
        });
    };
    check.whenShown([&] { pointer.moveTo(header(2)); });
    clickHeader("a plain grid", 2, [&] {
        grid->DragDropSettings().OleDropSource = true;
        grid->EnhRowColMove = false;
        pointer.moveTo(header(3));
    });
    clickHeader("a drag source", 3, [&] {
        grid->DragDropSettings().OleDropSource = false;
        grid->SetOptions(grid->Options() | goColMoving);
        grid->SortSettings().SetShow(true);
        pointer.moveTo(header(2));
    });
    check.script.add("on the header to drag", [&] { return pointer.position() == header(2); }, [&] {
        pointer.press();
        pointer.moveTo(header(3));
    });
    check.script.add("dragged over the next header", [&] { return pointer.position() == header(3); },
                     [&] { pointer.moveTo(header(4)); });
    check.script.add("dragged onto the header after it", [&] { return pointer.position() == header(4); },
                     [&] { pointer.release(); });
    check.script.add("the column dropped there", [&] { return grid->Cells(grid->RealColIndex(4), 0) == "h3"; }, [&] {
        if (sorts != 0) check.faults << QStringLiteral("the column moved by its header drag was sorted");
        if (grid->Cells(grid->RealColIndex(4), 1) != "9") check.faults << "the rows were sorted";
    });
    return check.run(20000, "each release on a header clicked once; the dragged column moved, not sorted");
}
