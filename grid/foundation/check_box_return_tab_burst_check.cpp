// On a real display: Enter on a check box whose Enter moves on as Tab, with letters typed through
// the X server's keyboard right after it in one burst: the letters land in the next control.
#include "grid/foundation/grid_check_box.h"
#include "platform/controls/edit.h"
#include "platform/controls/form.h"
#include "platform/testkit/display_check_frame.h"
#include "platform/testkit/input_robot.h"

int main(int argc, char** argv) {
    DisplayCheck check(argc, argv, {80, 80, 380, 200});
    TForm* form = check.form;
    auto* box = PlaceOn<TExCheckBox>(form, Bounds(20, 20, 160, 24));
    box->TabStop = true;
    box->ReturnIsTab = true;
    auto* edit = PlaceOn<TEdit>(form, Bounds(20, 60, 160, 24));
    edit->TabStop = true;

    XServerPointer& pointer = check.pointer;
    // A press on the box would toggle it: a press beside the controls makes the window active.
    check.script.add("the window shown", [&] { return NativeWindowExposed(*form); }, [&] {
        robot::click(*form, 300, 150);
        box->SetFocus();
    });
    check.script.add("the box has the keyboard", [&] { return robot::hasKeyboard(*box); }, [&] {
        pointer.key(Qt::Key_Return, true);
        pointer.key(Qt::Key_Return, false);
        pointer.type("ab");
        check.clock.restart();
    });
    check.then("the burst typed", [&] {
        check.expect(QStringLiteral("the edit holds \"%1\"").arg(edit->Text()), edit->Text() == "ab");
        check.expect("the box is left as it was", !box->Checked());
    }, 800);
    return check.run(20000, "the letters landed in the next control");
}
