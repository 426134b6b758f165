// On a real display: a number, letters and a number typed through the X server's keyboard in one
// burst into a spin edit, a grid drop-down and a spin edit whose Enter moves on as Tab, each
// followed by Enter, none waiting for the one before: each lands in its own control.
#include "grid/editors/asg_spin_edit.h"
#include "grid/stringgrid/dropdown/grid_dropdown.h"
#include "platform/controls/form.h"
#include "platform/testkit/display_check_frame.h"
#include "platform/testkit/input_robot.h"

int main(int argc, char** argv) {
    DisplayCheck check(argc, argv, {80, 80, 440, 280});
    TForm* form = check.form;
    XServerPointer& pointer = check.pointer;
    const auto place = [&](TWinControl* control, int row) {
        control->SetParent(form);
        control->SetBounds(20, 20 + 40 * row, 160, 24);
        control->TabStop = true;
    };
    TAsgSpinEdit* spins[2];
    for (int i = 0; i < 2; ++i) {
        spins[i] = new TAsgSpinEdit(form);
        spins[i]->MaxValue = 10000;
        spins[i]->ReturnIsTab = true;
        spins[i]->SetText("0");
    }
    auto* dd = new TExGridDropDown(form);
    dd->Columns().Add().Header = "Name";
    for (const char* name : {"Apple", "Banana"}) dd->Items().Add(QStringList{name});
    dd->EndUpdate();
    dd->ReturnIsTab = true;
    place(spins[0], 0);
    place(dd, 1);
    place(spins[1], 2);
    auto* last = new TAsgSpinEdit(form);
    place(last, 3);

    const auto enter = [&] {
        pointer.key(Qt::Key_Return, true);
        pointer.key(Qt::Key_Return, false);
    };
    StepRunner& script = check.script;
    script.add("the window shown", [&] { return NativeWindowExposed(*form); }, [&] { robot::clickCenter(*spins[0]); });
    script.add("the first edit has the keyboard", [&] { return robot::hasKeyboard(*spins[0]); }, [&] {
        spins[0]->SelectAll();
        pointer.type("12");
        enter();
        pointer.type("ba");
        enter();
        pointer.type("34");
        enter();
        check.clock.restart();
    });
    check.then("the burst typed", [&] {
        check.expect(QStringLiteral("the controls hold %1, \"%2\" (item %3) and %4")
                         .arg(spins[0]->Text(), dd->EditText())
                         .arg(dd->ItemIndex())
                         .arg(spins[1]->Text()),
                     spins[0]->Text() == "12" && dd->EditText() == "Banana" && dd->ItemIndex() == 1 &&
                         spins[1]->Text() == "34");
        check.expect("the last edit has not the keyboard", robot::hasKeyboard(*last));
    }, 800);
    return check.run(20000, "each value landed in its own control");
}
