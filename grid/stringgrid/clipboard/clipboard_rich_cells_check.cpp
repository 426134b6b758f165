// On a real display: cells whose first holds rich text, selected by the pointer over a hidden
// column and copied by Ctrl+C without the grid's own cell block, reach a grid of another program
// through the desktop's clipboard all of them, and come back all of them by Ctrl+V below; the rich
// text stays on the clipboard beside the text for programs that read it. The other program is
// this one started again as a second X client; it pastes into a grid of its own and prints what it
// got.
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/clipboard/clipboard_formats.h"
#include "grid/stringgrid/clipboard/second_program.h"
#include "grid/stringgrid/clipboard/shown_block.h"
#include "grid/stringgrid/model/check_grid.h"
#include "grid/stringgrid/model/ex_string_grid.h"
#include "grid/stringgrid/model/exchange_settings.h"
#include "platform/controls/application.h"
#include "platform/controls/form.h"
#include "platform/system/clipboard.h"
#include "platform/testkit/display_check_frame.h"

#include <cstdio>

namespace {

const QString Rich = QStringLiteral("{\\rtf1 \\b R\\b0}");
// Shown columns 1 and 2 of rows 1 and 2 (stored columns 1 and 3), the rich cell as its text.
const QString Copied = QStringLiteral("R,3:1|1:2,3:2");

// Stored column 2 holds "h" and is hidden.
TExStringGrid* gridOn(TForm* Form) {
    auto* grid = NewCheckGrid(Form, Bounds(10, 10, 380, 180), {.Cols = 5, .Rows = 7, .ColWidth = 70, .RowHeight = 22});
    grid->SetOptions(grid->Options() | goEditing);
    TNavigation& nav = grid->Navigation();
    nav.AllowRTFClipboard = nav.AllowClipboardShortCuts = true;
    for (int r = 0; r < 7; ++r) grid->SetCells(2, r, "h");
    grid->HideColumn(2);
    return grid;
}

QString block(TExStringGrid& Grid, int Top) { return ShownBlock(Grid, 1, 2, Top, Top + 1); }

// The other program: the clipboard's rich text, then the clipboard pasted at cell 1,1 of a grid
// of its own.
[[noreturn]] void pasteElsewhere(int& argc, char** argv) {
    Application->Initialize(argc, argv);
    TForm form(nullptr);
    TExStringGrid* grid = gridOn(&form);
    const QString rich = RichTextFromClipboardData(Clipboard().FormatData(RichTextClipboardFormat));
    grid->SetSelection({1, 1, 1, 1});
    grid->PasteSelectionFromClipboard();
    TellAndLeave(QStringList{rich, block(*grid, 1)}.join("\n--\n"));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && QByteArray(argv[1]) == "--paste") pasteElsewhere(argc, argv);

    DisplayCheck check(argc, argv, {40, 40, 420, 240});
    XServerPointer& pointer = check.pointer;
    TExStringGrid* grid = gridOn(check.form);
    for (int r = 1; r < 3; ++r)
        for (int c : {1, 3, 4}) grid->SetCells(c, r, QStringLiteral("%1:%2").arg(c).arg(r));
    grid->SetCells(1, 1, Rich);
    // A press on the current cell could open its editor: the press goes to another.
    grid->SetRow(3);
    const auto at = [grid](int ACol, int ARow) { return NativeScreenMiddle(*grid, grid->CellRect(ACol, ARow)); };
    const auto ctrl = [&pointer](Qt::Key Key) { pointer.keyWith(Qt::Key_Control, Key); };

    TSecondProgram reader(argv[0]);
    StepRunner& script = check.script;
    check.whenShown([&] {
        pointer.moveTo(at(1, 1));
        pointer.press();
        pointer.moveTo(at(2, 2));
        pointer.release();
    });
    script.add("the pointer selected the cells",
               [&] { return grid->Selection().Left == 1 && grid->Selection().Right == 2 && grid->Selection().Bottom == 2; },
               [&] { ctrl(Qt::Key_C); });
    script.add("Ctrl+C put the cells on the clipboard", [&] { return !Clipboard().AsText().isEmpty(); },
               [&] { reader.start(QStringLiteral("--paste")); });
    script.add("the other program pasted the copy", [&] { return reader.done(); }, [&] {
        const QStringList out = reader.output().split("\n--\n");
        std::printf("the other program: rich text \"%s\", pasted \"%s\"\n", qPrintable(out.value(0)), qPrintable(out.value(1)));
        if (out.value(0) != Rich) check.faults << "the rich text did not stay on the clipboard";
        if (out.value(1) != Copied) check.faults << "the other program did not get every cell: " + out.value(1);
        pointer.moveTo(at(1, 4));
        pointer.press();
        pointer.release();
    });
    script.add("the press took the cell to paste at", [&] { return grid->Col() == 1 && grid->Row() == 4; },
               [&] { ctrl(Qt::Key_V); });
    script.add("Ctrl+V pasted every cell below", [&] { return block(*grid, 4) == Copied; }, [&] {
        for (int r = 0; r < 7; ++r)
            if (grid->Cells(2, r) != "h") check.faults << QStringLiteral("the hidden column changed in row %1").arg(r);
    });
    return check.run(60000, "cells with rich text first went to the other program and back through the desktop's clipboard");
}
