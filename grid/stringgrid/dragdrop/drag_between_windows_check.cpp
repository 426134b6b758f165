// On a real display: cells dragged from a grid in one window to a grid in another arrive there.
// The pointer and its button are the X server's own, moved through its test extension, so the
// drag runs through the window system's and the toolkit's drag and drop end to end. The "hidden"
// walk hides a column and a row inside the dragged cells and inside the cells they land on: the
// shown cells go and arrive, the hidden ones keep theirs; "hidden_block" does so with the cells
// dragged as the grid's own cell block; "hidden_rows" drags whole rows, put in at the drop and
// taken out of the source but for those whose hidden cells could not go along.
//
// Each step waits for what the program reports before the pointer goes on: the windows shown,
// the pointer seen over the source cell, the press taken, the drag's loop running, the target
// grid told the drag is over the cell to drop on, the drop delivered and the source done. The
// clock only limits how long a step may take.
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/dragdrop/stored_cells.h"
#include "grid/stringgrid/dragdrop/two_windows.h"
#include "grid/stringgrid/model/ex_string_grid.h"
#include "grid/stringgrid/model/exchange_settings.h"
#include "platform/controls/application.h"
#include "platform/controls/form.h"
#include "platform/controls/ole_drag_drop.h"
#include "platform/testkit/display_check_frame.h"

#include <cstdio>

namespace {

TPoint cellMiddle(TExStringGrid& grid, int ACol, int ARow) {
    return NativeScreenMiddle(grid, grid.CellRect(ACol, ARow));
}

TPoint offset(TPoint p, int dx, int dy) { return {p.X + dx, p.Y + dy}; }

// What the grids told of the drag so far.
struct Seen {
    TGridCoord pointerOverSource{-1, -1};
    bool pressed = false, started = false, dropped = false, stopped = false;
    int stopEffect = -1;
    TGridCoord dragOverTarget{-1, -1};
};

// The 2 x 2 shown cells from a shown column and row.
QString block(TExStringGrid& grid, int left, int top) {
    const auto cell = [&](int c, int r) { return grid.Cells(grid.RealColIndex(c), r); };
    return cell(left, top) + "," + cell(left + 1, top) + "|" + cell(left, top + 1) + "," + cell(left + 1, top + 1);
}

// A stored column's cells from row 1 on, then a stored row's from column 1 on, each shown again.
QString storedParts(TExStringGrid& grid, int col, int row) {
    grid.UnHideColumnsAll();
    grid.UnHideRowsAll();
    QStringList column, line;
    for (int r = 1; r < grid.RowCount(); ++r) column << grid.Cells(col, r);
    for (int c = 1; c < grid.ColCount(); ++c) line << grid.Cells(c, row);
    return column.join(',') + "|" + line.join(',');
}

// A column and a row more in each grid, hidden: in the source inside the dragged cells, in the
// target inside the cells they land on.
void hideInside(TExStringGrid& source, TExStringGrid& target) {
    for (TExStringGrid* grid : {&source, &target}) {
        grid->SetColCount(6);
        grid->SetRowCount(9);
    }
    for (int r = 1; r < 9; ++r)
        for (int c = 1; c < 6; ++c) source.SetCells(c, r, QStringLiteral("%1:%2").arg(c).arg(r));
    source.HideColumn(2);
    source.HideRow(2);
    source.SetSelection({1, 1, 2, 2});
    target.HideColumn(3);
    target.HideRow(4);
}

}  // namespace

