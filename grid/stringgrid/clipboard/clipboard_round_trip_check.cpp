// On a real display: cells of awkward texts (a tab, line breaks, quotes, blanks, an empty one),
// selected by the pointer over a hidden column and a hidden row and copied by Ctrl+C, reach a grid
// of another program through the desktop's clipboard as they were. Pasted back by Ctrl+V below,
// selected and copied again, they arrive the same the second time. The other program is this one
// started again as a second X client; it pastes into a grid of its own and prints what it got.
#include "grid/foundation/grid_options.h"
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

// Stored column 2 and row 2 are hidden: shown columns 1..3 are stored 1, 3, 4, shown rows 1 and
// 2 stored 1 and 3.
const QStringList Awkward{"tab\there", "two\r\nlines", "\"q\" x", "  blanks  ", "", "end\""};

TExStringGrid* gridOn(TForm* Form) {
    auto* grid = NewCheckGrid(Form, Bounds(10, 10, 460, 200), {.Cols = 7, .Rows = 7, .ColWidth = 60, .RowHeight = 22});
    grid->SetOptions(grid->Options() | goEditing);
    grid->Navigation().AllowClipboardShortCuts = true;
    return grid;
}

// Shown cells 1..3 of shown rows Top and Top + 1, each written out with its tabs and line breaks
// escaped.
QString block(TExStringGrid& Grid, int Top) { return ShownBlock(Grid, 1, 3, Top, Top + 1, true); }

// The other program: the clipboard pasted at cell 1,1 of a grid of its own.
[[noreturn]] void pasteElsewhere(int& argc, char** argv) {
    Application->Initialize(argc, argv);
    TForm form(nullptr);
    TExStringGrid* grid = gridOn(&form);
    grid->SetSelection({1, 1, 1, 1});
    grid->PasteSelectionFromClipboard();
    TellAndLeave(block(*grid, 1));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && QByteArray(argv[1]) == "--paste") pasteElsewhere(argc, argv);

    DisplayCheck check(argc, argv, {40, 40, 500, 260});
    XServerPointer& pointer = check.pointer;
    TExStringGrid* grid = gridOn(check.form);
    const int cols[] = {1, 3, 4}, rows[] = {1, 3};
    for (int i = 0; i < Awkward.size(); ++i) grid->SetCells(cols[i % 3], rows[i / 3], Awkward[i]);
    for (int k = 0; k < 7; ++k) {
        grid->SetCells(2, k, "h");
        grid->SetCells(k, 2, "h");
    }
    grid->HideColumn(2);
    grid->HideRow(2);
    const QString copied = block(*grid, 1);
    // A press on the current cell could open its editor: the current cell stands elsewhere.
    grid->SetRow(5);
    const auto at = [grid](int ACol, int ARow) { return NativeScreenMiddle(*grid, grid->CellRect(ACol, ARow)); };
    const auto ctrl = [&pointer](Qt::Key Key) { pointer.keyWith(Qt::Key_Control, Key); };

    TSecondProgram reader(argv[0]);
    const auto read = [&] { reader.start(QStringLiteral("--paste")); };
    const auto readerDone = [&] { return reader.done(); };
    const auto arrived = [&](const QString& what) {
        const QString pasted = reader.output();
        std::printf("%s: pasted \"%s\"\n", qPrintable(what), qPrintable(pasted));
        if (pasted != copied) check.faults << what + ": the cells did not arrive as they were: " + pasted + " for " + copied;
    };
    // A press on a cell, dragged to another and let go: the cells between are selected.
    const auto selectBy = [&](TPoint From, TPoint To) {
        pointer.moveTo(at(From.X, From.Y));
        pointer.press();
        pointer.moveTo(at(To.X, To.Y));
        pointer.release();
    };
    const auto selected = [grid](int Top) {
        const TGridRect s = grid->Selection();
        return s.Left == 1 && s.Top == Top && s.Right == 3 && s.Bottom == Top + 1;
    };

    StepRunner& script = check.script;
    check.whenShown([&] { selectBy({1, 1}, {3, 2}); });
    script.add("the pointer selected the awkward cells", [&] { return selected(1); }, [&] { ctrl(Qt::Key_C); });
    script.add("Ctrl+C put the cells on the clipboard", [&] { return !Clipboard().AsText().isEmpty(); }, [&] { read(); });
    script.add("the other program pasted the copy", readerDone, [&] {
        arrived("first copy");
        pointer.moveTo(at(1, 4));
        pointer.press();
        pointer.release();
    });
    script.add("the press took the cell to paste at", [&] { return grid->Col() == 1 && grid->Row() == 4; },
               [&] { ctrl(Qt::Key_V); });
    script.add("Ctrl+V pasted the cells below", [&] { return block(*grid, 4) == copied; }, [&] {
        Clipboard().SetContent(QString(), {});
        // From the far corner: a second press on the current cell would be a double click.
        selectBy({3, 5}, {1, 4});
    });
    script.add("the pointer selected the pasted cells", [&] { return selected(4); }, [&] { ctrl(Qt::Key_C); });
    script.add("Ctrl+C put them on the clipboard", [&] { return !Clipboard().AsText().isEmpty(); }, [&] { read(); });
    script.add("the other program pasted the second copy", readerDone, [&] {
        arrived("second copy");
        grid->UnHideColumnsAll();
        grid->UnHideRowsAll();
        for (int k = 0; k < 7; ++k)
            if (grid->Cells(2, k) != "h" || grid->Cells(k, 2) != "h")
                check.faults << QStringLiteral("a hidden cell changed at %1").arg(k);
    });
    return check.run(60000, "awkward cells went to the other program through the desktop's clipboard twice as they were");
}
