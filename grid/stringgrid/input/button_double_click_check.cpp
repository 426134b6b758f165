// On a real display: a cell's button and a sorting header's button, behind a hidden column,
// double clicked with the X server's pointer. The first click clicks the button once; the
// double click and its release click, sort and report nothing more, and the grid holds nothing.
#include "grid/stringgrid/model/check_grid.h"
#include "grid/stringgrid/model/owned_settings.h"
#include "platform/controls/form.h"
#include "platform/testkit/display_check_frame.h"

#include <cstdio>

// Double clicks a body-cell button and a sorting-header button with the X server's pointer, both
// in a column shown after a hidden one, and checks what the grid reports. A script runs the steps
// in order, each waiting until the clock reads 400 ms past its last restart: point at the button,
// press and release twice, then compare the recorded events. Every handler appends to one shared
// list, which is cleared just before each double click. The run passes only if each double click
// yields exactly one button click, no sort column, no held pointer capture and a normal grid
// state.
int main(int argc, char** argv) {
    DisplayCheck check(argc, argv, {40, 40, 560, 420});
    XServerPointer& pointer = check.pointer;
    check.form->SetCaption("Buttons double clicked");
    auto* grid = NewCheckGrid(check.form, Bounds(10, 10, 480, 320), {.Cols = 5, .Rows = 8, .ColWidth = 80, .RowHeight = 24});
    grid->SetOptions(grid->Options() | goEditing);
    grid->SortSettings().Show = true;
    grid->HideColumn(1);
    // Real column 3, shown as column 2.
    grid->AddButton(3, 0, 30, 16, "h", haLeft, vaTop);
    grid->AddButton(3, 3, 30, 16, "b", haLeft, vaTop);
    QStringList heard;
    grid->OnButtonClick = [&](TObject*, int ACol, int ARow) { heard << QStringLiteral("button %1,%2").arg(ACol).arg(ARow); };
    grid->OnDblClick = [&](TObject*) { heard << "double click"; };
    grid->OnDblClickCell = [&](TObject*, int, int) { heard << "double click cell"; };
    grid->OnClick = [&](TObject*) { heard << "click"; };
    grid->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { heard << "mouse up"; };
    grid->OnClickSort = [&](TObject*, int) { heard << "sorted"; };
    const auto settled = [&] { return check.clock.after(400); };
    const auto walk = [&](int ARow) {
        const QString name = ARow == 0 ? "the header's button" : "the cell's button";
        check.script.add(name + ": pointed at", settled, [&, ARow] {
            TRect button;
            grid->GetCellButtonRect(2, ARow, button);
            // Aiming 4 pixels inside the button's top-left corner keeps the pointer on the button
            // rather than on its border.
            pointer.moveTo(NativeScreenPoint(*grid, {button.Left + 4, button.Top + 4}));
            check.clock.restart();
        });
        check.script.add(name + ": double clicked", settled, [&] {
            // Clearing here drops anything heard while pointing, so only the double click's events
            // are compared.
            heard.clear();
            pointer.press();
            pointer.release();
            pointer.press();
            pointer.release();
            check.clock.restart();
        });
        check.script.add(name + ": released", settled, [&, name, ARow] {
            // The report uses shown column 2, not real column 3. Any extra event, such as a click
            // or a mouse up, makes the lists differ.
            const QStringList once{QStringLiteral("button 2,%1").arg(ARow)};
            check.expect(name + " heard \"" + heard.join(", ") + "\"", heard == once);
            check.expect(name + ": no sort", grid->SortSettings().Column == -1);
            check.expect(name + ": the mouse held no longer", GetCaptureControl() != grid);
            check.expect(name + ": not selecting", grid->GridState() == gsNormal);
            std::printf("%s: %s\n", qPrintable(name), qPrintable(heard.join(", ")));
        });
    };
    check.whenShown();
    // Each call queues its three steps, so the cell's button is checked before the header's.
    walk(3);
    walk(0);
    return check.run(20000, "each button double clicked clicked once, and nothing else followed");
}
