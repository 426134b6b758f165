// On a real display: cells selected by the pointer over a hidden column, copied and then cut by
// Ctrl+C and Ctrl+X, reach a grid of another program through the desktop's clipboard as text,
// as the grid's own cell block and as rich text. The other program is this one started again as
// a second X client: it pastes into a grid of its own and prints what it got; the copying side
// keeps its event loop running meanwhile, as the clipboard's owner must.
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

const QString Rich = QStringLiteral("{\\rtf1 \\b 1:1\\b0}");

TExStringGrid* gridOn(TForm* Form) {
    auto* grid = NewCheckGrid(Form, Bounds(10, 10, 380, 160), {.Cols = 5, .Rows = 4, .ColWidth = 70, .RowHeight = 22});
    grid->SetOptions(grid->Options() | goEditing);
    TNavigation& nav = grid->Navigation();
    nav.AllowFmtClipboard = nav.AllowRTFClipboard = nav.AllowClipboardShortCuts = true;
    return grid;
}

// Shown cells Left..Right of rows 1 and 2.
QString block(TExStringGrid& Grid, int Left, int Right) { return ShownBlock(Grid, Left, Right, 1, 2); }

// The other program: the clipboard's text and rich text, then its cell block pasted at cell 1,1
// of a grid of its own.
[[noreturn]] void pasteElsewhere(int& argc, char** argv) {
    Application->Initialize(argc, argv);
    TForm form(nullptr);
    TExStringGrid* grid = gridOn(&form);
    const QString text = Clipboard().AsText();
    const QString rich = RichTextFromClipboardData(Clipboard().FormatData(RichTextClipboardFormat));
    grid->SetSelection({1, 1, 1, 1});
    grid->PasteSelectionFromClipboard();
    TellAndLeave(QStringList{text, rich, block(*grid, 1, 3)}.join("\n--\n"));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && QByteArray(argv[1]) == "--paste") pasteElsewhere(argc, argv);

    DisplayCheck check(argc, argv, {40, 40, 420, 220});
    XServerPointer& pointer = check.pointer;
    TExStringGrid* grid = gridOn(check.form);
    for (int r = 1; r < 4; ++r)
        for (int c = 1; c < 5; ++c) grid->SetCells(c, r, QStringLiteral("%1:%2").arg(c).arg(r));
    grid->SetCells(1, 1, Rich);
    grid->HideColumn(2);
    // A press on the current cell could open its editor: the press goes to another.
    grid->SetRow(3);
    const auto at = [grid](int ACol, int ARow) { return NativeScreenMiddle(*grid, grid->CellRect(ACol, ARow)); };
    const auto ctrl = [&pointer](Qt::Key Key) { pointer.keyWith(Qt::Key_Control, Key); };

    TSecondProgram reader(argv[0]);
    const auto read = [&] { reader.start(QStringLiteral("--paste")); };
    const auto readerDone = [&] { return reader.done(); };
    // Shown columns 1 and 2 are stored columns 1 and 3: the hidden column between stays out.
    const auto arrived = [&](const QString& what) {
        const QStringList out = reader.output().split("\n--\n");
        const QString text = out.value(0), rich = out.value(1), pasted = out.value(2);
        std::printf("%s: text \"%s\", rich text \"%s\", cell block pasted \"%s\"\n", qPrintable(what),
                    qPrintable(QString(text).replace('\t', "\\t").replace("\r\n", "\\r\\n")), qPrintable(rich),
                    qPrintable(pasted));
        if (text != "1:1\t3:1\r\n1:2\t3:2\r\n") check.faults << what + ": the text is not the shown cells";
        if (rich != Rich) check.faults << what + ": the rich text did not arrive";
        if (pasted != Rich + ",3:1,|1:2,3:2,") check.faults << what + ": the cell block did not land as copied";
    };

    StepRunner& script = check.script;
    check.whenShown([&] {
        pointer.moveTo(at(1, 1));
        pointer.press();
    });
    script.add("the press took the first cell", [&] { return grid->Col() == 1 && grid->Row() == 1; },
               [&] { pointer.moveTo(at(2, 2)); });
    script.add("the selection reaches the second shown column",
               [&] { return grid->Selection().Right == 2 && grid->Selection().Bottom == 2; },
               [&] {
                   pointer.release();
                   ctrl(Qt::Key_C);
               });
    script.add("Ctrl+C put the cells on the clipboard", [&] { return !Clipboard().AsText().isEmpty(); }, [&] { read(); });
    script.add("the other program pasted the copy", readerDone, [&] {
        arrived("copied");
        ctrl(Qt::Key_X);
    });
    script.add("Ctrl+X emptied the selection", [&] { return grid->Cells(1, 2).isEmpty(); }, [&] { read(); });
    script.add("the other program pasted the cut", readerDone, [&] {
        arrived("cut");
        if (block(*grid, 1, 2) != ",|,") check.faults << "the cut left shown cells: " + block(*grid, 1, 2);
        if (grid->Cells(2, 1) != "2:1" || grid->Cells(2, 2) != "2:2") check.faults << "the cut reached the hidden column";
    });
    return check.run(60000, "the cells went to the other program through the desktop's clipboard");
}
