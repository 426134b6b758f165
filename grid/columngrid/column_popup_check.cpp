// On a real display: a column's own pop-up menu, opened with the X server's buttons in a column
// grid whose second stored column is hidden. A right press on a header opens the menu of the
// column it shows, under the cell's bottom-left corner, where a click picks its item; a left press
// on a normal cell of a column whose menu opens on the left button opens that menu, Esc closes
// it, and the next left click selects the cell it lands on: the press the menu took is over. A
// left press on that column's cell that a refused typed value stops opens no menu: the edit goes on.
// Mirrored, a cell's menu opens at the cell drawn under the press.
#include "grid/columngrid/numbered_column_grid.h"
#include "platform/controls/form.h"
#include "platform/controls/popup_menu.h"
#include "platform/graphics/bidi_mode.h"
#include "platform/testkit/display_check_frame.h"
#include "platform/testkit/input_robot.h"

#include <QElapsedTimer>

#include <cstdio>

namespace {

constexpr unsigned Left = 1, Right = 3;
// Stored columns: the fixed one, the hidden one, then the two with menus.
enum { Nr, Hidden, Name, Mode };

}  // namespace

int main(int argc, char** argv) {
    DisplayCheck check(argc, argv, {40, 40, 520, 300});
    SetSysLocaleMiddleEastForTests(true);
    XServerPointer& pointer = check.pointer;
    QStringList& faults = check.faults;
    TExColumnGrid* grid = NewNumberedColumnGrid(check.form, 5, 90);
    TPopupMenu nameMenu(nullptr), modeMenu(nullptr);
    nameMenu.Items = {"name item"};
    modeMenu.Items = {"mode item"};
    grid->Columns().Items(Name)->ColumnPopup = &nameMenu;
    grid->Columns().Items(Name)->ColumnPopupType = cpNormalCellsLClick;
    grid->Columns().Items(Mode)->ColumnPopup = &modeMenu;
    grid->Columns().Items(Mode)->ColumnPopupType = cpAllCellsRClick;
    grid->HideColumn(Hidden);

    QStringList told;
    grid->OnColumnPopup = [&](TObject*, int ACol, int ARow, TPopupMenu* Menu) {
        told << QStringLiteral("%1 %2 %3").arg(grid->Cells(ACol, 0)).arg(ARow).arg(Menu == &modeMenu ? "mode" : "name");
    };
    QStringList picked;
    modeMenu.OnItemClick = [&](TObject*, int Index) { picked << QStringLiteral("mode %1").arg(Index); };
    nameMenu.OnItemClick = [&](TObject*, int Index) { picked << QStringLiteral("name %1").arg(Index); };

    // Shown columns: Nr 0, Name 1, Mode 2.
    const auto cell = [grid](int ACol, int ARow) { return grid->CellRect(ACol, ARow); };
    const auto middle = [&](int ACol, int ARow) { return NativeScreenMiddle(*grid, cell(ACol, ARow)); };
    QElapsedTimer since;
    since.start();
    const auto settled = [&] { return since.elapsed() > 400; };
    // A press and release where the pointer stands; the next step waits from here.
    const auto click = [&](unsigned Button) {
        pointer.press(Button);
        pointer.release(Button);
        since.restart();
    };
    const auto menuOpen = [&] { return robot::toolkitPopupOpen() || since.elapsed() > 3000; };
    const auto menuClosed = [&] { return (!robot::toolkitPopupOpen() && settled()) || since.elapsed() > 3000; };
    StepRunner& script = check.script;
    script.add("the grid shown", [&] { return NativeWindowExposed(*check.form); }, [&] {
        pointer.moveTo(middle(2, 0));
        since.restart();
    });
    script.add("the pointer on the header of the third shown column", settled, [&] { click(Right); });
    script.add("its menu open", menuOpen, [&] {
        if (!robot::toolkitPopupOpen()) faults << "a right press on the header opened no menu";
        if (told != QStringList{"3:0 0 mode"}) faults << "the column told of its menu: " + told.join("; ");
        // Inside the menu's first item, just below the cell's bottom-left corner.
        const TRect r = cell(2, 0);
        pointer.moveTo(NativeScreenPoint(*grid, {r.Left + 20, r.Bottom + 10}));
        since.restart();
    });
    script.add("the pointer on the menu's item", settled, [&] { click(Left); });
    script.add("the item picked", menuClosed, [&] {
        if (picked != QStringList{"mode 0"}) faults << "the menu under the header's cell gave: " + picked.join("; ");
        told.clear();
        pointer.moveTo(middle(1, 3));
        since.restart();
    });
    script.add("the pointer on a normal cell of the second shown column", settled, [&] { click(Left); });
    script.add("its menu open on the left button", menuOpen, [&] {
        if (!robot::toolkitPopupOpen()) faults << "a left press on the cell opened no menu";
        if (told != QStringList{"2:0 3 name"}) faults << "the column told of its menu: " + told.join("; ");
        pointer.key(Qt::Key_Escape, true);
        pointer.key(Qt::Key_Escape, false);
        since.restart();
    });
    script.add("the menu closed by Esc", menuClosed, [&] {
        if (robot::toolkitPopupOpen()) faults << "Esc left the menu open";
        if (!picked.endsWith("mode 0") || picked.size() != 1) faults << "Esc picked an item: " + picked.join("; ");
        // A cell of a column without a menu.
        pointer.moveTo(middle(2, 4));
        since.restart();
    });
    script.add("the pointer on another cell", settled, [&] { click(Left); });
    script.add("the click taken", settled, [&] {
        const TGridRect s = grid->Selection();
        if (grid->Col() != 2 || grid->Row() != 4 || s.Left != 2 || s.Right != 2 || s.Top != 4 || s.Bottom != 4)
            faults << QStringLiteral("the click after the menu left the current cell at %1,%2, selection %3,%4-%5,%6")
                          .arg(grid->Col())
                          .arg(grid->Row())
                          .arg(s.Left)
                          .arg(s.Top)
                          .arg(s.Right)
                          .arg(s.Bottom);
        // A value the grid refuses typed into that cell.
        grid->SetOptions(grid->Options() | goEditing);
        grid->OnCellValidate = [](TObject*, int, int, QString& Value, bool& Valid) { Valid = !Value.endsWith("no"); };
        told.clear();
        for (const Qt::Key key : {Qt::Key_N, Qt::Key_O}) {
            pointer.key(key, true);
            pointer.key(key, false);
        }
        pointer.moveTo(middle(1, 2));
        since.restart();
    });
    script.add("a refused value typed, the pointer on a cell of the second shown column", settled, [&] { click(Left); });
    script.add("the press the refused value stopped", [&] { return since.elapsed() > 800; }, [&] {
        if (robot::toolkitPopupOpen()) faults << "a press stopped by a refused value opened the column's menu";
        if (!told.isEmpty()) faults << "a press stopped by a refused value told of a menu: " + told.join("; ");
        if (grid->Col() != 2 || grid->Row() != 4 || !grid->EditorMode())
            faults << QStringLiteral("the refused edit did not go on: current cell %1,%2").arg(grid->Col()).arg(grid->Row());
        pointer.key(Qt::Key_Escape, true);
        pointer.key(Qt::Key_Escape, false);
        since.restart();
    });
    // Mirrored: the cell's rectangle is the window's, so the menu opens under the cell drawn
    // under the press, its first item just below the cell's left edge there.
    script.add("the refused edit left", settled, [&] {
        grid->OnCellValidate = nullptr;
        grid->SetBiDiMode(bdRightToLeft);
        told.clear();
        picked.clear();
        pointer.moveTo(middle(1, 3));
        since.restart();
    });
    script.add("mirrored: the pointer on a normal cell of the second shown column", settled, [&] { click(Left); });
    script.add("mirrored: its menu open", menuOpen, [&] {
        if (!robot::toolkitPopupOpen())
            faults << QStringLiteral("mirrored: a left press on the cell opened no menu (current %1,%2)").arg(grid->Col()).arg(grid->Row());
        if (told != QStringList{"2:0 3 name"}) faults << "mirrored: the column told of its menu: " + told.join("; ");
        const TRect r = cell(1, 3);
        pointer.moveTo(NativeScreenPoint(*grid, {r.Left + 20, r.Bottom + 10}));
        since.restart();
    });
    script.add("mirrored: the pointer on the menu's item", settled, [&] { click(Left); });
    script.add("mirrored: the item picked", menuClosed, [&] {
        if (picked != QStringList{"name 0"}) faults << "mirrored: the menu under the cell gave: " + picked.join("; ");
    });
    check.report = [&] {
        std::printf("told: %s; picked: %s; current cell %d,%d\n", qPrintable(told.join("; ")), qPrintable(picked.join("; ")),
                    grid->Col(), grid->Row());
    };
    return check.run(40000, "each column's menu opened under its cell and the press it took ended");
}
