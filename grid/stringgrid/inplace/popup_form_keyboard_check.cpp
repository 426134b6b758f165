// On a real display with no window manager: a custom editor shown in its own pop-up form takes
// the keyboard as the form shows, so what the user types goes into it and Enter puts it into the
// edited cell, in grids that hide a column and a row before the edited cell, plain and mirrored.
#include "grid/stringgrid/inplace/popup_edit_check_grid.h"
#include "platform/controls/form.h"

int main(int argc, char** argv) {
    SetSysLocaleMiddleEastForTests(true);
    DisplayCheck check(argc, argv, {40, 40, 420, 260});
    check.form->SetCaption("A pop-up editor takes the keyboard");
    XServerInput keyboard;
    TPopupEditWalk walk(check, check.pointer);
    check.whenShown();
    for (const bool mirrored : {false, true}) {
        const QString name = mirrored ? "mirrored: " : "plain: ";
        walk.makeGrid(name, check.form, keyboard, 1, 1, mirrored);
        walk.typeIntoEditor(name, 800, true);
        check.then(name + "Enter", [&] { tapKey(check.pointer, Qt::Key_Return); }, 500);
        check.then(name + "taken", [&, name] { walk.expectTyped(name, 1, 1); }, 800);
    }
    return check.run(30000, "a pop-up editor's form takes the keyboard as it shows, with no window manager");
}
