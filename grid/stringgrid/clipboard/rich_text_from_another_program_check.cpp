// On a real display: another program leaves on the desktop's clipboard its 8-bit rich text of a
// paragraph and an empty one after it, with their text line by line. Ctrl+V puts the rich text
// into the current cell as it was written, and the cell below keeps its text. The other program
// is this one started again as a second X client; it owns the clipboard and keeps answering for
// it while the grid pastes. It does so first as a program of this platform, then as one of the
// desktop's that offers its rich text under the desktop's own type alone. Last that program
// offers a table as a spreadsheet copies it, its cells' text and its rich text: Ctrl+V puts the
// cells into cells as text; then a table of one column, whose cells go down the cells alike.
#include "grid/stringgrid/clipboard/clipboard_formats.h"
#include "grid/stringgrid/clipboard/rich_clipboard_check_grid.h"
#include "grid/stringgrid/clipboard/second_program.h"
#include "grid/stringgrid/model/ex_string_grid.h"
#include "platform/controls/form.h"
#include "platform/system/clipboard.h"
#include "platform/testkit/display_check_frame.h"

#include <QElapsedTimer>
#include <QProcess>

#include <cstdio>
#include <utility>

namespace {

const QString Rich = QStringLiteral("{\\rtf1\\ansi \\b Hello\\b0\\par\\par}");
const QString Text = QStringLiteral("Hello\r\n\r\n");
const QString DesktopRich = QStringLiteral("{\\rtf1\\ansi \\b Hi\\b0\\par\\par}");
const QString DesktopText = QStringLiteral("Hi\n\n");
const QString TableRich = QStringLiteral("{\\rtf1\\ansi \\trowd\\cellx900\\cellx1800 a\\cell b\\cell\\row}");
const QString TableText = QStringLiteral("a\tb\n");
const QString ColumnRich = QStringLiteral("{\\rtf1\\ansi \\trowd\\cellx900 x\\cell\\row \\trowd\\cellx900 y\\cell\\row}");
const QString ColumnText = QStringLiteral("x\ny\n");

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && QByteArray(argv[1]) == "--own") OwnClipboard(argc, argv, Text, {{RichTextClipboardFormat, Rich.toLatin1() + '\0'}});
    if (argc > 1 && QByteArray(argv[1]) == "--own-desktop")
        OwnClipboardAsDesktopProgram(argc, argv, DesktopText, DesktopRichTextMimeType, DesktopRich.toLatin1());
    if (argc > 1 && QByteArray(argv[1]) == "--own-desktop-table")
        OwnClipboardAsDesktopProgram(argc, argv, TableText, DesktopRichTextMimeType, TableRich.toLatin1());
    if (argc > 1 && QByteArray(argv[1]) == "--own-desktop-column")
        OwnClipboardAsDesktopProgram(argc, argv, ColumnText, DesktopRichTextMimeType, ColumnRich.toLatin1());

    DisplayCheck check(argc, argv, {40, 40, 420, 240});
    XServerPointer& pointer = check.pointer;
    auto* grid = NewRichClipboardCheckGrid(check.form, 6);
    grid->SetColCount(5);
    grid->SetCells(1, 2, "keep");
    grid->SetCells(2, 2, "keep");
    grid->SetCells(1, 4, "keep");
    grid->SetCells(2, 4, "keep");
    // A press on the current cell could open its editor: the press goes to another.
    grid->SetRow(5);
    QProcess owner;
    owner.setProcessChannelMode(QProcess::ForwardedChannels);
    QElapsedTimer since;
    StepRunner& script = check.script;
    check.whenShown([&] { owner.start(QString::fromLocal8Bit(argv[0]), {QStringLiteral("--own")}); });
    // The program started with Mode owns the clipboard with ClipText: a press on cell Col, Row
    // and Ctrl+V put Expected there, Beside in the cell to its right and Below in the cell below;
    // Next, when given, starts the next owner.
    const auto pasteFrom = [&](const QString& Who, const QString& ClipText, int Col, int Row, const QString& Expected,
                               const QString& Beside, const QString& Below, const char* Next) {
        const TPoint at = NativeScreenMiddle(*grid, grid->CellRect(Col, Row));
        script.add(Who + " owns the clipboard", [&, ClipText] { return Clipboard().AsText() == ClipText; }, [&, at] {
            pointer.moveTo(at);
            pointer.press();
            pointer.release();
        });
        script.add("the press took the cell to paste at", [&, Col, Row] { return grid->Col() == Col && grid->Row() == Row; }, [&] {
            pointer.keyWith(Qt::Key_Control, Qt::Key_V);
            since.start();
        });
        const auto pasted = [&, Col, Row] { return !grid->Cells(Col, Row).isEmpty() || since.elapsed() > 5000; };
        script.add("Ctrl+V pasted", pasted, [&, Who, Col, Row, Expected, Beside, Below, Next] {
            owner.kill();
            owner.waitForFinished();
            if (grid->Cells(Col, Row) != Expected) check.faults << Who + "'s rich text gave " + grid->Cells(Col, Row);
            if (grid->Cells(Col + 1, Row) != Beside) check.faults << "the cell beside " + Who + "'s got \"" + grid->Cells(Col + 1, Row) + "\"";
            if (grid->Cells(Col, Row + 1) != Below) check.faults << "the cell below " + Who + "'s got \"" + grid->Cells(Col, Row + 1) + "\"";
            if (Next) owner.start(QString::fromLocal8Bit(argv[0]), {QString::fromLatin1(Next)});
        });
    };
    pasteFrom("the other program", Text, 1, 1, Rich, "", "keep", "--own-desktop");
    pasteFrom("the desktop's program", DesktopText, 2, 1, DesktopRich, "", "keep", "--own-desktop-table");
    pasteFrom("the desktop's table", TableText, 1, 3, "a", "b", "keep", "--own-desktop-column");
    pasteFrom("the desktop's column", ColumnText, 3, 1, "x", "", "y", nullptr);
    check.report = [&] {
        for (const auto& [c, r] : {std::pair{1, 1}, {2, 1}, {1, 3}, {2, 3}, {3, 1}})
            std::printf("pasted: \"%s\" above \"%s\"\n", qPrintable(grid->Cells(c, r)), qPrintable(grid->Cells(c, r + 1)));
    };
    return check.run(60000, "another program's 8-bit rich text went whole into one cell, its tables' cells into cells");
}
