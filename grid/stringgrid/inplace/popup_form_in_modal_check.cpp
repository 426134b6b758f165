// On a real display with no window manager: a custom editor in its own pop-up form on a grid of a
// modal window. The modal window does not block the pop-up form, which takes the keyboard as it
// shows: typed text and Enter go into the cell, beside a hidden column and row.
#include "grid/stringgrid/inplace/popup_edit_check_grid.h"
#include "platform/controls/form.h"

int main(int argc, char** argv) {
    ModalWalk walk(argc, argv);
    XServerPointer input;
    TForm* dialog = new TForm(nullptr);
    dialog->SetBounds(60, 60, 420, 260);
    dialog->SetCaption("A pop-up editor in a modal window");
    TPopupEditWalk popup(walk, input);
    popup.grid = PopupEditGrid(dialog, popup.link, 1, 1, false);
    walk.then("the window shown", [&] {
        popup.grid->FocusCell(PopupEditNote, 2);
        popup.grid->SetFocus();
    }, 800);
    popup.typeIntoEditor("", 800, true);
    walk.then("Enter", [&] { tapKey(input, Qt::Key_Return); }, 500);
    walk.then("taken", [&] {
        popup.expectTyped("", 1, 1);
        dialog->SetModalResult(mrOk);
    }, 800);
    walk.expect("the window did not close with OK", walk.showModal(*dialog, 30000) == mrOk);
    walk.expect("the window closed before the walk ended", walk.script.done());
    delete dialog;
    return walk.finish("a pop-up editor's form in a modal window takes the mouse and the keyboard");
}
