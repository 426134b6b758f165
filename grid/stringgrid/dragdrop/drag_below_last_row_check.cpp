// On a real display: cells dragged as the grid's own cell block from a grid in one window to the
// empty space below the last row of a grid in another window, which appends rows, arrive in new
// rows there and leave the source. The pointer and its button are the X server's own, so the drag
// runs through the window system's and the toolkit's drag and drop.
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/dragdrop/two_windows.h"
#include "grid/stringgrid/model/ex_string_grid.h"
#include "grid/stringgrid/model/exchange_settings.h"
#include "platform/controls/application.h"
#include "platform/controls/form.h"
#include "platform/controls/ole_drag_drop.h"
#include "platform/testkit/display_check_frame.h"

#include <cstdio>

namespace {

// Rows Top to Bottom of columns 1 and 2, cells by ",", rows by "|".
QString block(TExStringGrid& grid, int Top, int Bottom) {
    QStringList rows;
    for (int r = Top; r <= Bottom && r < grid.RowCount(); ++r) rows << grid.Cells(1, r) + "," + grid.Cells(2, r);
    return rows.join('|');
}

}  // namespace

int main(int argc, char** argv) {
    DisplayCheck check(argc, argv, {40, 40, 400, 280});
    XServerPointer& pointer = check.pointer;
    TForm* from = check.form;
    TForm* to = TargetWindowBeside(check);
    TExStringGrid* source = SourceGridOn(*from);
    TExStringGrid* target = TargetGridOn(*to, 4);
    source->Navigation().AllowFmtClipboard = true;
    TDragDropSettings& s = target->DragDropSettings();
    s.OleEntireRows = s.OleAppendRows = true;
    s.SetOleDropTarget(true);

    bool started = false, dropped = false, stopped = false;
    int stopEffect = -1;
    TGridCoord over{-1, -1};
    source->OnOleDragStart = [&](TObject*, int, int) { started = true; };
    source->OnOleDragStop = [&](TObject*, int Effect) {
        stopped = true;
        stopEffect = Effect;
    };
    target->OnOleDragOver = [&](TObject*, int ARow, int ACol, bool&) { over = {ACol, ARow}; };
    target->OnOleDropped = [&](TObject*, TGridRect) { dropped = true; };
    from->Show();
    to->Show();

    const auto middle = [](TExStringGrid& grid, int ACol, int ARow) {
        return NativeScreenMiddle(grid, grid.CellRect(ACol, ARow));
    };
    // Below the target's last row, in its first normal column; the pointer comes there level with
    // it, never over a row.
    TPoint startAt, dropAt;
    constexpr int Steps = 20;
    int step = 0;
    const auto along = [&](int i) {
        return i <= Steps / 2 ? TPoint{startAt.X, startAt.Y + (dropAt.Y - startAt.Y) * i * 2 / Steps}
                              : TPoint{startAt.X + (dropAt.X - startAt.X) * (i - Steps / 2) * 2 / Steps, dropAt.Y};
    };
    StepRunner& script = check.script;
    script.add("both windows shown", [&] { return NativeWindowExposed(*from) && NativeWindowExposed(*to); }, [&] {
        startAt = middle(*source, 1, 1);
        const TRect last = target->CellRect(1, target->RowCount() - 1);
        dropAt = NativeScreenPoint(*target, {(last.Left + last.Right) / 2, last.Bottom + 40});
        pointer.moveTo(startAt);
        pointer.press();
    });
    script.add("pressed", [] { return true; }, [&] { pointer.moveTo({startAt.X + 8, startAt.Y}); });
    script.add("the drag's loop running", [&] { return started && ToolkitDragRunning(); }, [] {});
    script.addRepeated("the pointer on its way below the target's rows",
                       [&] { return step == 0 || pointer.position() == along(step); }, [&] {
                           pointer.moveTo(along(++step));
                           return step == Steps;
                       });
    script.add("the target told the drag goes below its last row", [&] { return over == TGridCoord{1, 3}; },
               [&] { pointer.release(); });
    script.add("the cells dropped and the source done", [&] { return dropped && stopped; }, [&] {
        const QString arrived = block(*target, 4, target->RowCount() - 1), left = block(*source, 1, 2);
        std::printf("target rows after the last: %s; source: %s; effect %d\n", qPrintable(arrived), qPrintable(left),
                    stopEffect);
        if (arrived != "1:1,2:1|1:2,2:2") check.faults << "the cells did not arrive below the target's rows";
        if (stopEffect != DROPEFFECT_MOVE || left != ",|,") check.faults << "the source did not give the cells up";
        to->Close();
    });
    check.report = [&] {
        std::printf("drag started %d; target last told of cell %d,%d; dropped %d\n", started, over.X, over.Y, dropped);
    };
    return check.run(20000, "the cells moved below the other grid's last row");
}
