// On a real display, with the program's own window: a list cell of the IEC 61850 variables that
// holds a value which is not among its items ("Word" in the Type column). The user opens its
// list and leaves it by Enter, by Tab and by a click on another cell, changing nothing: the cell
// keeps "Word" each time, and Cancel closes the window.
#include "common/buttons/lb_button.h"
#include "config/server/iec61850_variables_form.h"
#include "config/server/iec61850_variables_validation.h"
#include "config/server/variables_walk_fixture.h"
#include "grid/columngrid/ex_column_grid.h"
#include "grid/stringgrid/inplace/grid_combo.h"
#include "platform/testkit/input_robot.h"
#include "platform/testkit/step_runner.h"

namespace {

using namespace variables_walk;

constexpr unsigned Walk_Timeout_Ms = 30000;

// Clicks the Type cell until its list editor is open, then drops its list.
void openTheList(StepRunner& steps, const QString& how) {
    steps.addRepeated("the list opened, to leave it by " + how, [] { return true; }, [] {
        if (list().DroppedDown()) return true;
        if (!robot::inputDue()) return false;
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
        if (robot::inputDue()) leave();
        return false;
    });
}

void plan(StepRunner& steps) {
    openTheList(steps, "Enter");
    leaveTheList(steps, "Enter", [] { robot::pressKey(Qt::Key_Return); });
    openTheList(steps, "Tab");
    leaveTheList(steps, "Tab", [] { robot::pressKey(Qt::Key_Tab); });
    openTheList(steps, "a click");
    leaveTheList(steps, "a click", [] { clickCell(icName); });
}

}  // namespace

int main(int argc, char** argv) {
    return run(argc, argv, Walk_Timeout_Ms, plan, [] { robot::clickCenter(*window().Btn_Cancel); },
               "the list cell kept its value");
}
