// On a real display: a CSV file dragged with the X server's pointer onto a grid, through the window
// system's and the toolkit's drag and drop, is loaded into it; the grid hides a column and a row
// before the cell it lands on. The file comes from a second grid of the window, which starts the
// drag of the file as a file manager does.
//
// Each step waits for what the program reports before the pointer goes on: the window shown, the
// drag's loop running, the grid told the drag is over the cell to drop on, the file dropped.
#include "grid/stringgrid/dragdrop/stored_cells.h"
#include "grid/stringgrid/model/check_grid.h"
#include "grid/stringgrid/model/ex_string_grid.h"
#include "grid/stringgrid/model/exchange_settings.h"
#include "platform/controls/drag_drop_objects.h"
#include "platform/controls/form.h"
#include "platform/controls/ole_drag_drop.h"
#include "platform/testkit/display_check_frame.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// The shown cells, rows split by "|"; then every stored cell from row 1 and column 1 on, each
// shown again.
QString shownThenStored(TExStringGrid& grid) {
    QStringList shown;
    for (int r = 0; r < grid.RowCount(); ++r) {
        QStringList line;
        for (int c = 0; c < grid.ColCount(); ++c) line << grid.Cells(grid.RealColIndex(c), r);
        shown << line.join(',');
    }
    return shown.join('|') + " / " + AllStoredCells(grid);
}

}  // namespace

int main(int argc, char** argv) {
    DisplayCheck check(argc, argv, {40, 40, 700, 260});
    XServerPointer& pointer = check.pointer;
    QTemporaryDir folder;
    const QString csv = folder.filePath("data.csv");
    {
        QFile file(csv);
        if (!file.open(QIODevice::WriteOnly) || file.write("a,b,c\r\nd,e,f\r\ng,h,i\r\n") < 0) return 1;
    }
    TExStringGrid* files = NewCheckGrid(check.form, Bounds(10, 10, 150, 200), {.Cols = 1, .Rows = 2, .ColWidth = 120});
    files->SetCells(0, 1, "data.csv");
    TExStringGrid* grid = NewCheckGrid(check.form, Bounds(200, 10, 480, 200), {.Cols = 6, .Rows = 8, .ColWidth = 70, .RowHeight = 22});
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 6; ++c) grid->SetCells(c, r, QStringLiteral("%1:%2").arg(c).arg(r));
    grid->HideColumn(1);
    grid->HideRow(2);
    grid->DragDropSettings().SetOleDropTarget(true);

    bool started = false, dropped = false;
    uint32_t effect = DROPEFFECT_NONE;
    TGridCoord over{-1, -1}, dropFile{-1, -1};
    QString droppedName;
    grid->OnOleDragOver = [&](TObject*, int ARow, int ACol, bool&) { over = {ACol, ARow}; };
    grid->OnOleDropFile = [&](TObject*, int ARow, int ACol, QString FileName, bool&) {
        dropFile = {ACol, ARow};
        droppedName = FileName;
        dropped = true;
    };
    // A move with the button held over the file's name drags the file.
    files->OnMouseMove = [&](TObject*, TShiftState Shift, int, int) {
        if (!(Shift & ssLeft) || started) return;
        started = true;
        auto data = std::make_shared<TMemoryDataObject>();
        data->Add(CF_HDROP, DropFilesBlock({csv}));
        DoDragDrop(data, std::make_shared<TASGDropSource>(), DROPEFFECT_COPY | DROPEFFECT_MOVE, effect);
    };
    const TGridCoord drop{2, 3};
    const auto from = [&] { return NativeScreenMiddle(*files, files->CellRect(0, 1)); };
    const auto to = [&] { return NativeScreenMiddle(*grid, grid->CellRect(drop.X, drop.Y)); };
    constexpr int Steps = 12;
    int step = 0;
    StepRunner& script = check.script;
    check.whenShown([&] {
        pointer.moveTo(from());
        pointer.press();
    });
    script.add("pressed", [] { return true; }, [&] { pointer.moveTo({from().X + 8, from().Y}); });
    script.add("the drag's loop running", [&] { return started && ToolkitDragRunning(); }, [] {});
    script.addRepeated("the pointer on its way", [] { return true; }, [&] {
        ++step;
        const TPoint a = from(), b = to();
        pointer.moveTo({a.X + (b.X - a.X) * step / Steps, a.Y + (b.Y - a.Y) * step / Steps});
        return step == Steps;
    });
    script.add("the grid told the drag is over the drop cell", [&] { return over == drop; }, [&] { pointer.release(); });
    script.add("the file dropped", [&] { return dropped && !ToolkitDragRunning(); }, [&] {
        const QString after = shownThenStored(*grid);
        std::printf("file %s dropped on %d,%d; effect %u; cells %s\n", qPrintable(droppedName), dropFile.X, dropFile.Y, effect,
                    qPrintable(after));
        check.expect("the file named with the shown cell under the pointer", droppedName == csv && dropFile == drop);
        // The file's cells take the shown ones; the hidden column and row keep theirs.
        check.expect("the file loaded into the shown cells",
                     after == "a,b,c,4:0,5:0|d,e,f,4:1,5:1|g,h,i,4:3,5:3 / 1:1,e,f,4:1,5:1|1:2,2:2,3:2,4:2,5:2|1:3,h,i,4:3,5:3");
        check.expect("the file copied, never moved", effect == DROPEFFECT_COPY);
    });
    check.report = [&] {
        std::printf("drag started %d; last told over cell %d,%d; dropped %d\n", started, over.X, over.Y, dropped);
    };
    return check.run(20000, "the dropped file loaded into the grid");
}
