// On a real display: text typed through the X server into the text editor of cells whose kind
// changes what is typed (upper case, names, digits only), beside a hidden column and row. The
// native field types what the kind makes of each key, not the key; Ctrl+V pastes once, what the
// kind takes.
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/editing/walked_grid_cells.h"
#include "platform/controls/form.h"
#include "platform/system/clipboard.h"
#include "platform/testkit/input_robot.h"
#include "platform/testkit/x_input.h"

#include <cstdio>

namespace {

const QStringList Headers = {"Nr", "Upper", "Names", "Digits"};
enum { Upper = 1, Names, Digits };

}  // namespace

int main(int argc, char** argv) {
    DisplayCheck check(argc, argv, {40, 40, 420, 200});
    check.form->SetCaption("Typed by kind");
    XServerPointer& input = check.pointer;
    TExStringGrid* grid = GridWithGhosts(check.form, Bounds(10, 10, 400, 170), {.Rows = 3, .ColWidth = 90, .RowHeight = 26},
                                         Headers, 1, 1, [](int, int) { return QString(); });
    grid->HideColumn(1);
    grid->HideRow(1);
    grid->SetOptions(grid->Options() | goEditing);
    grid->OnGetEditorType = [grid](TObject*, int ACol, int, TEditorType& AEditor) {
        const QString header = grid->Cells(ACol, 0);
        if (header == "Upper") AEditor = edUpperCase;
        if (header == "Names") AEditor = edMixedCase;
        if (header == "Digits") AEditor = edNumeric;
    };
    const auto cell = [grid](int Shown) { return grid->Cells(grid->RealColIndex(Shown), 2); };
    check.report = [&] { std::printf("%s\n", qPrintable(shownCells(*grid))); };
    check.whenShown([&] {
        grid->FocusCell(Upper, 2);
        grid->SetFocus();
        check.clock.restart();
    });
    const std::pair<int, const char*> typed[] = {{Upper, "ab c"}, {Names, "ann lee"}, {Digits, "1a2"}};
    for (const auto& [col, text] : typed) {
        const int c = col;
        const QString t = text;
        check.script.add("F2 on " + Headers[c], [&] { return robot::hasKeyboard(*grid) && check.clock.after(300); }, [&, c] {
            grid->FocusCell(c, 2);
            tapKey(input, Qt::Key_F2);
            check.clock.restart();
        });
        check.then("typed " + t, [&, t] { input.type(t); }, 500);
        check.then("Enter", [&] { tapKey(input, Qt::Key_Return); }, 800);
    }
    // Ctrl+V into each field: the kind takes or refuses the text once.
    const std::pair<int, const char*> pasted[] = {{Upper, "de"}, {Digits, "3x"}, {Digits, "34"}};
    for (const auto& [col, text] : pasted) {
        const int c = col;
        const QString t = text;
        check.then("F2 on " + Headers[c] + " to paste " + t, [&, c, t] {
            Clipboard().SetContent(t, {});
            grid->FocusCell(c, 2);
            tapKey(input, Qt::Key_F2);
        }, 500);
        check.then("End", [&] { tapKey(input, Qt::Key_End); }, 300);
        check.then("Ctrl+V", [&] { input.keyWith(Qt::Key_Control, Qt::Key_V); }, 500);
        check.then("Enter", [&] { tapKey(input, Qt::Key_Return); }, 800);
    }
    check.then("settled", [&] {
        std::printf("%s | %s | %s\n", qPrintable(cell(Upper)), qPrintable(cell(Names)), qPrintable(cell(Digits)));
        check.expect("upper case typed as " + cell(Upper), cell(Upper) == "AB CDE");
        check.expect("names typed as " + cell(Names), cell(Names) == "Ann Lee");
        check.expect("digits typed as " + cell(Digits), cell(Digits) == "1234");
        const QString written = WrittenGhostCells(*grid, 1, 1);
        check.expect("hidden cells were written: " + written, written.isEmpty());
    }, 300);
    return check.run(30000, "each kind types what it makes of the keys");
}
