// On a real display: an edit the program closed (EditorMode off) behind a hidden column and a
// hidden row, then the wheel turned over the grid with the value refused: validated once for the
// edited cell, which keeps its old text and the current cell, with the editor open again and the
// keyboard.
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/model/check_grid.h"
#include "grid/stringgrid/model/ex_string_grid.h"
#include "platform/controls/form.h"
#include "platform/controls/inplace_edit.h"
#include "platform/testkit/display_check_frame.h"
#include "platform/testkit/input_robot.h"

#include <cstdio>

namespace {
// Wheel buttons of the X server.
constexpr unsigned Wheel_Down = 5;
}  // namespace

int main(int argc, char** argv) {
    DisplayCheck check(argc, argv, {40, 40, 420, 260});
    check.form->SetCaption("The wheel after an edit the program closed");
    // Each cell starts as "column:row", so column 3 on row 4 holds "3:4".
    auto* grid = NewCheckGrid(check.form, Bounds(10, 10, 380, 200), {.Cols = 5, .Rows = 14});
    for (int r = 0; r < 14; ++r)
        for (int c = 0; c < 5; ++c) grid->SetCells(c, r, QStringLiteral("%1:%2").arg(c).arg(r));
    grid->SetOptions(grid->Options() | goEditing);
    // With select-all off, the typed "x" is added to the old text instead of replacing it, so
    // "3:4" becomes "3:4x", the value the validator is expected to record.
    grid->Navigation().EditSelectAll = false;
    // Column 1 and row 1 are hidden, so the shown cell 2,3 pressed below is stored column 3 on row
    // 4, whose text is "3:4".
    grid->HideColumn(1);
    grid->HideRow(1);
    QStringList validated;
    // Every call is logged and every value refused, so the edited cell must end with its old text.
    grid->OnCellValidate = [&validated](TObject*, int ACol, int ARow, QString& Value, bool& Valid) {
        validated << QStringLiteral("%1,%2 %3").arg(ACol).arg(ARow).arg(Value);
        Valid = false;
    };
    XServerPointer& input = check.pointer;
    // Each step waits until the input robot is due, and the clock restarts after its action, so
    // "settled" measures its wait from the last action.
    const auto step = [&](const QString& What, std::function<void()> Act) {
        check.script.add(What, [] { return robot::inputDue(); }, [&check, Act] {
            Act();
            check.clock.restart();
        });
    };
    check.whenShown();
    step("cell 2,3 pressed", [&] {
        const TRect r = grid->CellRect(2, 3);
        check.clickAt(*grid, {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
    });
    step("the editor opened by F2", [&] {
        input.key(Qt::Key_F2, true);
        input.key(Qt::Key_F2, false);
    });
    step("a letter typed", [&] { input.type("x"); });
    // Once the editor is visible, the program ends edit mode itself. The pointer then moves over
    // shown cell 2,5 so the wheel turns over the grid away from the edited cell.
    check.script.add("the editor open", [&] { return grid->InplaceEditor() && grid->InplaceEditor()->Visible(); }, [&] {
        grid->SetEditorMode(false);
        const TRect r = grid->CellRect(2, 5);
        input.moveTo(NativeScreenPoint(*grid, {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}));
    });
    step("the wheel turned down a notch", [&] {
        input.press(Wheel_Down);
        input.release(Wheel_Down);
    });
    check.script.add("settled", [&check] { return check.clock.after(600); }, [&] {
        const TInplaceEdit* editor = grid->InplaceEditor();
        // The editor counts as open only if it is both visible and focused, meaning it has the
        // keyboard.
        const bool open = editor && editor->Visible() && editor->Focused();
        const QString seen = QStringLiteral("cell %1, at %2,%3%4, validated: %5")
                                 .arg(grid->Cells(3, 3))
                                 .arg(grid->Col())
                                 .arg(grid->Row())
                                 .arg(open ? " editing" : "")
                                 .arg(validated.join(';'));
        std::printf("%s\n", qPrintable(seen));
        // Exactly one validation is expected, for the edited cell with the typed value.
        check.expect("validated once for its cell, which has its old text back: " + seen,
                     grid->Cells(3, 3) == "3:4" && validated == QStringList{"3,3 3:4x"});
        check.expect("the current cell kept, its editor open with the keyboard: " + seen,
                     grid->Col() == 2 && grid->Row() == 3 && open);
    });
    return check.run(30000, "a refused value kept its cell and editor against the wheel");
}
