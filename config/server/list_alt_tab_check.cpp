// On a real display with a window manager and another program's window: the user opens the list
// of a Type cell of the IEC 61850 variables and presses on the desktop, then on the window's
// title bar, each time clicking another cell afterwards; then opens it once more, switches to
// the other program with Alt+Tab and clicks another cell of the table. A press outside closes
// the list, and so does the switch; the other program gets the keyboard, nothing of the
// configurator holds the pointer: each click lands in the cell it was meant for, the Type cell
// keeps its value, and Cancel closes the window. Every input is the X server's own.
#include "common/buttons/lb_button.h"
#include "config/server/iec61850_variables_form.h"
#include "config/server/iec61850_variables_validation.h"
#include "config/server/variables_walk_fixture.h"
#include "grid/columngrid/ex_column_grid.h"
#include "grid/stringgrid/inplace/grid_combo.h"
#include "platform/testkit/input_robot.h"
#include "platform/testkit/step_runner.h"
#include "platform/testkit/x_pointer.h"

#include <cstdio>
#include <memory>

using namespace variables_walk;

namespace {

constexpr unsigned Walk_Timeout_Ms = 40000;

std::unique_ptr<XServerPointer> hand;
std::unique_ptr<XServerWindow> otherProgram;

void clickAt(TPoint screen) {
    hand->moveTo(screen);
    hand->press();
    hand->release();
}
void handClickCell(int Col) {
    const TRect r = grid().CellRect(grid().RealToDisplCol(Col), 1);
    clickAt(NativeScreenPoint(grid(), {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}));
}
void chord(std::initializer_list<Qt::Key> keys) {
    for (Qt::Key k : keys) hand->key(k, true);
    for (auto k = std::rbegin(keys); k != std::rend(keys); ++k) hand->key(*k, false);
}
bool inCell(int Col) { return grid().Col() == grid().RealToDisplCol(Col) && grid().Row() == 1; }

void dropTypeList(StepRunner& steps) {
    steps.addRepeated("the Type list dropped", [] { return true; }, [] {
        otherProgram->serve();
        if (list().DroppedDown()) return true;
        if (!robot::inputDue()) return false;
        if (list().Visible()) chord({Qt::Key_Alt, Qt::Key_Down});
        else handClickCell(icType);
        return false;
    });
}

// A press outside the program closes the list; the next click on a cell reaches it.
void pressOutside(StepRunner& steps, const char* where, TPoint (*at)()) {
    dropTypeList(steps);
    steps.add(QStringLiteral("a press on %1").arg(where), [] { return robot::inputDue(); }, [at] { clickAt(at()); });
    steps.add(QStringLiteral("the list closed by the press on %1").arg(where), [] { return robot::inputDue(); }, [where] {
        if (list().DroppedDown()) fault(QStringLiteral("a press on %1 left the list open").arg(where));
    });
    steps.addRepeated("a click on the Name cell reached it", [] { return true; }, [] {
        otherProgram->serve();
        if (inCell(icName)) return true;
        if (robot::inputDue()) handClickCell(icName);
        return false;
    });
}

void plan(StepRunner& steps) {
    steps.add("the window shown", [] { return NativeWindowExposed(window()) && robot::inputDue(); }, [] {});
    pressOutside(steps, "the desktop", [] { return TPoint{1000, 80}; });
    pressOutside(steps, "the title bar", [] { return NativeTitleBarPoint(window()); });
    dropTypeList(steps);
    // Alt is let go only once the window manager has taken up the switch, as a hand does.
    steps.add("Alt+Tab to the other program", [] { return robot::inputDue(); }, [] {
        hand->key(Qt::Key_Alt, true);
        chord({Qt::Key_Tab});
    });
    steps.add("Alt let go", [] { return robot::inputDue(); }, [] { hand->key(Qt::Key_Alt, false); });
    steps.add("the other program has the keyboard", [] {
        otherProgram->serve();
        return otherProgram->focused();
    }, [] {
        if (list().DroppedDown()) fault(QStringLiteral("the list stayed open after Alt+Tab"));
    });
    steps.addRepeated("a click on the Name cell reached it", [] { return true; }, [] {
        otherProgram->serve();
        if (inCell(icName)) return true;
        if (robot::inputDue()) handClickCell(icName);
        return false;
    });
    steps.add("the Type cell kept", [] { return true; }, [] {
        if (const QString held = grid().GetCellEx(icType, 1); held != Kept)
            fault(QStringLiteral("the Type cell holds \"%1\"").arg(held));
    });
}

}  // namespace

int main(int argc, char** argv) {
    hand = std::make_unique<XServerPointer>();
    XWindowManager windowManager;
    if (!hand->ok() || !windowManager.ok()) {
        std::printf("no display or no window manager\n");
        return 1;
    }
    otherProgram = std::make_unique<XServerWindow>(TPoint{700, 500}, 200, 120);
    const int result = run(argc, argv, Walk_Timeout_Ms, plan,
                           [] { clickAt(NativeScreenPoint(*window().Btn_Cancel, {10, 8})); },
                           "the switch closed the list and the click reached its cell");
    otherProgram.reset();
    hand.reset();
    return result;
}
