// On a real display with no window manager: a custom editor in its own pop-up form on a grid of a
// modal window. The modal window does not block the pop-up form, which takes the keyboard as it
// shows: typed text and Enter go into the cell, beside a hidden column and row.
#include "grid/stringgrid/inplace/popup_edit_check_grid.h"
#include "platform/controls/form.h"
#include "platform/testkit/display_check_frame.h"
#include "platform/testkit/input_robot.h"
#include "platform/testkit/x_pointer.h"

#include <cstdio>

int main(int argc, char** argv) {
    ModalWalk walk(argc, argv);
    XServerPointer input;
    TForm* dialog = new TForm(nullptr);
    dialog->SetBounds(60, 60, 420, 260);
    dialog->SetCaption("A pop-up editor in a modal window");
    TPopupEdit* link = nullptr;
    TExStringGrid* grid = PopupEditGrid(dialog, link, 1, 1, false);
    walk.report = [&] { std::printf("%s\n", qPrintable(shownCells(*grid))); };
    walk.then("the window shown", [&] {
        grid->FocusCell(PopupEditNote, 2);
        grid->SetFocus();
    }, 800);
    walk.script.add("F2 on Note 2", [&] { return robot::hasKeyboard(*grid); }, [&] {
        tapKey(input, Qt::Key_F2);
        walk.clock.restart();
    });
    walk.then("typed", [&] {
        walk.expect("the pop-up editor did not open", grid->EditMode() && link->edit && link->edit->Focused());
        walk.expect("the pop-up editor has no keyboard", link->edit && robot::hasKeyboard(*link->edit));
        input.type("xyz");
    }, 800);
    walk.then("Enter", [&] { tapKey(input, Qt::Key_Return); }, 500);
    walk.then("taken", [&] {
        const QString cell = grid->Cells(grid->RealColIndex(PopupEditNote), 2);
        std::printf("%s\n", qPrintable(shownCells(*grid)));
        walk.expect("the typed text is not in the cell: " + cell, cell == "2.2xyz" || cell == "xyz");
        const QString written = WrittenGhostCells(*grid, 1, 1);
        walk.expect("hidden cells were written: " + written, written.isEmpty());
        dialog->SetModalResult(mrOk);
    }, 800);
    walk.expect("the window did not close with OK", walk.showModal(*dialog, 30000) == mrOk);
    walk.expect("the window closed before the walk ended", walk.script.done());
    delete dialog;
    return walk.finish("a pop-up editor's form in a modal window takes the mouse and the keyboard");
}
