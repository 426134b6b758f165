// On a real display: a column dragged by its header with the X server's pointer, through the
// window system's and the toolkit's drag and drop, onto another header of the same grid moves
// there (OleColumnReorder), a hidden column standing before both; the "inside" walk hides one
// more between them.
//
// Each step waits for what the program reports before the pointer goes on: the window shown, the
// drag's loop running, the grid told the drag is over the header to drop on, the drop delivered.
#include "grid/stringgrid/model/check_grid.h"
#include "grid/stringgrid/model/ex_string_grid.h"
#include "grid/stringgrid/model/exchange_settings.h"
#include "platform/controls/form.h"
#include "platform/controls/ole_drag_drop.h"
#include "platform/testkit/display_check_frame.h"

#include <cstdio>

int main(int argc, char** argv) {
    const bool inside = argc > 1 && QString::fromLocal8Bit(argv[1]) == "inside";
    DisplayCheck check(argc, argv, {40, 40, 500, 260});
    XServerPointer& pointer = check.pointer;
    auto* grid = NewCheckGrid(check.form, Bounds(10, 10, 460, 200),
                              {.Cols = 6, .Rows = 5, .ColWidth = 70, .RowHeight = 22});
    for (int c = 0; c < 6; ++c)
        for (int r = 0; r < 5; ++r) grid->SetCells(c, r, QStringLiteral("%1:%2").arg(c).arg(r));
    if (inside) grid->HideColumn(3);
    grid->HideColumn(1);
    // A header press that is not a column move of the grid's own starts the drag.
    grid->EnhRowColMove = false;
    TDragDropSettings& s = grid->DragDropSettings();
    s.OleDropSource = s.OleColumnDragDrop = s.OleColumnReorder = true;
    s.SetOleDropTarget(true);

    bool started = false, dropped = false;
    int over = -1;
    grid->OnOleDragStart = [&](TObject*, int, int) { started = true; };
    grid->OnOleDragOver = [&](TObject*, int, int ACol, bool&) { over = ACol; };
    grid->OnOleDropCol = [&](TObject*, int, int, int) { dropped = true; };
    const auto header = [grid](int ACol) { return NativeScreenMiddle(*grid, grid->CellRect(ACol, 0)); };
    // The headers in the order they show.
    const auto order = [grid] {
        QStringList out;
        for (int c = 0; c < grid->ColCount(); ++c) out << grid->Cells(grid->RealColIndex(c), 0);
        return out.join(',');
    };

    // The second shown header (stored column 2) goes onto the fourth (stored column 4, or 5 past
    // the one hidden between them) in steps.
    constexpr int From = 1, To = 3, Steps = 10;
    int step = 0;
    StepRunner& script = check.script;
    check.whenShown([&] {
        pointer.moveTo(header(From));
        pointer.press();
    });
    // Past the three pixels the drag waits for.
    script.add("pressed", [] { return true; }, [&] { pointer.moveTo({header(From).X + 8, header(From).Y}); });
    script.add("the drag's loop running", [&] { return started && ToolkitDragRunning(); }, [] {});
    script.addRepeated("the pointer on its way", [] { return true; }, [&] {
        ++step;
        const TPoint a = header(From), b = header(To);
        pointer.moveTo({a.X + (b.X - a.X) * step / Steps, a.Y});
        return step == Steps;
    });
    script.add("the grid told the drag is over the header to drop on", [&] { return over == To; },
               [&] { pointer.release(); });
    script.add("the column dropped", [&] { return dropped; }, [&] {
        std::printf("headers after the drop: %s\n", qPrintable(order()));
        if (order() != (inside ? "0:0,4:0,5:0,2:0" : "0:0,3:0,4:0,2:0,5:0")) check.faults << "the column did not move onto the header it was dropped on";
    });
    check.report = [&] {
        std::printf("drag started %d; last told over column %d; dropped %d; headers %s\n", started, over, dropped,
                    qPrintable(order()));
    };
    return check.run(20000, "the column moved where it was dropped");
}
