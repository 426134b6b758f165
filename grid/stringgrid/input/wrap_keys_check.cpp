// On a real display: the X server's arrow keys on a grid whose arrows loop, beside a fixed column
// at the right and a footer row. The arrow towards the last column wraps from the last column
// before the fixed one; Down from the last row before the footer wraps to the first; Down leaving
// an edit button's editor on that row appends a row and stays on it. The walk "mirrored" runs it
// on a grid shown right to left, where Left is the arrow towards the last column.
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/model/check_grid.h"
#include "grid/stringgrid/model/ex_string_grid.h"
#include "platform/controls/form.h"
#include "platform/graphics/bidi_mode.h"
#include "platform/testkit/display_check_frame.h"
#include "platform/testkit/input_robot.h"
#include "platform/testkit/x_input.h"

#include <QString>
#include <cstdio>

namespace {

// Key codes of the X server (evdev numbering).
constexpr unsigned F2 = 68, Left = 113, Right = 114, Down = 116;

}  // namespace

int main(int argc, char** argv) {
    const bool mirrored = argc > 1 && QString::fromLocal8Bit(argv[1]) == "mirrored";
    // A right-to-left grid is mirrored only where the system reads right to left.
    SetSysLocaleMiddleEastForTests(mirrored);
    DisplayCheck check(argc, argv, {40, 40, 560, 320});
    check.form->SetCaption("Wrapping arrows");
    auto* grid = NewCheckGrid(check.form, Bounds(10, 10, 520, 260), {.Cols = 6, .Rows = 8, .ColWidth = 70, .RowHeight = 24});
    if (mirrored) grid->SetBiDiMode(bdRightToLeft);
    grid->SetFixedRightCols(1);
    grid->SetFixedFooters(1);
    grid->SetOptions(grid->Options() | goEditing);
    grid->Navigation().CursorAdvance = caLoop;
    grid->OnGetEditorType = [](TObject*, int, int, TEditorType& AEditor) { AEditor = edEditBtn; };
    XServerInput input;
    const unsigned towardsLast = mirrored ? Left : Right;
    const auto on = [grid](int ACol, int ARow) {
        return robot::hasKeyboard(*grid) && grid->Col() == ACol && grid->Row() == ARow;
    };
    StepRunner& script = check.script;
    check.whenShown([&] {
        const TRect r = grid->CellRect(4, 3);
        robot::click(*grid, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    });
    script.add("the grid has the keyboard on the last column before the fixed one", [&] { return on(4, 3); },
               [&] { input.tap(towardsLast); });
    script.add("the arrow towards the last column wrapped to the first", [&] { return on(1, 3); },
               [&] {
                   grid->FocusCell(2, 6);
                   input.tap(Down);
               });
    script.add("Down on the last row before the footer wrapped to the first row", [&] { return on(2, 1); },
               [&] {
                   grid->Navigation().AppendOnArrowDown = true;
                   grid->FocusCell(2, 6);
                   input.tap(F2);
               });
    script.add("the edit button's editor has the keyboard",
               [&] { return FocusedControl() && FocusedControl() != grid; }, [&] { input.tap(Down); });
    script.add("Down left the editor onto the row it appended, before the footer",
               [&] { return grid->RowCount() == 9 && on(2, 7); }, [] {});
    check.report = [&] {
        std::printf("current cell %d,%d of %d rows, the grid %s the keyboard\n", grid->Col(), grid->Row(),
                    grid->RowCount(), FocusedControl() == grid ? "has" : "has not");
    };
    return check.run(20000, "the arrows wrapped before the fixed column and the footer, and Down appended");
}
