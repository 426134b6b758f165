// On a real display, a merged cell behind a hidden column under the X server's pointer: it shows
// over both columns it covers, a press on its second column makes it current and opens its
// editor over the whole of it, and after Esc the X server's arrow keys step past it and back onto
// it. A range merged from the hidden column paints the button of its first shown cell, which a
// press and release click. A Shift press on the merged cell edits it, selected alone.
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/model/check_grid.h"
#include "grid/stringgrid/model/ex_string_grid.h"
#include "platform/controls/form.h"
#include "platform/controls/inplace_edit.h"
#include "platform/testkit/display_check_frame.h"
#include "platform/testkit/input_robot.h"

#include <vector>

namespace {

constexpr TColor Fill = 0xFF00FF;  // the same in either byte order

}  // namespace

int main(int argc, char** argv) {
    DisplayCheck check(argc, argv, {40, 40, 560, 360});
    check.form->SetCaption("Merged cell behind a hidden column");
    auto* grid = NewCheckGrid(check.form, Bounds(10, 10, 500, 280),
                              {.Cols = 7, .Rows = 8, .ColWidth = 60, .RowHeight = 24});
    grid->SetOptions(grid->Options() | goEditing);
    grid->MouseActions().DirectEdit = true;
    grid->SetColWidths(3, 110);
    grid->HideColumn(2);
    // Stored columns 3 and 4 of row 2 are one cell, shown in display columns 2 and 3.
    grid->MergeCells(3, 2, 2, 1);
    grid->SetCells(3, 2, "merged");
    grid->SetColors(3, 2, Fill);
    // Stored columns 2 to 4 of row 5, based in the hidden one: its first shown cell paints the
    // button.
    grid->AddButton(3, 5, 40, 16, "Go", haLeft, vaCenter);
    grid->MergeCells(2, 5, 3, 1);
    TPoint clicked{-1, -1};
    grid->OnButtonClick = [&](TObject*, int ACol, int ARow) { clicked = {ACol, ARow}; };

    const TRect first = grid->CalcCellRect(2, 2), second = grid->CalcCellRect(3, 2);
    const TPoint inSecond{(second.Left + second.Right) / 2, (second.Top + second.Bottom) / 2};
    const auto filledAt = [&](TPoint At) {
        int width = 0;
        const std::vector<TColor> seen = robot::screenColors(*grid, width);
        const size_t at = size_t(At.Y) * size_t(width) + size_t(At.X);
        return width > 0 && at < seen.size() && seen[at] == Fill;
    };
    XServerPointer& pointer = check.pointer;
    check.whenShown();
    const auto filledOverBoth = [&] {
        return filledAt({first.Left + 5, first.Top + 12}) && filledAt({second.Right - 5, second.Top + 12});
    };
    check.script.add("the fill over both columns", filledOverBoth, [&] {
        pointer.moveTo(NativeScreenPoint(*grid, inSecond));
        pointer.press();
        pointer.release();
    });
    check.script.add("the editor open", [&] { return grid->InplaceEditor() && grid->InplaceEditor()->Visible(); }, [&] {
        const TRect editor = grid->InplaceEditor()->BoundsRect();
        if (grid->Col() != 2 || grid->Row() != 2)
            check.faults << QStringLiteral("the current cell is %1,%2, not 2,2").arg(grid->Col()).arg(grid->Row());
        if (editor.Left != first.Left || editor.Right != second.Right - 1)
            check.faults << QStringLiteral("the editor spans %1..%2, the cell %3..%4")
                                .arg(editor.Left)
                                .arg(editor.Right)
                                .arg(first.Left)
                                .arg(second.Right - 1);
        if (grid->InplaceEditor()->Text() != "merged")
            check.faults << QStringLiteral("the editor holds \"%1\"").arg(grid->InplaceEditor()->Text());
        pointer.key(Qt::Key_Escape, true);
        pointer.key(Qt::Key_Escape, false);
    });
    check.script.add("the editor closed", [&] { return !grid->InplaceEditor()->Visible(); }, [&] {
        pointer.key(Qt::Key_Right, true);
        pointer.key(Qt::Key_Right, false);
        check.clock.restart();
    });
    check.then("Right past the merged cell", [&] {
        check.expect(QStringLiteral("Right from the merged cell goes to column 4, not %1").arg(grid->Col()), grid->Col() == 4);
        pointer.key(Qt::Key_Left, true);
        pointer.key(Qt::Key_Left, false);
    });
    check.then("Left back onto it", [&] {
        check.expect(QStringLiteral("Left goes back to the merged cell's column 2, not %1").arg(grid->Col()), grid->Col() == 2);
        TRect button;
        grid->GetCellButtonRect(2, 5, button);
        pointer.moveTo(NativeScreenMiddle(*grid, button));
        pointer.press();
        pointer.release();
    });
    check.script.add("the button painted on the range based in the hidden column clicked", [&] { return clicked.X >= 0; }, [&] {
        check.expect(QStringLiteral("the click names cell %1,%2, not 2,5").arg(clicked.X).arg(clicked.Y), clicked == TPoint{2, 5});
        grid->SetOptions(grid->Options() | goRangeSelect);
        grid->FocusCell(5, 6);
        pointer.moveTo(NativeScreenPoint(*grid, inSecond));
        pointer.key(Qt::Key_Shift, true);
        pointer.press();
        pointer.release();
        pointer.key(Qt::Key_Shift, false);
    });
    check.script.add("the editor open after a Shift press", [&] { return grid->InplaceEditor()->Visible(); }, [&] {
        const TGridRect s = grid->Selection();
        check.expect(QStringLiteral("the Shift press leaves %1,%2..%3,%4 selected, not the merged cell alone")
                         .arg(s.Left)
                         .arg(s.Top)
                         .arg(s.Right)
                         .arg(s.Bottom),
                     s == TGridRect{2, 2, 2, 2});
    });
    return check.run(20000, "a merged cell behind a hidden column shows, takes a press, edits where it covers and is stepped over");
}
