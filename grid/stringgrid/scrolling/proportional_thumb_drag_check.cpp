// On a real display: a proportional thumb dragged with the X server's pointer and released
// scrolls to the rows it stands for, so it stays where it was dropped once the grid repaints;
// tall rows come first and rows are hidden among them, so a count of rows would put it elsewhere.
#include "grid/stringgrid/scrolling/thumb_grab_steps.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    DisplayCheck check(argc, argv, {40, 40, 400, 300});
    XServerPointer& pointer = check.pointer;
    TExStringGrid* grid = NewThumbCheckGrid(check);
    grid->SetRowCount(64);
    for (int r = 1; r < 20; ++r) grid->SetRowHeights(r, 60);
    grid->HideRows(5, 8);
    grid->SetScrollProportional(true);

    TScrollBar* bar = nullptr;
    AddThumbGrabSteps(check, *grid, bar, 70);
    int dropped = -1;
    StepRunner& script = check.script;
    script.add("the thumb moved", [&] { return bar->Info().TrackPos > 0; }, [&] {
        dropped = bar->Info().TrackPos;
        pointer.release();
        check.clock.restart();
    });
    script.add("the grid repainted after the release", [&] { return !bar->Dragging() && check.clock.after(500); }, [&] {
        std::printf("dropped at %d, thumb at %d, top row %d\n", dropped, bar->Position(), grid->TopRow());
        if (std::abs(bar->Position() - dropped) > 1)
            check.faults << QStringLiteral("the thumb dropped at %1 went to %2").arg(dropped).arg(bar->Position());
    });
    return check.run(20000, "the released thumb showed the rows it stood for");
}
