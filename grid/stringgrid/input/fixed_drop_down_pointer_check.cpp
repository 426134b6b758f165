// On a real display, the drop-down button of a hovered header pressed with the X server's pointer,
// beside a hidden column: its menu pops up below the button, an item picked there is told once,
// and the header does not sort. The press the menu took leaves nothing held: the next
// click on a cell selects that cell alone, and a click on another header sorts it. The walk
// "mirrored" runs it on a grid shown right to left.
#include "grid/stringgrid/model/check_grid.h"
#include "grid/stringgrid/model/ex_string_grid.h"
#include "grid/stringgrid/model/owned_settings.h"
#include "grid/stringgrid/paint/control_look.h"
#include "platform/controls/form.h"
#include "platform/controls/popup_menu.h"
#include "platform/graphics/bidi_mode.h"
#include "platform/testkit/display_check_frame.h"

int main(int argc, char** argv) {
    const bool mirrored = argc > 1 && QString::fromLocal8Bit(argv[1]) == "mirrored";
    SetSysLocaleMiddleEastForTests(mirrored);
    DisplayCheck check(argc, argv, {40, 40, 560, 340});
    check.form->SetCaption("Header drop-down button");
    TExStringGrid* grid = CheckGridOn(*check.form, 6);
    for (int r = 0; r < grid->RowCount(); ++r)
        for (int c = 0; c < grid->ColCount(); ++c)
            grid->SetCells(c, r, r == 0 ? QStringLiteral("h%1").arg(c) : QString::number(10 - r));
    grid->HideColumn(1);
    grid->ControlLook().FixedDropDownButton = true;
    grid->HoverFixedCells = hfFixedRows;
    grid->SortSettings().SetShow(true);
    if (mirrored) grid->SetBiDiMode(bdRightToLeft);
    TPopupMenu menu{nullptr};
    menu.Items = {"First", "Second"};
    QStringList told;
    menu.OnItemClick = [&](TObject*, int Index) { told << QStringLiteral("item %1").arg(Index); };
    grid->SetFixedDropDownMenu(&menu);
    grid->OnClick = [&](TObject*) { told << "click"; };
    grid->OnClickSort = [&](TObject*, int ACol) { told << QStringLiteral("sort %1").arg(ACol); };

    // The button stands at the header's trailing edge: its left one where mirrored.
    const auto button = [&] {
        const TRect h = grid->CellRect(2, 0);
        return NativeScreenPoint(*grid, {mirrored ? h.Left + 8 : h.Right - 8, h.Top + 6});
    };
    // The menu's first item, just inside the menu whose top corner stands below the button's
    // inner edge: mirrored, the menu opens leftward from there, off the header it belongs to.
    const auto firstItem = [&] {
        const TRect h = grid->CellRect(2, 0);
        return NativeScreenPoint(*grid, {mirrored ? h.Left + 16 - 20 : h.Right - 16 + 20, h.Bottom + 8});
    };
    XServerPointer& pointer = check.pointer;
    check.whenShown([&] { pointer.moveTo(button()); });
    check.then("on the button", [&] { pointer.press(); });
    check.then("pressed", [&] { pointer.release(); }, 600);
    check.then("the menu up", [&] { pointer.moveTo(firstItem()); });
    check.then("on the first item", [&] {
        pointer.press();
        pointer.release();
    });
    check.then("the item picked", [&] {
        check.expect("the menu told " + told.join(", "), told == QStringList{"item 0"});
        told.clear();
        pointer.moveTo(NativeScreenMiddle(*grid, grid->CellRect(4, 3)));
    }, 600);
    check.then("on a cell", [&] {
        pointer.press();
        pointer.release();
    });
    check.then("the cell clicked", [&] {
        const TGridRect s = grid->Selection();
        check.expect(QStringLiteral("the click selected %1,%2 to %3,%4").arg(s.Left).arg(s.Top).arg(s.Right).arg(s.Bottom),
                     s == TGridRect{4, 3, 4, 3});
        told.clear();
        pointer.moveTo(NativeScreenMiddle(*grid, grid->CellRect(3, 0)));
    });
    check.then("on another header", [&] {
        pointer.press();
        pointer.release();
    });
    check.then("the header clicked", [&] {
        const QString sorted = QStringLiteral("sort %1").arg(grid->RealColIndex(3));
        check.expect("the header click told " + told.join(", "), told == QStringList{"click", sorted});
    });
    return check.run(20000, "a header's drop-down menu picks once and leaves nothing held");
}
