#include "config/server/variables_walk_fixture.h"

#include "config/server/iec61850_variables_check.h"
#include "config/server/iec61850_variables_form.h"
#include "config/tables/table_window_fixture.h"
#include "grid/columngrid/ex_column_grid.h"
#include "grid/stringgrid/inplace/grid_combo.h"
#include "platform/controls/application.h"
#include "platform/testkit/input_robot.h"
#include "platform/testkit/step_runner.h"
#include "platform/testkit/temp_folder.h"

#include <QDateTime>
#include <QStringList>

#include <cstdio>

namespace variables_walk {

const QString Kept = QStringLiteral("Word");

namespace {

qint64 lastInput = 0;
QStringList faults;
bool cancelClicked = false;

}  // namespace

TFIEC61850_Variables& window() { return *FIEC61850_Variables; }
TExColumnGrid& grid() { return *window().ACG; }
TGridCombo& list() { return *grid().Combobox(); }

bool inputDue() {
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (now - lastInput < 500) return false;
    lastInput = now;
    return true;
}

void fault(const QString& What) {
    faults << What;
    std::fprintf(stderr, "FAILED: %s\n", qPrintable(What));
    std::fflush(stderr);
}

int run(int argc, char** argv, unsigned timeoutMs, const std::function<void(StepRunner&)>& plan,
        const std::function<void()>& clickCancel, const char* passed) {
    Application->Initialize(argc, argv);
    TempFolder folder;
    Reset_Program_State();
    Load_Default_Texts();
    Project_Path = folder.path();
    Set_Project_Files();
    const QStringList row{"Y", "Temp", Kept, "4", "N", "10", "", "None", "1", "N", "N", "Boiler"};
    QByteArray xml = "<IEC61850_Variables><row";
    for (int c = 0; c < row.size(); ++c)
        xml += " " + QByteArray(IEC61850_Variables_File.Columns[size_t(c)].Attribute) + "=\"" +
               Xml_Attribute_Text(row[c]) + "\"";
    folder.write("IEC61850_Variables.xml", xml + "/></IEC61850_Variables><!--SW_VERSION = 1.001-->");
    Application->CreateForm(FIEC61850_Variables);

    StepRunner steps;
    steps.add("the variables window", [] { return robot::activeModalForm() == &window(); }, [] {});
    plan(steps);
    // Nothing changed: Cancel closes at once; a question means the window holds a change.
    steps.addRepeated("Cancel", [] { return true; }, [clickCancel] {
        if (!robot::messageBoxText().isEmpty()) {
            fault(QStringLiteral("Cancel asked: ") + robot::messageBoxText());
            robot::clickMessageBoxButton(mbYes);
            return true;
        }
        if (!cancelClicked && inputDue()) {
            clickCancel();
            cancelClicked = true;
        }
        return false;
    });
    robot::startWalk(steps, timeoutMs);
    const TModalResult result = window().ShowModal();

    if (!cancelClicked) fault(QStringLiteral("the window closed before the walk ended"));
    if (result != mrCancel) fault(QStringLiteral("the window was not closed by Cancel"));
    Application->MainForm = nullptr;
    Application->Run();
    std::printf("%s\n", faults.isEmpty() ? passed : "the walk failed");
    std::fflush(stdout);
    return faults.isEmpty() ? 0 : 1;
}

}  // namespace variables_walk
