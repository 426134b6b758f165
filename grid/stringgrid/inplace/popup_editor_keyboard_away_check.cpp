// On a real display: a custom editor shown in its own pop-up form, text typed into it through the
// X server, then another program's window taking the keyboard. The pop-up form loses the
// activation as on a click elsewhere: the typed text goes into the edited cell, the editor closes
// and the form hides, in grids that hide a column and a row before the edited cell, plain and
// mirrored. The keyboard coming back finds the grid no longer editing.
#include "grid/stringgrid/inplace/popup_edit_check_grid.h"
#include "platform/controls/form.h"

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
    XServerInput keyboard;
    TPopupEditWalk walk(check, check.pointer);
    check.whenShown();
    for (const TGridAt& at : Grids) {
        const QString name = QString(at.name) + ": ";
        walk.makeGrid(name, check.form, keyboard, at.col, at.row, at.mirrored);
        // Under the window manager the pop-up form is given longer to show.
        walk.typeIntoEditor(name, 1300, false);
        check.then(name + "another program takes the keyboard", [&] { keyboard.focusOtherWindow(); }, 1500);
        check.then(name + "the keyboard came back", [&, name, at] {
            walk.expectTyped(name, at.col, at.row);
            check.expect(name + "the grid still edits", !walk.grid->EditMode());
            check.expect(name + "the pop-up form still shows", !walk.link->PopupForm() || !walk.link->PopupForm()->Visible());
            keyboard.focusWindowOf(*check.form);
        }, 800);
    }
    return check.run(40000, "a pop-up editor losing the keyboard to another program puts its text into the cell and closes");
}
