// On a real display: dragging the grid's vertical thumb with the X server's pointer shows the
// row under the thumb in a hint that stands just right of the pointer, and releasing the thumb
// takes it away. Each step waits for what the program reports before the pointer goes on.
#include "grid/stringgrid/paint/html_hint_window.h"
#include "grid/stringgrid/scrolling/thumb_grab_steps.h"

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
    TExStringGrid* grid = NewThumbCheckGrid(check);
    grid->SetRowCount(200);
    grid->ScrollHints = shVertical;
    int thumbMoves = 0;
    grid->OnScrollHint = [&](TObject*, int, QString&) { ++thumbMoves; };

    TScrollBar* bar = nullptr;
    AddThumbGrabSteps(check, *grid, bar, 60);
    StepRunner& script = check.script;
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
