// On a real display, the filter button of a header clicked with the X server's pointer, beside a
// hidden column: the first click opens the column's list of values, the second closes it, and a
// third opens it again. The walk "mirrored" runs it on a grid shown right to left.
#include "grid/stringgrid/filter/drop_lists.h"
#include "grid/stringgrid/model/check_grid.h"
#include "grid/stringgrid/model/ex_string_grid.h"
#include "platform/controls/form.h"
#include "platform/graphics/bidi_mode.h"
#include "platform/testkit/display_check_frame.h"

int main(int argc, char** argv) {
    const bool mirrored = argc > 1 && QString::fromLocal8Bit(argv[1]) == "mirrored";
    SetSysLocaleMiddleEastForTests(mirrored);
    DisplayCheck check(argc, argv, {40, 40, 560, 340});
    check.form->SetCaption("Filter button clicks");
    TExStringGrid* grid = CheckGridOn(*check.form, 5);
    for (int r = 1; r < grid->RowCount(); ++r)
        for (int c = 0; c < grid->ColCount(); ++c) grid->SetCells(c, r, QStringLiteral("v%1").arg(r % 3));
    grid->SetFilterDropDownAuto(true);
    grid->HideColumn(1);
    if (mirrored) grid->SetBiDiMode(bdRightToLeft);
    TDropList& list = grid->FilterDropList();

    // The button stands at the header's trailing edge, 8 pixels in: its left one where mirrored.
    const auto button = [&] {
        const TRect h = grid->CellRect(2, 0);
        return NativeScreenPoint(*grid, {mirrored ? h.Left + 8 : h.Right - 8, h.Top + 6});
    };
    XServerPointer& pointer = check.pointer;
    check.whenShown([&] { pointer.moveTo(button()); });
    const auto clickButton = [&](const QString& what, bool open) {
        check.then(what + ": pressed", [&] { pointer.press(); });
        check.then(what + ": released", [&] { pointer.release(); });
        check.then(what, [&, what, open] {
            check.expect(what + QStringLiteral(": the list is %1").arg(list.Visible() ? "open" : "closed"),
                         list.Visible() == open);
            check.expect(what + QStringLiteral(": the filter column is %1").arg(grid->FilterColumn()),
                         grid->FilterColumn() == (open ? grid->RealColIndex(2) : -1));
            if (pointer.position() != button()) pointer.moveTo(button());
        });
    };
    clickButton("the first click", true);
    clickButton("the second click", false);
    clickButton("the third click", true);
    return check.run(20000, "the filter button opens its list, closes it and opens it again");
}
