// On a real display with the X server's own pointer and keys: a range merged from a hidden list
// column, with list buttons shown at all times, over a plain text column. A click on the range
// and the Right key into it only select it; F2 then opens the text editor of the column it shows
// first, not the hidden column's list.
#include "grid/columngrid/numbered_column_grid.h"
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/inplace/grid_combo.h"
#include "grid/stringgrid/paint/control_look.h"
#include "platform/controls/inplace_edit.h"
#include "platform/testkit/display_check_frame.h"
#include "platform/testkit/input_robot.h"

#include <QElapsedTimer>

#include <cstdio>

namespace {

// Stored columns: the fixed one, the hidden list column, then two text columns.
enum { Nr, List, Name, Note };

}  // namespace

int main(int argc, char** argv) {
    DisplayCheck check(argc, argv, {40, 40, 520, 300});
    XServerPointer& pointer = check.pointer;
    QStringList& faults = check.faults;
    TExColumnGrid* grid = NewNumberedColumnGrid(check.form, 4, 100);
    TGridColumnItem& list = *grid->Columns().Items(List);
    list.SetEditor(edComboList);
    list.ComboItems().Assign(QStringList{"one", "two"});
    grid->ControlLook().DropDownAlwaysVisible = true;
    grid->SetOptions((grid->Options() | goEditing) & ~goRangeSelect);
    // Merged from the column while it is out of view: the range's base stays in it.
    grid->HideColumn(List);
    grid->MergeCells(List, 2, 3, 2);

    // Shown columns: Nr 0, Name 1, Note 2; the range covers Name and Note of rows 2 and 3.
    const auto middle = [&](int ACol, int ARow) { return NativeScreenMiddle(*grid, grid->CellRect(ACol, ARow)); };
    const auto opened = [&] {
        if (grid->InplaceEditor() && grid->InplaceEditor()->Visible()) return QStringLiteral("the text editor");
        if (grid->Combobox()->Visible()) return QStringLiteral("the list ") + grid->Combobox()->Items().join('/');
        return QStringLiteral("nothing");
    };
    QElapsedTimer since;
    since.start();
    const auto settled = [&] { return since.elapsed() > 400; };
    const auto key = [&](Qt::Key Key) {
        pointer.key(Key, true);
        pointer.key(Key, false);
        since.restart();
    };
    StepRunner& script = check.script;
    script.add("the grid shown", [&] { return NativeWindowExposed(*check.form); }, [&] {
        pointer.moveTo(middle(1, 2));
        since.restart();
    });
    script.add("the pointer on the range", settled, [&] {
        pointer.press(1);
        pointer.release(1);
        since.restart();
    });
    script.add("the range clicked", settled, [&] {
        if (opened() != "nothing") faults << "a click on the range opened " + opened();
        if (!robot::hasKeyboard(*grid)) faults << "the grid does not have the keyboard after the click";
        grid->FocusCell(0, 3);
        key(Qt::Key_Right);
    });
    script.add("the range reached by Right", settled, [&] {
        if (opened() != "nothing") faults << "Right into the range opened " + opened();
        if (grid->Col() != 1) faults << QStringLiteral("Right left the current column at %1").arg(grid->Col());
        key(Qt::Key_F2);
    });
    script.add("F2 on the range", settled, [&] {
        if (opened() != "the text editor") faults << "F2 on the range opened " + opened();
        key(Qt::Key_Escape);
    });
    check.report = [&] { std::printf("open: %s; current cell %d,%d\n", qPrintable(opened()), grid->Col(), grid->Row()); };
    return check.run(20000, "a range merged from a hidden list column opened only the editor of the column it shows");
}
