// On a real display: a value typed into the spin editor and left by a turn of the wheel over
// the editor is validated and written; the spin does not step, the grid moves its rows.
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/inplace/grid_spin.h"
#include "grid/stringgrid/model/check_grid.h"
#include "grid/stringgrid/model/ex_string_grid.h"
#include "platform/controls/form.h"
#include "platform/controls/mouse.h"
#include "platform/testkit/display_check_frame.h"
#include "platform/testkit/input_robot.h"

#include <cstdio>

namespace {
// Wheel buttons of the X server.
constexpr unsigned Wheel_Down = 5;
}  // namespace

int main(int argc, char** argv) {
    DisplayCheck check(argc, argv, {40, 40, 420, 260});
    check.form->SetCaption("The wheel over a spin editor");
    auto* grid = NewCheckGrid(check.form, Bounds(10, 10, 380, 200), {.Cols = 3, .Rows = 12});
    // Column 1 starts at "5" in every row, so the typed "7" in cell 1,1 cannot be mistaken for a
    // value already there.
    for (int r = 1; r < 12; ++r) grid->SetCells(1, r, "5");
    grid->SetOptions(grid->Options() | goEditing);
    grid->OnGetEditorType = [](TObject*, int ACol, int, TEditorType& AEditor) {
        if (ACol == 1) AEditor = edSpinEdit;
    };
    // Each validation is recorded as "col,row value"; the final check wants exactly one entry,
    // "1,1 7".
    QStringList validated;
    grid->OnCellValidate = [&validated](TObject*, int ACol, int ARow, QString& Value, bool&) {
        validated << QStringLiteral("%1,%2 %3").arg(ACol).arg(ARow).arg(Value);
    };
    XServerPointer& input = check.pointer;
    // Each step's act runs once robot::inputDue() holds and then restarts check.clock, which the
    // last step uses to wait 600 after the wheel turn.
    const auto step = [&](const QString& What, std::function<void()> Act) {
        check.script.add(What, [] { return robot::inputDue(); }, [&check, Act] {
            Act();
            check.clock.restart();
        });
    };
    check.whenShown();
    step("cell 1,1 pressed", [&] {
        const TRect r = grid->CellRect(1, 1);
        check.clickAt(*grid, {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
    });
    step("the spin editor opened by F2", [&] {
        input.key(Qt::Key_F2, true);
        input.key(Qt::Key_F2, false);
    });
    step("a digit typed over its text", [&] { input.type("7"); });
    // Waits for the spin editor to be shown, then puts the pointer a third of its width in and at
    // half its height, so the wheel turns over the editor.
    check.script.add("the editor open", [&] { return grid->SpinEdit()->Visible(); }, [&] {
        const TGridSpin& spin = *grid->SpinEdit();
        input.moveTo(NativeScreenPoint(spin, {spin.Width() / 3, spin.Height() / 2}));
    });
    step("the wheel turned down a notch", [&] {
        // A press and release of X server button 5 is one notch of the wheel downward.
        input.press(Wheel_Down);
        input.release(Wheel_Down);
    });
    check.script.add("settled", [&check] { return check.clock.after(600); }, [&] {
        const QString seen = QStringLiteral("cell %1, at row %2%3, validated: %4")
                                 .arg(grid->Cells(1, 1))
                                 .arg(grid->Row())
                                 .arg(grid->EditMode() ? " editing" : "")
                                 .arg(validated.join(';'));
        std::printf("%s\n", qPrintable(seen));
        check.expect("the typed value written and validated once: " + seen,
                     grid->Cells(1, 1) == "7" && validated == QStringList{"1,1 7"});
        // The row expected is 1 plus the system's lines per notch: with 3 lines the grid must
        // stand at row 4, with the edit closed and the spin hidden.
        check.expect("the grid moved a notch of rows with the edit closed: " + seen,
                     grid->Row() == 1 + Mouse.WheelScrollLines() && !grid->EditMode() && !grid->SpinEdit()->Visible());
    });
    return check.run(30000, "the wheel over the spin editor moved the grid and kept the typed value");
}
