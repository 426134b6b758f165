// On a real display, with the program's own window: the user types "2.5" into the IEC 61850
// variables' Molt. Factor cell as fast as the keys can come (all of them waiting before the
// first has opened the editor), picks a Type with a typed letter and a Conversion with a wheel
// notch over the open list and Enter, and presses OK. The saved row holds exactly that.
#include "common/buttons/lb_button.h"
#include "config/server/iec61850_variables_form.h"
#include "config/server/iec61850_variables_validation.h"
#include "config/server/variables_walk_fixture.h"
#include "grid/columngrid/ex_column_grid.h"
#include "grid/stringgrid/inplace/grid_combo.h"
#include "platform/controls/combo_drop_list.h"
#include "platform/testkit/input_robot.h"
#include "platform/testkit/step_runner.h"
#include "platform/testkit/temp_folder.h"

namespace {

using namespace variables_walk;

constexpr unsigned Walk_Timeout_Ms = 30000;

void plan(StepRunner& steps) {
    steps.add("the variables window", [] { return robot::activeModalForm() == &window(); }, [] {});
    steps.addRepeated("the Molt. Factor cell", [] { return true; }, [] {
        if (onCell(icFactor) && robot::hasKeyboard(grid())) return true;
        if (robot::inputDue()) clickCell(icFactor);
        return false;
    });
    steps.add("2.5 typed at once", [] { return robot::inputDue(); }, [] {
        robot::typeText(QStringLiteral("2.5"));
        robot::pressKey(Qt::Key_Return);
    });
    expectCell(steps, icFactor, QStringLiteral("2.5"));

    openList(steps, icType);
    steps.add("a typed letter", [] { return robot::inputDue(); }, [] {
        robot::typeText(QStringLiteral("f"));
        robot::pressKey(Qt::Key_Return);
    });
    expectCell(steps, icType, QStringLiteral("Float"));

    openList(steps, icConversion);
    steps.add("the list dropped", [] { return robot::inputDue(); }, [] { robot::pressKey(Qt::Key_Down, Qt::AltModifier); });
    steps.add("a wheel notch over the list's last item, Enter", [] { return list().DroppedDown() && robot::inputDue(); }, [] {
        TComboDropList& drop = *list().DropList();
        const TRect r = drop.ItemRect(list().Count() - 1);
        robot::wheel(drop, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2, -1);
        robot::pressKey(Qt::Key_Return);
    });
    expectCell(steps, icConversion, QStringLiteral("Float to Int"));

    // A refused OK leaves the window open: Cancel ends the walk.
    addClosingClick(steps, QStringLiteral("OK"), [] { robot::clickCenter(*window().Btn_OK); }, mbOK,
                    [] { robot::clickCenter(*window().Btn_Cancel); });
}

}  // namespace

int main(int argc, char** argv) {
    TempFolder folder;
    const QString file = openWindow(argc, argv, folder, {"Y", "Temp", "", "4", "N", "10", "", "", "", "N", "N", "Boiler"});
    StepRunner steps;
    plan(steps);
    return walk(steps, Walk_Timeout_Ms, mrOk, [file] {
        const QByteArray saved = readFileBytes(file);
        for (const char* attribute : {"Type=\"Float\"", "Conversion=\"Float to Int\"", "MultiplicationFactor=\"2.5\""})
            if (!saved.contains(attribute)) fault(QStringLiteral("the file lacks %1: %2").arg(attribute, QString(saved)));
    }, "the keys, letter and wheel landed in their cells");
}
