// On a real display: Tab and Shift+Tab pressed on the X server's keyboard walk the grid's cells,
// along the rows and down the columns, and never stand on a fixed column; the keyboard stays with
// the grid although another control follows it on the form.
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/model/check_grid.h"
#include "grid/stringgrid/model/ex_string_grid.h"
#include "platform/controls/edit.h"
#include "platform/controls/form.h"
#include "platform/testkit/display_check_frame.h"
#include "platform/testkit/input_robot.h"
#include "platform/testkit/x_input.h"

#include <cstdio>

namespace {

// Key codes of the X server (evdev numbering).
constexpr unsigned Tab = 23, LeftShift = 50;

}  // namespace

int main(int argc, char** argv) {
    DisplayCheck check(argc, argv, {40, 40, 620, 360});
    check.form->SetCaption("Tab keys");
    auto* grid = NewCheckGrid(check.form, Bounds(10, 10, 480, 200),
                              {.Cols = 6, .Rows = 6, .ColWidth = 70, .RowHeight = 24});
    grid->SetOptions(grid->Options() | goTabs);
    grid->OnIsFixedCell = [](TObject*, int, int ACol, bool& IsFixed) { IsFixed = ACol == 3; };
    PlaceOn<TEdit>(check.form, Bounds(500, 10, 100, 24));
    XServerInput input;
    const auto tab = [&input](bool Shift) {
        if (Shift) input.press(LeftShift);
        input.tap(Tab);
        if (Shift) input.release(LeftShift);
    };
    const auto on = [grid](int ACol, int ARow) {
        return robot::hasKeyboard(*grid) && grid->Col() == ACol && grid->Row() == ARow;
    };
    StepRunner& script = check.script;
    check.whenShown([&] {
        const TRect r = grid->CellRect(2, 2);
        robot::click(*grid, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    });
    script.add("the grid has the keyboard on cell 2,2", [&] { return on(2, 2); }, [&] { tab(false); });
    script.add("Tab passed the fixed column", [&] { return on(4, 2); }, [&] { tab(true); });
    script.add("Shift+Tab passed it back", [&] { return on(2, 2); },
               [&] {
                   grid->Navigation().TabAdvanceDirection = adTopBottom;
                   grid->FocusCell(4, 1);
                   tab(true);
               });
    script.add("down the columns, Shift+Tab from the first row to the last of the column before the fixed one",
               [&] { return on(2, 5); }, [&] { tab(false); });
    script.add("Tab from the last row past the fixed column to the next one's first", [&] { return on(4, 1); }, [] {});
    check.report = [&] { std::printf("current cell %d,%d\n", grid->Col(), grid->Row()); };
    return check.run(20000, "Tab and Shift+Tab walked the cells and kept off the fixed column");
}
