// On a real display: text typed through the X server into the text editor of a grid on a second
// window, beside a hidden column and row, and that window closed by its close box with the edit
// open. The typed text is validated into its cell before the window's OnHide runs, where a program
// reads what was entered, and the edit has ended; the window shown again edits no more.
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/editing/walked_grid_cells.h"
#include "platform/controls/form.h"
#include "platform/testkit/input_robot.h"
#include "platform/testkit/x_input.h"

#include <cstdio>

namespace {

const QStringList Headers = {"Nr", "Name", "Note"};
enum { Note = 2 };

}  // namespace

int main(int argc, char** argv) {
    DisplayCheck check(argc, argv, {40, 40, 300, 120});
    check.form->SetCaption("The main window");
    XServerPointer& input = check.pointer;
    XServerInput keyboard;
    auto* dialog = new TForm(check.form);
    dialog->SetCaption("A window with a grid, closed by its close box");
    dialog->SetBounds(80, 200, 330, 180);
    TExStringGrid* grid = GridWithGhosts(dialog, Bounds(10, 10, 300, 140), {.Rows = 3, .ColWidth = 90, .RowHeight = 26},
                                         Headers, 1, 1, [](int Col, int Row) { return QStringLiteral("%1.%2").arg(Col).arg(Row); });
    grid->HideColumn(1);
    grid->HideRow(1);
    grid->SetOptions(grid->Options() | goEditing);
    const int stored = grid->RealColIndex(Note);
    QStringList log;
    grid->OnCellValidate = [&log](TObject*, int, int, QString& Value, bool&) { log << "validate " + Value; };
    dialog->OnHide = [&](TObject*) {
        log << QStringLiteral("hidden: the cell holds %1%2").arg(grid->Cells(stored, 2), grid->EditMode() ? ", editing" : "");
    };
    check.report = [&] { std::printf("%s\n%s\n", qPrintable(shownCells(*grid)), qPrintable(log.join('\n'))); };
    check.whenShown([&] {
        dialog->Show();
        grid->FocusCell(Note, 2);
        grid->SetFocus();
        check.clock.restart();
    });
    check.then("the window with the grid shown", [&] { keyboard.focusWindowOf(*dialog); }, 500);
    check.script.add("F2 on Note 2", [&] { return robot::hasKeyboard(*grid); }, [&] {
        tapKey(input, Qt::Key_F2);
        check.clock.restart();
    });
    check.then("typed", [&] {
        check.expect("the editor did not open", grid->EditMode());
        input.type("xyz");
    }, 500);
    check.then("closed by its close box", [&] { robot::closeWindow(*dialog); }, 500);
    check.then("shown again", [&] {
        check.expect("the window did not close", !dialog->Visible());
        dialog->Show();
    }, 800);
    check.then("settled", [&] {
        std::printf("%s\n", qPrintable(log.join('\n')));
        check.expect("the typed text was not validated into its cell as the window closed: " + log.join("; "),
                     log == QStringList{"validate 2.2xyz", "hidden: the cell holds 2.2xyz"} ||
                         log == QStringList{"validate xyz", "hidden: the cell holds xyz"});
        check.expect("the window shown again still edits", !grid->EditMode());
        const QString written = WrittenGhostCells(*grid, 1, 1);
        check.expect("hidden cells were written: " + written, written.isEmpty());
    }, 300);
    return check.run(30000, "a window closed with a cell edit open keeps the typed text in its cell");
}
