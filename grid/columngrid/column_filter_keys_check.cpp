// On a real display with the X server's own pointer and keys: an entry of a column's own filter
// list, picked by a click, gives the keyboard back to the grid, whose Down then moves the current
// row; the field before the grid in the tab order never takes it.
#include "grid/columngrid/sizes_filter_grid.h"
#include "grid/stringgrid/filter/drop_lists.h"
#include "grid/stringgrid/model/cell_model_records.h"
#include "platform/controls/edit.h"
#include "platform/controls/form.h"
#include "platform/testkit/display_check_frame.h"
#include "platform/testkit/input_robot.h"


#include <cstdio>

int main(int argc, char** argv) {
    DisplayCheck check(argc, argv, {40, 40, 520, 340});
    TForm* form = check.form;
    auto* field = PlaceOn<TEdit>(form, Bounds(10, 10, 120, 24));
    int fieldEntered = 0;
    field->OnEnter = [&](TObject*) { ++fieldEntered; };
    TExColumnGrid* grid = NewSizesFilterGrid(form, 10, 44, 480, 240);

    XServerPointer& pointer = check.pointer;
    QStringList& faults = check.faults;
    const auto after = [&](int ms) { return check.clock.after(ms); };
    const auto clickAt = [&](const TWinControl& c, TPoint client) { check.clickAt(c, client); };
    TDropList& list = grid->FilterDropList();
    int rowBeforeDown = -1;
    StepRunner& script = check.script;
    script.add("the window shown", [&] { return NativeWindowExposed(*form); }, [&] {
        grid->SetFocus();
        check.clock.restart();
    });
    script.add("the grid has the keys", [&] { return after(400); }, [&] {
        // The window gave the field the keys when it opened; from here on it must not have them.
        fieldEntered = 0;
        const TRect h = grid->CellRect(1, 0);
        clickAt(*grid, {h.Right - 9, h.Top + 8});
    });
    script.add("the filter list open", [&] { return list.Visible() || after(1500); }, [&] {
        if (!list.Visible()) faults << "the filter button opened no list";
        const TRect r = list.ItemRect(1);
        clickAt(list, {r.Left + 30, (r.Top + r.Bottom) / 2});
    });
    script.add("Big picked", [&] { return (!list.Visible() && after(400)) || after(1500); }, [&] {
        if (list.Visible()) faults << "a click on an entry left the list open";
        if (grid->Filter().GetColFilter(1)->Condition != ">100") faults << "the entry set no condition";
        rowBeforeDown = grid->Row();
        pointer.key(Qt::Key_Down, true);
        pointer.key(Qt::Key_Down, false);
        check.clock.restart();
    });
    script.add("Down typed", [&] { return after(400); }, [&] {
        if (!robot::hasKeyboard(*grid)) faults << "the grid does not have the keyboard after the pick";
        if (fieldEntered != 0) faults << "the field before the grid took the keyboard";
        if (grid->Row() != rowBeforeDown + 1) faults << QStringLiteral("Down left the row at %1").arg(grid->Row());
    });
    check.report = [&] {
        std::printf("row %d (before Down %d), field entered %d times\n", grid->Row(), rowBeforeDown, fieldEntered);
    };
    return check.run(20000, "the grid kept the keyboard after a pick from a column's own filter list");
}
