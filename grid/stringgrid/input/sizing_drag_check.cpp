// On a real display: a column border dragged with the X server's own pointer. The platform grid
// sizes the column as the pointer moves; the end of the sizing comes once, at the release, with
// the final width, and the other columns are scaled by that width.
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/model/check_grid.h"
#include "grid/stringgrid/model/ex_string_grid.h"
#include "grid/stringgrid/model/owned_settings.h"
#include "platform/controls/form.h"
#include "platform/testkit/display_check_frame.h"

#include <QStringList>

int main(int argc, char** argv) {
    DisplayCheck check(argc, argv, {40, 40, 560, 340});
    check.form->SetCaption("Column sizing");
    TExStringGrid* grid = CheckGridOn(*check.form, 5);
    grid->SetOptions(grid->Options() | goColSizing);
    grid->MouseActions().AllColumnSize = true;
    QStringList ends;
    grid->OnEndColumnSize = [&](TObject*, int ACol) {
        ends << QStringLiteral("%1 at %2").arg(ACol).arg(grid->ColWidths(ACol));
    };

    // The border stands where the column ends now: each move of 15 pixels past it widens it by 15.
    const auto border = [&](int dx) {
        const TRect r = grid->CellRect(2, 0);
        return NativeScreenPoint(*grid, {r.Right + dx, (r.Top + r.Bottom) / 2});
    };
    XServerPointer& pointer = check.pointer;
    check.whenShown([&] { pointer.moveTo(border(0)); });
    check.script.add("the pointer on the border", [&] { return pointer.position() == border(0); },
                     [&] { pointer.press(); });
    check.script.add("the border held", [] { return true; }, [&] { pointer.moveTo(border(15)); });
    check.script.add("the column follows the pointer", [&] { return grid->ColWidths(2) == 75; },
                     [&] { pointer.moveTo(border(15)); });
    check.script.add("the column at 90, no end yet", [&] { return grid->ColWidths(2) == 90 && ends.isEmpty(); },
                     [&] { pointer.release(); });
    check.script.add("the sizing ended", [&] { return !ends.isEmpty(); }, [&] {
        if (ends != QStringList{"2 at 90"}) check.faults << "sizing ended as " + ends.join(", ");
        if (grid->ColWidths(1) != 90 || grid->ColWidths(3) != 90)
            check.faults << QStringLiteral("the other columns are %1 and %2, not 90")
                                .arg(grid->ColWidths(1))
                                .arg(grid->ColWidths(3));
    });
    return check.run(20000, "the sizing ended once, at the release, with the final width");
}
