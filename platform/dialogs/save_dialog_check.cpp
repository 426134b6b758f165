// On a real display: a save dialog on which the user types the name of a file that exists and
// presses Enter closes with that file and asks nothing; the caller asks whether to replace it,
// so a question of the dialog's own would ask the user twice.
#include "platform/controls/form.h"
#include "platform/dialogs/file_dialogs.h"
#include "platform/testkit/display_check_frame.h"
#include "platform/testkit/input_robot.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>

int main(int argc, char** argv) {
    DisplayCheck check(argc, argv, {100, 100, 300, 200});
    QTemporaryDir folder;
    QFile existing(folder.filePath("report"));
    if (!existing.open(QIODevice::WriteOnly) || existing.write("old\r\n") != 5) return 1;
    existing.close();

    TSaveDialog dialog(nullptr);
    dialog.InitialDir = folder.path();
    dialog.Filter = "All files|*";
    bool returned = false, chosen = false;
    QStringList asked;

    const auto dialogOpen = [] {
        auto* open = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        return open && open->isActiveWindow();
    };
    StepClock clock;
    StepRunner& script = check.script;
    script.add(
        "the window shown", [&] { return NativeWindowExposed(*check.form) && clock.after(300); },
        [&] {
            QTimer::singleShot(0, [&] {
                chosen = dialog.Execute();
                returned = true;
            });
        });
    script.add(
        "the save dialog open", [&] { return dialogOpen() && clock.after(500); },
        [&] {
            check.pointer.type("report");
            check.pointer.key(Qt::Key_Return, true);
            check.pointer.key(Qt::Key_Return, false);
            clock.restart();
        });
    // A question of the dialog's own is answered Yes, so that the run goes on to tell.
    script.addRepeated(
        "the dialog closed", [&] { return clock.after(200); },
        [&] {
            if (const QString box = robot::messageBoxText(); !box.isEmpty()) {
                asked << box;
                robot::clickMessageBoxButton(mbYes);
            }
            return returned;
        });
    script.add(
        "the choice told", [] { return true; },
        [&] {
            if (!asked.isEmpty()) check.faults << "the save dialog asked itself: " + asked.join(" / ");
            if (!chosen || dialog.FileName != folder.filePath("report"))
                check.faults << QString("the dialog gave %1 \"%2\"")
                                    .arg(chosen ? "the file" : "nothing and")
                                    .arg(dialog.FileName);
        });
    return check.run(30000, "the save dialog left the question to its caller");
}
