// On a real display, with the program's own window: a list cell of the IEC 61850 variables that
// holds a value which is not among its items ("Word" in the Type column). The user opens its
// list and leaves it by Enter, by Tab and by a click on another cell, changing nothing: the cell
// keeps "Word" each time, and Cancel closes the window.
#include "config/server/variables_walk.h"
#include "platform/controls/application.h"
#include "platform/testkit/step_runner.h"

namespace {

using namespace variables_walk;

constexpr unsigned Walk_Timeout_Ms = 30000;
const QString Kept = QStringLiteral("Word");

bool cancelClicked = false;

// Clicks the Type cell until its list editor is open, then drops its list.
void openTheList(StepRunner& steps, const QString& how) {
    steps.addRepeated("the list opened, to leave it by " + how, [] { return true; }, [] {
        if (list().DroppedDown()) return true;
        if (!inputDue()) return false;
        if (listOpen()) robot::pressKey(Qt::Key_Down, Qt::AltModifier);
        else clickCell(icType);
        return false;
    });
}

// Does leave until the list editor has closed, then checks the cell.
void leaveTheList(StepRunner& steps, const QString& how, std::function<void()> leave) {
    steps.addRepeated("the list left by " + how, [] { return true; }, [how, leave] {
        if (!list().Visible()) {
            const QString held = grid().GetCellEx(icType, 1);
            if (held != Kept) fault(QStringLiteral("left by %1, the cell holds \"%2\"").arg(how, held));
            return true;
        }
        if (inputDue()) leave();
        return false;
    });
}

void plan(StepRunner& steps) {
    steps.add("the variables window", [] { return robot::activeModalForm() == &window(); }, [] {});
    openTheList(steps, "Enter");
    leaveTheList(steps, "Enter", [] { robot::pressKey(Qt::Key_Return); });
    openTheList(steps, "Tab");
    leaveTheList(steps, "Tab", [] { robot::pressKey(Qt::Key_Tab); });
    openTheList(steps, "a click");
    leaveTheList(steps, "a click", [] { clickCell(icName); });
    // Nothing changed: Cancel closes at once; a question means the window holds a change.
    steps.addRepeated("Cancel", [] { return true; }, [] {
        if (!robot::messageBoxText().isEmpty()) {
            fault(QStringLiteral("Cancel asked: ") + robot::messageBoxText());
            robot::clickMessageBoxButton(mbYes);
            return true;
        }
        if (!cancelClicked && inputDue()) {
            robot::clickCenter(*window().Btn_Cancel);
            cancelClicked = true;
        }
        return false;
    });
}

}  // namespace

int main(int argc, char** argv) {
    Application->Initialize(argc, argv);
    TempFolder folder;
    Reset_Program_State();
    Load_Default_Texts();
    Project_Path = folder.path();
    Set_Project_Files();
    writeFile(folder, {"Y", "Temp", Kept, "4", "N", "10", "", "None", "1", "N", "N", "Boiler"});
    Application->CreateForm(FIEC61850_Variables);

    StepRunner steps;
    plan(steps);
    robot::startWalk(steps, Walk_Timeout_Ms);
    const TModalResult result = window().ShowModal();

    if (!cancelClicked) fault(QStringLiteral("the window closed before the walk ended"));
    if (result != mrCancel) fault(QStringLiteral("the window was not closed by Cancel"));
    Application->MainForm = nullptr;
    Application->Run();
    std::printf("%s\n", faults().isEmpty() ? "the list cell kept its value" : "the walk failed");
    std::fflush(stdout);
    return faults().isEmpty() ? 0 : 1;
}
