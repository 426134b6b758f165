#pragma once

// What the display checks share that turn the X server's wheel over a grid resting under the
// pointer.

#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/input/mirrored_walk.h"
#include "grid/stringgrid/model/check_grid.h"
#include "grid/stringgrid/model/owned_settings.h"
#include "platform/testkit/display_check_frame.h"

#include <functional>
#include <memory>

// The check's grid of 60 rows, which the wheel scrolls, on its window of the caption given.
inline TExStringGrid* WheelGridOn(DisplayCheck& Check, const char* Caption) {
    Check.form->SetCaption(Caption);
    TExStringGrid* grid = CheckGridOn(*Check.form, 5);
    grid->SetRowCount(60);
    grid->MouseActions().SetWheelAction(waScroll);
    return grid;
}

// Steps: once Ready holds, a notch of the wheel down where the pointer rests; once the rows
// scrolled, and the window had a while since the notch to answer it, After.
inline void WheelDownWhen(DisplayCheck& Check, const TExStringGrid& Grid, const QString& Ready,
                          std::function<bool()> IsReady, std::function<void()> After) {
    auto top = std::make_shared<int>(0);
    Check.script.add(Ready, std::move(IsReady), [&Check, &Grid, top] {
        *top = Grid.TopRow();
        Check.clock.restart();
        Check.pointer.press(5);
        Check.pointer.release(5);
    });
    Check.script.add("the rows scrolled", [&Grid, top] { return Grid.TopRow() != *top; }, [] {});
    Check.script.add("a while later", [&Check] { return Check.clock.after(300); }, std::move(After));
}
