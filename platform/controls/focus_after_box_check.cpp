// On a real display: an edit that refuses to be left shows a message box and takes the focus
// back. When the window becomes active again the focus must stay with that edit; the widget
// the user had clicked must not take it and so leave the edit a second time.
#include "platform/controls/edit.h"
#include "platform/controls/form.h"
#include "platform/dialogs/message_box.h"
#include "platform/testkit/display_check_frame.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

namespace {

QWidget* widgetOf(TWinControl& c) {
    c.HandleNeeded();
    return static_cast<QWidget*>(c.BackendData);
}

TEdit* placedEdit(TForm& form, int top) {
    auto* edit = new TEdit(&form);
    edit->SetParent(&form);
    edit->SetBounds(10, top, 200, 24);
    return edit;
}

}  // namespace

int main(int argc, char** argv) {
    DisplayCheck check(argc, argv, {100, 100, 400, 250});
    TForm* form = check.form;
    TEdit* refusing = placedEdit(*form, 10);
    TEdit* other = placedEdit(*form, 50);

    int boxes = 0;
    refusing->OnExit = [&](TObject*) {
        if (++boxes > 3) return;  // enough to tell; the run still ends
        MessageDlg("Refused", mtError, mbOK);
        if (refusing->CanFocus()) refusing->SetFocus();
    };
    // The user closes every box that opens, once it is there to click.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box && box->isActiveWindow()) box->done(QMessageBox::Ok);
    });
    closer.start(100);

    QElapsedTimer since;
    since.start();
    StepRunner& script = check.script;
    script.add("the window shown", [&] { return NativeWindowExposed(*form); }, [&] {
        widgetOf(*form)->activateWindow();
        since.restart();
    });
    script.add("the window settled", [&] { return since.elapsed() > 300; }, [&] {
        refusing->SetFocus();
        since.restart();
    });
    // The user clicks the other edit: the toolkit focuses it before the press arrives.
    script.add("the other edit clicked", [&] { return since.elapsed() > 200; }, [&] {
        check.pointer.moveTo(NativeScreenPoint(*other, {10, 10}));
        check.pointer.press();
        check.pointer.release();
        since.restart();
    });
    script.add("the box answered", [&] { return since.elapsed() > 2000; }, [&] {
        if (boxes != 1) check.faults << QString("%1 message boxes were shown").arg(boxes);
        if (!refusing->Focused() || !widgetOf(*refusing)->hasFocus()) check.faults << "the refusing edit lost the focus";
    });

    return check.run(20000, "the focus stayed with the edit");
}
