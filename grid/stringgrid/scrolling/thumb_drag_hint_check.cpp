// On a real display: dragging the grid's vertical thumb with the X server's pointer shows the
// row under the thumb in a hint that stands just right of the pointer, and releasing the thumb
// takes it away. Each step waits for what the program reports before the pointer goes on.
#include "grid/stringgrid/model/ex_string_grid.h"
#include "grid/stringgrid/paint/html_hint_window.h"
#include "platform/controls/form.h"
#include "platform/controls/scroll_bar.h"
#include "platform/testkit/display_check_frame.h"

#include <cstdio>

namespace {

bool hintShown(TExStringGrid& grid) {
    THTMLHintWindow* hint = grid.ScrollHintWindow();
    return hint && hint->Visible();
}

}  // namespace

int main(int argc, char** argv) {
    DisplayCheck check(argc, argv, {40, 40, 400, 300});
    XServerPointer& pointer = check.pointer;
    auto* grid = new TExStringGrid(check.form);
    grid->SetParent(check.form);
    grid->SetBounds(10, 10, 330, 220);
    grid->SetRowCount(200);
    grid->ScrollHints = shVertical;
    int thumbMoves = 0;
    grid->OnScrollHint = [&](TObject*, int, QString&) { ++thumbMoves; };

    TScrollBar* bar = nullptr;
    TPoint grabAt, dragTo;
    StepRunner& script = check.script;
    script.add(
        "the window shown with its vertical bar",
        [&] { return NativeWindowExposed(*check.form) && (bar = grid->ScrollBarControl(SB_VERT)) && bar->Visible(); },
        [&] {
            const TRect thumb = bar->ThumbRect();
            grabAt = NativeScreenPoint(*bar, {(thumb.Left + thumb.Right) / 2, (thumb.Top + thumb.Bottom) / 2});
            dragTo = {grabAt.X, grabAt.Y + 60};
            pointer.moveTo(grabAt);
        });
    script.add("the pointer on the thumb", [&] { return pointer.position() == grabAt; }, [&] { pointer.press(); });
    script.add("the thumb grabbed", [&] { return bar->Dragging(); }, [&] { pointer.moveTo(dragTo); });
    script.add("the hint shown while the thumb moves", [&] { return thumbMoves > 0 && hintShown(*grid); }, [] {});

    TPoint hintAt;
    script.add("the hint placed", [] { return true; }, [&] {
        THTMLHintWindow& hint = *grid->ScrollHintWindow();
        hintAt = {hint.Left(), hint.Top()};
        const TPoint at = pointer.position();
        if (hintAt.X != at.X + 10 || hintAt.Y != at.Y) check.faults << "the hint is not just right of the pointer";
        pointer.release();
    });
    script.add("the hint gone with the release", [&] { return !hintShown(*grid); }, [&] {
        const TPoint at = pointer.position();
        std::printf("hint at %d,%d; pointer at %d,%d\n", hintAt.X, hintAt.Y, at.X, at.Y);
    });
    return check.run(20000, "the thumb's hint stood by the pointer and went with the release");
}
