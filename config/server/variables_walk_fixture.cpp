/*
 * Carries out the shared steps of display walks through the IEC 61850 variables window. openWindow
 * starts the application frame, resets program state and writes a one-row file into a temporary
 * folder before the form is created. The step helpers queue clicks on row 1 and checks of its
 * cells on a StepRunner. addClosingClick queues the click that ends the walk. walk then shows the
 * window modally while the steps run and turns the outcome into an exit code. frame and
 * closingClicked are shared by these calls, so openWindow must come first.
 */
#include "config/server/variables_walk_fixture.h"

#include "config/server/iec61850_variables_form.h"
#include "config/server/iec61850_variables_validation.h"
#include "config/tables/table_window_fixture.h"
#include "grid/columngrid/ex_column_grid.h"
#include "grid/stringgrid/inplace/grid_combo.h"
#include "platform/controls/application.h"
#include "platform/testkit/display_check_frame.h"
#include "platform/testkit/input_robot.h"
#include "platform/testkit/temp_folder.h"

#include <memory>

namespace variables_walk {

// run places this in the row's third value, which is the Type column.
const QString Kept = QStringLiteral("Word");

namespace {

// Made with the application; it goes with the program.
std::unique_ptr<ModalWalk> frame;
// Set once the closing click has been sent, so later passes of that step do not click again. walk
// checks it to tell a window closed by the walk from one that closed early.
bool closingClicked = false;

}  // namespace

TFIEC61850_Variables& window() { return *FIEC61850_Variables; }
TExColumnGrid& grid() { return *window().ACG; }
TGridCombo& list() { return *grid().Combobox(); }

void clickCell(int Col) {
    const TRect r = grid().CellRect(grid().RealToDisplCol(Col), 1);
    robot::click(grid(), (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
}

bool listOpen() { return list().Visible() && robot::hasKeyboard(list()); }

// Compares the real column, not the displayed one, so the check holds even if the grid shows its
// columns in another order.
bool onCell(int Col) { return grid().Row() == 1 && grid().RealCol() == Col; }

void openList(StepRunner& Steps, int Col) {
    // The step repeats until the list editor is open and has the keyboard on column Col. Each pass
    // clicks only when robot::inputDue allows it, so repeated passes stay at the robot's pace.
    Steps.addRepeated("the list editor of column " + QString::number(Col), [] { return true; }, [Col] {
        if (listOpen() && onCell(Col)) return true;
        if (robot::inputDue()) clickCell(Col);
        return false;
    });
}

void expectCell(StepRunner& Steps, int Col, const QString& Text) {
    // The step's condition waits for edit mode to end. A differing text is recorded as a fault,
    // and the walk carries on.
    Steps.add("the editor closed on column " + QString::number(Col), [] { return !grid().EditMode(); }, [Col, Text] {
        const QString held = grid().GetCellEx(Col, 1);
        if (held != Text) fault(QStringLiteral("column %1 holds \"%2\", not \"%3\"").arg(Col).arg(held, Text));
    });
}

void fault(const QString& What) { frame->fault(What); }

QString openWindow(int& argc, char** argv, const TempFolder& Folder, const QStringList& Row) {
    // Order matters here: the frame is made first, then state is reset and texts are loaded,
    // Project_Path points at Folder before Set_Project_Files runs, and the file exists before
    // CreateForm makes the window.
    frame = std::make_unique<ModalWalk>(argc, argv);
    Reset_Program_State();
    Load_Default_Texts();
    Project_Path = Folder.path();
    Set_Project_Files();
    QByteArray xml = "<IEC61850_Variables><row";
    // Values map to IEC61850_Variables_File's columns in order, so Row[0] is Enable, Row[1] is
    // Name, and so on. Row must not be longer than that column list.
    for (int c = 0; c < Row.size(); ++c)
        xml += " " + QByteArray(IEC61850_Variables_File.Columns[size_t(c)].Attribute) + "=\"" +
               Xml_Attribute_Text(Row[c]) + "\"";
    const QString file = Folder.write("IEC61850_Variables.xml", xml + "/></IEC61850_Variables><!--SW_VERSION = 1.001-->");
    Application->CreateForm(FIEC61850_Variables);
    return file;
}

void addClosingClick(StepRunner& Steps, const QString& Button, std::function<void()> Click, TMsgDlgBtn Answer,
                     std::function<void()> Then) {
    Steps.addRepeated(Button, [] { return true; }, [Button, Click, Answer, Then] {
        // Each pass checks for a message box first. Any message is a fault; it is answered with
        // Answer, Then runs, and the step ends. With no message the button is clicked at most once
        // and the step keeps waiting.
        if (!robot::messageBoxText().isEmpty()) {
            fault(Button + QStringLiteral(" met a message: ") + robot::messageBoxText());
            robot::clickMessageBoxButton(Answer);
            if (Then) Then();
            return true;
        }
        if (!closingClicked && robot::inputDue()) {
            Click();
            closingClicked = true;
        }
        return false;
    });
}

int walk(StepRunner& Steps, unsigned TimeoutMs, TModalResult Expected, const std::function<void()>& Check,
         const char* Passed) {
    // The window stays modal while frame runs Steps, bounded by TimeoutMs, and the modal result
    // comes back here.
    const TModalResult result = frame->showModal(window(), TimeoutMs, Steps);
    frame->expect(QStringLiteral("the window closed before the walk ended"), closingClicked);
    frame->expect(QStringLiteral("the window closed with another result than the walk's last click"), result == Expected);
    // Check runs after the window has closed, so it sees what was saved or kept.
    if (Check) Check();
    return frame->finish(Passed);
}

int run(int& argc, char** argv, unsigned TimeoutMs, const std::function<void(StepRunner&)>& Plan,
        const std::function<void()>& ClickCancel, const char* Passed) {
    TempFolder folder;
    openWindow(argc, argv, folder, {"Y", "Temp", Kept, "4", "N", "10", "", "None", "1", "N", "N", "Boiler"});
    StepRunner steps;
    // The first step waits until the variables window is the active modal form; its action does
    // nothing.
    steps.add("the variables window", [] { return robot::activeModalForm() == &window(); }, [] {});
    Plan(steps);
    // Nothing changed: Cancel closes at once.
    addClosingClick(steps, QStringLiteral("Cancel"), ClickCancel, mbYes);
    // Because nothing changed, Cancel is expected to give mrCancel, and there is no Check.
    return walk(steps, TimeoutMs, mrCancel, {}, Passed);
}

}  // namespace variables_walk
