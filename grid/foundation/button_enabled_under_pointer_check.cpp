// On a real display: a grid cell button that is enabled while the X server's pointer rests on
// it lights up at once, with no move of the pointer to tell it.
#include "grid/foundation/grid_button.h"
#include "platform/controls/form.h"
#include "platform/testkit/display_check_frame.h"
#include "platform/testkit/input_robot.h"

#include <QElapsedTimer>

int main(int argc, char** argv) {
    DisplayCheck check(argc, argv, {80, 80, 380, 230});
    auto* button = PlaceOn<TExGridButton>(check.form, Bounds(20, 20, 80, 30));
    button->ColorHot = clLime;
    button->SetEnabled(false);
    int entered = 0;
    button->OnMouseEnter = [&](TObject*) { ++entered; };

    TPoint centre;
    QElapsedTimer since;
    since.start();
    check.whenShown([&] {
        centre = NativeScreenPoint(*check.form, {60, 35});
        check.pointer.moveTo(centre);
        since.restart();
    });
    check.script.add("the pointer resting on the disabled button",
                     [&] { return check.pointer.position() == centre && since.elapsed() > 300; },
                     [&] { button->SetEnabled(true); });
    check.script.add("the button lit", [&] { return entered > 0 && robot::screenColor(*button, {6, 6}) == clLime; }, [] {});
    return check.run(20000, "the button lit under the pointer");
}
