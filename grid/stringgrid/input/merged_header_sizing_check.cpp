// On a real display: the border between two columns of a merged header, a hidden column inside
// the header, dragged with the X server's own pointer while a press on a header would select its
// columns. Resting on the border shows the sizing cursor; the drag sizes the column alone, selects
// nothing, and the sizing hint tells the column's width, not the header's.
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/model/check_grid.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "grid/stringgrid/model/owned_settings.h"
#include "grid/stringgrid/paint/html_hint_window.h"
#include "platform/controls/form.h"
#include "platform/controls/hint_window.h"
#include "platform/testkit/display_check_frame.h"

int main(int argc, char** argv) {
    DisplayCheck check(argc, argv, {40, 40, 560, 340});
    check.form->SetCaption("Merged header sizing");
    TExStringGrid* grid = CheckGridOn(*check.form, 6);
    grid->SetOptions(grid->Options() | goColSizing | goRangeSelect);
    grid->MouseActions().ColSelect = true;
    grid->HintShowSizing = true;
    grid->MergeCells(1, 0, 4, 1);
    grid->HideColumn(2);
    const TGridRect before = grid->Selection();
    const auto hint = [&] {
        const THTMLHintWindow* h = TExStringGridPrivate::of(*grid).FScrollHintWnd;
        return h && h->Showing() ? h->Caption() : QStringLiteral("no hint");
    };

    // The border after the first shown column of the header, where it stands now.
    const auto border = [&](int dx) {
        const TRect r = grid->TObjStringGrid::CellRect(1, 0);
        return NativeScreenPoint(*grid, {r.Right + dx, (r.Top + r.Bottom) / 2});
    };
    XServerPointer& pointer = check.pointer;
    check.whenShown([&] { pointer.moveTo(border(0)); });
    // The grid hears of the move after the server has placed the pointer: the step waits for
    // the sizing cursor, and a step that never comes fails the check.
    check.script.add("the pointer on the border with the sizing cursor",
                     [&] { return pointer.position() == border(0) && grid->Cursor() == crHSplit; }, [&] { pointer.press(); });
    check.script.add("the border held", [] { return true; }, [&] { pointer.moveTo(border(15)); });
    check.script.add("the column follows the pointer", [&] { return grid->ColWidths(1) == 75; }, [&] {
        if (hint() != "cw=<b>75</b>") check.faults << "the hint reads " + hint();
        pointer.release();
    });
    check.script.add("the sizing ended", [&] { return hint() == "no hint"; }, [&] {
        if (grid->Selection() != before) check.faults << "the drag selected header columns";
        if (grid->ColWidths(2) != 60) check.faults << QStringLiteral("the next column is %1 wide").arg(grid->ColWidths(2));
    });
    return check.run(20000, "the border inside the merged header sized its column alone");
}
