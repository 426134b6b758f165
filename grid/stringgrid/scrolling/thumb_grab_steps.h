#pragma once

#include "grid/stringgrid/model/ex_string_grid.h"
#include "platform/controls/form.h"
#include "platform/controls/scroll_bar.h"
#include "platform/testkit/display_check_frame.h"

#include <memory>

// The grid both thumb checks drag in, on the check's form.
inline TExStringGrid* NewThumbCheckGrid(DisplayCheck& check) {
    auto* grid = new TExStringGrid(check.form);
    grid->SetParent(check.form);
    grid->SetBounds(10, 10, 330, 220);
    return grid;
}

// The steps of a display check that wait for the window with the grid's vertical bar, grab its
// thumb with the X server's pointer and move it Down pixels, the button still held. Bar is the
// grid's vertical bar once the window shows.
inline void AddThumbGrabSteps(DisplayCheck& check, TExStringGrid& grid, TScrollBar*& bar, int Down) {
    XServerPointer& pointer = check.pointer;
    const auto grabAt = std::make_shared<TPoint>();
    check.script.add(
        "the window shown with its vertical bar",
        [&check, &grid, &bar] {
            return NativeWindowExposed(*check.form) && (bar = grid.ScrollBarControl(SB_VERT)) && bar->Visible();
        },
        [&pointer, &bar, grabAt] {
            const TRect thumb = bar->ThumbRect();
            *grabAt = NativeScreenPoint(*bar, {(thumb.Left + thumb.Right) / 2, (thumb.Top + thumb.Bottom) / 2});
            pointer.moveTo(*grabAt);
        });
    check.script.add("the pointer on the thumb", [&pointer, grabAt] { return pointer.position() == *grabAt; },
                     [&pointer] { pointer.press(); });
    check.script.add("the thumb grabbed", [&bar] { return bar->Dragging(); },
                     [&pointer, grabAt, Down] { pointer.moveTo({grabAt->X, grabAt->Y + Down}); });
}
