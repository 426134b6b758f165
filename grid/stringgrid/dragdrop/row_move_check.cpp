// On a real display: a row moved within its grid by its fixed cell with the X server's pointer,
// the grid's own row move, with a hidden row above the row it lands on: the arrows stand at the
// edge where the row lands, and it lands there. The "merged" walk moves it down onto a row whose
// fixed cell is merged with the next row's; "merged_up" moves one up onto the lower part of that
// merged cell. Either way the row lands beside that part, and the arrows stand there. The
// "stand_in" walk drags, without the enhanced move, the row whose cell stands for a range whose
// first row is hidden off that range.
//
// Each step waits for what the program reports before the pointer goes on: the window shown, the
// grid told the move is over the row to drop on and then moved on over it, the release.
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/model/check_grid.h"
#include "grid/stringgrid/model/ex_string_grid.h"
#include "grid/stringgrid/model/ex_string_grid_p.h"
#include "grid/stringgrid/model/exchange_settings.h"
#include "platform/controls/form.h"
#include "platform/testkit/display_check_frame.h"

#include <cstdio>

namespace {

// The "stand_in" walk: stored rows 2..4 of columns 1 and 2 merged, stored row 2 hidden, so that
// the cell of stored row 3 stands for the range and "w" is written through it. That row dragged
// by its fixed cell onto the first shown row, the platform grid's own move (no enhanced move),
// leaves the range: shown again, the range's first cell holds "w", and the moved cell its own.
int standInWalk(DisplayCheck& check, TExStringGrid* grid) {
    XServerPointer& pointer = check.pointer;
    grid->MergeCells(1, 2, 2, 3);
    grid->HideRow(2);
    grid->SetCellEx(1, 2, "w");
    grid->EnhRowColMove = false;
    const auto fixedCell = [grid](int ARow) { return NativeScreenMiddle(*grid, grid->CalcCellRect(0, ARow)); };
    constexpr int Steps = 6;
    int step = 0;
    check.whenShown([&] {
        pointer.moveTo(fixedCell(2));
        pointer.press();
    });
    check.script.addRepeated("the pointer on its way", [] { return true; }, [&] {
        ++step;
        const TPoint a = fixedCell(2), b = fixedCell(1);
        pointer.moveTo({a.X, a.Y + (b.Y - a.Y) * step / Steps});
        return step == Steps;
    });
    check.script.add("at the first shown row", [] { return true; }, [&] { pointer.release(); });
    check.script.add("released", [grid] { return grid->Cells(0, 1) == "0:3"; }, [&] {
        grid->UnHideRowsAll();
        std::printf("range's first cell \"%s\", moved cell \"%s\"\n", qPrintable(grid->Cells(1, 2)), qPrintable(grid->Cells(1, 1)));
        if (grid->Cells(1, 2) != "w") check.faults << "the text written through the moved cell left the range";
        if (grid->Cells(1, 1) != "1:3") check.faults << "the moved cell kept the range's text";
    });
    check.report = [grid] { std::printf("first shown row's fixed cell \"%s\"\n", qPrintable(grid->Cells(0, 1))); };
    return check.run(20000, "the row dragged off the range handed its text over");
}

}  // namespace

int main(int argc, char** argv) {
    const QString walk = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const bool up = walk == "merged_up", merged = walk.startsWith("merged");
    DisplayCheck check(argc, argv, {40, 40, 420, 260});
    XServerPointer& pointer = check.pointer;
    auto* grid = NewCheckGrid(check.form, Bounds(10, 10, 380, 220), {.Cols = 3, .Rows = 8, .ColWidth = 70, .RowHeight = 22});
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 8; ++r) grid->SetCells(c, r, QStringLiteral("%1:%2").arg(c).arg(r));
    grid->SetOptions((grid->Options() & ~goEditing) | goRowMoving);
    if (walk == "stand_in") return standInWalk(check, grid);
    grid->EnhRowColMove = true;
    grid->DragDropSettings().ShowCells = false;
    // Shown rows: 0 (fixed), 1, 3, 4, 5, 6, 7.
    grid->HideRow(2);
    // The fixed cells of the third and fourth shown rows (stored rows 4 and 5) merged.
    if (merged) grid->MergeCells(0, 3, 1, 2);

    const int From = up ? 5 : 1, To = up ? 4 : 3;
    int over = -1, overs = 0, markAt = -1;
    TArrowWindow& arrow = *TExStringGridPrivate::of(*grid).ArwL;
    grid->OnRowMoving = [&](TObject*, int ARow, bool&) {
        over = ARow;
        ++overs;
    };
    // The row's own part of its fixed cell, merged or not.
    const auto fixedCell = [grid](int ARow) { return NativeScreenMiddle(*grid, grid->CalcCellRect(0, ARow)); };
    const auto order = [grid] {
        QStringList out;
        for (int r = 0; r < grid->RowCount(); ++r) out << grid->Cells(1, r);
        return out.join(',');
    };
    QStringList expected = order().split(',');
    expected.move(From, To);

    constexpr int Steps = 8;
    int step = 0, oversThere = 0;
    StepRunner& script = check.script;
    check.whenShown([&] {
        pointer.moveTo(fixedCell(From));
        pointer.press();
    });
    script.add("pressed", [] { return true; }, [&] { pointer.moveTo({fixedCell(From).X, fixedCell(From).Y + (up ? -6 : 6)}); });
    script.addRepeated("the pointer on its way", [] { return true; }, [&] {
        ++step;
        const TPoint a = fixedCell(From), b = fixedCell(To);
        pointer.moveTo({a.X, a.Y + (b.Y - a.Y) * step / Steps});
        return step == Steps;
    });
    script.add("the grid told the move is over the row to drop on", [&] { return over == To; }, [&] {
        oversThere = overs;
        pointer.moveTo({fixedCell(To).X + 2, fixedCell(To).Y});
    });
    script.add("the grid told the move went on over that row", [&] { return over == To && overs > oversThere; }, [&] {
        markAt = arrow.Visible() ? arrow.Top() + 5 : -1;
        // Moved down, it lands after that row: at its own bottom edge; moved up, at its top.
        const TRect r = grid->CalcCellRect(0, To);
        const int edge = grid->ClientToScreen({r.Left, up ? r.Top : r.Bottom}).Y;
        std::printf("arrow at %d, row edge at %d\n", markAt, edge);
        if (markAt != edge) check.faults << "the arrows stand elsewhere than where the row lands";
        pointer.release();
    });
    script.add("released", [&] { return !arrow.Visible(); }, [&] {
        std::printf("rows after the move: %s\n", qPrintable(order()));
        if (order() != expected.join(',')) check.faults << "the row did not land where the arrows stood";
    });
    check.report = [&] { std::printf("last told over row %d; rows %s\n", over, qPrintable(order())); };
    return check.run(20000, "the row moved where the arrows stood");
}
