// On a real display: text typed through the X server into a grid's cell editor, beside a hidden
// column and row, whose validation raises (a check of the part typed), and the user clicking the
// field beside the grid. The error is shown in a box, the program goes on, and the field the user
// clicked has the keyboard.
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/editing/walked_grid_cells.h"
#include "platform/controls/edit.h"
#include "platform/controls/form.h"
#include "platform/core/exception.h"
#include "platform/testkit/input_robot.h"

#include <cstdio>

namespace {

const QStringList Headers = {"Nr", "Name", "Part"};
enum { Part = 2 };

}  // namespace

int main(int argc, char** argv) {
    DisplayCheck check(argc, argv, {40, 40, 460, 180});
    XServerPointer& input = check.pointer;
    TExStringGrid* grid = GridWithGhosts(check.form, Bounds(10, 10, 300, 140), {.Rows = 3, .ColWidth = 90, .RowHeight = 26},
                                         Headers, 1, 1, [](int Col, int Row) { return QStringLiteral("%1.%2").arg(Col).arg(Row); });
    grid->HideColumn(1);
    grid->HideRow(1);
    grid->SetOptions(grid->Options() | goEditing);
    auto* field = new TEdit(check.form);
    field->SetParent(check.form);
    field->SetBounds(330, 10, 110, 24);
    int validations = 0;
    grid->OnCellValidate = [&](TObject*, int, int, QString&, bool&) {
        if (++validations == 1) throw Exception("no such part");
    };
    QStringList boxes;
    check.report = [&] { std::printf("%s\n", qPrintable(shownCells(*grid))); };
    check.whenShown([&] {
        grid->FocusCell(Part, 2);
        grid->SetFocus();
        check.clock.restart();
    });
    check.script.add("F2 on Part 2", [&] { return robot::hasKeyboard(*grid); }, [&] {
        tapKey(input, Qt::Key_F2);
        check.clock.restart();
    });
    check.then("typed", [&] {
        check.expect("the editor did not open", grid->EditMode());
        input.type("q");
    }, 500);
    check.then("the field beside clicked", [&] { check.clickAt(*field, {10, 10}); }, 500);
    check.script.add("the box answered", [] { return !robot::messageBoxText().isEmpty(); }, [&] {
        boxes << robot::messageBoxText();
        robot::clickMessageBoxButton(mbOK);
        check.clock.restart();
    });
    // The keyboard comes back to the clicked field when the box has gone, which on a busy display
    // takes a while: the walk waits for it (and times out without it).
    check.script.add("typed into the field", [&] { return field->Focused() && robot::hasKeyboard(*field); }, [&] {
        check.expect("a second box is open", robot::messageBoxText().isEmpty());
        check.expect("the error was not shown once: " + boxes.join("; "), boxes == QStringList{"no such part"});
        check.expect("the edit goes on", !grid->EditMode());
        input.type("7");
        check.clock.restart();
    });
    check.then("settled", [&] {
        check.expect("the typing did not reach the field (\"" + field->Text() + "\")", field->Text() == "7");
        const QString written = WrittenGhostCells(*grid, 1, 1);
        check.expect("hidden cells were written: " + written, written.isEmpty());
    }, 300);
    return check.run(30000, "a validation that raises as the user clicks away is shown and the program goes on");
}
