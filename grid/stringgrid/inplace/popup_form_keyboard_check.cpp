// On a real display with no window manager: a custom editor shown in its own pop-up form takes
// the keyboard as the form shows, so what the user types goes into it and Enter puts it into the
// edited cell, in grids that hide a column and a row before the edited cell, plain and mirrored.
#include "grid/stringgrid/inplace/popup_edit_check_grid.h"
#include "platform/controls/form.h"
#include "platform/testkit/input_robot.h"
#include "platform/testkit/x_input.h"
#include "platform/testkit/x_pointer.h"

#include <cstdio>

int main(int argc, char** argv) {
    SetSysLocaleMiddleEastForTests(true);
    DisplayCheck check(argc, argv, {40, 40, 420, 260});
    check.form->SetCaption("A pop-up editor takes the keyboard");
    XServerPointer& input = check.pointer;
    XServerInput keyboard;
    TExStringGrid* grid = nullptr;
    TPopupEdit* link = nullptr;
    check.report = [&] {
        if (grid) std::printf("%s\n", qPrintable(shownCells(*grid)));
    };
    check.whenShown();
    for (const bool mirrored : {false, true}) {
        const QString name = mirrored ? "mirrored: " : "plain: ";
        check.then(name + "the grid made", [&, mirrored] {
            delete grid;
            grid = PopupEditGrid(check.form, link, 1, 1, mirrored);
            grid->FocusCell(PopupEditNote, 2);
            grid->SetFocus();
            keyboard.focusWindowOf(*check.form);
        }, 500);
        check.script.add(name + "F2 on Note 2", [&] { return robot::hasKeyboard(*grid); }, [&] {
            tapKey(input, Qt::Key_F2);
            check.clock.restart();
        });
        check.then(name + "typed", [&, name] {
            check.expect(name + "the pop-up editor did not open", grid->EditMode() && link->edit && link->edit->Focused());
            check.expect(name + "the pop-up editor has no keyboard", link->edit && robot::hasKeyboard(*link->edit));
            input.type("xyz");
        }, 800);
        check.then(name + "Enter", [&] { tapKey(input, Qt::Key_Return); }, 500);
        check.then(name + "taken", [&, name] {
            const QString cell = grid->Cells(grid->RealColIndex(PopupEditNote), 2);
            std::printf("%s%s\n", qPrintable(name), qPrintable(shownCells(*grid)));
            check.expect(name + "the typed text is not in the cell: " + cell, cell == "2.2xyz" || cell == "xyz");
            const QString written = WrittenGhostCells(*grid, 1, 1);
            check.expect(name + "hidden cells were written: " + written, written.isEmpty());
        }, 800);
    }
    return check.run(30000, "a pop-up editor's form takes the keyboard as it shows, with no window manager");
}
