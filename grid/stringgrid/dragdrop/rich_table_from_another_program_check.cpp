// On a real display: another program drags a table as a spreadsheet offers it, its cells' text
// and its rich text under the desktop's own type alone, onto a grid that takes rich text; the
// X server's pointer carries it there through the window system's drag and drop. The table lands
// cell by cell as its text, as a paste of it does, on the shown cells: the grid hides a column
// between the two it lands on and a row above them, which keep their cells. Walking "one_column",
// the table has one column: its cells go down the shown cells alike.
//
// The other program is this one started again as a second X client, with a window of the
// toolkit's own that knows none of this platform's formats.
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/model/check_grid.h"
#include "grid/stringgrid/model/ex_string_grid.h"
#include "grid/stringgrid/model/exchange_settings.h"
#include "platform/controls/form.h"
#include "platform/controls/ole_drag_drop.h"
#include "platform/system/clipboard.h"
#include "platform/testkit/desktop_drag_source.h"
#include "platform/testkit/display_check_frame.h"

#include <QProcess>

#include <cstdio>

namespace {

struct TTable {
    QString Text, Rich, Landed;
};
const TTable TwoColumns{QStringLiteral("a\tb\nc\td\n"),
                        QStringLiteral("{\\rtf1\\ansi \\trowd\\cellx900\\cellx1800 a\\cell b\\cell\\row "
                                       "\\trowd\\cellx900\\cellx1800 c\\cell d\\cell\\row}"),
                        QStringLiteral("a,b|c,d")};
const TTable OneColumn{QStringLiteral("a\nc\n"),
                       QStringLiteral("{\\rtf1\\ansi \\trowd\\cellx900 a\\cell\\row \\trowd\\cellx900 c\\cell\\row}"),
                       QStringLiteral("a,3:3|c,3:4")};
// Where the other program's window stands, right of the grid's.
const TRect OtherWindow = Bounds(520, 40, 200, 120);

}  // namespace

int main(int argc, char** argv) {
    const bool oneColumn = QByteArray(argv[argc - 1]) == "one_column";
    const TTable& table = oneColumn ? OneColumn : TwoColumns;
    if (argc > 1 && QByteArray(argv[1]) == "--drag-table")
        RunDesktopDragSource(argc, argv, OtherWindow, table.Text, DesktopRichTextMimeType, table.Rich.toLatin1());

    DisplayCheck check(argc, argv, {40, 40, 440, 260});
    XServerPointer& pointer = check.pointer;
    TExStringGrid* grid = NewCheckGrid(check.form, Bounds(10, 10, 400, 220), {.Cols = 5, .Rows = 7, .ColWidth = 70, .RowHeight = 24});
    for (int r = 0; r < grid->RowCount(); ++r)
        for (int c = 0; c < grid->ColCount(); ++c) grid->SetCells(c, r, QStringLiteral("%1:%2").arg(c).arg(r));
    grid->SetOptions(grid->Options() | goEditing);
    grid->HideColumn(2);
    grid->HideRow(1);
    grid->DragDropSettings().SetOleDropRTF(true);
    grid->DragDropSettings().SetOleDropTarget(true);
    TGridCoord over{-1, -1};
    grid->OnOleDragOver = [&](TObject*, int ARow, int ACol, bool&) { over = {ACol, ARow}; };

    QProcess other;
    other.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QString told;
    const auto heard = [&](const char* Word) {
        told += QString::fromLocal8Bit(other.readAllStandardOutput());
        return told.contains(QLatin1String(Word));
    };
    const TGridCoord drop{1, 2};
    const TPoint from{OtherWindow.Left + OtherWindow.Width() / 2, OtherWindow.Top + OtherWindow.Height() / 2};
    const auto to = [&] { return NativeScreenMiddle(*grid, grid->CellRect(drop.X, drop.Y)); };
    constexpr int Steps = 12;
    int step = 0;
    StepRunner& script = check.script;
    check.whenShown([&] {
        other.start(QString::fromLocal8Bit(argv[0]), {QStringLiteral("--drag-table"), QString::fromLocal8Bit(argv[argc - 1])});
    });
    script.add("the other program's window shown", [&] { return heard("shown"); }, [&] {
        pointer.moveTo(from);
        pointer.press();
    });
    script.addRepeated("the pointer on its way", [] { return true; }, [&] {
        ++step;
        const TPoint b = to();
        pointer.moveTo({from.X + (b.X - from.X) * step / Steps, from.Y + (b.Y - from.Y) * step / Steps});
        return step == Steps;
    });
    script.add("the grid told the drag is over the drop cell", [&] { return over == drop; }, [&] { pointer.release(); });
    script.add("the other program told the drop is done", [&] { return heard("dropped"); }, [&] {
        // Shown cells, then the stored ones of the hidden column and row.
        const auto shown = [&](int c, int r) { return grid->Cells(grid->RealColIndex(c), r); };
        const QString landed = shown(1, 2) + "," + shown(2, 2) + "|" + shown(1, 3) + "," + shown(2, 3);
        std::printf("landed %s; beside %s, %s; below %s\n", qPrintable(landed), qPrintable(shown(3, 2)), qPrintable(shown(0, 2)),
                    qPrintable(shown(1, 4)));
        check.expect("the table's cells in the shown cells", landed == table.Landed);
        check.expect("the cells around it kept", shown(3, 2) == "4:3" && shown(0, 2) == "0:3" && shown(1, 4) == "1:5" && shown(1, 1) == "1:2");
        grid->UnHideColumnsAll();
        grid->UnHideRowsAll();
        check.expect("the hidden column kept its cells", grid->Cells(2, 3) == "2:3" && grid->Cells(2, 4) == "2:4");
        check.expect("the hidden row kept its cells", grid->Cells(1, 1) == "1:1" && grid->Cells(3, 1) == "3:1");
    });
    check.report = [&] {
        std::printf("told over cell %d,%d; the other program said: %s\n", over.X, over.Y, qPrintable(told.simplified()));
    };
    const int result = check.run(30000, "another program's rich table dropped cell by cell into the shown cells");
    other.kill();
    other.waitForFinished();
    return result;
}
