// On a real display, fixed cells opened for editing by a left press of the X server's pointer: a
// header behind a hidden column takes letters typed through the X server into its own stored
// column, and a fixed column's list takes Down; a press on a normal cell writes each value back.
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/input/fixed_edit_check_grid.h"
#include "platform/controls/form.h"

int main(int argc, char** argv) {
    FixedEditCheck check(argc, argv, "Fixed cells edited after a left press");
    TExStringGrid* grid = check.grid;
    grid->SetCells(0, 3, "alpha");
    LeftPressOpensFixedCells(*grid, fceEdit, fceComboList);
    // Shown column 2 is stored column 3.
    grid->HideColumn(1);

    const auto pressAt = [&](int ACol, int ARow) { check.pressAt(ACol, ARow); };
    const auto strike = [&](Qt::Key key) { check.strike(key); };
    // The editor laid over a fixed cell has the keyboard.
    const auto editorHasKeys = [&] { return check.editorHasKeys(); };
    check.whenShown([&] { pressAt(2, 0); });
    check.script.add("the header's edit box open", editorHasKeys, [&] {
        strike(Qt::Key_End);
        check.pointer.type("q");
        check.clock.restart();
    });
    check.then("q typed at its end", [&] { pressAt(4, 4); }, 300);
    check.then("a press on a normal cell", [&] {
        check.expect(QStringLiteral("the header holds \"%1\", not \"3:0q\"").arg(grid->Cells(3, 0)), grid->Cells(3, 0) == "3:0q");
        check.expect(QStringLiteral("the hidden column's header holds \"%1\"").arg(grid->Cells(1, 0)), grid->Cells(1, 0) == "1:0");
        pressAt(0, 3);
    });
    check.script.add("the fixed column's list open", editorHasKeys, [&] {
        strike(Qt::Key_Down);
        check.clock.restart();
    });
    check.then("Down in the list", [&] { pressAt(4, 4); }, 300);
    check.then("a press on a normal cell again", [&] {
        check.expect(QStringLiteral("the fixed cell holds \"%1\", not \"beta\"").arg(grid->Cells(0, 3)), grid->Cells(0, 3) == "beta");
        check.expect("the grid has the keyboard again", robot::hasKeyboard(*grid));
    });
    return check.run(20000, "fixed cells opened by a left press take typed letters and a list's Down");
}
