// On a real display, a header's list laid over a cell behind a hidden column, its text not among
// the items: the keyboard going to another window and back, and a press on a normal cell, leave
// the header's text as it was; an item picked with Down stays picked through Esc and another
// window, and a press on a normal cell writes it into the header's own stored column.
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/input/fixed_edit_check_grid.h"
#include "platform/controls/edit.h"
#include "platform/controls/form.h"

int main(int argc, char** argv) {
    FixedEditCheck check(argc, argv, "A header's list left many ways");
    TExStringGrid* grid = check.grid;
    grid->SetCells(4, 0, "odd");
    LeftPressOpensFixedCells(*grid, fceComboList);
    // Shown column 3 is stored column 4.
    grid->HideColumn(1);
    auto* other = new TForm(nullptr);
    other->SetBounds(600, 40, 240, 120);
    auto* otherField = PlaceOn<TEdit>(other, Bounds(10, 10, 120, 24));

    const auto pressAt = [&](int ACol, int ARow) { check.pressAt(ACol, ARow); };
    const auto strike = [&](Qt::Key key) { check.strike(key); };
    // The editor laid over a fixed cell has the keyboard.
    const auto listHasKeys = [&] { return check.editorHasKeys(); };
    const auto headers = [&](const QString& expected) {
        check.expect(QStringLiteral("the header holds \"%1\", not \"%2\"").arg(grid->AllCells(4, 0), expected),
                     grid->AllCells(4, 0) == expected);
        check.expect("a header beside it changed", grid->AllCells(3, 0) == "3:0" && grid->AllCells(1, 0) == "1:0");
    };
    check.whenShown([&] {
        other->Show();
        check.clock.restart();
    });
    check.script.add("another window shown", [&] { return NativeWindowExposed(*other) && check.clock.after(300); },
                     [&] { pressAt(3, 0); });
    check.script.add("the header's list open", listHasKeys, [&] { check.clickAt(*otherField, {20, 10}); });
    check.then("a press in the other window", [&] {
        headers("odd");
        pressAt(4, 4);
    }, 400);
    check.then("a press back on a normal cell", [&] {
        headers("odd");
        pressAt(3, 0);
    });
    check.script.add("the header's list open again", listHasKeys, [&] {
        strike(Qt::Key_Down);
        strike(Qt::Key_Escape);
        check.clock.restart();
    });
    check.then("Down and Esc in the list", [&] { check.clickAt(*otherField, {20, 10}); });
    check.then("a press in the other window again", [&] { pressAt(4, 4); }, 400);
    check.then("a press on a normal cell", [&] {
        headers("alpha");
        other->Hide();
    });
    return check.run(30000, "a header's list writes only the item picked in it");
}
