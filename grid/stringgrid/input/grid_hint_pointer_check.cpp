// On a real display: a grid with a hint of its own, the X server's pointer resting on its cells.
// A cell without a hint of its own shows the grid's hint, one cell with OnGridHint's text shows
// that; each shows in one window, below its cell, and goes when the pointer reaches another cell.
// The walk "openbox" runs it under a window manager.
#include "grid/stringgrid/model/check_grid.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "platform/controls/control_hint.h"
#include "platform/controls/form.h"
#include "platform/controls/hint_window.h"
#include "platform/testkit/display_check_frame.h"

#include <QThread>
#include <cstdio>
#include <cstring>
#include <optional>

int main(int argc, char** argv) {
    // The window manager manages the display before the window comes.
    std::optional<XWindowManager> windowManager;
    if (argc > 1 && std::strcmp(argv[argc - 1], "openbox") == 0) {
        windowManager.emplace();
        QThread::msleep(500);
    }
    DisplayCheck check(argc, argv, {40, 40, 560, 420});
    XServerPointer& pointer = check.pointer;
    check.form->SetCaption("The grid's own hint");
    auto* grid = NewCheckGrid(check.form, Bounds(10, 10, 480, 320), {.Cols = 5, .Rows = 8, .ColWidth = 80, .RowHeight = 24});
    const TExStringGridPrivate& state = TExStringGridPrivate::of(*grid);
    grid->HideColumn(1);
    grid->SetHint("the grid's hint");
    grid->ShowHint = true;
    grid->OnGridHint = [](TObject*, int ARow, int ACol, QString& hint) {
        if (ACol == 3) hint = QStringLiteral("hint of %1,%2").arg(ACol).arg(ARow);
    };
    const auto showing = [](THintWindow* w) { return w && w->Showing() ? w->Caption() : QString(); };
    const auto cellHint = [&] { return showing(state.FCellHintWnd); };
    const auto roadHint = [&] { return showing(ControlHintWindow()); };
    const auto middle = [&](int ACol, int ARow) { return NativeScreenMiddle(*grid, grid->CellRect(ACol, ARow)); };
    // One window at a time: the cell's, below its cell.
    const auto oneBelow = [&](int ACol, int ARow, const QString& text) {
        if (cellHint() != text) check.faults << QStringLiteral("cell %1,%2 shows \"%3\"").arg(ACol).arg(ARow).arg(cellHint());
        if (!roadHint().isEmpty()) check.faults << "a second hint window shows \"" + roadHint() + "\"";
        const TPoint at = NativeScreenPoint(*state.FCellHintWnd, {0, 0});
        const TPoint below = NativeScreenPoint(*grid, {0, grid->CellRect(ACol, ARow).Bottom});
        if (at.Y < below.Y) check.faults << QStringLiteral("the hint of %1,%2 covers its cell").arg(ACol).arg(ARow);
        std::printf("cell %d,%d: \"%s\"; second window \"%s\"\n", ACol, ARow, qPrintable(cellHint()), qPrintable(roadHint()));
    };
    StepRunner& script = check.script;
    check.whenShown([&] { pointer.moveTo(middle(2, 2)); });
    script.add("the grid's hint over a cell without its own", [&] { return !cellHint().isEmpty() || !roadHint().isEmpty(); },
               [] {});
    // The toolkit's own tool-tip time has passed too.
    check.then("the pointer rested a while", [&] {
        oneBelow(2, 2, "the grid's hint");
        pointer.moveTo(middle(3, 4));
    }, 1500);
    script.add("the first hint went at the next cell", [&] { return cellHint().isEmpty() && roadHint().isEmpty(); }, [] {});
    script.add("OnGridHint's text over its cell", [&] { return !cellHint().isEmpty() || !roadHint().isEmpty(); }, [] {});
    check.then("the pointer rested there a while", [&] { oneBelow(3, 4, "hint of 3,4"); }, 1500);
    return check.run(20000, "each cell showed its hint in one window and the hint went at the next cell");
}
