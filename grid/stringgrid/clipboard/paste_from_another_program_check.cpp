// On a real display: what another program put on the desktop's clipboard is pasted by the keys
// over a selection the pointer made across a hidden row, and fills it: two numbers of a column
// by Ctrl+V continue as a series, one text by Shift+Insert repeats in every cell. The other
// program is this one started again as a second X client; it owns the clipboard and keeps
// answering for it while the grid pastes. The hidden row keeps its cells.
#include "grid/foundation/grid_options.h"
#include "grid/stringgrid/clipboard/second_program.h"
#include "grid/stringgrid/model/check_grid.h"
#include "grid/stringgrid/model/ex_string_grid.h"
#include "grid/stringgrid/model/exchange_settings.h"
#include "platform/controls/form.h"
#include "platform/system/clipboard.h"
#include "platform/testkit/display_check_frame.h"

#include <QElapsedTimer>
#include <QProcess>

#include <cstdio>

namespace {

// The stored row hidden between the shown rows 2 and 3.
constexpr int HiddenRow = 3;

// Shown rows 1 to 4 of a column, by ",".
QString column(TExStringGrid& Grid, int ACol) {
    QStringList cells;
    for (int r = 1; r <= 4; ++r) cells << Grid.Cells(ACol, r);
    return cells.join(',');
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 2 && QByteArray(argv[1]) == "--own") OwnClipboard(argc, argv, QString::fromLocal8Bit(argv[2]), {});

    DisplayCheck check(argc, argv, {40, 40, 420, 260});
    XServerPointer& pointer = check.pointer;
    auto* grid = NewCheckGrid(check.form, Bounds(10, 10, 380, 200),
                              {.Cols = 4, .Rows = 7, .ColWidth = 70, .RowHeight = 22});
    grid->SetOptions(grid->Options() | goEditing);
    TNavigation& nav = grid->Navigation();
    nav.AllowClipboardShortCuts = nav.AllowSmartClipboard = true;
    for (int r = 1; r < 7; ++r)
        for (int c = 1; c < 4; ++c) grid->SetCells(c, r, r == HiddenRow ? "h" : "");
    grid->HideRow(HiddenRow);
    // A press on the current cell could open its editor: the presses go to others.
    grid->SetRow(5);
    const auto at = [grid](int ACol, int ARow) { return NativeScreenMiddle(*grid, grid->CellRect(ACol, ARow)); };

    QProcess owner;
    owner.setProcessChannelMode(QProcess::ForwardedChannels);
    const auto own = [&](const QString& text) {
        if (owner.state() != QProcess::NotRunning) {
            owner.kill();
            owner.waitForFinished();
        }
        owner.start(QString::fromLocal8Bit(argv[0]), {QStringLiteral("--own"), text});
    };
    QElapsedTimer since;
    since.start();
    const auto selected = [grid](int ACol) {
        const TGridRect s = grid->Selection();
        return s.Left == ACol && s.Right == ACol && s.Top == 1 && s.Bottom == 4;
    };

    // One paste: the other program's text, a pointer drag down shown rows 1 to 4 of the column,
    // the keys, and what the column holds then.
    struct TPaste {
        QString text, keys;
        Qt::Key modifier, key;
        QString filled;
    };
    const TPaste pastes[] = {{"1\r\n3\r\n", "Ctrl+V", Qt::Key_Control, Qt::Key_V, "1,3,5,7"},
                             {"x", "Shift+Insert", Qt::Key_Shift, Qt::Key_Insert, "x,x,x,x"}};
    StepRunner& script = check.script;
    check.whenShown();
    for (int i = 0; i < 2; ++i) {
        const TPaste& p = pastes[i];
        const int col = i + 1;
        script.add("the grid ready for the next paste", [] { return true; }, [&, p] { own(p.text); });
        script.add("the other program owns the clipboard", [&, p] { return Clipboard().AsText() == p.text; }, [&, col] {
            pointer.moveTo(at(col, 1));
            pointer.press();
        });
        script.add("the press took the column's first cell", [&, col] { return grid->Col() == col && grid->Row() == 1; },
                   [&, col] { pointer.moveTo(at(col, 4)); });
        script.add("the selection reaches the fourth shown row", [&, col] { return selected(col); }, [&, p] {
            pointer.release();
            pointer.keyWith(p.modifier, p.key);
            since.restart();
        });
        script.add(p.keys + " pasted", [&, col] { return !grid->Cells(col, 4).isEmpty() || since.elapsed() > 5000; },
                   [&, p, col] {
                       if (column(*grid, col) != p.filled) check.faults << p.keys + " filled the column with " + column(*grid, col);
                   });
    }
    script.add("the pastes done", [] { return true; }, [&] {
        owner.kill();
        owner.waitForFinished();
        grid->UnHideRowsAll();
        if (grid->Cells(1, HiddenRow) != "h" || grid->Cells(2, HiddenRow) != "h") check.faults << "the paste reached the hidden row";
    });
    check.report = [&] {
        std::printf("columns after the pastes: %s | %s\n", qPrintable(column(*grid, 1)), qPrintable(column(*grid, 2)));
    };
    return check.run(60000, "the other program's clipboard filled the selections");
}
