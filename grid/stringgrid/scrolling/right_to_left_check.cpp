// On a real display: a grid shown right to left as the display server holds it: its first
// column at the right edge, its texts against their cells' right edges, its vertical bar at the
// left.
#include "grid/stringgrid/model/ex_string_grid.h"
#include "platform/controls/form.h"
#include "platform/controls/scroll_bar.h"
#include "platform/graphics/bidi_mode.h"
#include "platform/testkit/display_check_frame.h"
#include "platform/testkit/input_robot.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace {

// The colours of a screenshot, row by row, Width wide.
struct Shot {
    std::vector<TColor> colors;
    int width = 0;
    TColor at(int x, int y) const { return colors[size_t(y) * size_t(width) + size_t(x)]; }
    bool dark(int x, int y) const {
        const TColor c = at(x, y);
        return GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 96;
    }
};

// The leftmost and rightmost columns of dark pixels in the band [x1, x2) by [y1, y2); -1 when
// there are none.
std::pair<int, int> ink(const Shot& shot, int x1, int x2, int y1, int y2) {
    int left = -1, right = -1;
    for (int x = x1; x < x2; ++x)
        for (int y = y1; y < y2; ++y)
            if (shot.dark(x, y)) {
                if (left < 0) left = x;
                right = x;
            }
    return {left, right};
}

}  // namespace

int main(int argc, char** argv) {
    DisplayCheck check(argc, argv, {40, 40, 400, 300});
    SetSysLocaleMiddleEastForTests(true);
    auto* grid = PlaceOn<TExStringGrid>(check.form, Bounds(10, 10, 330, 220));
    grid->SetColCount(3);
    grid->SetFixedCols(0);
    grid->SetFixedRows(0);
    grid->SetRowCount(40);
    for (int c = 0; c < 3; ++c) grid->SetColWidths(c, 80);
    grid->SetCells(0, 3, "MMMM");
    // The current cell away from the row looked at: its colours are the selection's.
    grid->SetCol(2);
    grid->SetRow(8);
    grid->SetBiDiMode(bdRightToLeft);

    const auto expect = [&](bool ok, const char* what) {
        if (ok)
            std::printf("ok   %s\n", what);
        else
            check.faults << what;
    };
    check.script.add(
        "the grid shown with its vertical bar",
        [&] {
            TScrollBar* bar = grid->ScrollBarControl(SB_VERT);
            int width = 0;
            return NativeWindowExposed(*check.form) && bar && bar->Visible() &&
                   !robot::screenColors(*grid, width).empty();
        },
        [&] {
            Shot shot;
            shot.colors = robot::screenColors(*grid, shot.width);
            const int w = shot.width, bar = grid->ScrollBarControl(SB_VERT)->Width();
            const int top = grid->CellRect(0, 3).Top + 1, bottom = grid->CellRect(0, 3).Bottom - 1;
            // Column 0 stands at w - 80 .. w; its text ends a few pixels from the right edge.
            const auto [left, right] = ink(shot, 0, w, top, bottom);
            expect(left > w - 80 && right >= w - 12 && right < w - 1, "column 0's text at the right edge");
            // The bar's face differs from the white cells; the right edge holds none of it.
            const TColor cellPaper = shot.at(w - 120, 5 * 24);
            expect(shot.at(bar / 2, 100) != cellPaper, "the vertical bar at the left");
            expect(shot.at(w - bar / 2, 100) == cellPaper, "no bar at the right");
            std::printf("text ink %d..%d of %d; bar %d\n", left, right, w, bar);
        });
    return check.run(20000, "the grid shown right to left");
}
