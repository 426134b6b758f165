// On a real display: a form placed inside the main window stands in it, where its parent puts
// it, and takes the user's clicks and typing there. Hidden by the program while one of its fields
// has the keyboard, the main window stays the active one, and Tab and typing go on in it.
#include "platform/controls/activation.h"
#include "platform/controls/edit.h"
#include "platform/controls/form.h"
#include "platform/testkit/display_check_frame.h"

#include <QApplication>
#include <QWidget>

namespace {

TEdit* placedEdit(TWinControl& parent, int top) {
    auto* edit = new TEdit(&parent);
    edit->SetParent(&parent);
    edit->SetBounds(10, top, 150, 24);
    return edit;
}

}  // namespace

int main(int argc, char** argv) {
    DisplayCheck check(argc, argv, {100, 100, 400, 250});
    TForm* form = check.form;
    TEdit* before = placedEdit(*form, 10);
    auto* inner = new TForm(form);
    inner->BorderStyle = bsNone;
    inner->SetParent(form);
    inner->SetBounds(10, 60, 200, 80);
    TEdit* field = placedEdit(*inner, 20);
    inner->Show();

    check.whenShown([&] { check.clickAt(*field, {10, 10}); });
    check.then("typed into the placed form's field", [&] { check.pointer.type("ab"); });
    check.then("the placed form hidden", [&] {
        check.expect("the field took the click and the typing (\"" + field->Text() + "\")", field->Text() == "ab");
        check.expect("the placed form is a part of the window", !static_cast<QWidget*>(inner->BackendData)->isWindow());
        inner->Hide();
    });
    check.then("Tab and typing in the window", [&] {
        check.expect("the window is still the active one", ActiveWindow() == form &&
                                                               QApplication::activeWindow() == form->BackendData);
        check.pointer.key(Qt::Key_Tab, true);
        check.pointer.key(Qt::Key_Tab, false);
        check.pointer.type("z");
    });
    check.then("the end", [&] {
        check.expect("Tab went to the window's first field (\"" + before->Text() + "\")",
                     before->Focused() && before->Text() == "z");
        check.expect("the hidden field kept its text", field->Text() == "ab");
    });
    return check.run(20000, "the placed form stood in the window and left the keyboard to it");
}
