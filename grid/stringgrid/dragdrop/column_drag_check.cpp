// On a real display: a column dragged by its header with the X server's pointer, through the
// window system's and the toolkit's drag and drop, onto another header of the same grid moves
// there (OleColumnReorder), a hidden column standing before both; the "inside" walk hides one
// more between them. The "other_window" walk drops it on the header of a grid in another window,
// alike but for the texts: none of that grid's columns moves, the drop is only reported, and the
// source is told a copy, so that one handing its column over on a move keeps it. Within the grid
// the column goes right: the arrows stand at the right edge of the header it lands behind. The
// "mirrored" walk is "before" in a grid shown right to left, where that edge is the left one.
// The "merged" walk is "before" with the header dropped on merged with the next one: the column
// lands between the two, where the arrows stand, not at the merged header's edge.
//
// Each step waits for what the program reports before the pointer goes on: the window shown, the
// drag's loop running, the grid told the drag is over the header to drop on and then moved on over
// it, the drop delivered and the drag ended.
#include "grid/stringgrid/model/check_grid.h"
#include "grid/stringgrid/model/ex_string_grid.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "grid/stringgrid/model/exchange_settings.h"
#include "platform/controls/application.h"
#include "platform/controls/form.h"
#include "platform/controls/ole_drag_drop.h"
#include "platform/graphics/bidi_mode.h"
#include "platform/testkit/display_check_frame.h"

#include <cstdio>

