// On a real display, a grid shown mirrored under the X server's own pointer: a header held
// down shows the pressed colours until the button comes up, and a double click on the line
// between headers 2 and 3, which shows at column 2's left edge, fits column 2.
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/model/ex_string_grid.h"
#include "platform/controls/form.h"
#include "platform/graphics/bidi_mode.h"
#include "platform/testkit/display_check_frame.h"
#include "platform/testkit/input_robot.h"

#include <vector>

namespace {

constexpr int Width = 80;
constexpr TColor Hover = 0xFF00FF, Down = 0x00FF00;  // the same in either byte order
const QString Wide = QStringLiteral("a text far wider than eighty pixels");

}  // namespace

int main(int argc, char** argv) {
    DisplayCheck check(argc, argv, {40, 40, 660, 420});
    SetSysLocaleMiddleEastForTests(true);
    check.form->SetCaption("Mirrored grid");
    auto* grid = new TExStringGrid(check.form);
    grid->SetParent(check.form);
    grid->SetBounds(10, 10, 580, 320);
    grid->SetBiDiMode(bdRightToLeft);
    grid->SetColCount(6);
    grid->SetRowCount(8);
    grid->SetDefaultColWidth(Width);
    grid->SetDefaultRowHeight(24);
    grid->SetOptions(grid->Options() | goColSizing);
    grid->Look = glXP;
    grid->HoverFixedCells = hfFixedRows;
    grid->DUDGradientHoverFrom = grid->DUDGradientHoverTo = Hover;
    grid->DUDGradientDownFrom = grid->DUDGradientDownTo = Down;
    for (const int c : {1, 2, 3}) grid->SetCells(c, 4, Wide);
    grid->ShowHint = true;

    const TRect header = grid->CellRect(4, 0);
    const TPoint inHeader{(header.Left + header.Right) / 2, (header.Top + header.Bottom) / 2};
    const auto headerShows = [&](TColor colour) {
        int width = 0;
        const std::vector<TColor> seen = robot::screenColors(*grid, width);
        const size_t at = size_t(header.Top + 6) * size_t(width) + size_t(header.Left + 10);
        return width > 0 && at < seen.size() && seen[at] == colour;
    };
    XServerPointer& pointer = check.pointer;
    check.script.add("the window shown", [&] { return NativeWindowExposed(*check.form); },
                     [&] { pointer.moveTo(NativeScreenPoint(*grid, inHeader)); });
    check.script.add("the header under the pointer in the hover colours", [&] { return headerShows(Hover); },
                     [&] { pointer.press(); });
    check.script.add("held down, in the pressed colours", [&] { return headerShows(Down); },
                     [&] { pointer.release(); });
    check.script.add("up again, in the hover colours", [&] { return headerShows(Hover); }, [&] {
        // The line between headers 2 and 3 lies just left of column 2.
        const TRect h = grid->CellRect(2, 0);
        pointer.moveTo(NativeScreenPoint(*grid, {h.Left - 1, h.Top + 10}));
        for (int i = 0; i < 2; ++i) {
            pointer.press();
            pointer.release();
        }
    });
    check.script.add("the double click fitted column 2", [&] { return grid->ColWidths(2) > Width; }, [&] {
        if (grid->ColWidths(1) != Width || grid->ColWidths(3) != Width)
            check.faults << QStringLiteral("columns 1 and 3 are %1 and %2 wide, not %3")
                                .arg(grid->ColWidths(1))
                                .arg(grid->ColWidths(3))
                                .arg(Width);
    });
    return check.run(20000, "a mirrored header shows held, and a double click on its line fits the column there");
}
