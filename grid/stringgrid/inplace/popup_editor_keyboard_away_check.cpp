// On a real display: a custom editor shown in its own pop-up form, text typed into it through the
// X server, then another program's window taking the keyboard. The pop-up form loses the
// activation as on a click elsewhere: the typed text goes into the edited cell, the editor closes
// and the form hides, in grids that hide a column and a row before the edited cell, plain and
// mirrored. The keyboard coming back finds the grid no longer editing.
#include "grid/stringgrid/inplace/popup_edit_check_grid.h"
#include "platform/controls/form.h"
#include "platform/testkit/input_robot.h"
#include "platform/testkit/x_input.h"
#include "platform/testkit/x_pointer.h"

#include <cstdio>

namespace {

// Where a grid stores its hidden column and row (-1: none), and whether it is mirrored.
struct TGridAt {
    const char* name;
    int col, row;
    bool mirrored;
};
const TGridAt Grids[] = {{"nothing hidden", -1, -1, false},
                         {"hidden before the cell", 1, 1, false},
                         {"mirrored, hidden before the cell", 1, 1, true}};

}  // namespace

int main(int argc, char** argv) {
    // A right-to-left grid is mirrored only where the system reads right to left.
    SetSysLocaleMiddleEastForTests(true);
    DisplayCheck check(argc, argv, {40, 40, 420, 260});
    check.form->SetCaption("A pop-up editor left for another program");
    // Under a window manager, as on a desktop.
    XWindowManager windowManager;
    if (!windowManager.ok()) {
        std::printf("no window manager\n");
        return 1;
    }
    XServerPointer& input = check.pointer;
    XServerInput keyboard;
    TExStringGrid* grid = nullptr;
    TPopupEdit* link = nullptr;
    check.report = [&] {
        if (grid) std::printf("%s\n", qPrintable(shownCells(*grid)));
    };
    check.whenShown();
    for (const TGridAt& at : Grids) {
        const QString name = QString(at.name) + ": ";
        check.then(name + "the grid made", [&, at] {
            delete grid;
            grid = PopupEditGrid(check.form, link, at.col, at.row, at.mirrored);
            grid->FocusCell(PopupEditNote, 2);
            grid->SetFocus();
            keyboard.focusWindowOf(*check.form);
        }, 500);
        check.script.add(name + "F2 on Note 2", [&] { return robot::hasKeyboard(*grid); }, [&] {
            tapKey(input, Qt::Key_F2);
            check.clock.restart();
        });
        check.then(name + "F2 taken", [] {}, 800);
        check.then(name + "typed", [&, name] {
            check.expect(name + "the pop-up editor did not open", grid->EditMode() && link->edit && link->edit->Focused());
            input.type("xyz");
        }, 500);
        check.then(name + "another program takes the keyboard", [&] { keyboard.focusOtherWindow(); }, 1500);
        check.then(name + "the keyboard came back", [&, name, at] {
            const QString cell = grid->Cells(grid->RealColIndex(PopupEditNote), 2);
            std::printf("%s%s\n", qPrintable(name), qPrintable(shownCells(*grid)));
            check.expect(name + "the typed text is not in the cell: " + cell, cell == "2.2xyz" || cell == "xyz");
            check.expect(name + "the grid still edits", !grid->EditMode());
            check.expect(name + "the pop-up form still shows", !link->PopupForm() || !link->PopupForm()->Visible());
            const QString written = WrittenGhostCells(*grid, at.col, at.row);
            check.expect(name + "hidden cells were written: " + written, written.isEmpty());
            keyboard.focusWindowOf(*check.form);
        }, 800);
    }
    return check.run(40000, "a pop-up editor losing the keyboard to another program puts its text into the cell and closes");
}