int main(int argc, char** argv) {
    const QString walk = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const bool hidden = walk.startsWith("hidden");
    DisplayCheck check(argc, argv, {40, 40, 400, 280});
    XServerPointer& pointer = check.pointer;
    TForm* from = check.form;
    TForm* to = TargetWindowBeside(check);
    TExStringGrid* source = SourceGridOn(*from);
    TExStringGrid* target = TargetGridOn(*to, 8);
    target->DragDropSettings().SetOleDropTarget(true);
    if (hidden) hideInside(*source, *target);
    source->Navigation().AllowFmtClipboard = walk == "hidden_block";
    const bool rows = walk == "hidden_rows";
    if (rows) {
        // Whole rows taken out of the source, put in at the drop.
        source->SetOptions(source->Options() | goRowSelect);
        source->DragDropSettings().OleRemoveRows = true;
        source->SetSelection({1, 1, source->ColCount() - 1, 2});
        target->DragDropSettings().OleInsertRows = true;
    }

    Seen seen;
    source->OnMouseMove = [&](TObject*, TShiftState, int X, int Y) { seen.pointerOverSource = source->MouseCoord(X, Y); };
    source->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { seen.pressed = true; };
    source->OnOleDragStart = [&](TObject*, int, int) { seen.started = true; };
    source->OnOleDragStop = [&](TObject*, int Effect) {
        seen.stopped = true;
        seen.stopEffect = Effect;
    };
    target->OnOleDragOver = [&](TObject*, int ARow, int ACol, bool&) { seen.dragOverTarget = {ACol, ARow}; };
    target->OnOleDropped = [&](TObject*, TGridRect) { seen.dropped = true; };
    // Both shown here, the source first: the window shown last comes up in front.
    from->Show();
    to->Show();

    // The drop cell, and a point up and left of it in the cell above: the pointer goes there in
    // steps, then jumps onto the drop cell as a quick hand does. The picture of the dragged
    // cells trails the pointer below and to the right, so the jump lands where it still lies:
    // the picture must let the pointer through to the grid beneath.
    const TGridCoord start{1, 1}, near{2, 2}, drop{2, 3};
    constexpr int Jump = 12;
    constexpr int Steps = 20;
    TPoint startAt, nearAt, dropAt;
    int step = 0;
    auto along = [&](int i) {
        return TPoint{startAt.X + (nearAt.X - startAt.X) * i / Steps, startAt.Y + (nearAt.Y - startAt.Y) * i / Steps};
    };

    StepRunner& script = check.script;
    script.add(
        "both windows shown", [&] { return NativeWindowExposed(*from) && NativeWindowExposed(*to); },
        [&] {
            startAt = cellMiddle(*source, start.X, start.Y);
            dropAt = cellMiddle(*target, drop.X, drop.Y);
            nearAt = offset(dropAt, -Jump, -Jump);
            pointer.moveTo(startAt);
        });
    script.add("the pointer seen over the source cell", [&] { return seen.pointerOverSource == start; },
               [&] { pointer.press(); });
    // Past the three pixels the drag waits for.
    script.add("the press taken by the source", [&] { return seen.pressed; },
               [&] { pointer.moveTo(offset(startAt, 8, 0)); });
    script.add("the drag's loop running", [&] { return seen.started && ToolkitDragRunning(); }, [] {});
    script.addRepeated(
        "the pointer on its way to the target", [&] { return step == 0 || pointer.position() == along(step); },
        [&] {
            pointer.moveTo(along(++step));
            return step == Steps;
        });
    script.add("the target told the drag is over the cell above the drop",
               [&] { return seen.dragOverTarget == near; }, [&] { pointer.moveTo(dropAt); });
    script.add("the target told the drag is over the drop cell", [&] { return seen.dragOverTarget == drop; },
               [&] { pointer.release(); });
    script.add("the cells dropped and the source done", [&] { return seen.dropped && seen.stopped; }, [&] {
        const QString arrived = block(*target, drop.X, drop.Y);
        const QString left = block(*source, start.X, start.Y);
        if (arrived != (hidden ? "1:1,3:1|1:3,3:3" : "1:1,2:1|1:2,2:2")) check.faults << "the cells did not arrive in the target";
        if (rows) {
            // The source's two shown rows go, its hidden row and column stay; the target puts in
            // two rows at the drop, its hidden column left empty.
            const QString sourceAfter = AllStoredCells(*source), targetAfter = AllStoredCells(*target);
            std::printf("source after the drag: %s; target: %s\n", qPrintable(sourceAfter), qPrintable(targetAfter));
            // The rows' hidden cells could not go to the other window: the rows stay, holding them.
            if (sourceAfter != ",2:1,,,|1:2,2:2,3:2,4:2,5:2|,2:3,,,|1:4,2:4,3:4,4:4,5:4|1:5,2:5,3:5,4:5,5:5|"
                               "1:6,2:6,3:6,4:6,5:6|1:7,2:7,3:7,4:7,5:7|1:8,2:8,3:8,4:8,5:8")
                check.faults << "the source's rows did not keep their hidden cells alone";
            const QString empty = ",,,,,";
            if (targetAfter != QStringList{empty, empty, ",1:1,,3:1,4:1,5:1", ",1:3,,3:3,4:3,5:3", empty, empty, empty, empty,
                                           empty, empty}.join('|'))
                check.faults << "the rows were not put in at the drop";
        } else if (left != ",|,") check.faults << "the cells stayed in the source";
        if (seen.stopEffect != DROPEFFECT_MOVE) check.faults << "the source was not told of a move";
        std::printf("target cells after the drag: %s; source cells: %s; effect %d\n", qPrintable(arrived),
                    qPrintable(left), seen.stopEffect);
        if (hidden && !rows) {
            const QString kept = storedParts(*source, 2, 2), untouched = storedParts(*target, 3, 4);
            std::printf("source's hidden column and row: %s; target's: %s\n", qPrintable(kept), qPrintable(untouched));
            if (kept != "2:1,2:2,2:3,2:4,2:5,2:6,2:7,2:8|1:2,2:2,3:2,4:2,5:2")
                check.faults << "the source's hidden cells did not keep their texts";
            if (untouched != ",,,,,,,|,,,,") check.faults << "the target's hidden cells were written";
        }
        to->Close();
    });
    check.report = [&] {
        const TPoint at = pointer.position();
        std::printf("pointer at %d,%d; drag started %d; target last told of cell %d,%d\n", at.X, at.Y, seen.started,
                    seen.dragOverTarget.X, seen.dragOverTarget.Y);
    };
    return check.run(20000, "the cells moved from one window's grid to the other's");
}
