// On a real display: cells dragged with the X server's pointer within one grid, through the window
// system's and the toolkit's drag and drop, with a column and a row hidden inside the dragged cells
// and another column and row hidden inside the cells they land on. The "text" walk moves them as
// text, "block" as the grid's own cell block, "rows" moves whole rows, put in at the drop and
// taken out where they were; "merged" moves as text a first row merged over the hidden column,
// whose covered cells keep texts of their own; "mirrored" and "merged_mirrored" are "text" and
// "merged" in a grid shown right to left. The shown cells go and arrive; the hidden ones keep
// theirs.
//
// Each step waits for what the program reports before the pointer goes on: the window shown, the
// pointer seen over the dragged cell, the drag's loop running, the grid told the drag is over the
// cell to drop on, the drop delivered and the drag done.
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/dragdrop/stored_cells.h"
#include "grid/stringgrid/model/check_grid.h"
#include "grid/stringgrid/model/ex_string_grid.h"
#include "grid/stringgrid/model/exchange_settings.h"
#include "platform/controls/form.h"
#include "platform/controls/ole_drag_drop.h"
#include "platform/graphics/bidi_mode.h"
#include "platform/testkit/display_check_frame.h"

#include <cstdio>

int main(int argc, char** argv) {
    const QString walk = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString("text");
    const bool mirrored = walk.contains("mirrored");
    if (mirrored) SetSysLocaleMiddleEastForTests(true);
    DisplayCheck check(argc, argv, {40, 40, 500, 320});
    XServerPointer& pointer = check.pointer;
    TExStringGrid* grid = NewCheckGrid(check.form, Bounds(10, 10, 460, 280), {.Cols = 7, .Rows = 10, .ColWidth = 60, .RowHeight = 22});
    for (int r = 1; r < 10; ++r)
        for (int c = 1; c < 7; ++c) grid->SetCells(c, r, QStringLiteral("%1:%2").arg(c).arg(r));
    if (mirrored) grid->SetBiDiMode(bdRightToLeft);
    grid->Navigation().AllowClipboardAlways = true;
    grid->Navigation().AllowFmtClipboard = walk == "block";
    TDragDropSettings& s = grid->DragDropSettings();
    s.OleDropSource = true;
    s.SetOleDropTarget(true);
    // Stored column 2 and row 2 inside the dragged cells, column 5 and row 6 inside the landing.
    grid->HideColumn(5);
    grid->HideColumn(2);
    grid->HideRow(6);
    grid->HideRow(2);
    // The range shows "1:1" over stored columns 1 to 3; the cells it covers keep theirs unseen.
    const bool merged = walk.startsWith("merged");
    if (merged) grid->MergeCells(1, 1, 3, 1);
    const bool rows = walk == "rows";
    if (rows) {
        grid->SetOptions(grid->Options() | goRowSelect);
        s.OleInsertRows = s.OleRemoveRows = true;
        grid->SetSelection({1, 1, grid->ColCount() - 1, 2});
    } else {
        grid->SetSelection({1, 1, 2, 2});
    }

    TGridCoord overGrid{-1, -1}, dragOver{-1, -1};
    bool started = false, dropped = false, stopped = false;
    int stopEffect = -1;
    grid->OnMouseMove = [&](TObject*, TShiftState, int X, int Y) { overGrid = grid->MouseCoord(X, Y); };
    grid->OnOleDragStart = [&](TObject*, int, int) { started = true; };
    grid->OnOleDragOver = [&](TObject*, int ARow, int ACol, bool&) { dragOver = {ACol, ARow}; };
    grid->OnOleDropped = [&](TObject*, TGridRect) { dropped = true; };
    grid->OnOleDragStop = [&](TObject*, int Effect) {
        stopped = true;
        stopEffect = Effect;
    };
    const auto middle = [grid](TGridCoord cell) { return NativeScreenMiddle(*grid, grid->CellRect(cell.X, cell.Y)); };

    const TGridCoord start{1, 1}, drop{3, 4};
    constexpr int Steps = 12;
    int step = 0;
    const auto along = [&](int i) {
        const TPoint a = middle(start), b = middle(drop);
        return TPoint{a.X + (b.X - a.X) * i / Steps, a.Y + (b.Y - a.Y) * i / Steps};
    };
    StepRunner& script = check.script;
    check.whenShown([&] { pointer.moveTo(middle(start)); });
    // The range's middle lies over either of its shown columns.
    const auto overStart = [&] { return overGrid == start || (merged && overGrid.Y == start.Y && overGrid.X == start.X + 1); };
    script.add("the pointer seen over the dragged cell", overStart, [&] { pointer.press(); });
    // Past the three pixels the drag waits for.
    script.add("pressed", [] { return true; }, [&] { pointer.moveTo({middle(start).X + 8, middle(start).Y}); });
    script.add("the drag's loop running", [&] { return started && ToolkitDragRunning(); }, [] {});
    script.addRepeated("the pointer on its way", [&] { return step == 0 || pointer.position() == along(step); }, [&] {
        pointer.moveTo(along(++step));
        return step == Steps;
    });
    script.add("the grid told the drag is over the drop cell", [&] { return dragOver == drop; }, [&] { pointer.release(); });
    script.add("the cells dropped and the drag done", [&] { return dropped && stopped; }, [&] {
        const QString after = AllStoredCells(*grid);
        std::printf("stored cells after the drag: %s; effect %d\n", qPrintable(after), stopEffect);
        // The shown cells of stored columns 1 and 3, rows 1 and 3, land on stored columns 4 and
        // 6, rows 5 and 7; whole rows go in before stored row 5, their hidden columns' cells along.
        const QString moved = ",2:1,,4:1,5:1,6:1|1:2,2:2,3:2,4:2,5:2,6:2|,2:3,,4:3,5:3,6:3|1:4,2:4,3:4,4:4,5:4,6:4|"
                              "1:5,2:5,3:5,1:1,5:5,3:1|1:6,2:6,3:6,4:6,5:6,6:6|1:7,2:7,3:7,1:3,5:7,3:3|"
                              "1:8,2:8,3:8,4:8,5:8,6:8|1:9,2:9,3:9,4:9,5:9,6:9";
        const QString movedRows = "1:2,2:2,3:2,4:2,5:2,6:2|1:4,2:4,3:4,4:4,5:4,6:4|1:1,2:1,3:1,4:1,5:1,6:1|1:3,2:3,3:3,4:3,5:3,6:3|"
                                  "1:5,2:5,3:5,4:5,5:5,6:5|1:6,2:6,3:6,4:6,5:6,6:6|1:7,2:7,3:7,4:7,5:7,6:7|"
                                  "1:8,2:8,3:8,4:8,5:8,6:8|1:9,2:9,3:9,4:9,5:9,6:9";
        // The range's cell over stored column 3 lands with the range's text.
        const QString movedRange = QString(moved).replace("1:1,5:5,3:1", "1:1,5:5,1:1");
        check.expect("the shown cells moved, the hidden ones kept theirs", after == (rows ? movedRows : merged ? movedRange : moved));
        check.expect("the drag ended as a move", stopEffect == DROPEFFECT_MOVE);
    });
    check.report = [&] {
        std::printf("drag started %d; last told over cell %d,%d; dropped %d\n", started, dragOver.X, dragOver.Y, dropped);
    };
    return check.run(20000, "the cells moved within the grid");
}