int main(int argc, char** argv) {
    const QString walk = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const bool inside = walk == "inside", otherWindow = walk == "other_window", mirrored = walk.contains("mirrored"),
               merged = walk.startsWith("merged");
    if (mirrored) SetSysLocaleMiddleEastForTests(true);
    DisplayCheck check(argc, argv, {40, 40, 500, 260});
    XServerPointer& pointer = check.pointer;
    const auto newGrid = [](TForm* Form, const QString& Mark) {
        auto* g = NewCheckGrid(Form, Bounds(10, 10, 460, 200), {.Cols = 6, .Rows = 5, .ColWidth = 70, .RowHeight = 22});
        for (int c = 0; c < 6; ++c)
            for (int r = 0; r < 5; ++r) g->SetCells(c, r, QStringLiteral("%1%2:%3").arg(Mark).arg(c).arg(r));
        g->HideColumn(1);
        // A header press that is not a column move of the grid's own starts the drag.
        g->EnhRowColMove = false;
        TDragDropSettings& s = g->DragDropSettings();
        s.OleDropSource = s.OleColumnDragDrop = s.OleColumnReorder = true;
        s.SetOleDropTarget(true);
        return g;
    };
    auto* grid = newGrid(check.form, "");
    if (inside) grid->HideColumn(3);
    if (mirrored) grid->SetBiDiMode(bdRightToLeft);
    // Stored columns 4 and 5, the fourth and fifth shown.
    if (merged) grid->MergeCells(grid->RealColIndex(3), 0, 2, 1);
    TForm* other = nullptr;
    TExStringGrid* onto = grid;
    if (otherWindow) {
        other = new TForm(Application);
        other->SetBounds(560, 40, 500, 260);
        other->SetCaption("Target");
        onto = newGrid(other, "t");
        other->Show();
    }

    bool started = false, dropped = false, stopped = false;
    int over = -1, droppedCol = -1, droppedOn = -1, stopEffect = -1, overs = 0;
    // Where the arrow above the headers stood when the drag last moved over the grid.
    int markAt = -1;
    grid->OnOleDragStart = [&](TObject*, int, int) { started = true; };
    grid->OnOleDragStop = [&](TObject*, int Effect) {
        stopped = true;
        stopEffect = Effect;
    };
    TArrowWindow& arrow = *TExStringGridPrivate::of(*onto).ArwD;
    onto->OnOleDragOver = [&](TObject*, int, int ACol, bool&) {
        over = ACol;
        ++overs;
        markAt = arrow.Visible() ? arrow.Left() + 5 : -1;
    };
    onto->OnOleDropCol = [&](TObject*, int, int Col, int Target) {
        dropped = true;
        droppedCol = Col;
        droppedOn = Target;
    };
    // The column's own part of its header, merged or not.
    const auto header = [](TExStringGrid* g, int ACol) { return NativeScreenMiddle(*g, g->CalcCellRect(ACol, 0)); };
    // The headers in the order they show.
    const auto order = [](TExStringGrid* g) {
        QStringList out;
        for (int c = 0; c < g->ColCount(); ++c) out << g->Cells(g->RealColIndex(c), 0);
        return out.join(',');
    };

    // The second shown header (stored column 2) goes onto the fourth (stored column 4, or 5 past
    // the one hidden between them) in steps.
    constexpr int From = 1, To = 3, Steps = 10;
    int step = 0;
    StepRunner& script = check.script;
    check.whenShown([&] {
        pointer.moveTo(header(grid, From));
        pointer.press();
    });
    // Past the three pixels the drag waits for.
    script.add("pressed", [] { return true; }, [&] { pointer.moveTo({header(grid, From).X + 8, header(grid, From).Y}); });
    script.add("the drag's loop running", [&] { return started && ToolkitDragRunning(); }, [] {});
    script.addRepeated("the pointer on its way", [&] { return !other || NativeWindowExposed(*other); }, [&] {
        ++step;
        const TPoint a = header(grid, From), b = header(onto, To);
        pointer.moveTo({a.X + (b.X - a.X) * step / Steps, a.Y});
        return step == Steps;
    });
    // A step more over that header shows the arrows its first step put there.
    int oversThere = 0;
    script.add("the grid told the drag is over the header to drop on", [&] { return over == To; }, [&] {
        oversThere = overs;
        pointer.moveTo({header(onto, To).X + 2, header(onto, To).Y});
    });
    const auto movedOn = [&] { return over == To && overs > oversThere; };
    script.add("the grid told the drag moved on over that header", movedOn, [&] {
        // Another grid's column lands nowhere: before the header, as it is reported; within the
        // grid, moved right, after it.
        const TRect r = onto->CalcCellRect(To, 0);
        const int edge = onto->ClientToScreen({otherWindow || mirrored ? r.Left : r.Right, r.Top}).X;
        std::printf("arrow at %d, header edge at %d\n", markAt, edge);
        if (markAt != edge) check.faults << "the arrows stand elsewhere than where the column lands";
        pointer.release();
    });
    script.add("the column dropped and the drag ended", [&] { return dropped && stopped; }, [&] {
        std::printf("headers after the drop: %s; column %d reported dropped on %d\n", qPrintable(order(onto)), droppedCol,
                    droppedOn);
        if (otherWindow) {
            if (order(onto) != "t0:0,t2:0,t3:0,t4:0,t5:0") check.faults << "a column of the other window's grid moved";
            if (order(grid) != "0:0,2:0,3:0,4:0,5:0") check.faults << "the dragged column left its own grid";
            if (droppedCol != 2 || droppedOn != To) check.faults << "the drop was not reported with the dragged column";
            if (stopEffect != DROPEFFECT_COPY) check.faults << "the source was not told a copy";
            other->Close();
        } else {
            if (order(grid) != (inside ? "0:0,4:0,5:0,2:0" : "0:0,3:0,4:0,2:0,5:0"))
                check.faults << "the column did not move onto the header it was dropped on";
            if (stopEffect != DROPEFFECT_MOVE) check.faults << "the source was not told its column moved";
        }
    });
    check.report = [&] {
        std::printf("drag started %d; last told over column %d; dropped %d; ended with effect %d; headers %s\n",
                    started, over, dropped, stopEffect, qPrintable(order(onto)));
    };
    return check.run(20000, "the column moved where it was dropped");
}
