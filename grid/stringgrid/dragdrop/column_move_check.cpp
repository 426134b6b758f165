// On a real display: a column moved within its grid by its header with the X server's pointer,
// the grid's own column move (no drag and drop), past a hidden column onto another header: the
// arrows stand at the edge where the column lands, and it lands there. The "merged" walk moves
// it onto a header merged with the next one, where it lands between the two; the "mirrored" walk
// runs in a grid shown right to left.
//
// Each step waits for what the program reports before the pointer goes on: the window shown, the
// grid told the move is over the header to drop on and then moved on over it, the release.
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/model/check_grid.h"
#include "grid/stringgrid/model/ex_string_grid.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "grid/stringgrid/model/exchange_settings.h"
#include "platform/controls/form.h"
#include "platform/graphics/bidi_mode.h"
#include "platform/testkit/display_check_frame.h"

#include <cstdio>

int main(int argc, char** argv) {
    const QString walk = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const bool merged = walk.startsWith("merged"), mirrored = walk.contains("mirrored"), mergedHidden = walk == "merged_hidden";
    if (mirrored) SetSysLocaleMiddleEastForTests(true);
    DisplayCheck check(argc, argv, {40, 40, 500, 260});
    XServerPointer& pointer = check.pointer;
    auto* grid = NewCheckGrid(check.form, Bounds(10, 10, 460, 200), {.Cols = 6, .Rows = 5, .ColWidth = 70, .RowHeight = 22});
    for (int c = 0; c < 6; ++c)
        for (int r = 0; r < 5; ++r) grid->SetCells(c, r, QStringLiteral("%1:%2").arg(c).arg(r));
    grid->SetOptions((grid->Options() & ~goEditing) | goColMoving);
    grid->EnhRowColMove = true;
    grid->DragDropSettings().ShowCells = false;
    grid->HideColumn(3);
    if (mirrored) grid->SetBiDiMode(bdRightToLeft);
    // Stored columns 4 and 5, the fourth and fifth shown; or 2 to 4, the hidden one among them.
    if (mergedHidden) grid->MergeCells(2, 0, 3, 1);
    else if (merged) grid->MergeCells(4, 0, 2, 1);

    int over = -1, overs = 0, markAt = -1;
    TArrowWindow& arrow = *TExStringGridPrivate::of(*grid).ArwD;
    grid->OnColumnMoving = [&](TObject*, int ACol, bool&) {
        over = ACol;
        ++overs;
    };
    // The column's own part of its header, merged or not.
    const auto header = [grid](int ACol) { return NativeScreenMiddle(*grid, grid->CalcCellRect(ACol, 0)); };
    const auto order = [grid] {
        QStringList out;
        for (int c = 0; c < grid->ColCount(); ++c) out << grid->Cells(grid->RealColIndex(c), 0);
        return out.join(',');
    };

    // The first normal shown header (stored column 1) goes past the hidden one onto the third
    // shown (stored column 4) in steps.
    constexpr int From = 1, To = 3, Steps = 8;
    int step = 0, oversThere = 0;
    StepRunner& script = check.script;
    check.whenShown([&] {
        pointer.moveTo(header(From));
        pointer.press();
    });
    script.add("pressed", [] { return true; }, [&] { pointer.moveTo({header(From).X + 8, header(From).Y}); });
    script.addRepeated("the pointer on its way", [] { return true; }, [&] {
        ++step;
        const TPoint a = header(From), b = header(To);
        pointer.moveTo({a.X + (b.X - a.X) * step / Steps, a.Y});
        return step == Steps;
    });
    script.add("the grid told the move is over the header to drop on", [&] { return over == To; }, [&] {
        oversThere = overs;
        pointer.moveTo({header(To).X + 2, header(To).Y});
    });
    script.add("the grid told the move went on over that header", [&] { return over == To && overs > oversThere; }, [&] {
        markAt = arrow.Visible() ? arrow.Left() + 5 : -1;
        // Moved right, it lands after that header's column: at its right edge, the left one mirrored.
        const TRect r = grid->CalcCellRect(To, 0);
        const int edge = grid->ClientToScreen({mirrored ? r.Left : r.Right, r.Top}).X;
        std::printf("arrow at %d, header edge at %d\n", markAt, edge);
        if (markAt != edge) check.faults << "the arrows stand elsewhere than where the column lands";
        pointer.release();
    });
    script.add("released", [&] { return !arrow.Visible(); }, [&] {
        std::printf("headers after the move: %s\n", qPrintable(order()));
        if (order() != "0:0,2:0,4:0,1:0,5:0") check.faults << "the column did not land where the arrows stood";
    });
    check.report = [&] { std::printf("last told over column %d; headers %s\n", over, qPrintable(order())); };
    return check.run(20000, "the column moved where the arrows stood");
}
