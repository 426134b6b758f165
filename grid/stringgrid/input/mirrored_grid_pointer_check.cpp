// On a real display, a grid shown mirrored under the X server's own pointer: a header held
// down shows the pressed colours until the button comes up, a double click on the line
// between headers 2 and 3, which shows at column 2's left edge, fits column 2, and a picture in a
// link is pressed where it shows, with the words after it on its left no part of the link; a press
// far into a merged cell's wide last column makes its base current.
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/model/ex_string_grid.h"
#include "platform/controls/form.h"
#include "platform/controls/image_list.h"
#include "platform/graphics/bidi_mode.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/graphic.h"
#include "platform/testkit/display_check_frame.h"
#include "platform/testkit/input_robot.h"

#include <vector>

namespace {

constexpr int Width = 80;
constexpr TColor Hover = 0xFF00FF, Down = 0x00FF00;  // the same in either byte order
constexpr TColor Picture = 0x00FFFF;
const QString Wide = QStringLiteral("a text far wider than eighty pixels");

}  // namespace

int main(int argc, char** argv) {
    DisplayCheck check(argc, argv, {40, 40, 660, 420});
    SetSysLocaleMiddleEastForTests(true);
    check.form->SetCaption("Mirrored grid");
    auto* grid = PlaceOn<TExStringGrid>(check.form, Bounds(10, 10, 580, 320));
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
    TImageList images(nullptr);
    TBitmap square(16, 16);
    square.Canvas().Brush.Color = Picture;
    square.Canvas().FillRect({0, 0, 16, 16});
    images.Add(square);
    grid->SetGridImages(&images);
    grid->SetCells(4, 6, R"(<A HREF="pic"><IMG SRC="IDX:0"></A> words)");
    QStringList anchors;
    int presses = 0;
    grid->OnAnchorClick = [&](TObject*, int, int, QString Anchor, bool& AutoHandle) {
        AutoHandle = false;
        anchors << Anchor;
    };
    grid->OnClickCell = [&](TObject*, int ARow, int ACol) { presses += ACol == 4 && ARow == 6; };

    const TRect header = grid->CellRect(4, 0);
    const TPoint inHeader{(header.Left + header.Right) / 2, (header.Top + header.Bottom) / 2};
    const auto headerShows = [&](TColor colour) {
        int width = 0;
        const std::vector<TColor> seen = robot::screenColors(*grid, width);
        const size_t at = size_t(header.Top + 6) * size_t(width) + size_t(header.Left + 10);
        return width > 0 && at < seen.size() && seen[at] == colour;
    };
    XServerPointer& pointer = check.pointer;
    check.whenShown([&] { pointer.moveTo(NativeScreenPoint(*grid, inHeader)); });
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
    // The picture as the screen shows it in its cell; empty while it is not there.
    const auto pictureShown = [&] {
        int width = 0;
        const std::vector<TColor> seen = robot::screenColors(*grid, width);
        const TRect cell = grid->CellRect(4, 6);
        TRect box{cell.Right, cell.Bottom, cell.Left, cell.Top};
        for (int y = cell.Top; y < cell.Bottom; ++y)
            for (int x = cell.Left; x < cell.Right; ++x) {
                const size_t at = size_t(y) * size_t(width) + size_t(x);
                if (width <= 0 || at >= seen.size() || seen[at] != Picture) continue;
                box = {std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x + 1), std::max(box.Bottom, y + 1)};
            }
        return box;
    };
    const auto pressAt = [&](TPoint at) {
        pointer.moveTo(NativeScreenPoint(*grid, at));
        pointer.press();
        pointer.release();
    };
    check.script.add("the double click fitted column 2", [&] { return grid->ColWidths(2) > Width; }, [&] {
        if (grid->ColWidths(1) != Width || grid->ColWidths(3) != Width)
            check.faults << QStringLiteral("columns 1 and 3 are %1 and %2 wide, not %3")
                                .arg(grid->ColWidths(1))
                                .arg(grid->ColWidths(3))
                                .arg(Width);
    });
    check.script.add("the picture shown at the cell's right edge",
                     [&] {
                         const TRect box = pictureShown(), cell = grid->CellRect(4, 6);
                         return box.Width() == 16 && box.Left > (cell.Left + cell.Right) / 2;
                     },
                     [&] {
                         const TRect box = pictureShown();
                         pressAt({(box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2});
                     });
    check.script.add("a press on the picture follows its link", [&] { return presses == 1 && anchors == QStringList{"pic"}; }, [&] {
        // The words stand left of the picture.
        const TRect box = pictureShown();
        pressAt({box.Left - 12, (box.Top + box.Bottom) / 2});
    });
    check.script.add("a press on the words after it is no press on the link", [&] { return presses == 2; },
                     [&] {
                         if (anchors != QStringList{"pic"})
                             check.faults << QStringLiteral("the words followed [%1]").arg(anchors.join(", "));
                         grid->SetGridImages(nullptr);
                         // Column 1 and the wider column 2 of row 1 as one cell, pressed far into column 2,
                         // which shows at its left.
                         grid->MergeCells(1, 1, 2, 1);
                         const TRect far = grid->CellRect(2, 0), row = grid->CellRect(3, 1);
                         pressAt({far.Left + 5, (row.Top + row.Bottom) / 2});
                     });
    check.then("a press far into a merged cell's last column", [&] {
        check.expect(QStringLiteral("the press made cell %1,%2 current, not the merged cell's base 1,1").arg(grid->Col()).arg(grid->Row()),
                     grid->Col() == 1 && grid->Row() == 1);
    });
    return check.run(20000, "a mirrored header shows held, a double click on its line fits the column there, a "
                            "picture in a link is pressed where it shows, and a merged cell is pressed as its base");
}
