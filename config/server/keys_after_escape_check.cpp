// On a real display, with the program's own window: the user opens the IEC 61850 variables' Name
// cell by typing and the Type list cell by a click, leaves each with Esc, and moves on with the X
// server's arrow keys. The grid hears the arrows at once, and Cancel closes without a question:
// the cells hold what they had.
#include "common/buttons/lb_button.h"
#include "config/server/iec61850_variables_form.h"
#include "config/server/iec61850_variables_validation.h"
#include "config/server/variables_walk_fixture.h"
#include "grid/columngrid/ex_column_grid.h"
#include "platform/testkit/input_robot.h"
#include "platform/testkit/step_runner.h"
#include "platform/testkit/x_pointer.h"

#include <memory>

namespace {

using namespace variables_walk;

constexpr unsigned Walk_Timeout_Ms = 30000;

std::unique_ptr<XServerPointer> hand;

void tap(Qt::Key Key) {
    hand->key(Key, true);
    hand->key(Key, false);
}

// Esc closes the open editor, then the arrow moves the current cell to column To.
void escapeThenArrow(StepRunner& steps, Qt::Key Arrow, int To) {
    steps.add("Esc", [] { return grid().EditMode() && robot::inputDue(); }, [] { tap(Qt::Key_Escape); });
    steps.add("the editor closed, an arrow", [] { return !grid().EditMode() && robot::inputDue(); },
              [Arrow] { tap(Arrow); });
    steps.add("the arrow heard: column " + QString::number(To), [To] { return onCell(To); }, [] {});
}

void plan(StepRunner& steps) {
    steps.addRepeated("the Name cell", [] { return true; }, [] {
        if (onCell(icName) && robot::hasKeyboard(grid())) return true;
        if (robot::inputDue()) clickCell(icName);
        return false;
    });
    steps.add("a typed q", [] { return robot::inputDue(); }, [] { hand->type(QStringLiteral("q")); });
    escapeThenArrow(steps, Qt::Key_Right, icType);
    openList(steps, icType);
    escapeThenArrow(steps, Qt::Key_Right, icLength);
    steps.add("Left", [] { return robot::inputDue(); }, [] { tap(Qt::Key_Left); });
    steps.add("Left heard", [] { return onCell(icType); }, [] {});
}

}  // namespace

int main(int argc, char** argv) {
    hand = std::make_unique<XServerPointer>();
    return run(argc, argv, Walk_Timeout_Ms, plan, [] { robot::clickCenter(*window().Btn_Cancel); },
               "after Esc the arrows moved between the window's cells and nothing changed");
}
