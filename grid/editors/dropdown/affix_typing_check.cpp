// On a real display, through the X server's keyboard: letters typed into a grid drop-down whose
// value stands between a prefix and a suffix complete the value, not the whole text; a letter
// typed over the completed rest keeps the item, and Escape and then Enter keep it too; a letter
// typed into the dropped list picks its item, which Enter takes, between the prefix and suffix.
#include "grid/stringgrid/dropdown/grid_dropdown.h"
#include "platform/controls/form.h"
#include "platform/testkit/display_check_frame.h"
#include "platform/testkit/input_robot.h"

#include <QString>

namespace {

// The edit's text, its item and its selection, as the faults name them.
QString state(TExGridDropDown& dd) {
    return QStringLiteral("\"%1\", item %2, selection %3+%4").arg(dd.EditText()).arg(dd.ItemIndex()).arg(dd.SelStart()).arg(dd.SelLength());
}

}  // namespace

int main(int argc, char** argv) {
    DisplayCheck check(argc, argv, {80, 80, 440, 280});
    TForm* form = check.form;
    XServerPointer& pointer = check.pointer;

    auto* dd = PlaceOn<TExGridDropDown>(form, Bounds(20, 20, 220, 24));
    for (const char* header : {"Name", "Colour"}) dd->Columns().Add().Header = header;
    for (const char* name : {"Apple", "Banana", "apricot"}) dd->Items().Add(QStringList{name, "colour"});
    dd->EndUpdate();
    dd->Prefix = "[";
    dd->Suffix = " kg]";
    dd->SetItemIndex(-1);

    // What the edit holds once a step's keys are taken: Apple, with the caret or the selection
    // after the letters typed (the prefix and Typed letters).
    const auto expectApple = [&](const QString& after, int typed, int selected) {
        const bool good = dd->EditText() == "[Apple kg]" && dd->Text() == "Apple" && dd->ItemIndex() == 0 &&
                          dd->SelStart() == 1 + typed && dd->SelLength() == selected;
        check.expect(after + " the edit holds " + state(*dd), good);
    };
    const auto key = [&](Qt::Key k) {
        pointer.key(k, true);
        pointer.key(k, false);
    };

    StepRunner& script = check.script;
    script.add("the window shown", [&] { return NativeWindowExposed(*form); }, [&] { robot::clickCenter(*dd); });
    script.add("the edit has the keyboard", [&] { return robot::hasKeyboard(*dd); }, [&] {
        pointer.type("app");
        check.clock.restart();
    });
    check.then("\"app\" typed", [&] {
        expectApple("after \"app\"", 3, 2);
        pointer.type("l");
    });
    check.then("\"l\" typed", [&] {
        expectApple("after \"appl\"", 4, 1);
        key(Qt::Key_Escape);
    });
    check.then("Escape", [&] {
        check.expect("after Escape the edit holds " + state(*dd),
                     dd->EditText() == "[Apple kg]" && dd->ItemIndex() == 0);
        key(Qt::Key_Return);
    });
    check.then("Enter", [&] {
        check.expect("after Enter the edit holds " + state(*dd), dd->EditText() == "[Apple kg]" && dd->ItemIndex() == 0);
        pointer.key(Qt::Key_Alt, true);
        key(Qt::Key_Down);
        pointer.key(Qt::Key_Alt, false);
    });
    script.add("the list dropped", [&] { return dd->DroppedDown() && robot::hasKeyboard(*dd->Grid()); }, [&] {
        pointer.type("b");
        check.clock.restart();
    });
    check.then("\"b\" typed in the list", [&] {
        check.expect("after \"b\" in the list the edit holds " + state(*dd),
                     dd->EditText() == "[Banana kg]" && dd->ItemIndex() == 1);
        key(Qt::Key_Return);
    });
    check.then("Enter in the list", [&] {
        check.expect("the list stayed open after Enter", !dd->DroppedDown());
        check.expect("after Enter in the list the edit holds " + state(*dd),
                     dd->EditText() == "[Banana kg]" && dd->ItemIndex() == 1);
    });

    return check.run(20000, "the letters completed the value between the prefix and the suffix");
}
